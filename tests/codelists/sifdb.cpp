#include "sifdb.h"

#include "codelists/DMNomenklature.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/testkit/testdb.h"
#include "shell/ModulSaQueryima.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace sifdb {

namespace {

const std::string &baza()
{
    static const std::string name = [] {
        const std::string root = testkit::scratchFolder("codelists");
        const std::string home = root + "/orahome", admin = home + "/network/admin";
        std::filesystem::create_directories(admin);
        std::filesystem::create_directories(home + "/bin");
        const char *path = std::getenv("PATH");
        ::setenv("PATH", (home + "/bin:" + (path ? path : "")).c_str(), 1);
        regstore::SetConfigFolder(String(root + "/config"));
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        registry.OpenKey("\\Software\\Oracle", true);
        registry.WriteString("ORACLE_HOME", String(home));
        registry.WriteString("ORAOCI", ZEPIK_TEST_OCI_LIBRARY);
        registry.WriteString("TNS_ADMIN", String(admin));
        ::setenv("TNS_ADMIN", admin.c_str(), 1);
        std::ofstream(admin + "/tnsnames.ora")
            << "ZEPIK = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = localhost)(PORT = 1521))\n"
            << "  (CONNECT_DATA = (SERVICE_NAME = codelists)))\n";
        const testkit::TestCluster &cluster = testkit::cluster();
        ::setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
        ::setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);
        const std::string db = testkit::freshDatabase("codelists");
        testkit::execSql(db, "select zepik_oci.set_demo_passwords()");
        return db;
    }();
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

std::string scalar(const std::string &sql)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(testkit::cluster().conninfo(baza()).c_str()),
                                                      &PQfinish);
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), sql.c_str()), &PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(result.get()));
    return PQntuples(result.get()) > 0 ? PQgetvalue(result.get(), 0, 0) : "";
}

void exec(const std::string &sql)
{
    testkit::execSql(baza(), sql);
}

String tekstUpita(TOCIQuery *query)
{
    String text;
    for (int i = 0; i < query->SQL().Count(); ++i)
        text += (i ? " " : "") + query->SQL()[i];
    return text;
}

}  // namespace sifdb
