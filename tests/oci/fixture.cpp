/*
 * Sets up the database, roles and settings files the client library's tests run against, and holds
 * the fixture's helper that reads one value from a chosen row. Registering the global environment
 * during static initialisation makes googletest call its SetUp before the first test and its
 * TearDown after the last. The sessions that OciTest opens depend on that order, since they log on
 * as a role created there.
 */
#include "tests/oci/fixture.h"

#include "platform/testkit/testdb.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ocitest {

const char *const kDatabase = "oci_test";
const char *const kUser = "OCI_T_CLERK";
const char *const kPassword = "TAJNA";
const char *const kAdmin = "OCI_T_ADMIN";

std::string server() { return descriptor("OCI_TEST"); }

sword OciTest::fetchLast(const std::string &value, int rows, void *buffer, sb4 size, ub2 type, sb2 *indicator,
                         ub2 *code)
{
    // The same value is repeated in every row: 0.5::numeric with 101 rows gives 101 rows of 0.5,
    // so only the row's place in the result differs.
    const std::string sql = "select " + value + " from generate_series(1, " + std::to_string(rows) + ")";
    // Zero iterations execute the query without fetching, which leaves every row to the fetches
    // below.
    if (db->run(sql, nullptr, 0) != OCI_SUCCESS)
        return OCI_ERROR;
    char text[200];
    sb2 textIndicator = 0;
    lib().OCIDefineByPos(db->stmt, nullptr, db->err, 1, text, sizeof text, SQLT_STR, &textIndicator, nullptr, nullptr,
                         OCI_DEFAULT);
    // Reads rows 1 to rows - 1 as text. With one row the loop does not run; with 101 it takes a
    // hundred, and a status other than success is returned at once, before the caller's buffer is
    // defined.
    for (int i = 1; i < rows; ++i)
        if (const sword status = lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT); status)
            return status;
    // Defining position 1 again replaces the text buffer, so only the last fetch writes to the
    // caller's buffer, indicator and code.
    lib().OCIDefineByPos(db->stmt, nullptr, db->err, 1, buffer, size, type, indicator, nullptr, code, OCI_DEFAULT);
    return lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT);
}

namespace {

// Settings for the library: the fixture cluster, this database by default, a TNSNames file.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const auto &c = testkit::cluster();
        testkit::freshDatabase(kDatabase);
        // Roles belong to the whole cluster and outlive a fresh database, hence the check before
        // each create, while passwords are set again on every run. Two roles exist to be refused
        // at logon despite a matching password: OCI_T_LOCKED has no login right and OCI_T_FULL has
        // a connection limit of 0.
        testkit::execSql(kDatabase, "do $$ begin "
                                    "if not exists (select from pg_roles where rolname = 'OCI_T_CLERK') then "
                                    "  create role \"OCI_T_CLERK\" login; end if; "
                                    "if not exists (select from pg_roles where rolname = 'OCI_T_LOCKED') then "
                                    "  create role \"OCI_T_LOCKED\" nologin; end if; "
                                    "if not exists (select from pg_roles where rolname = 'OCI_T_OTHER') then "
                                    "  create role \"OCI_T_OTHER\" login; end if; "
                                    "if not exists (select from pg_roles where rolname = 'OCI_T_ADMIN') then "
                                    "  create role \"OCI_T_ADMIN\" login; end if; "
                                    "if not exists (select from pg_roles where rolname = 'OCI_T_FULL') then "
                                    "  create role \"OCI_T_FULL\" login; end if; "
                                    "end $$; "
                                    "alter role \"OCI_T_CLERK\" password 'TAJNA'; "
                                    "alter role \"OCI_T_ADMIN\" password 'TAJNA'; "
                                    "grant \"DEVELOPER\" to \"OCI_T_ADMIN\"; "
                                    "alter role \"OCI_T_LOCKED\" password 'TAJNA'; "
                                    "alter role \"OCI_T_OTHER\" password 'STARA'; "
                                    "alter role \"OCI_T_FULL\" password 'TAJNA' connection limit 0; "
                                    "grant all on schema developer to \"OCI_T_CLERK\"; "
                                    "grant create on database oci_test to \"OCI_T_CLERK\";");
        // The process id in the name keeps test programs running at the same time out of each
        // other's files.
        folder_ = std::filesystem::temp_directory_path() / ("oci_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the variables below lead anyone to it.
        std::ofstream(folder_ / "tnsnames.ora")
            << "# the test database\nZEPIK_TEST.WORLD, ZEPIK_TEST =\n  " << server() << "\n";
        std::ofstream(folder_ / "zepik-oci.conf")
            << "database = " << kDatabase << "\ntnsnames = " << (folder_ / "tnsnames.ora").string()
            << "\nservice.zepik_elsewhere = " << kDatabase << "\n";
        // The last argument overwrites a value inherited from the caller's shell, so the tests use
        // this run's files and cluster.
        setenv("ZEPIK_OCI_CONFIG", (folder_ / "zepik-oci.conf").c_str(), 1);
        setenv("ZEPIK_DB_SOCKET_DIR", c.host.c_str(), 1);
        setenv("ZEPIK_DB_PORT", c.port.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

// The initialiser is what matters: it runs before main, and googletest takes ownership of the
// object.
const auto *environment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

}  // namespace ocitest
