/*
 * Gives the code-list tests one database and one session: the first use installs the database,
 * spoji() connects the shared data modules to it, and scalar() and exec() reach it by name without
 * going through those modules.
 */
#include "sifdb.h"

#include "codelists/DMNomenklature.h"
#include "dataaccess/OciQuery.h"
#include "platform/testkit/testclient.h"
#include "platform/testkit/testdb.h"
#include "shell/ModulSaQueryima.h"

#include <cstdlib>

namespace sifdb {

namespace {

const std::string &baza()
{
    static const std::string name =
        testkit::installProgramDatabase("codelists", ZEPIK_TEST_OCI_LIBRARY, "codelists", "ZEPIK");
    return name;
}

}  // namespace

void spoji()
{
    static const bool spojeno = [] {
        baza();
        // the shared data module without its creation handler, which would ask for a login
        DataModule1 = new TDataModule1(nullptr);
        DataModule1->DBZozizoviv->SetConnectString("OPERATER/OPERATER@ZEPIK");
        DataModule1->DBZozizoviv->Connect();
        DMNomenkl = new TDMNomenkl(nullptr);
        return true;
    }();
    (void)spojeno;
}

std::string scalar(const std::string &sql) { return testkit::scalarSql(baza(), sql); }

void exec(const std::string &sql) { testkit::execSql(baza(), sql); }

String tekstUpita(TOCIQuery *query)
{
    String text;
    // Joins the lines with single spaces: "select 1" and "from t" give "select 1 from t". An empty
    // query gives an empty string.
    for (int i = 0; i < query->SQL().Count(); ++i)
        text += (i ? " " : "") + query->SQL()[i];
    return text;
}

}  // namespace sifdb
