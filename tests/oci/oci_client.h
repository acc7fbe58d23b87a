#pragma once
// The client library as the data-access layer sees it: loaded with dlopen, entry points
// resolved by name, called with the published signatures. A small session on top keeps the
// tests short.

#include "oci/oci.h"

#include <string>
#include <vector>

namespace ocitest {

struct Library {
    Library();  // loads liboci.so from the build tree
    void *module = nullptr;
#define OCITEST_ENTRY(name) OCIFn<decltype(::name)> name = nullptr;
#include "tests/oci/entries.inc"
#undef OCITEST_ENTRY
    const char *(*fileVersion)() = nullptr;
};

const Library &lib();

// A connect descriptor for the test cluster's database `database`.
std::string descriptor(const std::string &database, const std::string &port = "1521");

// One bound value: a buffer the library reads from (and writes back to for out binds).
struct Bind {
    std::string name;  // ":NAME"; empty binds by position
    ub4 position = 0;
    ub2 type = SQLT_STR;
    std::vector<char> buffer;
    sb2 indicator = 0;
    ub2 length = 0;
    static Bind text(std::string name, const std::string &value, size_t size = 0);
    static Bind integer(std::string name, int value);
    static Bind real(std::string name, double value);  // a double (SQLT_FLT)
    static Bind date(std::string name, std::vector<unsigned char> bytes);
    std::string textValue() const { return std::string(buffer.data(), length); }
};

class Session {
public:
    // Logs on; `status()` and `error()` tell how it went.
    Session(const std::string &user, const std::string &password, const std::string &server);
    ~Session();
    Session(const Session &) = delete;

    sword status() const { return status_; }
    bool ok() const { return status_ == OCI_SUCCESS; }
    // The first error record's text ("" when none).
    std::string error() const;
    sb4 errorCode() const;

    // Prepares and executes on the session's own statement handle.
    sword run(const std::string &sql, std::vector<Bind> *binds = nullptr, ub4 iters = 1, ub4 mode = OCI_DEFAULT);
    // Every row of a query as text ("<NULL>" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string &sql, std::vector<Bind> *binds = nullptr);
    sword commit();
    sword rollback();

    OCIEnv *env = nullptr;
    OCIError *err = nullptr;
    OCISvcCtx *svc = nullptr;
    OCIServer *server = nullptr;
    OCISession *session = nullptr;
    OCIStmt *stmt = nullptr;

private:
    sword bindAll(OCIStmt *s, std::vector<Bind> *binds);
    sword status_ = OCI_SUCCESS;
};

}  // namespace ocitest
