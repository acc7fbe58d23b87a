// "Vrste indikatora" as an operator works it: the navigator by the rights on the kinds and never
// a Delete, the active kinds or all of them with their counter, a new kind refused without a name
// or with a query that fails and saved with its query on one line, and "Test" telling whether a
// query is sound without running anything that changes data.
#include "inddb.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "reports/DMIndik.h"
#include "reports/Vrste_Ind.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

using inddb::poruke;

// The data set is reached through the data module, not the form, so a test can still ask its state
// after the window is closed.
TDataSet *vrste() { return DMIndikatori->VrsteIndikQuery; }

class VrsteIndikatora : public ::testing::Test {
protected:
    static void SetUpTestSuite() { inddb::spoji(); }
    // Set anew for every test, since one of them changes it to another user.
    void SetUp() override { KorisnickoIme = "OPERATER"; }
    // A test may leave its window open; it is closed here so that the next one opens its own. pump
    // handles what Close left pending, and the check after it shows that the form is gone.
    void TearDown() override
    {
        if (TVrstIndikForm *f = NadjiFormu<TVrstIndikForm>()) {
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TVrstIndikForm>(), nullptr);
    }

    static TVrstIndikForm *otvori()
    {
        auto *f = PrikaziFormu<TVrstIndikForm>("", true);
        testkit::pump();
        return f;
    }
    static void klik(TVrstIndikForm *f, TNavigateBtn button)
    {
        Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(button); });
    }
    static String brojac(TVrstIndikForm *f) { return f->BrojSlogova->FieldByName("brojac")->AsString(); }
};

TEST_F(VrsteIndikatora, NavigatorFollowsTheRightsAndNeverDeletes)
{
    TVrstIndikForm *f = otvori();
    EXPECT_EQ(f->Caption(), "Vrste indikatora");
    const TButtonSet sva = f->DBNavigator1->VisibleButtons();
    for (TNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast, nbRefresh, nbInsert, nbEdit, nbPost, nbCancel})
        EXPECT_TRUE(sva.Contains(b)) << int(b);
    EXPECT_FALSE(sva.Contains(nbDelete));
    f->Close();
    testkit::pump();

    // The name is changed between the two windows, so the second one is opened under the other
    // user's rights.
    KorisnickoIme = "IND_IZMJENA";  // may change kinds, not add them
    const TButtonSet izmjena = otvori()->DBNavigator1->VisibleButtons();
    EXPECT_FALSE(izmjena.Contains(nbInsert));
    EXPECT_TRUE(izmjena.Contains(nbEdit));
    EXPECT_FALSE(izmjena.Contains(nbDelete));
}

TEST_F(VrsteIndikatora, ActiveKindsOrAllWithTheirCounter)
{
    TVrstIndikForm *f = otvori();
    testkit::screenshot(f, "vrste-indikatora");
    EXPECT_TRUE(f->RadioButton1->Checked());
    // Compared with the server's own count rather than a fixed number, because another test of
    // this suite adds an active kind.
    EXPECT_EQ(brojac(f).toUtf8(),
              inddb::vrijednost("select count(*) from developer.vrsteindikatora where indv_status = '1'"));
    EXPECT_FALSE(vrste()->Locate("INDV_ID", 203, {}));  // the inactive third item
    EXPECT_FALSE(f->btnTest->Enabled());
    EXPECT_TRUE(f->DBEditNaziv->ReadOnly());

    f->RadioButton2->SetChecked(true);
    EXPECT_EQ(brojac(f).toUtf8(), inddb::vrijednost("select count(*) from developer.vrsteindikatora"));
    EXPECT_TRUE(vrste()->Locate("INDV_ID", 203, {}));
    f->Close();
    testkit::pump();
    const std::string log = inddb::tekstLoga();
    EXPECT_NE(log.find("Forma TVrstIndikForm je kreirana."), std::string::npos);
    EXPECT_NE(log.find("Forma TVrstIndikForm je zatvorena."), std::string::npos);
}

// The name and a sound query are required; the kind's key comes from its sequence, its query is
// kept on one line, and the row is committed with the operator and the time.
TEST_F(VrsteIndikatora, NewKindIsCheckedAndSavedOnOneLine)
{
    TVrstIndikForm *f = otvori();
    klik(f, nbInsert);
    ASSERT_EQ(vrste()->State(), dsInsert);
    EXPECT_TRUE(f->DBEditSifra->ReadOnly());
    EXPECT_FALSE(f->DBEditNaziv->ReadOnly());
    EXPECT_TRUE(f->btnTest->Enabled());
    EXPECT_EQ(vrste()->FieldByName("INDV_STATUS")->AsString(), "1");

    f->DBMemoUpit->SetText("select count(*) from vrsteindikatora");
    testkit::screenshot(f, "vrste-indikatora-unos");
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }), std::vector<String>{"Polje NAZIV VRSTE INDIKATORA morate unijeti !!"});
    // A refused post leaves the data set in dsInsert, so the operator can correct the entry and
    // post again; the steps below do just that.
    EXPECT_EQ(vrste()->State(), dsInsert);

    f->DBEditNaziv->SetText("Nova vrsta");
    f->DBEditStavka->SetText("Stavka");
    // With the name now in place the check gets as far as the query, which asks for a column that
    // does not exist.
    f->DBMemoUpit->SetText("select nepostojeca_kolona from dual");
    EXPECT_EQ(poruke([&] { klik(f, nbPost); }),
              std::vector<String>{"Upit kojim ste definirali indikator nije ispravan !!"});
    EXPECT_EQ(vrste()->State(), dsInsert);

    // Holds both kinds of line end: \r\n has to become one space, not two, and the lone \n one as
    // well.
    f->DBMemoUpit->SetText("select count(*)\r\nfrom vrsteindikatora\nwhere indv_status = '1'");
    EXPECT_TRUE(poruke([&] { klik(f, nbPost); }).empty());
    EXPECT_EQ(vrste()->State(), dsBrowse);
    // Read from the table itself, not through the form. The time cannot be known beforehand, so
    // only its presence is compared, as true. A null in any joined column would make the whole
    // text null and fail.
    EXPECT_EQ(
        inddb::vrijednost("select indv_naziv || ' / ' || indv_stavka || ' / ' || indv_status || ' / ' || "
                          "korisnik || ' / ' || (sysdatum is not null) || ' | ' || indv_sqlupit "
                          "from developer.vrsteindikatora where indv_id = 1001"),
        "Nova vrsta / Stavka / 1 / OPERATER / true | select count(*) from vrsteindikatora where indv_status = '1'");
    EXPECT_EQ(brojac(f).toUtf8(),
              inddb::vrijednost("select count(*) from developer.vrsteindikatora where indv_status = '1'"));
}

TEST_F(VrsteIndikatora, TestSaysWhetherTheQueryIsSoundAndChangesNothing)
{
    TVrstIndikForm *f = otvori();
    ASSERT_TRUE(vrste()->Locate("INDV_ID", 202, {}));
    // The button is enabled only while a row is being edited or added, so the edit comes first.
    klik(f, nbEdit);
    // A deleted row would change the count, an updated one the list of INDV_TVRIJ values; the
    // order by keeps the list comparable between the two readings.
    const std::string prije = inddb::vrijednost("select count(*) || ' ' || string_agg(indv_tvrij, ',' order by indv_id)"
                                                " from developer.vrsteindikatora");
    // A query split over lines is sound, blank text is not. The delete and the update are
    // well-formed statements, yet must be refused, and the comparison at the end shows that they
    // were not carried out.
    const struct {
        const char *upit;
        const char *poruka;
    } slucajevi[] = {
        {"select indv_naziv\nfrom vrsteindikatora", "Upit koji ste unijeli je ispravan."},
        {"delete from vrsteindikatora", "UPIT KOJI STE UNIJELI\r\nNIJE ISPRAVAN !!"},
        {"update vrsteindikatora set indv_tvrij = 'x'", "UPIT KOJI STE UNIJELI\r\nNIJE ISPRAVAN !!"},
        {"   ", "UPIT KOJI STE UNIJELI\r\nNIJE ISPRAVAN !!"},
    };
    for (const auto &s : slucajevi) {
        f->DBMemoUpit->SetText(s.upit);
        EXPECT_EQ(poruke([&] { f->btnTest->Click(); }), std::vector<String>{s.poruka}) << s.upit;
    }
    EXPECT_EQ(inddb::vrijednost("select count(*) || ' ' || string_agg(indv_tvrij, ',' order by indv_id)"
                                " from developer.vrsteindikatora"),
              prije);
    klik(f, nbCancel);
    EXPECT_FALSE(f->btnTest->Enabled());
}

TEST_F(VrsteIndikatora, ClosingTheWindowDropsAPendingEdit)
{
    TVrstIndikForm *f = otvori();
    ASSERT_TRUE(vrste()->Locate("INDV_ID", 202, {}));
    klik(f, nbEdit);
    f->DBEditNaziv->SetText("Ne čuva se");
    f->Close();
    testkit::pump();
    // The form pointer is not used from here on, but the data set outlives the window and can
    // still be asked.
    EXPECT_NE(vrste()->State(), dsEdit);
    otvori();
    ASSERT_TRUE(vrste()->Locate("INDV_ID", 202, {}));
    // The old name is checked twice, in the row the new window shows and in the table, so neither
    // side kept the edit.
    EXPECT_EQ(vrste()->FieldByName("INDV_NAZIV")->AsString(), "Generisanje");
    EXPECT_EQ(inddb::vrijednost("select indv_naziv from developer.vrsteindikatora where indv_id = 202"), "Generisanje");
}

}  // namespace
