#pragma once
// Translates the Oracle SQL the client sends into PostgreSQL texts for the OCI stand-in.

#include "oci/oraerror.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ocisql {
enum class StatementKind {
    Select,
    Insert,
    Update,
    Delete,
    Merge,
    PlSqlBlock,
    Ddl,
    Dcl,
    Commit,
    Rollback,
    Savepoint,
    RollbackToSavepoint,
    SetTransaction,
    Other
};
// An argument of a procedure call.
struct CallArgument {
    std::string name;  // given as `name => value`: as PostgreSQL reads it; empty when positional
    std::string bind;  // the bind the value is, when it is only a placeholder
};

// A value the client writes into a bind itself: a number or a text as the statement wrote it.
struct Literal {
    bool null = true;
    bool text = false;  // a string, else a number
    std::string value;
};
// A BOOLEAN a block hands back into a bind as one of two values (NULL as NULL), since no bind
// holds a BOOLEAN.
struct BooleanOut {
    Literal whenTrue, whenFalse;
};

// A statement that stores rows into a table by position: an INSERT without a column list or
// whose query selects `*` (each INTO of a multi-table INSERT, MERGE's INSERT too), a CREATE TABLE
// ... AS a query that selects `*`. The row address every table carries (ora_rowid) is no column
// of Oracle's: the client, which reads the catalog, names the targets' columns in their order and
// leaves the row addresses out of the query's columns. Offsets are into statements[0].
struct TableFill {
    struct Target {
        std::string table;                 // as the text writes it
        std::vector<std::string> columns;  // the columns it names, as the server keeps them; none:
        size_t columnsAt = 0;              // by position, and the list of them goes here
    };
    std::vector<Target> targets;          // an INSERT's; none for CREATE TABLE
    size_t queryBegin = 0, queryEnd = 0;  // a query whose select list has `*`; empty when none
};

struct Translation {
    StatementKind kind = StatementKind::Other;
    std::vector<std::string> statements;  // PostgreSQL texts to run in order, placeholders $1..$n;
                                          // empty = accepted and ignored
    std::vector<std::string> params;      // bind name of each $n: ":abc" -> "ABC", ':"Abc"' -> "Abc", ":1" -> "1";
                                          // a name has a $n for each place it reads its type in, one value
    std::vector<int> occurrences;         // for each placeholder in source order, its $n (1-based): bind by
                                          // position, which gives its value to every $n of that $n's name
    std::set<std::string> comparedBinds;  // binds alone on one side of a comparison, in an IN list, a bound of BETWEEN
    std::set<std::string> numberBinds;    // binds a number bound to is read as by its own type: an operand of
                                          // arithmetic or a sign, an argument of a number function (ROUND, TRUNC, ...)
    std::set<int> numberParams;           // the $n (1-based) of those places but GREATEST's and LEAST's: a
                                          // text bound there that holds a number is read as that number
    std::vector<std::string> outParams;   // binds that receive values back (RETURNING ... INTO, a function's
                                          // result, a block's SELECT ... INTO), in the order of the result columns
    std::string procedure;                // a procedure call: the procedure's name as written in the CALL
    std::vector<CallArgument> arguments;  // and its arguments; the OUT and IN OUT ones come back as result
                                          // columns named after the procedure's arguments
    std::map<std::string, BooleanOut> booleanOuts;  // by bind name: the binds a result column or OUT
                                                    // argument of type boolean comes back into so
    bool implicitCommit = false;                    // DDL and DCL: commit before and after
    bool firstRows = false;                         // a query hinted /*+ FIRST_ROWS */: planned for its first rows
    std::optional<unsigned> lockWait;               // SELECT ... FOR UPDATE WAIT n: the seconds to wait for a row lock
    std::string savepoint;                          // name for Savepoint / RollbackToSavepoint
    std::string password;                           // CREATE USER / ALTER USER ... IDENTIFIED BY: never sent as
    size_t passwordAt = 0;                          // written; its verifier goes into statements[0] at passwordAt
    std::optional<oci::Ora> refusal;                // set when the translator refuses: nothing may run
    std::string refused;                            // what it cannot place, for Ora::Unimplemented ("CONNECT BY")
    std::optional<TableFill> fill;                  // rows stored by position
};
Translation translate(std::string_view oracleSql);
// How a cursor of a query hinted FIRST_ROWS is planned, for its declaration only: a pick's search,
// whose grid shows a page of what may be a country's persons. For its first thousandth of rows
// and, as Oracle plans that hint, by index access and nested loops: the rows a clerk pages through
// are in the server's memory, and a merge join or a scan in another order than the condition's
// finds its first rows soon only where the rows that match lie evenly through the table. The
// beginning of a personal number does not: its rows lie together, after most of the others.
struct PlannerSetting {
    const char *name;
    const char *value;
};
inline constexpr PlannerSetting kFirstRowsPlanning[] = {
    {"cursor_tuple_fraction", "0.001"}, {"random_page_cost", "1.1"}, {"enable_mergejoin", "off"}};
// The first statement of a translation that carries a password, with the server's verifier of
// that password (computed by the client) in its place.
std::string withPasswordVerifier(const Translation &t, std::string_view verifier);
}  // namespace ocisql
