// A program that ends while a query of its session still logs on aside, the server keeping that
// logon waiting: the client library must have stopped the logon's thread before the process's
// libraries are torn down (the TLS library it may be in cleans up at exit). Exits 0 when no
// thread of the library is left by the time the program's own earlier exit handler runs, 3 when
// one is, 2 when the case could not be set up.
//   oci_exit_probe USER PASSWORD DESCRIPTOR DATABASE
#include "tests/oci/oci_client.h"

#include "platform/testkit/testdb.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

namespace {

long threads()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

}  // namespace

int main(int argc, char **argv)
{
    using ocitest::lib;
    if (argc != 5)
        return 2;
    ocitest::Session db(argv[1], argv[2], argv[3]);
    if (!db.ok())
        return 2;
    // Registered before the library's first aside, so it runs after the library's own handler.
    std::atexit([] {
        if (threads() != 1)
            std::_Exit(3);
    });
    // A new session waits at its start while another holds the logins' settings, until this
    // program has ended.
    PGconn *holder = PQconnectdb(testkit::cluster().conninfo(argv[4]).c_str());
    PGresult *locked = PQexec(holder, "begin; lock table pg_catalog.pg_db_role_setting in access exclusive mode");
    if (PQresultStatus(locked) != PGRES_COMMAND_OK)
        return 2;
    OCIStmt *s = nullptr;
    lib().OCIHandleAlloc(db.env, reinterpret_cast<void **>(&s), OCI_HTYPE_STMT, 0, nullptr);
    const std::string sql = "select 1 from dual";
    lib().OCIStmtPrepare(s, db.err, reinterpret_cast<const OraText *>(sql.c_str()), ub4(sql.size()), OCI_NTV_SYNTAX,
                         OCI_DEFAULT);
    lib().OCIAttrSet(db.svc, OCI_HTYPE_SVCCTX, nullptr, 0, OCI_ATTR_NONBLOCKING_MODE, db.err);
    if (lib().OCIStmtExecute(db.svc, s, db.err, 1, 0, nullptr, nullptr, OCI_DEFAULT) != OCI_STILL_EXECUTING ||
        threads() != 2)
        return 2;
    std::exit(0);
}
