#pragma once
// The windows' own statements, run through the client library's translator on a database of the
// test cluster, each with the values that one of its result columns must hold.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dbtest {

using Binds = std::map<std::string, std::optional<std::string>>;

struct QueryCase {
    const char *sql;
    Binds binds;                        // std::nullopt binds NULL, as the client does for ''
    const char *column;                 // as PostgreSQL names it
    std::vector<std::string> expected;  // "<null>" for NULL
};

// Runs every case on `database`, in order; a statement that fails ends the run.
void expectQueryResults(const std::string &database, std::span<const QueryCase> cases);

}  // namespace dbtest
