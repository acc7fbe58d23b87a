// A program that ends while a query of its session still logs on aside, the server keeping that
// logon waiting: the client library must have stopped the logon's thread before the process's
// libraries are torn down (the TLS library it may be in cleans up at exit). Exits 0 when no
// thread of the library is left by the time the program's own earlier exit handler runs, 3 when
// one is, 2 when the case could not be set up.
//   oci_exit_probe USER PASSWORD
#include "tests/oci/holdingport.h"
#include "tests/oci/oci_client.h"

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
    if (argc != 3)
        return 2;
    auto *port = new ocitest::HoldingPort;  // left to the end
    ocitest::Session db(argv[1], argv[2], port->server());
    if (!db.ok())
        return 2;
    port->hold();  // the session's further logons wait there
    // Registered before the library's first aside, so it runs after the library's own handler.
    std::atexit([] {
        if (threads() != 1)
            std::_Exit(3);
    });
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
