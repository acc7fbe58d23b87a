#include "oci/logon.h"

#include "oci/connection.h"
#include "oci/oraerror.h"
#include "oci/pgerror.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cctype>

namespace oci {

namespace {

// What the program's SQL and this library rely on, set with the logon: the startup packet's
// settings outrank those a login stores for its own role (ALTER ROLE ... SET), and stay what the
// session returns to when a setting is reset.
// - the database's own (db/00_database_superuser.sql): where names are found, dates, the fund's
//   time zone, and how a zone's abbreviation in a time is read;
// - every query is a cursor the program browses: its first rows are read at once, the rest as the
//   clerk scrolls. Planned for its first hundredth (the server's default is a tenth), a search
//   matching a hundred thousand of ten million persons walks an index in the order it needs
//   instead of gathering every match before the first row;
// - the session's own role, the notices of grants and revokes, how strings, bytea and floats are
//   written, what NULL compares to, and transactions that begin writable at read committed and
//   that no time limit cuts short (nor the look at the login's own settings below);
// - no library loaded for the session: one a login named for itself that the server cannot load
//   would refuse every logon of it.
constexpr const char *kSessionSettings =
    "-c search_path=developer,oracle,pg_catalog,public -c DateStyle=ISO,DMY -c orafce.nls_date_format=DD.MM.YYYY"
    " -c TimeZone=Europe/Sarajevo -c orafce.timezone=Europe/Sarajevo -c timezone_abbreviations=Default -c jit=off"
    " -c cursor_tuple_fraction=0.01"
    " -c role=none -c client_min_messages=notice -c standard_conforming_strings=on -c bytea_output=hex"
    " -c extra_float_digits=1 -c transform_null_equals=off -c default_transaction_isolation=read\\ committed"
    " -c default_transaction_read_only=off -c statement_timeout=0 -c lock_timeout=0"
    " -c idle_in_transaction_session_timeout=0 -c idle_session_timeout=0 -c local_preload_libraries=";

// The roles that stored settings for themselves, in any database: few, and a fresh session
// names them sooner than it finds one by a condition. Asked at every logon.
constexpr const char *kStoringRoles = "SELECT pg_catalog.pg_get_userbyid(setrole) FROM pg_catalog.pg_db_role_setting";

// Every setting in force that the login stored for itself (any it may set: whatever it stores
// must not change what the program is answered, nor end or stop its session), with the value a
// login that stored nothing starts with (db/00_database_superuser.sql). An extension defines its
// settings once loaded, so the program's extensions (plpgsql, orafce) are loaded first.
constexpr const char *kStoredSettings =
    "DO $$BEGIN END$$; SELECT oracle.sysdate(); SELECT name, setting FROM zepik_oci.login_settings_undone()";

// How long a logon waits for the server to take the next step (to accept the connection, to
// answer the startup) before it counts the server as unreachable.
constexpr int kConnectTimeoutMs = 10000;

enum class Wait { Ready, TimedOut, GivenUp };

// Waits until the connection's socket is ready for `events`, the time limit passed (-1: none) or
// the logon was given up.
Wait waitFor(PGconn *pg, short events, const LogonAbort *abort, int timeoutMs)
{
    pollfd fds[2] = {{PQsocket(pg), events, 0}, {abort ? abort->fd() : -1, POLLIN, 0}};
    const int ready = poll(fds, 2, timeoutMs);
    if (abort && abort->aborted())
        return Wait::GivenUp;
    return ready == 0 ? Wait::TimedOut : Wait::Ready;
}

// Drives a connection started without waiting until it is made or has failed, the server let it
// wait past the time limit, or the logon was given up.
Wait completeConnection(PGconn *pg, const LogonAbort *abort)
{
    PostgresPollingStatusType state = PQstatus(pg) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (state == PGRES_POLLING_READING || state == PGRES_POLLING_WRITING) {
        const Wait w = waitFor(pg, state == PGRES_POLLING_READING ? POLLIN : POLLOUT, abort, kConnectTimeoutMs);
        if (w != Wait::Ready)
            return w;
        state = PQconnectPoll(pg);
    }
    return Wait::Ready;
}

PGconn *connect(const ServerAddress &a, const std::string &user, const std::string &password,
                const std::string &options, const LogonAbort *abort)
{
    const char *keys[] = {"host",    "port", "dbname", "user", "password", "application_name", "client_encoding",
                          "options", nullptr};
    const char *values[] = {a.host.c_str(), a.port.c_str(), a.database.c_str(), user.c_str(), password.c_str(),
                            "zepik",        "UTF8",         options.c_str(),    nullptr};
    PGconn *pg = PQconnectStartParams(keys, values, 0);
    if (!pg)
        throw oraError(Ora::OutOfMemory);
    // A refusal the server sends then carries its SQLSTATE, which tells it from a server never
    // reached whatever its words.
    PQsetErrorVerbosity(pg, PQERRORS_VERBOSE);
    const Wait w = completeConnection(pg, abort);
    if (PQstatus(pg) != CONNECTION_OK) {
        const OraError e = w == Wait::GivenUp    ? oraError(Ora::UserRequestedCancel)
                           : w == Wait::TimedOut ? oraError(Ora::NoListener)
                                                 : fromConnectFailure(PQerrorMessage(pg));
        PQfinish(pg);
        throw e;
    }
    PQsetErrorVerbosity(pg, PQERRORS_DEFAULT);
    return pg;
}

// The last result of the statements of `sql`; waits as the logon waits, with no time limit.
Result ask(PGconn *pg, const char *sql, const LogonAbort *abort)
{
    Result last;
    if (PQsendQuery(pg, sql)) {
        for (;;) {
            while (PQisBusy(pg)) {
                if (waitFor(pg, POLLIN, abort, -1) == Wait::GivenUp)
                    raise(Ora::UserRequestedCancel);
                if (!PQconsumeInput(pg))
                    break;
            }
            Result next(PQgetResult(pg));
            if (!next.get())
                break;
            last = std::move(next);
        }
    }
    if (!last.ok())
        throw fromResult(last.get());
    return last;
}

// Whether the login stored settings for itself (in this database or another).
bool storesSettings(PGconn *pg, const std::string &user, const LogonAbort *abort)
{
    const Result roles = ask(pg, kStoringRoles, abort);
    for (int i = 0; i < PQntuples(roles.get()); ++i)
        if (PQgetvalue(roles.get(), i, 0) == user)
            return true;
    return false;
}

// The options that set every setting the login stored for itself back, none when it stored none.
std::string storedSettingsUndone(PGconn *pg, const std::string &user, const LogonAbort *abort)
{
    std::string options;
    if (!storesSettings(pg, user, abort))
        return options;
    const Result stored = ask(pg, kStoredSettings, abort);
    for (int i = 0; i < PQntuples(stored.get()); ++i) {
        if (PQgetisnull(stored.get(), i, 1))
            continue;  // no value of the server's own (the zone abbreviations): pinned above
        options += std::string(" -c ") + PQgetvalue(stored.get(), i, 0) + "=";
        for (const char *c = PQgetvalue(stored.get(), i, 1); *c; ++c) {
            if (std::isspace(static_cast<unsigned char>(*c)) || *c == '\\')
                options += '\\';
            options += *c;
        }
    }
    return options;
}

// Ends a session and waits until the server has let it go (it closes its end last): a login at
// its connection limit would otherwise be refused its next logon for the session just ended.
void endAndWait(PGconn *pg)
{
    const int socket = dup(PQsocket(pg));
    PQfinish(pg);
    if (socket < 0)
        return;
    pollfd end{socket, POLLIN, 0};
    char buffer[256];
    while (poll(&end, 1, 5000) > 0 && read(socket, buffer, sizeof buffer) > 0) {}
    close(socket);
}

}  // namespace

PGconn *openSession(const ServerAddress &address, const std::string &user, const std::string &password,
                    const LogonAbort *abort)
{
    PGconn *pg = connect(address, user, password, kSessionSettings, abort);
    std::string undone;
    try {
        undone = storedSettingsUndone(pg, user, abort);
    } catch (const OraError &) {
        PQfinish(pg);
        throw;
    }
    if (undone.empty())
        return pg;
    // A setting set for the session would come back with a RESET: the logon sets them instead.
    endAndWait(pg);
    return connect(address, user, password, kSessionSettings + undone, abort);
}

LogonAbort::LogonAbort() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

LogonAbort::~LogonAbort()
{
    if (fd_ >= 0)
        close(fd_);
}

void LogonAbort::abort()
{
    aborted_ = true;
    if (fd_ >= 0)
        eventfd_write(fd_, 1);
}

}  // namespace oci
