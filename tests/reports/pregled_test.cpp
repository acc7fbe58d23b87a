// A stored report previewed from its runner window: the server's rows, sections and rows numbered,
// under the unit's heading and the parameter's text, no page number when that is switched off; the
// window closes with the preview; a long unit name keeps every heading line. A report runs again
// while an earlier window of it stays open.
#include "pregled.h"
#include "stampdb.h"
#include "tests/reports/izvfixture.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "reports/SnimanjeIzvjestaja.h"
#include "reports/stampanje.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PregledIzvjestaja : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stampdb::spoji(); }
    void SetUp() override
    {
        stampdb::postaviJedinicu();
        datoteka = dat.Putanja("pregled.izv");
        SnimiIzvjestaj(datoteka, Pregled());
    }

    IzvDatoteke dat;
    String datoteka;
};

TEST_F(PregledIzvjestaja, ThePreviewShowsTheRowsNumberedUnderTheHeadingAndTheWindowCloses)
{
    ASSERT_TRUE(PokreniIzvjestaj(datoteka));
    testkit::pump();
    TStampanjeForm *f = stampdb::otvoreniIzvjestaj();
    ASSERT_NE(f, nullptr);
    f->chboxPrikazpageno->SetChecked(false);
    f->chboxPrikazparam->SetChecked(true);
    const std::string tekst = TekstPregleda(
        f->GR, [f] { f->bitbtnPreview->Click(); }, "stampanje-pregled");
    EXPECT_FALSE(f->bitbtnPreview->Enabled());
    for (const char *ocekivano : {"BOSNA I HERCEGOVINA DOLMARK PROBNI KANTON Kantonalni zavod", "Ime:*",
                                  "1. Centar 1. ANA 2. O'NEIL 2. Tuzla 1. EDO 2. ZANA"})
        EXPECT_NE(tekst.find(ocekivano), std::string::npos) << ocekivano << " in " << tekst;
    EXPECT_EQ(tekst.find(" 1 "), std::string::npos) << "no page number in " << tekst;

    testkit::pump();
    EXPECT_EQ(stampdb::otvoreniIzvjestaj(), nullptr) << "closed with the preview";
}

TEST_F(PregledIzvjestaja, TheHeadingKeepsEveryLineHoweverLongTheUnitsName)
{
    NivoOrgJedinice = "OPC";
    NazivKantonalneJedinice = "Zavod zdravstvenog osiguranja Unsko-sanskog kantona";
    ASSERT_TRUE(PokreniIzvjestaj(datoteka));
    testkit::pump();
    TStampanjeForm *f = stampdb::otvoreniIzvjestaj();
    ASSERT_NE(f, nullptr);
    const std::string tekst = TekstPregleda(
        f->GR, [f] { f->bitbtnPreview->Click(); }, "stampanje-zaglavlje");
    EXPECT_NE(tekst.find("PROBNI KANTON Zavod zdravstvenog osiguranja Unsko-sanskog kantona Probni ured"),
              std::string::npos)
        << tekst;
}

// The runner windows open, in the order they were made.
std::vector<TStampanjeForm *> otvoreni()
{
    std::vector<TStampanjeForm *> forme;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto *f = dynamic_cast<TStampanjeForm *>(Screen->Forms(i)))
            forme.push_back(f);
    return forme;
}

TEST_F(PregledIzvjestaja, AReportRunsAgainWhileAnEarlierWindowOfItIsOpen)
{
    // The first window stays, as it does after its output went to the printer.
    ASSERT_TRUE(PokreniIzvjestaj(datoteka));
    ASSERT_TRUE(PokreniIzvjestaj(datoteka));
    testkit::pump();
    std::vector<TStampanjeForm *> forme = otvoreni();
    ASSERT_EQ(forme.size(), 2u);
    EXPECT_NE(forme[0]->Name(), forme[1]->Name());

    TStampanjeForm *drugi = forme[1];
    const std::string tekst = TekstPregleda(
        drugi->GR, [drugi] { drugi->bitbtnPreview->Click(); }, "stampanje-drugi");
    EXPECT_NE(tekst.find("ANA"), std::string::npos) << tekst;
    testkit::pump();
    EXPECT_EQ(otvoreni(), std::vector<TStampanjeForm *>{forme[0]}) << "the previewed one closed";

    forme[0]->Close();
    testkit::pump();
    EXPECT_TRUE(otvoreni().empty());
    ASSERT_TRUE(PokreniIzvjestaj(datoteka)) << "and once more";
    testkit::pump();
    ASSERT_EQ(otvoreni().size(), 1u);
    otvoreni()[0]->Close();
    testkit::pump();
}

}  // namespace
