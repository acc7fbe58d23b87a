// The reports' windows as their descriptions give them: the chooser and its categories, the runner
// of a stored report, the layout designer with its frame editor, the query wizard with its SQL,
// result and expression windows, the indicators, the agreement forms' print selections, the
// BH/HR 12 list, and the engine's preview and print dialog. One row a control or a key
// (tests/kontrole/README.md).
#include "tests/kontrole/kontrole.h"
#include "tests/kontrole/redovi.h"

#include "banded/PRFrame.h"
#include "platform/testkit/testdb.h"
#include "reports/DDUpiti.h"
#include "reports/Izbor_za_print.h"
#include "reports/KatIzvj.h"
#include "reports/KreiranjeIzraza.h"
#include "reports/LayoutDizajn.h"
#include "reports/PROkvir.h"
#include "reports/Reportwizard.h"
#include "reports/ReportwizardUpit.h"
#include "reports/SQLUpit.h"
#include "reports/Vrste_Ind.h"
#include "reports/izvjestaj.h"
#include "reports/stampanje.h"
#include "shell/ZajednickeFje.h"
#include "tests/kontrole/program.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace kontrole;
using enum TUcinak;

// The demo's reports, copied once into a folder of the test's that becomes the reports' root.
void demoIzvjestaji()
{
    // The lambda initialises a static, so the copy is made at the first call and later calls reuse
    // the folder, with any changes that earlier windows made to its files. If the copy throws,
    // korijen stays uninitialised and the next call tries again.
    static const std::string korijen = [] {
        const std::string folder = testkit::scratchFolder("izvjestaji");
        // ZEPIK_SOURCE_DIR has to be set, since a path cannot be built from a null pointer. The
        // recursive option is needed because the reports lie in sub-folders, one a category;
        // without it only the files directly in the folder would be copied.
        std::filesystem::copy(std::filesystem::path(std::getenv("ZEPIK_SOURCE_DIR")) / "db" / "demo" / "izvjestaji",
                              folder, std::filesystem::copy_options::recursive);
        return folder;
    }();
    // Set at every call and not just the first: the root is a global that other code can point
    // elsewhere, as the tests of izvjestaj_test.cpp do with a folder they delete afterwards.
    DirektorijIzvjestaja = String(korijen);
}

// A demo report of one date parameter.
void pokreniIzvjestaj()
{
    // Must come first: the path below is built from DirektorijIzvjestaja, which this call sets.
    demoIzvjestaji();
    // Serves two entries of the table. TStampanjeForm is tested as it opens, and TRepPrintDialog
    // is reached from it through the entry's Dugme, bitbtnPrint. The date parameter gives
    // editVrijednost something to ask for, and Enter there has to move the focus to bitbtnPreview.
    PokreniIzvjestaj(DirektorijIzvjestaja + "/Izdate legitimacije/Izdate legitimacije od datuma.izv");
}

// A demo report of many pages (the insured by date of birth, with no parameter to answer).
void pokreniVisestranicni()
{
    demoIzvjestaji();
    // The preview's rows need several pages. Its keys go to the last page, the first, the next,
    // the prior and then to page 3 typed into PageEdit, and each is expected to show in the status
    // line. In a report of one page there would be no other page to go to, and the typed 3 needs
    // at least three.
    PokreniIzvjestaj(DirektorijIzvjestaja + "/Izvjestaji o osiguranim licima/Osigurana lica po datumu rodjenja.izv");
}

// The query wizard on two uses of the persons' table, joined, with a condition, a grouping and a
// sort, handed a parameter and a sum field: every list of its pages holds an entry.
void carobnjak()
{
    // The structure describes the query as lists of texts. Aliases go with tables by index, and
    // labels with expressions by index, so each pair of lists has to keep the same length and
    // order: the second OSIGURANICI is OSIGURANICI2, and the third expression is labelled
    // OSIG_PREZIME.
    TUpitCarobnjaka u;
    u.Tabele = {"OSIGURANICI", "OSIGURANICI"};
    // The same table is used twice, so the second use needs a name of its own; otherwise both
    // sides of the join below would name the same column.
    u.Aliasi = {"OSIGURANICI", "OSIGURANICI2"};
    u.Izrazi = {"OSIGURANICI.OSIG_ID", "OSIGURANICI.OSIG_IME", "OSIGURANICI.OSIG_PREZIME"};
    // The sort and the sum field below refer to columns by these labels, OSIG_IME and OSIG_ID,
    // while the join, the condition and the grouping use the alias and column in full.
    u.Labele = {"OSIG_ID", "OSIG_IME", "OSIG_PREZIME"};
    // The text comes from TekstVeze, so it has the form the program itself gives a join. The keys
    // on "Veze" add a second join and then delete both. To add, they go Down in TabelaLijevi, Tab
    // and Down in KolonaLijevi, Tab to TabelaDesni, as Veza is still disabled, Down, then Tab and
    // Down in KolonaDesni. Now Veza is enabled, so two Shift+Tab go back over TabelaDesni to it,
    // where the last Down chooses the comparison and Enter adds.
    u.Veze = {TekstVeze("OSIGURANICI.OSIG_ID", VrsteVeze[0], "OSIGURANICI2.OSIG_ID")};
    // LB6 thus holds an entry from the start, for the row that tests the list before any key has
    // added a condition. Afterwards Enter in editUslov adds what was typed, and Delete in LB6
    // removes one entry.
    u.Uslovi = {TekstUslova("OSIGURANICI.OSIG_IME IS NOT NULL", false, false, true)};
    // One of the three columns is grouped and one is sorted, which leaves entries on both sides of
    // each page: Enter takes a column over from lboxPolja3 or lboxPolja2, and Delete moves one
    // back.
    u.Grupe = {"OSIGURANICI.OSIG_ID"};
    u.Sortiranje = {StavkaSortiranja(false, "OSIG_IME")};
    // u itself goes no further than this call. The wizard is handed the SQL lines made from it,
    // with the sum fields and parameters beside them, so the tables, joins, conditions, grouping
    // and sort reach its pages by way of the query's text.
    std::vector<String> sql = KreirajSQLUpit(u);
    // Polje takes the label of a selected column, OSIG_ID, and not its expression. For a second
    // sum field the keys choose a field with Down, go to cboxSumfunkcija with Tab, choose a
    // function with Down and press Enter there; the Delete that follows removes one of the two.
    std::vector<TSumPolje> sumPolja = {{.Naziv = "BROJ", .Polje = "OSIG_ID", .Funkcija = "COUNT"}};
    // The name differs from the OD that the rows enter in editImeparam, so the parameter they add
    // is a second one. From that edit the keys go Tab to the type, Down to choose it and three
    // Tabs to editTekst, where Enter adds. The Delete after it removes one, so 1 + 1 - 1 leaves an
    // entry for the later row in which removing a table has to empty lboxParametri.
    std::vector<TParametar> parametri = {{.Naziv = "ODDATUMA", .Tip = tpDatum, .Pitanje = "Od kojeg datuma?"}};
    // The vectors are locals, so whatever the wizard may leave in them is dropped, and each
    // opening starts from the same query.
    UrediUpit(sql, sumPolja, parametri);
}

// The print selection of each agreement country: one design, the same rows.
TProzor izborZaPrint(const char *klasa, void (*otvori)())
{
    // The last ten entries of Prozori call this with a window class and the function that opens
    // it, so a change to a control here changes what is expected of all ten forms. Edit1 and the
    // two radio groups are marked Uvijek and the two grids Nikad. A form whose controls differ
    // needs an entry written out in full.
    return {.Klasa = klasa,
            .Otvori = otvori,
            .Stanja = Pregled,
            .Kontrole = {
                {.Ime = "Edit1", .Naslov = "Jed.IDbr.", .Mijenja = Uvijek},
                prikaz("DBEdit2", "Reg. broj"),
                prikaz("EdIzabraniObrazac", "Obrazac"),
                prikaz("DBEdit3", "Obveznik-naziv"),
                prikaz("EDNosioc", "Osiguranik za štampu"),
                prikaz("EDPrijava_datum", "Datum prijave za štampu"),
                prikaz("EDOdjava_datum", "Datum odjave za štampu"),
                {.Ime = "RadioGroup2", .Naslov = "Vrsta dokumenta", .Mijenja = Uvijek},
                {.Ime = "RadioGroup1", .Naslov = "Opseg štampanja", .Mijenja = Uvijek},
                {.Ime = "DBGrid1", .Naslov = "Datum prijave-odjave", .Mijenja = Nikad},
                {.Ime = "DBGrid2", .Naslov = "Podaci o osiguranim licima", .Mijenja = Nikad},
            }};
}

// Each entry gives a window, a way to reach it (Otvori or a menu path in Meni, then a button in
// Dugme where the window opens from another), its controls and its keys. The vector is built
// during static initialisation, so work on the screen, the database or the environment belongs in
// the openers, which run later. Order within an entry matters: a row without Klik stays on the tab
// that the last Klik opened, and some rows use what earlier ones left behind.
const std::vector<TProzor> Prozori = {
    {.Klasa = "TGlavnaIzvjForm",
     .Otvori =
         [] {
             // The root has to be set before the chooser opens, as its categories are the
             // sub-folders of that root.
             demoIzvjestaji();
             // This category holds at least one report, the one pokreniIzvjestaj runs, so FLB1 is
             // not empty. The Enter row depends on that: Home chooses the first report, and Enter
             // then has to open TStampanjeForm.
             PrikaziIzvjestaje("Izdate legitimacije");
         },
     .Kontrole = {{.Ime = "cboxKategorije", .Naslov = "Kategorije izvještaja", .Mijenja = Uvijek}},
     .Tipke =
         {
             {.Tipka = "Alt+T", .Opis = "Nova kategorija izvještaja", .Ucinak = Prozor, .Cilj = "TKatIzvjForm"},
             {.Tipka = "Enter",
              .Opis = "runs the selected report",
              .Ucinak = Prozor,
              .Cilj = "TStampanjeForm",
              .Fokus = "FLB1",
              .Prije = "Home"},
         }},

    {.Klasa = "TKatIzvjForm",
     .Otvori = [] { PrikaziFormu<TKatIzvjForm>("", true)->Show(); },
     .Kontrole = {{.Ime = "editKategorija", .Naslov = "Nova kategorija izvještaja", .Mijenja = Uvijek}}},

    {.Klasa = "TStampanjeForm",
     .Otvori = pokreniIzvjestaj,
     .Kontrole =
         {
             prikaz("editNaslov", "Naslov izvještaja"),
             prikaz("editOpis", "Opis parametra"),
             prikaz("editTip", "Tip parametra"),
             prikaz("editDuzina", "Maksimalna dužina parametra"),
             {.Ime = "editVrijednost", .Naslov = "Vrijednost parametra", .Mijenja = Uvijek},
             {.Ime = "chboxPrikazparam", .Naslov = "Prikaži info. o parametrima u zaglavlju", .Mijenja = Uvijek},
             {.Ime = "chboxPrikazdatvrij", .Naslov = "Prikaži datum i vrijeme štampanja", .Mijenja = Uvijek},
             {.Ime = "chboxPrikazpageno", .Naslov = "Prikaži broj stranice", .Mijenja = Uvijek},
             {.Ime = "chboxPrikazusername", .Naslov = "Prikaži ime korisnika u zaglavlju", .Mijenja = Uvijek},
             {.Ime = "chboxPrikazzagl", .Naslov = "Prikaži zaglavlje VOZ org.jedinice", .Mijenja = Uvijek},
             {.Ime = "chboxPrikazoddo", .Naslov = "Prikaži informacije u zaglavlju izvještaja", .Mijenja = Uvijek},
             // "uzmi sve podatke" is chosen: the period's dates are disabled.
             prikaz("editDatumod", "od"),
             prikaz("editDatumdo", "do"),
         },
     .Tipke = {{.Tipka = "Enter",
                .Opis = "Prihvati: the focus goes to \"Izlaz na &ekran\"",
                .Ucinak = Fokus,
                .Cilj = "bitbtnPreview",
                .Fokus = "editVrijednost"}}},

    {.Klasa = "TRepPrintPreview",
     .Otvori = pokreniVisestranicni,
     .Dugme = "bitbtnPreview",
     .Kontrole =
         {
             {.Ime = "ZoomEdit", .Naslov = "the zoom in per cent", .Mijenja = Uvijek, .Upis = "50"},
             {.Ime = "PageEdit", .Naslov = "the page number", .Mijenja = Uvijek, .Upis = "2"},
         },
     // The page the viewer shows is read from its status line ("Page 2 of 5"): the page edit
     // holds what was typed into it.
     .Tipke =
         {
             {.Tipka = "Ctrl+End", .Opis = "Last Page", .Ucinak = Tekst, .Cilj = "StatusBar"},
             {.Tipka = "Ctrl+Home", .Opis = "First Page", .Ucinak = Tekst, .Cilj = "StatusBar"},
             {.Tipka = "Ctrl+PgDn", .Opis = "Next Page", .Ucinak = Tekst, .Cilj = "StatusBar"},
             {.Tipka = "Ctrl+PgUp", .Opis = "Prior Page", .Ucinak = Tekst, .Cilj = "StatusBar"},
             {.Tipka = "Enter",
              .Opis = "the page typed into the page edit",
              .Ucinak = Tekst,
              .Cilj = "StatusBar",
              .Fokus = "PageEdit",
              .Prije = "3"},
             {.Tipka = "Enter",
              .Opis = "a zoom typed releases the zoom buttons",
              .Ucinak = Pritisnuto,
              .Cilj = "WholePageButton",
              .Fokus = "ZoomEdit",
              .Prije = "5 0"},
             {.Tipka = "Enter",
              .Opis = "the zoom typed, 300 per cent, is the viewer's greatest, 250",
              .Ucinak = Tekst,
              .Cilj = "ZoomEdit",
              .Fokus = "ZoomEdit",
              .Prije = "3 0 0"},
         }},

    {.Klasa = "TRepPrintDialog",
     .Otvori = pokreniIzvjestaj,
     .Dugme = "bitbtnPrint",
     .Kontrole =
         {
             {.Ime = "CopiesEdit", .Naslov = "Copies", .Mijenja = Uvijek, .Upis = "3"},
             {.Ime = "PagesEdit", .Naslov = "Pages", .Mijenja = Uvijek, .Upis = "1,3"},
         }},

    // A stored report, so that its lists hold fields, labels, sum fields and a parameter. Its tabs
    // after the first are chosen by a click: the description gives them no key. The samples of a
    // font, a colour or a frame and the speed buttons are clicked, not typed into.
    {.Klasa = "TLayoutForm",
     .Otvori =
         [] {
             // The controls are spread over tabs, and a row's Klik opens the tab for the rows
             // after it too: Lijevo1 to cboxOrjentacija have none and rely on the click on
             // "Format" made for Kolone. A row moved out of its group would look for its control
             // while another page is shown.
             demoIzvjestaji();
             // The first key row clicks "Izvještaj", then Right moves the tab strip on to
             // "Format", and Tab has to land on Kolone within that page. The two Enter rows type
             // an X first, so that the caption or text differs from the stored one and the list's
             // own text can change.
             OtvoriIzvjestaj(DirektorijIzvjestaja + "/Hronoloski izvjestaji/Izvodi hronoloski.izv");
         },
     .Kontrole =
         {
             {.Ime = "editnaslov", .Naslov = "Naslov izvještaja", .Mijenja = Uvijek},
             {.Ime = "cboxKategorije", .Naslov = "the category", .Mijenja = Uvijek},
             {.Ime = "Memo1", .Naslov = "the description", .Mijenja = Uvijek},
             {.Ime = "SpinEdit1", .Naslov = "Minimalni razmak između dvije pozicije polja", .Mijenja = Uvijek},
             // "Format"
             {.Ime = "Kolone", .Naslov = "the columns", .Mijenja = Uvijek, .Upis = "2", .Klik = "TC:Format"},
             {.Ime = "Lijevo1", .Naslov = "Margine: left", .Mijenja = Uvijek, .Upis = "12"},
             {.Ime = "Vrh1", .Naslov = "Margine: top", .Mijenja = Uvijek, .Upis = "12"},
             {.Ime = "Desno1", .Naslov = "Margine: right", .Mijenja = Uvijek, .Upis = "12"},
             {.Ime = "Dno1", .Naslov = "Margine: bottom", .Mijenja = Uvijek, .Upis = "12"},
             {.Ime = "cboxStranica", .Naslov = "the paper", .Mijenja = Uvijek},
             {.Ime = "cboxOrjentacija", .Naslov = "the orientation", .Mijenja = Uvijek},
             // "Bandovi"
             {.Ime = "cboxSegment", .Naslov = "the band", .Mijenja = Uvijek, .Klik = "TC:Bandovi"},
             {.Ime = "Visina", .Naslov = "the band's height", .Mijenja = Uvijek},
             {.Ime = "cboxImaChildBand", .Naslov = "the band's child band", .Mijenja = Uvijek},
             {.Ime = "cboxNovaKolona", .Naslov = "počni novu kolonu", .Mijenja = Uvijek},
             {.Ime = "cboxNovaStranica", .Naslov = "počni novu stranicu", .Mijenja = Uvijek},
             // "Sekcije": the column chosen above is added as a section, so that the list has one.
             {.Ime = "cboxPoljazasekcije", .Naslov = "Sekcija po polju", .Mijenja = Uvijek, .Klik = "TC:Sekcije"},
             {.Ime = "lboxSekcijeizvjestaja", .Naslov = "the sections", .Mijenja = Uvijek, .Klik = "btnDodajSekciju"},
             // The lists of the controls, a tab each; the controls beside them serve all six.
             {.Ime = "lboxPoljaizvjestaja",
              .Naslov = "the data fields",
              .Mijenja = Uvijek,
              .Klik = "TC:Polja (iz SQL upita)"},
             {.Ime = "lboxSumpolja", .Naslov = "the sum fields", .Mijenja = Uvijek, .Klik = "TC:Sumarna polja"},
             {.Ime = "lboxLabelepolja", .Naslov = "the labels", .Mijenja = Uvijek, .Klik = "TC:Labele"},
             {.Ime = "editLabela", .Naslov = "the label's caption", .Mijenja = Uvijek},
             {.Ime = "lboxPosebnapolja", .Naslov = "the special fields", .Mijenja = Uvijek, .Klik = "TC:Posebna polja"},
             {.Ime = "lboxTekstpolja", .Naslov = "the text fields", .Mijenja = Uvijek, .Klik = "TC:Tekst polja"},
             {.Ime = "editTekst", .Naslov = "the text field's text", .Mijenja = Uvijek},
             {.Ime = "lboxParametri", .Naslov = "the parameters", .Mijenja = Uvijek, .Klik = "TC:Parametri"},
             {.Ime = "cboxSegmentizapolja", .Naslov = "the control's band", .Mijenja = Uvijek},
             {.Ime = "seLijevo", .Naslov = "the control's left", .Mijenja = Uvijek},
             {.Ime = "seVrh", .Naslov = "the control's top", .Mijenja = Uvijek},
             {.Ime = "seVisina", .Naslov = "the control's height", .Mijenja = Uvijek},
             {.Ime = "seSirina", .Naslov = "the control's width", .Mijenja = Uvijek},
         },
     .Tipke =
         {
             {.Tipka = "Tab",
              .Opis = "from the tab strip to its page (\"Format\")",
              .Ucinak = Fokus,
              .Cilj = "Kolone",
              .Fokus = "TC",
              .Prije = "Right",
              .Klik = "TC:Izvještaj"},
             {.Tipka = "Enter",
              .Opis = "\"Zapamti izmjene\" of the labels: the chosen label takes the caption",
              .Ucinak = Tekst,
              .Cilj = "lboxLabelepolja",
              .Fokus = "editLabela",
              .Prije = "X",
              .Klik = "TC:Labele"},
             {.Tipka = "Enter",
              .Opis = "\"Zapamti izmjene\" of the text fields: the chosen one takes the text",
              .Ucinak = Tekst,
              .Cilj = "lboxTekstpolja",
              .Fokus = "editTekst",
              .Prije = "X",
              .Klik = "TC:Tekst polja"},
         }},

    {.Klasa = "TPROkvirForm",
     .Otvori =
         [] {
             // Static, so the frame outlives the lambda and any reference the editor keeps to it
             // stays valid. The same object serves each opening, so a style or side stored in it
             // at one opening would still be there at the next.
             static TPRFrame okvir;
             EditFrame(okvir);
         },
     .Kontrole =
         {
             {.Ime = "cmboStil", .Naslov = "Stil", .Mijenja = Uvijek},
             {.Ime = "Debljina", .Naslov = "Debljina", .Mijenja = Uvijek},
             {.Ime = "cbLijevo", .Naslov = "Lijevo", .Mijenja = Uvijek},
             {.Ime = "cbVrh", .Naslov = "Vrh", .Mijenja = Uvijek},
             {.Ime = "cbDesno", .Naslov = "Desno", .Mijenja = Uvijek},
             {.Ime = "cbDno", .Naslov = "Dno", .Mijenja = Uvijek},
         }},

    // The pages are chosen by a click of their tabs: the description gives them no key.
    {.Klasa = "TReportwizardForm",
     .Otvori = carobnjak,
     // the condition of a sum field and the list of every column are never shown
     .Bez = {"gboxUslov", "cboxSvapolja"},
     .Kontrole =
         {
             // "Tabele", shown as the wizard opens; the memo under the pages tells of what is chosen
             {.Ime = "FLB1", .Naslov = "Tabele u bazi podataka", .Mijenja = Uvijek, .Klik = "PC1:Tabele"},
             {.Ime = "LB2", .Naslov = "Tabele u upitu (u FROM klauzuli)", .Mijenja = Uvijek},
             prikaz("Memo1", "Informacije o tabelama i/ili kolonama"),
             // "Veze": the columns and the comparison wait for the tables, then for both columns
             {.Ime = "KolonaLijevi",
              .Naslov = "the left column, before its table",
              .Mijenja = Nikad,
              .VanTaba = true,
              .Klik = "PC1:Veze"},
             {.Ime = "Veza", .Naslov = "Veza, before the columns", .Mijenja = Nikad, .VanTaba = true},
             {.Ime = "KolonaDesni", .Naslov = "the right column, before its table", .Mijenja = Nikad, .VanTaba = true},
             {.Ime = "TabelaLijevi", .Naslov = "the left table", .Mijenja = Uvijek},
             {.Ime = "KolonaLijevi", .Naslov = "the left column", .Mijenja = Uvijek},
             {.Ime = "Veza", .Naslov = "Veza, before the right column", .Mijenja = Nikad, .VanTaba = true},
             {.Ime = "TabelaDesni", .Naslov = "the right table", .Mijenja = Uvijek},
             {.Ime = "KolonaDesni", .Naslov = "the right column", .Mijenja = Uvijek},
             {.Ime = "Veza", .Naslov = "Veza", .Mijenja = Uvijek},
             {.Ime = "lboxVeze", .Naslov = "the joins", .Mijenja = Uvijek},
             // "Polja (baza)"
             {.Ime = "TV1", .Naslov = "the tables' columns", .Mijenja = Uvijek, .Klik = "PC1:Polja (baza)"},
             {.Ime = "editSelekcija", .Naslov = "Polje ili izraz", .Mijenja = Uvijek},
             {.Ime = "editNazivkolone", .Naslov = "Naziv kolone", .Mijenja = Uvijek},
             {.Ime = "cboxDistinct", .Naslov = "Isključi duplikate", .Mijenja = Uvijek},
             {.Ime = "LB3", .Naslov = "Polja u upitu (u SELECT klauzuli)", .Mijenja = Uvijek},
             // "Parametri": the maximum length before a code list is chosen, which disables it, and
             // the code list before a type, which may disable it
             {.Ime = "editImeparam",
              .Naslov = "Ime parametra",
              .Mijenja = Uvijek,
              .Upis = "od",
              .Prikaz = "OD",
              .Klik = "PC1:Parametri"},
             {.Ime = "editMaxduzina", .Naslov = "Max. dužina", .Mijenja = Uvijek},
             {.Ime = "editDefvalue", .Naslov = "Default vrijednost", .Mijenja = Uvijek},
             {.Ime = "editPitanje", .Naslov = "Pitanje", .Mijenja = Uvijek},
             {.Ime = "editTekst", .Naslov = "Tekst na izvještaju", .Mijenja = Uvijek},
             {.Ime = "cmboxSifrarnik", .Naslov = "Šifarnik", .Mijenja = Uvijek},
             {.Ime = "cmboxTipparametra", .Naslov = "Tip parametra", .Mijenja = Uvijek},
             {.Ime = "lboxParametri", .Naslov = "Parametri izvještaja", .Mijenja = Uvijek},
             // "Uslovi"
             {.Ime = "editUslov", .Naslov = "Uslov", .Mijenja = Uvijek, .Klik = "PC1:Uslovi"},
             {.Ime = "LB6", .Naslov = "Uslovi", .Mijenja = Uvijek},
             // "Grupe"
             {.Ime = "lboxPolja3", .Naslov = "Polja u upitu (grouping)", .Mijenja = Uvijek, .Klik = "PC1:Grupe"},
             {.Ime = "lboxPoljagroup", .Naslov = "Grupisanje (GROUP BY)", .Mijenja = Uvijek},
             // "Sortiranje"
             {.Ime = "lboxPolja2", .Naslov = "Polja u upitu (sorting)", .Mijenja = Uvijek, .Klik = "PC1:Sortiranje"},
             {.Ime = "RG1", .Naslov = "Smjer", .Mijenja = Uvijek},
             {.Ime = "lboxPoljasort", .Naslov = "Sortiranje (ORDER BY)", .Mijenja = Uvijek},
             // "Polja (sumarna)"
             {.Ime = "editPoljesum",
              .Naslov = "Naziv sumarnog polja",
              .Mijenja = Uvijek,
              .Klik = "PC1:Polja (sumarna)"},
             {.Ime = "cboxPoljasum", .Naslov = "Polje", .Mijenja = Uvijek},
             {.Ime = "cboxSumfunkcija", .Naslov = "Funkcija", .Mijenja = Uvijek},
             {.Ime = "cboxFormat", .Naslov = "Format", .Mijenja = Uvijek},
             {.Ime = "editFormat", .Naslov = "the format", .Mijenja = Uvijek},
             {.Ime = "lboxPoljasumarna", .Naslov = "Sumarna polja", .Mijenja = Uvijek},
         },
     // Each list's entry chosen first with an arrow; a key that adds takes what the rows above
     // left in the page's controls.
     .Tipke =
         {
             {.Tipka = "Enter",
              .Opis = "adds the chosen table",
              .Ucinak = Tekst,
              .Cilj = "LB2",
              .Fokus = "FLB1",
              .Prije = "Down",
              .Klik = "PC1:Tabele"},
             {.Tipka = "Right",
              .Opis = "the next page, \"Veze\", once the query has a table",
              .Ucinak = Stranica,
              .Cilj = "TabVeze",
              .Fokus = "PC1",
              .Klik = "PC1:Tabele"},
             // both tables and columns chosen, Tab past the comparison, which waits for them, and back
             {.Tipka = "Enter",
              .Opis = "adds the join",
              .Ucinak = Tekst,
              .Cilj = "lboxVeze",
              .Fokus = "TabelaLijevi",
              .Prije = "Down Tab Down Tab Down Tab Down Shift+Tab Shift+Tab Down",
              .Klik = "PC1:Veze"},
             {.Tipka = "Delete",
              .Opis = "deletes the join",
              .Ucinak = Tekst,
              .Cilj = "lboxVeze",
              .Fokus = "lboxVeze",
              .Prije = "Down"},
             {.Tipka = "Delete",
              .Opis = "deletes the other join: a Delete deletes the chosen one alone",
              .Ucinak = Tekst,
              .Cilj = "lboxVeze",
              .Fokus = "lboxVeze",
              .Prije = "Down"},
             {.Tipka = "Delete",
              .Opis = "removes the field",
              .Ucinak = Tekst,
              .Cilj = "LB3",
              .Fokus = "LB3",
              .Prije = "Down",
              .Klik = "PC1:Polja (baza)"},
             // the page shown anew clears its controls: a name typed, a type chosen, Tab to the text
             {.Tipka = "Enter",
              .Opis = "adds the parameter, in \"Tekst na izvještaju\"",
              .Ucinak = Tekst,
              .Cilj = "lboxParametri",
              .Fokus = "editImeparam",
              .Prije = "o d Tab Down Tab Tab Tab",
              .Klik = "PC1:Parametri"},
             {.Tipka = "Delete",
              .Opis = "deletes the parameter",
              .Ucinak = Tekst,
              .Cilj = "lboxParametri",
              .Fokus = "lboxParametri",
              .Prije = "Down"},
             {.Tipka = "Enter",
              .Opis = "adds the condition",
              .Ucinak = Tekst,
              .Cilj = "LB6",
              .Fokus = "editUslov",
              .Prije = "X",
              .Klik = "PC1:Uslovi"},
             {.Tipka = "Delete",
              .Opis = "deletes the condition",
              .Ucinak = Tekst,
              .Cilj = "LB6",
              .Fokus = "LB6",
              .Prije = "Down"},
             {.Tipka = "Enter",
              .Opis = "adds to the grouping",
              .Ucinak = Tekst,
              .Cilj = "lboxPoljagroup",
              .Fokus = "lboxPolja3",
              .Prije = "Down",
              .Klik = "PC1:Grupe"},
             {.Tipka = "Delete",
              .Opis = "moves the grouping back",
              .Ucinak = Tekst,
              .Cilj = "lboxPoljagroup",
              .Fokus = "lboxPoljagroup",
              .Prije = "Down"},
             {.Tipka = "Enter",
              .Opis = "adds to the sort",
              .Ucinak = Tekst,
              .Cilj = "lboxPoljasort",
              .Fokus = "lboxPolja2",
              .Prije = "Down",
              .Klik = "PC1:Sortiranje"},
             {.Tipka = "Enter",
              .Opis = "switches the sort's direction",
              .Ucinak = Tekst,
              .Cilj = "lboxPoljasort",
              .Fokus = "lboxPoljasort",
              .Prije = "Down"},
             {.Tipka = "Delete",
              .Opis = "moves the sort back",
              .Ucinak = Tekst,
              .Cilj = "lboxPoljasort",
              .Fokus = "lboxPoljasort",
              .Prije = "Down"},
             // the page shown anew fills the fields afresh: one chosen, Tab to the function, one chosen
             {.Tipka = "Enter",
              .Opis = "adds the sum field, in \"Funkcija\"",
              .Ucinak = Tekst,
              .Cilj = "lboxPoljasumarna",
              .Fokus = "cboxPoljasum",
              .Prije = "Down Tab Down",
              .Klik = "PC1:Polja (sumarna)"},
             {.Tipka = "Delete",
              .Opis = "deletes the sum field",
              .Ucinak = Tekst,
              .Cilj = "lboxPoljasumarna",
              .Fokus = "lboxPoljasumarna",
              .Prije = "Down"},
             // last: a table removed empties the query's lists, the parameters' too
             {.Tipka = "Delete",
              .Opis = "removes the table: the parameters go with it",
              .Ucinak = Tekst,
              .Cilj = "lboxParametri",
              .Fokus = "LB2",
              .Prije = "Down",
              .Klik = "PC1:Tabele"},
             {.Tipka = "Delete",
              .Opis = "removes the table",
              .Ucinak = Tekst,
              .Cilj = "LB2",
              .Fokus = "LB2",
              .Prije = "Down"},
         }},

    {.Klasa = "TKreiranjeIzrazaForm",
     .Otvori =
         [] {
             // EditExpression gives its result through this argument. The entry tests only the
             // window's controls, so the value is ignored; what comes back on accepting and on
             // cancelling is tested in izraz_test.cpp.
             String rezultat;
             // Fields and parameters are each a list in one string, an entry a line: two fields
             // and one parameter here. The parameter is needed because with an empty list
             // cboxParam is disabled, as izraz_test.cpp shows, and its row expects it to change.
             EditExpression("OSIGURANICI.OSIG_IME", "OSIGURANICI.OSIG_IME\nOSIGURANICI.OSIG_PREZIME", "DATUM",
                            rezultat);
         },
     .Kontrole =
         {
             {.Ime = "editIzraz", .Naslov = "the expression", .Mijenja = Uvijek},
             {.Ime = "cboxPolja", .Naslov = "Polja izvještaja", .Mijenja = Uvijek},
             {.Ime = "cboxParam", .Naslov = "Parametri izvještaja", .Mijenja = Uvijek},
         }},

    {.Klasa = "TSQLUpitForm",
     .Otvori =
         [] {
             // The lines are given ready-made, so the window opens without the wizard. They are
             // laid out like the query in PunIzvjestaj, each clause word on a line of its own and
             // its items below, indented by six blanks.
             PrikaziSQLUpit({"SELECT", "      *", "FROM", "      OSIGURANICI OSIGURANICI"});
         },
     .Kontrole = {prikaz("SQLMemo", "Generisani SQL upit")}},

    {.Klasa = "TSQLResultForm",
     .Otvori =
         [] {
             // The dataset is opened first, so that the grid has rows to show when the window
             // appears. No query has to be generated for this: the entry looks at the grid alone,
             // which is marked Nikad, and a dataset the module already holds is enough.
             DDUpitModul->SveTabele->Open();
             PrikaziRezultatUpita(DDUpitModul->SveTabele);
         },
     .Stanja = Pregled,
     .Kontrole = {{.Ime = "DBGrid1", .Naslov = "Rezultati generisanog SQL upita", .Mijenja = Nikad}}},

    {.Klasa = "TIndikatoriForm",
     .Meni = {"&Izvještaji", "&Indikatori"},
     .Stanja = Pregled,
     .Kontrole =
         {
             {.Ime = "DBGrid1", .Naslov = "Podaci o indikatorima", .Mijenja = Nikad},
             {.Ime = "CheckBox2", .Naslov = "Samo &zadnja vrijednost", .Mijenja = Uvijek},
             {.Ime = "CheckBox1", .Naslov = "&Izaberi indikator", .Mijenja = Uvijek},
         }},

    {.Klasa = "TVrstIndikForm",
     .Otvori = [] { PrikaziFormu<TVrstIndikForm>("", true); },
     .Kontrole =
         {
             {.Ime = "DBEditSifra", .Naslov = "Šifra vrste indikatora", .Mijenja = Nikad},
             {.Ime = "DBEditNaziv", .Naslov = "Naziv indikatora"},
             {.Ime = "DBEditStavka", .Naslov = "Stavka indikatora"},
             {.Ime = "DBCheckSlogAktivan", .Naslov = "Slog aktivan", .Novi = "1"},
             {.Ime = "DBMemoUpit", .Naslov = "SQL upit kojim se indikator generiše"},
         },
     .Tipke = {{.Tipka = "F6", .Opis = "Insert: the focus goes to the name", .Ucinak = Fokus, .Cilj = "DBEditNaziv"}}},

    {.Klasa = "TFRMObrasci",
     .Meni = {"&Izvještaji", "Ino-Obrasci(Kantoni)"},
     .Kontrole =
         {
             // The first convention shows the period, the basis and the units.
             {.Ime = "RadioGroup1", .Naslov = "Konvencija sa R Hrvatskom", .Mijenja = Uvijek},
             {.Ime = "DatumOd", .Naslov = "Od: ", .Mijenja = Uvijek},
             {.Ime = "DatumDo", .Naslov = "Do:", .Mijenja = Uvijek},
             {.Ime = "RadioGroup2", .Naslov = "Osnov osiguranja", .Mijenja = Uvijek},
             // "Izaberi org. jedinicu" shows the unit's code.
             {.Ime = "RadioGroup3", .Naslov = "Org. Jedinice", .Mijenja = Uvijek},
             {.Ime = "EdSifraorgjedinice", .Naslov = "the unit's code", .Mijenja = Uvijek, .Upis = "10101"},
             {.Ime = "dbeOrganizacionajedinica",
              .Naslov = "Naziv organizacione jedinice VOZ",
              .Mijenja = Nikad,
              .VanTaba = true},
         }},

    izborZaPrint("TStampa_izborFORM", PrikaziIzborZaPrint),
    izborZaPrint("TStampa_izbor_njemFORM", PrikaziIzborZaPrintN),
    izborZaPrint("TStampa_izborItFORM", PrikaziIzborZaPrintIt),
    izborZaPrint("TStampa_izborBeFORM", PrikaziIzborZaPrintBE),
    izborZaPrint("TStampa_izborSlFORM", PrikaziIzborZaPrintSl),
    izborZaPrint("TStampa_IzborAuForm", PrikaziIzborZaPrintAU),
    izborZaPrint("TStampa_izborCGFORM", PrikaziIzborZaPrintCG),
    izborZaPrint("TStampa_izborSrFORM", PrikaziIzborZaPrintSB),
    izborZaPrint("TStampa_izborHolaFORM", PrikaziIzborZaPrintHOL),
    izborZaPrint("TStampa_izborTURform", PrikaziIzborZaPrintTUR),
};

}  // namespace

// Hands the table to the test harness under the name Izvjestaji. It stands outside the unnamed
// namespace but in the same file, where Prozori is still visible.
KONTROLE_PROZORA(Izvjestaji, Prozori);
