#pragma once
// A procedure call's OUT and IN OUT arguments come back as one row whose columns are named
// after the procedure's arguments. Which bind receives a column: the call's argument of that
// name (`name => :bind`), or the argument at that name's place in the procedure's signature,
// read from the catalog.

#include "oci/connection.h"
#include "oci/sql/translate.h"

#include <string>
#include <vector>

namespace oci {

// The bind name that receives each column of the call's result row; empty when the argument
// is no lone placeholder.
std::vector<std::string> callOutputs(Connection &c, const ocisql::Translation &t, const PGresult *row);

}  // namespace oci
