#pragma once
// Translates the Oracle SQL the client sends into PostgreSQL texts for the OCI stand-in.

#include <string>
#include <string_view>
#include <vector>

namespace ocisql {
enum class StatementKind { Select, Insert, Update, Delete, PlSqlBlock, Ddl, Dcl, Commit, Rollback,
                           Savepoint, RollbackToSavepoint, SetTransaction, Other };
struct Translation {
    StatementKind kind = StatementKind::Other;
    std::vector<std::string> statements;     // PostgreSQL texts to run in order, placeholders $1..$n;
                                             // empty = accepted and ignored
    std::vector<std::string> params;         // bind name of each $n: ":abc" -> "ABC", ':"Abc"' -> "Abc", ":1" -> "1"
    std::vector<int> occurrences;            // for each placeholder in source order, its $n (1-based): bind by position
    std::vector<std::string> outParams;      // binds that receive values back (RETURNING ... INTO, OUT arguments
                                             // of a procedure call), in the order of the result columns
    bool implicitCommit = false;             // DDL and DCL: commit before and after
    std::string savepoint;                   // name for Savepoint / RollbackToSavepoint
    int errorCode = 0;                       // set when the translator refuses: nothing may run
    std::string errorText;                   // "ORA-nnnnn: ..." text for that refusal
};
Translation translate(std::string_view oracleSql);
}
