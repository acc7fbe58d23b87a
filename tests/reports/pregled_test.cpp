// A stored report previewed from its runner window: the server's rows, sections and rows numbered,
// under the unit's heading and the parameter's text, no page number when that is switched off; the
// window closes with the preview.
#include "pregled.h"
#include "stampdb.h"
#include "tests/reports/izvfixture.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "reports/SnimanjeIzvjestaja.h"
#include "reports/stampanje.h"

#include <gtest/gtest.h>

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
    const std::string tekst = TekstPregleda(f->GR, [f] { f->bitbtnPreview->Click(); }, "stampanje-pregled");
    EXPECT_FALSE(f->bitbtnPreview->Enabled());
    for (const char *ocekivano : {"BOSNA I HERCEGOVINA DOLMARK PROBNI KANTON Kantonalni zavod", "Ime:*",
                                  "1. Centar 1. ANA 2. O'NEIL 2. Tuzla 1. EDO 2. ZANA"})
        EXPECT_NE(tekst.find(ocekivano), std::string::npos) << ocekivano << " in " << tekst;
    EXPECT_EQ(tekst.find(" 1 "), std::string::npos) << "no page number in " << tekst;

    testkit::pump();
    EXPECT_EQ(stampdb::otvoreniIzvjestaj(), nullptr) << "closed with the preview";
}

}  // namespace
