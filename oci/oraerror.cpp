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

// The first double-quoted name of a server message.
std::string quotedRole(std::string_view message) {
    const auto a = message.find('"');
    const auto b = a == std::string_view::npos ? a : message.find('"', a + 1);
    return b == std::string_view::npos ? std::string() : std::string(message.substr(a + 1, b - a - 1));
}

// The statement's first two words in upper case ("CREATE USER").
std::string firstWords(std::string_view sql) {
    std::string words;
    int count = 0;
    for (char c : sql) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (count == 0 || (!words.empty() && words.back() == ' '))
                ++count;
            if (count > 2)
                break;
            words += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (!words.empty() && words.back() != ' ') {
            words += ' ';
        }
    }
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

// SQLSTATE 42704, by what is missing. The procedures of schema sys say it in Oracle's words.
OraError missingObject(const std::string &message) {
    static const struct {
        const char *start;
        sb4 code;
    } oracleWords[] = {
        {"cannot enable constraint", 2430},
        {"cannot disable constraint", 2431},
        {"public synonym to be dropped", 1432},
        {"private synonym to be dropped", 1434},
        {"Cannot drop nonexistent primary key", 2441},
    };
    for (const auto &w : oracleWords)
        if (startsWith(message, w.start))
            return oraError(w.code, message);
    if (startsWith(message, "user"))
        return oraError(1918, "user '" + quotedRole(message) + "' does not exist");
    if (startsWith(message, "role"))
        return oraError(1919, "role '" + quotedRole(message) + "' does not exist");
    if (startsWith(message, "constraint"))  // ALTER TABLE ... DROP CONSTRAINT
        return oraError(2443, "Cannot drop constraint  - nonexistent constraint");
    return oraError(4043, message);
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
    const bool validating = firstWords(oracleSql) == "ALTER TABLE";  // a constraint added or enabled
    if (validating && state == "23505") {
        e = oraError(2299, "cannot validate " + constraintName(r) + " - duplicate keys found");
    } else if (validating && state == "23503") {
        e = oraError(2298, "cannot validate " + constraintName(r) + " - parent keys not found");
    } else if (validating && state == "23514") {
        e = oraError(2293, "cannot validate " + constraintName(r) + " - check constraint violated");
    } else if (state == "23505") {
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
        e = oraError(8002, "sequence " + upper(quotedRole(message)) +
                               ".CURRVAL is not yet defined in this session");
    } else if (state == "42P01") {
        e = oraError(942, "table or view does not exist");
    } else if (state == "42703" || state == "42883") {
        e = oraError(904, "invalid column name");
    } else if (state == "42601") {
        e = oraError(900, "invalid SQL statement");
    } else if (state == "42710" && startsWith(message, "role")) {
        e = firstWords(oracleSql) == "CREATE USER"
                ? oraError(1920, "user name '" + quotedRole(message) +
                                     "' conflicts with another user or role name")
                : oraError(1921, "role name '" + quotedRole(message) +
                                     "' conflicts with another user or role name");
    } else if (state == "42710" && startsWith(message, "constraint")) {
        e = oraError(2264, "name already used by an existing constraint");
    } else if (state == "42710") {
        e = oraError(955, "name is already used by an existing object");
    } else if (state == "42704") {
        e = missingObject(message);
    } else if (state == "42P07") {
        e = oraError(955, "name is already used by an existing object");
    } else if (state == "2BP01" && startsWith(message, "CASCADE must be specified")) {
        e = oraError(1922, "CASCADE must be specified to drop '" + quotedRole(message) + "'");
    } else if (state == "2BP01" && startsWith(message, "cannot drop table") &&
               contains(field(r, PG_DIAG_MESSAGE_DETAIL), "constraint")) {
        e = oraError(2449, "unique/primary keys in table referenced by foreign keys");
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
    if (contains(m, "too many clients") || contains(m, "remaining connection slots"))
        return oraError(20, "maximum number of processes exceeded");
    if (contains(m, "starting up") || contains(m, "shutting down"))
        return oraError(1033, "ORACLE initialization or shutdown in progress");
    if (contains(m, "pg_hba.conf"))
        return oraError(1045, "user lacks CREATE SESSION privilege; logon denied");
    if (contains(m, "Connection refused") || contains(m, "No such file or directory") ||
        contains(m, "could not connect") || contains(m, "timeout expired") ||
        contains(m, "could not translate host name"))
        return oraError(12541, "TNS:no listener");
    return oraError(12560, "TNS:protocol adapter error");
}

}  // namespace oci
