// The windows of the transaction accounts, the clients and the chart of accounts as their
// descriptions give them: what the clerk may change in a new row and in an edited one, what only
// shows, and what each key does. One row a control or a key (tests/kontrole/README.md).
#include "tests/kontrole/kontrole.h"
#include "tests/kontrole/redovi.h"

namespace {

using namespace kontrole;
using enum TUcinak;

// A key that opens the modal window `cilj` (none: no window at all) with the focus in `fokus`
// while the row is in that state.
TTipka otvara(const char *tipka, const char *fokus, const char *cilj, const char *opis, TStanja u = Unos)
{
    return {.Tipka = tipka,
            .Opis = opis,
            .Ucinak = cilj ? Dijalog : Nista,
            .Cilj = cilj ? cilj : "",
            .Fokus = fokus,
            .U = u};
}

// F2 in that state presses the search toggle "spbtnFilter", or leaves it alone.
TTipka f2(bool pritisne, TStanja u, const char *opis)
{
    return {.Tipka = "F2", .Opis = opis, .Ucinak = pritisne ? Pritisnuto : Nepritisnuto, .Cilj = "spbtnFilter", .U = u};
}

// The search toggle pressed by F2 puts the focus on the field list.
const TTipka F2NaPolje{.Tipka = "F2",
                       .Opis = "the search toggle's click puts the focus on the field list",
                       .Ucinak = Fokus,
                       .Cilj = "cmboPolje",
                       .Fokus = "editVrijednost"};

// --- the transaction accounts ----------------------------------------------------------------------
// Each window opens from its owner's window with that owner's code and starts a new row for it; the
// rows are then tried afresh. `Vlasnik` is the owner's code box, `IzborVlasnika` the class of the
// owner's pick, `Datum` the keys in the field list that choose the date column and go on to the value.

struct TRacuni {
    const char *Klasa;
    std::vector<const char *> Meni;
    const char *Tipka = "", *Dugme = "";  // the key or the button of the owner's window
    const char *Vlasnik, *NaslovVlasnika, *IzborVlasnika, *LabelaOpisa;
    const char *Datum;
    bool FilterNaF2;
    // Why the search rests while a row is edited, where the description keeps it usable.
    const char *RazlogPretrage = "";
};

TProzor racuni(const TRacuni &r)
{
    TProzor p{.Klasa = r.Klasa, .Meni = r.Meni, .Tipka = r.Tipka, .Dugme = r.Dugme};
    p.Kontrole = {
        {.Ime = r.Vlasnik, .Naslov = r.NaslovVlasnika},
        {.Ime = "editNazivVlasnika", .Naslov = "the owner's name", .Mijenja = Nikad, .Izvor = "DSRacuni"},
        {.Ime = "dbeBanka", .Naslov = "Banka *"},
        {.Ime = "editNazivBanke", .Naslov = "the bank's name", .Mijenja = Nikad, .Izvor = "DSRacuni"},
        {.Ime = "dbeTrRacun", .Naslov = "Transakcioni račun *"},
        {.Ime = "rgVrsta", .Naslov = " Vrsta računa * ", .Novi = "0"},
        {.Ime = "dbeOpis", .Naslov = r.LabelaOpisa},
        {.Ime = "DBGrid1", .Naslov = "the accounts' grid", .Mijenja = Nikad},
    };
    p.Tipke = {
        fokus("F6", r.Vlasnik, "inserting: the focus on the owner's code"),
        fokus("F5", r.Vlasnik, "editing: the focus on the owner's code"),
        otvara("F9", r.Vlasnik, r.IzborVlasnika, "the owner's pick"),
        otvara("F9", r.Vlasnik, nullptr, "the owner's pick only while editing", Pregled),
        otvara("F9", "dbeBanka", "TBankeForm", "Banke_Izbor"),
        otvara("F9", "dbeBanka", nullptr, "the bank's pick only while editing", Pregled),
        f2(r.FilterNaF2, Pregled, "the search toggle, where its Tag is 999"),
        {.Tipka = "F2",
         .Opis = "the search rests while a row is edited",
         .Ucinak = Nepritisnuto,
         .Cilj = "spbtnFilter",
         .U = Izmjena,
         .Razlog = r.RazlogPretrage},
        {.Tipka = "F9",
         .Opis = "the calendar of a date column, its button sharing the value's Tag 3",
         .Ucinak = Dijalog,
         .Cilj = "TKalendarForm",
         .Fokus = "cmboPolje",
         .Prije = r.Datum},
        {.Tipka = "Tab",
         .Opis = "Tab in the grid moves to the next control, round to the owner's code",
         .Ucinak = Fokus,
         .Cilj = r.Vlasnik,
         .Fokus = "DBGrid1"},
        {.Tipka = "Shift+Tab",
         .Opis = "Shift+Tab in the grid moves to the control before it, the search's value",
         .Ucinak = Fokus,
         .Cilj = "editVrijednost",
         .Fokus = "DBGrid1"},
    };
    if (r.FilterNaF2)
        p.Tipke.push_back(F2NaPolje);
    return p;
}

// Typing into a box of the chart of accounts starts editing its row.
TKontrola uvijek(const char *ime, const char *naslov) { return {.Ime = ime, .Naslov = naslov, .Mijenja = Uvijek}; }

std::vector<const char *> kontniPlan(const char *stavka)
{
    return {"Šifarnici", "&Finansijsko-knjigovodstvene", "Kontni &plan", stavka};
}

const std::vector<TProzor> Prozori = {
    racuni({.Klasa = "TTRZdrUstForm",
            .Meni = {"Matične evidencije", "&Zdravstvene ustanove"},
            .Tipka = "Alt+T",
            .Vlasnik = "dbeZdrUst",
            .NaslovVlasnika = "Zdravstvena ustanova *",
            .IzborVlasnika = "TPregZdrUstForm",
            .LabelaOpisa = "Opis tr. računa",
            .Datum = "End Up Tab",
            .FilterNaF2 = true}),
    racuni({.Klasa = "TTRKomitForm",
            .Meni = {"Matične evidencije", "&Komitenti"},
            .Tipka = "Alt+T",
            .Vlasnik = "dbeZdrUst",
            .NaslovVlasnika = "Komitent *",
            .IzborVlasnika = "TPregKomForm",
            .LabelaOpisa = "Opis računa",
            .Datum = "End Tab",
            .FilterNaF2 = true,
            .RazlogPretrage = "the description keeps the clients' search and list usable while a row is edited, "
                              "but searching or moving in the list saves the row being entered past its checks"}),
    racuni({.Klasa = "TTrRacObvForm",
            .Meni = {"Matične evidencije", "O&bveznici (poslodavci)", "Unos/ažuriranje podataka o &obveznicima"},
            .Dugme = "SpeedButton16",
            .Vlasnik = "dbeObveznik",
            .NaslovVlasnika = "Obveznik *",
            .IzborVlasnika = "TPregledobvForm",
            .LabelaOpisa = "Opis računa",
            .Datum = "End Up Tab",
            .FilterNaF2 = false}),
    racuni({.Klasa = "TTROrgJedForm",
            .Meni = {"Matične evidencije", "&Organizacione jedinice VOZ"},
            .Tipka = "Alt+T",
            .Vlasnik = "dbeOrgJed",
            .NaslovVlasnika = "Organizaciona jedinica *",
            .IzborVlasnika = "Tpregledorgjedform",
            .LabelaOpisa = "Opis transakcionog računa",
            .Datum = "End Up Tab",
            .FilterNaF2 = true}),

    // --- the clients ---------------------------------------------------------------------------------
    // Typing starts no edit: every box only shows while browsing.
    {.Klasa = "TKontoKomitent",
     .Meni = {"Matične evidencije", "&Komitenti"},
     .Kontrole =
         {
             {.Ime = "DBESifraKom", .Naslov = "Šifra komitenta *", .Mijenja = Unos},
             {.Ime = "DBCheckBox1", .Naslov = "Slog aktivan", .Novi = "1"},
             {.Ime = "DBENaziv", .Naslov = "Naziv komitenta *"},
             {.Ime = "DBEAdresa", .Naslov = "Adresa"},
             {.Ime = "DBEGrad", .Naslov = "Grad"},
             {.Ime = "DBESifDrzave", .Naslov = "Drzava"},
             {.Ime = "DBEDrzava", .Naslov = "Drzava: its name", .Mijenja = Nikad, .Izvor = "DSKomitent"},
             {.Ime = "DBETelefon", .Naslov = "Broj telefona"},
         },
     .Tipke =
         {
             fokus("F6", "DBESifraKom", "inserting: the focus on the client's code"),
             fokus("F5", "DBESifraKom", "editing: the focus on the client's code"),
             otvara("F9", "DBESifraKom", "TPregKomForm", "Izbor već unesenog komitenta: KomitentIzbor", Pregled),
             otvara("F9", "DBESifraKom", nullptr, "the client's pick only while browsing"),
             otvara("F9", "DBESifDrzave", "Tdrzavaform", "Izbor iz šifarnika država: DrzaveIzbor"),
             otvara("F9", "DBESifDrzave", nullptr, "the country's pick only while editing", Pregled),
             otvara("F9", "DBLCBTransRacun", "TTRKomitForm", "Unos novog transakcionog računa komitenta", Pregled),
             otvara("F9", "DBLCBTransRacun", nullptr, "a new account only while browsing"),
             otvara("Alt+T", "", "TTRKomitForm", "Unos novog transakcionog računa komitenta", Pregled),
             otvara("Alt+T", "", nullptr, "a new account only while browsing"),
         }},
    {.Klasa = "TPregKomForm",
     .Meni = {"Matične evidencije", "&Komitenti"},
     .Tipka = "F9",
     .Fokus = "DBESifraKom",
     .Stanja = Pregled,
     .Kontrole = {{.Ime = "DBGrid1", .Naslov = "the grid", .Mijenja = Nikad}},
     .Tipke = {f2(true, Pregled, "the search toggle"), F2NaPolje}},

    // --- the chart of accounts -----------------------------------------------------------------------
    // "Opis konta (hrv)" is stored nowhere, so it has no row.
    {.Klasa = "TKontoSint",
     .Meni = kontniPlan("Konto sintetički"),
     .Kontrole = {uvijek("DBESifra", "Šifra konto sintetički"), uvijek("DBEOpis", "Opis konta (bos)")}},
    {.Klasa = "TKontoAnalitik",
     .Meni = kontniPlan("Konto analitički"),
     .Kontrole = {uvijek("DBESifra", "Šifra konto analitički"), uvijek("DBEOpis", "Opis konta (bos)")}},
    {.Klasa = "TKontSpajanjeForm",
     .Meni = kontniPlan("Spajanje konta"),
     .Kontrole =
         {
             uvijek("DBLCBVrstaDok", "Vrsta dokumenta"),
             uvijek("DBEKontoSint", "Šifra konto sintetički"),
             uvijek("DBEKontoAnalitik", "Šifra konto analitički"),
             // The side buttons while browsing choose the side of the next new row.
             {.Ime = "RBPotrazna",
              .Naslov = "Upis na potraznu stranu / Upis na dugovnu stranu",
              .Izvor = "DSRedovi",
              .Polje = "upa_upis",
              .Stanja = UnosIIzmjena},
         }},
    {.Klasa = "TAutoKnjizForm",
     .Meni = kontniPlan("&Uparivanje konta"),
     .Kontrole =
         {
             uvijek("DBLCBVrstaDok", "Vrsta dokumenta"),
             uvijek("DBEKontoPot", "Konto potražni"),
             uvijek("DBEKontoDug", "Konto dugovni"),
             {.Ime = "DBGrid1", .Naslov = "the scheme's grid", .Mijenja = Nikad},
         }},
};

}  // namespace

KONTROLE_PROZORA(Racuni, Prozori);
