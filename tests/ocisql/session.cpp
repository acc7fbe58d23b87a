/*
 * Runs Oracle SQL against a PostgreSQL database for the tests: a statement is translated, its
 * binds are matched to placeholders by name, and the resulting texts are executed in order over
 * one libpq connection. The last text's columns and rows, or the first error, end up in the Result
 * next to the translation. Callers should check connected() first, since the constructor does not
 * report a failed connection.
 */
#include "tests/ocisql/session.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ocisqltest {

// Values come as text in row order. An unknown name fails the test but still returns, with an
// empty vector; among duplicate column names the first wins.
std::vector<std::string> Result::column(const std::string &name) const
{
    std::vector<std::string> values;
    size_t c = 0;
    while (c < columns.size() && columns[c] != name)
        ++c;
    if (c == columns.size()) {
        ADD_FAILURE() << "no column " << name;
        return values;
    }
    for (const auto &row : rows)
        values.push_back(row[c].value_or("<null>"));
    return values;
}

namespace {

std::string conninfo(const std::string &database, const std::string &user, const std::string &password)
{
    if (user.empty())
        return testkit::cluster().conninfo(database);
    const auto &c = testkit::cluster();
    return "host='" + c.host + "' port='" + c.port + "' user='" + user + "' password='" + password + "' dbname='" +
           database + "'";
}

}  // namespace

Session::Session(const std::string &database, const std::string &user, const std::string &password)
    : conn_(PQconnectdb(conninfo(database, user, password).c_str()), &PQfinish)
{
    if (connected())
        exec("set client_min_messages = warning");
}

bool Session::connected() const { return PQstatus(conn_.get()) == CONNECTION_OK; }
std::string Session::connectError() const { return PQerrorMessage(conn_.get()); }

void Session::exec(const std::string &sql)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conn_.get(), sql.c_str()), &PQclear);
    const auto status = PQresultStatus(r.get());
    // A failed ASSERT leaves only this function, so the calling test carries on after a failed
    // fixture unless it checks for that itself.
    ASSERT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) << sql << "\n"
                                                                         << PQresultErrorMessage(r.get());
}

Result Session::run(const std::string &oracleSql, const std::map<std::string, std::optional<std::string>> &binds)
{
    Result out;
    out.translation = ocisql::translate(oracleSql);
    const auto &t = out.translation;
    std::vector<const char *> values;
    for (const auto &name : t.params) {
        auto it = binds.find(name);
        // values[n - 1] belongs to $n. A name absent from binds, or bound to nullopt, is sent as
        // SQL NULL; the pointers stay valid because binds outlives the loop.
        values.push_back(it != binds.end() && it->second ? it->second->c_str() : nullptr);
    }
    for (const auto &translated : t.statements) {
        // Each text gets the placeholders up to the highest it uses, as the client library does.
        int used = 0;
        // atoi stops at the first non-digit, so "$2, $10" raises used to 2 and then 10.
        for (size_t i = 0; i + 1 < translated.size(); ++i)
            if (translated[i] == '$' && std::isdigit(static_cast<unsigned char>(translated[i + 1])))
                used = std::max(used, std::atoi(translated.c_str() + i + 1));
        // and a password as its verifier, computed here
        std::string sql = translated;
        // Only the first statement is swapped for the text with the verifier. Comparing addresses
        // identifies it, which works because translated is a reference into t.statements.
        if (!t.password.empty() && &translated == &t.statements.front()) {
            char *verifier = PQencryptPasswordConn(conn_.get(), t.password.c_str(), "", "scram-sha-256");
            sql = ocisql::withPasswordVerifier(t, verifier ? verifier : "");
            PQfreemem(verifier);
        }
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexecParams(conn_.get(), sql.c_str(), used, nullptr, used ? values.data() : nullptr, nullptr, nullptr, 0),
            &PQclear);
        const auto status = PQresultStatus(r.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const char *state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
            // An error without a SQLSTATE, such as a lost connection, gets a filler so that
            // sqlstate is not empty and ok() stays false.
            out.sqlstate = state ? state : "?????";
            out.message = PQresultErrorMessage(r.get());
            return out;
        }
        out.columns.clear();
        out.rows.clear();
        for (int c = 0; c < PQnfields(r.get()); ++c)
            out.columns.push_back(PQfname(r.get(), c));
        for (int row = 0; row < PQntuples(r.get()); ++row) {
            auto &values = out.rows.emplace_back();
            for (int c = 0; c < PQnfields(r.get()); ++c)
                values.push_back(PQgetisnull(r.get(), row, c)
                                     ? std::nullopt
                                     : std::optional<std::string>(PQgetvalue(r.get(), row, c)));
        }
    }
    return out;
}

}  // namespace ocisqltest
