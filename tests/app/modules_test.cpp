#include "../shell2/client.h"
#include "app/modules.h"

#include "codelists/DMNomenklature.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "insured/DMKartonLicaSaBolListom.h"
#include "insured/DMOsigLica.h"
#include "payers/DMKKase.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "shell/DMOrgJedinice.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

// A connected program gets its code-list module among the other process-wide modules: owned by
// the application, after the business documents' module and before the modules that look codes
// up, and its queries run on the program's one session.
TEST(StartUp, CodeListModuleComesWithTheOthersOnTheSession)
{
    testkit::uiApplication();
    shell2test::client();
    PostaviNivoLoga(4);  // nothing is written
    KorisnickoIme = "OPERATER";
    // the shared data module without its login, connected as the demo operator
    DataModule1 = new TDataModule1(nullptr);
    DataModule1->DBZozizoviv->SetConnectString(
        "OPERATER/OPERATER@(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=(PROTOCOL=TCP)(HOST=localhost)(PORT=1521)))"
        "(CONNECT_DATA=(SERVICE_NAME=ZEPIK)))");
    DataModule1->DBZozizoviv->Connect();

    CreateModules();

    ASSERT_NE(DMNomenkl, nullptr);
    EXPECT_EQ(DMNomenkl->Owner(), Application);
    EXPECT_EQ(Application->MainForm(), GlavnaApForm);
    EXPECT_LT(DMFinance->ComponentIndex(), DMNomenkl->ComponentIndex());
    EXPECT_LT(DMNomenkl->ComponentIndex(), DMOsiguranaLica->ComponentIndex());

    DMNomenkl->QueryStatOsig->Open();
    EXPECT_EQ(DMNomenkl->QueryStatOsig->Database(), DataModule1->DBZozizoviv);
    EXPECT_FALSE(DMNomenkl->QueryStatOsig->Eof());
    DMNomenkl->QueryStatOsig->Close();

    // The organisational units' module comes before the foreign funds' module.
    ASSERT_NE(DMOrgJed, nullptr);
    EXPECT_EQ(DMOrgJed->Owner(), Application);
    EXPECT_LT(DMKartonSaBolListom->ComponentIndex(), DMOrgJed->ComponentIndex());
    EXPECT_LT(DMOrgJed->ComponentIndex(), DMKrankKase->ComponentIndex());
}
