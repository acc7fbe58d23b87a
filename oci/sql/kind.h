#pragma once
#include "oci/sql/token.h"
#include "oci/sql/translate.h"

namespace ocisql {

// What the statement is, from its leading keywords. For savepoints, also the savepoint's name.
StatementKind statementKind(const Tokens &tokens, std::string *savepoint = nullptr);
// A query whose first SELECT carries the hint /*+ FIRST_ROWS */: it wants its first rows soonest.
bool hintsFirstRows(const Tokens &tokens);

}  // namespace ocisql
