// "Ino-Obrasci": the BH/HR 12 list of flat-rate months per Croatian carrier over the fixture's
// carriers of the unit '19696': the months each right counts in the period, the pages of ten
// persons with each page's own total (also when the preview makes pages again), a new carrier
// from a new page numbered 1, the unit chosen, the column headings within their boxes on paper,
// and the window's way out.
#include "izborzaprint.h"

#include "../reportengine/commands.h"
#include "../reportengine/pdfwords.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "reportengine/repExport.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repReport.h"
#include "reports/Obrasci.h"
#include "shell/DBDateEdit.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

class InoObrasci : public ::testing::Test {
protected:
    static void SetUpTestSuite() { izborzaprint::spoji(); }
    void SetUp() override
    {
        SifraKantonalneJedinice = "19696";
        f = Construct<TFRMObrasci>(Application);
        f->Show();
        f->RadioGroup1->SetItemIndex(0);
    }
    void TearDown() override
    {
        if (f)
            f->Button2->Click();
        testkit::pump();
        for (const DialogRequest &r : poruke.requests())
            ADD_FAILURE() << r.text.toUtf8();
    }

    void period(TDateTime od, TDateTime doDatuma)
    {
        f->DatumOd->SetDate(od);
        f->DatumDo->SetDate(doDatuma);
    }

    TFRMObrasci *f = nullptr;
    testkit::DialogScript poruke;
};

TEST_F(InoObrasci, ThePeriodShowsWithTheFormAndTheUnitWithItsChoice)
{
    f->RadioGroup1->SetItemIndex(1);
    EXPECT_FALSE(f->GroupBox1->Visible());
    EXPECT_FALSE(f->GroupBox2->Visible());
    f->RadioGroup1->SetItemIndex(0);
    EXPECT_TRUE(f->GroupBox1->Visible());
    EXPECT_TRUE(f->RadioGroup2->Visible());
    EXPECT_TRUE(f->GroupBox2->Visible());
    EXPECT_FALSE(f->GroupBox3->Visible());
    f->RadioGroup3->SetItemIndex(1);
    EXPECT_TRUE(f->GroupBox3->Visible());
    f->EdSifraorgjedinice->SetText("19696");
    EXPECT_EQ(f->dbeOrganizacionajedinica->Text(), String("Ured za ino-obrasce"));
    period(EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31));
    EXPECT_EQ(f->PocetakPerioda, EncodeDate(2026, 1, 1));
    EXPECT_EQ(f->KrajPerioda, EncodeDate(2026, 12, 31));
    testkit::screenshot(f, "ino-obrasci");

    // the close box frees the window, as "Izlaz" does
    const int forms = Screen->FormCount();
    f->Close();
    f = nullptr;
    testkit::pump();
    EXPECT_EQ(Screen->FormCount(), forms - 1);
}

// The months of each right in the period: the start month always, the end month when the right
// lasts to its last day; an open right lasts to the period's end; rights outside are not listed.
TEST_F(InoObrasci, EachRightCountsItsMonthsInThePeriod)
{
    struct Slucaj {
        TDateTime kraj;
        std::map<std::string, int> mjeseci;
    };
    const std::map<std::string, int> doKraja = {{"9696000000001", 3}, {"9696000000002", 2}, {"9696000000006", 1},
                                                {"9696000000007", 2}, {"9696000000008", 3}, {"9696000000009", 4},
                                                {"9696000000010", 5}, {"9696000000011", 6}, {"9696000000012", 7},
                                                {"9696000000013", 8}, {"9696000000014", 2}};
    std::map<std::string, int> doDecembra = doKraja, do30Decembra = doKraja;
    doDecembra["9696000000003"] = 11;    // February to December
    do30Decembra["9696000000003"] = 10;  // December not to its last day
    for (const Slucaj &c :
         {Slucaj{EncodeDate(2026, 12, 31), doDecembra}, Slucaj{EncodeDate(2026, 12, 30), do30Decembra}}) {
        period(EncodeDate(2026, 1, 1), c.kraj);
        izborzaprint::pregled(
            f->repReport1, [&] { f->Button1->Click(); }, "");
        std::map<std::string, int> m;
        TOCIQuery *q = f->OCIQuery1;
        for (q->First(); !q->Eof(); q->Next())
            m[q->FieldByName("OSIG_ID")->AsString().toUtf8()] = q->FieldByName("OBAVEZA")->AsInteger();
        EXPECT_EQ(m, c.mjeseci) << DateToStr(c.kraj).toUtf8();
    }
}

// Eleven persons of one carrier: ten on the first page, one on the second, each page with its
// own total, which stays when the preview goes back to page 1 and forward again; the next
// carrier from a new page numbered 1.
TEST_F(InoObrasci, EachPageTotalsItsOwnMonthsAlsoWhenItIsMadeAgain)
{
    period(EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31));
    const izborzaprint::Pregled p = izborzaprint::pregled(
        f->repReport1, [&] { f->Button1->Click(); }, "ino-obrasci-pregled");
    EXPECT_TRUE(p.maksimiziran);
    EXPECT_TRUE(p.sto);
    const std::vector<izborzaprint::Strana> sve = izborzaprint::straneIzvjestaja(f->repReport1, {1, 2});
    ASSERT_EQ(sve.size(), 5u);
    const std::vector<izborzaprint::Strana> strane(sve.begin(), sve.begin() + 3), ponovo(sve.begin() + 3, sve.end());
    ASSERT_EQ(strane.size(), 3u);
    const struct {
        int broj;
        const char *nosilac;
        const char *ukupno;
        const char *prvi, *zadnji;
    } ocekivano[] = {{1, "HZZO Područni ured Split", "Ukupno mjeseci: 44 ", "Prezime01", "Prezime12"},
                     {2, "HZZO Područni ured Split", "Ukupno mjeseci: 8 ", "Prezime13", "Prezime13"},
                     {1, "HZZO Područni ured Zagreb", "Ukupno mjeseci: 2 ", "Prezime14", "Prezime14"}};
    for (size_t i = 0; i < strane.size(); ++i) {
        const std::string &t = strane[i].tekst;
        EXPECT_EQ(strane[i].broj, ocekivano[i].broj) << i;
        EXPECT_NE(t.find("BH/HR 12"), std::string::npos) << i;
        EXPECT_NE(t.find(ocekivano[i].nosilac), std::string::npos) << i << ": " << t;
        EXPECT_NE(t.find(ocekivano[i].ukupno), std::string::npos) << i << ": " << t;
        EXPECT_NE(t.find(ocekivano[i].prvi), std::string::npos) << i << ": " << t;
        EXPECT_NE(t.find(ocekivano[i].zadnji), std::string::npos) << i << ": " << t;
    }
    EXPECT_EQ(strane[0].tekst.find("Prezime13"), std::string::npos);
    EXPECT_EQ(ponovo[0].tekst, strane[0].tekst);
    EXPECT_EQ(ponovo[1].tekst, strane[1].tekst);
}

TEST_F(InoObrasci, AChosenUnitWithoutCodePrintsTheUnitZero)
{
    period(EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31));
    f->RadioGroup3->SetItemIndex(1);
    f->EdSifraorgjedinice->SetText("");
    izborzaprint::pregled(
        f->repReport1, [&] { f->Button1->Click(); }, "");
    EXPECT_EQ(f->OCIQuery1->ParamByName("paramORGJEDINICA")->GetAsString(), String("0"));
    EXPECT_TRUE(f->OCIQuery1->IsEmpty());

    // the pensioners' basis lists from the second query
    f->RadioGroup3->SetItemIndex(0);
    f->RadioGroup2->SetItemIndex(1);
    izborzaprint::pregled(
        f->repReport1, [&] { f->Button1->Click(); }, "");
    EXPECT_TRUE(f->OCIQuery2->Active());
    EXPECT_TRUE(f->OCIQuery2->IsEmpty());
}

// On paper every word of the six column headings stands inside its box, and no heading loses a
// line: a heading that ran into the next box, or was cut off, would misplace the clerk's columns.
TEST_F(InoObrasci, EveryColumnHeadingPrintsWithinItsBox)
{
    period(EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31));
    izborzaprint::pregled(
        f->repReport1, [&] { f->Button1->Click(); }, "");
    const std::filesystem::path folder = std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output";
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / "bhhr12-naslovi.pdf").string();
    {
        TRepExportDevice uredjaj(nullptr);
        uredjaj.SetResolution(f->repReport1->GetPrinter()->GetPixelsPerInch().Y);
        uredjaj.SetFileName(String(pdf));
        uredjaj.SetPublisher(f->repReport1->Publisher());
        f->repReport1->Produce();
        uredjaj.SetPublisher(nullptr);
    }
    const CommandResult bbox = runCommand("pdftotext -bbox -f 1 -l 1 " + pdf + " -");
    ASSERT_EQ(bbox.code, 0) << "pdftotext (poppler-utils) is needed";
    const std::vector<std::vector<PdfWord>> strane = pagesOf(bbox.output);
    ASSERT_FALSE(strane.empty());

    // The boxes from the left margin, 10 mm; their row 39 mm into the list's header, which starts
    // below the top margin and the 4 mm page header.
    const struct {
        const char *naslov;
        double lijevo, sirina;
    } kolone[] = {{"Prezime i ime ovlaštenog lica", 0, 38}, {"Broj osiguranika u Hrvatskoj", 38, 35},
                  {"Početak prava (HR-BH 5)", 73, 34},      {"Prestanak prava (HR/BH 7) 1)", 107, 36},
                  {"Broj paušalnih mjeseci", 143, 34},      {"Napomena", 177, 100}};
    const double vrh = points(10 + 4 + 39), dno = points(10 + 4 + 39 + 14);
    for (const auto &k : kolone) {
        const double lijevo = points(10 + k.lijevo), desno = points(10 + k.lijevo + k.sirina);
        std::string procitano;
        for (const PdfWord &w : strane[0])
            if (w.yMin >= vrh && w.yMax <= dno && w.xMin >= lijevo && w.xMin < desno) {
                procitano += (procitano.empty() ? "" : " ") + w.text;
                EXPECT_LE(w.xMax, desno) << k.naslov << ": " << w.text;
            }
        EXPECT_EQ(procitano, k.naslov);
    }
}

}  // namespace
