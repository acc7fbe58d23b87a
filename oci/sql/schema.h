#pragma once
// Schema statements: users, roles and grants, and the Oracle table DDL the program sends.

#include "oci/sql/token.h"
#include "oci/sql/translate.h"

namespace ocisql {

// True when the statement is one of the forms handled here: `t` then holds the PostgreSQL
// statements, or the Oracle error that refuses the statement. False: pass it on unchanged.
bool translateSchemaStatement(const Tokens &tokens, Translation &t);

}  // namespace ocisql
