// "Sporne uplate doprinosa" over a disputed file of the test and the demo's: each header with its
// payments and the names beside their codes, a window that only shows, and a header deleted
// elsewhere gone after a refresh.

#include "prozor.h"

#include "dataaccess/OciQuery.h"
#include "payers/UplatDop1.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

#include <string>

using platioci::baza;
using platioci::jedno;

namespace {

// The disputed file is inserted once for the suite and the window is opened for each test, so a
// test has to leave the rows of BAN40130.ras as it found them.
class SporneUplate : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platioci::pripremi();
        // Pekara Žito's payment from its own account, and one of an unknown payer
        baza().rows(
            "insert into ras_sporno_head (izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo,"
            " izv_iznosdug, izv_iznospot, izv_brojdug, izv_brojpot, izv_brojstavki, korisnici_kor_username,"
            " izv_likvidiran, izv_status)"
            " values ('BAN40130.ras', date '2030-10-28', '10900', '1020500000098851', 0, 1281.00, 0, 5, 5,"
            " 'OPERATER', 0, 1);"
            "insert into ras_sporno_stavke (stav_id, rassp_head_izv_broj, vrstedok_dokv_id, stav_transracunkom,"
            " komitenti_kom_id, stav_iznosdug, stav_iznospot, opcine_opc_id, vrsteprihoda_id, stav_nazivobv)"
            " values (940001, 'BAN40130.ras', 'AA', '1610000012345678', '4299000000003', 0, 12.34, '077', '712111',"
            " 'Uplatilac Žito'),"
            " (940002, 'BAN40130.ras', 'AA', '0000000000000000', '4299999999999', 0, 7.00, '077', '712111',"
            " 'Uplatilac Novi')");
    }

    // The user's name is set before the window opens. TearDown runs even when the check at the end
    // fails, and deleting a null f is harmless.
    void SetUp() override
    {
        KorisnickoIme = "OPERATER";
        f = PrikaziFormu<TUplatDop1Form>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }

    // Freed here, not later from the event loop, so that the next test's window is a new one.
    void TearDown() override { delete f; }

    // Goes to a header and then to one of its payments. The order matters: the second Locate
    // searches the payments of the header found first, and the pump between them lets the window
    // follow the move. A failed ASSERT leaves only this helper, and the test goes on.
    void nadji(const char *izv_broj, const char *komitent)
    {
        ASSERT_TRUE(f->Zaglavlje()->Locate("izv_broj", String(izv_broj), {})) << izv_broj;
        testkit::pump();
        ASSERT_TRUE(f->Stavke()->Locate("komitenti_kom_id", String(komitent), {})) << komitent;
        testkit::pump();
    }

    static std::string tekst(TCustomEdit *e) { return e->Text().toUtf8(); }

    TUplatDop1Form *f = nullptr;
};

TEST_F(SporneUplate, EachFileShowsItsPaymentsWithTheNamesOfTheirCodes)
{
    const std::string bankaFonda = jedno("select b.ban_naziv from banke b join zavtransracuni r on b.ban_id ="
                                         " r.banke_ban_id where r.zavtr_racun = '1020500000098851'");
    const std::string bankaObveznika = jedno("select b.ban_naziv from banke b join obvtransracuni r on b.ban_id ="
                                             " r.banke_ban_id where r.obvtr_racun = '1610000012345678'");
    // An empty expected name would also match an empty box, so the test stops here if the banks
    // are not in the data.
    ASSERT_FALSE(bankaFonda.empty());
    ASSERT_FALSE(bankaObveznika.empty());

    nadji("BAN40130.ras", "4299000000003");
    EXPECT_EQ(tekst(f->EditOrgJed), jedno("select orgjed_naziv from orgjedinice where orgjed_id = '10900'"));
    EXPECT_EQ(tekst(f->EditBanka), bankaFonda);
    // The header's own izv_brojstavki says 5, but two payments were inserted: the label counts the
    // payments shown and does not repeat the stored number.
    EXPECT_EQ(std::string(f->LabelBrojStavki->Caption().toUtf8()), "Broj stavki: 2");
    EXPECT_EQ(tekst(f->EditObveznik), "Pekara Žito d.o.o.");
    EXPECT_EQ(tekst(f->DBENazivObv), "Uplatilac Žito");
    EXPECT_EQ(tekst(f->EditOpcina), jedno("select opc_naziv from opcine where opc_id = '077'"));
    EXPECT_EQ(tekst(f->EditBankaObv), bankaObveznika);

    // an unknown payer and an account of no bank leave their names empty
    nadji("BAN40130.ras", "4299999999999");
    // The payment before this one filled both boxes, so empty ones also prove that the old names
    // were cleared.
    EXPECT_EQ(tekst(f->EditObveznik), "");
    EXPECT_EQ(tekst(f->EditBankaObv), "");

    // another file shows its own payments
    nadji("BAN28826.ras", "4288888888888");
    // This file is not among the suite's own rows; the test needs the demo data to hold it with
    // two payments.
    EXPECT_EQ(f->Stavke()->RecordCount(), 2);
    EXPECT_EQ(tekst(f->DBENazivObv), "Obrt Sunce");
    testkit::screenshot(f, "sporne-uplate");
}

TEST_F(SporneUplate, TheWindowOnlyShows)
{
    // Moving and refreshing only: no button to insert, delete, edit or save on either navigator.
    const TButtonSet kretanje{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    EXPECT_EQ(f->DBNavigator3->VisibleButtons(), kretanje);
    EXPECT_EQ(f->DBNStavke2->VisibleButtons(), kretanje);
    // Asked for 300 by 200, the window stops at its least size.
    f->SetBounds(f->Left(), f->Top(), 300, 200);
    EXPECT_EQ(f->Width(), 706);
    EXPECT_EQ(f->Height(), 423);

    nadji("BAN40130.ras", "4299000000003");
    // Keys go to the focused box as a user's would. A box that took the 9 would put its data set
    // into editing, which the state checks below would show.
    for (TDBEdit *polje : {f->DBEBrIzvoda, f->DBSifObv, f->DBEPotrazuje}) {
        polje->SetFocus();
        testkit::typeText("9");
        testkit::pump();
    }
    EXPECT_EQ(f->Zaglavlje()->State(), dsBrowse);
    EXPECT_EQ(f->Stavke()->State(), dsBrowse);
    // Read from the table itself, past the window, in a fixed order so that the two payments
    // compare as one text.
    EXPECT_EQ(jedno("select string_agg(komitenti_kom_id || ':' || stav_iznospot, ' ' order by stav_id)"
                    " from ras_sporno_stavke where rassp_head_izv_broj = 'BAN40130.ras'"),
              "4299000000003:12.34 4299999999999:7.00");
}

TEST_F(SporneUplate, AFileDeletedElsewhereIsGoneAfterARefresh)
{
    // Inserted while the window is already open, so it takes a refresh to see it. Finding it first
    // gives the last check its meaning: a header that had not been shown at all would also be
    // missing at the end.
    baza().rows("insert into ras_sporno_head (izv_broj, izv_izvoddatum, orgjedinice_orgjed_id) values"
                " ('BAN40230.ras', date '2030-10-28', '10900')");
    f->DBNavigator3->BtnClick(nbRefresh);
    testkit::pump();
    ASSERT_TRUE(f->Zaglavlje()->Locate("izv_broj", String("BAN40230.ras"), {}));

    baza().rows("delete from ras_sporno_head where izv_broj = 'BAN40230.ras'");
    f->DBNavigator3->BtnClick(nbRefresh);
    testkit::pump();
    // The deleted header must leave the window's own rows too, not just the table.
    EXPECT_FALSE(f->Zaglavlje()->Locate("izv_broj", String("BAN40230.ras"), {}));
}

}  // namespace
