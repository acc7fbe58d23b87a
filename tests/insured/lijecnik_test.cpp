// The card's tab of the chosen doctor: one choice in force at a time, a choice's checks in their
// order (an inactive doctor shows no name and is refused), the doctor's patients and their count.
#include "kartica.h"

#include "codelists/DMLijecnici.h"
#include "dataaccess/OciQuery.h"
#include "insured/KartonLijecnik.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

namespace {

using dbtest::Rows;
using namespace kartica;
using prijavedb::redovi;
using prijavedb::vrijednost;
using prozor::tekstovi;

// Fixture with one active doctor, T1 (status '1'), and one inactive, T2 (status '0'). A test first
// puts choices straight into the table, then opens the tab, and only then may use prihvatiIzbor or
// izbori, since both go through l.
class Lijecnik : public Kartica {
protected:
    void SetUp() override
    {
        Kartica::SetUp();
        porodica("null");
        // This class does not remove its T doctors afterwards, so deleting first lets every test
        // insert the same two ids again.
        redovi("delete from lijecnici where lijec_id like 'T%';"
               "insert into lijecnici (lijec_id, lijec_status, lijec_imeprezime) values"
               " ('T1', '1', 'Dr. Amra Kovač'), ('T2', '0', 'Dr. Safet Pašić')");
    }
    void TearDown() override
    {
        Kartica::TearDown();
        // The doctors' query belongs to a data module the tests share, so one left open would
        // carry over into the next test.
        if (DMLijecnici->LijecniciQuery->Active())
            DMLijecnici->LijecniciQuery->Close();
    }

    void otvoriTab(const std::string &jmbg)
    {
        l = naStranici<TLijecnikKartona>(jmbg, 'I', 18);
        ASSERT_TRUE(l);
    }
    void prihvatiIzbor() { klik(l->DBNavigatorObiteljska, nbPost); }
    TDataSet *izbori() const { return l->Izvor()->DataSet(); }

    // A choice of the person for the doctor, valid between two SQL expressions.
    static void izbor(const std::string &broj, const std::string &jmbg, const std::string &lijecnik,
                      const std::string &od, const std::string &doDatuma)
    {
        // The two dates are pasted in unquoted, so they can be expressions such as current_date -
        // 30 or null, while the other arguments become quoted text. The status is '1' even for an
        // ended choice: only the end date tells the two apart.
        redovi("insert into obiteljska (obi_id, osiguranici_osig_id, obi_izdav_datum, obi_prestanakdatum, obi_status,"
               " sysdatum, korisnik, lijecnici_lijec_id) values ('" +
               broj + "', '" + jmbg + "', " + od + ", " + doDatuma + ", '1', localtimestamp, 'OPERATER', '" + lijecnik +
               "')");
    }

    TLijecnikKartona *l = nullptr;
};

TEST_F(Lijecnik, ASecondChoiceWhileOneIsInForceIsRefusedBeforeAnyRowOneEndedIsNot)
{
    izbor("D-1", Supruga, "T1", "current_date - 30", "null");
    otvoriTab(Supruga);
    // The answer has to be queued before the click that raises the message.
    poruke.answer(mrOk);
    klik(l->DBNavigatorObiteljska, nbInsert);
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Greška - Već postoji liječnik - ne može se unijeti novi!"});
    EXPECT_EQ(izbori()->State(), dsBrowse);
    EXPECT_FALSE(l->SpeedButtonObiteljs->Enabled());

    // The end date changes behind the open tab, which is not opened again, so the next insert
    // passes only if the check sees the table as it is now.
    redovi("update obiteljska set obi_prestanakdatum = current_date - 1");
    klik(l->DBNavigatorObiteljska, nbInsert);
    EXPECT_EQ(izbori()->State(), dsInsert);
    EXPECT_TRUE(l->SpeedButtonObiteljs->Enabled());
    klik(l->DBNavigatorObiteljska, nbCancel);
    EXPECT_EQ(izbori()->State(), dsBrowse);
    EXPECT_FALSE(DMLijecnici->LijecniciQuery->Active()) << "the doctors' list it opened is closed again";
}

// Every field wrong at once: each accept names the first fault left, in the order of the checks.
TEST_F(Lijecnik, ChecksOfAChoiceInTheirOrderThenTheChoiceSavedAndThePatientsCounted)
{
    // Both choices belong to other members of the family, so the person on the tab may still enter
    // one, and T1 starts with a single patient in force.
    izbor("D-1", Nosilac, "T1", "current_date - 30", "null");
    izbor("D-2", Dijete, "T1", "current_date - 300", "current_date - 1");  // ended: not counted
    otvoriTab(Supruga);
    klik(l->DBNavigatorObiteljska, nbInsert);
    ASSERT_EQ(izbori()->State(), dsInsert);
    // The start lies in the future, the end in the past, the doctor is inactive and the document
    // number is still blank, so all four checks have something to refuse.
    l->dbeVaziOd->SetDate(Date() + 1);
    l->dbeVaziDo->SetDate(Date() - 3);
    l->DBEditLijecnik->SetText("T2");
    EXPECT_EQ(tekst(l->editImeLijecnika), "") << "an inactive doctor has no name while a choice is entered";
    // Each entry holds a correction, the message expected before it is made, and the field
    // concerned. The end date stays wrong after the start is corrected: it is three days back and
    // the start two, so the choice would end before it began. Clearing it leaves the choice
    // open-ended.
    const std::vector<Provjera> provjere = {
        {[&] { l->dbeBrojDokumenta->SetText("D-3"); }, "Greška - vrijednost u polju -BROJ DOKUMENTA- nije validna!",
         l->dbeBrojDokumenta},
        {[&] { l->dbeVaziOd->SetDate(Date() - 2); }, "Greška - vrijednost u polju  -Važi od-  nije validna!",
         l->dbeVaziOd},
        {[&] { l->dbeVaziDo->SetText(""); }, "Greška - vrijednost u polju -Važi do-  nije validna!", l->dbeVaziDo},
        {[&] { l->DBEditLijecnik->SetText("T1"); }, "Greška - vrijednost u polju -Izabrani liječnik- nije validna!",
         l->DBEditLijecnik},
    };
    provjeriRedom(
        provjere, [&] { prihvatiIzbor(); }, izbori());
    EXPECT_TRUE(l->SpeedButtonObiteljs->Enabled()) << "a refused choice keeps its pick";
    EXPECT_EQ(tekst(l->editImeLijecnika), "Dr. Amra Kovač");
    // D-1 alone is counted: D-2 ended yesterday and the choice being entered is not saved yet.
    EXPECT_EQ(txt(l->lblBrojPacijenata->Caption()), "1");
    prihvatiIzbor();
    EXPECT_EQ(izbori()->State(), dsBrowse);
    // The start is compared inside the query, which gives "t", so no date has to be formatted
    // here. The cleared end must arrive as a real null.
    EXPECT_EQ(redovi("select osiguranici_osig_id, obi_izdav_datum = current_date - 2, obi_prestanakdatum, obi_status,"
                     " korisnik, lijecnici_lijec_id from obiteljska where obi_id = 'D-3'"),
              (Rows{{Supruga, "t", "<null>", "1", "OPERATER", "T1"}}));
    EXPECT_EQ(txt(l->lblBrojPacijenata->Caption()), "2");
    EXPECT_EQ(l->DBGridPacijenti->DataSource()->DataSet()->RecordCount(), 2);
    testkit::screenshot(f, "karton_osiguranika_lijecnik");
}

TEST_F(Lijecnik, ADocumentNumberThatExistsIsRefusedAndTheChoiceStaysInEntry)
{
    // The number is taken by another person's choice, which shows that it must be unique across
    // persons and not just within one card.
    izbor("D-1", Nosilac, "T1", "current_date - 30", "null");
    otvoriTab(Supruga);
    klik(l->DBNavigatorObiteljska, nbInsert);
    l->dbeBrojDokumenta->SetText("D-1");
    // Start, doctor and the empty end are all valid here, leaving the repeated number as the only
    // reason to refuse.
    l->dbeVaziOd->SetDate(Date());
    l->DBEditLijecnik->SetText("T1");
    poruke.answer(mrOk);
    prihvatiIzbor();
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Unijeli ste broj dokumenta koji već postoji !!"});
    EXPECT_EQ(izbori()->State(), dsInsert);
    EXPECT_EQ(vrijednost("select osiguranici_osig_id from obiteljska"), Nosilac);
}

}  // namespace
