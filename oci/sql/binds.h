#pragma once
#include "oci/sql/token.h"
#include "oci/sql/translate.h"

namespace ocisql {

// The bind name Oracle matches a placeholder by: ":abc" -> "ABC", ':"Abc"' -> "Abc", ":1" -> "1".
std::string bindName(std::string_view placeholder);

// Numbers the placeholders $1..$n in source order, one number per distinct name, and records
// the names and the number of each occurrence in `t`.
void numberBinds(Tokens &tokens, Translation &t);

}  // namespace ocisql
