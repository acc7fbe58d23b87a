// The query wizard's pages and their controls.
#include "reports/Reportwizard.h"

#include "platform/core/formatsettings.h"
#include "platform/core/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/GradnjaFormi.h"
#include "shell/NovaKontrola.h"

namespace {

// The caption sits at top and the list starts 16 pixels lower, so height covers both: a call with
// top 8 and height 300 gives a list that starts at 24 and is 284 high.
TListBox *lista(TComponent *owner, TWinControl *parent, const char *ime, const char *naslov, int left, int top,
                int width, int height)
{
    NovaLabela(owner, parent, naslov, left, top, width);
    return NovaKontrola<TListBox>(owner, parent, ime, left, top + 16, width, height - 16);
}

// Puts the caption at top and the edit 16 below it with a fixed height of 21. A row placed at 8
// therefore ends at 45, which is why a second row of edits can start at 48.
TEdit *unos(TComponent *owner, TWinControl *parent, const char *ime, const char *naslov, int left, int top, int width)
{
    NovaLabela(owner, parent, naslov, left, top, width);
    return NovaKontrola<TEdit>(owner, parent, ime, left, top + 16, width, 21);
}

TComboBox *izbor(TComponent *owner, TWinControl *parent, const char *ime, const char *naslov, int left, int top,
                 int width)
{
    // Without a caption no label is made, yet the box keeps its place 16 below top, so it still
    // lines up with captioned neighbours.
    if (naslov)
        NovaLabela(owner, parent, naslov, left, top, width);
    auto *c = NovaKontrola<TComboBox>(owner, parent, ime, left, top + 16, width, 21);
    // This style takes no typed text: a value has to be among the items before it can be chosen.
    c->SetStyle(csDropDownList);
    return c;
}

// Here top is the button's own edge, with no room added for a caption. A button beside an edit
// therefore gets the edit's top plus 16: btnIzrazUslova is at 24 next to editUslov at 8.
TButton *dugme(TComponent *owner, TWinControl *parent, const char *ime, const char *naslov, int left, int top,
               int width = 150)
{
    return NovoDugmeNa(owner, parent, ime, naslov, nullptr, left, top, width);
}

// A list's two delete buttons, under it.
void dugmadBrisanja(TComponent *owner, TWinControl *parent, const char *ime, TButton *&jedan, TButton *&svi,
                    const char *naslovSvih, int left, int top)
{
    // Both component names are built from ime, so btnIzbrisiVezu gives btnIzbrisiVezuRed and
    // btnIzbrisiVezuSve; a lookup by name needs the suffix. The UTF-8 temporary lives to the end
    // of the full expression, so its c_str() stays valid during the call.
    jedan = dugme(owner, parent, (String(ime) + "Red").toUtf8().c_str(), "Izbriši označeni red", left, top, 140);
    svi = dugme(owner, parent, (String(ime) + "Sve").toUtf8().c_str(), naslovSvih, left + 146, top, 140);
}

// Without a group index a speed button springs back after a click; napraviUslove sets the groups
// that let these stay down.
TSpeedButton *prekidac(TComponent *owner, TWinControl *parent, const char *ime, const char *naslov, int left, int top)
{
    auto *b = NovaKontrola<TSpeedButton>(owner, parent, ime, left, top, 50, 23);
    b->SetCaption(naslov);
    return b;
}

}  // namespace

// The sheets come first because the page methods use them as parents, and povezi comes last, when
// the napravi methods have set their controls. The class gives the control pointers no initial
// value, so nothing may read one before the method that makes it has run.
TReportwizardForm::TReportwizardForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("ReportwizardForm");
    SetCaption("Dizajner izvještaja");
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(760);
    SetClientHeight(520);
    SetMinTrackSize(520, 428);

    PC1 = NovaKontrola<TPageControl>(this, this, "PC1", 0, 0, 760, 360);
    // The form owns each sheet and frees it, while SetPageControl puts it into PC1. Tabs stand in
    // the order of the calls below, so moving a call moves its page.
    auto stranica = [this](const char *ime, const char *naslov) {
        auto *s = new TTabSheet(this);
        s->SetName(ime);
        s->SetCaption(naslov);
        s->SetPageControl(PC1);
        return s;
    };
    TabTabele = stranica("TabTabele", "Tabele");
    TabVeze = stranica("TabVeze", "Veze");
    TabPolja = stranica("TabPolja", "Polja (baza)");
    TabParametri = stranica("TabParametri", "Parametri");
    TabUslovi = stranica("TabUslovi", "Uslovi");
    TabGrupe = stranica("TabGrupe", "Grupe");
    TabSortiranje = stranica("TabSortiranje", "Sortiranje");
    TabSumarna = stranica("TabSumarna", "Polja (sumarna)");

    napraviTabele();
    napraviVeze();
    napraviPolja();
    napraviParametre();
    napraviUslove();
    napraviGrupe();
    napraviSortiranje();
    napraviSumarna();
    napraviDugmad();
    povezi();
}

void TReportwizardForm::napraviTabele()
{
    FLB1 = lista(this, TabTabele, "FLB1", "Tabele u bazi podataka", 8, 8, 300, 300);
    // Several database tables can be marked for one click of btnDodajTabelu.
    FLB1->SetMultiSelect(true);
    btnDodajTabelu = dugme(this, TabTabele, "btnDodajTabelu", "Dodaj novu tabelu", 316, 60);
    btnIzbaciTabelu = dugme(this, TabTabele, "btnIzbaciTabelu", "Izbaci tabelu", 316, 100);
    btnIzbaciSveTabele = dugme(this, TabTabele, "btnIzbaciSveTabele", "Izbaci sve tabele", 316, 130);
    LB2 = lista(this, TabTabele, "LB2", "Tabele u upitu (u FROM klauzuli)", 474, 8, 270, 300);
}

void TReportwizardForm::napraviVeze()
{
    TabelaLijevi = izbor(this, TabVeze, "TabelaLijevi", "Tabela (lijevo)", 8, 8, 170);
    KolonaLijevi = izbor(this, TabVeze, "KolonaLijevi", "Kolona (lijevo)", 184, 8, 150);
    Veza = izbor(this, TabVeze, "Veza", "Veza", 340, 8, 160);
    // The dash takes index 0, so each kind of join sits one place later than in VrsteVeze: item 7
    // is VrsteVeze[6], the left outer join. The texts go in unchanged because TekstVeze compares
    // the text it is given with that array.
    Veza->Items()->Add("-");
    for (const char *v : VrsteVeze)
        Veza->Items()->Add(v);
    TabelaDesni = izbor(this, TabVeze, "TabelaDesni", "Tabela (desno)", 506, 8, 120);
    KolonaDesni = izbor(this, TabVeze, "KolonaDesni", "Kolona (desno)", 632, 8, 116);
    btnDodajVezu = dugme(this, TabVeze, "btnDodajVezu", "Dodaj kao novi red", 8, 56);
    btnZapamtiVezu = dugme(this, TabVeze, "btnZapamtiVezu", "Zapamti izmjene", 164, 56);
    lboxVeze = lista(this, TabVeze, "lboxVeze", "Veze među tabelama", 8, 90, 740, 200);
    dugmadBrisanja(this, TabVeze, "btnIzbrisiVezu", btnIzbrisiVezu, btnIzbrisiVeze, "Izbriši čitavu listu", 8, 296);
}

void TReportwizardForm::napraviPolja()
{
    TV1 = NovaKontrola<TTreeView>(this, TabPolja, "TV1", 8, 8, 240, 320);
    TV1->SetReadOnly(true);
    // Keeps the chosen node highlighted while the focus is in the edits or on the buttons beside
    // the tree.
    TV1->SetHideSelection(false);
    // It shares the tree's top left corner, which works only while it stays invisible.
    cboxSvapolja = NovaKontrola<TComboBox>(this, TabPolja, "cboxSvapolja", 8, 8, 10, 21);
    cboxSvapolja->SetVisible(false);
    editSelekcija = unos(this, TabPolja, "editSelekcija", "Polje ili izraz", 256, 8, 330);
    btnIzrazPolja = dugme(this, TabPolja, "btnIzrazPolja", "Definisanje SQL izraza", 594, 24);
    editNazivkolone = unos(this, TabPolja, "editNazivkolone", "Naziv kolone", 256, 48, 330);
    btnDodajPolje = dugme(this, TabPolja, "btnDodajPolje", "Dodaj kao novi red", 256, 92, 160);
    btnDodajNaPolje = dugme(this, TabPolja, "btnDodajNaPolje", "Dodaj na prethodni sadržaj polja", 420, 92, 170);
    btnDodajSvaPolja = dugme(this, TabPolja, "btnDodajSvaPolja", "Dodaj sva polja iz tabele", 594, 92);
    cboxDistinct = NovaKontrola<TCheckBox>(this, TabPolja, "cboxDistinct", 594, 60, 150, 17);
    cboxDistinct->SetCaption("Isključi duplikate");
    LB3 = lista(this, TabPolja, "LB3", "Polja u upitu (u SELECT klauzuli)", 256, 124, 492, 176);
    // The list with its caption runs from 124 to 300, so the delete buttons start at 304.
    dugmadBrisanja(this, TabPolja, "btnIzbrisiPolje", btnIzbrisiPolje, btnIzbrisiPolja, "Izbriši čitavu listu", 256,
                   304);
}

void TReportwizardForm::napraviParametre()
{
    editImeparam = unos(this, TabParametri, "editImeparam", "Ime parametra", 8, 8, 180);
    // Typed letters turn into capitals, so two parameter names that differ only in case cannot be
    // typed here.
    editImeparam->SetCharCase(ecUpperCase);
    cmboxTipparametra = izbor(this, TabParametri, "cmboxTipparametra", "Tip parametra", 196, 8, 150);
    // The empty first item is the state with no type chosen. It shifts the types by one: item 1 is
    // NaziviTipovaParametra[0], so an item index has to be lowered by one before it is used with
    // that array.
    cmboxTipparametra->Items()->Add("");
    for (const String &tip : NaziviTipovaParametra)
        cmboxTipparametra->Items()->Add(tip);
    cmboxSifrarnik = izbor(this, TabParametri, "cmboxSifrarnik", "Šifarnik", 354, 8, 250);
    editMaxduzina = unos(this, TabParametri, "editMaxduzina", "Max. dužina", 612, 8, 80);
    editDefvalue = unos(this, TabParametri, "editDefvalue", "Default vrijednost", 8, 48, 180);
    // Placed by hand against editDefvalue: 8 + 180 plus a gap of 2 gives left 190, and 48 + 16
    // gives the edit's own top of 64.
    spbtnPozivforme = NovaKontrola<TSpeedButton>(this, TabParametri, "spbtnPozivforme", 190, 64, 23, 21);
    spbtnPozivforme->SetCaption("...");
    editPitanje = unos(this, TabParametri, "editPitanje", "Pitanje", 220, 48, 260);
    editTekst = unos(this, TabParametri, "editTekst", "Tekst na izvještaju", 488, 48, 260);
    btnDodajParametar = dugme(this, TabParametri, "btnDodajParametar", "Dodaj kao novi red", 8, 92);
    btnZapamtiParametar = dugme(this, TabParametri, "btnZapamtiParametar", "Zapamti izmjene", 164, 92);
    btnOcistiParametar = dugme(this, TabParametri, "btnOcistiParametar", "Očisti polja", 320, 92);
    lboxParametri = lista(this, TabParametri, "lboxParametri", "Parametri izvještaja", 8, 124, 740, 176);
    dugmadBrisanja(this, TabParametri, "btnIzbrisiParametar", btnIzbrisiParametar, btnIzbrisiParametre,
                   "Izbriši čitavu listu", 8, 304);
}

void TReportwizardForm::napraviUslove()
{
    editUslov = unos(this, TabUslovi, "editUslov", "Uslov", 8, 8, 560);
    btnIzrazUslova = dugme(this, TabUslovi, "btnIzrazUslova", "Definisanje SQL izraza", 576, 24);
    spbtnAND = prekidac(this, TabUslovi, "spbtnAND", "AND", 8, 52);
    spbtnOR = prekidac(this, TabUslovi, "spbtnOR", "OR", 60, 52);
    // One shared group index makes AND and OR exclude each other: pressing one releases the other.
    for (TSpeedButton *b : {spbtnAND, spbtnOR})
        b->SetGroupIndex(1);
    // This group does not allow all its buttons up, so once AND is down one of the two stays
    // pressed and a new condition has a connective to take.
    spbtnAND->SetDown(true);
    spbtnNOT = prekidac(this, TabUslovi, "spbtnNOT", "NOT", 124, 52);
    // A group of its own keeps NOT from releasing AND or OR. The index must not be zero, or the
    // button would not stay down, and AllowAllUp lets a second click release it.
    spbtnNOT->SetGroupIndex(2);
    spbtnNOT->SetAllowAllUp(true);
    btnDodajUslov = dugme(this, TabUslovi, "btnDodajUslov", "Dodaj kao novi uslov", 190, 51);
    btnZapamtiUslov = dugme(this, TabUslovi, "btnZapamtiUslov", "Zapamti izmjene", 346, 51);
    btnOcistiUslov = dugme(this, TabUslovi, "btnOcistiUslov", "Očisti polje", 502, 51);
    LB6 = lista(this, TabUslovi, "LB6", "Uslovi", 8, 84, 740, 216);
    dugmadBrisanja(this, TabUslovi, "btnIzbrisiUslov", btnIzbrisiUslov, btnIzbrisiUslove, "Izbriši čitavu listu", 8,
                   304);
}

void TReportwizardForm::napraviGrupe()
{
    lboxPolja3 = lista(this, TabGrupe, "lboxPolja3", "Polja u upitu", 8, 8, 320, 320);
    // Both lists on this page take several marks, so groups can be added or removed in one go.
    lboxPolja3->SetMultiSelect(true);
    btnDodajGrupu = dugme(this, TabGrupe, "btnDodajGrupu", "Dodaj  >>", 336, 80, 80);
    btnIzbaciGrupu = dugme(this, TabGrupe, "btnIzbaciGrupu", "<<  Izbaci", 336, 120, 80);
    btnIzbaciGrupe = dugme(this, TabGrupe, "btnIzbaciGrupe", "Izbriši čitavu listu", 336, 160, 80);
    lboxPoljagroup = lista(this, TabGrupe, "lboxPoljagroup", "Grupisanje (GROUP BY)", 424, 8, 324, 320);
    lboxPoljagroup->SetMultiSelect(true);
}

void TReportwizardForm::napraviSortiranje()
{
    lboxPolja2 = lista(this, TabSortiranje, "lboxPolja2", "Polja u upitu", 8, 8, 320, 320);
    lboxPolja2->SetMultiSelect(true);
    RG1 = NovaKontrola<TRadioGroup>(this, TabSortiranje, "RG1", 336, 24, 80, 60);
    RG1->SetCaption("Smjer");
    // The bracketed letters are the ones StavkaSortiranja puts before a label, U for ascending and
    // S for descending. Ascending is index 0 and descending index 1, so swapping these lines
    // changes the meaning of the item index.
    RG1->Items()->Add("(U)zlazno");
    RG1->Items()->Add("(S)ilazno");
    // A radio group starts with nothing chosen, index -1; this gives sorting a direction from the
    // start.
    RG1->SetItemIndex(0);
    btnDodajSort = dugme(this, TabSortiranje, "btnDodajSort", "Dodaj  >>", 336, 100, 80);
    btnIzbaciSort = dugme(this, TabSortiranje, "btnIzbaciSort", "<<  Izbaci", 336, 140, 80);
    lboxPoljasort = lista(this, TabSortiranje, "lboxPoljasort", "Sortiranje (ORDER BY)", 424, 8, 324, 320);
}

void TReportwizardForm::napraviSumarna()
{
    editPoljesum = unos(this, TabSumarna, "editPoljesum", "Naziv sumarnog polja", 8, 8, 180);
    cboxPoljasum = izbor(this, TabSumarna, "cboxPoljasum", "Polje", 196, 8, 180);
    cboxSumfunkcija = izbor(this, TabSumarna, "cboxSumfunkcija", "Funkcija", 384, 8, 120);
    // The empty entry lets the user go back to no function, which a drop-down list offers only as
    // an item. With it SUM is item 1 and MAX item 5.
    for (const char *f : {"", "SUM", "AVERAGE", "COUNT", "MIN", "MAX"})
        cboxSumfunkcija->Items()->Add(f);
    cboxFormat = NovaKontrola<TCheckBox>(this, TabSumarna, "cboxFormat", 512, 8, 120, 17);
    cboxFormat->SetCaption("Format");
    // The check box stands where a caption would, so the edit is made directly at 24, level with
    // the boxes to its left.
    editFormat = NovaKontrola<TEdit>(this, TabSumarna, "editFormat", 512, 24, 236, 21);
    // The mask in the platform's separators.
    String maska = "###,###,###,###,##0.00";
    // Each character is tested once, which matters when the two separators change places: with a
    // dot for thousands and a comma for decimals the mask becomes ###.###.###.###.##0,00. Two
    // replacements in a row would change the first one's results again. c is a reference, so the
    // loop rewrites maska itself.
    for (char16_t &c : maska.utf16())
        c = c == u',' ? FormatSettings().ThousandSeparator : c == u'.' ? FormatSettings().DecimalSeparator : c;
    editFormat->SetText(maska);
    btnDodajSumarno = dugme(this, TabSumarna, "btnDodajSumarno", "Dodaj kao novo polje", 8, 56);
    btnZapamtiSumarno = dugme(this, TabSumarna, "btnZapamtiSumarno", "Zapamti izmjene", 164, 56);
    // A condition of summing: never shown, its text goes nowhere.
    gboxUslov = NovaKontrola<TGroupBox>(this, TabSumarna, "gboxUslov", 320, 40, 428, 46);
    gboxUslov->SetCaption("Uslov");
    gboxUslov->SetVisible(false);
    // The group box is the parent, so the edit is placed relative to it and disappears with it.
    editUslovsum = NovaKontrola<TEdit>(this, gboxUslov, "editUslovsum", 8, 16, 412, 21);
    lboxPoljasumarna = lista(this, TabSumarna, "lboxPoljasumarna", "Sumarna polja", 8, 90, 740, 210);
    dugmadBrisanja(this, TabSumarna, "btnIzbrisiSumarno", btnIzbrisiSumarno, btnIzbrisiSumarna, "Izbriši čitavu listu",
                   8, 304);
}

void TReportwizardForm::napraviDugmad()
{
    // The parent is the form, not a sheet, and PC1 ends at 360, so the memo and the buttons beside
    // it stay in view whichever tab is open.
    Memo1 = NovaKontrola<TMemo>(this, this, "Memo1", 8, 382, 520, 130);
    NovaLabela(this, this, "Informacije o tabelama i/ili kolonama", 8, 366, 300);
    Memo1->SetReadOnly(true);
    btnSQLUpit = dugme(this, this, "btnSQLUpit", "SQL upit", 544, 382, 100);
    btnExecSQL = dugme(this, this, "btnExecSQL", "Rezultat upita", 650, 382, 100);
    btnIzgled = dugme(this, this, "btnIzgled", "Prihvati", 544, 486, 100);
    btnPonisti = dugme(this, this, "btnPonisti", "Poništi", 650, 486, 100);
    // A modal result on a button closes the modal form without a click handler: mrYes when the
    // author accepts, mrCancel when they give up. The value is what tells the two endings apart.
    btnIzgled->SetModalResult(mrYes);
    btnPonisti->SetModalResult(mrCancel);
}
