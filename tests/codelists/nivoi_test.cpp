// The hierarchical classifications: activities and occupations keep their codes' levels in the
// codes themselves, and the level boxes walk the tree down to the list.

#include "modal.h"
#include "nivoi.h"
#include "okvir.h"
#include "sifdb.h"

#include "codelists/Djelatnosti.h"
#include "codelists/Zanimanja.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

namespace {

// Opens the activity and occupation windows as an operator does and compares the level boxes, the
// list, the code check and the picks with rows in a real database. Maintenance tests call the
// opening function and then work on the global form pointer; pick tests first arm a WhenModal
// step, because the pick call returns only after that step has ended the dialog. Choices made with
// izaberi are read back from the box keys, the level queries in DMNomenkl and the current row of
// the list. Tables, queries and user globals are shared between tests, so a test closes its window
// and deletes the rows it added.
class NivoiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        glavniProzor();
        sifdb::spoji();
    }
    // Runs before each test, so the language that the pick test leaves at 3 does not reach the
    // next one. The user name matters too: the posting test expects it back in the saved row.
    void SetUp() override
    {
        KorisnickoIme = "DEVELOPER";
        JezikKorisnika = 0;
    }
};

// What the post's check says of a typed code, the names being filled.
TEST_F(NivoiTest, CodesAreCheckedByTheirLevels)
{
    struct Slucaj {
        // Opens the window the case belongs to, which lets one table serve both classifications.
        bool (*azuriranje)();
        const char *sifra;
        bool ispravna;
    };
    // Length decides the level. Activities pass with 2, 3 or 5 digits, so "0111" fails.
    // Occupations pass here with 1, 2 or 4 digits, or with 4 digits, a dot and 2 or 3 characters,
    // which may be letters: "7111.AB" passes, while "7111.1" is too short and "7111X22" lacks the
    // dot.
    const Slucaj slucajevi[] = {
        {DjelatnostiAzuriranje, "01", true},     {DjelatnostiAzuriranje, "011", true},
        {DjelatnostiAzuriranje, "01110", true},  {DjelatnostiAzuriranje, "0111", false},
        {DjelatnostiAzuriranje, "1A", false},    {DjelatnostiAzuriranje, "", false},
        {ZanimanjaAzuriranje, "7", true},        {ZanimanjaAzuriranje, "71", true},
        {ZanimanjaAzuriranje, "7111", true},     {ZanimanjaAzuriranje, "7111.11", true},
        {ZanimanjaAzuriranje, "7111.111", true}, {ZanimanjaAzuriranje, "7111.AB", true},
        {ZanimanjaAzuriranje, "7111.1", false},  {ZanimanjaAzuriranje, "71111", false},
        {ZanimanjaAzuriranje, "711111", false},  {ZanimanjaAzuriranje, "7111X22", false},
        {ZanimanjaAzuriranje, "7A", false},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.sifra);
        ASSERT_TRUE(s.azuriranje());
        // The activity pointer is tried first, so it must be null again once the occupation cases
        // start; the Close and pump ending each pass see to that. The cast gives both branches the
        // common base type.
        TSifarnikForm *f = DjelatnostiForm ? static_cast<TSifarnikForm *>(DjelatnostiForm) : ZanimanjaForm;
        testkit::pump();
        f->Upit()->Append();
        f->SifraEdBox->SetText(s.sifra);
        f->NazivBosanskiEdBox->SetText("Naziv");
        f->NAzivHrvatskiEdBox->SetText("Naziv");
        testkit::DialogScript dialogs;
        // Queued before the check runs, since the warning waits for an answer inside provjera. An
        // accepted code leaves it unused.
        dialogs.answer(mrOk);
        EXPECT_EQ(f->provjera(), s.ispravna);
        // The expected warning comes from the window's own description of the code field, so the
        // table needs no texts. For an accepted code, no request and an empty text compare equal.
        const String poruka = f->Opis().PoljeUloge(upSifra)->Poruka;
        EXPECT_EQ(dialogs.requests().empty() ? String() : dialogs.requests()[0].text, s.ispravna ? String() : poruka);
        // Drops the appended row, so no case is ever posted and the window closes without a
        // pending edit.
        f->Upit()->Cancel();
        f->Close();
        testkit::pump();
    }
}

// Opening puts every level on its first entry from the top; choosing an entry reads the levels
// below it afresh, sets its other box and finds it in the list.
TEST_F(NivoiTest, ChoosingAnEntryReadsTheLevelsBelow)
{
    ASSERT_TRUE(DjelatnostiAzuriranje());
    TDjelatnostiForm *f = DjelatnostiForm;
    ASSERT_NE(f->Nivoi, nullptr);
    auto &k = f->Nivoi->Kutije;
    ASSERT_EQ(k.size(), 3u);
    // With two boxes to a level, the third level's code box is number 6; in the five-level
    // occupation window the last one is number 10.
    EXPECT_EQ(k[0].Naziv->Name(), "DBLookupComboBox1");
    EXPECT_EQ(k[2].Sifra->Name(), "DBLookupComboBox6");
    const String prva = String(sifdb::scalar("select min(dje_id) from developer.djelatnosti "
                                             "where length(dje_id) = 2 and dje_status = '1'"));
    EXPECT_EQ(VarToStr(k[0].Sifra->KeyValue()), prva);
    EXPECT_EQ(VarToStr(k[0].Naziv->KeyValue()), prva);

    // Choosing 01 cascades: level two is read as 011 and 014 and settles on its first entry, 011,
    // which in turn makes level three read 01110 and 01130 and settle on 01110.
    izaberi(k[0].Naziv, "Biljna i stočarska proizvodnja i lov");
    EXPECT_EQ(VarToStr(k[0].Sifra->KeyValue()), "01");
    EXPECT_EQ(sifre(DMNomenkl->QueryDjelatnostiNivo2, "dje_id"), "011 014");
    EXPECT_EQ(VarToStr(k[1].Sifra->KeyValue()), "011");
    EXPECT_EQ(VarToStr(k[1].Naziv->KeyValue()), "011");
    EXPECT_EQ(sifre(DMNomenkl->QueryDjelatnostiNivo3, "dje_id"), "01110 01130");
    EXPECT_EQ(VarToStr(k[2].Sifra->KeyValue()), "01110");
    // The list stands on 01, not on 01110: the lower levels' automatic first entries do not move
    // it, only the operator's choice does.
    EXPECT_EQ(f->Upit()->FieldByName("dje_id")->AsString(), "01");

    izaberi(k[1].Sifra, "014");
    EXPECT_EQ(VarToStr(k[1].Naziv->KeyValue()), "014");
    EXPECT_EQ(sifre(DMNomenkl->QueryDjelatnostiNivo3, "dje_id"), "01410");
    EXPECT_EQ(f->Upit()->FieldByName("dje_id")->AsString(), "014");

    // a chosen entry switches the field filter off, so the list can show it
    TPretrazivanje &p = *f->Pretrazivanje;
    p.spbtnFilter->SetDown(true);
    p.spbtnFilter->Click();
    p.cmboPolje->SetItemIndex(1);
    p.editVrijednost->SetText("zgrad");
    // Proves that the filter has moved the list off 01410, so finding that row below must be the
    // work of the choice.
    EXPECT_NE(f->Upit()->FieldByName("dje_id")->AsString(), "01410");
    izaberi(k[2].Naziv, "Uzgoj muznih krava");
    EXPECT_FALSE(p.spbtnFilter->Down());
    EXPECT_EQ(f->Upit()->FieldByName("dje_id")->AsString(), "01410");
    f->Close();
    testkit::pump();
}

// "Aktivni podaci" keeps inactive entries out of the boxes, and with them the way to their
// children; "Svi podaci" brings them back.
TEST_F(NivoiTest, TheViewFiltersTheLevelsToo)
{
    // An active child under an inactive parent: 61 can be reached through the boxes only while 6
    // is shown.
    sifdb::exec("insert into developer.zanimanja (zan_id, zan_naziv_b, zan_naziv_h, zan_status) values "
                "('6', 'Poljoprivrednici (stari)', 'Poljoprivrednici (stari)', '0'), "
                "('61', 'Ratari', 'Ratari', '1')");
    ASSERT_TRUE(ZanimanjaAzuriranje());
    TZanimanjaForm *f = ZanimanjaForm;
    auto &k = f->Nivoi->Kutije;
    ASSERT_EQ(k.size(), 5u);
    EXPECT_EQ(k[4].Sifra->Name(), "DBLookupComboBox10");
    EXPECT_EQ(k[0].Sifra->Items()->IndexOf("6"), -1);
    f->RadioButton2->SetChecked(true);
    ASSERT_GE(k[0].Sifra->Items()->IndexOf("6"), 0);
    izaberi(k[0].Sifra, "6");
    EXPECT_EQ(sifre(DMNomenkl->QueryZanimanjaNivo2, "zan_id"), "61");
    f->RadioButton1->SetChecked(true);
    EXPECT_EQ(k[0].Sifra->Items()->IndexOf("6"), -1);
    f->Close();
    testkit::pump();
    sifdb::exec("delete from developer.zanimanja where zan_id in ('6', '61')");
}

// The pick shows the names of the operator's language, returns an active row's four values, and
// refuses an inactive one: the activity with a word, the occupation silently.
TEST_F(NivoiTest, PicksReturnActiveRowsOnly)
{
    sifdb::exec("insert into developer.djelatnosti (dje_id, dje_naziv_b, dje_naziv_h, dje_status) values "
                "('99', 'Ukinuta djelatnost', 'Ukinuta djelatnost', '0')");
    sifdb::exec("insert into developer.zanimanja (zan_id, zan_naziv_b, zan_naziv_h, zan_status) values "
                "('8', 'Ukinuto zanimanje', 'Ukinuto zanimanje', '0')");
    // The first pick must replace "x", and the value it leaves shows later that a refused pick
    // writes nothing.
    String id = "x", b, h;
    TDateTime datum;

    JezikKorisnika = 1;
    {
        // The levels are chosen from the top down because each choice refills the boxes below it.
        // The enclosing block destroys the timer before the next pick arms its own.
        WhenModal<TDjelatnostiForm> prihvati([](TDjelatnostiForm *f) {
            EXPECT_EQ(f->Nivoi->Kutije[0].Naziv->ListField(), "dje_naziv_b");
            EXPECT_EQ(f->DBGrid1->Columns()->Items(2)->Width(), 0) << "the Croatian name hidden";
            EXPECT_FALSE(f->UnosPanel->Visible());
            izaberi(f->Nivoi->Kutije[0].Sifra, "47");
            izaberi(f->Nivoi->Kutije[1].Sifra, "477");
            izaberi(f->Nivoi->Kutije[2].Sifra, "47730");
            f->btnOK->Click();
        });
        EXPECT_TRUE(DjelatnostiIzbor(id, b, h, datum));
        EXPECT_EQ(id + " " + b + " " + h, "47730 Apoteke Ljekarne");
    }
    JezikKorisnika = 3;
    {
        WhenModal<TDjelatnostiForm> prihvati([](TDjelatnostiForm *f) {
            EXPECT_EQ(f->Nivoi->Kutije[0].Naziv->ListField(), "dje_naziv_h");
            EXPECT_GT(f->DBGrid1->Columns()->Items(1)->Width(), 0);
            EXPECT_GT(f->DBGrid1->Columns()->Items(2)->Width(), 0);
            // Row 99 is inactive, so it can be located only after switching to the view of all
            // rows.
            f->RadioButton2->SetChecked(true);
            ASSERT_TRUE(f->Upit()->Locate("dje_id", Variant(String("99")), {}));
            f->btnOK->Click();
        });
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk);
        EXPECT_FALSE(DjelatnostiIzbor(id, b, h, datum));
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].text, "Izabrani slog je proglašen neaktivnim i ne može se odabrati !");
        EXPECT_EQ(id, "47730") << "parameters untouched";
    }
    {
        WhenModal<TZanimanjaForm> prihvati([](TZanimanjaForm *f) {
            f->RadioButton2->SetChecked(true);
            ASSERT_TRUE(f->Upit()->Locate("zan_id", Variant(String("8")), {}));
            f->DBGrid1DblClick(f->DBGrid1);
        });
        // No answer is scripted because no message may appear. The step presses no Cancel either,
        // so the double click itself has to end the dialog on a refused row.
        testkit::DialogScript dialogs;
        EXPECT_FALSE(ZanimanjaIzbor(id, b, h, datum));
        EXPECT_TRUE(dialogs.requests().empty());
    }
    sifdb::exec("delete from developer.djelatnosti where dje_id = '99'");
    sifdb::exec("delete from developer.zanimanja where zan_id = '8'");
}

// A new activity goes in through the navigator's post, stamped and counted.
TEST_F(NivoiTest, ANewActivityIsPosted)
{
    ASSERT_TRUE(DjelatnostiAzuriranje());
    TDjelatnostiForm *f = DjelatnostiForm;
    testkit::pump();
    navigator(f, nbInsert);
    f->SifraEdBox->SetText("01190");
    f->NazivBosanskiEdBox->SetText("Uzgoj ostalih jednogodišnjih usjeva");
    f->NAzivHrvatskiEdBox->SetText("Uzgoj ostalih jednogodišnjih usjeva");
    navigator(f, nbPost);
    // Neither value is typed by the test: the row must come back with the current user and the
    // active status "1".
    EXPECT_EQ(sifdb::scalar("select korisnik || dje_status from developer.djelatnosti where dje_id = '01190'"),
              "DEVELOPER1");
    // The label must match the active rows, the new one included, without the window being
    // reopened.
    EXPECT_EQ(f->BrojSlogovaLbl->Caption(),
              String(sifdb::scalar("select count(*) from developer.djelatnosti where dje_status = '1'")));
    f->Close();
    testkit::pump();
    sifdb::exec("delete from developer.djelatnosti where dje_id = '01190'");
}

// Tab in the grid leaves it for the next control; Shift+Tab for the one before.
TEST_F(NivoiTest, TabLeavesTheGrid)
{
    WhenModal<TZanimanjaForm> tab([](TZanimanjaForm *f) {
        f->DBGrid1->SetFocus();
        // Remembered to show that Tab moved the focus and not the grid's current row.
        const String prije = f->Upit()->FieldByName("zan_id")->AsString();
        testkit::pressKey(VK_TAB);
        testkit::pump();
        EXPECT_NE(Screen->ActiveControl(), f->DBGrid1);
        testkit::pressKey(VK_TAB, {ssShift});
        testkit::pump();
        EXPECT_EQ(Screen->ActiveControl(), f->DBGrid1);
        EXPECT_EQ(f->Upit()->FieldByName("zan_id")->AsString(), prije) << "the grid did not move";
        f->btnCancel->Click();
    });
    String id, b, h;
    TDateTime datum;
    EXPECT_FALSE(ZanimanjaIzbor(id, b, h, datum));
}

}  // namespace
