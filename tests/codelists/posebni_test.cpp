// The lists whose windows behave in their own way, each beside a list that keeps the family's
// behaviour: what editing hides, what browsing allows, what PICK and closing do, the duplicate
// message, the date column's caption.

#include "modal.h"
#include "okvir.h"
#include "prozor.h"
#include "sifdb.h"

#include "codelists/BudzOrg.h"
#include "codelists/Drzave.h"
#include "codelists/Esencijalnost.h"
#include "codelists/NacinPrimjene.h"
#include "codelists/StatOsig.h"
#include "codelists/Strucne_Spreme.h"
#include "codelists/VrstePot.h"
#include "codelists/vrSTETroSkOVa.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

// The open MAINTAIN window of the list.
TSifarnikForm *otvori(bool (*azuriranje)())
{
    // A refusal is recorded but does not stop the search. The first code-list window among the
    // open forms is returned, so one left open from before could be taken for the new one; a test
    // therefore closes its window before opening the next.
    EXPECT_TRUE(azuriranje());
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto *f = dynamic_cast<TSifarnikForm *>(Screen->Forms(i)))
            return f;
    return nullptr;
}

class PosebniTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The frame comes first because MAINTAIN windows open as MDI children of it. Both calls do
        // their work once per process, so another suite may repeat them.
        glavniProzor();
        sifdb::spoji();
    }
    void SetUp() override
    {
        // The tests press insert and post, so the user must be one whose navigator has those
        // buttons.
        KorisnickoIme = "DEVELOPER";
        JezikKorisnika = 0;
    }
};

TEST_F(PosebniTest, EditingHidesTheTablePanelOrOnlyTheGrid)
{
    struct Case {
        bool (*azuriranje)();
        bool panelOstaje;
    };
    // After insert the status list must hide the whole panel, while the certificate list must keep
    // the panel and hide the grid inside it.
    for (const Case c : {Case{StatusOsiguranikaAzuriranje, false}, Case{VrstePotvrdaAzuriranje, true}}) {
        TSifarnikForm *f = otvori(c.azuriranje);
        ASSERT_NE(f, nullptr);
        testkit::pump();
        klik(f, nbInsert);
        // With the panel hidden this holds whatever the grid's own flag says. With the panel kept,
        // as in the second case, it holds only if the grid itself is hidden.
        EXPECT_FALSE(f->DBGrid1->Visible() && f->TabelaPanel->Visible()) << f->Caption();
        EXPECT_EQ(f->TabelaPanel->Visible(), c.panelOstaje) << f->Caption() << ": the record counter stays";
        klik(f, nbCancel);
        EXPECT_TRUE(f->DBGrid1->Visible());
        EXPECT_TRUE(f->TabelaPanel->Visible());
        zatvori(f);
    }
}

TEST_F(PosebniTest, BrowsingLeavesTheEditsReadOnlyOrEditable)
{
    struct Case {
        bool (*azuriranje)();
        bool uredjivo;
    };
    for (const Case c : {Case{StatusOsiguranikaAzuriranje, false}, Case{BudzetskeOrganizacijeAzuriranje, true}}) {
        TSifarnikForm *f = otvori(c.azuriranje);
        ASSERT_NE(f, nullptr);
        testkit::pump();
        // The state is checked first, so that the read-only flag below is known to be that of
        // browsing and not of a pending insert or edit.
        EXPECT_EQ(f->Upit()->State(), dsBrowse);
        EXPECT_EQ(!f->NazivBosanskiEdBox->ReadOnly(), c.uredjivo) << f->Caption();
        zatvori(f);
    }
}

TEST_F(PosebniTest, ShowingInstallsTheFocusHookUnlessOnlyActivationDoes)
{
    struct Case {
        bool (*azuriranje)();
        bool prikazPostavlja;
    };
    for (const Case c : {Case{StatusOsiguranikaAzuriranje, true}, Case{EsencijalnostAzuriranje, false}}) {
        TSifarnikForm *f = otvori(c.azuriranje);
        ASSERT_NE(f, nullptr);
        testkit::pump();
        // Opening the window may already have set the hook. Clearing it and calling FormShow
        // directly, with no activation in between, shows whether showing alone puts it back.
        Screen->OnActiveControlChange = nullptr;
        f->FormShow(f);
        EXPECT_EQ(bool(Screen->OnActiveControlChange), c.prikazPostavlja) << f->Caption();
        zatvori(f);
    }
}

TEST_F(PosebniTest, ClosingSetsTheCursorBackOnlyWhereTheListDoes)
{
    struct Case {
        bool (*azuriranje)();
        TCursor poslije;
    };
    for (const Case c : {Case{StatusOsiguranikaAzuriranje, crHourGlass}, Case{NaciniPrimjeneAzuriranje, crDefault}}) {
        TSifarnikForm *f = otvori(c.azuriranje);
        ASSERT_NE(f, nullptr);
        // The hourglass is set after opening, so what opening does to the cursor cannot affect the
        // result. An unchanged hourglass means that closing left the cursor alone; crDefault means
        // that closing reset it.
        Screen->SetCursor(crHourGlass);
        zatvori(f);
        EXPECT_EQ(Screen->Cursor(), c.poslije);
        // Restores the cursor for the next case and the tests after it, since the first case ends
        // with the hourglass still set.
        Screen->SetCursor(crDefault);
    }
}

// A PICK of the application's methods keeps the view the previous PICK left; the others start
// on the active rows.
TEST_F(PosebniTest, PickStartsOnTheActiveRowsOrKeepsTheLastView)
{
    // The step is set up before the PICK call, because that call returns only after the step has
    // closed the window. This one switches to all rows and cancels, which leaves a view for the
    // second PICK to find.
    WhenModal<TNacinPrimjeneForm> svi([](TNacinPrimjeneForm *f) {
        f->RadioButton2Click(f->RadioButton2);
        f->btnCancel->Click();
    });
    String id, b, h;
    TDateTime kad;
    EXPECT_FALSE(NaciniPrimjeneIzbor(id, b, h, kad));
    // Starts as the opposite of the expected value, so a step that did not run fails the test.
    bool filtrirano = true;
    WhenModal<TNacinPrimjeneForm> opet([&](TNacinPrimjeneForm *f) {
        filtrirano = f->Upit()->Filtered();
        f->btnCancel->Click();
    });
    EXPECT_FALSE(NaciniPrimjeneIzbor(id, b, h, kad));
    EXPECT_FALSE(filtrirano) << "the \"Svi podaci\" view of the last PICK";

    // The same two rounds on the status list must end the other way: filtrirano is false from the
    // first half, and the second window has to turn it true by opening filtered again.
    WhenModal<TStatusosigForm> status([](TStatusosigForm *f) {
        f->RadioButton2Click(f->RadioButton2);
        f->btnCancel->Click();
    });
    int sifra = 0;
    EXPECT_FALSE(StatusOsiguranikaIzbor(sifra, b, h, kad));
    WhenModal<TStatusosigForm> statusOpet([&](TStatusosigForm *f) {
        filtrirano = f->Upit()->Filtered();
        f->btnCancel->Click();
    });
    EXPECT_FALSE(StatusOsiguranikaIzbor(sifra, b, h, kad));
    EXPECT_TRUE(filtrirano);
}

TEST_F(PosebniTest, DuplicateCodeIsReportedInTheListsOwnWords)
{
    TSifarnikForm *f = otvori(VrsteTroskovaAzuriranje);
    ASSERT_NE(f, nullptr);
    testkit::pump();
    // Any existing code would do; the smallest is read from the table so that the test does not
    // depend on a fixed row.
    const String postojeca = String(sifdb::scalar("select min(trov_id) from developer.vrstetroskova"));
    klik(f, nbInsert);
    f->SifraEdBox->SetText(postojeca);
    // Both names are filled in, so the post is not stopped by a missing name before it reaches the
    // duplicate code.
    f->NazivBosanskiEdBox->SetText("Probni trošak");
    f->NAzivHrvatskiEdBox->SetText("Probni trošak");
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    klik(f, nbPost);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "Unešena šifra već postoji. Unesite drugu šifru !!");
    klik(f, nbCancel);
    zatvori(f);
}

// The checks take the code and the name before the other fields, wherever those stand.
TEST_F(PosebniTest, ChecksTakeTheNameBeforeFieldsAboveIt)
{
    TSifarnikForm *f = otvori(DrzaveAzuriranje);
    ASSERT_NE(f, nullptr);
    testkit::pump();
    klik(f, nbInsert);
    auto *oznaka = dynamic_cast<TDBEdit *>(f->FindComponent("KodA3EdBox"));
    ASSERT_NE(oznaka, nullptr);
    // Guards the premise of the test: if the A3 code did not stand above the name, the order of
    // the checks could not be told from the order on the screen.
    ASSERT_LT(oznaka->Top(), f->NazivBosanskiEdBox->Top());
    // The code is the one field filled in here. A check that went from top to bottom would stop at
    // the A3 code, so a message about the name shows that the name is checked first.
    f->SifraEdBox->SetText("999");
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    EXPECT_FALSE(f->provjera());
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "Morate unijeti naziv države !");
    klik(f, nbCancel);
    zatvori(f);
}

TEST_F(PosebniTest, QualificationsCallTheDateColumnTheLastChange)
{
    TSifarnikForm *f = otvori(StrucneSpremeAzuriranje);
    ASSERT_NE(f, nullptr);
    TDBGrid *grid = f->DBGrid1;
    // The date is the last column, so it is found from the column count and not by a fixed index.
    TColumn *datum = grid->Columns()->Items(grid->Columns()->Count() - 1);
    EXPECT_EQ(datum->FieldName(), "sysdatum");
    EXPECT_EQ(datum->Title()->Caption(), "Zadnja promjena");
    zatvori(f);
}

}  // namespace
