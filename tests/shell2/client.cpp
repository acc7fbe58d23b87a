/*
 * Prepares the process for tests that work against a real database, and writes or removes the
 * program's settings in the registry. client() has to run before the other two functions, because
 * it moves the registry to a scratch folder and they write to whichever registry is in force.
 */
#include "client.h"

#include "platform/core/files.h"
#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/testkit/testdb.h"
#include "shell/ZajednickeFje.h"

#include <cstdlib>
#include <filesystem>

namespace shell2test {

const std::string &client()
{
    // The initialiser of a static runs once, so later calls just return the name. Had it thrown,
    // the next call would start over.
    static const std::string name = [] {
        const std::string root = testkit::scratchFolder("shell2");
        const std::string home = root + "/orahome";
        std::filesystem::create_directories(home + "/bin");
        const char *path = std::getenv("PATH");
        ::setenv("PATH", (home + "/bin:" + (path ? path : "")).c_str(), 1);
        // Redirected before the first TRegistry is used, so that the Oracle keys below land in the
        // scratch folder.
        regstore::SetConfigFolder(String(root + "/config"));
        SetDataFolder(String(root + "/data"));
        std::filesystem::create_directories(root + "/data/log");
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        registry.OpenKey("\\Software\\Oracle", true);
        registry.WriteString("ORACLE_HOME", String(home));
        registry.WriteString("ORAOCI", ZEPIK_TEST_OCI_LIBRARY);

        const testkit::TestCluster &cluster = testkit::cluster();
        ::setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
        ::setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);
        const std::string db = testkit::freshDatabase("zepik");
        // The passwords are stored in the database itself, so it must exist first.
        testkit::execSql(db, "select zepik_oci.set_demo_passwords()");
        return db;
    }();
    return name;
}

void writeCompleteSettings()
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.OpenKey(RegistryPutanja + "\\OrgJedinica", true);
    const char *values[][2] = {{"Server", "localhost"}, {"BazniDir", "C:\\"}, {"Naziv", "Općina Centar"},
                               {"Sifra", "12345"}, {"Naziv_kan", "Kanton"}, {"Sifra_kan", "12300"},
                               {"Naziv_fed", "Federacija"}, {"Sifra_fed", "10000"}, {"Nivo", "OPC"}};
    for (const auto &v : values)
        registry.WriteString(v[0], v[1]);
    registry.CloseKey();
    registry.OpenKey(RegistryPutanja + "\\Izvjestaji", true);
    registry.WriteString("Home", "Izvjestaji");
}

void clearSettings()
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    // Both keys that writeCompleteSettings fills lie under this one.
    registry.DeleteKey(RegistryPutanja);
}

}  // namespace shell2test
