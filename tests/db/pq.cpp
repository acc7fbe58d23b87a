/*
 * Sends SQL to the server through libpq's blocking PQexec and turns what comes back into strings.
 * rows throws on an error and value builds on it, while answer hands the SQLSTATE back for tests
 * that expect a failure; errorState is answer without the value.
 */
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <stdexcept>

namespace dbtest {

namespace {
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// A null result, which PQexec gives when it cannot send the command, reads as PGRES_FATAL_ERROR
// and so counts as failed.
bool succeeded(const PGresult *r)
{
    const auto status = PQresultStatus(r);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}
}  // namespace

Session::Session(const std::string &conninfo) : conn_(PQconnectdb(conninfo.c_str()), &PQfinish) {}

bool Session::ok() const { return PQstatus(conn_.get()) == CONNECTION_OK; }

std::string Session::connectError() const { return PQerrorMessage(conn_.get()); }

Rows Session::rows(const std::string &sql)
{
    Result r(PQexec(conn_.get(), sql.c_str()), &PQclear);
    if (!succeeded(r.get()))
        throw std::runtime_error(sql + ": " + PQresultErrorMessage(r.get()));
    Rows out(static_cast<size_t>(PQntuples(r.get())));
    for (int i = 0; i < PQntuples(r.get()); ++i)
        for (int j = 0; j < PQnfields(r.get()); ++j)
            out[static_cast<size_t>(i)].push_back(PQgetisnull(r.get(), i, j) ? "<null>" : PQgetvalue(r.get(), i, j));
    return out;
}

std::string Session::value(const std::string &sql)
{
    const auto r = rows(sql);
    if (r.empty() || r.front().empty())
        throw std::runtime_error(sql + ": no row");
    return r.front().front();
}

std::string Session::errorState(const std::string &sql) { return answer(sql).state; }

Answer Session::answer(const std::string &sql)
{
    Result r(PQexec(conn_.get(), sql.c_str()), &PQclear);
    if (!succeeded(r.get())) {
        const char *state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
        // There is no SQLSTATE when libpq itself raised the error, as on a lost connection, hence
        // the marker.
        return {state ? state : "?????", {}};
    }
    if (PQntuples(r.get()) == 0 || PQnfields(r.get()) == 0)
        return {};
    return {{}, PQgetisnull(r.get(), 0, 0) ? "<null>" : PQgetvalue(r.get(), 0, 0)};
}

Session superuser(const std::string &database)
{
    Session s(testkit::cluster().conninfo(database));
    if (!s.ok())
        throw std::runtime_error(s.connectError());
    return s;
}

Session demoLogin(const std::string &user, const std::string &database)
{
    // This is a copy, so setting the user and password leaves the cluster's own description alone.
    auto info = testkit::cluster();
    info.user = user;
    info.password = user;
    return Session(info.conninfo(database));
}

}  // namespace dbtest
