// The client library on its own: its OCI entry points loaded with dlopen as the data-access
// layer loads them, array defines of 100 rows. Between libpq and TOCIQuery, it shows which
// layer a cost belongs to.
#include "bench/peakmemory.h"
#include "bench/benchdb.h"
#include "bench/readers.h"
#include "dataaccess/OciWrapperVariable.h"
#include "oci/oci.h"
#include "platform/testkit/testdb.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <type_traits>

namespace bench {

namespace {

// The handle `module` is initialized as a member, so the library is already loaded when the
// constructor body looks its names up. RTLD_NOW makes unresolved symbols fail there, not in the
// middle of a read.
struct Entries {
    void *module = dlopen(ZEPIK_BENCH_OCI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    OCIFn<decltype(OCIEnvCreate)> envCreate;
    OCIFn<decltype(OCIHandleAlloc)> handleAlloc;
    OCIFn<decltype(OCIHandleFree)> handleFree;
    OCIFn<decltype(OCIAttrSet)> attrSet;
    OCIFn<decltype(OCIAttrGet)> attrGet;
    OCIFn<decltype(OCIServerAttach)> serverAttach;
    OCIFn<decltype(OCISessionBegin)> sessionBegin;
    OCIFn<decltype(OCISessionEnd)> sessionEnd;
    OCIFn<decltype(OCIStmtPrepare)> prepare;
    OCIFn<decltype(OCIStmtExecute)> execute;
    OCIFn<decltype(OCIStmtFetch)> fetch;
    OCIFn<decltype(OCIDefineByPos)> define;
    OCIFn<decltype(OCIErrorGet)> errorGet;

    Entries()
    {
        if (!module)
            throw std::runtime_error(dlerror());
        // The cast takes its type from the slot passed in, so one lambda fills pointers of
        // different signatures.
        auto get = [this](auto &slot, const char *name) {
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(module, name));
        };
        get(envCreate, "OCIEnvCreate");
        get(handleAlloc, "OCIHandleAlloc");
        get(handleFree, "OCIHandleFree");
        get(attrSet, "OCIAttrSet");
        get(attrGet, "OCIAttrGet");
        get(serverAttach, "OCIServerAttach");
        get(sessionBegin, "OCISessionBegin");
        get(sessionEnd, "OCISessionEnd");
        get(prepare, "OCIStmtPrepare");
        get(execute, "OCIStmtExecute");
        get(fetch, "OCIStmtFetch");
        get(define, "OCIDefineByPos");
        get(errorGet, "OCIErrorGet");
    }
};

// One session and one statement handle serve the reader for its whole life; each read prepares the
// statement anew on that handle.
class OciArrayReader : public Reader {
public:
    OciArrayReader()
    {
        // The cluster's socket directory and port travel by environment variables, set before the
        // first call into the library; the connect descriptor below varies only in the database
        // name.
        const auto &cluster = testkit::cluster();
        ::setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
        ::setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);
        oci_.envCreate(&env_, OCI_DEFAULT, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
        alloc(err_, OCI_HTYPE_ERROR);
        alloc(svc_, OCI_HTYPE_SVCCTX);
        alloc(server_, OCI_HTYPE_SERVER);
        alloc(session_, OCI_HTYPE_SESSION);
        alloc(stmt_, OCI_HTYPE_STMT);
        const std::string name = "(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=(PROTOCOL=TCP)(HOST=localhost)"
                                 "(PORT=1521)))(CONNECT_DATA=(SERVICE_NAME=" +
                                 database() + ")))";
        // Copies, because the attribute setter takes a pointer to non-const data.
        std::string user = kUser, password = kPassword;
        check(oci_.serverAttach(server_, err_, text(name), sb4(name.size()), OCI_DEFAULT));
        // The service context needs its server before the session can begin on it, and the session
        // is put into it only once begun, so that execute runs as this user.
        oci_.attrSet(svc_, OCI_HTYPE_SVCCTX, server_, 0, OCI_ATTR_SERVER, err_);
        oci_.attrSet(session_, OCI_HTYPE_SESSION, user.data(), ub4(user.size()), OCI_ATTR_USERNAME, err_);
        oci_.attrSet(session_, OCI_HTYPE_SESSION, password.data(), ub4(password.size()), OCI_ATTR_PASSWORD, err_);
        check(oci_.sessionBegin(svc_, err_, session_, OCI_CRED_RDBMS, OCI_DEFAULT));
        oci_.attrSet(svc_, OCI_HTYPE_SVCCTX, session_, 0, OCI_ATTR_SESSION, err_);
    }
    ~OciArrayReader() override
    {
        // The session ends while its handles still exist, and the environment goes last because
        // the others were allocated from it.
        oci_.sessionEnd(svc_, err_, session_, OCI_DEFAULT);
        oci_.handleFree(stmt_, OCI_HTYPE_STMT);
        oci_.handleFree(session_, OCI_HTYPE_SESSION);
        oci_.handleFree(server_, OCI_HTYPE_SERVER);
        oci_.handleFree(svc_, OCI_HTYPE_SVCCTX);
        oci_.handleFree(err_, OCI_HTYPE_ERROR);
        oci_.handleFree(env_, OCI_HTYPE_ENV);
    }

    Totals read(const std::string &table) override
    {
        constexpr int kArray = 100;
        const std::string sql = "select id, name, born, amount from " + table;
        int ids[kArray];
        // Room for 60 bytes and the terminating zero that SQLT_STR writes.
        char names[kArray][61];  // 30 letters of up to two UTF-8 bytes
        ub1 dates[kArray][7];
        double amounts[kArray];
        // Indexed by column, then by row.
        sb2 indicators[4][kArray];
        check(oci_.prepare(stmt_, err_, text(sql), ub4(sql.size()), OCI_NTV_SYNTAX, OCI_DEFAULT));
        OCIDefine *defines[4] = {};
        // Positions count from 1 in the order of the select list, and the value size is also the
        // step from one row's element to the next. The arrays are locals, so the defines must be
        // made again in each read.
        oci_.define(stmt_, &defines[0], err_, 1, ids, sizeof(int), SQLT_INT, indicators[0], nullptr, nullptr,
                    OCI_DEFAULT);
        oci_.define(stmt_, &defines[1], err_, 2, names, 61, SQLT_STR, indicators[1], nullptr, nullptr, OCI_DEFAULT);
        oci_.define(stmt_, &defines[2], err_, 3, dates, 7, SQLT_DAT, indicators[2], nullptr, nullptr, OCI_DEFAULT);
        oci_.define(stmt_, &defines[3], err_, 4, amounts, sizeof(double), SQLT_FLT, indicators[3], nullptr, nullptr,
                    OCI_DEFAULT);
        Totals totals;
        ub4 fetched = 0;
        // Execute with 100 iterations already brings the first batch; fetch brings the later ones.
        // The loop has no condition, since the end is known only after the last batch is added.
        for (sword r = oci_.execute(svc_, stmt_, err_, kArray, 0, nullptr, nullptr, OCI_DEFAULT);;
             r = oci_.fetch(stmt_, err_, kArray, OCI_FETCH_NEXT, OCI_DEFAULT)) {
            // The end of the data may come with a last, partly filled batch, so it is not an error
            // here.
            if (r != OCI_SUCCESS && r != OCI_NO_DATA)
                check(r);
            ub4 count = 0;  // rows fetched so far
            // The count is cumulative: for 250 rows it reads 100, 200, 250, and subtracting
            // `fetched` gives batches of 100, 100 and 50. A call that brings nothing adds nothing.
            oci_.attrGet(stmt_, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, err_);
            for (ub4 i = 0; i < count - fetched; ++i) {
                const String name(names[i]);
                const TDateTime born = OCIDateToDateTime(dates[i]);
                // A NULL amount has a nonzero indicator and counts as 0, as in the libpq readers,
                // so the totals agree.
                totals.add(ids[i], name.Length(), born.Value, indicators[3][i] ? 0 : amounts[i]);
            }
            fetched = count;
            if (r == OCI_NO_DATA)
                break;
        }
        markHeld();
        return totals;
    }

private:
    template <typename Handle>
    void alloc(Handle *&handle, ub4 type)
    {
        oci_.handleAlloc(env_, reinterpret_cast<void **>(&handle), type, 0, nullptr);
    }
    // The pointer borrows the string's buffer, so the string must outlive its use by the library;
    // `sql` lives until the read returns.
    static const OraText *text(const std::string &s) { return reinterpret_cast<const OraText *>(s.c_str()); }
    // Any status but OCI_SUCCESS throws, so a caller that accepts another one must test for it
    // first. The buffer starts zeroed, which leaves an empty message if none is written.
    void check(sword status)
    {
        if (status == OCI_SUCCESS)
            return;
        char message[512] = {};
        sb4 code = 0;
        oci_.errorGet(err_, 1, nullptr, &code, reinterpret_cast<OraText *>(message), sizeof message, OCI_HTYPE_ERROR);
        throw std::runtime_error(message);
    }

    Entries oci_;
    OCIEnv *env_ = nullptr;
    OCIError *err_ = nullptr;
    OCISvcCtx *svc_ = nullptr;
    OCIServer *server_ = nullptr;
    OCISession *session_ = nullptr;
    OCIStmt *stmt_ = nullptr;
};

}  // namespace

// The reader connects in its constructor, so a failed load or logon throws here, before any read.
std::unique_ptr<Reader> ociArrayReader() { return std::make_unique<OciArrayReader>(); }

}  // namespace bench
