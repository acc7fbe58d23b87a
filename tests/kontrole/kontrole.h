#pragma once
// What a window's description says of its controls and keys, and the one check that holds each
// window to it: the program started on the demo's data (program.cpp), the window opened through
// its menu item, brought into insert and edit with the keys of its navigator, and every row
// tried at the keyboard (provjera.cpp); and a saved row put into edit and saved with nothing typed
// read back unchanged (sacuvano.h). An area's windows are a table of TProzor beside the area's
// tests; KONTROLE_PROZORA makes the two tests of each (README.md of this folder).

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kontrole {

// The states of a row's data set, and sets of them.
enum TStanja : unsigned {
    Nikad = 0,
    Pregled = 1,  // browsing
    Unos = 2,     // inserting
    Izmjena = 4,  // editing
    // editing in a second mode the window starts its own way (a deregistration); tried only
    // where the window's Ulazi give a way into it
    Odjava = 8,
    UnosIIzmjena = Unos | Izmjena,
    Uvijek = Pregled | Unos | Izmjena | Odjava,
};

// A control bound to a field (or standing for one), and what the clerk may do with it.
struct TKontrola {
    const char *Ime;     // the component's name on the window
    const char *Naslov;  // its caption (or its label's)
    // The states in which the clerk changes it from the keyboard: reached by Tab (or by Put),
    // typed into, Space on a check box, an arrow in a list or a group, and its field changes
    // (read as a save reads it, also where the window's check refuses the unfinished row).
    // In every other state of the window's Stanja it is read-only: the same keys change nothing
    // (tried browsing only where no navigator's key brings its data set into that state).
    unsigned Mijenja = UnosIIzmjena;
    // Where the row holds only for some values of a field: "field=A,B" (an empty value: none).
    const char *Uvjet = "";
    // While it is read-only, Tab passes it by.
    bool VanTaba = false;
    // The states in which Tab must not reach it though the clerk may change it there (the
    // description takes it out of the tab order, or a box before it saves a new row when left):
    // the clerk clicks it.
    unsigned Klikom = Nikad;
    // The field's text in a new row (null: not checked).
    const char *Novi = nullptr;
    // What the clerk types ("" for a value of the control's kind).
    const char *Upis = "";
    // What the control then shows, where the description fixes it (a box that takes capitals;
    // null: not checked).
    const char *Prikaz = nullptr;
    // Keys pressed before the row's data set is brought into a state, or before the row is tried
    // (a page to show, which fills its records when it is shown; a search panel to fold).
    const char *Put = "";
    // A control clicked before, where it shows, for what no key of the description does (a search
    // part's expand button, an option that shows the box); "strip:caption" the tab of that caption
    // of a tab strip or a page control, where the description gives no key for the page.
    const char *Klik = "";
    // A control bound to no field: the data source and field it stands for. One that stands for
    // none (a search's box, a login's edits) is tried once, as the window stands: Pregled in
    // Mijenja says whether the clerk changes what it shows there.
    const char *Izvor = "";
    const char *Polje = "";
    // Why the window does otherwise than its description says (the description at fault).
    const char *Razlog = "";
    // The states of the window's Stanja the row is tried in: fewer where the control stands for
    // something else in another state (the pairing's side chooses the next new row's while browsing).
    unsigned Stanja = Uvijek;
    // Where no navigator's key brings the control's data set into insert or edit (a panel's own
    // "&Prijava"): the keys that do, or the name of the button the clerk clicks, from browsing;
    // Stanja names the state they bring it into.
    const char *Zapocni = "";
    // The row the window is moved to first ("field=value" of its first navigator's data set), where
    // it stays for the rows after: a payer that is registered, where another one is not.
    const char *Red = "";
};

// What a key does.
enum class TUcinak {
    Dijalog,       // a modal window of the class Cilj opens
    Prozor,        // a window of the class Cilj shows
    Fokus,         // the focus moves to the control Cilj
    Pritisnuto,    // the speed button Cilj goes down or up
    Nepritisnuto,  // the speed button Cilj stays as it was
    Vidljivo,      // the control Cilj shows
    Redovi,        // the grid (or another data control) Cilj shows rows: its data set open, not empty
    Prazno,        // the box Cilj, typed into first where empty (and the key pressed there), shows no text
    Odustano,      // the data set the key acts on browses again with the rows it had: its new or changed row dropped
    Stranica,      // the page Cilj is shown
    Tekst,         // the control Cilj shows another text (a calendar's date, a list's entries, a preview's page)
    Zatvoren,      // the window closes (the table's last key)
    Nista,         // no window opens or shows
    Uredjuje,      // the tree Cilj edits its selected node's text: its own editor shows
    // the tree Cilj shows its nodes afresh, the same node selected: a text the check puts into
    // the selected node is gone, the node at its place shows its own again
    Osvjezeno,
    Oznake,      // every node of the tree Cilj shows another picture: every mark switched
    Manje,       // the tree Cilj shows fewer nodes (records purged)
    Vise,        // the tree Cilj shows more nodes
    Kopirano,    // the clipboard holds a text that begins with Cilj (the check puts its own there first)
    Nekopirano,  // the clipboard holds no text that begins with Cilj
    Pitanje,     // a message box asks Cilj (answered as the window's Odgovori say, else Cancel)
};

struct TTipka {
    const char *Tipka;  // "F9", "Alt+T", "Ctrl+2", "Shift+F4", "F2"
    const char *Opis;   // what the description says it does
    TUcinak Ucinak;
    const char *Cilj;
    // The control that has the focus when it is pressed ("" : where the window puts it), and the
    // state of that control's data set (the window's first navigator's without a control).
    const char *Fokus = "";
    TStanja U = Pregled;
    // Keys pressed first, in that control.
    const char *Prije = "";
    const char *Uvjet = "";
    const char *Razlog = "";
    // Keys that show the control's page before its data set is brought into the state.
    const char *Put = "";
    // A control clicked then, where it shows, before the focus is put (TKontrola's Klik: a tab).
    const char *Klik = "";
};

// Text typed into a control as the clerk types it, then Tab.
struct TUpisTeksta {
    const char *Ime;
    const char *Tekst;
};

// A modal window that opens on the way into a state (a pick), and the clerk's answer: text typed
// into its controls, then keys, then a button clicked.
struct TOdgovor {
    const char *Klasa = "";
    std::vector<TUpisTeksta> Upis = {};
    const char *Tipke = "";
    const char *Dugme = "";
};

// How the window brings rows into a state where the navigator's keys do not: a mode its own
// button starts ("Alt+P"), a correction its own key starts ("Ctrl+Shift+I"). The keys, the modal
// window they open answered, then text typed into the window's controls. A data source with a
// way of its own is tried only in the states it has a way into.
struct TUlaz {
    TStanja Stanje;
    // "": the navigator's own way (its key, or a click of the platform's plain navigator)
    const char *Tipke;
    // The data source whose rows it brings into the state, and whose data set must then be in
    // it; "" every row of the window, the first navigator's data set in the state.
    const char *Izvor = "";
    TOdgovor Odgovor = {};
    std::vector<TUpisTeksta> Upis = {};
};

// A value that a rule of the window computes afresh when a saved row is put into edit and saved,
// so that the row saved with nothing typed may hold another there: the column, and the rule in
// words.
struct TIzracun {
    const char *Kolona;
    const char *Pravilo;
};

// What the check of a saved row kept needs of the window beyond its rows.
struct TSacuvan {
    // The row it edits ("field=value" of the first navigator's data set), where the window's own
    // refuses to be saved as it stands (a code list's group, which has no points).
    const char *Red = "";
    // Its ways into an edit, where the window's Ulazi lead to a row it cannot save as it stands.
    std::vector<TUlaz> Ulazi = {};
    std::vector<TIzracun> Izracuni = {};
    // The window saves only a changed row: one saved unchanged stays in entry.
    bool OstajeUUnosu = false;
};

struct TProzor {
    const char *Klasa;
    // The main menu's items down to the window's, captions as they stand.
    std::vector<const char *> Meni;
    // A window that no menu item opens (the login, the first-run settings, the calendar, a report
    // file's runner): the routine that shows it, in place of Meni; a modal one is checked while
    // its loop runs.
    void (*Otvori)() = nullptr;
    // A window that the menu's window opens, browsing: with this key pressed in the control Fokus
    // (or where the window puts the focus), and then a click of the button Dugme, its page shown
    // first (either alone will do: the key may show the page whose items the window opened reads).
    // A modal one is checked while its loop runs, another once it shows.
    const char *Tipka = "";
    const char *Fokus = "";
    const char *Dugme = "";
    // The button is a box the clerk double-clicks (a name box that opens a window).
    bool Dvoklik = false;
    // The buttons (mrYes ...) that answer, in order, the message boxes shown on the way to it
    // and while it is checked (the question of a window closed with unsaved changes).
    std::vector<int> Odgovori = {};
    // The row the menu's window is moved to before ("field=value" of its first navigator's data
    // set): the document whose items the window opened shows.
    const char *RedOtvaraca = "";
    // The row the window is moved to first ("field=value" of its first navigator's data set).
    const char *Red = "";
    // The states the rows are tried in: by default browsing too, where a data source that starts
    // no edit when typed into (the entry windows') leaves every control read-only.
    unsigned Stanja = Uvijek;
    // Text typed into the window the menu opens, once it is open (the person a card shows; for
    // a modal window, into the window that opens it).
    std::vector<TUpisTeksta> Pocetak = {};
    // The window's own ways into states (Odjava has none but these).
    std::vector<TUlaz> Ulazi = {};
    // Controls the description does not give the window: none of them may show.
    std::vector<const char *> Bez = {};
    TSacuvan Sacuvan = {};
    std::vector<TKontrola> Kontrole;
    std::vector<TTipka> Tipke;
};

// The window opened, every row tried; a row that fails is named with its caption.
void Provjeri(const TProzor &prozor);
// Whether the row is one the clerk changes in a plain edit of a stored row (not in a mode a panel
// of the window starts its own way).
bool Izmjenjiv(const TProzor &prozor, const TKontrola &red);
// The window opened, and a saved row of every data source the clerk edits there put into edit,
// passed through with Tab, typing nothing, and saved: read back, it holds what it held, column by
// column, but for the stamps of the save and the window's Izracuni. Nothing is told meanwhile.
void ProvjeriSacuvano(const TProzor &prozor);

std::string ImeTesta(const ::testing::TestParamInfo<TProzor> &info);
// A window is named by its class in the test's messages.
void PrintTo(const TProzor &prozor, std::ostream *out);

class TProvjera : public ::testing::TestWithParam<TProzor> {};

}  // namespace kontrole

// One test of each window of the table (a std::vector<kontrole::TProzor> or an array).
#define KONTROLE_PROZORA(Oblast, Tabela)                                                                               \
    class Oblast : public ::kontrole::TProvjera {};                                                                    \
    TEST_P(Oblast, KontroleITipke) { ::kontrole::Provjeri(GetParam()); }                                               \
    TEST_P(Oblast, SacuvanRedOstaje) { ::kontrole::ProvjeriSacuvano(GetParam()); }                                     \
    INSTANTIATE_TEST_SUITE_P(Prozori, Oblast, ::testing::ValuesIn(Tabela), ::kontrole::ImeTesta)
