#pragma once
#include "oci/sql/token.h"

namespace ocisql {

// The bind name Oracle matches a placeholder by: ":abc" -> "ABC", ':"Abc"' -> "Abc", ":1" -> "1".
std::string bindName(std::string_view placeholder);

}  // namespace ocisql
