// "Izraz": what its trees, buttons and lists insert into the expression, at the caret or in place
// of the selection, and what it gives back on "Prihvati" and "Poništi".
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "reports/IzrazUmetanje.h"
#include "reports/KreiranjeIzraza.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The caret stands after the last character with nothing selected: "A " becomes {"A ", 2, 0}.
TIzraz izrazNaKraju(const char *tekst) { return {tekst, String(tekst).Length(), 0}; }
TIzraz izrazSav(const char *tekst) { return {tekst, 0, String(tekst).Length()}; }

// The kind number chooses the template, and operators and functions read it differently: 30 gives
// LIKE'%...%' for an operator but three parameters, SUBSTR(ime, par2, par3), for a function. A
// selection goes into the template as its first argument, or is dropped where the template has no
// place for one, as SYSDATE does with "x".
TEST(IzrazUmetanje, OperatorsAndFunctionsTakeTheirKindsTemplate)
{
    const struct {
        TIzraz prije;
        bool funkcija;
        const char *naziv;
        int vrsta;
        const char *poslije;
        // In every row but TO_CHAR the caret is the old start plus the length of the inserted
        // name, so it stops before the bracket or quote: "A" with IN gives 1 + 2 = 3. TO_CHAR,
        // listed with a description after its name, ends at 16, the end of the whole text.
        int kursor;
    } slucajevi[] = {
        {izrazNaKraju("A"), false, "IN", 20, "AIN( )", 3},
        {izrazNaKraju("A "), false, "LIKE", 30, "A LIKE'%'", 6},
        {izrazSav("A"), false, "NOT IN", 20, "NOT IN(A)", 6},
        {izrazSav("X"), false, "LIKE", 30, "LIKE'%X%'", 4},
        {izrazSav("O'Brien"), false, "LIKE", 30, "LIKE'%O''Brien%'", 4},
        {izrazSav("'ab'"), false, "NOT LIKE", 30, "NOT LIKE'%ab%'", 8},
        {{"A B", 1, 0}, false, "+", 10, "A+ B", 2},
        {izrazSav("ime"), true, "SUBSTR", 30, "SUBSTR(ime, par2, par3)", 6},
        {izrazNaKraju(""), true, "SYSDATE", 11, "SYSDATE", 7},
        {izrazSav("x"), true, "SYSDATE", 11, "SYSDATE", 7},
        {izrazNaKraju(""), true, "RANK", 13, "RANK()", 4},
        {izrazNaKraju(""), true, "ABS", 10, "ABS(param)", 3},
        {izrazNaKraju(""), true, "TRIM", 21, "TRIM(LEADING/TRAILING/BOTH par1 FROM par2)", 4},
        {izrazSav("d"), true, "TO_CHAR    (konverzija datuma)", 22, "TO_CHAR(d, par2)", 16},
        {izrazNaKraju(""), true, "DUMP", 40, "DUMP(par1, par2, par3, par4 )", 4},
    };
    for (const auto &s : slucajevi) {
        TIzraz izraz = s.prije;
        (s.funkcija ? UbaciFunkciju : UbaciOperator)(izraz, s.naziv, s.vrsta);
        EXPECT_EQ(izraz.Tekst, s.poslije) << s.naziv;
        EXPECT_EQ(izraz.SelStart, s.kursor) << s.naziv;
    }
    // Kind 0 goes with a group heading, which is no function, so nothing is inserted.
    TIzraz grupa = izrazNaKraju("A");
    UbaciFunkciju(grupa, "GROUP BY funkcije", 0);
    EXPECT_EQ(grupa, izrazNaKraju("A"));
}

// UbaciIza puts its text at SelStart + SelLength, so with "A" selected in "A B" it lands at 0 + 1
// and the selected text survives. UZagrade wraps the selection, or the whole text when nothing is
// selected, and leaves an empty expression empty.
TEST(IzrazUmetanje, CharactersGoAfterTheSelectionAndBracketsEncloseIt)
{
    TIzraz izraz{"A B", 0, 1};
    UbaciIza(izraz, ":OD");
    EXPECT_EQ(izraz.Tekst, "A:OD B");
    izraz = {"A B", 2, 1};
    UZagrade(izraz, "(", ")");
    EXPECT_EQ(izraz.Tekst, "A (B)");
    izraz = izrazNaKraju("A = 1");
    UZagrade(izraz, "'", "'");
    EXPECT_EQ(izraz.Tekst, "'A = 1'");
    izraz = izrazNaKraju("");
    UZagrade(izraz, "\"", "\"");
    EXPECT_EQ(izraz.Tekst, "");
}

// Runs the builder on the expression and lists; korak runs in it, which then ends with the
// result; what it gives back.
String uIzrazu(const std::function<void(TKreiranjeIzrazaForm *)> &korak, TModalResult rezultat, const char *izraz,
               const char *polja, const char *parametri)
{
    TTimer timer(nullptr);
    timer.SetInterval(20);
    // EditExpression returns only when the window closes, so the step has to run from a timer tick
    // inside the window's own message loop. Ticks before the builder is active and modal do
    // nothing.
    timer.OnTimer = [&](TObject *) {
        auto *f = dynamic_cast<TKreiranjeIzrazaForm *>(Screen->ActiveForm());
        if (!f || !f->Modal())
            return;
        // Stopped before korak runs, so that a later tick cannot run the step a second time if
        // korak processes events.
        timer.SetEnabled(false);
        korak(f);
        f->SetModalResult(rezultat);
    };
    timer.SetEnabled(true);
    String vraceno;
    EditExpression(izraz, polja, parametri, vraceno);
    return vraceno;
}

// Searches the nodes in tree order, headings included, and takes the first with exactly this text.
// A miss is recorded as a failure and gives nullptr.
TTreeNode *cvorIzraza(TTreeView *tree, const char *tekst)
{
    for (TTreeNode *n = tree->Items()->GetFirstNode(); n; n = n->GetNext())
        if (n->Text() == tekst)
            return n;
    ADD_FAILURE() << tekst;
    return nullptr;
}

TEST(KreiranjeIzraza, TheBuilderInsertsFromItsTreesAndListsAndGivesTheTextBack)
{
    testkit::uiApplication();
    const String rezultat = uIzrazu(
        [](TKreiranjeIzrazaForm *f) {
            EXPECT_EQ(f->editIzraz->SelStart(), 1);
            f->tvOperator->SetSelected(cvorIzraza(f->tvOperator, "Poređenje"));
            EXPECT_FALSE(f->spbtnDodajoperator->Enabled());
            f->tvOperator->SetSelected(cvorIzraza(f->tvOperator, "IN"));
            EXPECT_TRUE(f->spbtnDodajoperator->Enabled());
            f->DodajOperator();
            EXPECT_EQ(f->editIzraz->Text(), "AIN( )");
            f->editIzraz->SelectAll();
            f->tvFunkcija->SetSelected(cvorIzraza(f->tvFunkcija, "SUBSTR"));
            f->DodajFunkciju();
            EXPECT_EQ(f->editIzraz->Text(), "SUBSTR(AIN( ), par2, par3)");
            f->editIzraz->SetSelStart(f->editIzraz->Text().Length());
            f->cboxParam->SetItemIndex(1);
            f->DodajParametar();
            EXPECT_EQ(f->editIzraz->Text(), "SUBSTR(AIN( ), par2, par3):DO");
            f->DodajZagrade(1);
            EXPECT_EQ(f->editIzraz->Text(), "(SUBSTR(AIN( ), par2, par3):DO)");
            testkit::screenshot(f, "izraz");
        },
        mrOk, "A", "O.OSIG_ID\nO.OSIG_IME", "OD\nDO");
    EXPECT_EQ(rezultat, "(SUBSTR(AIN( ), par2, par3):DO)");

    // "Poništi" gives the starting expression back; no parameters, no parameter list.
    const String ponisteno = uIzrazu(
        [](TKreiranjeIzrazaForm *f) {
            EXPECT_FALSE(f->cboxParam->Enabled());
            EXPECT_FALSE(f->spbtnDodajparametar->Enabled());
            f->cboxPolja->SetItemIndex(0);
            f->DodajPolje();
            f->spbtnObrisi->Click();
            EXPECT_EQ(f->editIzraz->Text(), "");
            f->spbtnReset->Click();
            EXPECT_EQ(f->editIzraz->Text(), "B");
            // The text is changed again after the reset, so "B" coming back shows that cancelling
            // gives the starting expression and not the edit's last content.
            f->DodajPolje();
        },
        mrCancel, "B", "O.OSIG_ID", "");
    EXPECT_EQ(ponisteno, "B");
}

}  // namespace
