// The windows of payers and payments as their descriptions give them: what the clerk may change
// in a new row and in an edited one, what only shows, and what each key does. One row a control
// or a key (tests/kontrole/README.md).
#include "tests/kontrole/kontrole.h"
#include "tests/kontrole/redovi.h"

namespace {

using namespace kontrole;
using enum TUcinak;

// A search's box, which the clerk types into as the window stands.
TKontrola trazi(const char *ime, const char *naslov) { return {.Ime = ime, .Naslov = naslov, .Mijenja = Uvijek}; }

// Alt with the tab's digit shows the tab.
TTipka stranica(int broj, const char *opis = "the tab with that digit")
{
    // The slots line up with the digit itself: the empty string at index 0 only pads the array, so
    // broj is used as the index with no subtraction. The valid range is therefore 1 to 6. Nothing
    // checks it, and 0 would give a row with no key, while 7 would read past the end of the array.
    // That is why the "Alt+7" row of TMainForm1 is written out by hand instead of through this
    // helper. Both arrays are static, so they are set up once and shared by each call.
    static const char *const tipke[] = {"", "Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5", "Alt+6"};
    // This array runs parallel to tipke and is read with the same index, so the two must grow
    // together and keep the same padding slot in front. The page names are fixed here, which
    // limits the helper to windows whose pages are called TabSheet1 to TabSheet6. A window with
    // other page names, or a digit that leads to a page of another number, needs its row spelled
    // out with its own .Cilj.
    static const char *const stranice[] = {"",          "TabSheet1", "TabSheet2", "TabSheet3",
                                           "TabSheet4", "TabSheet5", "TabSheet6"};
    // One digit yields both the key pressed and the page expected: stranica(3) gives .Tipka
    // "Alt+3" and .Cilj "TabSheet3", with the default text as .Opis. The row names neither a state
    // nor a key to press beforehand, so those members keep whatever TTipka gives them by default.
    // Designated initializers have to follow the order in which the struct declares its members,
    // so a member added here must go in at its declared place or the file won't compile.
    return {.Tipka = tipke[broj], .Opis = opis, .Ucinak = Stranica, .Cilj = stranice[broj]};
}

// F2 presses the filter toggle (its Tag 999).
const TTipka F2{.Tipka = "F2", .Opis = "the filter toggle", .Ucinak = Pritisnuto, .Cilj = "spbtnFilter"};

// The class name of the payer pick is shared by the F9 rows of several windows, so a renamed form
// is changed here once. A row that uses it expects this form to open, and the state matters as
// much as the control: on dbeMaticniBroj of TObvezniciForm the key expects this pick while
// browsing, TPregledosigForm in a new row, and no dialog at all while a stored payer is being
// changed. On DBSifObv of TProZRForm the expected form depends on the row's kind instead: this one
// for "ED", other forms for "EE" and "EA".
const char *const IzborObveznika = "TPregledobvForm";

// Alt+T opens the transaction accounts while browsing, and nothing while the row is edited.
TTipka racuni(const char *opis) { return {.Tipka = "Alt+T", .Opis = opis, .Ucinak = Dijalog, .Cilj = "TTrRacObvForm"}; }
// This is the counterpart of racuni: the same key, tried with .U = Izmjena, must have the effect
// Nista, and .Cilj is empty because there is no window to name. The text of .Opis gives the rule
// from the browsing side, although the row itself presses the key during an edit. A window that
// lists racuni should list this row as well, as TObvezniciForm and TKrankKaseForm do, since racuni
// alone would still pass if the accounts also opened in the middle of an edit. It is a constant
// and not a function because nothing in it varies between windows.
const TTipka RacuniUPregledu{
    .Tipka = "Alt+T", .Opis = "the accounts only while browsing", .Ucinak = Nista, .Cilj = "", .U = Izmjena};

// An activity panel's date while a period is entered: `zapocni` (the key or the button of
// "Prijava", "Odjava" or "Prereg.") brings the period into insert or edit, on the payer `red`.
TKontrola period(const char *ime, const char *naslov, TStanja stanje, const char *zapocni, const char *red = "")
{
    // The one argument stanje fills two members: .Stanja limits the row to the state that zapocni
    // brings about, and .Mijenja says the field accepts typing in that state. With Unos and
    // "Alt+P" the date is expected to be editable in an inserted period, and with Izmjena and
    // "Alt+O" in an edited one. Passing a state that zapocni doesn't lead to would describe a
    // situation the window never reaches. These rows add to the plain Nikad rows for the same two
    // controls, which cover the panel while no period is being entered, so both kinds have to stay
    // in the table.
    return {.Ime = ime, .Naslov = naslov, .Mijenja = stanje, .Stanja = stanje, .Zapocni = zapocni, .Red = red};
}

// The row is shared by the browsing windows whose grid is called DBGrid1. Nikad states that typing
// into the grid must leave the data alone, which matters in these windows because the search boxes
// beside it do take typing. It suits only a grid of that exact name: lists called otherwise, such
// as dbgAktivni in TMainForm1 or dbgUplate in TKrankKaseForm, are not covered by it and appear
// here only in key rows.
const TKontrola Tabela{.Ime = "DBGrid1", .Naslov = "the grid", .Mijenja = Nikad};

// The pick beside the payer's number fills a new payer from an insured person; the number of a
// stored payer never changes.
const char *const BrojStalan = "the description's pick fills the number of a payer being changed too, a number it "
                               "otherwise keeps read-only once the payer is stored";

// The table copies F2, RacuniUPregledu and Tabela by value, and objects at namespace scope in one
// file are initialized in order of definition, so those constants must stay above it. Row order
// matters too: in TSviObvForm "Ctrl+Up" hides the search part, the next row relies on it being
// hidden, and "Ctrl+Down" brings it back before the keys are tried. A control may be listed more
// than once, one row for each situation, as Edit1 is in TPregledUplDoprForm, collapsed and then
// expanded. A window's .Stanja narrows the states it is tried in, and values combine with |, as in
// Pregled | Izmjena.
const std::vector<TProzor> Prozori = {
    {.Klasa = "TObvezniciForm",
     .Meni = {"Matične evidencije", "O&bveznici (poslodavci)", "Unos/ažuriranje podataka o &obveznicima"},
     .Kontrole =
         {
             {.Ime = "dbeOrgJedinica", .Naslov = "Org. jedinica *", .Novi = "10101"},
             prikaz("dbeOrganizacionajedinica", "Org. jedinica: its name", "DSObveznici"),
             {.Ime = "dbeSifraVrstobv", .Naslov = "Vrsta obveznika *"},
             prikaz("dbeVrstaObveznika", "Vrsta obveznika: its name", "DSObveznici"),
             {.Ime = "dbeMaticniBroj", .Naslov = "Matični broj *", .Mijenja = Unos},
             {.Ime = "dbeRegBroj", .Naslov = "Registarski broj"},
             {.Ime = "dbeNazivObveznika", .Naslov = "Naziv obveznika *"},
             {.Ime = "dbeKraciNaziv", .Naslov = "Kraći naziv *"},
             {.Ime = "ckboxStatusSloga", .Naslov = "Slog aktivan", .Novi = "1"},
             {.Ime = "dbeUlicaiBroj", .Naslov = "Ulica i broj"},
             {.Ime = "editZIPkod", .Naslov = "Mjesto", .Upis = "77000", .Izvor = "DSObveznici", .Polje = "ZIP_ZIP_ID"},
             prikaz("dbeNaselje", "Mjesto: the post office", "DSObveznici"),
             {.Ime = "dbeDrzava", .Naslov = "Država", .Novi = "070"},
             prikaz("dbeNazivDrzave", "Država: its name", "DSObveznici"),
             prikaz("cmboTransRacun", "Transakcioni račun: refuses every key", "DSObveznici"),
             {.Ime = "dbeZiroRacun", .Naslov = "Žiro račun"},
             {.Ime = "dbeKorisnik", .Naslov = "Operater", .Mijenja = Nikad},
             {.Ime = "dbeSifraDjelatnosti", .Naslov = "Djelatnost *"},
             prikaz("dbeNazivDjelatnosti", "Djelatnost: its name", "DSObveznici"),
             {.Ime = "DBEdit1", .Naslov = "Telefon"},
             {.Ime = "DBCheckBox1", .Naslov = "podatak iz RAS datoteke", .Mijenja = Nikad, .Novi = "0"},
             // the activity panel's dates, editable only while a period is registered or closed
             {.Ime = "dbeDatumPrijave", .Naslov = "Datum prijave *", .Mijenja = Nikad},
             {.Ime = "dbePocRada", .Naslov = "Početak rada *", .Mijenja = Nikad},
             period("dbeDatumPrijave", "Datum prijave *", Unos, "Alt+P", "OBV_ID=4200106335296"),
             period("dbePocRada", "Početak rada *", Unos, "Alt+P"),
             period("dbeDatumPrijave", "Datum odjave *", Izmjena, "Alt+O", "OBV_ID=4200100791937"),
             period("dbePocRada", "Kraj rada *", Izmjena, "Alt+O"),
             period("dbeDatumPrijave", "Datum prereg. *", Izmjena, "Alt+R"),
             period("dbePocRada", "Početak rada *, re-registering", Izmjena, "Alt+R"),
         },
     .Tipke =
         {
             fokus("F6", "dbeSifraVrstobv", "entering a new payer: the focus on the payer kind"),
             fokus("F5", "dbeSifraVrstobv", "changing a payer: as entering"),
             f9("dbeMaticniBroj", IzborObveznika, "the payer pick while browsing: ObvezniciIzbor", Pregled),
             f9("dbeMaticniBroj", "TPregledosigForm", "a new payer from an insured person: OsiguraniciIzbor"),
             f9Nista("dbeMaticniBroj", "the number of a payer being changed stays", Izmjena, BrojStalan),
             f9("dbeOrgJedinica", "Tpregledorgjedform", "IzaberiOrgJedinicu"),
             f9("dbeSifraVrstobv", "TVrstaObvForm", "VrstaObveznikaIzbor", Izmjena),
             f9("dbeSifraDjelatnosti", "TDjelatnostiForm", "DjelatnostiIzbor"),
             f9("dbeDrzava", "Tdrzavaform", "DrzaveIzbor", Izmjena),
             f9("editZIPkod", "TZipForm", "ZipKodoviIzbor"),
             f9Nista("editZIPkod", "the postal-code pick acts only while entering", Pregled),
             f9Nista("dbeDrzava", "the code picks act only while entering or changing", Pregled),
             racuni("the payer's transaction accounts"),
             RacuniUPregledu,
         }},

    {.Klasa = "TMainForm1",
     .Meni = {"Matične evidencije", "O&bveznici (poslodavci)", "&Karton obveznika plaćanja doprinosa"},
     .Stanja = Pregled,
     .Kontrole =
         {
             prikaz("dbeSifraVrstobv", "Vrsta obveznika"),
             prikaz("dbeRegBroj", "Reg. broj"),
             prikaz("dbmNazivObveznika", "Naziv"),
             prikaz("dbeKraciNaziv", "Kraći naziv"),
             prikaz("dbeUlicaiBroj", "Ulica i broj"),
             prikaz("dbeOpcina", "Općina"),
             prikaz("dbeNaselje", "Naselje"),
             prikaz("dbeTelefon", "Telefon"),
             prikaz("dbeDatumDjelatnosti", "Datum početka, promjene ili završetka djelatnosti"),
             prikaz("dbeDrzava", "Država"),
             prikaz("dbeZiroRacun", "Žiro račun"),
             prikaz("dbeSifraDjelatnosti", "Djelatnost"),
             prikaz("dbeOrgJedinica", "Org. jedinica"),
             prikaz("dbeKorisnik", "Operater"),
             prikaz("ckboxStatus", "Slog aktivan"),
             {.Ime = "dbeKontrola",
              .Naslov = "Kontrola: (while the note is not edited)",
              .Mijenja = Nikad,
              .Put = "Alt+2"},
             {.Ime = "editBrOsig", .Naslov = "Broj osiguranika", .Mijenja = Uvijek, .Upis = "3", .Put = "Alt+2"},
             {.Ime = "editMjesPoOsig", .Naslov = "Mjesečno po osig.", .Mijenja = Uvijek, .Upis = "5", .Put = "Alt+2"},
             {.Ime = "editZaduzenje", .Naslov = "Zaduženje", .Mijenja = Uvijek, .Upis = "9", .Put = "Alt+2"},
             {.Ime = "editUplaceno", .Naslov = "Uplaćeno", .Mijenja = Nikad, .Put = "Alt+2"},
             {.Ime = "editRazlika", .Naslov = "Razlika", .Mijenja = Nikad, .Put = "Alt+2"},
             // typed last: another payer's number, completed, loads that payer
             {.Ime = "dbeMaticniBroj", .Naslov = "Matični broj", .Mijenja = Uvijek, .Upis = "4200101583874"},
         },
     .Tipke =
         {
             f9("dbeMaticniBroj", IzborObveznika, "ObvezniciIzbor", Pregled),
             stranica(1),
             stranica(3),
             stranica(4),
             stranica(5),
             stranica(6),
             {.Tipka = "Alt+7",
              .Opis = "tabs 7 and 8 only by mouse",
              .Ucinak = Stranica,
              .Cilj = "TabSheet6",
              .Prije = "Alt+6"},
             {.Tipka = "Tab",
              .Opis = "Tab in the list of tab 6 moves to the next control",
              .Ucinak = Fokus,
              .Cilj = "dbeMaticniBroj",
              .Fokus = "dbgAktivni"},
             stranica(2),
             fokus("Enter", "editMjesPoOsig", "Enter moves on from the number of insured", "editBrOsig"),
             fokus("Tab", "editZaduzenje", "Tab moves on from the monthly amount", "editMjesPoOsig"),
             fokus("Enter", "bitbtnRacZaduzenje", "Enter moves on from the assessment", "editZaduzenje"),
             fokus("Ctrl+Shift+I", "dbeKontrola", "on tab 2 the control note is edited"),
             {.Tipka = "F7",
              .Opis = "F7 cancels the note: its button shows again",
              .Ucinak = Vidljivo,
              .Cilj = "spbtnKontrola",
              .Prije = "Ctrl+Shift+I"},
         }},

    {.Klasa = "TKrankKaseForm",
     .Meni = {"Matične evidencije", "O&bveznici (poslodavci)", "Osiguravajuće institucije iz &inostranstva"},
     // a record saved with nothing changed stays in entry
     .Sacuvan = {.OstajeUUnosu = true},
     .Kontrole =
         {
             {.Ime = "dbeOrgJedinica", .Naslov = "Organizaciona jedinica *", .Mijenja = Nikad, .Novi = "10101"},
             prikaz("dbeNazivOrgJedinice", "Organizaciona jedinica: its name", "DSKrankKase"),
             {.Ime = "dbeIDBrojKrankKase", .Naslov = "&Identifikacioni broj *", .Mijenja = Unos},
             {.Ime = "ckboxStatusSloga", .Naslov = "Slog aktivan", .Mijenja = Nikad, .Novi = "1"},
             {.Ime = "dbeNazivKrankKase", .Naslov = "Naziv bol. blagajne *"},
             {.Ime = "dbeSkraceniNazivKKase", .Naslov = "Skraćeni naziv *"},
             {.Ime = "dbeUlicaiBroj", .Naslov = "Ulica i broj"},
             {.Ime = "dbeGradSaZIPkodom", .Naslov = "Grad *"},
             {.Ime = "dbeDrzava", .Naslov = "Konvencija *", .Novi = "<null>"},
             prikaz("dbeNazivDrzave", "Konvencija: its name", "DSKrankKase"),
             prikaz("cmboTransRacun", "Transakcioni račun", "DSKrankKase"),
             {.Ime = "dbeSifraDjelatnosti", .Naslov = "Djelatnost *", .Novi = "66030"},
             prikaz("dbeNazivDjelatnosti", "Djelatnost: its name", "DSKrankKase"),
             {.Ime = "dbePotpis", .Naslov = "Operater", .Mijenja = Nikad},
             {.Ime = "dbeDatumPrijave", .Naslov = "Datum prijave *", .Mijenja = Nikad},
             {.Ime = "dbePocRada", .Naslov = "Početak rada *", .Mijenja = Nikad},
             // every institution of the demo is registered: "Odjava" closes its period
             period("dbeDatumPrijave", "Datum odjave", Izmjena, "bitbtnOdjava"),
             period("dbePocRada", "Kraj rada *", Izmjena, "bitbtnOdjava"),
         },
     .Tipke =
         {
             fokus("F6", "dbeIDBrojKrankKase", "inserting: the focus on the identification number"),
             fokus("F5", "dbeIDBrojKrankKase", "editing: the focus on the identification number"),
             f9("dbeIDBrojKrankKase", IzborObveznika, "ObvezniciIzbor of the sickness funds", Pregled),
             f9("dbeDrzava", "Tdrzavaform", "DrzaveIzbor"),
             f9("dbeSifraDjelatnosti", "TDjelatnostiForm", "DjelatnostiIzbor", Izmjena),
             f9Nista("dbeIDBrojKrankKase", "the institution pick only while browsing", Unos),
             f9Nista("dbeDrzava", "the code picks only while editing", Pregled),
             racuni("the institution's transaction accounts"),
             RacuniUPregledu,
             stranica(2),
             {.Tipka = "Tab",
              .Opis = "Tab in the payments' list moves to the next control",
              .Ucinak = Fokus,
              .Cilj = "PC",
              .Fokus = "dbgUplate"},
             stranica(3),
             stranica(4),
             stranica(5),
             stranica(6),
             stranica(1),
         }},

    {.Klasa = "TSviObvForm",
     .Meni = {"Matične evidencije", "Sv&i obveznici"},
     .Stanja = Pregled,
     .Kontrole =
         {
             Tabela,
             trazi("editObvID", "Matični/poreski broj"),
             trazi("editObvRB", "Registarski broj"),
             trazi("editNaziv", "Naziv obveznika"),
             trazi("editSkrNaziv", "Skraćeni naziv"),
             trazi("editVrstaObv", "Vrsta obveznika"),
             trazi("editOrgjed", "Org. jedinica"),
             trazi("dtmPrijava", "Prijava"),
             trazi("dtmOdjava", "Odjava"),
             // the search part hidden: the two numbers follow the current row
             {.Ime = "editObvID", .Naslov = "Matični/poreski broj, hidden", .Mijenja = Nikad, .Put = "Ctrl+Up"},
             {.Ime = "editObvRB", .Naslov = "Registarski broj, hidden", .Mijenja = Nikad},
             {.Ime = "editObvID", .Naslov = "Matični/poreski broj, shown again", .Mijenja = Uvijek, .Put = "Ctrl+Down"},
         },
     .Tipke =
         {
             f9("editVrstaObv", "TVrstaObvForm", "VrstaObveznikaIzbor", Pregled),
             f9("editOrgjed", "Tpregledorgjedform", "IzaberiOrgJedinicu", Pregled),
             {.Tipka = "Ctrl+Up", .Opis = "hides the search part", .Ucinak = Vidljivo, .Cilj = "spbtnPrikaziSearch"},
             {.Tipka = "Ctrl+Down", .Opis = "shows the search part", .Ucinak = Vidljivo, .Cilj = "spbtnSakrijSearch"},
             {.Tipka = "Tab",
              .Opis = "Tab in the grid moves to the next control, the bottom panel's first button",
              .Ucinak = Fokus,
              .Cilj = "btnOK",
              .Fokus = "DBGrid1"},
         }},

    {.Klasa = "TfrmMIPjmbg",
     .Meni = {"Prihodi-rashodi", "MIP pregled", "Pregled MIP po osiguranicima"},
     .Stanja = Pregled,
     .Kontrole =
         {
             Tabela,
             trazi("editJMBG", "JMBG"),
             trazi("editPrezime", "Prezime"),
             trazi("editIme", "Ime"),
             trazi("editJIB", "JIB obveznika"),
             trazi("editNazivObveznika", "Naziv obveznika"),
             trazi("editPorezniPeriod", "Porezni period"),
             trazi("dtmDatumIsplate", "Datum isplate"),
             trazi("dtmDatumImporta", "Datum importa MIP-a"),
             trazi("editMjesec", "Isplata za mjesec"),
             trazi("editGodina", "Isplata za godinu"),
             trazi("editIznos", "Iznos doprinosa"),
             trazi("editIznosObv", "Iznos dopr.obveznika"),
             prikaz("editBrojSlogova", "Broj slogova"),
             prikaz("editUkupnoOsig", "Iznos na osiguranika"),
             prikaz("editUkupnoObv", "Iznos na obveznika"),
             prikaz("editUkupno", "Ukupno"),
         }},

    {.Klasa = "TAzurirOsnoviZaduForm",
     .Meni = {"Prihodi-rashodi", "Kontrola zaduženja obveznika", "Ažuriranje osnovica i zaduženja"},
     // The demo's operator is not the schema owner: no key of the navigator edits, but the
     // entry fields stay editable while browsing and typing starts an edit no button can save.
     .Stanja = Pregled,
     .Kontrole =
         {
             {.Ime = "GodinaEdBox", .Naslov = "Godina: *", .Mijenja = Uvijek, .Upis = "2030"},
             {.Ime = "MjesecEdBox", .Naslov = "Mjesec: *", .Mijenja = Uvijek, .Upis = "07"},
             {.Ime = "OsnovEdBox", .Naslov = "Osnov osiguranja: *", .Mijenja = Uvijek, .Upis = "B"},
             prikaz("NazivOsnovaEdBox", "Osnov osiguranja: its name"),
             {.Ime = "IznosEdBox", .Naslov = "Iznos min. osnov.:", .Mijenja = Uvijek},
             {.Ime = "NapomenaEdBox", .Naslov = "Napomena:", .Mijenja = Uvijek},
         },
     .Tipke =
         {
             f9("OsnovEdBox", "TFRMOsnovOsig", "OsnovOsiguranjaIzbor", Pregled),
             F2,
         }},

    {.Klasa = "TPregZaduz_UplataForm",
     .Meni = {"Prihodi-rashodi", "Kontrola zaduženja obveznika", "Pregled zaduženja i uplata"},
     .Stanja = Pregled,
     .Kontrole =
         {
             trazi("Edit1", "Obveznik:"),
             prikaz("dbeNazivObveznika", "Obveznik: its name"),
             prikaz("Edit4", "Za mjesec:"),
             trazi("ComboBox1", "Za mjesec: the month chosen"),
             prikaz("Edit5", "Za godinu:"),
             trazi("ComboBox2", "Za godinu: the year chosen"),
             trazi("Edit6", "Osnov osigur.nosioca:"),
             trazi("Edit7", "Osnov osigur.nosioca: the second"),
             trazi("Edit2", "Uplate za period od datuma:"),
             trazi("Edit3", "Uplate za period do datuma:"),
             trazi("Edit8", "Vrsta prihoda:"),
             prikaz("dbeNazivPrihoda", "Vrsta prihoda: its description"),
             prikaz("dbeUkupnaObaveza", "Ukupna obaveza:"),
             prikaz("dbeUkupnoUplaceno", "Ukupno uplaćeno:"),
         },
     .Tipke =
         {
             f9("Edit1", IzborObveznika, "ObvezniciIzbor", Pregled),
             f9("Edit6", "TFRMOsnovOsig", "OsnovOsiguranjaIzbor", Pregled),
             f9("Edit7", "TFRMOsnovOsig", "OsnovOsiguranjaIzbor", Pregled),
             f9("Edit8", "TVrstePrihodaForm", "VrstePrihodaIzbor", Pregled),
         }},

    {.Klasa = "TPregledZRForm",
     .Meni = {"Prihodi-rashodi", "&Promet žiro računa", "Pregled stanja žiro računa"},
     .Stanja = Pregled,
     .Kontrole = {Tabela, trazi("CBVrstaKomitenta", "Prikaz po vrsti komitenta")},
     .Tipke = {F2}},

    {.Klasa = "TPregledUplDoprForm",
     .Meni = {"Prihodi-rashodi", "&Promet žiro računa", "Pregled uplata doprinosa"},
     .Stanja = Pregled,
     .Kontrole =
         {
             Tabela,
             // the search part collapsed: "Broj izvoda" follows the current row
             prikaz("Edit1", "Broj izvoda, collapsed"),
             // expanded by its button: the nine boxes take what the clerk types
             {.Ime = "Edit1", .Naslov = "Broj izvoda, expanded", .Mijenja = Uvijek, .Klik = "SpdBtnSve"},
             trazi("Edit11", "Datum uplate"),
             trazi("Edit2", "Račun zavoda"),
             trazi("ESkomitenta", "Komitent"),
             trazi("Edit5", "Račun komitenta"),
             trazi("Edit7", "Vrsta prihoda"),
             trazi("Edit8", "Općina"),
             {.Ime = "Edit9", .Naslov = "Period od:", .Mijenja = Uvijek, .Klik = "RadioButton2"},
             trazi("Edit10", "Period do:"),
         },
     .Tipke =
         {
             {.Tipka = "Alt+O", .Opis = "&Obriši polja empties the search boxes", .Ucinak = Prazno, .Cilj = "Edit1"},
             {.Tipka = "Alt+T", .Opis = "&Traži searches", .Ucinak = Redovi, .Cilj = "DBGrid1"},
             {.Tipka = "Alt+P", .Opis = "&Poništi shows every payment", .Ucinak = Redovi, .Cilj = "DBGrid1"},
         }},

    {.Klasa = "TImportRASFileForm",
     .Meni = {"Prihodi-rashodi", "Uplate &doprinosa", "Import iz RAS datoteke"},
     .Stanja = Pregled},

    {
        .Klasa = "TRASFileForm",
        .Meni = {"Prihodi-rashodi", "Uplate &doprinosa", "Import iz RAS datoteke"},
        .Dugme = "Button2",
        // Only a payment's payer is edited; the three data sources start no edit when typed into.
        .Stanja = Pregled | Izmjena,
        .Kontrole =
            {
                prikaz("dbeBanka", "Banka"),
                prikaz("dbeKanton", "Kanton"),
                prikaz("dbeUkupnoT", "Prema zapisu"),
                prikaz("dbeOpcina", "Općina"),
                prikaz("dbeVrstaPrihoda", "Vrsta prihoda"),
                prikaz("dbeUkupnoS", "Prema zapisu"),
                {.Ime = "dbeObveznik", .Naslov = "Obveznik", .Mijenja = Izmjena},
                prikaz("editNazivObveznika", "Obveznik: its name", "DSPTip"),
                {.Ime = "dbeRacunPosiljaoca", .Naslov = "Račun pošiljaoca", .Mijenja = Nikad},
                {.Ime = "dbeUplatniRacun", .Naslov = "Uplatni račun", .Mijenja = Nikad},
                {.Ime = "dbeBudzetskaOrg", .Naslov = "Budžetska org.", .Mijenja = Nikad},
            },
    },

    {.Klasa = "TUplatDop1Form",
     .Meni = {"Prihodi-rashodi", "Uplate &doprinosa", "Sporne uplate doprinosa"},
     .Stanja = Pregled,
     .Kontrole =
         {
             prikaz("DBSifOrgJed", "Organizaciona jedinica"),
             prikaz("DBEBrIzvoda", "Br.izvoda / naziv datoteke"),
             prikaz("DBEDatumIzvoda", "Datum izvoda / datoteke"),
             prikaz("DBEUplatniRacun", "Uplatni račun"),
             prikaz("DBENaTeret", "Na teret"),
             prikaz("DBEUKorist", "U korist"),
             prikaz("DBSifObv", "Komitent"),
             prikaz("DBENazivObv", "Naziv obveznika"),
             prikaz("DBEPeriodOd", "Period plaćanja od"),
             prikaz("DBEPeriodDo", "Period plaćanja do"),
             prikaz("DBEPotrazuje", "Potražuje"),
             prikaz("DBEDuguje", "Duguje"),
             prikaz("DBEPozNaBroj", "Poziv na broj "),
             prikaz("DBEVrstaPrihoda", "Vrsta prihoda"),
             prikaz("DBESifOpcina", "Općina"),
             prikaz("DBEBudzOrgan", "Budzetska organizacija"),
             prikaz("DBERacunObv", "Uplatni racun posiljaoca"),
         },
     .Tipke =
         {
             f9Nista("DBEDatumIzvoda", "the calendar does nothing", Pregled),
             f9Nista("DBSifObv", "the pick does nothing", Pregled),
         }},

    {.Klasa = "TPrometZRForm",
     .Meni = {"Prihodi-rashodi", "&Promet žiro računa", "Ras izvod"},
     // An open statement; its header and items came from a RAS file, so a change asks first and
     // a typed key starts none (the question answered no).
     .Red = "IZV_ZAKLJUCEN=0",
     .Stanja = Pregled | Unos,
     .Kontrole =
         {
             {.Ime = "DBSifOrgJed", .Naslov = "Organizaciona jedinica", .Novi = "10101"},
             prikaz("EditOrgJed", "Organizaciona jedinica: its name", "DSZaglavlje"),
             {.Ime = "DBEBrIzvoda", .Naslov = "Br.izvoda / naziv datoteke *"},
             {.Ime = "DBEDatumIzvoda", .Naslov = "Datum izvoda / datoteke *"},
             {.Ime = "DBEUKorist", .Naslov = "U korist *"},
             // lists of the accounts of the unit and of the payer given
             {.Ime = "DBLUplatniRacun", .Naslov = "Uplatni račun", .Uvjet = "orgjedinice_orgjed_id=10900"},
             {.Ime = "DBCBLikvidiran", .Naslov = "Izvod likvidiran", .Mijenja = Nikad, .Novi = "0"},
             {.Ime = "DBSifObv", .Naslov = "JMB obveznika"},
             {.Ime = "DBLRacunObv", .Naslov = "Račun obveznika", .Uvjet = "komitenti_kom_id=4200101583874"},
             prikaz("EditObveznik", "JMB obveznika: the payer's name", "DSStavke"),
             {.Ime = "DBEOpis", .Naslov = "Svrha doznake"},
             {.Ime = "DBEPotrazuje", .Naslov = "Potražuje"},
             {.Ime = "DBEVrstaPrihoda", .Naslov = "Vrsta prihoda"},
             {.Ime = "DBDateEdit1", .Naslov = "Period plaćanja od"},
             {.Ime = "DBDateEdit2", .Naslov = "Period plaćanja do"},
             {.Ime = "DBESifOpcina", .Naslov = "Općina"},
             {.Ime = "DBEBudzOrgan", .Naslov = "Budžetska organizacija"},
             {.Ime = "DBEPozNaBroj", .Naslov = "Poziv na broj (javni prihodi)"},
             {.Ime = "DBCBRucno", .Naslov = "Unesen ručno", .Mijenja = Nikad, .Novi = "N"},
             {.Ime = "DBCBStorniran", .Naslov = "Storniran", .Mijenja = Nikad, .Novi = "NE"},
             prikaz("DBEUkupnoUplate", "Ukupno uplate"),
         },
     .Tipke =
         {
             f9("DBEBrIzvoda", "TPregledUplDoprForm", "Izbor već unesenog izvoda: UplateDoprinosaIzbor", Pregled),
             f9Nista("DBEBrIzvoda", "Izbor već unesenog izvoda only while both browse", Unos),
             f9("DBSifOrgJed", "Tpregledorgjedform", "IzaberiOrgJedinicu"),
             f9("DBEDatumIzvoda", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBSifObv", IzborObveznika, "ObvezniciIzbor"),
             f9("DBEVrstaPrihoda", "TVrstePrihodaForm", "VrstePrihodaIzbor"),
             f9("DBDateEdit1", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBDateEdit2", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBESifOpcina", "TopcineForm", "OpcineIzbor"),
             f9("DBEBudzOrgan", "TBudzOrgForm", "BudzetskeOrganizacijeIzbor"),
             f9Nista("DBSifObv", "a pick acts only while its data set is edited or inserted", Pregled),
         }},

    {.Klasa = "TProZRForm",
     .Meni = {"Prihodi-rashodi", "&Promet žiro računa", "Unos izvoda"},
     // An open statement typed in: a typed key starts its edit.
     .Red = "IZV_ZAKLJUCEN=0",
     .Kontrole =
         {
             {.Ime = "DBSifOrgJed", .Naslov = "Organizaciona jedinica", .Mijenja = Uvijek, .Novi = "10101"},
             {.Ime = "DBEBrIzvoda", .Naslov = "Br.izvoda / naziv datoteke *", .Mijenja = Uvijek},
             {.Ime = "DBEDatumIzvoda", .Naslov = "Datum izvoda / datoteke *", .Mijenja = Uvijek},
             {.Ime = "DBENaTeret", .Naslov = "Na teret *", .Mijenja = Uvijek},
             {.Ime = "DBEUKorist", .Naslov = "U korist", .Mijenja = Uvijek},
             prikaz("DBEPrethodnoStanje", "Prethodno stanje"),
             prikaz("DBENovoStanje", "Novo stanje"),
             {.Ime = "DBCBLikvidiran", .Naslov = "Izvod likvidiran", .Mijenja = Nikad, .Novi = "0"},
             {.Ime = "DBLVrstaProm", .Naslov = "Vrsta promjene", .Mijenja = Uvijek},
             {.Ime = "DBSifObv", .Naslov = "Komitent", .Mijenja = Uvijek},
             {.Ime = "DBEOpis", .Naslov = "Svrha doznake", .Mijenja = Uvijek},
             {.Ime = "DBEDuguje", .Naslov = "Duguje", .Mijenja = Uvijek},
             {.Ime = "DBEPotrazuje", .Naslov = "Potražuje", .Mijenja = Uvijek},
             {.Ime = "DBEVrstaPrihoda", .Naslov = "Vrsta prihoda", .Mijenja = Uvijek},
             {.Ime = "DBDateEdit1", .Naslov = "Period plaćanja od", .Mijenja = Uvijek},
             {.Ime = "DBDateEdit2", .Naslov = "Period plaćanja do", .Mijenja = Uvijek},
             {.Ime = "DBESifOpcina", .Naslov = "Općina", .Mijenja = Uvijek},
             {.Ime = "DBEBudzOrgan", .Naslov = "Budzetska organizacija", .Mijenja = Uvijek},
             {.Ime = "DBEPozNaBroj", .Naslov = "Poziv na broj (komitenta)", .Mijenja = Uvijek},
             prikaz("DBEUkupnoUplate", "Ukupno uplate"),
             prikaz("DBEUkupnoIsplate", "Ukupno isplate"),
         },
     .Tipke =
         {
             f9("DBEBrIzvoda", "TPregledZRForm", "Izbor željenog izvoda: IzvodIzbor", Pregled),
             f9("DBSifOrgJed", "Tpregledorgjedform", "IzaberiOrgJedinicu"),
             f9("DBSifObv", IzborObveznika, "ObvezniciIzbor for a payer", Unos, "vrstedok_dokv_id=ED"),
             f9("DBSifObv", "TPregledosigForm", "OsiguraniciIzbor for an insured person", Unos, "vrstedok_dokv_id=EE"),
             f9("DBSifObv", "TPregZdrUstForm", "ZdravstveneUstanoveIzbor for an institution", Unos,
                "vrstedok_dokv_id=EA"),
             f9("DBESifOpcina", "TopcineForm", "OpcineIzbor"),
         }},
};

}  // namespace

// The macro stands outside the unnamed namespace but can still name Prozori, because the members
// of an unnamed namespace are visible in the rest of the same file. They have internal linkage, so
// another test file can define its own Prozori or Tabela without a clash at link time. A window
// takes part by being an element of that vector, so a new one needs an entry there and no further
// line here.
KONTROLE_PROZORA(Obveznici, Prozori);
