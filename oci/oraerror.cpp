#include "oci/oraerror.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace oci {

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (auto &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string field(const PGresult *r, int code) {
    const char *v = PQresultErrorField(r, code);
    return v ? v : "";
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// "(SCHEMA.NAME)" as Oracle names a constraint.
std::string constraintName(const PGresult *r) {
    return "(" + upper(field(r, PG_DIAG_SCHEMA_NAME)) + "." +
           upper(field(r, PG_DIAG_CONSTRAINT_NAME)) + ")";
}

std::string quotedRole(std::string_view message) {
    const auto a = message.find('"');
    const auto b = a == std::string_view::npos ? a : message.find('"', a + 1);
    return b == std::string_view::npos ? std::string() : std::string(message.substr(a + 1, b - a - 1));
}

}  // namespace

OraError oraError(sb4 code, std::string_view message) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    return OraError{code, prefix + std::string(message), 0};
}

void raise(sb4 code, std::string_view message) {
    throw oraError(code, message);
}

OraError fromResult(const PGresult *r, std::string_view oracleSql) {
    const std::string state = field(r, PG_DIAG_SQLSTATE);
    const std::string message = field(r, PG_DIAG_MESSAGE_PRIMARY);
    OraError e;
    if (state == "23505") {
        e = oraError(1, "unique constraint " + constraintName(r) + " violated");
    } else if (state == "23503") {
        e = startsWith(message, "insert or update")
                ? oraError(2291, "integrity constraint " + constraintName(r) +
                                     " violated - parent key not found")
                : oraError(2292, "integrity constraint " + constraintName(r) +
                                     " violated - child record found");
    } else if (state == "23502") {
        e = oraError(1400, "cannot insert NULL into (\"" + upper(field(r, PG_DIAG_SCHEMA_NAME)) +
                               "\".\"" + upper(field(r, PG_DIAG_TABLE_NAME)) + "\".\"" +
                               upper(field(r, PG_DIAG_COLUMN_NAME)) + "\")");
    } else if (state == "23514") {
        e = oraError(2290, "check constraint " + constraintName(r) + " violated");
    } else if (state == "22001") {
        e = oraError(1401, "inserted value too large for column");
    } else if (state == "22003") {
        e = oraError(1438, "value larger than specified precision allows for this column");
    } else if (state == "22P02") {
        e = oraError(1722, "invalid number");
    } else if (state == "22007" || state == "22008") {
        e = oraError(1861, "literal does not match format string");
    } else if (state == "22012") {
        e = oraError(1476, "divisor is equal to zero");
    } else if (state == "21000") {
        e = oraError(1427, "single-row subquery returns more than one row");
    } else if (state == "42501") {
        e = oraError(1031, "insufficient privileges");
    } else if (state == "55P03") {
        e = oraError(54, "resource busy and acquire with NOWAIT specified");
    } else if (state == "55000" && contains(message, "currval")) {
        e = oraError(8002, "sequence CURRVAL is not yet defined in this session");
    } else if (state == "42P01") {
        e = oraError(942, "table or view does not exist");
    } else if (state == "42703" || state == "42883") {
        e = oraError(904, "invalid column name");
    } else if (state == "42601") {
        e = oraError(900, "invalid SQL statement");
    } else if (state == "42710") {
        const bool user = contains(upper(oracleSql), "USER");
        e = user ? oraError(1920, "user name '" + quotedRole(message) +
                                      "' conflicts with another user or role name")
                 : oraError(1921, "role name '" + quotedRole(message) +
                                      "' conflicts with another user or role name");
    } else if (state == "42704" && startsWith(message, "user")) {
        e = oraError(1918, "user '" + quotedRole(message) + "' does not exist");
    } else if (state == "42704" && startsWith(message, "role")) {
        e = oraError(1919, "role '" + quotedRole(message) + "' does not exist");
    } else if (state == "42704") {
        e = oraError(4043, message);
    } else if (state == "42P07") {
        e = oraError(955, "name is already used by an existing object");
    } else if (state == "2BP01") {
        e = oraError(1922, "CASCADE must be specified to drop '" + quotedRole(message) + "'");
    } else if (state == "57014") {
        e = oraError(1013, "user requested cancel of current operation");
    } else if (state == "40P01") {
        e = oraError(60, "deadlock detected while waiting for resource");
    } else if (state == "40001") {
        e = oraError(8177, "can't serialize access for this transaction");
    } else if (state == "25006") {
        e = oraError(1456, "may not perform insert/delete/update operation inside a READ ONLY transaction");
    } else if (startsWith(state, "08") || (PQresultStatus(r) == PGRES_FATAL_ERROR && state.empty())) {
        e = oraError(3113, "end-of-file on communication channel");
    } else {
        // Errors raised by our own procedures and anything without an Oracle twin keep the
        // server's text under the application-error number.
        e = oraError(20000, message.empty() ? std::string(PQresultErrorMessage(r)) : message);
    }
    const std::string position = field(r, PG_DIAG_STATEMENT_POSITION);
    if (!position.empty())
        e.offset = static_cast<ub2>(std::max(0, std::atoi(position.c_str()) - 1));
    return e;
}

OraError fromConnectFailure(std::string_view m) {
    if (contains(m, "password authentication failed") || contains(m, "no password supplied") ||
        (contains(m, "role \"") && contains(m, "does not exist")))
        return oraError(1017, "invalid username/password; logon denied");
    if (contains(m, "not permitted to log in"))
        return oraError(28000, "the account is locked");
    if (contains(m, "database \"") && contains(m, "does not exist"))
        return oraError(12514, "TNS:listener could not resolve SERVICE_NAME given in connect descriptor");
    if (contains(m, "pg_hba.conf"))
        return oraError(1045, "user lacks CREATE SESSION privilege; logon denied");
    if (contains(m, "Connection refused") || contains(m, "No such file or directory") ||
        contains(m, "could not connect") || contains(m, "timeout expired") ||
        contains(m, "could not translate host name"))
        return oraError(12541, "TNS:no listener");
    return oraError(12560, "TNS:protocol adapter error");
}

}  // namespace oci
