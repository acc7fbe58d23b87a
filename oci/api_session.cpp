// Server, session and transaction calls.
#include "oci/credentials.h"
#include "oci/entry.h"
#include "oci/statement.h"

#include <cstring>

using namespace oci;

namespace {

// Maps the OCI calls for attaching, logging on and controlling transactions onto one PostgreSQL
// connection held by the server handle. Attaching resolves and stores the address but opens no
// connection; beginning a session makes the connection from that address, and ending the session
// or detaching drops it. Commit, rollback and transaction start reach it through the service
// context. Most bodies run inside guarded, where raise reports an Oracle error on the caller's
// error handle. So the working order is attach, begin session, transactions, end session, detach.
void copyText(const std::string &text, OraText *buf, ub4 size)
{
    // A size of 0 has to leave here: size - 1 is unsigned and would wrap to a huge limit for the
    // copy below.
    if (!buf || size == 0)
        return;
    // One byte is kept for the terminator, so longer text is cut without an error: a size of 10
    // takes at most 9 characters and the zero.
    const size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buf, text.data(), n);
    buf[n] = 0;
}

// A negative length means the text ends at its zero byte; otherwise exactly that many bytes are
// taken, zeros included. A null pointer gives an empty string whatever the length.
std::string textOf(const OraText *p, sb4 length)
{
    if (!p)
        return {};
    const auto *c = reinterpret_cast<const char *>(p);
    return length < 0 ? std::string(c) : std::string(c, static_cast<size_t>(length));
}

}  // namespace

OCI_EXPORT sword OCIServerAttach(OCIServer *srvhp, OCIError *errhp, const OraText *dblink, sb4 dblink_len, ub4)
{
    OCI_HANDLE(OCIServer, server, srvhp, OCI_HTYPE_SERVER);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        ServerAddress a = resolveServer(textOf(dblink, dblink ? dblink_len : 0));
        // the listener must answer, as Oracle's does at attach time
        const char *keys[] = {"host", "port", "dbname", "connect_timeout", nullptr};
        // The values pair with the keys by index, and both arrays end in a null. They point into
        // the strings of a, so the ping has to come before a is moved into the server handle.
        const char *values[] = {a.host.c_str(), a.port.c_str(), a.database.c_str(), "10", nullptr};
        // The ping needs no user or password. Only silence counts as failure: a server that
        // answers but is rejecting connections at the moment, as during its startup, can still be
        // attached.
        if (PQpingParams(keys, values, 0) == PQPING_NO_RESPONSE)
            raise(Ora::NoListener);
        // Reached only when the ping did not fail, so a failed attach leaves an earlier address
        // and connection as they were. Attaching again drops a connection made for the earlier
        // address.
        server->connection.reset();
        server->address = std::move(a);
        server->attached = true;
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCIServerDetach(OCIServer *srvhp, OCIError *errhp, ub4)
{
    OCI_HANDLE(OCIServer, server, srvhp, OCI_HTYPE_SERVER);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        // A second detach, or one without an attach, ends here with an error.
        if (!server->attached)
            raise(Ora::ServiceNotInitialized);
        // A session still open on this server loses its connection here. The address stays stored,
        // but the calls that need a server test attached first.
        server->connection.reset();
        server->attached = false;
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCIServerVersion(dvoid *hndlp, OCIError *errhp, OraText *bufp, ub4 bufsz, ub1 hndltype)
{
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    const OCIServer *server = nullptr;
    // A service context is followed to its server, which may be null and is then reported as not
    // connected below. Any other type given is checked as a server handle.
    if (hndltype == OCI_HTYPE_SVCCTX) {
        OCI_HANDLE(OCISvcCtx, svc, hndlp, OCI_HTYPE_SVCCTX);
        server = svc->server;
    } else {
        OCI_HANDLE(OCIServer, s, hndlp, OCI_HTYPE_SERVER);
        server = s;
    }
    return guarded(error, [&] {
        if (!server || !server->attached)
            raise(Ora::NotConnected);
        std::string banner = "Oracle8i Release 8.1.7.0.0 - Production (ZEPIK client over PostgreSQL";
        // The server's version is known only after logon; before it the banner simply ends after
        // the product name. A version of 160003 adds " 16.3": 160003 / 10000 is 16 and the
        // remainder is 3.
        if (server->connection) {
            const int v = server->connection->serverVersion();
            banner += " " + std::to_string(v / 10000) + "." + std::to_string(v % 10000);
        }
        // The bracket is closed here because the version before it is optional. A short buffer
        // gets the beginning of the banner.
        copyText(banner + ")", bufp, bufsz);
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCIBreak(dvoid *hndlp, OCIError *errhp)
{
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    auto *h = static_cast<Handle *>(hndlp);
    OCIServer *server = nullptr;
    // The caller passes no handle type, so both accepted types are tried in turn. A service
    // context without a server is still accepted, and the break then has nothing to cancel.
    if (auto *svc = handleOf<OCISvcCtx>(h, OCI_HTYPE_SVCCTX))
        server = svc->server;
    else if (auto *s = handleOf<OCIServer>(h, OCI_HTYPE_SERVER))
        server = s;
    else
        return OCI_INVALID_HANDLE;
    return guarded(error, [&] {
        // With no connection there is nothing to interrupt, and the call still succeeds.
        if (server && server->connection)
            server->connection->cancel();
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCIReset(dvoid *hndlp, OCIError *errhp)
{
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    auto *h = static_cast<Handle *>(hndlp);
    // The handle is only checked for being one of the two types; its server and connection are not
    // looked at.
    if (!handleOf<OCISvcCtx>(h, OCI_HTYPE_SVCCTX) && !handleOf<OCIServer>(h, OCI_HTYPE_SERVER))
        return OCI_INVALID_HANDLE;
    (void)error;
    return OCI_SUCCESS;  // calls run to their end here: nothing is left half-done to reset
}

OCI_EXPORT sword OCISessionBegin(OCISvcCtx *svchp, OCIError *errhp, OCISession *usrhp, ub4 credt, ub4 mode)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_HANDLE(OCISession, session, usrhp, OCI_HTYPE_SESSION);
    return guarded(error, [&] {
        // The address used for the logon is the one stored by OCIServerAttach, so the server must
        // be attached first.
        if (!svc->server || !svc->server->attached)
            raise(Ora::NotConnected);
        if (credt == OCI_CRED_EXT)  // no operating-system accounts in this database
            raise(Ora::InvalidLogon);
        if (mode & (OCI_SYSDBA | OCI_SYSOPER))
            raise(Ora::InsufficientPrivileges);
        // The new connection is built before the assignment releases an older one. If the logon
        // throws, the older connection stays and neither the session nor the service context is
        // changed.
        svc->server->connection = std::make_unique<Connection>(svc->server->address, userNameCase(session->user),
                                                               passwordCase(session->password));
        // The session keeps its own pointer to the server, because OCISessionEnd finds the
        // connection through the session and not through the service context.
        session->server = svc->server;
        svc->session = session;
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCISessionEnd(OCISvcCtx *svchp, OCIError *errhp, OCISession *usrhp, ub4)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        // Without a session handle, the session of the service context is the one ended.
        OCISession *session = usrhp ? handleOf<OCISession>(usrhp, OCI_HTYPE_SESSION) : svc->session;
        if (!session || !session->server)
            raise(Ora::NotLoggedOn);
        session->server->connection.reset();  // what is not committed is rolled back
        // Clearing the pointer makes a second end of the same session report that it is not logged
        // on.
        session->server = nullptr;
        // The session given may be another than the one in the service context, which then keeps
        // its own.
        if (svc->session == session)
            svc->session = nullptr;
        return OCI_SUCCESS;
    });
}

// Works with or without a session: the server only has to be attached. The old password is proved
// on a separate connection, which also makes the change; then either the existing connection is
// told of the new password or a new one is opened with it.
OCI_EXPORT sword OCIPasswordChange(OCISvcCtx *svchp, OCIError *errhp, const OraText *user_name, ub4 usernm_len,
                                   const OraText *opasswd, ub4 opasswd_len, const OraText *npasswd, ub4 npasswd_len,
                                   ub4)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        if (!svc->server || !svc->server->attached)
            raise(Ora::NotConnected);
        const std::string user = userNameCase(textOf(user_name, static_cast<sb4>(usernm_len)));
        const std::string oldPassword = passwordCase(textOf(opasswd, static_cast<sb4>(opasswd_len)));
        const std::string newPassword = passwordCase(textOf(npasswd, static_cast<sb4>(npasswd_len)));
        // Checked before the logon, so an empty new password costs no connection.
        if (newPassword.empty())
            raise(Ora::InvalidPassword);
        // the old password is checked by logging on with it
        auto checked = std::make_unique<Connection>(svc->server->address, user, oldPassword);
        // A wrong old password has already thrown by now, so nothing has been changed in that
        // case.
        checked->changePassword(user, newPassword);
        if (svc->server->connection) {
            svc->server->connection->passwordChanged(user, newPassword);
        } else {
            // changing the password begins the session (an expired password at logon)
            checked.reset();
            // The checking connection was closed just before, so the two are not open together.
            // This logon uses the new password and becomes the server's connection.
            svc->server->connection = std::make_unique<Connection>(svc->server->address, user, newPassword);
            // A session already set in the service context is tied to the server, as
            // OCISessionBegin does, so that OCISessionEnd can end it.
            if (svc->session) {
                svc->session->server = svc->server;
            }
        }
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCITransStart(OCISvcCtx *svchp, OCIError *errhp, uword, ub4 flags)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        // Refused when the service context carries a transaction handle marked global, or when the
        // flags ask to resume or join one. The timeout argument is ignored.
        if ((svc->trans && svc->trans->global) || (flags & (OCI_TRANS_RESUME | OCI_TRANS_JOIN)))
            raise(Ora::Unimplemented, {"global (XA) transactions"});
        connectionOf(*svc).startTransaction(flags);
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCITransCommit(OCISvcCtx *svchp, OCIError *errhp, ub4 flags)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        // Tested before the commit, so a refused two-phase request commits nothing.
        if (flags & OCI_TRANS_TWOPHASE)
            raise(Ora::Unimplemented, {"two-phase commit"});
        connectionOf(*svc).commit();
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCITransRollback(OCISvcCtx *svchp, OCIError *errhp, ub4)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, [&] {
        // The flags are ignored: the whole call is this one rollback on the context's connection.
        connectionOf(*svc).rollback();
        return OCI_SUCCESS;
    });
}

// Global (XA) transactions have no counterpart here.
#define OCI_NO_GLOBAL_TRANSACTIONS(name)                                                                               \
    OCI_EXPORT sword name(OCISvcCtx *svchp, OCIError *errhp, ub4)                                                      \
    {                                                                                                                  \
        OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);                                                           \
        OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);                                                           \
        (void)svc;                                                                                                     \
        return guarded(error, []() -> sword { raise(Ora::Unimplemented, {"global (XA) transactions"}); });             \
    }

// Each use defines one exported function that takes the usual handles and reports the
// Unimplemented error, so a caller cannot take a prepare for done.
OCI_NO_GLOBAL_TRANSACTIONS(OCITransDetach)
OCI_NO_GLOBAL_TRANSACTIONS(OCITransPrepare)
OCI_NO_GLOBAL_TRANSACTIONS(OCITransForget)
