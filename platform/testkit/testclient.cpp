/*
 * Builds a database client's surroundings in a scratch folder and points the process at them
 * through environment variables, registry values and the folder settings. installProgramDatabase
 * makes the database first, then calls installTestClient with its name as the service, and last
 * sets the data folder. The changes stay in force after the functions return.
 */
#include "platform/testkit/testclient.h"

#include "platform/core/files.h"
#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/testkit/testdb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testkit {

std::string installTestClient(const std::string &prefix, const std::string &ociLibrary, const std::string &alias,
                              const std::string &service)
{
    const std::string root = scratchFolder(prefix);
    const std::string home = root + "/orahome", admin = home + "/network/admin";
    std::filesystem::create_directories(admin);
    std::filesystem::create_directories(home + "/bin");
    // the layer takes the Oracle home whose bin folder is on the path
    const char *path = std::getenv("PATH");
    ::setenv("PATH", (home + "/bin:" + (path ? path : "")).c_str(), 1);
    // Comes before the registry is written, so that the keys below go to the private configuration
    // folder.
    regstore::SetConfigFolder(String(root + "/config"));
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    registry.OpenKey("\\Software\\Oracle", true);
    registry.WriteString("ORACLE_HOME", String(home));
    registry.WriteString("ORAOCI", String(ociLibrary));
    // Without an alias no tnsnames.ora is written and service is not used.
    if (!alias.empty()) {
        registry.WriteString("TNS_ADMIN", String(admin));
        ::setenv("TNS_ADMIN", admin.c_str(), 1);
        std::ofstream(admin + "/tnsnames.ora")
            << alias << " = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = localhost)(PORT = 1521))\n"
            << "  (CONNECT_DATA = (SERVICE_NAME = " << service << ")))\n";
    }
    ::setenv("ZEPIK_DB_SOCKET_DIR", cluster().host.c_str(), 1);
    ::setenv("ZEPIK_DB_PORT", cluster().port.c_str(), 1);
    return root;
}

std::string installProgramDatabase(const std::string &prefix, const std::string &ociLibrary,
                                   const std::string &database, const std::string &alias)
{
    // The name can differ from the one asked for: "demo" in share 2 becomes "demo_2", so the alias
    // must map to the returned name.
    const std::string name = freshDatabase(database);
    const std::string root = installTestClient(prefix, ociLibrary, alias, alias.empty() ? std::string() : name);
    SetDataFolder(String(root + "/data"));
    std::filesystem::create_directories(root + "/data/log");
    return name;
}

}  // namespace testkit
