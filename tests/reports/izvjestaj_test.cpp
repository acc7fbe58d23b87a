// "Izvještaji" and "Nova kategorija izvještaja" over a reports folder of their own: categories are
// its visible sub-folders, chosen by name in any letter case; a name no folder has keeps the list
// where it was; a category's first report is chosen and Enter runs it; a new category is a new
// folder, one that exists or that would leave the reports folder is refused; only an operator
// with the insert right starts a new report.
#include "inddb.h"
#include "stampdb.h"
#include "tests/reports/izvfixture.h"

#include "platform/core/files.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "reports/KatIzvj.h"
#include "reports/SnimanjeIzvjestaja.h"
#include "reports/izvjestaj.h"
#include "reports/stampanje.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

class Izvjestaji : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stampdb::spoji(); }
    void SetUp() override
    {
        KorisnickoIme = "OPERATER";
        DirektorijIzvjestaja = String(korijen.string()) + "/Izvjestaji";
        for (const char *kategorija : {"Izvjestaji o obveznicima", "Drugi", ".skriveni"})
            ASSERT_TRUE(ForceDirectories(DirektorijKategorije(kategorija)));
        TIzvjestaj iz;
        iz.Naslov = "Obveznici";
        SnimiIzvjestaj(DirektorijKategorije("Izvjestaji o obveznicima") + "\\obveznici.izv", iz);
        SnimiIzvjestaj(DirektorijKategorije("Drugi") + "\\drugi.izv", iz);
    }
    void TearDown() override
    {
        for (TCustomForm *f : {static_cast<TCustomForm *>(NadjiFormu<TGlavnaIzvjForm>()),
                               static_cast<TCustomForm *>(NadjiFormu<TKatIzvjForm>()),
                               static_cast<TCustomForm *>(NadjiFormu<TStampanjeForm>())})
            if (f)
                f->Close();
        testkit::pump();
        std::filesystem::remove_all(korijen);
    }
    static std::vector<String> stavke(TStrings *s)
    {
        std::vector<String> v;
        for (int i = 0; i < s->Count(); ++i)
            v.push_back(s->Strings(i));
        return v;
    }

    // Beside the data folder, so that the program's log stays where it is.
    const std::filesystem::path korijen = [] {
        std::string sablon = (std::filesystem::temp_directory_path() / "zepik-izvjestaji-XXXXXX").string();
        return std::filesystem::path(mkdtemp(sablon.data()));
    }();
};

TEST_F(Izvjestaji, TheChooserShowsACategoryByNameAndRunsItsReports)
{
    ASSERT_TRUE(PrikaziIzvjestaje("izvjestaji o obveznicima"));
    testkit::pump();
    TGlavnaIzvjForm *f = NadjiFormu<TGlavnaIzvjForm>();
    ASSERT_NE(f, nullptr);
    std::vector<String> kategorije = stavke(f->cboxKategorije->Items());
    std::sort(kategorije.begin(), kategorije.end());
    EXPECT_EQ(kategorije, (std::vector<String>{"Drugi", "Izvjestaji o obveznicima"})) << "no hidden folder";
    EXPECT_EQ(f->cboxKategorije->Text(), "Izvjestaji o obveznicima");
    EXPECT_EQ(stavke(f->FLB1->Items()), std::vector<String>{"obveznici.izv"});
    EXPECT_EQ(f->FLB1->ItemIndex(), 0) << "the first report is chosen";
    EXPECT_TRUE(f->btnPokreni->Enabled() && f->btnEdit->Enabled());
    EXPECT_FALSE(f->btnNovi->Enabled()) << "no insert right on izvjestaji";

    // A name no folder has: nothing chosen, the same reports, the same window.
    EXPECT_TRUE(PrikaziIzvjestaje("Nema je"));
    EXPECT_EQ(NadjiFormu<TGlavnaIzvjForm>(), f);
    EXPECT_EQ(f->cboxKategorije->ItemIndex(), -1);
    EXPECT_EQ(stavke(f->FLB1->Items()), std::vector<String>{"obveznici.izv"});

    testkit::screenshot(f, "izvjestaji");
    f->FLB1->SetFocus();
    testkit::pressKey(VK_RETURN);
    TStampanjeForm *runner = NadjiFormu<TStampanjeForm>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->editNaslov->Text(), "Obveznici");
}

TEST_F(Izvjestaji, OnlyTheInsertRightStartsANewReport)
{
    KorisnickoIme = "DEVELOPER";
    PrikaziIzvjestaje("");
    TGlavnaIzvjForm *f = NadjiFormu<TGlavnaIzvjForm>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->btnNovi->Enabled());
    EXPECT_EQ(f->cboxKategorije->ItemIndex(), 0) << "the first category for no name";
}

TEST_F(Izvjestaji, ANewCategoryIsAFolderWithinTheReportsFolder)
{
    TKatIzvjForm *f = PrikaziFormu<TKatIzvjForm>("", true);
    f->Show();
    testkit::pump();
    EXPECT_EQ(f->editKategorija->Text(), "Nova kategorija izvještaja");
    const auto prihvati = [&](const char *naziv) {
        f->editKategorija->SetText(naziv);
        return inddb::poruke([&] { f->btnPrihvati->Click(); });
    };
    const String postoji = "Kategorija sa tim imenom već postoji. Unesite neko drugo ime.";
    const String izvan = "Kategorija izvještaja mora biti u direktoriju izvještaja. Unesite neko drugo ime.";
    EXPECT_EQ(prihvati("drugi"), std::vector<String>{postoji}) << "letter case aside";
    EXPECT_EQ(prihvati("Nova"), std::vector<String>{"Nova kategorija izvještaja je kreirana."});
    EXPECT_TRUE(DirectoryExists(DirektorijKategorije("Nova")));
    EXPECT_EQ(f->editKategorija->Text(), "");
    EXPECT_EQ(prihvati("Gornja\\Donja"), std::vector<String>{"Nova kategorija izvještaja je kreirana."});
    EXPECT_TRUE(DirectoryExists(DirektorijKategorije("Gornja/Donja")));
    for (const char *naziv : {"..\\van", "a/../../van", "/tmp/van", "\\van", "C:\\van"}) {
        EXPECT_EQ(prihvati(naziv), std::vector<String>{izvan}) << naziv;
    }
    EXPECT_FALSE(std::filesystem::exists(korijen / "van"));
    std::vector<String> lista = stavke(f->LB->Items());
    EXPECT_EQ(std::vector<String>(lista.end() - 2, lista.end()), (std::vector<String>{"Nova", "Gornja\\Donja"}));
    testkit::screenshot(f, "kategorija");

    // A folder that cannot be made is said so: the reports folder is a file here.
    DirektorijIzvjestaja = String((korijen / "datoteka").string());
    Zapisi(DirektorijIzvjestaja, "x");
    EXPECT_EQ(prihvati("Treca"), std::vector<String>{"Kategoriju izvještaja nije moguće kreirati."});

    f->editKategorija->SetText("");
    f->btnPrihvati->Click();
    testkit::pump();
    EXPECT_EQ(NadjiFormu<TKatIzvjForm>(), nullptr) << "an empty name closes the form";
}

}  // namespace
