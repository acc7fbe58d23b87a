#pragma once
// The loader of scripts/lib/pgcluster.sh run against the fixture's cluster, so that a test applies
// db/ and loads the demo exactly as scripts/db and scripts/testdb do.

#include <string>
#include <vector>

namespace testkit {

// Runs one of the loader's functions with its arguments, e.g. {"database_bootstrap", database}
// (every script of db/, as the loader applies them), {"js_bootstrap", database} or
// {"apply_scripts", database, script...}. Throws std::runtime_error when it fails; what it
// says goes to standard error.
void runLoader(const std::vector<std::string> &command);

// Empties the loader's record of the scripts applied to `database`, which a copy of the template
// carries: the next load applies every script, as to a database an older version made.
void forgetAppliedScripts(const std::string &database);

}  // namespace testkit
