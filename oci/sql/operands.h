#pragma once
// Where a value begins and ends at one level of the statement tree: the operands that division
// and concatenation take into a call or parentheses of their own.

#include "oci/sql/tree.h"

namespace ocisql {

inline constexpr size_t npos = static_cast<size_t>(-1);

bool isSign(const Node &n);        // + or -
bool isArithmetic(const Node &n);  // + - * /
// A word that is no keyword, or a quoted name.
bool isName(const Node &n);
// Past the value that starts at `i` (a literal, bind, name, call or parenthesised expression,
// CASE ... END), or npos.
size_t valueEnd(const Nodes &level, size_t i);
// The first node of the value that ends with `last`, or npos.
size_t valueStart(const Nodes &level, size_t last);
// `start` moved back over the unary signs before it: where the node before a sign cannot end a
// value.
size_t withSigns(const Nodes &level, size_t start);
// The first node of the values, each with its signs, that `joins` operators join up to the one
// ending with `last` ("a * -b" for `*`); npos when a value is missing.
size_t joinedStart(const Nodes &level, size_t last, bool (*joins)(const Node &));

}  // namespace ocisql
