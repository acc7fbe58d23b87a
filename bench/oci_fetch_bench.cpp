// Rows per second of fetching narrow rows through the client library (liboci.so, loaded with
// dlopen as the data-access layer loads it, array defines of 100 rows), to compare with the raw
// libpq baseline of fetch_bench.cpp on the same table.
#include "bench/benchdb.h"
#include "oci/oci.h"
#include "platform/testkit/testdb.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

// Loads the client library once, logs on to the test cluster through it, then repeatedly runs one
// three-column select and reads its rows in batches. Oci holds the library handle and the function
// slots that every later call goes through, so its module has to be checked before a slot is used.
// Table creation, loading and logon come before the timed loop; prepare, defines, execute and
// fetches are inside it. The handles are made once per run and reused by all its iterations.
struct Oci {
    void *module = nullptr;
    OCIFn<decltype(OCIEnvCreate)> envCreate;
    OCIFn<decltype(OCIHandleAlloc)> handleAlloc;
    OCIFn<decltype(OCIHandleFree)> handleFree;
    OCIFn<decltype(OCIAttrSet)> attrSet;
    OCIFn<decltype(OCIServerAttach)> serverAttach;
    OCIFn<decltype(OCISessionBegin)> sessionBegin;
    OCIFn<decltype(OCISessionEnd)> sessionEnd;
    OCIFn<decltype(OCIStmtPrepare)> prepare;
    OCIFn<decltype(OCIStmtExecute)> execute;
    OCIFn<decltype(OCIStmtFetch)> fetch;
    OCIFn<decltype(OCIDefineByPos)> define;
    OCIFn<decltype(OCIErrorGet)> errorGet;

    // The library is found relative to the executable, not the working directory: a program at
    // /b/bench/x loads /b/bench/../oci/liboci.so. If readlink fails, n is -1 and dir stays empty.
    Oci() {
        char self[PATH_MAX] = {};
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        std::string dir(self, n > 0 ? n : 0);
        dir = dir.substr(0, dir.rfind('/'));
        // RTLD_NOW resolves the library's symbols here, so an unresolved function shows up as a
        // null module and not in the middle of a measurement. RTLD_LOCAL keeps its names out of
        // the lookup of libraries loaded later.
        module = dlopen((dir + "/../oci/liboci.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return;
        auto get = [this](auto &slot, const char *name) {
            // The cast takes its type from the slot, so each pointer gets the signature declared
            // in the header; only the name string has to match by hand.
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(module, name));
        };
        get(envCreate, "OCIEnvCreate");
        get(handleAlloc, "OCIHandleAlloc");
        get(handleFree, "OCIHandleFree");
        get(attrSet, "OCIAttrSet");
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

// Reads the first error record of the handle. The buffer starts zeroed, so the result is an empty
// string when no message is written.
std::string errorText(const Oci &oci, OCIError *err) {
    char text[512] = {};
    sb4 code = 0;
    oci.errorGet(err, 1, nullptr, &code, reinterpret_cast<OraText *>(text), sizeof text,
                 OCI_HTYPE_ERROR);
    return text;
}

}  // namespace

static void OciArrayFetch(benchmark::State &state) {
    constexpr int kArray = 100;
    const int rows = static_cast<int>(state.range(0));
    const auto table = bench::narrowTable(rows);
    // Static, so the runs for both row counts share one loaded library.
    static const Oci oci;
    if (!oci.module) {
        state.SkipWithError("liboci.so not found");
        return;
    }
    const auto &cluster = testkit::cluster();
    setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
    setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);

    OCIEnv *env = nullptr;
    OCIError *err = nullptr;
    OCISvcCtx *svc = nullptr;
    OCIServer *server = nullptr;
    OCISession *session = nullptr;
    OCIStmt *stmt = nullptr;
    oci.envCreate(&env, OCI_DEFAULT, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    oci.handleAlloc(env, reinterpret_cast<void **>(&err), OCI_HTYPE_ERROR, 0, nullptr);
    oci.handleAlloc(env, reinterpret_cast<void **>(&svc), OCI_HTYPE_SVCCTX, 0, nullptr);
    oci.handleAlloc(env, reinterpret_cast<void **>(&server), OCI_HTYPE_SERVER, 0, nullptr);
    oci.handleAlloc(env, reinterpret_cast<void **>(&session), OCI_HTYPE_SESSION, 0, nullptr);
    oci.handleAlloc(env, reinterpret_cast<void **>(&stmt), OCI_HTYPE_STMT, 0, nullptr);
    const std::string name = "(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=(PROTOCOL=TCP)(HOST=localhost)"
                             "(PORT=1521)))(CONNECT_DATA=(SERVICE_NAME=" + bench::database() + ")))";
    // the superuser's name and password are lower case: quoted, they keep it
    const std::string user = "\"" + cluster.user + "\"", password = "\"" + cluster.password + "\"";
    oci.serverAttach(server, err, reinterpret_cast<const OraText *>(name.c_str()),
                     static_cast<sb4>(name.size()), OCI_DEFAULT);
    // The service context needs its server, and the session its user name and password, before the
    // session can begin.
    oci.attrSet(svc, OCI_HTYPE_SVCCTX, server, 0, OCI_ATTR_SERVER, err);
    oci.attrSet(session, OCI_HTYPE_SESSION, const_cast<char *>(user.data()),
                static_cast<ub4>(user.size()), OCI_ATTR_USERNAME, err);
    oci.attrSet(session, OCI_HTYPE_SESSION, const_cast<char *>(password.data()),
                static_cast<ub4>(password.size()), OCI_ATTR_PASSWORD, err);
    if (oci.sessionBegin(svc, err, session, OCI_CRED_RDBMS, OCI_DEFAULT) != OCI_SUCCESS) {
        state.SkipWithError(errorText(oci, err).c_str());
        return;
    }
    // Statements run on the service context, so it must carry the session before the first
    // execute.
    oci.attrSet(svc, OCI_HTYPE_SVCCTX, session, 0, OCI_ATTR_SESSION, err);

    const std::string sql = "select id, name, amount from " + table;
    int ids[kArray];
    // 20 bytes of text and the terminating zero that SQLT_STR writes; the define below must pass
    // the same 21, as it is also the step from one row to the next.
    char names[kArray][21];
    double amounts[kArray];
    sb2 indicators[3][kArray];
    ub2 lengths[kArray];
    for (auto _ : state) {
        oci.prepare(stmt, err, reinterpret_cast<const OraText *>(sql.c_str()),
                    static_cast<ub4>(sql.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
        oci.define(stmt, nullptr, err, 1, ids, sizeof(int), SQLT_INT, indicators[0], nullptr,
                   nullptr, OCI_DEFAULT);
        oci.define(stmt, nullptr, err, 2, names, 21, SQLT_STR, indicators[1], lengths, nullptr,
                   OCI_DEFAULT);
        oci.define(stmt, nullptr, err, 3, amounts, sizeof(double), SQLT_FLT, indicators[2],
                   nullptr, nullptr, OCI_DEFAULT);
        // A count of kArray makes the execute itself deliver the first 100 rows, so the defines
        // must already be in place.
        sword r = oci.execute(svc, stmt, err, kArray, 0, nullptr, nullptr, OCI_DEFAULT);
        long fetched = 0, sum = 0;
        for (;;) {
            if (r != OCI_SUCCESS && r != OCI_NO_DATA) {
                state.SkipWithError(errorText(oci, err).c_str());
                break;
            }
            // A batch that ends in OCI_NO_DATA may be partly filled, and its size is worked out
            // from the expected total: with 250 rows, 200 are fetched and the last batch counts
            // 50. With 10,000, the hundredth batch is full and the next call adds 0.
            const int got = r == OCI_NO_DATA ? static_cast<int>(rows - fetched) % kArray : kArray;
            for (int i = 0; i < got; ++i) {
                sum += ids[i];
                benchmark::DoNotOptimize(names[i]);
                benchmark::DoNotOptimize(amounts[i]);
            }
            fetched += got;
            if (r == OCI_NO_DATA)
                break;
            r = oci.fetch(stmt, err, kArray, OCI_FETCH_NEXT, OCI_DEFAULT);
        }
        benchmark::DoNotOptimize(sum);
        // Catches a result that ends whole batches early: no data after 9,900 of 10,000 rows adds
        // 100 % 100 = 0, and the totals differ.
        if (fetched != rows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * rows);
    // The session ends while its handles still exist, and the environment goes last because the
    // others were allocated from it.
    oci.sessionEnd(svc, err, session, OCI_DEFAULT);
    oci.handleFree(stmt, OCI_HTYPE_STMT);
    oci.handleFree(session, OCI_HTYPE_SESSION);
    oci.handleFree(server, OCI_HTYPE_SERVER);
    oci.handleFree(svc, OCI_HTYPE_SVCCTX);
    oci.handleFree(err, OCI_HTYPE_ERROR);
    oci.handleFree(env, OCI_HTYPE_ENV);
}
BENCHMARK(OciArrayFetch)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
