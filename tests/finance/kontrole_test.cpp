// The windows of invoices as their descriptions give them: the document headers, their item
// windows and the two browses; what the clerk may change in a new row and in an edited one, what
// only shows, what Tab passes by, and what each key does. One row a control or a key
// (tests/kontrole/README.md). A header is tried on a document not yet approved, whose items the
// item window it opens then shows.
#include "tests/kontrole/kontrole.h"
#include "tests/kontrole/redovi.h"

namespace {

using namespace kontrole;
using enum TUcinak;

// A box the clerk changes that Tab passes by: the description takes it out of the tab order.
TKontrola klikom(const char *ime, const char *naslov, unsigned mijenja = UnosIIzmjena)
{
    // Klikom is set for all states, while `mijenja` still says when the box may be changed. So
    // klikom("DBEKurs", "Kurs") is a box the clerk edits in a new and a stored row but reaches
    // with the mouse. BrzoSnimljena sets Klikom to Unos by hand, because Tab passes by that box
    // just in a new item.
    return {.Ime = ime, .Naslov = naslov, .Mijenja = mijenja, .Klikom = Uvijek};
}

// A read-only box that Tab passes by (a grid, a total), tried in the states of `izvor`.
TKontrola vanTaba(const char *ime, const char *naslov, const char *izvor)
{
    // Here Tab's passing by is said with VanTaba, and Klikom stays unset, because the box takes no
    // typing in any state. The source has no default, so each caller must name the data source
    // whose states the row is tried in.
    return {.Ime = ime, .Naslov = naslov, .Mijenja = Nikad, .VanTaba = true, .Izvor = izvor};
}

// A search's box, which the clerk types into as the window stands.
TKontrola pretraga(const char *ime, const char *naslov) { return {.Ime = ime, .Naslov = naslov, .Mijenja = Uvijek}; }

// These class names are the targets that the F9 rows expect to open. They are kept in one place
// because several windows share a pick: Ustanove alone serves the institutions' and pharmacies'
// headers, the contracts, the referrals and the prescriptions. Kalendar, the target for dates, is
// not declared here but comes from the included headers.
const char *const OrgJedinice = "Tpregledorgjedform";
const char *const Ustanove = "TPregZdrUstForm";
const char *const Komitenti = "TPregKomForm";
const char *const Osiguranici = "TPregledosigForm";
const char *const Lijecnici = "TPregLijecnikaForm";
const char *const Dijagnoze = "TDijagnozeForm";
const char *const Lijekovi = "TLijekoviForm";
const char *const Usluge = "TUslugeForm";
const char *const Potvrde = "TPotvrdePregledForm";
const char *const Pomagala = "TPomagalaForm";
const char *const Prijave = "TfrmPregledPrijava";
// The same class has a window entry of its own near the end of Prozori, so the name here and the
// Klasa there must stay equal for the pick and its own test to speak of one window.
const char *const PregledFaktura = "TPregledFakturaForm";

// Shared wording for the f9Nista rows of the referrals, the prescriptions and the aids, each tried
// while browsing.
const char *const SamoUUnosu = "a pick only while the row is edited or inserted";

// "&Završi unos" drops the item being entered (the blank one the fast entry starts) or edited; the
// aids' item windows and the refund's services have no such button.
const std::vector<TTipka> ZavrsiUnos = {
    {.Tipka = "Alt+Z", .Opis = "&Završi unos drops the new item", .Ucinak = Odustano, .Cilj = "", .U = Unos},
    {.Tipka = "Alt+Z", .Opis = "&Završi unos drops the change", .Ucinak = Odustano, .Cilj = "", .U = Izmjena},
};

// --- the headers ----------------------------------------------------------------------------------

// What every header names of its document: its unit, number, dates and state, and its party.
struct TZaglavlje {
    // Izvor, Stranka, NaslovStranke and IzborStranke have no default: a header that leaves one out
    // gets a null pointer, which then lands in its rows. The constants below fill the struct by
    // designated initialisers, which C++20 wants in declaration order, so a field moved here must
    // be moved in them too.
    const char *Izvor;  // the header's data source
    // The default fits the domestic invoices, the contracts and the refunds. The foreign-currency
    // headers use DBEOrgJed and the outgoing ones DBESifOrgJed.
    const char *OrgJed = "DBEOrgJedSif";
    const char *Broj = "DBEdit3";
    // Since the default is a pick, a header without one must write nullptr, as Refundacije does.
    // tipkeDokumenta then expects F9 in the number to do nothing instead of opening a window.
    const char *IzborBroja = PregledFaktura;  // the pick of an entered document; null: none
    // Read twice, by dokument for the box and by tipkeDokumenta for its calendar, so the box and
    // its key come and go together. Ugovori and Refundacije turn it off.
    bool Dospijece = true;                    // a due date
    // The box itself is DBCBLikvidiran in each header; what varies is the caption, "Likvidiran" or
    // "Likvidirano".
    const char *Likvidiran = "Likvidiran";
    bool StanjeVanTaba = false;  // "Likvidiran" and "Storniran" out of the tab order
    const char *Stranka;
    const char *NaslovStranke;
    const char *IzborStranke;
    // Setting this to false adds a row that expects F9 in the document date to do nothing while
    // browsing. Leaving it true adds no row of its own.
    bool KalendarUPregledu = true;   // the dates' calendars open while browsing too
    // Either value gives a row for DBEDatPro: true expects the calendar, and nothing while
    // browsing; false expects nothing in a new row. A wrong setting therefore contradicts the
    // window rather than just leaving a key untried.
    bool KalendarKnjizenja = false;  // the booking date's disabled button offers the calendar
    // This and RazlogLikvidiran go into the Razlog of rows whose Mijenja stays Nikad whatever the
    // text says. They explain the expectation where the description alone would suggest another
    // one; they do not change it.
    const char *RazlogKnjizenja = "";
    const char *RazlogLikvidiran = "";
};

// Builds the rows that the headers have in common, with the control names and captions taken from
// `z`. zaglavlje puts them before the window's own rows, so a box listed here should not be listed
// again by the window.
std::vector<TKontrola> dokument(const TZaglavlje &z)
{
    // Novi is the value a new document is expected to start with: unit 10101, 0 in DBCBLikvidiran
    // and N in DBCheckBox1. The last two are also Nikad, so a new document keeps those values as
    // far as typing goes. The number, the document date and the party give no starting value.
    std::vector<TKontrola> k = {
        {.Ime = z.OrgJed, .Naslov = "Organizaciona jedinica *", .Novi = "10101"},
        prikaz("Edit1", "Organizaciona jedinica: its name", z.Izvor),
        {.Ime = z.Broj, .Naslov = "Broj dokumenta *"},
        {.Ime = "DBEDatDok", .Naslov = "Datum dokumenta *"},
        {.Ime = "DBEDatPro", .Naslov = "Datum promjene", .Mijenja = Nikad, .Razlog = z.RazlogKnjizenja},
        {.Ime = "DBCBLikvidiran",
         .Naslov = z.Likvidiran,
         .Mijenja = Nikad,
         .VanTaba = z.StanjeVanTaba,
         .Novi = "0",
         .Razlog = z.RazlogLikvidiran},
        {.Ime = "DBCheckBox1", .Naslov = "Storniran", .Mijenja = Nikad, .VanTaba = z.StanjeVanTaba, .Novi = "N"},
        {.Ime = z.Stranka, .Naslov = z.NaslovStranke},
    };
    // Appended after the party, so with the flag on the list has nine rows and without it eight.
    if (z.Dospijece)
        k.push_back({.Ime = "DBEDatDospijeca", .Naslov = "Datum dospijeća"});
    return k;
}

// Builds the keys of the same boxes from the same `z`, so a renamed control is changed in one
// place for both lists. Where a pick depends on the state, a row that expects the window is paired
// with an f9Nista row for the state in which the key must do nothing.
std::vector<TTipka> tipkeDokumenta(const TZaglavlje &z)
{
    // The unit and the party work alike: their picks would change the document, so while browsing
    // F9 must leave them closed. The document date gets its browsing row further down, and just
    // for the headers whose calendar stays shut then.
    std::vector<TTipka> t = {
        f9(z.OrgJed, OrgJedinice, "IzaberiOrgJedinicu"),
        f9Nista(z.OrgJed, "the unit's pick only while the header is edited or inserted", Pregled),
        f9("DBEDatDok", Kalendar, "Kalendar: IzaberiDatum"),
        f9(z.Stranka, z.IzborStranke, "the party's pick"),
        f9Nista(z.Stranka, "the party's pick only while the header is edited or inserted", Pregled),
    };
    // The number runs the other way round from the unit and the party. Its pick looks for a
    // document already entered, so it opens while browsing and must stay closed in a new row,
    // where the number is being typed.
    if (z.IzborBroja) {
        t.push_back(f9(z.Broj, z.IzborBroja, "the pick of an entered document", Pregled));
        t.push_back(f9Nista(z.Broj, "the pick of an entered document only while browsing", Unos));
    } else {
        // Reached by Refundacije alone. It is tried while browsing, the one state in which the
        // other headers do open a pick here.
        t.push_back(f9Nista(z.Broj, "no pick of an entered document", Pregled));
    }
    // Holds for the outgoing invoices, the other incoming ones, the contracts and the refunds. The
    // remaining headers open the calendar while browsing as well, so this row would fail for them.
    if (!z.KalendarUPregledu)
        t.push_back(f9Nista("DBEDatDok", "the calendar only while the header is edited or inserted", Pregled));
    if (z.Dospijece)
        t.push_back(f9("DBEDatDospijeca", Kalendar, "Kalendar: IzaberiDatum"));
    // DBEDatPro is read-only in each header, yet in some of them F9 still reaches the calendar
    // through the disabled button. That is so for the other canton's invoices, the pharmacies' and
    // the aids'; the others take the else branch.
    if (z.KalendarKnjizenja) {
        t.push_back(f9("DBEDatPro", Kalendar, "the booking date's disabled button: the calendar while editing"));
        t.push_back(f9Nista("DBEDatPro", "the booking date's calendar only while editing", Pregled));
    } else {
        // Tried in a new row, where a working button would have opened the calendar, so that
        // "nothing" is a real finding and not just the effect of browsing.
        t.push_back(f9Nista("DBEDatPro", "the booking date's disabled button does nothing", Unos));
    }
    return t;
}

// Joins the common rows and keys of a header with the window's own. `tipke` may be left out, as
// the outgoing invoices and the refund do; `kontrole` may not. `meni` is taken by value so that it
// can be moved into the result.
TProzor zaglavlje(const char *klasa, std::vector<const char *> meni, const TZaglavlje &z,
                  const std::vector<TKontrola> &kontrole, const std::vector<TTipka> &tipke = {})
{
    // Red chooses a document not yet approved, the same condition that stavke sets on the opener
    // of an item window. Klasa, Meni and Red are the same kind of data for each header, so a
    // window that needs another row has to be written out without this function.
    return {.Klasa = klasa,
            .Meni = std::move(meni),
            .Red = "dok_likvidiran=0",
            .Kontrole = spoji(dokument(z), kontrole),
            .Tipke = spoji(tipkeDokumenta(z), tipke)};
}

// The incoming invoices of domestic providers, with their items in a window of their own.
TProzor ulazna(const char *klasa, const char *meni, const TZaglavlje &z, const char *drugaStranka, const char *tabela,
               const char *ukupno, const char *prozorStavki, bool maticniBroj = true)
{
    // `tabela` and `ukupno` are parameters because the windows name these two controls
    // differently: the institutions have DBGrid1 and DBEdit6, the pharmacies DBGrid2 and DBEdit5,
    // the aids DBGrid1 and DBEdit1. `drugaStranka` is a condition such as
    // komitenti_kom_id=0650101, which picks the party whose accounts the lookup is tried with.
    std::vector<TKontrola> k = {
        prikaz("Edit2", "the party's name", z.Izvor),
        {.Ime = "DBEdit13", .Naslov = "Opis dokumenta"},
        // another party with an account, whose account list it then is
        {.Ime = "DBLookTransRasun", .Naslov = "Broj transakc. računa", .Uvjet = drugaStranka},
        prikaz("Edit4", "Banka", z.Izvor),
        {.Ime = "DBEdit15", .Naslov = "Iznos "},
        vanTaba(tabela, "the items' grid", z.Izvor),
        vanTaba(ukupno, "Stavke ukupno", z.Izvor),
    };
    // Edit3 is listed for the institutions and the pharmacies. The aids' window passes false, so
    // no row asks for it there.
    if (maticniBroj)
        k.push_back(prikaz("Edit3", "Matični broj", z.Izvor));
    // Alt+U gets two rows. One expects the item window named by `prozorStavki`, the class that
    // also has its own entry in Prozori. The other, in an edited header, expects nothing and so
    // has an empty target.
    return zaglavlje(
        klasa, {"Prihodi-rashodi", "&Ulazne fakture", meni}, z, k,
        {{.Tipka = "Alt+U", .Opis = "&Unos stavki", .Ucinak = Prozor, .Cilj = prozorStavki},
         {.Tipka = "Alt+U", .Opis = "no items while the header is edited", .Ucinak = Nista, .Cilj = "", .U = Izmjena}});
}

// Serves two windows: TFaktZdrUstaForm as it stands, and TFaktDrKZDruForm through
// sKalendaromKnjizenja. A change here reaches both.
const TZaglavlje FaktureUstanova{.Izvor = "DSFaktZaglavlje",
                                 .Stranka = "DBESifZdru",
                                 .NaslovStranke = "Šifra zdr.ustanove",
                                 .IzborStranke = Ustanove};

// Takes the header by value and changes the copy, so the constant passed in keeps its own setting.
// The two institutions' windows can then differ in the booking date's calendar and in nothing else
// of TZaglavlje.
TZaglavlje sKalendaromKnjizenja(TZaglavlje z)
{
    z.KalendarKnjizenja = true;
    return z;
}

// A pharmacy is picked from the same window as an institution, hence Ustanove here as well. The
// unit, the number and its pick stay at the defaults.
const TZaglavlje FaktureApoteka{.Izvor = "DSFaktApoteka",
                                .Likvidiran = "Likvidirano",
                                .Stranka = "DBESifApot",
                                .NaslovStranke = "Šifra apoteke",
                                .IzborStranke = Ustanove,
                                .KalendarKnjizenja = true};

// Its party box has the pharmacies' name, DBESifApot, but holds a client, so F9 there expects the
// clients' pick.
const TZaglavlje FakturePomagala{.Izvor = "DSFaktZagl",
                                 .Stranka = "DBESifApot",
                                 .NaslovStranke = "Komitent",
                                 .IzborStranke = Komitenti,
                                 .KalendarKnjizenja = true};

// The foreign-currency invoices: the amount in the currency, the currency and the rate.
TZaglavlje devizno(const char *naslovStranke)
{
    // Gives the three foreign-currency windows one header, in which just the party's caption
    // differs. The names of the unit and the number are not the defaults and must be given. With
    // StanjeVanTaba set, Tab passes by both state boxes. KalendarKnjizenja stays false, so F9 in
    // the booking date must do nothing.
    return {.Izvor = "DSFaktDevZagl",
            .OrgJed = "DBEOrgJed",
            .Broj = "DBEBrDok",
            .Likvidiran = "Likvidirano",
            .StanjeVanTaba = true,
            .Stranka = "DBESifKom",
            .NaslovStranke = naslovStranke,
            .IzborStranke = Komitenti,
            .RazlogLikvidiran = "the description leaves \"Likvidirano\" to the clerk, who could approve a document "
                                "for payment past the comparison of its items and amount"};
}

// The rows that follow dokument's in a foreign-currency header. `drugaStranka` chooses the party
// that the account lookup is tried with, K00006 for the foreign institutions and K00004 for the
// other two windows. `kursevi` adds the three further rates.
std::vector<TKontrola> devizna(const char *drugaStranka, bool kursevi)
{
    // Must name the same source as the Izvor in devizno, because both sets of rows end up in one
    // window.
    const char *const z = "DSFaktDevZagl";
    // The currency row has both Upis and Polje because what is typed and what is stored differ:
    // USD goes into the box, while the result is looked up in valute_val_id. The box's own text
    // would say nothing about the stored currency.
    std::vector<TKontrola> k = {
        prikaz("Edit2", "the client's name", z),
        // the short code stands for the currency it names
        {.Ime = "DBESkrnVal", .Naslov = "Valuta", .Upis = "USD", .Izvor = z, .Polje = "valute_val_id"},
        prikaz("Edit3", "Valuta: its name", z),
        {.Ime = "DBEKurs", .Naslov = "Kurs"},
        {.Ime = "DBLookupComboBox1", .Naslov = "Transakcioni račun", .Uvjet = drugaStranka},
        {.Ime = "DBEIznos", .Naslov = "Iznos (devizno)"},
        vanTaba("DBGrid1", "the items' grid", z),
        vanTaba("DBEdit1", "Stavke ukupno", z),
    };
    // They are klikom rows: the clerk may change them in a new and an edited document, but Tab
    // goes past them. The foreign institutions' window passes false and so lists DBEKurs alone.
    if (kursevi)  // the detached workers' and the children's own three rates
        k = spoji(k, {klikom("DBEKursUnosa", "Kurs unosa"), klikom("DBEKursValute", "Kurs valute"),
                      klikom("DBEKursPlacanja", "Kurs plaćanja")});
    return k;
}

// These keys are added to tipkeDokumenta's for the three foreign-currency windows. Escape is tried
// in an edited row, with the focus and the target on the same box, because what counts is that
// DBESkrnVal itself ends up empty.
const std::vector<TTipka> TipkeDevizne = {
    f9("DBESkrnVal", "TValuteForm", "ValuteIzbor"),
    f9Nista("DBESkrnVal", "the currency's pick only while the header is edited or inserted", Pregled),
    {.Tipka = "Esc",
     .Opis = "Escape clears the currency's short code",
     .Ucinak = Prazno,
     .Cilj = "DBESkrnVal",
     .Fokus = "DBESkrnVal",
     .U = Izmjena},
};

// The outgoing and the other incoming invoices, their items typed into the grid.
const TZaglavlje Izlazne{.Izvor = "DSZaglavlje",
                         .OrgJed = "DBESifOrgJed",
                         .Broj = "DBEBrDok",
                         .Likvidiran = "Likvidirano",
                         .StanjeVanTaba = true,
                         .Stranka = "DBESifKom",
                         .NaslovStranke = "Šifra komitenta",
                         .IzborStranke = Komitenti,
                         .KalendarUPregledu = false};

// Two windows share these rows and differ just in their total, so the total is handed in whole:
// TIzlFakturaForm passes a vanTaba row and TFakturaForm a prikaz row.
std::vector<TKontrola> izlazna(const TKontrola &ukupno)
{
    // The account's condition is fixed at K00002 because both windows are tried with the same
    // other client. The grid is a klikom row and not a vanTaba one, since its items are typed
    // straight into it.
    return {
        prikaz("Edit2", "the client's name", "DSZaglavlje"),
        {.Ime = "DBLookupComboBox1", .Naslov = "Transakcioni račun", .Uvjet = "komitenti_kom_id=K00002"},
        prikaz("Edit3", "Banka", "DSZaglavlje"),
        {.Ime = "DBEdit15", .Naslov = "Iznos "},
        // the items, typed into the grid under their own navigator
        klikom("DBGrid1", "the items' grid: Opis"),
        ukupno,
    };
}

// The contracts have a browse of their own, so IzborBroja replaces the invoices' one. Its window
// entry in Prozori goes the same way, by F9 in DBEBrDok, so that name must match here and there.
const TZaglavlje Ugovori{.Izvor = "DSZaglavlje",
                         .Broj = "DBEBrDok",
                         .IzborBroja = "TPregledUgovoraForm",
                         .Dospijece = false,
                         .Stranka = "DBESifZdru",
                         .NaslovStranke = "Zdravstvena ustanova",
                         .IzborStranke = Ustanove,
                         .KalendarUPregledu = false};

// The party is an insured person, so its box is DBEJMBG and its pick Osiguranici. The number keeps
// the default box DBEdit3, where F9 must do nothing. DBEDatPro stays Nikad like the other
// headers', and the text in RazlogKnjizenja says why.
const TZaglavlje Refundacije{.Izvor = "DSZaglavlje",
                             .IzborBroja = nullptr,
                             .Dospijece = false,
                             .Stranka = "DBEJMBG",
                             .NaslovStranke = "JMBG",
                             .IzborStranke = Osiguranici,
                             .KalendarUPregledu = false,
                             .RazlogKnjizenja = "the refund's description leaves the booking date to the clerk, where "
                                                "every other header shows it read-only: the day the document was made"};

// --- the items ----------------------------------------------------------------------------------

// The switch "Usluga/lijek": a new item starts as a medicine. The description's handler acts only
// while the item is edited, and leaves the switch free to show another kind while browsing.
const TKontrola Prekidac{.Ime = "CBUslLij",
                         .Naslov = "Usluga/lijek",
                         .Novi = "1",
                         .Izvor = "DSUputnice",
                         .Polje = "upu_vrsta",
                         .Razlog = "the description lets the switch take a choice while browsing, where it would "
                                   "show a kind the item does not have"};

// The referrals: of the canton's institutions, of another canton's, and the refund's services.
enum class TUputnice { Kanton, DrugiKanton, Refundacija };

// Builds one list for three windows that share most of their boxes. A difference of state or tab
// order is settled in the first list by `drugi` and `refundacija`; boxes that one window lacks or
// names otherwise are appended below. A change to the first list therefore reaches all three.
std::vector<TKontrola> uputnice(TUputnice u)
{
    const char *const s = "DSUputnice";
    const bool drugi = u == TUputnice::DrugiKanton, refundacija = u == TUputnice::Refundacija;
    // Boxes that the other canton's items take out of the tab order, or the refund's.
    const auto van = [](bool da, const char *ime, const char *naslov, unsigned mijenja = UnosIIzmjena) {
        // Either way `mijenja` is kept, so what may be typed does not depend on the tab order. For
        // example, DBEDatIzda is a plain tab stop in the canton's items and reached by a click in
        // the other two, but editable in each.
        return da ? klikom(ime, naslov, mijenja) : TKontrola{.Ime = ime, .Naslov = naslov, .Mijenja = mijenja};
    };
    // In the invoices' items the institution is fixed and a new item starts with it, 0690101 for
    // the canton and 0230401 for the other canton; in the refund the clerk enters it. The date is
    // expected to be null just for the canton, and the nullptr of the others states no value.
    // Prekidac fixes the kind, so the medicine's boxes open in a new item and the service's in the
    // stored one.
    std::vector<TKontrola> k = {
        prikaz("DBEdit15", "Organizaciona jedinica VOZ", s),
        refundacija ? TKontrola{.Ime = "DBEZdrU", .Naslov = "Zdravstvena ustanova"}
                    : TKontrola{.Ime = "DBEZdrU",
                                .Naslov = "Zdravstvena ustanova",
                                .Mijenja = Nikad,
                                .Novi = drugi ? "0230401" : "0690101"},
        // nothing carried over yet in a window just opened
        {.Ime = "DBEDatum", .Naslov = "Datum ", .Novi = u == TUputnice::Kanton ? "<null>" : nullptr},
        {.Ime = "DBELijecnik", .Naslov = "Liječnik (realizacija uputnice)"},
        {.Ime = "DBEBrojPotvrde", .Naslov = u == TUputnice::Kanton ? "Broj uputnice" : "Broj potvrde"},
        van(drugi || refundacija, "DBEDatIzda", "Datum izdavanja"),
        van(refundacija, "DBESifOsig", "JMBG"),
        van(refundacija, "DBEdit9", "Dijagnoza"),
        Prekidac,
        // by kind: the new item is a medicine, the stored one edited a service
        van(drugi, "DBELijAtc", "Lijek: the ATC code", Unos),
        van(drugi, "DBELijId", "Lijek: the medicine's code", Unos),
        {.Ime = "DBEUslugaId", .Naslov = "Usluga", .Mijenja = Izmjena},
        {.Ime = "DBEUcesce", .Naslov = "Cijena koju plaća VOZ po JM"},
        Tabela,
    };
    // The refund's window gets none of these name rows, so they must not move into the first list,
    // which it also uses.
    if (!refundacija)
        k = spoji(k, {
                         prikaz("Edit1", "Organizaciona jedinica VOZ: its name", s),
                         prikaz("Edit2", "Zdravstvena ustanova: its name", s),
                         prikaz("Edit3", "Liječnik: the name", s),
                         prikaz("Edit4", "JMBG: the person's name", s),
                         prikaz("Edit5", "Dijagnoza: its name", s),
                         prikaz("Edit6", "Lijek: its name", s),
                         prikaz("Edit7", "Usluga: its name", s),
                     });
    // Returns early because the amounts are named differently here: the price is DBEdit18 and the
    // fund's amount DBEdit16, against DBEJedCijena and DBEUkupno in the other two windows.
    if (u == TUputnice::Kanton)
        return spoji(k, {
                            {.Ime = "DBEKolicina", .Naslov = "Količina"},
                            {.Ime = "DBEdit18", .Naslov = "Jedinična cijena"},
                            {.Ime = "DBEdit16", .Naslov = "Cijena koju plaća VOZ"},
                            vanTaba("DBEdit11", "Stavke ukupno", s),
                        });
    // Shared by the other canton and the refund. The quantity is spelled DBEkolicina here and
    // DBEKolicina in the canton's window; each spelling is kept as it stands.
    k = spoji(k, {
                     {.Ime = "DBEkolicina", .Naslov = "Količina"},
                     {.Ime = "DBEJedCijena", .Naslov = "Jedinična cijena"},
                     {.Ime = "DBEUkupno", .Naslov = "Cijena koju plaća VOZ"},
                 });
    // The department, the note and the total belong to the other canton's window alone, so the
    // refund's list ends with the fund's amount.
    if (drugi)
        k = spoji(k, {
                         {.Ime = "DBEOdjel", .Naslov = "Odjel"},
                         prikaz("EdOdjel", "Odjel: its name", s),
                         {.Ime = "DBENapomena", .Naslov = "Napomena"},
                         vanTaba("DBEdit11", "Stavke ukupno", s),
                     });
    // The rows add up to 14 common ones and 7 names: the canton adds 4 and gets 25, the other
    // canton adds 3 and 4 and gets 28, and the refund, without the names, has 14 and 3, so 17.
    return k;
}

// Mirrors uputnice: the keys that the three windows share come first, then the finish button, then
// what differs in each window. The box names must be the ones uputnice gives.
std::vector<TTipka> tipkeUputnica(TUputnice u)
{
    // The medicine's pick is tried in a new item and the service's in an edited one, since the
    // other kind's boxes are closed in each of those states. F9 in DBEZdrU is expected to open its
    // pick even where the box is read-only and its button disabled, unlike in the foreign items,
    // where it does nothing.
    std::vector<TTipka> t = {
        f9("DBEZdrU", Ustanove, "ZdravstveneUstanoveIzbor (its button disabled in the invoices' items)"),
        f9("DBEDatum", Kalendar, "Kalendar: IzaberiDatum"),
        f9("DBELijecnik", Lijecnici, "LijecniciIzbor"),
        f9("DBEDatIzda", Kalendar, "Kalendar: IzaberiDatum"),
        f9("DBESifOsig", Osiguranici, "OsiguraniciIzbor"),
        f9("DBEdit9", Dijagnoze, "DijagnozeIzbor"),
        f9("DBELijAtc", Lijekovi, "LijekoviIzbor, a new item being a medicine"),
        f9("DBEUslugaId", Usluge, "UslugeIzbor, the stored item being a service", Izmjena),
        f9Nista("DBESifOsig", SamoUUnosu, Pregled),
    };
    // Leaves the button's two rows out for the refund, whose services' window has no such button
    // for Alt+Z to press.
    if (u != TUputnice::Refundacija)
        t = spoji(t, ZavrsiUnos);
    // Each case returns the full list, and there is no default, so a compiler that warns about
    // unhandled enumerators can point out a new kind of referral here.
    switch (u) {
    case TUputnice::Kanton:
        // DBEBrojPotvrde is the same box name with two meanings. In the canton's items it holds
        // the referral's number, which is typed, so F9 must do nothing in a new item; in the other
        // two windows it holds the approval's number, and F9 opens Potvrde.
        return spoji(t, {fokus("F6", "DBEDatum", "Insert: the focus goes to the date"),
                         f9Nista("DBEBrojPotvrde", "the canton's switch 0: the referral's number is typed", Unos)});
    case TUputnice::DrugiKanton:
        return spoji(t, {fokus("F6", "DBEDatum", "Insert: the focus goes to the date"),
                         f9("DBEBrojPotvrde", Potvrde, "the approval's pick: the other canton's switch 1")});
    // F6 goes to the institution rather than the date, because in the refund that box is open to
    // the clerk.
    case TUputnice::Refundacija:
        return spoji(t, {fokus("F6", "DBEZdrU", "Insert: the focus goes to the institution"),
                         f9("DBEBrojPotvrde", Potvrde, "F9 in the approval's number: PotvrdaIzbor"),
                         f9Nista("DBEBrojPotvrde", "the approval's pick only while the item is edited", Pregled)});
    }
    // Not reached for the three kinds above; it keeps the function returning a value on each path.
    return t;
}

// The prescriptions of a pharmacy's invoice, and of a refund.
std::vector<TKontrola> recepti(bool refundacija, const char *izvor)
{
    // These boxes have the same names in both windows. Control names are no guide from one window
    // to another: DBEdit18 is the purchase price here and a unit price in the canton's referrals.
    std::vector<TKontrola> k = {
        prikaz("DBESifOrgJed", "Organizaciona jedinica VOZ", izvor),
        {.Ime = "DBESifLij", .Naslov = "Liječnik"},
        {.Ime = "DBEdit4", .Naslov = "Broj recepta"},
        {.Ime = "DBEdit2", .Naslov = "Broj recepta i serija: the series"},
        {.Ime = "DBESifOsig", .Naslov = "JMBG"},
        {.Ime = "DBESifDija", .Naslov = "Dijagnoza"},
        {.Ime = "DBEdit11", .Naslov = "Lijek: the ATC code"},
        {.Ime = "DBEdit21", .Naslov = "Lijek: the medicine's code"},
        {.Ime = "DBEdit18", .Naslov = "Nabavna cijena"},
        {.Ime = "DBEdit19", .Naslov = "Učešće zavoda (%)"},
        {.Ime = "DBEdit1", .Naslov = "Participacija"},
        {.Ime = "DBEdit6", .Naslov = "Marža (%)"},
        {.Ime = "DBEdit9", .Naslov = "Porez (%)"},
        {.Ime = "DBEdit16", .Naslov = "Cijena koju plaća VOZ"},
        Tabela,
    };
    // The refund's pharmacy is entered by the clerk, so it has no fixed state or starting value.
    // Its dates are DBEdit3 and DBEdit5, not the invoice's DBDateEdit1 and DBDateEdit2, which is
    // why tipkeRecepata takes the names as arguments.
    if (refundacija)
        return spoji(k, {
                            {.Ime = "DBESifApot", .Naslov = "Apoteka"},
                            {.Ime = "DBEdit3", .Naslov = "Datum realizacije recepta"},
                            {.Ime = "DBEdit5", .Naslov = "Datum izdavanja"},
                            {.Ime = "DBEdit17", .Naslov = "Količina"},
                        });
    // On an invoice the pharmacy is already settled, so the box is read-only and a new
    // prescription starts with 0230501. The quantity starts at 1 and stays editable. The total is
    // a prikaz row here, where the referrals have a vanTaba one.
    return spoji(k, {
                        prikaz("Edit1", "Organizaciona jedinica VOZ: its name", izvor),
                        {.Ime = "DBESifApot", .Naslov = "Apoteka", .Mijenja = Nikad, .Novi = "0230501"},
                        prikaz("Edit2", "Apoteka: its name", izvor),
                        {.Ime = "DBDateEdit1", .Naslov = "Datum realizacije recepta"},
                        prikaz("Edit3", "Liječnik: the name", izvor),
                        {.Ime = "DBDateEdit2", .Naslov = "Datum izdavanja"},
                        prikaz("EImeOsig", "JMBG: the person's name", izvor),
                        prikaz("Edit5", "Dijagnoza: its name", izvor),
                        prikaz("Edit6", "Zaštićeni naziv lijeka", izvor),
                        {.Ime = "DBEdit17", .Naslov = "Količina", .Novi = "1"},
                        prikaz("DBEdit22", "Stavke ukupno", izvor),
                    });
}

// `prvo` is the box that gets the focus on F6. In the invoice that is the realisation date itself,
// so DBDateEdit1 is passed twice; in the refund it is DBESifApot, followed by DBEdit3 and DBEdit5
// for the two dates.
std::vector<TTipka> tipkeRecepata(const char *prvo, const char *realizacija, const char *izdavanje)
{
    // Both date rows expect the same calendar, so swapping `realizacija` and `izdavanje` would
    // still pass. Their order matters just to a reader.
    const std::vector<TTipka> t = {
        fokus("F6", prvo, "Insert: the focus goes where the description says"),
        f9("DBESifApot", Ustanove, "ZdravstveneUstanoveIzbor (its button disabled in the invoice's items)"),
        f9(realizacija, Kalendar, "Kalendar: IzaberiDatum"),
        f9("DBESifLij", Lijecnici, "LijecniciIzbor"),
        f9(izdavanje, Kalendar, "Kalendar: IzaberiDatum"),
        f9("DBESifOsig", Osiguranici, "OsiguraniciIzbor"),
        f9("DBESifDija", Dijagnoze, "DijagnozeIzbor"),
        f9("DBEdit11", Lijekovi, "LijekoviIzbor"),
        f9Nista("DBESifOsig", SamoUUnosu, Pregled),
    };
    // Added for both callers: the refund's prescriptions have the finish button, although the
    // refund's services do not.
    return spoji(t, ZavrsiUnos);
}

// The medical aids of a supplier's invoice, and of a refund: the approval gives the rest.
std::vector<TKontrola> pomagala(bool refundacija)
{
    const char *const s = "DSPomagala";
    // The klikom rows are the data that the approval brings along. Tab skips them on its way from
    // the approval's number to the actual amount, yet the clerk may still correct them by
    // clicking, so they are not read-only.
    std::vector<TKontrola> k = {
        prikaz("DBEOrgJedinice", "Organizaciona jedinica VOZ", s),
        {.Ime = "DBEDatPomagala", .Naslov = "Datum izdavanja pomagala"},
        {.Ime = "DBEBrPotvrde", .Naslov = "Broj potvrde *"},
        klikom("DBELijecnik", "Liječnik"),
        klikom("DBEDatIzdavanja", "Datum izdavanja"),
        klikom("DBEJMBG", "JMBG"),
        klikom("DBEDijagnoza", "Dijagnoza"),
        klikom("DBESifPomagalo", "Pomagalo"),
        klikom("DBEKolicina", "Količina"),
        {.Ime = "DBEStvarnaCijena", .Naslov = "Stvarni iznos"},
        {.Ime = "DBEParticipacija", .Naslov = "Participacija pacijenta (%)"},
    };
    // DBEdit1 is the fund's amount here and the items' total in the invoice's window, so the two
    // lists cannot share that row. The client is open to the clerk, and the note is a plain tab
    // stop.
    if (refundacija)
        return spoji(k, {
                            {.Ime = "DBESifKomit", .Naslov = "Komitent"},
                            {.Ime = "DBENapomena", .Naslov = "Napomena"},
                            {.Ime = "DBEUcesce", .Naslov = "Odobreni iznos po JM"},
                            {.Ime = "DBEdit1", .Naslov = "Cijena koju plaća VOZ"},
                        });
    // The client is fixed and a new aid starts with K00003. The note becomes a klikom row, and the
    // approved amount is in DBEOdIznos, where the refund has DBEUcesce under the same caption.
    return spoji(k, {
                        prikaz("Edit1", "Organizaciona jedinica VOZ: its name", s),
                        {.Ime = "DBESifKomit", .Naslov = "Komitent", .Mijenja = Nikad, .Novi = "K00003"},
                        prikaz("Edit2", "Naziv komitenta ", s),
                        prikaz("Edit3", "Ime i prezime liječnika ", s),
                        prikaz("Edit4", "JMBG: the person's name", s),
                        prikaz("Edit6", "Naziv bolesti", s),
                        prikaz("Edit5", "Naziv ortopedskog pomagala", s),
                        klikom("DBENapomena", "Napomena"),
                        {.Ime = "DBEOdIznos", .Naslov = "Odobreni iznos po JM"},
                        {.Ime = "DBEUkupnaCijena", .Naslov = "Cijena koju plaća VOZ"},
                        prikaz("DBEdit1", "Stavke ukupno", s),
                        Tabela,
                    });
}

// ZavrsiUnos is not joined for either caller, because the aids' windows have no such button. The
// approval's number stands for the other picks in the browsing row: F9 must not open it then.
std::vector<TTipka> tipkePomagala(bool refundacija)
{
    const std::vector<TTipka> t = {
        f9("DBEDatPomagala", Kalendar, "Kalendar: IzaberiDatum"),
        f9("DBEBrPotvrde", Potvrde, "PotvrdaIzbor"),
        f9("DBELijecnik", Lijecnici, "LijecniciIzbor"),
        f9("DBEDatIzdavanja", Kalendar, "Kalendar: IzaberiDatum"),
        f9("DBEJMBG", Osiguranici, "OsiguraniciIzbor"),
        f9("DBEDijagnoza", Dijagnoze, "DijagnozeIzbor"),
        f9("DBESifPomagalo", Pomagala, "PomagalaIzbor"),
        f9Nista("DBEBrPotvrde", SamoUUnosu, Pregled),
    };
    // The client's box is open in the refund, so F6 goes there and F9 opens a pick. In the
    // invoice's window the box is read-only, so F6 goes to the date and F9 in the client must do
    // nothing.
    if (refundacija)
        return spoji(t, {fokus("F6", "DBESifKomit", "Insert: the focus goes to the client"),
                         f9("DBESifKomit", Komitenti, "KomitentIzbor")});
    return spoji(t, {fokus("F6", "DBEDatPomagala", "Insert: the focus goes to the aid's date"),
                     f9Nista("DBESifKomit", "the client's disabled button does nothing", Unos)});
}

// In a new item leaving the fund's amount before it saves the item and starts the next (the fast
// entry): the amount in KM is then reached by a click.
const TKontrola BrzoSnimljena{.Ime = "DBECijena", .Naslov = "Cijena (KM)", .Klikom = Unos};

// The items of the foreign institutions (BF), the detached workers (BH) and the children (BI).
std::vector<TKontrola> inoUputnice(const char *komitent)
{
    const char *const s = "DSUputnice";
    // The rows that the three foreign item windows share. `komitent` is the value a new item is
    // expected to show in the read-only institution: K00004, K00005 or K00007 by window. The
    // person's JMBG box is left out on purpose for the callers to add, as it is editable by a
    // click in one window, read-only with a tab stop in the second and read-only outside the tab
    // order in the third.
    return {
        prikaz("DBEdit15", "Organizaciona jedinica VOZ", s),
        prikaz("Edit1", "Organizaciona jedinica VOZ: its name", s),
        {.Ime = "DBEZdrU", .Naslov = "Zdravstvena ustanova", .Mijenja = Nikad, .Novi = komitent},
        prikaz("Edit2", "Zdravstvena ustanova: its name", s),
        {.Ime = "DBEDatum", .Naslov = "Datum "},
        prikaz("Edit3", "JMBG: the person's name", s),
        klikom("DBEDIT9", "Dijagnoza"),
        prikaz("Edit4", "Dijagnoza: its name", s),
        {.Ime = "DBEKolicina", .Naslov = "Količina"},
        {.Ime = "DBEUcesce", .Naslov = "Jedinična cijena koju plaća VOZ po JM (dev)"},
        {.Ime = "DBEIznos", .Naslov = "Cijena koju plaća VOZ (dev)"},
        vanTaba("DBEdit11", "Stavke ukupno", s),
        Tabela,
    };
}

// The detached workers' and the children's switch offers "1. Usluga " alone, out of the tab order,
// which the clerk picks from its list with the mouse.
const char *const UslugaNovogRacuna = "the description starts a new item as a medicine with the service's box "
                                      "disabled until \"1. Usluga \", the switch's one choice, is picked again "
                                      "from its list: a service would be stored as a medicine";

// The detached workers' items: a payment status and the rates; the worker from a registration.
std::vector<TKontrola> inoUputniceSaStatusom(const char *komitent, const TKontrola &cijena)
{
    // Used for the children's items too. The amount in KM is handed in because the windows differ
    // there: the workers' one is a plain box, while the children's is BrzoSnimljena, which Tab
    // does not reach in a new item. No Prekidac row is added, and the service is not limited to
    // edited items as it is beside that switch.
    return spoji(inoUputnice(komitent), {
                                            {.Ime = "DBRadioGroup1", .Naslov = "Status plaćanja", .Novi = "0"},
                                            {.Ime = "DBEDatIzda", .Naslov = "Datum plaćanja"},
                                            vanTaba("DBEdit1", "Broj prijave", "DSUputnice"),
                                            {.Ime = "DBEUslugaId", .Naslov = "Usluga", .Razlog = UslugaNovogRacuna},
                                            cijena,
                                            klikom("DBEKurs", "Kurs"),
                                            klikom("DBEKursUnosa", "Kurs unosa"),
                                            klikom("DBEKursValute", "Kurs valute"),
                                            klikom("DBEKursPlacanja", "Kurs plaćanja"),
                                        });
}

// Puts the shared keys first, then the window's own, then the finish button. It names DBEDatIzda,
// which inoUputnice does not list: TInoUputniceForm adds that box itself and the other two get it
// from inoUputniceSaStatusom, so a further window must bring it as well. DBEDIT9 is spelled as in
// inoUputnice.
std::vector<TTipka> tipkeInoUputnica(const std::vector<TTipka> &vlastite)
{
    return spoji({fokus("F6", "DBEDatum", "Insert: the focus goes to the date"),
                  f9Nista("DBEZdrU", "the institution's disabled button does nothing", Unos),
                  f9("DBEDatum", Kalendar, "Kalendar: IzaberiDatum"),
                  f9("DBEDatIzda", Kalendar, "Kalendar: IzaberiDatum"), f9("DBEDIT9", Dijagnoze, "DijagnozeIzbor"),
                  f9Nista("DBEDatum", "a calendar only while the item is edited or inserted", Pregled)},
                 spoji(vlastite, ZavrsiUnos));
}

// An item window, opened by its header's "Unos stavki" on a document not yet approved.
TProzor stavke(const char *klasa, std::vector<const char *> meni, std::vector<TKontrola> kontrole,
               std::vector<TTipka> tipke)
{
    // `meni` is the path to the header, since the item window has no menu entry; Button5 in that
    // header then opens it. The condition is set on the opener's row, not on the items. The
    // refund's windows are written out in Prozori instead, because their buttons differ and two of
    // them first need a page turned.
    return {.Klasa = klasa,
            .Meni = std::move(meni),
            .Dugme = "Button5",
            .RedOtvaraca = "dok_likvidiran=0",
            .Kontrole = std::move(kontrole),
            .Tipke = std::move(tipke)};
}

// A foreign institution's invoice: every save computes its amount in KM afresh.
TProzor uKM(TProzor p)
{
    // Assigns the whole list of computed fields, so any set earlier in `p` would be lost. As an
    // example of the rule, 200 in the currency at a rate of 1.5 must leave 300 in dok_iznos after
    // a save, also when something else in the row was changed. The three foreign-currency headers
    // are wrapped in it.
    p.Sacuvan.Izracuni = {
        {"dok_iznos", "the amount in KM is the amount in the currency times the rate, at every save"}};
    return p;
}

// A step of the menu path, with the ampersand that marks the access key as part of the caption.
// The refund's path below is shared by its header and its three item windows, so a renamed menu
// entry is changed once.
const char *const Ulazne = "&Ulazne fakture";
const char *const StavkeRefundacije = "I&splate refundacija lijecenja";

// Headers come first, then their item windows, then the two browses. An item window repeats its
// header's Meni, so the two paths must change together. In the refund, "Right" and "Right Right"
// on PageControl1 turn to the second and third page before the button is pressed. In the invoices'
// browse EBrDok stands twice, read-only and then writable after SpdBtnSve is clicked; the search
// boxes after it rely on that expanded state, so their order matters.
const std::vector<TProzor> Prozori = {
    ulazna("TFaktZdrUstaForm", "Fakture iz &zdr.ustanove", FaktureUstanova, "komitenti_kom_id=0650101", "DBGrid1",
           "DBEdit6", "TUputniceForm"),
    ulazna("TFaktDrKZDruForm", "Faktura iz zdr.ustanove (&drugi kanton)", sKalendaromKnjizenja(FaktureUstanova),
           "komitenti_kom_id=0650101", "DBGrid1", "DBEdit6", "TUputDrKantForm"),
    ulazna("TFaktApoteForm", "Fakture iz &apoteke", FaktureApoteka, "komitenti_kom_id=0650501", "DBGrid2", "DBEdit5",
           "TReceptiForm"),
    ulazna("TFaktPomForm", "Fakture za &pomagala", FakturePomagala, "komitenti_kom_id=K00001", "DBGrid1", "DBEdit1",
           "TIzdPomForm", false),

    uKM(zaglavlje("TDokumentDevForm", {"Prihodi-rashodi", Ulazne, "Fakture iz &ino zdr.ustanove"},
                  devizno("Šifra komitenta"), devizna("komitenti_kom_id=K00006", false), TipkeDevizne)),
    uKM(zaglavlje("TDokumentDev_DetasForm", {"Prihodi-rashodi", Ulazne, "Fakture za detaširane radnike"},
                  devizno("Šifra ino-komitenta"), devizna("komitenti_kom_id=K00004", true), TipkeDevizne)),
    uKM(zaglavlje("TdokumentDev_DjecaForm", {"Prihodi-rashodi", Ulazne, "Plaćanja za liječenje djece u inozemstvu"},
                  devizno("Šifra ino-komitenta"), devizna("komitenti_kom_id=K00004", true), TipkeDevizne)),

    zaglavlje("TIzlFakturaForm", {"Prihodi-rashodi", "&Izlazna faktura"}, Izlazne,
              izlazna(vanTaba("DBEstavUkupno", "Stavke ukupno", "DSZaglavlje"))),
    // Its "Stavke ukupno" is left writable by the description, what typing into it does unsettled:
    // a total read from the stored items only shows.
    zaglavlje("TFakturaForm", {"Prihodi-rashodi", Ulazne, "&Ostale fakture"}, Izlazne,
              izlazna(prikaz("DBEstavUkupno", "Stavke ukupno", "DSZaglavlje"))),

    zaglavlje("TUgovoriForm", {"Prihodi-rashodi", "U&govori"}, Ugovori,
              {
                  prikaz("ENazZdru", "Zdravstvena ustanova: its name", "DSZaglavlje"),
                  prikaz("EJMBZdru", "Matični broj", "DSZaglavlje"),
                  {.Ime = "DBEdit13", .Naslov = "Opis"},
                  {.Ime = "DBEIznos", .Naslov = "Iznos "},
                  prikaz("DBEUkupno", "Stavke ukupno", "DSZaglavlje"),
                  // the items, one at a time under their own navigator
                  {.Ime = "DBEZdrusluga", .Naslov = "Zdravstvena usluga *"},
                  prikaz("ENazivZdrusluge", "Zdravstvena usluga: its name", "DSUgovorStavke"),
                  {.Ime = "DBEBrUsluga", .Naslov = "Broj ugovornih usluga"},
                  {.Ime = "DBEBRPacijenata", .Naslov = "Broj pacijenata koji će biti obuhvaćeni "},
                  {.Ime = "DBECijena", .Naslov = "Cijena *"},
                  {.Ime = "DBGrid1", .Naslov = "the items' grid", .Mijenja = Nikad},
              },
              {
                  f9("DBEZdrusluga", Usluge, "UslugeIzbor, while an item is edited or inserted"),
                  f9Nista("DBEZdrusluga", "the service's pick only while an item is edited or inserted", Pregled),
              }),

    zaglavlje("TMedRefuForm", {"Prihodi-rashodi", StavkeRefundacije}, Refundacije,
              {
                  {.Ime = "DBEdit13", .Naslov = "Opis dokumenta"},
                  {.Ime = "DBEdit15", .Naslov = "Iznos "},
                  prikaz("Edit2", "Stavke ukupno", "DSZaglavlje"),
                  prikaz("DBGrid1", "the services' grid", "DSZaglavlje"),
              }),

    // --- the item windows, opened from their headers' "Unos stavki" ---
    stavke("TUputniceForm", {"Prihodi-rashodi", Ulazne, "Fakture iz &zdr.ustanove"}, uputnice(TUputnice::Kanton),
           tipkeUputnica(TUputnice::Kanton)),
    stavke("TUputDrKantForm", {"Prihodi-rashodi", Ulazne, "Faktura iz zdr.ustanove (&drugi kanton)"},
           uputnice(TUputnice::DrugiKanton), tipkeUputnica(TUputnice::DrugiKanton)),
    stavke("TReceptiForm", {"Prihodi-rashodi", Ulazne, "Fakture iz &apoteke"}, recepti(false, "DSRecepti"),
           tipkeRecepata("DBDateEdit1", "DBDateEdit1", "DBDateEdit2")),
    stavke("TIzdPomForm", {"Prihodi-rashodi", Ulazne, "Fakture za &pomagala"}, pomagala(false), tipkePomagala(false)),

    stavke("TInoUputniceForm", {"Prihodi-rashodi", Ulazne, "Fakture iz &ino zdr.ustanove"},
           spoji(inoUputnice("K00004"),
                 {
                     {.Ime = "DBEBrPotvrde", .Naslov = "Broj potvrde *"},
                     klikom("DBEDatIzda", "Datum izdavanja"),
                     klikom("DBESifOsig", "JMBG"),
                     Prekidac,
                     {.Ime = "DBELijAtc", .Naslov = "Lijek: the ATC code", .Mijenja = Unos},
                     {.Ime = "DBELijId", .Naslov = "Lijek: the medicine's code", .Mijenja = Unos},
                     prikaz("Edit5", "Lijek: its name", "DSUputnice"),
                     {.Ime = "DBEUslugaId", .Naslov = "Usluga", .Mijenja = Izmjena},
                     prikaz("Edit6", "Usluga: its name", "DSUputnice"),
                     {.Ime = "DBEJedCijena", .Naslov = " Jed.cijena (devizno)"},
                     BrzoSnimljena,
                 }),
           tipkeInoUputnica({
               f9("DBEBrPotvrde", Potvrde, "PotvrdaIzbor"),
               f9("DBESifOsig", Osiguranici, "OsiguraniciIzbor"),
               f9("DBELijAtc", Lijekovi, "LijekoviIzbor, a new item being a medicine"),
               f9("DBEUslugaId", Usluge, "UslugeIzbor, the stored item being a service", Izmjena),
           })),
    stavke("TInoUputnice_DetasForm", {"Prihodi-rashodi", Ulazne, "Fakture za detaširane radnike"},
           // the worker's JMBG is read-only and a tab stop: entering it picks his registration
           spoji(inoUputniceSaStatusom("K00005", {.Ime = "DBECijena", .Naslov = "Cijena (KM)"}),
                 {{.Ime = "DBESifOsig", .Naslov = "JMBG", .Mijenja = Nikad}}),
           tipkeInoUputnica({
               {.Tipka = "Tab",
                .Opis = "entering \"JMBG\" opens the registration pick",
                .Ucinak = Dijalog,
                .Cilj = Prijave,
                .Fokus = "DBEDatIzda",
                .U = Unos},
               f9("DBESifOsig", Prijave, "IzaberiPrijavuOsiguranika"),
           })),
    stavke("TInoUputnice_DjecaForm", {"Prihodi-rashodi", Ulazne, "Plaćanja za liječenje djece u inozemstvu"},
           // the child comes from the approval
           spoji(inoUputniceSaStatusom("K00007", BrzoSnimljena),
                 {
                     {.Ime = "DBEBrojPotvrde", .Naslov = "Broj potvrde"},
                     klikom("DBDateEdit1", "Datum izdavanja"),
                     {.Ime = "DBESifOsig", .Naslov = "JMBG djeteta", .Mijenja = Nikad, .VanTaba = true},
                 }),
           tipkeInoUputnica({
               f9("DBDateEdit1", Kalendar, "Kalendar: IzaberiDatum"),
               f9("DBESifOsig", Prijave, "the worker-registration pick: F9 in the JMBG presses its disabled button"),
           })),

    // The refund's items, each from the "Unos stavki" of its page; the pages' items are read as
    // their page shows.
    {.Klasa = "TUpuRefForm",
     .Meni = {"Prihodi-rashodi", StavkeRefundacije},
     .Dugme = "Button3",
     .Kontrole = uputnice(TUputnice::Refundacija),
     .Tipke = tipkeUputnica(TUputnice::Refundacija)},
    {.Klasa = "TReceptiRefForm",
     .Meni = {"Prihodi-rashodi", StavkeRefundacije},
     .Tipka = "Right",
     .Fokus = "PageControl1",
     .Dugme = "Button2",
     .Kontrole = recepti(true, "DSRecepti"),
     .Tipke = tipkeRecepata("DBESifApot", "DBEdit3", "DBEdit5")},
    // The demo's refund has no aid to edit.
    {.Klasa = "TIzdataPomForm",
     .Meni = {"Prihodi-rashodi", StavkeRefundacije},
     .Tipka = "Right Right",
     .Fokus = "PageControl1",
     .Dugme = "Button4",
     .Stanja = Pregled | Unos,
     .Kontrole = pomagala(true),
     .Tipke = tipkePomagala(true)},

    // --- the browses, the picks of the headers' numbers ---
    {.Klasa = "TPregledFakturaForm",
     .Meni = {"Prihodi-rashodi", Ulazne, "Fakture iz &zdr.ustanove"},
     .Tipka = "F9",
     .Fokus = "DBEdit3",
     .Stanja = Pregled,
     .Kontrole =
         {
             {.Ime = "DBGrid1", .Naslov = "the grid", .Mijenja = Nikad},
             // collapsed at first, the number follows the current row
             {.Ime = "EBrDok",
              .Naslov = "Broj dokumenta",
              .Mijenja = Nikad,
              .Izvor = "DSpregledZdrUst",
              .Polje = "broj"},
             // the search part expanded by its button: the boxes take what the clerk types
             {.Ime = "EBrDok", .Naslov = "Broj dokumenta, expanded", .Mijenja = Uvijek, .Klik = "SpdBtnSve"},
             pretraga("Edit11", "Datum dokumenta"),
             pretraga("EDatDosp", "Datum dospijeća"),
             pretraga("EDatKnjiz", "Datum promjene"),
             pretraga("ComboBox1", "Vrsta dokumenta"),
             pretraga("EKomitent", "Komitent"),
             {.Ime = "Edit5", .Naslov = "Komitent: its name", .Mijenja = Nikad},
             pretraga("ERacun", "Transakcioni račun"),
             {.Ime = "EDatumOd", .Naslov = "Period od:", .Mijenja = Uvijek, .Klik = "RadioButton2"},
             pretraga("EDatumDo", "Period do:"),
         },
     .Tipke =
         {
             {.Tipka = "Alt+O", .Opis = "&Obriši polja empties the search boxes", .Ucinak = Prazno, .Cilj = "EBrDok"},
             {.Tipka = "Alt+T", .Opis = "&Traži searches", .Ucinak = Redovi, .Cilj = "DBGrid1"},
         }},
    {.Klasa = "TPregledUgovoraForm",
     .Meni = {"Prihodi-rashodi", "U&govori"},
     .Tipka = "F9",
     .Fokus = "DBEBrDok",
     .Stanja = Pregled,
     .Kontrole = {{.Ime = "DBGrid1", .Naslov = "the grid", .Mijenja = Nikad}},
     .Tipke = {{.Tipka = "F2", .Opis = "the filter toggle", .Ucinak = Pritisnuto, .Cilj = "spbtnFilter"},
               {.Tipka = "Tab",
                .Opis = "Tab in the grid moves to the next control, \"Prihvati\"",
                .Ucinak = Fokus,
                .Cilj = "btnOK",
                .Fokus = "DBGrid1"},
               {.Tipka = "Shift+Tab",
                .Opis = "Shift+Tab in the grid moves to the previous control",
                .Ucinak = Fokus,
                .Cilj = "editVrijednost",
                .Fokus = "DBGrid1"}}},
};

}  // namespace

// Hands the list over under the name Fakture. It stands outside the unnamed namespace, whose names
// are still visible to the end of this source file but not to other ones.
KONTROLE_PROZORA(Fakture, Prozori);
