/*
 * Describes the referral items of an invoice, for the canton's own institutions and for another
 * canton's, and implements the windows that edit them. An entered service or medicine code fills
 * the unit price and the participation; a typed price refreshes the participation, and a change of
 * quantity or participation writes the fund's total. For fast entry, ZapamtiPrijenos saves values
 * of the item in hand and Prenesi writes them into the next one, so the two must be changed as a
 * pair. The second description is an altered copy of the first and finds its fields by component
 * name.
 */
#include "finance/Uputnice.h"

#include "codelists/Odjeljenja.h"
#include "codelists/PregledLijecnika.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/IznosiStavki.h"
#include "finance/PoljaStavki.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/std_controls.h"
#include "shell/DatumFje.h"
#include "shell/EntryPoints.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>
#include <array>

namespace {

using V = TVrstaPolja;

// --- names and picks --------------------------------------------------------------------------

// The doctors of the item's institution.
bool lijecnik(TStavkeFaktureForm &f, String &sifra, String &)
{
    // The institution is read from the row and not from an edit, so the pick depends on
    // zdrustanove_zdru_id being filled there already. Apart from the code, what the picker works
    // with is dropped when the function returns.
    String jmbg, ime, opis, zanimanje;
    int odjel = 0;
    return LijecniciIzbor(sifra, jmbg, ime, f.Stavke()->FieldByName("zdrustanove_zdru_id")->AsString(), opis, zanimanje,
                          odjel);
}

bool odjel(TStavkeFaktureForm &, String &sifra, String &)
{
    // The picker works with a numeric id, while descriptions pass codes as text, hence the
    // conversion at the end. When the pick fails, sifra has not been touched and the caller keeps
    // its former code.
    int id = 0;
    String bosanski, hrvatski;
    TDateTime promjena;
    if (!OdjeljenjaIzbor(id, bosanski, hrvatski, promjena))
        return false;
    sifra = IntToStr(id);
    return true;
}

String odjeljenje(const String &sifra, const String &, int)
{
    int id = 0;
    // Text that is not a whole number, such as "12a" or an empty field, gives an empty name
    // without a trip to the database. This matters because the code is still text when the name is
    // looked up.
    if (!TryStrToInt(sifra, id))
        return String();
    // The query has no owner and lives on the stack, so it ends with the function on each way out.
    // The single value id is meant for the single parameter :odjel.
    TOCIQuery upit(nullptr);
    upit.SetDatabaseName(BazaZozizoviv);
    upit.SQL().Add("Select odj_id, ODJ_NAZIV_H from odjeljenja");
    upit.SQL().Add("where");
    upit.SQL().Add("odj_id = :odjel");
    String n;
    ProcitajNazive(&upit, {id}, {{"ODJ_NAZIV_H", &n}});
    return n;
}

// --- the descriptions ---------------------------------------------------------------------------

std::vector<TPoljeStavke> poljaUputnice()
{
    TPoljeStavke jedinica = PoljeSifre({.Labela = "Organizaciona jedinica VOZ",
                                        .Ime = "DBEdit15",
                                        .Kolona = "ORGANIZACIONA_JEDINICA",
                                        .Tag = 96,
                                        .Sirina = 60,
                                        .ImeNaziva = "Edit1",
                                        .HintNaziva = "Naziv organizacione jedinice",
                                        .ImeDugmeta = "SpeedButton2",
                                        .HintDugmeta = "Izbor iz šifarnika organizacionih jedinica",
                                        .Naziv = NazivIz<VratiNazivOrgJedinice>,
                                        .SamoCitanje = true,
                                        .IzZaglavlja = true});
    // Typing and picking are both switched off for this field, and PoljeStranke in the description
    // names the same column. RefundiraneUsluge turns this around, so a change to these two flags
    // has to be checked against that description too.
    TPoljeStavke zdrUstanova = PoljeSifre({.Labela = "Zdravstvena ustanova",
                                           .Ime = "DBEZdrU",
                                           .Kolona = "zdrustanove_zdru_id",
                                           .Tag = 1,
                                           .Sirina = 70,
                                           .ImeNaziva = "Edit2",
                                           .HintNaziva = "Naziv Zdravstvene ustanove",
                                           .ImeDugmeta = "SpeedButton3",
                                           .HintDugmeta = "Izbor iz šifarnika Zdravstvenih ustanova",
                                           .Rijec = "ŠIFRA ZDRAVSTVENE USTANOVE",
                                           .Naziv = NazivIz<VratiNazivZdrUstanove>,
                                           .Izbor = IzborUstanove,
                                           .SamoCitanje = true,
                                           .DugmeOnemoguceno = true});
    TPoljeStavke broj{.Vrsta = V::Tekst,
                      .Labela = "Broj uputnice",
                      .Ime = "DBEBrojPotvrde",
                      .Kolona = "upu_potbroj",
                      .Tag = 9,
                      .Sirina = 120,
                      .ImeDugmeta = "SpdBtnBrPot",
                      .HintDugmeta = "Izbor iz već izdatih potvrda",
                      .Izbor = IzborPotvrde};
    TPoljeStavke dijagnozaPolje = PoljeSifre({.Labela = "Dijagnoza",
                                              .Ime = "DBEdit9",
                                              .Kolona = "bolesti_bol_id",
                                              .Tag = 6,
                                              .Sirina = 60,
                                              .ImeNaziva = "Edit5",
                                              .HintNaziva = "Naziv bolesti",
                                              .ImeDugmeta = "SpeedButton6",
                                              .HintDugmeta = "Izbor iz šifarnika bolesti",
                                              .Rijec = "ŠIFRA DIJAGNOZE",
                                              .Naziv = NazivIz<VratiNazivBolesti>,
                                              .Izbor = IzborDijagnoze,
                                              .VelikaSlova = true});
    // The medicine is identified by two columns together, lijekovi_atcid and lijekovi_lij_id, so
    // this field has a second edit. No Naziv function is given, because the name depends on both
    // parts; TUputniceForm::SifraPromijenjena fills Edit6 instead.
    TPoljeStavke lijekPolje = PoljeSifre({.Labela = "Lijek",
                                          .Ime = "DBELijAtc",
                                          .Kolona = "lijekovi_atcid",
                                          .Tag = 7,
                                          .Sirina = 70,
                                          .DrugoIme = "DBELijId",
                                          .DrugaKolona = "lijekovi_lij_id",
                                          .ImeNaziva = "Edit6",
                                          .HintNaziva = "Naziv lijeka",
                                          .ImeDugmeta = "SpdBtnLijek",
                                          .HintDugmeta = "Izbor iz šifarnika lijekova",
                                          .Rijec = "ŠIFRA LIJEKA",
                                          .Izbor = IzborLijeka,
                                          .VelikaSlova = true});
    // As with the medicine, no Naziv function is given: SifraPromijenjena fills Edit7 through
    // usluga, which fetches the name and the value in one call.
    TPoljeStavke uslugaPolje = PoljeSifre({.Labela = "Usluga",
                                           .Ime = "DBEUslugaId",
                                           .Kolona = "zdrusluge_usl_id",
                                           .Tag = 8,
                                           .Sirina = 70,
                                           .ImeNaziva = "Edit7",
                                           .HintNaziva = "Naziv zdravstvene usluge",
                                           .ImeDugmeta = "SpdBtnUsluga",
                                           .HintDugmeta = "Izbor iz šifarnika zdravstvenih usluga",
                                           .Rijec = "ŠIFRA ZDRAVSTVENE USLUGE",
                                           .Izbor = IzborUsluge,
                                           .VelikaSlova = true});
    // The order of the list differs from the order of the Tag numbers: the referral number has Tag
    // 9 but stands fifth, before the date of issue with Tag 4. Neither may be derived from the
    // other. Other descriptions address these entries by Ime, so a renamed component must be
    // followed there.
    return {
        jedinica,
        zdrUstanova,
        PoljeDatuma(
            {.Labela = "Datum ", .Ime = "DBEDatum", .Kolona = "upu_pocdatum", .Tag = 2, .ImeDugmeta = "SpeedButton11"}),
        PoljeSifre({.Labela = "Liječnik (realizacija uputnice)",
                    .Ime = "DBELijecnik",
                    .Kolona = "lijecnici_lijec_id",
                    .Tag = 3,
                    .Sirina = 90,
                    .ImeNaziva = "Edit3",
                    .HintNaziva = "Ime i prezime liječnika",
                    .ImeDugmeta = "SpeedButton4",
                    .HintDugmeta = "Izbor iz šifarnika liječnika",
                    .Rijec = "ŠIFRA LIJEČNIKA",
                    .Naziv = NazivIz<VratiImeLijecnika>,
                    .Izbor = lijecnik}),
        broj,
        PoljeDatuma({.Labela = "Datum izdavanja",
                     .Ime = "DBEDatIzda",
                     .Kolona = "upu_izdavdatum",
                     .Tag = 4,
                     .ImeDugmeta = "SpeedButton1"}),
        PoljeSifre({.Labela = "JMBG",
                    .Ime = "DBESifOsig",
                    .Kolona = "osiguranici_osig_id",
                    .Tag = 5,
                    .Sirina = 110,
                    .ImeNaziva = "Edit4",
                    .HintNaziva = "Ime i prezime osiguranog lica",
                    .ImeDugmeta = "SpeedButton5",
                    .HintDugmeta = "Izbor iz registra osiguranih lica",
                    .Rijec = "JMBG",
                    .Naziv = NazivIz<VratiImeOsiguranika>,
                    .Izbor = IzborOsiguranika}),
        dijagnozaPolje,
        {.Vrsta = V::Prekidac, .Labela = "Usluga/lijek", .Ime = "CBUslLij", .Kolona = "upu_vrsta", .Sirina = 110},
        lijekPolje,
        uslugaPolje,
        PoljeIznosa({.Labela = "Količina", .Ime = "DBEKolicina", .Kolona = "upu_kol", .MaxDuzina = 8}),
        PoljeIznosa({.Labela = "Jedinična cijena",
                     .Ime = "DBEdit18",
                     .Kolona = "upu_cijena",
                     .Rijec = "JEDINIČNA CIJENA",
                     .MaxDuzina = 11}),
        PoljeIznosa({.Labela = "Cijena koju plaća VOZ po JM",
                     .Ime = "DBEUcesce",
                     .Kolona = "upu_participacija",
                     .Rijec = "PARTICIPACIJA",
                     .MaxDuzina = 11}),
        PoljeIznosa({.Labela = "Cijena koju plaća VOZ",
                     .Ime = "DBEdit16",
                     .Kolona = "upu_placazavod",
                     .Rijec = "CIJENA KOJU PLAĆA VOZ",
                     .MaxDuzina = 11}),
    };
}

// --- the amounts --------------------------------------------------------------------------------

// The seven services of the nomenclature whose price is carried over.
constexpr std::array<const char *, 7> UslugeSPrijenosom = {"701101", "7011",   "7013", "701201",
                                                           "701202", "701203", "7180"};

// "7011" takes its price from the nomenclature again.
constexpr const char *UslugaBezPrijenosaCijene = "7011";

}  // namespace

bool UslugaSPrijenosomCijene(const String &sifra)
{
    // Whole codes are compared, not beginnings: "7011" matches because it is listed itself, while
    // "70110" matches nothing although "701101" starts with it. An empty code gives false.
    return std::any_of(UslugeSPrijenosom.begin(), UslugeSPrijenosom.end(),
                       [&](const char *s) { return sifra == String(s); });
}

const TOpisStavki &UputniceUnutarKantona()
{
    // Prekidac ties the column upu_vrsta to the service field and the medicine field. Prenesi
    // writes 0 there for a service and 1 for a medicine, so these values have to keep their
    // meaning in both places.
    static const TOpisStavki opis{
        .Ime = "UputniceForm",
        .Naslov = "Realizovane uputnice Zdravstvene ustanove unutar kantona",
        .MinSirina = 549,
        .MinVisina = 435,
        .Stavke = [] { return DMFinance->QueryUputnice; },
        .IzvorStavki = "DSUputnice",
        .PoljeKljuca = "upu_id",
        .Sekvenca = [] { return DMFinance->Sequputnice; },
        .Tabela = "UPUTNICE",
        .VrstaZaglavlja = "BB",
        .PoljeStranke = "zdrustanove_zdru_id",
        .NoviRed = {{"Atribut1", "BB"}},
        .Polja = poljaUputnice(),
        .Prekidac = {"upu_vrsta", "DBEUslugaId", "DBELijAtc"},
        .BrojPotvrde = "DBEBrojPotvrde",
        .Potvrda = {},
        .Kolone = KoloneUputnica(true),
        .FokusNakonUnosa = "DBEDatum",
        .BrzoSnimanje = "DBEdit16",
        .Granica = 1e8,
        .ZadnjaGreska = false,
        .PorukaDuplikat = "Dupli ključ kod unosa uputnice !! ",
        .PorukaNeispravno = "Pogrešno unesena vrijednost u polju %s",
        .PorukaGranica = "Vrijednost u polju %s je veća od dozvoljene",
        .PorukaUkupno = "Iznos stavki na fakturi je veći od iznosa fakture",
    };
    return opis;
}

// The other canton's items: as the canton's own, each naming an approval of kind AB, AJ or AA,
// with the department and a note.
const TOpisStavki &UputniceDrugogKantona()
{
    static const TOpisStavki opis = [] {
        // The copy is a separate object, so the renames and insertions below do not reach the
        // canton's own description. A field added to that one appears here as well.
        TOpisStavki o = UputniceUnutarKantona();
        o.Ime = "UputDrKantForm";
        o.Naslov = "Uputnice";
        o.MinVisina = 434;
        o.Stavke = [] { return DMFinance->QueryUput1; };
        o.VrstaZaglavlja = "BD";
        o.NoviRed = {{"Atribut1", "BD"}};
        o.PorukaUkupno = "Iznos stavki na fakturi je veći od iznosa fakture!";
        PoljeOpisa(o, "DBEBrojPotvrde").Labela = "Broj potvrde";
        PoljeOpisa(o, "DBEBrojPotvrde").HintDugmeta = "Izbor iz već unesenih potvrda";
        PoljeOpisa(o, "DBEDatIzda").BezTabulatora = true;
        PoljeOpisa(o, "DBELijAtc").BezTabulatora = true;
        PoljeOpisa(o, "DBELijAtc").HintNaziva = "Zaštićeni naziv lijeka";
        // From here on the old names no longer find these three fields in this description.
        // Anything derived from it, or added further down, must ask for DBEkolicina, DBEJedCijena
        // and DBEUkupno.
        PoljeOpisa(o, "DBEKolicina").Ime = "DBEkolicina";
        PoljeOpisa(o, "DBEdit18").Ime = "DBEJedCijena";
        PoljeOpisa(o, "DBEdit16").Ime = "DBEUkupno";
        // The copied value still named DBEdit16, which has just been renamed, so it has to follow.
        o.BrzoSnimanje = "DBEUkupno";
        TPoljeStavke odjelPolje = PoljeSifre({.Labela = "Odjel",
                                              .Ime = "DBEOdjel",
                                              .Kolona = "atribut2",
                                              .Tag = 10,
                                              .Sirina = 60,
                                              .ImeNaziva = "EdOdjel",
                                              .ImeDugmeta = "SpeedButton7",
                                              .HintDugmeta = "Izbor iz šifarnika odjela",
                                              .Naziv = odjeljenje,
                                              .Izbor = odjel});
        const TPoljeStavke napomena{.Vrsta = V::Tekst,
                                    .Labela = "Napomena",
                                    .Ime = "DBENapomena",
                                    .Kolona = "ATRIBUT4",
                                    .Tag = 11,
                                    .Sirina = 390};
        // The place is given by the name of the preceding field, so DBEUslugaId must still be in
        // the list. The department and the note then stand between the service and the quantity.
        UmetniIza(o, "DBEUslugaId", {odjelPolje, napomena});
        // Each pair in Kopija names the item's column first and the approval's second, so
        // pot_izdavdatum goes into upu_izdavdatum; the second name must be among the selected
        // columns. The brackets around the three kinds are needed because "and" binds tighter than
        // "or": without them the number would restrict kind AA alone, and approvals of the other
        // two would match whatever their number.
        o.Potvrda = {
            .Polje = "DBEBrojPotvrde",
            .Sql = {"select  pot_broj,", "        pot_izdavdatum,", "        lijtim_ltim_id,",
                    "        osiguranici_osig_id,", "        bolesti_bol_id,", "        zdrustanove_zdru_id,",
                    "        drzave_drz_id", "from potvrde p",
                    "where ((vrstepot_potv_id = :vrstaPotvrde) or  (vrstepot_potv_id = 'AJ') or  "
                    "(vrstepot_potv_id = 'AA') ) and",
                    "      pot_broj = :brojpotvrde"},
            .Vrsta = "AB",
            .Kopija = {{"upu_izdavdatum", "pot_izdavdatum"},
                       {"osiguranici_osig_id", "osiguranici_osig_id"},
                       {"bolesti_bol_id", "bolesti_bol_id"}},
            .Poruka = "Uputnica sa brojem %s ne postoji!",
            .ImeUnosa = "SpeedButton10",
            .HintUnosa = "Unos nove potvrde",
        };
        return o;
    }();
    return opis;
}

// --- the canton's items -------------------------------------------------------------------------

TUputniceForm::TUputniceForm(TComponent *AOwner) : TUputniceForm(AOwner, UputniceUnutarKantona())
{
    // The handler is attached in this constructor and not in the one below, so a derived window
    // that brings its own description does not get the double click. By this point the delegated
    // constructor has finished, so the base part that supplies Edit4 exists.
    Naziv("Edit4")->OnDblClick = [this](TObject *s) { Edit4DblClick(s); };
}

TUputniceForm::TUputniceForm(TComponent *AOwner, const TOpisStavki &opis) : TStavkeFaktureForm(AOwner, opis) {}

void TUputniceForm::postaviIznos(const char *kolona, Currency iznos) { Kolona(kolona)->SetAsCurrency(iznos); }

void TUputniceForm::SifraPromijenjena(const TPoljeStavke &polje)
{
    // A changed code refreshes just the displayed name here; the amounts are left to SifraUnesena.
    // Keeping them apart means that a change of code does not by itself overwrite a stored price.
    if (Je(polje, "zdrusluge_usl_id"))
        Naziv(polje.ImeNaziva)->SetText(usluga(polje).Naziv);
    else if (Je(polje, "lijekovi_atcid"))
        Naziv(polje.ImeNaziva)->SetText(Lijek(polje.Ime, polje.DrugoIme).Naziv);
    else
        TStavkeFaktureForm::SifraPromijenjena(polje);
}

void TUputniceForm::SifraUnesena(const TPoljeStavke &polje)
{
    if (Je(polje, "zdrusluge_usl_id")) {
        // A service has no separate share of the fund: a value of 25.00 goes into both the unit
        // price and the participation. Codes other than a service or a medicine change no amount.
        const Currency vrijednost(usluga(polje).Vrijednost);
        postaviIznos("upu_cijena", vrijednost);
        postaviIznos("upu_participacija", vrijednost);
    } else if (Je(polje, "lijekovi_atcid")) {
        const TLijek lijek = Lijek(polje.Ime, polje.DrugoIme);
        const Currency x = CijenaLijeka(lijek.Cijena, lijek.Marza, lijek.Porez);
        postaviIznos("upu_cijena", x);
        // The medicine's own participation is taken off before the share is worked out, while the
        // unit price keeps the full amount. With a price of 20.00 and a participation of 5.00,
        // upu_cijena gets 20.00 and UdioZavoda is given 15.00.
        postaviIznos("upu_participacija", UdioZavoda(lijek.Udio, x - Currency(lijek.Participacija)));
    }
}

TUputniceForm::TUsluga TUputniceForm::usluga(const TPoljeStavke &polje)
{
    TUsluga u;
    // The code comes from the edit and not from the row, so the lookup follows what is on the
    // screen. The mode of the item data set goes along with it.
    VratiUsluguIVrijednost(Polje(polje.Ime)->Text(), ModRada(Stavke()), u.Naziv, u.Vrijednost);
    return u;
}

void TUputniceForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    // Amounts are recalculated just while the item is being entered or changed; otherwise the row
    // must not be written to.
    if (!uUnosu(Stavke()))
        return;
    // The amounts below are read from the columns, so the typed text is written to them first. In
    // the reverse order the calculation would use the previous values.
    UpisiPolja();
    if (Je(polje, "upu_cijena")) {
        const Currency cijena = Kolona("upu_cijena")->AsCurrency();
        // An empty second part of the medicine code means the price is not that of a chosen
        // medicine, so a typed 12.00 becomes a participation of 12.00. With a medicine, the typed
        // price goes through UdioZavoda with that medicine's share.
        if (Polje("DBELijId")->Text().IsEmpty()) {
            postaviIznos("upu_participacija", cijena);
            return;
        }
        postaviIznos("upu_participacija", UdioZavoda(Lijek("DBELijAtc", "DBELijId").Udio, cijena));
    } else if (Je(polje, "upu_kol") || Je(polje, "upu_participacija")) {
        // This runs for a change of quantity or participation. A total typed directly matches
        // neither branch and is left as the user entered it.
        postaviIznos("upu_placazavod",
                     PlacaZavod(Kolona("upu_kol")->AsFloat(), Kolona("upu_participacija")->AsFloat()));
    }
}

// The date of a service or medicine item (today for neither); the person and diagnosis when
// the person is named; the service, and its price, when it is one of the seven.
void TUputniceForm::ZapamtiPrijenos(bool provjerena)
{
    // The values are collected on the call made with false; the one with true leaves them alone.
    // TUputDrKantForm overrides this and uses both calls.
    if (provjerena)
        return;
    const bool stavka = !Polje("DBELijId")->Text().IsEmpty() || !Polje("DBEUslugaId")->Text().IsEmpty();
    prijenos_.Datum = PretvoriUDatum(stavka ? Polje("DBEDatum")->Text() : String());
    // The test looks at the name and not at the number, so a number that found no person is not
    // carried over, and neither is the diagnosis beside it.
    const bool osoba = !Naziv("Edit4")->Text().IsEmpty();
    prijenos_.JMBG = osoba ? Polje("DBESifOsig")->Text() : String();
    prijenos_.Dijagnoza = osoba ? Polje("DBEdit9")->Text() : String();
    prijenos_.Usluga = Kolona("zdrusluge_usl_id")->AsString();
    // For other services Cijena keeps an older value. That does no harm as long as Prenesi repeats
    // the same two tests before it writes the price, so both places must change together.
    if (UslugaSPrijenosomCijene(prijenos_.Usluga) && prijenos_.Usluga != String(UslugaBezPrijenosaCijene))
        prijenos_.Cijena = Kolona("upu_cijena")->AsCurrency();
}

void TUputniceForm::Prenesi()
{
    const bool usluga = !prijenos_.Usluga.IsEmpty();
    Kolona("upu_vrsta")->SetAsInteger(usluga ? 0 : 1);
    // A date value of zero stands for no date, and the new row then keeps whatever it already has.
    if (prijenos_.Datum.Value != 0)
        Kolona("UPU_POCDATUM")->SetAsDateTime(prijenos_.Datum);
    // The person and the diagnosis are written without a test, so when the last item named no
    // person both columns are emptied.
    Kolona("OSIGURANICI_OSIG_ID")->SetAsString(prijenos_.JMBG);
    Kolona("BOLESTI_BOL_ID")->SetAsString(prijenos_.Dijagnoza);
    PostaviVrstu(usluga ? 0 : 1);
    // Three outcomes follow from the last service: "701101" carries the kind, the code and the
    // price; "7011" carries the kind and the code; a service outside the list carries the kind
    // alone and stops here.
    if (!UslugaSPrijenosomCijene(prijenos_.Usluga))
        return;
    Kolona("ZDRUSLUGE_USL_ID")->SetAsString(prijenos_.Usluga);
    if (prijenos_.Usluga != String(UslugaBezPrijenosaCijene))
        Kolona("UPU_CIJENA")->SetAsCurrency(prijenos_.Cijena);
}

void TUputniceForm::Edit4DblClick(TObject *)
{
    if (!uUnosu(Stavke()))
        return;
    String jmbg = Polje("DBESifOsig")->Text();
    // the registration opens for the person typed here
    JMBGPrijave = jmbg;
    // The mode depends on whether the typed number found a name: an empty Edit4 gives "NOVI", a
    // filled one "PROMIJENI". It is set before the registration is called, together with the
    // number.
    ModPrijave = Naziv("Edit4")->Text().IsEmpty() ? "NOVI" : "PROMIJENI";
    // The lambda holds jmbg by reference, so a number changed by the registration is the one
    // written below. If the call reports failure, the row stays as it was.
    if (!uzIzbor([&] { return EntryPoints::BrzaPrijavaOsiguranika(jmbg); }))
        return;
    TField *osiguranik = Kolona("osiguranici_osig_id");
    osiguranik->SetAsString(jmbg);
    // Clearing between two identical assignments makes the last one a real change of value even
    // when the number was already in the row. Whatever reacts to a change of this field then does
    // so again after the registration.
    osiguranik->Clear();
    osiguranik->SetAsString(jmbg);
    // Setting the focus to a control that cannot take it raises an exception in VCL, hence the
    // test.
    if (Polje("DBEdit9")->CanFocus())
        Polje("DBEdit9")->SetFocus();
}

// --- the other canton's items -----------------------------------------------------------------

TUputDrKantForm::TUputDrKantForm(TComponent *AOwner) : TUputniceForm(AOwner, UputniceDrugogKantona()) {}

// The approval's number and the date for a service or medicine item (none and today
// otherwise); the service once the item passed its check.
void TUputDrKantForm::ZapamtiPrijenos(bool provjerena)
{
    // The two calls fill different members and neither clears what the other has set. An item that
    // does not pass its check therefore leaves the service of an earlier one in place, and with it
    // the kind that the next item starts with.
    if (provjerena) {
        prijenos_.Usluga = Kolona("zdrusluge_usl_id")->AsString();
        return;
    }
    const bool stavka = !Polje("DBELijId")->Text().IsEmpty() || !Polje("DBEUslugaId")->Text().IsEmpty();
    brojPotvrde_ = stavka ? Polje("DBEBrojPotvrde")->Text() : String();
    prijenos_.Datum = PretvoriUDatum(stavka ? Polje("DBEDatum")->Text() : String());
}

void TUputDrKantForm::Prenesi()
{
    // The kind of the last service is carried over but not its code, person, diagnosis or price.
    // The person and the diagnosis belong to the approval, from which Kopija in the description
    // takes them.
    Kolona("upu_vrsta")->SetAsInteger(prijenos_.Usluga.IsEmpty() ? 1 : 0);
    // The number is written even when it is empty, unlike the date below, which is skipped when it
    // has no value.
    Kolona("UPU_POTBROJ")->SetAsString(brojPotvrde_);
    if (prijenos_.Datum.Value != 0)
        Kolona("UPU_POCDATUM")->SetAsDateTime(prijenos_.Datum);
    // This must receive the same value as upu_vrsta above, so that the window and the row agree on
    // the kind.
    PostaviVrstu(prijenos_.Usluga.IsEmpty() ? 1 : 0);
}
