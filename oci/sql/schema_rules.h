#pragma once
#include "oci/sql/parser.h"
#include "oci/sql/translate.h"

namespace ocisql {

// Each returns false when the statement is not of its family (the parser is then unmoved) and
// throws Refusal when it is but breaks Oracle's rules.
bool translateUserStatement(Parser &p, Translation &t);              // users.cpp
bool translateGrant(Parser &p, Translation &t);                      // users.cpp
bool translateTableStatement(const Tokens &tokens, Translation &t);  // tables.cpp

}  // namespace ocisql
