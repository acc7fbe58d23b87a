// The quick registration as a clerk meets it from another window, on the X server: the shell's
// routine opens "Prijava/Promjena osiguranika" over both databases, the person comes prefilled
// from the second one, the clerk corrects his name with the keyboard, accepts with the
// navigator's mouse button and leaves with "IZLAZ".
#include "ownwindows.h"

#include "../codelists/modal.h"

#include "dataaccess/OciQuery.h"
#include "insured/EntryPoints.h"
#include "insured/FormPrijava.h"
#include "platform/core/registry.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_navigator.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "shell/EntryPoints.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"
#include "tests/programdb/programdb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace e2e;

namespace {

// The middle of a control, in its form's client area.
void clickOn(Window window, TControl *control, int x, int y) { click(window, control->Left() + x, control->Top() + y); }

// The client set-up of this process sets PATH and TNS_ADMIN for its Oracle home; the programs
// the other paths start must not inherit them.
struct Okolina {
    Okolina()
    {
        for (const char *ime : {"PATH", "TNS_ADMIN"})
            if (const char *v = std::getenv(ime))
                sacuvano.emplace_back(ime, v);
    }
    ~Okolina()
    {
        ::unsetenv("TNS_ADMIN");
        for (const auto &[ime, vrijednost] : sacuvano)
            ::setenv(ime.c_str(), vrijednost.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> sacuvano;
};

}  // namespace

TEST(QuickRegistration, TheClerkCorrectsThePrefilledPersonAndAcceptsHim)
{
    display();
    const Okolina okolina;
    const std::string baza = programdb::spoji("e2e_quickreg");
    const std::string bazaJS = testkit::freshJsDatabase("e2e_quickreg_js");
    makeOnce(Localisation);
    RegisterInsuredEntryPoints();
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey(RegistryPutanja + "\\PrijaveJS", true);
        registry.WriteString("Servis", String(bazaJS));
    }
    testkit::execSql(baza, "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id,"
                           " orgjedinice_orgjed_id) values ('0511111111111', '0511111111',"
                           " 'Budžet - Bosansko-podrinjski kanton', 'BUD', '10000')");
    const std::string redovaJS = testkit::scalarSql(bazaJS, "select count(*) from developer.trajanje_osiguranja");

    ModPrijave = "NOVI";
    JMBGPrijave = "0505970170000";
    // what the clerk does in the open window; the window is closed afterwards however it ends
    auto radi = [&](TFormPrijava *f) {
        const Window w = waitForOwnWindow("Prijava/Promjena osiguranika");
        ASSERT_TRUE(w);
        focus(w);
        testkit::pump(300);
        EXPECT_EQ(f->Prezime->Text(), String("Softić"));
        screenshot("quick_registration_prefilled", w);

        clickOn(w, f->Ime, f->Ime->Width() / 2, f->Ime->Height() / 2);
        ASSERT_TRUE(pumpUntil([&] { return f->ActiveControl() == f->Ime; }));
        keys({"ctrl+a"});
        type("Senadžija");
        EXPECT_TRUE(pumpUntil([&] { return f->Ime->Text() == String("Senadžija"); }));

        // "Prihvati" is the eighth of the navigator's ten buttons of equal width
        TDBNavigator *n = f->DBNavigator1;
        clickOn(w, n, n->Width() * 15 / 20, n->Height() / 2);
        EXPECT_TRUE(pumpUntil([&] { return f->QueryOsiguranici->State() == dsBrowse; }));
        testkit::pump(300);
        screenshot("quick_registration_accepted", w);
        clickOn(w, f->Button1, f->Button1->Width() / 2, f->Button1->Height() / 2);
        EXPECT_TRUE(pumpUntil([&] { return f->ModalResult() != mrNone; }));
    };
    WhenModal<TFormPrijava> kad([&](TFormPrijava *f) {
        radi(f);
        if (f->ModalResult() == mrNone)
            f->Button1->Click();
    });
    String jmbg;
    EXPECT_TRUE(EntryPoints::BrzaPrijavaOsiguranika(jmbg));
    EXPECT_EQ(jmbg, String("0505970170000"));
    EXPECT_TRUE(windows(::getpid(), "Prijava/Promjena osiguranika").empty());

    EXPECT_EQ(testkit::scalarSql(baza, "select osig_prezime || ' ' || osig_ime from developer.osiguranici"
                                       " where osig_id = '0505970170000'"),
              "Softić Senadžija");
    EXPECT_EQ(testkit::scalarSql(baza, "select string_agg(obveznici_obv_id, ',') from developer.trajanje_osiguranja"
                                       " where osiguranici_osig_lice = '0505970170000'"),
              "0511111111111");
    EXPECT_EQ(testkit::scalarSql(bazaJS, "select count(*) from developer.trajanje_osiguranja"), redovaJS);
}
