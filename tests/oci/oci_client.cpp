/*
 * Loads the client library at run time and wraps it for the tests in bind values that own their
 * storage and a session that logs on when constructed. Calls go through the table of entry points
 * that lib() fills on first use. Session::run prepares, binds and executes, and Session::rows adds
 * the defines and fetches on top. Both use the session's one statement handle, so each new
 * statement replaces the one before. The library is given pointers into the Bind objects, so a
 * vector of binds must stay alive and unmoved until the execute is over.
 */
#include "tests/oci/oci_client.h"

#include "platform/testkit/testdb.h"

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>

namespace ocitest {

Library::Library()
{
    // Resolving everything now makes an unmet function dependency fail here rather than in the
    // middle of a test. The local flag keeps the library's names out of the global scope, so the
    // tests reach them through dlsym.
    module = dlopen(ZEPIK_OCI_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error(dlerror());
// The included list names each entry point once, and every name expands to an assignment to the
// member of that name, cast to the member's own type.
#define OCITEST_ENTRY(name) name = reinterpret_cast<decltype(name)>(dlsym(module, #name));
#include "tests/oci/entries.inc"
#undef OCITEST_ENTRY
    // This symbol's name comes from a macro, so it is looked up apart from the list.
    fileVersion = reinterpret_cast<const char *(*)()>(dlsym(module, ZEPIK_OCI_VERSION_SYMBOL));
}

const Library &lib()
{
    // Initialised by the first call, once even if several threads make it. If loading throws, the
    // next call tries again.
    static const Library instance;
    return instance;
}

std::string descriptor(const std::string &database, const std::string &port)
{
    return "(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=(PROTOCOL=TCP)(HOST=localhost)(PORT=" + port +
           ")))(CONNECT_DATA=(SERVICE_NAME=" + database + ")))";
}

Bind Bind::text(std::string name, const std::string &value, size_t size)
{
    Bind b;
    b.name = std::move(name);
    b.type = SQLT_CHR;
    // Always leaves room for the value and a zero, and a larger size leaves room for a longer
    // value to come back: "AB" with size 10 gives ten bytes, with size 2 still three.
    b.buffer.assign(std::max(size, value.size() + 1), 0);
    std::memcpy(b.buffer.data(), value.data(), value.size());
    // Counts the value alone, not the padding, because SQLT_CHR data is measured by length and not
    // ended by a zero.
    b.length = static_cast<ub2>(value.size());
    return b;
}

namespace {

template <typename Number>
Bind numberBind(std::string name, ub2 type, Number value)
{
    Bind b;
    b.name = std::move(name);
    b.type = type;
    // The buffer takes the exact width of the type, since that width is passed on as the bind's
    // size.
    b.buffer.resize(sizeof value);
    std::memcpy(b.buffer.data(), &value, sizeof value);
    b.length = sizeof value;
    return b;
}

}  // namespace

Bind Bind::integer(std::string name, int value) { return numberBind(std::move(name), SQLT_INT, value); }

Bind Bind::real(std::string name, double value) { return numberBind(std::move(name), SQLT_FLT, value); }

Bind Bind::date(std::string name, std::vector<unsigned char> bytes)
{
    Bind b;
    b.name = std::move(name);
    b.type = SQLT_DAT;
    b.buffer.assign(bytes.begin(), bytes.end());
    // Oracle's external date is always seven bytes, one each for century, year, month, day, hour,
    // minute and second. The caller must pass them already in that form.
    b.length = 7;
    return b;
}

Session::Session(const std::string &user, const std::string &password, const std::string &name)
{
    const Library &l = lib();
    // The environment comes first because the other handles are allocated from it.
    l.OCIEnvCreate(&env, OCI_DEFAULT, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    l.OCIHandleAlloc(env, reinterpret_cast<void **>(&err), OCI_HTYPE_ERROR, 0, nullptr);
    l.OCIHandleAlloc(env, reinterpret_cast<void **>(&svc), OCI_HTYPE_SVCCTX, 0, nullptr);
    l.OCIHandleAlloc(env, reinterpret_cast<void **>(&server), OCI_HTYPE_SERVER, 0, nullptr);
    l.OCIHandleAlloc(env, reinterpret_cast<void **>(&session), OCI_HTYPE_SESSION, 0, nullptr);
    l.OCIHandleAlloc(env, reinterpret_cast<void **>(&stmt), OCI_HTYPE_STMT, 0, nullptr);
    status_ = l.OCIServerAttach(server, err, reinterpret_cast<const OraText *>(name.c_str()),
                                static_cast<sb4>(name.size()), OCI_DEFAULT);
    // A failed attach keeps its status and skips the logon. The handles allocated so far stay for
    // the destructor to free, and err still holds the reason.
    if (status_ != OCI_SUCCESS)
        return;
    // The service context needs its server, and the session handle its user and password, before
    // OCISessionBegin can use them.
    l.OCIAttrSet(svc, OCI_HTYPE_SVCCTX, server, 0, OCI_ATTR_SERVER, err);
    l.OCIAttrSet(session, OCI_HTYPE_SESSION, const_cast<char *>(user.data()), static_cast<ub4>(user.size()),
                 OCI_ATTR_USERNAME, err);
    l.OCIAttrSet(session, OCI_HTYPE_SESSION, const_cast<char *>(password.data()), static_cast<ub4>(password.size()),
                 OCI_ATTR_PASSWORD, err);
    status_ = l.OCISessionBegin(svc, err, session, OCI_CRED_RDBMS, OCI_DEFAULT);
    // Only a session that has begun is tied to the service context, through which the statements
    // are then run.
    if (status_ == OCI_SUCCESS)
        l.OCIAttrSet(svc, OCI_HTYPE_SVCCTX, session, 0, OCI_ATTR_SESSION, err);
}

Session::~Session()
{
    const Library &l = lib();
    l.OCIHandleFree(stmt, OCI_HTYPE_STMT);
    // Logging off and detaching need their handles alive, so they come before the frees, and only
    // after a complete logon.
    if (status_ == OCI_SUCCESS) {
        l.OCISessionEnd(svc, err, session, OCI_DEFAULT);
        l.OCIServerDetach(server, err, OCI_DEFAULT);
    }
    l.OCIHandleFree(session, OCI_HTYPE_SESSION);
    l.OCIHandleFree(server, OCI_HTYPE_SERVER);
    l.OCIHandleFree(svc, OCI_HTYPE_SVCCTX);
    l.OCIHandleFree(err, OCI_HTYPE_ERROR);
    // Freed last, as the parent of all the handles above.
    l.OCIHandleFree(env, OCI_HTYPE_ENV);
}

// Gives the text of the first error record on the handle, or an empty string when it cannot be
// read.
std::string Session::error() const
{
    char text[512] = {};
    sb4 code = 0;
    if (lib().OCIErrorGet(err, 1, nullptr, &code, reinterpret_cast<OraText *>(text), sizeof text, OCI_HTYPE_ERROR) !=
        OCI_SUCCESS)
        return {};
    return text;
}

sb4 Session::errorCode() const
{
    // Stays 0 if the call has no code to report.
    sb4 code = 0;
    char text[512];
    lib().OCIErrorGet(err, 1, nullptr, &code, reinterpret_cast<OraText *>(text), sizeof text, OCI_HTYPE_ERROR);
    return code;
}

sword Session::bindAll(OCIStmt *s, std::vector<Bind> *binds)
{
    if (!binds)
        return OCI_SUCCESS;
    // Taken by reference because the library is given the addresses of the buffer, indicator and
    // length; a copy would be gone by the time of the execute. An empty name selects binding by
    // position, and the first failure ends the loop.
    for (auto &b : *binds) {
        OCIBind *handle = nullptr;
        const sword r =
            b.name.empty()
                ? lib().OCIBindByPos(s, &handle, err, b.position, b.buffer.data(), static_cast<sb4>(b.buffer.size()),
                                     b.type, &b.indicator, &b.length, nullptr, 0, nullptr, OCI_DEFAULT)
                : lib().OCIBindByName(s, &handle, err, reinterpret_cast<const OraText *>(b.name.c_str()),
                                      static_cast<sb4>(b.name.size()), b.buffer.data(),
                                      static_cast<sb4>(b.buffer.size()), b.type, &b.indicator, &b.length, nullptr, 0,
                                      nullptr, OCI_DEFAULT);
        if (r != OCI_SUCCESS)
            return r;
    }
    return OCI_SUCCESS;
}

sword Session::run(const std::string &sql, std::vector<Bind> *binds, ub4 iters, ub4 mode)
{
    const Library &l = lib();
    sword r = l.OCIStmtPrepare(stmt, err, reinterpret_cast<const OraText *>(sql.c_str()), static_cast<ub4>(sql.size()),
                               OCI_NTV_SYNTAX, OCI_DEFAULT);
    // Each step runs only if the one before succeeded, so r is the status of the first step that
    // did not, and err still describes it.
    if (r == OCI_SUCCESS)
        r = bindAll(stmt, binds);
    if (r == OCI_SUCCESS)
        r = l.OCIStmtExecute(svc, stmt, err, iters, 0, nullptr, nullptr, mode);
    return r;
}

std::vector<std::vector<std::string>> Session::rows(const std::string &sql, std::vector<Bind> *binds)
{
    const Library &l = lib();
    std::vector<std::vector<std::string>> out;
    // Zero iterations fetch nothing yet: the column count is known only after the execute, and the
    // buffers must be defined before the first row arrives.
    if (run(sql, binds, 0) != OCI_SUCCESS)
        throw std::runtime_error(error());
    ub4 columns = 0;
    l.OCIAttrGet(stmt, OCI_HTYPE_STMT, &columns, nullptr, OCI_ATTR_PARAM_COUNT, err);
    // Room for 4000 characters, the classic VARCHAR2 limit, and a terminating zero. Both vectors
    // get their full size here because the defines keep pointers into them.
    std::vector<std::vector<char>> values(columns, std::vector<char>(4001));
    std::vector<sb2> indicators(columns);
    for (ub4 c = 0; c < columns; ++c) {
        OCIDefine *d = nullptr;
        l.OCIDefineByPos(stmt, &d, err, c + 1, values[c].data(), 4001, SQLT_STR, &indicators[c], nullptr, nullptr,
                         OCI_DEFAULT);
    }
    for (;;) {
        const sword r = l.OCIStmtFetch(stmt, err, 1, OCI_FETCH_NEXT, OCI_DEFAULT);
        // With one row asked for at a time, the end of data brings no row with it, so nothing is
        // lost by leaving. A query without rows returns an empty list.
        if (r == OCI_NO_DATA)
            break;
        if (r != OCI_SUCCESS)
            throw std::runtime_error(error());
        // Each fetch overwrites the same buffers, so the row is copied into strings first. An
        // indicator of -1 marks a null, shown as <NULL> because the buffer's content then means
        // nothing.
        std::vector<std::string> row;
        for (ub4 c = 0; c < columns; ++c)
            row.push_back(indicators[c] == -1 ? "<NULL>" : std::string(values[c].data()));
        out.push_back(row);
    }
    return out;
}

// Unless run() was given a mode that commits, other sessions see the work only after this call,
// which is what the fixture's committed() relies on.
sword Session::commit() { return lib().OCITransCommit(svc, err, OCI_DEFAULT); }

sword Session::rollback() { return lib().OCITransRollback(svc, err, OCI_DEFAULT); }

}  // namespace ocitest
