// The shell's windows as their descriptions give them: the login and the first-run settings, the
// calendar and the date range, the operators, roles and password, the organisational units and
// their pick, the localisation, the key change and the about box. One row a control or a key
// (tests/kontrole/README.md).
#include "tests/kontrole/kontrole.h"
#include "tests/kontrole/redovi.h"

#include "platform/core/datetime.h"
#include "platform/ui/app.h"
#include "platform/ui/std_controls.h"
#include "shell/FilterDat.h"
#include "shell/Instalacija.h"
#include "shell/Localise.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"
#include "shell/konekcija.h"
#include "tests/db/pq.h"
#include "tests/kontrole/program.h"

namespace {

using namespace kontrole;
using enum TUcinak;

// The operators' boxes follow the window's mode, which its buttons set: "&Odustani" ends the mode
// a row before left, then the row's button starts its own. Their data set has no navigator, so
// the rows are tried as the window browses, the mode's keys pressed first.
constexpr const char *NoviOperater = "Alt+O Alt+N";
constexpr const char *PromjenaLozinke = "Alt+O Alt+L";
constexpr const char *PromjenaPodataka = "Alt+O Alt+T";

TKontrola uModu(const char *put, const char *ime, const char *naslov, bool mijenja)
{
    return {.Ime = ime, .Naslov = naslov, .Mijenja = mijenja ? Uvijek : Nikad, .Put = put};
}

// The operators' other pages are shown by a click of their tabs (the description gives no key
// that turns them; Ctrl+Tab in a child window of the frame goes to the frame, for its next
// window), once "&Odustani" ended the mode a row before left.
constexpr const char *Odustani = "Alt+O";

// The operators' window as the schema owner, who administers the operators, opens it: the roles
// he may pass on are OSNOVNA and those made with the role window, which grants each to him with
// the admin option; two are made for this table (the cluster's roles outlive its databases).
void otvoriOperatere()
{
    for (const char *uloga : {"KONTROLE_ULOGA", "KONTROLE_ULOGA2"})
        dbtest::superuser(Baza()).rows(
            std::string("do $$ begin if not exists (select from pg_roles where rolname = '") + uloga +
            "') then create role \"" + uloga + "\"; end if; end $$;" + "grant \"" + uloga +
            "\" to \"DEVELOPER\" with admin option");
    const String operater = KorisnickoIme;
    KorisnickoIme = "DEVELOPER";
    OtvoriIzMenija({"&Sistemski poslovi", "Operateri"});
    KorisnickoIme = operater;
}

// A button of the operators' pages pressed with Space: the question it asks first, answered
// Cancel, so that no role or right changes.
TTipka pita(const char *stranica, const char *dugme, const char *pitanje)
{
    return {
        .Tipka = "Space", .Opis = "asks first", .Ucinak = Pitanje, .Cilj = pitanje, .Fokus = dugme, .Klik = stranica};
}

// The localisation window as the clerk finds it after some work: a component the main window had
// when the texts were collected (as Shift+F5 collects them), gone since, whose record Shift+Del
// purges; a window opened and closed, whose form record Shift+Alt+Del purges; and a component the
// main window got since, which only a rebuild (Shift+F5) collects.
void otvoriLokalizaciju()
{
    auto oznaka = [](const char *ime, const char *tekst) {
        auto *l = new TLabel(GlavnaApForm);
        l->SetName(ime);
        l->SetCaption(tekst);
        return l;
    };
    delete GlavnaApForm->FindComponent("KontroleNova");  // an earlier opening's
    TLabel *nestala = oznaka("KontroleNestala", "Nestala oznaka");
    Localisation->Rebuild();
    delete nestala;
    if (TCustomForm *zatvoren = OtvoriIzMenija({"&Sistemski poslovi", "Administracija prava"}))
        zatvoren->Close();
    oznaka("KontroleNova", "Nova oznaka");
    OtvoriIzMenija({"&Sistemski poslovi", "Promjena jezika i menija"});
}

// A key of the localisation's editor, pressed in the tree (or the edit box), and what the tree
// then shows.
TTipka uStablu(const char *tipka, const char *opis, TUcinak ucinak, const char *prije = "",
               const char *fokus = "TreeView")
{
    return {.Tipka = tipka, .Opis = opis, .Ucinak = ucinak, .Cilj = "TreeView", .Fokus = fokus, .Prije = prije};
}

// Ctrl+C and the listing it copies, which begins with a blank and a tab.
TTipka kopira(const char *opis, TUcinak ucinak, const char *fokus, const char *prije = "")
{
    return {.Tipka = "Ctrl+C", .Opis = opis, .Ucinak = ucinak, .Cilj = " \t", .Fokus = fokus, .Prije = prije};
}

const std::vector<TProzor> Prozori = {
    {.Klasa = "TKonekcijaForm",
     .Otvori =
         [] {
             TKonekcijaForm *forma = nullptr;
             CreateComponent(forma, Application);
             forma->ShowModal();
             delete forma;
         },
     .Kontrole =
         {
             {.Ime = "UserName", .Naslov = "Korisničko ime", .Mijenja = Uvijek},
             {.Ime = "Password", .Naslov = "Korisnička lozinka", .Mijenja = Uvijek},
             {.Ime = "DBServer", .Naslov = "Ime servera baze", .Mijenja = Uvijek},
         }},

    {.Klasa = "TInstalForm",
     .Otvori = [] { UnesiParametreInstalacije("zepikdb"); },
     .Kontrole =
         {
             {.Ime = "editOpcSifra", .Naslov = "own unit's code", .Mijenja = Uvijek, .Upis = "10101", .Put = "Alt+O"},
             prikaz("editOpcNaziv", "own unit's name"),
             {.Ime = "editKanSifra", .Naslov = "cantonal unit's code", .Mijenja = Uvijek, .Put = "Alt+O"},
             prikaz("editKanNaziv", "cantonal unit's name"),
             {.Ime = "editFedSifra", .Naslov = "federal unit's code", .Mijenja = Uvijek, .Put = "Alt+O"},
             prikaz("editFedNaziv", "federal unit's name"),
             prikaz("editServer", "the server from the login"),
             prikaz("editIzvjestajiHome", "Izvjestaji"),
             {.Ime = "editEksportiHome", .Naslov = "Exporti", .Mijenja = Uvijek, .Put = "Alt+S"},
             {.Ime = "editImportiHome", .Naslov = "Importi", .Mijenja = Uvijek, .Put = "Alt+S"},
             {.Ime = "editBazniDir",
              .Naslov = "C:\\ (upper case)",
              .Mijenja = Uvijek,
              .Upis = "d",
              .Prikaz = "D",
              .Put = "Alt+S"},
             prikaz("editIzvjestajiHomePuniNaziv", "Izvjestaji's full folder name"),
             prikaz("editEksportiHomePuniNaziv", "Exporti's full folder name"),
             prikaz("editImportiHomePuniNaziv", "Importi's full folder name"),
         }},

    {.Klasa = "TKalendarForm",
     .Otvori =
         [] {
             TDateTime datum = EncodeDate(2004, 2, 29) + EncodeTime(14, 30, 0, 0);
             IzaberiDatumIVrijeme(datum);
         },
     .Kontrole =
         {
             {.Ime = "FS1", .Naslov = "Vrijeme: the hour", .Mijenja = Uvijek, .Upis = "07"},
             {.Ime = "FS2", .Naslov = "Vrijeme: the minute", .Mijenja = Uvijek, .Upis = "05"},
         },
     .Tipke =
         {
             {.Tipka = "PgUp", .Opis = "a month back", .Ucinak = Tekst, .Cilj = "Datum"},
             {.Tipka = "PgDn", .Opis = "a month forward", .Ucinak = Tekst, .Cilj = "Datum"},
             {.Tipka = "Ctrl+PgUp", .Opis = "a year back", .Ucinak = Tekst, .Cilj = "Datum"},
             {.Tipka = "Ctrl+PgDn", .Opis = "a year forward", .Ucinak = Tekst, .Cilj = "Datum"},
             {.Tipka = "Esc", .Opis = "closes the dialog (Cancel)", .Ucinak = Zatvoren, .Cilj = ""},
         }},

    {.Klasa = "TFilterDatumForm",
     .Otvori =
         [] {
             TDateTime pocetak, kraj;
             IzaberiPeriod(pocetak, kraj);
         },
     .Kontrole =
         {
             {.Ime = "PocDatumEdit", .Naslov = "Pocetni datum", .Mijenja = Uvijek, .Upis = "01022003"},
             {.Ime = "KrajDatumEdit", .Naslov = "Krajnji datum", .Mijenja = Uvijek, .Upis = "01022003"},
         }},

    {.Klasa = "TKorisniciForm",
     .Otvori = otvoriOperatere,
     .Stanja = Pregled,
     .Kontrole =
         {
             {.Ime = "DBGrid1", .Naslov = "Operater", .Mijenja = Nikad},
             prikaz("EKorisnici", "Ime operatera"),
             prikaz("EPassword", "Lozinka"),
             prikaz("EConPassword", "Potvrda lozinke"),
             prikaz("DBEdit2", "Ime i prezime operatera"),
             prikaz("DBEdit5", "Organizaciona jedinica"),
             prikaz("Edit1", "the unit's name"),
             prikaz("DBRadioGroup1", "Jezik"),
             prikaz("DBEdit3", "Napomena"),
             prikaz("DBEdit4", "the creation time"),
             uModu(NoviOperater, "EKorisnici", "Ime operatera", true),
             uModu(NoviOperater, "EPassword", "Lozinka", true),
             uModu(NoviOperater, "EConPassword", "Potvrda lozinke", true),
             uModu(NoviOperater, "DBEdit2", "Ime i prezime operatera", true),
             uModu(NoviOperater, "DBEdit5", "Organizaciona jedinica", true),
             uModu(NoviOperater, "DBRadioGroup1", "Jezik", true),
             uModu(NoviOperater, "DBEdit3", "Napomena", true),
             uModu(NoviOperater, "DBEdit4", "the creation time", false),
             uModu(PromjenaLozinke, "EKorisnici", "Ime operatera", false),
             uModu(PromjenaLozinke, "EPassword", "Lozinka", true),
             uModu(PromjenaLozinke, "EConPassword", "Potvrda lozinke", true),
             uModu(PromjenaLozinke, "DBEdit2", "Ime i prezime operatera", false),
             uModu(PromjenaPodataka, "EKorisnici", "Ime operatera", false),
             uModu(PromjenaPodataka, "EPassword", "Lozinka", false),
             uModu(PromjenaPodataka, "DBEdit2", "Ime i prezime operatera", true),
             uModu(PromjenaPodataka, "DBEdit5", "Organizaciona jedinica", true),
             uModu(PromjenaPodataka, "DBRadioGroup1", "Jezik", true),
             uModu(PromjenaPodataka, "DBEdit3", "Napomena", true),
             uModu(PromjenaPodataka, "DBEdit4", "the creation time", false),
             // From here on the demo's operator, who holds a role and may be given the two of the
             // table's: the grid's arrows above moved the list, and the cluster's other logins,
             // which it shows too, come and go with the tests beside this one.
             {.Ime = "DBEdit1",
              .Naslov = "the operator",
              .Mijenja = Nikad,
              .Put = Odustani,
              .Klik = "PageControl1:Pridružena prava",
              .Red = "USERNAME=OPERATER"},
             {.Ime = "DBGrid2",
              .Naslov = "Pridružena prava",
              .Mijenja = Nikad,
              .Put = Odustani,
              .Klik = "PageControl1:Pridružena prava"},
             // several roles chosen at once; the grid before it keeps Tab for its columns
             {.Ime = "LBRole",
              .Naslov = "Prava koja se mogu pridružiti",
              .Mijenja = Uvijek,
              .Klikom = Uvijek,
              .Prikaz = "0,1",
              .Put = Odustani,
              .Klik = "PageControl1:Pridružena prava"},
             {.Ime = "DBEdit6",
              .Naslov = "the operator",
              .Mijenja = Nikad,
              .Put = Odustani,
              .Klik = "PageControl1:Dozvoljene opcije"},
             // a click on a node switches its mark
             {.Ime = "tvOpcije",
              .Naslov = "the menu's items",
              .Mijenja = Uvijek,
              .Put = Odustani,
              .Klik = "PageControl1:Dozvoljene opcije"},
         },
     .Tipke =
         {
             {.Tipka = "Space",
              .Opis = "\"Početno stanje\": the operator's marks as stored, the one the clerk switched too",
              .Ucinak = Tekst,
              .Cilj = "tvOpcije",
              .Fokus = "btnLoad",
              .Klik = "PageControl1:Dozvoljene opcije"},
             pita("PageControl1:Dozvoljene opcije", "btnSave",
                  "Jeste li sigurni da želite promijeniti pridružene opcije za korisnika?"),
             pita("PageControl1:Pridružena prava", "BtnOduzmiPravo", "Da li zaista želite da obrišete pravo?"),
             pita("PageControl1:Pridružena prava", "BtnOduzmiSvaPrava", "Da li zaista želite da obrišete sva prava?"),
         }},

    {.Klasa = "TPromLozinForm",
     .Meni = {"&Sistemski poslovi", "Promjena lozinke"},
     .Kontrole =
         {
             prikaz("Edit3", "Operater"),
             {.Ime = "Edit1", .Naslov = "Nova lozinka ", .Mijenja = Uvijek},
             {.Ime = "Edit2", .Naslov = "Potvrda nove lozinke", .Mijenja = Uvijek},
         }},

    {.Klasa = "TAdminRole",
     .Meni = {"&Sistemski poslovi", "Administracija prava"},
     .Stanja = Pregled,
     .Kontrole =
         {
             prikaz("DBEdit1", "the current role"),
             {.Ime = "DBGrid1", .Naslov = "Tabela", .Mijenja = Nikad},
             {.Ime = "DBGrid2", .Naslov = "Pridružene privilegije nad tabelama", .Mijenja = Nikad},
         }},

    {.Klasa = "Torgjed",
     .Meni = {"Matične evidencije", "&Organizacione jedinice VOZ"},
     .Kontrole =
         {
             {.Ime = "dbeSifraorgjed", .Naslov = "Šifra *", .Mijenja = Unos, .Upis = "10199"},
             {.Ime = "dbeNazivorgjed", .Naslov = "Naziv org.jedinice *"},
             {.Ime = "dbeSkraceninaziv", .Naslov = "Skraćeni naziv"},
             {.Ime = "dbeMaticnoBroj", .Naslov = "Matični/poreski broj"},
             {.Ime = "dbeSifraopcine", .Naslov = "Općina *"},
             {.Ime = "dbeNazivopcine", .Naslov = "Općina: the name", .Mijenja = Nikad, .Izvor = "DSOrgJed"},
             {.Ime = "dbeSIfradjelatnosti", .Naslov = "Djelatnost", .Novi = "753"},
             {.Ime = "dbeDjelatnost", .Naslov = "Djelatnost: the name", .Mijenja = Nikad, .Izvor = "DSOrgJed"},
             {.Ime = "dbeUlicaibroj", .Naslov = "Adresa"},
             {.Ime = "editZIPkod", .Naslov = "Mjesto", .Upis = "77000", .Izvor = "DSOrgJed", .Polje = "ZIP_ZIP_ID"},
             {.Ime = "dbeNaselje", .Naslov = "Mjesto: the place", .Mijenja = Nikad, .Izvor = "DSOrgJed"},
             {.Ime = "dbeBrojTelefona", .Naslov = "Telefon"},
             {.Ime = "dbeIPadr", .Naslov = "IP adresa"},
             {.Ime = "dbeUsername", .Naslov = "Username"},
             {.Ime = "dbeDomain", .Naslov = "Domen"},
             {.Ime = "dbeTelefon", .Naslov = "Telefon (Oracle server)"},
             {.Ime = "dbcboStatussloga", .Naslov = "Slog aktivan", .Novi = "1"},
             {.Ime = "dbeKorisnik", .Naslov = "Operater", .Mijenja = Nikad},
         },
     .Tipke =
         {
             {.Tipka = "F6", .Opis = "Insert: the focus goes to the code", .Ucinak = Fokus, .Cilj = "dbeSifraorgjed"},
             f9("dbeSifraorgjed", "Tpregledorgjedform", "IzaberiOrgJedinicu, browsing only", Pregled),
             f9Nista("dbeSifraorgjed", "the unit's pick acts only while browsing", Unos),
             f9("dbeSifraopcine", "TopcineForm", "OpcineIzbor"),
             f9("editZIPkod", "TZipForm", "ZipKodoviIzbor", Izmjena),
             f9("dbeSIfradjelatnosti", "TDjelatnostiForm", "DjelatnostiIzbor"),
             f9Nista("dbeSifraopcine", "the municipality's pick acts only while editing", Pregled),
             {.Tipka = "Alt+T",
              .Opis = "the transaction accounts, browsing only",
              .Ucinak = Dijalog,
              .Cilj = "TTROrgJedForm"},
             {.Tipka = "Alt+T", .Opis = "no accounts while inserting", .Ucinak = Nista, .Cilj = "", .U = Unos},
         }},

    {.Klasa = "Tpregledorgjedform",
     .Meni = {"Matične evidencije", "&Organizacione jedinice VOZ"},
     .Tipka = "F9",
     .Fokus = "dbeSifraorgjed",
     .Stanja = Pregled,
     .Kontrole =
         {
             {.Ime = "DBGrid1", .Naslov = "the units", .Mijenja = Nikad},
             {.Ime = "cmboPolje", .Naslov = "the field to filter on", .Mijenja = Uvijek},
             {.Ime = "editVrijednost", .Naslov = "the value to filter by", .Mijenja = Uvijek},
         },
     .Tipke =
         {
             {.Tipka = "F2", .Opis = "the filter toggle", .Ucinak = Pritisnuto, .Cilj = "spbtnFilter"},
             {.Tipka = "Tab",
              .Opis = "from the grid to the next control",
              .Ucinak = Fokus,
              .Cilj = "btnOK",
              .Fokus = "DBGrid1"},
             {.Tipka = "Shift+Tab",
              .Opis = "from the grid to the control before it",
              .Ucinak = Fokus,
              .Cilj = "editVrijednost",
              .Fokus = "DBGrid1"},
         }},

    {.Klasa = "TLocalisation",
     .Otvori = otvoriLokalizaciju,
     // closing after the marks were set asks whether to save them: the clerk who tried the keys
     // does not
     .Odgovori = {mrNo},
     .Kontrole = {{.Ime = "ComboBoxLanguage", .Naslov = "Langue :", .Mijenja = Uvijek}},
     // A rebuild drops what the purges remove, so Shift+F5 comes after them.
     .Tipke =
         {
             {.Tipka = "Shift+F2", .Opis = "opens the editor", .Ucinak = Vidljivo, .Cilj = "TreeView"},
             uStablu("F2", "edits the selected node's text", Uredjuje, "Down"),
             uStablu("F3", "searches as \">>\": the next node with a red bullet", Tekst, "", "EditText"),
             uStablu("Enter", "in the edit box: searches as \">>\"", Tekst, "", "EditText"),
             uStablu("F5", "refreshes the tree, keeping the selection", Osvjezeno),
             uStablu("F9", "switches the selected node's mark", Tekst),
             uStablu("Shift+F9", "switches every node's mark", Oznake),
             uStablu("Shift+Ctrl+F9", "clears every mark", Tekst),
             uStablu("Shift+Alt+F9", "clears every mark (one set first)", Tekst, "F9"),
             uStablu("Shift+Del", "purges the records of components gone from their open forms", Manje),
             uStablu("Shift+Alt+Del", "purges the records of forms not open too", Manje),
             uStablu("Shift+F5", "rebuilds the texts from the open forms", Vise),
             kopira("copies the listing of every text", Kopirano, "TreeView"),
             kopira("not in the edit box", Nekopirano, "EditText"),
             kopira("not while a node is being edited", Nekopirano, "TreeView", "F2"),
             {.Tipka = "Esc",
              .Opis = "closes the window; \"Voulez-vous sauvegarder les changements ?\" answered No",
              .Ucinak = Zatvoren,
              .Cilj = ""},
         }},

    {.Klasa = "TPromjIDForm",
     .Otvori =
         [] {
             // The tool is the schema owner's alone.
             const String operater = KorisnickoIme;
             KorisnickoIme = "DEVELOPER";
             OtvoriIzMenija({"&Sistemski poslovi", "Promjena primarnog &ključa"});
             KorisnickoIme = operater;
         },
     // The first table chosen ("Prihvati" of the list) shows the change's two values.
     .Kontrole =
         {
             {.Ime = "editStaraVrijednost",
              .Naslov = "Stara vrijednost ključa",
              .Mijenja = Uvijek,
              .Put = "Down Tab Space"},
             {.Ime = "editNovaVrijednost", .Naslov = "Nova vrijednost ključa", .Mijenja = Uvijek},
         }},

    {.Klasa = "TAboutBox",
     .Meni = {"&Help", "&About"},
     .Tipke =
         {{.Tipka = "Enter", .Opis = "\"&Izlaz\", the default button, closes it", .Ucinak = Zatvoren, .Cilj = ""}}},
};

}  // namespace

KONTROLE_PROZORA(Ljuska, Prozori);
