/*
 * Runs a modal dialog that puts together one SQL expression in a single edit box. Two static
 * tables are poured into tree views, each node keeping an integer kind in its Data pointer. Every
 * insertion follows the same path: the box's text and selection are copied into a TIzraz, a helper
 * from IzrazUmetanje changes the copy, and the copy is written back. EditExpression is the way in:
 * it creates the form, fills the box and the two combo boxes, shows it, and hands back the edited
 * or the original text. FormShow and FormClose are a pair, the one installing the focus
 * highlighting and the other removing it.
 */
#include "reports/KreiranjeIzraza.h"

#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "reports/IzrazUmetanje.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/Localise.h"
#include "shell/NovaKontrola.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace {

// A node of the trees: a group (kind 0) or an entry with the kind of its template.
struct TCvor {
    // Shown as the node's caption and also handed to the insertion helpers, so changing a caption
    // here changes what they receive as the operator or function.
    const char *Tekst;
    // Entries written as {"ABS"} get 10, the lowest kind that can be inserted; the handlers refuse
    // anything below it.
    int Vrsta = 10;
    // Empty unless given, so an entry can be written with one or two values. The vector holds the
    // type still being defined, which std::vector allows since C++17.
    std::vector<TCvor> Djeca = {};
};

// Kind 0 is below the limit of 10, so a selected group leaves the insert button disabled and a
// double click on it inserts nothing.
TCvor grupa(const char *tekst, std::vector<TCvor> djeca) { return {tekst, 0, std::move(djeca)}; }

// Used twice in the function table, under the GROUP BY and the analytic functions. It returns by
// value, so each group holds its own copy of the nine entries.
std::vector<TCvor> regr()
{
    std::vector<TCvor> v;
    for (const char *f : {"REGR_SLOPE", "REGR_INTERCEPT", "REGR_COUNT", "REGR_R2", "REGR_AVGX", "REGR_AVGY", "REGR_SXX",
                          "REGR_SYY", "REGR_SXY"})
        v.push_back({f, 20});
    return v;
}

// Built on the first call and kept for the life of the program; later forms fill their tree from
// the same table. The order here is the order on screen.
const std::vector<TCvor> &operatori()
{
    static const std::vector<TCvor> stablo = {
        grupa("Aritmetički", {{"+"}, {"-"}, {"/"}, {"*"}}),
        grupa("Spajanje stringova", {{"||"}}),
        grupa("Poređenje", {{"="},
                            {"<>"},
                            {">"},
                            {"<"},
                            {">="},
                            {"<="},
                            {"IN", 20},
                            {"NOT IN", 20},
                            {"ANY", 40},
                            {"SOME", 40},
                            {"ALL", 40},
                            {"BETWEEN ... AND ..."},
                            {"EXISTS"},
                            {"LIKE", 30},
                            {"NOT LIKE", 30},
                            {"IS NULL"},
                            {"IS NOT NULL"}}),
        grupa("Logički", {{"NOT"}, {"AND"}, {"OR"}}),
    };
    return stablo;
}

// The same name may stand in several groups, as ADD_MONTHS and AVG do. That is harmless because
// insertion goes by the selected node's own text and kind and never looks a name up in the table.
// An entry's kind therefore has to be right in each place where the entry is repeated.
const std::vector<TCvor> &funkcije()
{
    static const std::vector<TCvor> stablo = {
        grupa("SINGLE-ROW funkcije",
              {grupa("Funkcije nad brojevima", {{"ABS"},       {"ACOS"},       {"ADD_MONTHS", 20}, {"ATAN"},
                                                {"ATAN2", 20}, {"BITAND", 20}, {"CEIL"},           {"COS"},
                                                {"COSH"},      {"EXP"},        {"FLOOR"},          {"LN"},
                                                {"LOG", 20},   {"MOD", 20},    {"POWER", 20},      {"ROUND", 20},
                                                {"SIGN"},      {"SIN"},        {"SINH"},           {"SQRT"},
                                                {"TAN"},       {"TANH"},       {"TRUNC", 20}}),
               grupa("Funkcije nad stringovima 1", {{"CHR"},
                                                    {"CONCAT", 20},
                                                    {"INITCAP"},
                                                    {"LOWER"},
                                                    {"LPAD", 30},
                                                    {"LTRIM", 20},
                                                    {"REPLACE", 30},
                                                    {"RPAD", 30},
                                                    {"RTRIM", 20},
                                                    {"SOUNDEX"},
                                                    {"SUBSTR", 30},
                                                    {"SUBSTRB", 30},
                                                    {"TRANSLATE", 30},
                                                    {"TRIM", 21},
                                                    {"UPPER"}}),
               grupa("Funkcije nad stringovima 2", {{"ASCII"}, {"INSTR", 20}, {"INSTRB", 20}, {"LENGTH"}, {"LENGTHB"}}),
               grupa("Funkcije nad datumom", {{"ADD_MONTHS", 20},
                                              {"LAST_DAY"},
                                              {"MONTHS_BETWEEN", 20},
                                              {"NEW_TIME", 30},
                                              {"NEXT_DAY", 20},
                                              {"ROUND", 20},
                                              {"SYSDATE", 11},
                                              {"TRUNC", 20}}),
               grupa("Funkcije za konverziju", {{"CHARTOROWID"},
                                                {"CONVERT", 30},
                                                {"HEXTOROW"},
                                                {"NUMTODSINTERVAL", 20},
                                                {"NUMTOYMINTERVAL", 20},
                                                {"RAWTOHEX"},
                                                {"ROWIDTOCHAR"},
                                                {"TO_CHAR    (konverzija datuma)", 22},
                                                {"TO_CHAR    (konverzija broja)", 22},
                                                {"TO_DATE", 20},
                                                {"TO_LOB"},
                                                {"TO_MULTI_BYTE"},
                                                {"TO_NUMBER", 20},
                                                {"TO_SINGLE_BYTE"},
                                                {"TRANSLATE ... USING", 22}}),
               grupa("Ostale SINGLE-ROW funkcije", {{"BFILENAME", 20},
                                                    {"DUMP", 40},
                                                    {"GREATEST"},
                                                    {"LEAST"},
                                                    {"NVL", 20},
                                                    {"NVL2", 30},
                                                    {"USER", 11},
                                                    {"USERENV"},
                                                    {"VSIZE"}})}),
        grupa("GROUP BY funkcije", {{"AVG"},
                                    {"CORR", 20},
                                    {"COUNT"},
                                    {"COVAR_POP", 20},
                                    {"COVAR_SAMP", 20},
                                    {"GROUPING"},
                                    {"MAX"},
                                    {"MIN"},
                                    grupa("REGR_ funkcije", regr()),
                                    {"STDDEV"},
                                    {"STDDEV_POP"},
                                    {"STDDEV_SAMP"},
                                    {"SUM"},
                                    {"VAR_POP"},
                                    {"VAR_SAMP"},
                                    {"VARIANCE"}}),
        grupa("Analitičke funkcije", {{"AVG"},
                                      {"CORR", 20},
                                      {"COVAR_POP", 20},
                                      {"COVAR_SAMP", 20},
                                      {"COUNT"},
                                      {"DENSE_RANK", 13},
                                      {"LAG", 30},
                                      {"FIRST_VALUE"},
                                      {"LAST_VALUE"},
                                      {"LEAD", 30},
                                      {"MAX"},
                                      {"MIN"},
                                      {"NTILE"},
                                      {"PERCENT_RANK", 13},
                                      {"RATIO_TO_REPORT"},
                                      {"RANK", 13},
                                      grupa("REGR_", regr()),
                                      {"ROW_NUMBER", 13},
                                      {"STDDEV"},
                                      {"STDDEV_POP"},
                                      {"STDDEV_SAMP"},
                                      {"SUM"},
                                      {"VAR"},
                                      {"VAR_POP"},
                                      {"VAR_SAMP"},
                                      {"VARIANCE"},
                                      {"CUME_DIST", 13}}),
    };
    return stablo;
}

// Adds the nodes depth first, each one before its children, since a child needs its parent's node.
// A null roditelj puts nodes at the top level, and the recursion ends at entries whose Djeca is
// empty.
void napuni(TTreeView *tree, TTreeNode *roditelj, const std::vector<TCvor> &cvorovi)
{
    for (const TCvor &c : cvorovi) {
        // The kind itself is stored in the pointer, not an address: there is nothing to free, and
        // Data must not be dereferenced. vrsta turns it back into the number.
        TTreeNode *n = tree->Items()->AddChildObject(roditelj, c.Tekst, reinterpret_cast<void *>(intptr_t(c.Vrsta)));
        napuni(tree, n, c.Djeca);
    }
}

// No selection gives 0, the same as a group, so one test against 10 covers both cases.
int vrsta(const TTreeNode *n) { return n ? int(reinterpret_cast<intptr_t>(n->Data)) : 0; }

// Text and selection are taken together because an insertion depends on where the caret is and on
// what is selected.
TIzraz procitaj(const TEdit *e) { return {e->Text(), e->SelStart(), e->SelLength()}; }

// The order matters: the positions belong to the new text, so the text goes in first. As in VCL
// edits, setting the start collapses the selection, so the length comes last.
void upisi(TEdit *e, const TIzraz &izraz)
{
    e->SetText(izraz.Tekst);
    e->SetSelStart(izraz.SelStart);
    e->SetSelLength(izraz.SelLength);
}

// A null savjet leaves the button without a hint. The character and bracket buttons also pass a
// null ime, as the form keeps no member for them.
TSpeedButton *dugme(TComponent *owner, TWinControl *parent, const char *ime, const String &naslov, const char *savjet,
                    int left, int top, int width)
{
    auto *b = NovaKontrola<TSpeedButton>(owner, parent, ime, left, top, width, 23);
    b->SetCaption(naslov);
    if (savjet) {
        b->SetHint(savjet);
        b->SetShowHint(true);
    }
    return b;
}

// The 21 entries fill exactly three rows of seven, at tops 20, 46 and 72. A 22nd would start a row
// at 98 and run into the bracket buttons at 102.
const char *const SpecijalniZnakovi[] = {"-", "%", "_",  "\\", "/", "*", "+", "=", "?", "!", "#",
                                         "$", "@", "||", "€",  ";", ":", "~", "<", ">", "!="};

}  // namespace

TKreiranjeIzrazaForm::TKreiranjeIzrazaForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("KreiranjeIzrazaForm");
    SetCaption("Izraz");
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(700);
    SetClientHeight(400);
    SetMinTrackSize(672, 340);

    TPanel *vrh = NoviPanel(this, this, alTop, 44);
    NovaLabela(this, vrh, "Izraz", 8, 4, 100);
    editIzraz = NovaKontrola<TEdit>(this, vrh, "editIzraz", 8, 20, 684, 21);

    TPanel *dno = NoviPanel(this, this, alBottom, 36);
    // The two buttons stay in the middle when the window is resized.
    TPanel *sredina = NovaKontrola<TPanel>(this, dno, "PanelDugmadi", 258, 2, 184, 32);
    sredina->SetBevelOuter(bvNone);
    TBitBtn *prihvati = NovoDugme(this, sredina, "Prihvati", 0);
    // A modal result on a button closes the dialog with that value. EditExpression takes the
    // edited text for mrOk alone.
    prihvati->SetModalResult(mrOk);
    TBitBtn *ponisti = NovoDugme(this, sredina, "Poništi", 92);
    ponisti->SetModalResult(mrCancel);
    // With the starting width this gives (700 - 184) / 2 = 258, the same left edge the panel is
    // created with.
    dno->OnResize = [dno, sredina](TObject *) { sredina->SetLeft((dno->Width() - sredina->Width()) / 2); };

    TPanel *sadrzaj = NoviPanel(this, this, alClient, 0);
    NovaLabela(this, sadrzaj, "SQL operatori", 8, 4, 200);
    tvOperator = NovaKontrola<TTreeView>(this, sadrzaj, "tvOperator", 8, 20, 200, 240);
    spbtnDodajoperator = dugme(this, sadrzaj, "spbtnDodajoperator", "Ubaci operator u izraz", nullptr, 8, 264, 200);
    NovaLabela(this, sadrzaj, "SQL funkcije", 216, 4, 220);
    tvFunkcija = NovaKontrola<TTreeView>(this, sadrzaj, "tvFunkcija", 216, 20, 230, 240);
    spbtnDodajfunkciju = dugme(this, sadrzaj, "spbtnDodajfunkciju", "Ubaci funkciju u izraz", nullptr, 216, 264, 230);
    for (TTreeView *t : {tvOperator, tvFunkcija}) {
        // The captions are what gets inserted, so the user must not edit them in place. The
        // selection stays visible without focus, so it can still be seen what the button below
        // will insert.
        t->SetReadOnly(true);
        t->SetHideSelection(false);
    }
    napuni(tvOperator, nullptr, operatori());
    napuni(tvFunkcija, nullptr, funkcije());

    // Special characters, seven to a row, then the bracket pairs.
    int i = 0;
    for (const char *znak : SpecijalniZnakovi) {
        // Entry 15, the semicolon, falls in column 1 of row 2: left 456 + 34 = 490, top 20 + 52 =
        // 72.
        TSpeedButton *b = dugme(this, sadrzaj, nullptr, znak, nullptr, 456 + (i % 7) * 34, 20 + (i / 7) * 26, 32);
        // The pointer is captured by value and points to a string literal, so it stays valid as
        // long as the button can be clicked.
        b->OnClick = [this, znak](TObject *) { DodajZnak(znak); };
        ++i;
    }
    // These are captions only, with a gap to make the pair readable. The inserted characters come
    // from the tables in DodajZagrade, which must keep the same order.
    const char *zagrade[3] = {"(  )", "'  '", "\"  \""};
    for (int tag = 1; tag <= 3; ++tag) {
        TSpeedButton *b = dugme(this, sadrzaj, nullptr, zagrade[tag - 1], nullptr, 456 + (tag - 1) * 50, 102, 48);
        b->Tag = tag;
        b->OnClick = [this, b](TObject *) { DodajZagrade(int(b->Tag)); };
    }
    spbtnReset = dugme(this, sadrzaj, "spbtnReset", "Vrati polazni sadržaj", nullptr, 456, 130, 116);
    spbtnObrisi = dugme(this, sadrzaj, "spbtnObrisi", "Obriši izraz", nullptr, 576, 130, 116);

    NovaLabela(this, sadrzaj, "Polja izvještaja", 456, 162, 236);
    cboxPolja = NovaKontrola<TComboBox>(this, sadrzaj, "cboxPolja", 456, 178, 206, 21);
    spbtnDodajpolje = dugme(this, sadrzaj, "spbtnDodajpolje", "+", "Ubaci sadržaj u izraz", 666, 177, 26);
    NovaLabela(this, sadrzaj, "Parametri izvještaja", 456, 206, 236);
    cboxParam = NovaKontrola<TComboBox>(this, sadrzaj, "cboxParam", 456, 222, 206, 21);
    spbtnDodajparametar = dugme(this, sadrzaj, "spbtnDodajparametar", "+", "Ubaci sadržaj u izraz", 666, 221, 26);
    for (TComboBox *c : {cboxPolja, cboxParam})
        c->SetStyle(csDropDownList);

    // An entry of the trees inserts; a group does not.
    for (auto [tree, button] : {std::pair{tvOperator, spbtnDodajoperator}, std::pair{tvFunkcija, spbtnDodajfunkciju}}) {
        // Nothing is selected yet, and OnChange will not come before the first selection.
        button->SetEnabled(false);
        // The init capture copies the pointer out of the structured binding, which a lambda cannot
        // capture by its plain name before C++20.
        tree->OnChange = [button = button](TObject *, TTreeNode *n) { button->SetEnabled(vrsta(n) >= 10); };
    }
    spbtnDodajoperator->OnClick = [this](TObject *) { DodajOperator(); };
    spbtnDodajfunkciju->OnClick = [this](TObject *) { DodajFunkciju(); };
    // Double click and Enter work on the tree directly and pass by the button's disabled state.
    // This is why DodajOperator and DodajFunkciju check the kind again themselves.
    tvOperator->OnDblClick = [this](TObject *) { DodajOperator(); };
    tvFunkcija->OnDblClick = [this](TObject *) { DodajFunkciju(); };
    tvOperator->OnKeyDown = [this](TObject *, WORD &key, TShiftState) {
        if (key == VK_RETURN)
            DodajOperator();
    };
    tvFunkcija->OnKeyDown = [this](TObject *, WORD &key, TShiftState) {
        if (key == VK_RETURN)
            DodajFunkciju();
    };
    spbtnDodajpolje->OnClick = [this](TObject *) { DodajPolje(); };
    spbtnDodajparametar->OnClick = [this](TObject *) { DodajParametar(); };
    // PolazniIzraz is read at the click, not here; EditExpression sets it after the constructor
    // has returned.
    spbtnReset->OnClick = [this](TObject *) { editIzraz->SetText(PolazniIzraz); };
    spbtnObrisi->OnClick = [this](TObject *) { editIzraz->Clear(); };

    // The predicate chooses which controls get the focus highlight: edits, memos, list boxes and
    // combo boxes, but not the trees or the buttons. Nothing is highlighted until FormShow
    // installs it.
    isticanje_ = new TIsticanjeFokusa(this, [](TWinControl *c) {
        return dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TMemo *>(c) || dynamic_cast<TCustomListBox *>(c) ||
               dynamic_cast<TComboBox *>(c);
    });
    OnShow = [this](TObject *s) { FormShow(s); };
    // Once shown and focused, the caret goes after the last character.
    OnActivate = [this](TObject *) {
        // The flag is used up by the first activation after a show. Without it, coming back from
        // another window would drop the user's selection and move the caret to the end.
        if (kursorNaKraj_) {
            kursorNaKraj_ = false;
            editIzraz->SetSelStart(editIzraz->Text().Length());
            editIzraz->SetSelLength(0);
        }
    };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// The caret cannot simply be placed here, because taking the focus afterwards may change the
// selection; the flag leaves that to OnActivate.
void TKreiranjeIzrazaForm::FormShow(TObject *)
{
    isticanje_->Instaliraj();
    SetActiveControl(editIzraz);
    kursorNaKraj_ = true;
}

void TKreiranjeIzrazaForm::FormClose(TObject *, TCloseAction &)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
}

// Does nothing for a group or for no selection. The edit box is rewritten as a whole from the
// changed copy, including the selection the helper leaves behind.
void TKreiranjeIzrazaForm::DodajOperator()
{
    TTreeNode *n = tvOperator->Selected();
    if (vrsta(n) < 10)
        return;
    TIzraz izraz = procitaj(editIzraz);
    UbaciOperator(izraz, n->Text(), vrsta(n));
    upisi(editIzraz, izraz);
}

void TKreiranjeIzrazaForm::DodajFunkciju()
{
    TTreeNode *n = tvFunkcija->Selected();
    if (vrsta(n) < 10)
        return;
    TIzraz izraz = procitaj(editIzraz);
    UbaciFunkciju(izraz, n->Text(), vrsta(n));
    upisi(editIzraz, izraz);
}

// Fields and parameters are inserted through here too, so a change in how characters go in also
// affects them.
void TKreiranjeIzrazaForm::DodajZnak(const String &znak)
{
    TIzraz izraz = procitaj(editIzraz);
    UbaciIza(izraz, znak);
    upisi(editIzraz, izraz);
}

void TKreiranjeIzrazaForm::DodajZagrade(int tag)
{
    static const char *const otvori[3] = {"(", "'", "\""};
    static const char *const zatvori[3] = {")", "'", "\""};
    // The tag is used as an index into both tables, less one, so values outside 1 to 3 have to
    // stop here.
    if (tag < 1 || tag > 3)
        return;
    TIzraz izraz = procitaj(editIzraz);
    UZagrade(izraz, otvori[tag - 1], zatvori[tag - 1]);
    upisi(editIzraz, izraz);
}

// The index is -1 until something is picked from the list, and then there is nothing to insert.
void TKreiranjeIzrazaForm::DodajPolje()
{
    if (cboxPolja->ItemIndex() >= 0)
        DodajZnak(cboxPolja->Text());
}

void TKreiranjeIzrazaForm::DodajParametar()
{
    // The colon makes the name a bind variable in Oracle SQL: the parameter DATUM goes in as
    // :DATUM.
    if (cboxParam->ItemIndex() >= 0)
        DodajZnak(":" + cboxParam->Text());
}

// Rezultat is written once, after the dialog has closed, so a caller may pass the same string as
// Izraz and Rezultat.
void EditExpression(const String &Izraz, const String &Polja, const String &Parametri, String &Rezultat)
{
    TKreiranjeIzrazaForm *f = nullptr;
    Localisation->CreateLocalisedForm(f);
    f->editIzraz->SetText(Izraz);
    f->PolazniIzraz = Izraz;
    // Each list is handled together with its own button. An empty list of lines disables both,
    // since there would be nothing to pick.
    for (auto [lista, dugme, linije] : {std::tuple{f->cboxPolja, f->spbtnDodajpolje, Polja},
                                        std::tuple{f->cboxParam, f->spbtnDodajparametar, Parametri}}) {
        lista->Items()->SetText(linije);
        lista->SetEnabled(lista->Items()->Count() > 0);
        dugme->SetEnabled(lista->Items()->Count() > 0);
    }
    // Cancelling and closing the window both end in something other than mrOk and give back Izraz.
    // The text must be read before the form is deleted.
    Rezultat = f->ShowModal() == mrOk ? f->editIzraz->Text() : Izraz;
    delete f;
}
