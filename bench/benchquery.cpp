/*
 * Points the client library's configuration at the test cluster through a scratch registry and
 * environment variables, then opens data-access sessions with it. The setup runs once, before the
 * first connection, and asks database() for its target, so a useDatabase call belongs before it.
 */
#include "bench/benchquery.h"

#include "bench/benchdb.h"
#include "dataaccess/OciDB.h"
#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/testkit/testdb.h"

#include <cstdlib>
#include <filesystem>

namespace bench {

namespace {

// The registry and environment that let the data-access layer find the build's client.
void installClient(const char *ociLibrary)
{
    // Runs once per process, so the library path of the first call stays in force and later values
    // are ignored.
    static const bool installed = [ociLibrary] {
        const std::string root = testkit::scratchFolder("bench-query"), home = root + "/orahome";
        std::filesystem::create_directories(home + "/bin");
        regstore::SetConfigFolder(String(root + "/config"));
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        registry.OpenKey("\\Software\\Oracle", true);
        registry.WriteString("ORACLE_HOME", String(home));
        registry.WriteString("ORAOCI", ociLibrary);
        // getenv gives null for an unset PATH, which must not be appended to a std::string.
        const char *path = std::getenv("PATH");
        ::setenv("PATH", (home + "/bin:" + (path ? path : "")).c_str(), 1);
        const auto &cluster = testkit::cluster();
        ::setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
        ::setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);
        ensureUser();
        return true;
    }();
    (void)installed;
}

}  // namespace

void connect(TOCIDatabase *d, const char *ociLibrary)
{
    installClient(ociLibrary);
    d->LoginPrompt = false;
    // The address is fixed text; the cluster's own host and port are in the environment, and the
    // service name carries the database.
    d->SetConnectString(String(std::string(kUser) + "/" + kPassword +
                               "@(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=(PROTOCOL=TCP)(HOST=localhost)"
                               "(PORT=1521)))(CONNECT_DATA=(SERVICE_NAME=" +
                               database() + ")))"));
    d->Connect();
}

TOCIDatabase *queryConnection(const char *ociLibrary)
{
    static TOCIDatabase *db = [ociLibrary] {
        auto *d = new TOCIDatabase(nullptr);
        d->SetDatabaseName("BENCH");
        connect(d, ociLibrary);
        return d;
    }();
    return db;
}

}  // namespace bench
