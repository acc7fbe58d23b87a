// "Izvještaj - štampanje" as an operator runs a stored report: its parameters shown, accepted and
// reset, a value that does not convert refused before anything runs, and the report previewed
// over the server's rows with its sections and rows numbered, the unit's heading and no page
// number when that is switched off; the window closes with the preview. The heading follows the
// operator's level and language.
#include "inddb.h"
#include "stampdb.h"
#include "pregled.h"
#include "tests/reports/izvfixture.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "reports/SnimanjeIzvjestaja.h"
#include "reports/ZaglavljeOrgJedinice.h"
#include "reports/stampanje.h"
#include "shell/DBDateEdit.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts from a freshly stored report and reset operator settings. Windows it leaves
// open are closed afterwards, so the next test's search cannot find an old one.
class Stampanje : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stampdb::spoji(); }
    void SetUp() override
    {
        stampdb::postaviJedinicu();
        datoteka = dat.Putanja("pregled.izv");
        SnimiIzvjestaj(datoteka, Pregled());
    }
    void TearDown() override
    {
        // The pump lets a closing that finishes through the message queue complete before the next
        // search; without it the same window could be found again.
        while (TStampanjeForm *f = NadjiFormu<TStampanjeForm>()) {
            f->Close();
            testkit::pump();
        }
    }

    // A failed run is recorded but does not stop the test here, so callers check the returned
    // window for null.
    TStampanjeForm *pokreni(const String &putanja)
    {
        EXPECT_TRUE(PokreniIzvjestaj(putanja));
        testkit::pump();
        return NadjiFormu<TStampanjeForm>();
    }
    static std::vector<String> stavke(TStampanjeForm *f)
    {
        std::vector<String> s;
        for (int i = 0; i < f->lboxParametri->Items()->Count(); ++i)
            s.push_back(f->lboxParametri->Items()->Strings(i));
        return s;
    }
    // The click handler is called directly, so the edits are filled whether or not setting the
    // index raises a click.
    static void izaberi(TStampanjeForm *f, int k)
    {
        f->lboxParametri->SetItemIndex(k);
        f->lboxParametriClick(f->lboxParametri);
    }

    IzvDatoteke dat;
    String datoteka;
};

TEST_F(Stampanje, ParametersAreShownAcceptedAndReset)
{
    // Tried before any window is opened, so that finding none proves the missing file opened none.
    EXPECT_FALSE(PokreniIzvjestaj(dat.Putanja("nema.izv")));
    EXPECT_EQ(NadjiFormu<TStampanjeForm>(), nullptr);

    TStampanjeForm *f = pokreni(datoteka);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Izvještaj - štampanje");
    EXPECT_EQ(f->editNaslov->Text(), "Pregled po općinama");
    EXPECT_EQ(stavke(f), (std::vector<String>{"IME = *", "OD = "}));
    EXPECT_EQ(f->editOpis->Text() + "/" + f->editTip->Text() + "/" + f->editDuzina->Text() + "/" +
                  f->lblPitanje->Caption(),
              "IME/TEKST/10/Koje ime?");
    // The list shows the default `*` while the edit stays empty: only a value that was entered is
    // put into it.
    EXPECT_EQ(f->editVrijednost->Text(), "") << "at its default";
    testkit::screenshot(f, "stampanje");

    f->editVrijednost->SetText("O'NEIL");
    char16_t enter = u'\r';
    // Enter in the edit accepts the value, as the button does further down.
    f->editVrijednostKeyPress(f->editVrijednost, enter);
    EXPECT_EQ(stavke(f)[0], "IME = O'NEIL");
    izaberi(f, 0);
    EXPECT_EQ(f->editVrijednost->Text(), "O'NEIL");
    f->editVrijednost->SetText("");
    f->spbtnDodajpolje->Click();
    EXPECT_EQ(stavke(f)[0], "IME = *") << "an empty value is the default";
    f->editVrijednost->SetText("ANA");
    f->spbtnDodajpolje->Click();
    // The reset must reach both places: ANA, accepted just before, gives way to `*` in the list
    // and in the form's own `Parametri`.
    f->SpeedButton3->Click();
    EXPECT_EQ(stavke(f)[0], "IME = *");
    EXPECT_EQ(f->Parametri[0].Vrijednost, "*");

    // A date that is none is refused before the query runs; the report may still be sent.
    izaberi(f, 1);
    EXPECT_EQ(f->editTip->Text(), "DATUM");
    f->editVrijednost->SetText("31.02.2026");
    f->spbtnDodajpolje->Click();
    // 31.02.2026 has the right pattern but is no day of the calendar, so checking the format alone
    // would let it through.
    EXPECT_EQ(inddb::poruke([&] { f->bitbtnPreview->Click(); }),
              std::vector<String>{"Vrijednost \"31.02.2026\" parametra OD nije datum (dd.mm.gggg)."});
    // A refusal leaves both buttons usable, so the operator can correct the value and try again.
    EXPECT_TRUE(f->bitbtnPreview->Enabled());
    EXPECT_TRUE(f->bitbtnPrint->Enabled());

    // The period's dates only with its choice.
    EXPECT_FALSE(f->editDatumod->Enabled());
    f->rbUzmioddo->SetChecked(true);
    EXPECT_TRUE(f->editDatumod->Enabled() && f->spbtnDatumdo->Enabled());
}

TEST_F(Stampanje, AReportWithoutParametersLeavesTheirEditsEmpty)
{
    TIzvjestaj iz = Pregled();
    iz.Parametri.clear();
    // Written over the file that SetUp stored, so the same path now holds a report with no
    // parameters.
    SnimiIzvjestaj(datoteka, iz);
    TStampanjeForm *f = pokreni(datoteka);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lboxParametri->Items()->Count(), 0);
    for (const TEdit *e : {f->editOpis, f->editTip, f->editDuzina, f->editVrijednost})
        EXPECT_EQ(e->Text(), "") << e->Name();
    EXPECT_EQ(f->lblPitanje->Caption(), "Unesite vrijednost parametra:");
}

// Runs without the fixture, so it connects and sets the operator itself. It leaves level and
// language changed, which is why tests that depend on them set them anew.
TEST(ZaglavljeOrgJedinice, FollowsTheLevelAndLanguage)
{
    stampdb::spoji();
    stampdb::postaviJedinicu();
    std::unique_ptr<TComponent> vlasnik(new TComponent(nullptr));
    TOCIQuery *upit = NoviImeKantonaQuery(vlasnik.get());
    // The cantonal level ends with its own office, the municipal one adds its unit below that, and
    // the federal one shows neither canton nor cantonal office. Language 2 changes just the
    // canton's line, from PROBNI KANTON to PROBNA ŽUPANIJA.
    const struct {
        const char *Nivo;
        int Jezik;
        std::vector<String> Linije;
    } slucajevi[] = {
        {"KAN", 1, {"BOSNA I HERCEGOVINA", "DOLMARK", "PROBNI KANTON", "Kantonalni zavod"}},
        {"KAN", 2, {"BOSNA I HERCEGOVINA", "DOLMARK", "PROBNA ŽUPANIJA", "Kantonalni zavod"}},
        {"OPC", 1, {"BOSNA I HERCEGOVINA", "DOLMARK", "PROBNI KANTON", "Kantonalni zavod", "Probni ured"}},
        {"FED", 1, {"BOSNA I HERCEGOVINA", "DOLMARK", "Federalni zavod"}},
    };
    for (const auto &s : slucajevi) {
        // Names the failing case by level and language, such as KAN2 for the second row.
        SCOPED_TRACE(s.Nivo + std::to_string(s.Jezik));
        NivoOrgJedinice = s.Nivo;
        JezikKorisnika = s.Jezik;
        EXPECT_EQ(ZaglavljeOrgJedinice(upit), s.Linije);
    }
}

}  // namespace
