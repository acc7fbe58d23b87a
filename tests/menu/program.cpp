/*
 * Prepares the program once per process and gives the menu tests their helpers. The first call of
 * program sets up the test application, the database, the log level, a connected data module, the
 * other shared modules and the entry points, in that order. After that each test creates its own
 * main window through open, which fills the global user, mask and server first, and TearDown
 * closes the child windows and frees it. The modules and the database stay for the next test.
 */
#include "program.h"

#include "app/modules.h"
#include "codelists/DMLijecnici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMNomenklature.h"
#include "codelists/DMObv.h"
#include "codelists/DMZdrUstanove.h"
#include "dataaccess/OciDB.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "healthcare/DMBolovanje.h"
#include "insured/DMInoOsiguranici.h"
#include "insured/DMKartonInoOsigLica.h"
#include "insured/DMKartonLicaSaBolListom.h"
#include "insured/DMOsigLica.h"
#include "insured/DMPrijavaLicaSaBolListom.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMPromjeneOsig_Detas.h"
#include "insured/DMZaKartonInoOsiguranika.h"
#include "insured/DMZaPrijavuInoOsigLica.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/DMZaPrijavuOsigLica_Detas.h"
#include "medevid/DMMedEvidencije.h"
#include "payers/DMKKase.h"
#include "payers/DMZiroRacun.h"
#include "platform/core/text.h"
#include "platform/testkit/testclient.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "reports/DMIndik.h"
#include "shell/DMKorisnik.h"
#include "shell/DMOrgJedinice.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

namespace menutest {

namespace {

// The static installs the database at the first call and keeps its name. Later calls, from scalar
// and exec too, only return it.
const std::string &database()
{
    static const std::string name = testkit::installProgramDatabase("menu", ZEPIK_TEST_OCI_LIBRARY, "menu", "ZEPIK");
    return name;
}

}  // namespace

void program()
{
    // The lambda runs while the static is initialised, so its body is executed once although SetUp
    // calls program before each test.
    static const bool ready = [] {
        testkit::uiApplication();
        database();
        PostaviNivoLoga(4);  // nothing is written
        // the shared data module without its creation handler, which would ask for a login
        DataModule1 = new TDataModule1(nullptr);
        DataModule1->DBZozizoviv->SetConnectString("OPERATER/OPERATER@ZEPIK");
        DataModule1->DBZozizoviv->Connect();
        // From here on the modules belong to Application and are not freed here; DataModule1 above
        // was created without an owner.
        CreateComponent(Localisation, Application);
        CreateComponent(DMNomenkl, Application);
        CreateComponent(DMFinance, Application);
        CreateComponent(DMFakture, Application);
        CreateComponent(DMNaziviSifri, Application);
        CreateComponent(DMObv, Application);
        CreateComponent(DMOrgJed, Application);
        CreateComponent(DMZdrUstanove, Application);
        CreateComponent(DMLijecnici, Application);
        CreateComponent(DMBolovanja, Application);
        CreateComponent(DMMedEvid, Application);
        CreateComponent(DMOsiguranaLica, Application);
        CreateComponent(DMPromjeneOsigLica, Application);
        CreateComponent(DMZaPrijavuOsiguranja, Application);
        CreateComponent(DMZaPrijavuInoOsiguranja, Application);
        CreateComponent(DMZaPrijavuOsiguranja_Detas, Application);
        CreateComponent(DMPromjeneOsigLica_Detas, Application);
        CreateComponent(DMPrijavaLicaSBolesnickimListom, Application);
        CreateComponent(DMUnosInoOsiguranika, Application);
        CreateComponent(DMKartonInoOsiguranika, Application);
        CreateComponent(DMInoKarton, Application);
        CreateComponent(DMKartonSaBolListom, Application);
        CreateComponent(DMKorisnici, Application);
        CreateComponent(DMZrRacun, Application);
        CreateComponent(DMKrankKase, Application);
        CreateComponent(DMIndikatori, Application);
        RegisterEntryPoints();
        return true;
    }();
    (void)ready;
}

std::string scalar(const std::string &sql) { return testkit::scalarSql(database(), sql); }

void exec(const std::string &sql) { testkit::execSql(database(), sql); }

String fullMask() { return StringOfChar(u'1', 200); }

TMenuItem *item(const char *name)
{
    auto *found = dynamic_cast<TMenuItem *>(GlavnaApForm->FindComponent(name));
    // ASSERT cannot be used in a function that returns a value. A wrong name therefore marks the
    // test as failed, and null goes back to the caller.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

bool usable(TMenuItem *item)
{
    // Climbs from the item to the root of the main menu, which is not checked itself. One disabled
    // or hidden menu on the way is enough for false. A null item ends the loop at once and gives
    // true, after item has reported the missing name.
    for (; item && item != GlavnaApForm->MainMenu1->Items(); item = item->Parent())
        if (!item->Enabled() || !item->Visible())
            return false;
    return true;
}

void choose(const char *name)
{
    item(name)->Click();
    // Handles the messages the command has posted, so that the caller finds its windows already
    // opened or closed.
    testkit::pump();
}

void MainMenuTest::open(const char *user, const String &mask, const String &server)
{
    // The main window takes no arguments for these, so the globals must hold the values before it
    // is created.
    KorisnickoIme = user;
    OpcijeMenija = mask;
    ServerBaze = server;
    JezikKorisnika = 0;
    CreateComponent(GlavnaApForm, Application);
    GlavnaApForm->SetWindowState(wsNormal);
    GlavnaApForm->SetBounds(0, 0, 1000, 700);
    GlavnaApForm->Show();
    testkit::pump();
}

void MainMenuTest::TearDown()
{
    if (!GlavnaApForm)
        return;
    // Runs backwards, because a child that closes can leave the list and shift those behind it.
    for (int i = GlavnaApForm->MDIChildCount() - 1; i >= 0; --i)
        GlavnaApForm->MDIChildren(i)->Close();
    testkit::pump();
    delete GlavnaApForm;
    // Marks the window as gone, so that a second TearDown in the same test returns at once.
    GlavnaApForm = nullptr;
    testkit::pump();
}

}  // namespace menutest
