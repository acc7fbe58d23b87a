// The agreement forms printed from the menu on the X server. The items of "OBRASCI-DETAŠMAN" are
// hidden, as the main menu is designed, so no clerk's keys reach them: each item's own action runs
// on the real main window and opens its country's window, which "Izlaz" closes.
// "Ino-Obrasci(Kantoni)" shows the BH/HR 12 list of a period in the maximised preview.
#include "desktop.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/menus.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "reportengine/repPrvDlg.h"
#include "reports/EntryPoints.h"
#include "reports/Izbor_za_print.h"
#include "reports/Obrasci.h"
#include "shell/DBDateEdit.h"
#include "shell/Localise.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"
#include "tests/programdb/programdb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace e2e;

namespace {

constexpr auto ObrasciPatience = 90s;

template <typename T>
void obrasciModul(T *&modul)
{
    if (!modul)
        CreateComponent(modul, Application);
}

// The clerk's steps while the program runs its modal windows: each step waits for what the
// screen must show before it acts, and acts once (keys and clicks go to the X server, so a step
// never waits inside the program's loop). Past the patience, the open dialogs are closed.
class ObrasciKoraci {
public:
    void dodaj(const char *opis, std::function<bool()> uslov, std::function<void()> akcija)
    {
        koraci_.push_back({opis, std::move(uslov), std::move(akcija)});
    }

    // Runs `pokreni` (which opens the first modal window) with the steps; whether all were done.
    bool izvrsi(const std::function<void()> &pokreni)
    {
        const auto kraj = std::chrono::steady_clock::now() + ObrasciPatience;
        TTimer timer(nullptr);
        timer.SetInterval(150);
        timer.OnTimer = [&](TObject *) {
            if (sljedeci_ >= koraci_.size())
                return;
            if (std::chrono::steady_clock::now() > kraj) {
                ADD_FAILURE() << "step not reached: " << koraci_[sljedeci_].opis;
                if (TCustomForm *f = Screen->ActiveForm(); f && f->Modal())
                    f->Close();
                return;
            }
            Korak &k = koraci_[sljedeci_];
            if (!k.uslov())
                return;
            ++sljedeci_;
            k.akcija();
        };
        timer.SetEnabled(true);
        pokreni();
        pumpUntil([&] { return sljedeci_ >= koraci_.size(); }, 5s);
        return sljedeci_ >= koraci_.size();
    }

private:
    struct Korak {
        const char *opis;
        std::function<bool()> uslov;
        std::function<void()> akcija;
    };
    std::vector<Korak> koraci_;
    size_t sljedeci_ = 0;
};

Window obrasciProzor(const std::string &naslov)
{
    const std::vector<Window> all = windows(::getpid(), naslov);
    return all.empty() ? Window{} : all.back();
}

TMenuItem *obrasciStavka(const char *ime) { return dynamic_cast<TMenuItem *>(GlavnaApForm->FindComponent(ime)); }

// The preview shown with its first page, maximised: its screenshot, then its Close.
void obrasciPregled(ObrasciKoraci &k, const std::string &ime)
{
    k.dodaj("preview",
            [] {
                // its first page made and shown
                auto *f = dynamic_cast<TRepPrintPreview *>(Screen->ActiveForm());
                return f && Pos("Page 1 of", f->StatusBar->SimpleText()) == 1 && bool(obrasciProzor("^Print Preview$"));
            },
            [ime] {
                const Window pregled = obrasciProzor("^Print Preview$");
                EXPECT_EQ(Screen->ActiveForm()->WindowState(), wsMaximized);
                testkit::pump(500);
                screenshot(ime + "-pregled", pregled);
                click(pregled, 380, 15);  // Close
            });
}

// The operator's main window on the program's database with the rows of `sql`.
Window obrasciGlavni(const std::string &sql)
{
    const std::string baza = programdb::spoji("e2e_obrasci");
    obrasciModul(Localisation);
    obrasciModul(DMZaPrijavuOsiguranja);
    obrasciModul(DMNaziviSifri);
    RegisterReportEntryPoints();
    testkit::execSql(baza, sql);
    delete GlavnaApForm;  // a path that failed before left it
    // the forms' wording where the program finds it, beside this program
    const std::filesystem::path tekstovi = std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "tests/e2e/obrasci";
    if (!std::filesystem::exists(tekstovi))
        std::filesystem::create_directory_symlink(std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "app/obrasci",
                                                  tekstovi);
    KorisnickoIme = "OPERATER";
    OpcijeMenija = StringOfChar(u'1', 200);
    JezikKorisnika = 1;
    SifraOrgJedinice = "10101";
    SifraKantonalneJedinice = "10101";
    CreateComponent(GlavnaApForm, Application);
    GlavnaApForm->SetWindowState(wsNormal);
    GlavnaApForm->SetBounds(0, 0, 1000, 760);
    GlavnaApForm->Show();
    Window glavni;
    pumpUntil([&] { return bool(glavni = obrasciProzor("Zdravstveno osiguranje")); });
    focus(glavni);
    testkit::pump(300);
    return glavni;
}

}  // namespace

TEST(ObrasciDetasman, EachCountrysWindowOpensFromItsHiddenItem)
{
    display();
    testkit::DialogScript poruke;
    ASSERT_TRUE(obrasciGlavni("insert into developer.obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, obv_status)"
                           " values ('4209600000017', '4209600017', 'Elektromontaža d.o.o.', 'PRL', '1');"
                           "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja)"
                           " values ('9696100000001', 'Mirza', 'Halilović', '1975-05-05'),"
                           " ('9696100000002', 'Goran', 'Zubak', '1979-09-09');"
                           "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig,"
                           " osiguranici_osig_lice, tra_osig_prijavadatum, tra_osig_pocosigdatum,"
                           " tra_osig_krajosigdatum, osnovezdro_osn_id, sysdatum, atribut1, atribut4, atribut5)"
                           " select '4209600000017', j, j, date '2026-04-01', date '2026-04-01', date '2026-12-31',"
                           " 'ZH', timestamp '2026-04-01 08:00:00', 'BH OSIGURANO LICE', 'Brodosplit d.d.', 'Split'"
                           " from unnest(array['9696100000001', '9696100000002']) j"));
    EXPECT_FALSE(obrasciStavka("ObrasciDetasman1")->Visible()) << "the menu stays hidden";

    // Each country's window from its item, closed with "Izlaz".
    const struct {
        const char *stavka, *naslov, *obrazac;
    } zemlje[] = {{"BHHRVATSKA1", "OBRASCI - HRVATSKA", "BH/HR-1"}, {"BHNjemaka1", "NJEMAČKA - OBRASCI", "BH-1"},
                  {"BHItalija1", "OBRASCI - ITALIJA", "It 1 (Prijava)"}, {"BHBelgija", "OBRASCI - BELGIJA", "BIH/BE-101"},
                  {"BHSlovenija1", "OBRASCI SLOVENIJA", ""}, {"BHAustrija1", "AUSTRIJA- OBRASCI", "BH-A1"},
                  {"BHCrnaGora1", "OBRASCI - Crna Gora", "BIH/SCG-101"}, {"BHSrbija1", "OBRASCI - SRBIJA", "BIH/SRB-101"},
                  {"BHHolandija1", "HOLANDIJA - OBRASCI", ""}, {"BHTurska1", "OBRASCI - TURSKA", "BH/TR 1"}};
    for (const auto &z : zemlje) {
        ObrasciKoraci k;
        k.dodaj(z.stavka, [] { return dynamic_cast<TStampa_izbor *>(Screen->ActiveForm()) != nullptr; },
                [&z] {
                    auto *p = static_cast<TStampa_izbor *>(Screen->ActiveForm());
                    EXPECT_EQ(p->Button3->Caption(), String(z.naslov));
                    EXPECT_EQ(p->EdIzabraniObrazac->Text(), String(z.obrazac));
                    testkit::pump(300);
                    screenshot(std::string("obrasci-") + z.stavka, obrasciProzor(p->Caption().toUtf8()));
                    focus(obrasciProzor(p->Caption().toUtf8()));
                    p->Button2->SetFocus();
                    keys({"space"});
                });
        EXPECT_TRUE(k.izvrsi([&] { obrasciStavka(z.stavka)->Click(); })) << z.stavka;
    }

    delete GlavnaApForm;
    GlavnaApForm = nullptr;
    testkit::pump();
    EXPECT_EQ(poruke.unexpected(), 0);
}

TEST(ObrasciDetasman, InoObrasciShowsTheFlatRateMonthsOfAPeriod)
{
    display();
    testkit::DialogScript poruke;
    const Window glavni = obrasciGlavni("insert into developer.obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, obv_status)"
                           " values ('HR0000009696', 'HR0000009696', 'HZZO Područni ured Rijeka', 'IOS', '1');"
                           "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja,"
                           " osig_inoid) values ('9696200000001', 'Vesna', 'Mandić', '1950-02-02', 'HR-9696');"
                           "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig,"
                           " osiguranici_osig_lice, tra_osig_prijavadatum, tra_osig_pocosigdatum, osnovezdro_osn_id,"
                           " orgjedinice_orgjed_id, sysdatum, atribut1) values ('HR0000009696', '9696200000001',"
                           " '9696200000001', date '2026-03-15', date '2026-03-15', 'LH', '10101',"
                           " timestamp '2026-03-15 08:00:00', 'INO OSIGURANO LICE')");
    ASSERT_TRUE(glavni);

    obrasciStavka("InoObrasci2")->Click();
    TFRMObrasci *f = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (f = dynamic_cast<TFRMObrasci *>(GlavnaApForm->ActiveMDIChild())) != nullptr; }));
    const auto pisi = [](TWinControl *c, const std::string &tekst) {
        c->SetFocus();
        type(tekst);
    };
    f->RadioGroup1->SetItemIndex(0);  // "1 -  BH/HR12"
    pisi(f->DatumOd, "01012026");
    EXPECT_TRUE(pumpUntil([&] { return f->PocetakPerioda == EncodeDate(2026, 1, 1); }));
    pisi(f->DatumDo, "31122026");
    EXPECT_TRUE(pumpUntil([&] { return f->KrajPerioda == EncodeDate(2026, 12, 31); }));
    testkit::pump(300);
    screenshot("ino-obrasci", glavni);

    ObrasciKoraci k;
    obrasciPregled(k, "ino-obrasci");
    EXPECT_TRUE(k.izvrsi([&] {
        f->Button1->SetFocus();
        keys({"space"});  // "Štampa"
        pumpUntil([&] { return Screen->ActiveForm() == f; }, ObrasciPatience);
    }));
    f->Button2->Click();  // "Izlaz"
    testkit::pump();
    delete GlavnaApForm;
    GlavnaApForm = nullptr;
    testkit::pump();
    EXPECT_EQ(poruke.unexpected(), 0);
}
