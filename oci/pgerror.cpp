#include "oci/pgerror.h"

#include "oci/sql/token.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace oci {

namespace {

std::string upperCase(std::string_view s)
{
    std::string out(s);
    for (auto &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string field(const PGresult *r, int code)
{
    const char *v = PQresultErrorField(r, code);
    return v ? v : "";
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// "(SCHEMA.NAME)" as Oracle names a constraint.
std::string constraintName(const PGresult *r)
{
    return "(" + upperCase(field(r, PG_DIAG_SCHEMA_NAME)) + "." + upperCase(field(r, PG_DIAG_CONSTRAINT_NAME)) + ")";
}

// The first double-quoted name of a server message.
std::string quotedRole(std::string_view message)
{
    const auto a = message.find('"');
    const auto b = a == std::string_view::npos ? a : message.find('"', a + 1);
    return b == std::string_view::npos ? std::string() : std::string(message.substr(a + 1, b - a - 1));
}

// The statement's first two words in upper case ("CREATE USER").
std::string firstWords(std::string_view sql)
{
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

// What an ALTER TABLE does as the caller wrote it: "ADD", "MODIFY", ..., "ADD CONSTRAINT" where it
// adds a constraint. Empty for any other statement.
std::string alterTableAction(std::string_view sql)
{
    std::vector<ocisql::Token> words;
    for (auto &t : ocisql::tokenize(sql))
        if (t.significant())
            words.push_back(std::move(t));
    auto word = [&](size_t i, std::string_view w) { return i < words.size() && words[i].isWord(w); };
    if (!word(0, "ALTER") || !word(1, "TABLE"))
        return {};
    size_t action = 3;  // past the table's name and its schema's
    while (action < words.size() && words[action].isPunct("."))
        action += 2;
    if (action >= words.size() || !words[action].is(ocisql::TokenKind::Word))
        return {};
    const std::string verb = ocisql::upper(words[action].text);
    size_t next = action + 1;
    if (next < words.size() && words[next].isPunct("("))
        ++next;
    for (auto constraint : {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"})
        if (verb == "ADD" && word(next, constraint))
            return "ADD CONSTRAINT";
    return verb;
}

// What the procedures of schema sys refuse in Oracle's words (SQLSTATE 42704 or 55000): the error
// whose words begin the message.
std::optional<Ora> inOracleWords(const std::string &message)
{
    static const struct {
        const char *start;
        Ora name;
    } oracleWords[] = {
        {"cannot enable constraint", Ora::CannotEnableConstraint},
        {"cannot disable constraint", Ora::CannotDisableConstraint},
        {"public synonym to be dropped", Ora::PublicSynonymMissing},
        {"private synonym to be dropped", Ora::PrivateSynonymMissing},
        {"Cannot drop nonexistent primary key", Ora::PrimaryKeyMissing},
        {"column to be modified must be empty to change", Ora::ColumnNotEmptyForNewType},
        {"column to be modified must be empty to decrease", Ora::ColumnNotEmptyForLessPrecision},
        {"cannot decrease column length", Ora::ValueTooBigForLength},
        {"column to be modified to NOT NULL is already", Ora::ColumnAlreadyNotNull},
        {"column to be modified to NULL cannot", Ora::ColumnCannotBecomeNull},
    };
    for (const auto &w : oracleWords)
        if (startsWith(message, w.start))
            return w.name;
    return std::nullopt;
}

// SQLSTATE 42704, by what is missing.
OraError missingObject(const std::string &message)
{
    if (const auto name = inOracleWords(message))
        return oraError(*name, {message});
    if (startsWith(message, "user"))
        return oraError(Ora::UserMissing, {quotedRole(message)});
    if (startsWith(message, "role"))
        return oraError(Ora::RoleMissing, {quotedRole(message)});
    if (startsWith(message, "constraint"))  // ALTER TABLE ... DROP CONSTRAINT
        return oraError(Ora::ConstraintMissing);
    return oraError(Ora::ServerObjectMissing, {message});
}

// SQLSTATE 55000: a sequence's CURRVAL asked for before its NEXTVAL, or a column that ALTER TABLE
// ... MODIFY would change or has as it is (sys.ora_check_modify).
std::optional<OraError> objectNotReady(const std::string &message)
{
    if (const auto name = inOracleWords(message))
        return oraError(*name, {message});
    if (contains(message, "currval"))
        return oraError(Ora::CurrvalNotDefined, {upperCase(quotedRole(message))});
    return std::nullopt;
}

// Oracle's own functions, which the database has under their names: a call of one that the server
// cannot match gives it arguments of another type (LENGTH of a number), where an unknown name is
// an invalid identifier to Oracle.
constexpr std::string_view oracleFunctions[] = {"abs",
                                                "acos",
                                                "add_months",
                                                "ascii",
                                                "atan",
                                                "atan2",
                                                "bitand",
                                                "ceil",
                                                "chr",
                                                "concat",
                                                "cos",
                                                "cosh",
                                                "dump",
                                                "exp",
                                                "floor",
                                                "greatest",
                                                "initcap",
                                                "instr",
                                                "last_day",
                                                "least",
                                                "length",
                                                "lengthb",
                                                "ln",
                                                "log",
                                                "lower",
                                                "lpad",
                                                "ltrim",
                                                "mod",
                                                "months_between",
                                                "next_day",
                                                "nvl",
                                                "nvl2",
                                                "power",
                                                "replace",
                                                "round",
                                                "rpad",
                                                "rtrim",
                                                "sign",
                                                "sin",
                                                "sinh",
                                                "sqrt",
                                                "substr",
                                                "substrb",
                                                "tan",
                                                "tanh",
                                                "to_char",
                                                "to_date",
                                                "to_number",
                                                "translate",
                                                "trim",
                                                "btrim",
                                                "trunc",
                                                "upper",
                                                "numtodsinterval",
                                                "to_multi_byte",
                                                "to_single_byte"};

// SQLSTATE 42883: an operator between values of types it does not join (a text plus a number), or
// a function unknown by that name or by those arguments' types.
Ora undefinedFunction(const std::string &message)
{
    constexpr std::string_view function = "function ";
    if (!startsWith(message, function))
        return Ora::InconsistentDatatypes;
    std::string name = message.substr(function.size(), message.find('(') - function.size());
    name = name.substr(name.rfind('.') == std::string::npos ? 0 : name.rfind('.') + 1);
    for (auto known : oracleFunctions)
        if (name == known)
            return Ora::InconsistentDatatypes;
    return Ora::InvalidColumnName;
}

// What the server's library does not do of Oracle's (a date format element), in the words of
// ORA-03001, which the rest of the message names.
constexpr std::string_view unimplemented = "unimplemented feature: ";

// The errors that follow from the SQLSTATE alone.
constexpr struct {
    const char *state;
    Ora name;
} plainStates[] = {
    {"22001", Ora::ValueTooLarge},         {"22003", Ora::PrecisionTooLarge},
    {"22P02", Ora::InvalidNumber},         {"22007", Ora::LiteralMismatch},
    {"22008", Ora::LiteralMismatch},       {"22012", Ora::DivisorIsZero},
    {"21000", Ora::SubqueryTooManyRows},   {"42501", Ora::InsufficientPrivileges},
    {"55P03", Ora::ResourceBusy},          {"42P01", Ora::TableOrViewMissing},
    {"42703", Ora::InvalidColumnName},     {"42725", Ora::InconsistentDatatypes},
    {"42804", Ora::InconsistentDatatypes}, {"42846", Ora::InconsistentDatatypes},
    {"42601", Ora::InvalidStatement},      {"42P07", Ora::NameAlreadyUsed},
    {"57014", Ora::UserRequestedCancel},   {"40P01", Ora::Deadlock},
    {"40001", Ora::CannotSerialize},       {"25006", Ora::ReadOnlyTransaction},
};

// The errors whose name or wording needs more than the SQLSTATE: the constraint, the role, the
// statement. None when the SQLSTATE says it all.
std::optional<OraError> detailedError(const PGresult *r, const std::string &state, const std::string &message,
                                      std::string_view oracleSql)
{
    const std::string statement = firstWords(oracleSql);
    if (state == "23505" || state == "23503" || state == "23514") {
        const std::string constraint = constraintName(r);
        if (statement == "ALTER TABLE")  // a constraint added or enabled
            return oraError(state == "23505"   ? Ora::CannotValidateDuplicateKeys
                            : state == "23503" ? Ora::CannotValidateParentKeys
                                               : Ora::CannotValidateCheck,
                            {constraint});
        return oraError(state == "23505"                          ? Ora::UniqueConstraint
                        : state == "23514"                        ? Ora::CheckConstraint
                        : startsWith(message, "insert or update") ? Ora::ParentKeyNotFound
                                                                  : Ora::ChildRecordFound,
                        {constraint});
    }
    // a column made NOT NULL over a NULL (Oracle names the constraint it would have made: none),
    // or one added over rows without a value for them
    if (state == "23502" && alterTableAction(oracleSql) == "MODIFY")
        return oraError(Ora::CannotEnableNullsFound, {constraintName(r)});
    if (state == "23502" && alterTableAction(oracleSql) == "ADD")
        return oraError(Ora::MandatoryColumnOverRows);
    if (state == "23502")
        return oraError(Ora::CannotInsertNull, {"\"" + upperCase(field(r, PG_DIAG_SCHEMA_NAME)) + "\".\"" +
                                                upperCase(field(r, PG_DIAG_TABLE_NAME)) + "\".\"" +
                                                upperCase(field(r, PG_DIAG_COLUMN_NAME)) + "\""});
    if (state == "55000")
        return objectNotReady(message);
    if (state == "55P03" && startsWith(message, "canceling statement due to lock timeout"))
        return oraError(Ora::LockWaitTimedOut);  // FOR UPDATE WAIT n, the only lock_timeout set
    if (state == "22003" && startsWith(message, "value overflows numeric format"))  // not a column's precision
        return oraError(Ora::NumericOverflow);
    if (state == "42710") {
        if (startsWith(message, "role"))
            return oraError(statement == "CREATE USER" ? Ora::UserNameConflict : Ora::RoleNameConflict,
                            {quotedRole(message)});
        return oraError(startsWith(message, "constraint") ? Ora::ConstraintNameUsed : Ora::NameAlreadyUsed);
    }
    // an INSERT's values against its columns (the client names them where the statement does not)
    if (state == "42601" && startsWith(message, "INSERT has more expressions than target columns"))
        return oraError(Ora::TooManyValues);
    if (state == "42601" && startsWith(message, "INSERT has more target columns than expressions"))
        return oraError(Ora::NotEnoughValues);
    // the queries of a set operation: a column of two types, or a count of columns of its own
    for (const char *op : {"UNION ", "INTERSECT ", "EXCEPT "}) {
        if (state == "42804" && startsWith(message, std::string(op) + "types"))
            return oraError(Ora::SetOperandTypes);
        if (state == "42601" && startsWith(message, std::string("each ") + op + "query must have the same number"))
            return oraError(Ora::SetOperandColumns);
    }
    if (state == "42701" && alterTableAction(oracleSql) == "ADD")
        return oraError(Ora::ColumnExists);
    if (state == "42704")
        return missingObject(message);
    if (state == "42883")
        return oraError(undefinedFunction(message));
    // TO_DATE, TO_CHAR of a date (db/server/date_format.h), a number format (db/server/number_format.h)
    if (state == "22007" || state == "22008" || state == "22023") {
        if (const auto name = oraByWording(message))
            return oraError(*name);
    }
    if (state == "0A000" && startsWith(message, unimplemented))
        return oraError(Ora::Unimplemented, {std::string_view(message).substr(unimplemented.size())});
    if (state == "2BP01" && startsWith(message, "CASCADE must be specified"))
        return oraError(Ora::CascadeRequired, {quotedRole(message)});
    if (state == "2BP01" && startsWith(message, "cannot drop table") &&
        contains(field(r, PG_DIAG_MESSAGE_DETAIL), "constraint"))
        return oraError(Ora::KeysReferenced);
    return std::nullopt;
}

OraError errorOf(const PGresult *r, std::string_view oracleSql)
{
    const std::string state = field(r, PG_DIAG_SQLSTATE);
    const std::string message = field(r, PG_DIAG_MESSAGE_PRIMARY);
    if (auto e = detailedError(r, state, message, oracleSql))
        return *e;
    for (const auto &plain : plainStates)
        if (state == plain.state)
            return oraError(plain.name);
    if (startsWith(state, "08") || (PQresultStatus(r) == PGRES_FATAL_ERROR && state.empty()))
        return oraError(Ora::EndOfFile);
    // Errors raised by our own procedures and anything without an Oracle twin keep the server's
    // text under the application-error number.
    return oraError(Ora::ApplicationError, {message.empty() ? std::string(PQresultErrorMessage(r)) : message});
}

struct Refusal {
    std::string state;
    std::string message;
};

// The last refusal a server sent in a failed connection's message, which libpq words in verbose
// mode as "SEVERITY:  SQLSTATE: message" (a line of its own or after the address it tried); none
// when no server answered.
std::optional<Refusal> serverRefusal(std::string_view m)
{
    auto isState = [](std::string_view s) {
        return s.size() == 5 && std::all_of(s.begin(), s.end(), [](char c) {
                   return std::isdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c));
               });
    };
    std::optional<Refusal> last;
    for (auto at = m.find(":  "); at != std::string_view::npos; at = m.find(":  ", at + 1)) {
        const std::string_view rest = m.substr(at + 3);
        if (rest.size() < 7 || !isState(rest.substr(0, 5)) || rest.substr(5, 2) != ": ")
            continue;
        const std::string_view text = rest.substr(7);
        last = Refusal{std::string(rest.substr(0, 5)), std::string(text.substr(0, text.find('\n')))};
    }
    return last;
}

// A logon the server refused, by its SQLSTATE; its own words where Oracle has no such error.
OraError refusedLogon(const Refusal &r)
{
    if (r.state == "28P01")
        return oraError(Ora::InvalidLogon);
    if (r.state == "28000") {  // the login's authorization: its role, its right to log in, the address
        if (contains(r.message, "not permitted to log in"))
            return oraError(Ora::AccountLocked);
        if (contains(r.message, "pg_hba.conf"))
            return oraError(Ora::NoCreateSession);
        return oraError(Ora::InvalidLogon);
    }
    if (r.state == "3D000")
        return oraError(Ora::CannotResolveServiceName);
    if (r.state == "53300")
        return oraError(contains(r.message, "for role") ? Ora::SessionsPerUser : Ora::MaximumProcesses);
    if (r.state == "57P03")
        return oraError(Ora::StartupOrShutdown);
    return oraError(Ora::ApplicationError, {r.message});
}

}  // namespace

OraError fromResult(const PGresult *r, std::string_view oracleSql)
{
    OraError e = errorOf(r, oracleSql);
    const std::string position = field(r, PG_DIAG_STATEMENT_POSITION);
    if (!position.empty())
        e.offset = static_cast<ub2>(std::max(0, std::atoi(position.c_str()) - 1));
    return e;
}

OraError fromConnectFailure(std::string_view m)
{
    if (const auto refusal = serverRefusal(m))
        return refusedLogon(*refusal);
    // libpq's own: a password the server asked for and was not given, or no server reached (a
    // connection refused or a socket missing, which libpq asks whether the server runs, or a host
    // name unknown)
    if (contains(m, "no password supplied"))
        return oraError(Ora::InvalidLogon);
    if (contains(m, "Is the server running") || contains(m, "could not translate host name"))
        return oraError(Ora::NoListener);
    return oraError(Ora::ProtocolAdapter);
}

}  // namespace oci
