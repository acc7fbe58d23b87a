#pragma once
// The clauses of one SELECT at one nesting level.

#include "oci/sql/tree.h"

#include <string_view>

namespace ocisql {

struct SelectBlock {
    static constexpr size_t none = static_cast<size_t>(-1);
    size_t select = none;                     // the SELECT keyword
    size_t listBegin = none, listEnd = none;  // the select list (after DISTINCT / ALL / UNIQUE)
    size_t into = none;                       // INTO of a PL/SQL select
    size_t from = none, fromEnd = none;       // the FROM keyword and the end of its list
    size_t where = none, whereEnd = none;     // the WHERE keyword and the end of its condition
    size_t end = none;                        // past the block (a set operator or the level's end)
};

// UNION, INTERSECT, MINUS or EXCEPT.
bool isSetOperator(const Node &n);
// The SELECT blocks of a level in order (UNION and the like separate them).
std::vector<SelectBlock> selectBlocks(const Nodes &level);
// Nodes `i` and the next significant one are the words of a clause ("ORDER", "BY").
bool startsClause(const Nodes &level, size_t i, std::string_view first, std::string_view second);
// The ORDER BY of a select block, or SelectBlock::none.
size_t orderByOf(const Nodes &level, const SelectBlock &b);
// Where a FOR UPDATE begins in [from, end), or end when none does.
size_t forUpdateFrom(const Nodes &level, size_t from, size_t end);

// An item of a FROM list that is a table or a named subquery, not a join.
struct FromItem {
    Nodes text;
    std::string alias;  // upper case: the alias, else the table's own name
    Node name;          // the node that names it
};
std::optional<FromItem> parseFromItem(const Nodes &piece);

// An aggregate function's name; a call of one at `i` that no OVER makes analytic.
bool isAggregate(const Node &n);
bool isAggregateCall(const Nodes &level, size_t i);
// An aggregate called in nodes [b, e) of a level or in parentheses there (AVG is a quotient of
// two), not in a subquery.
bool callsAggregate(const Nodes &level, size_t b, size_t e);

// Nodes [b, e) of a level are a whole item of a select list, without an alias.
bool isWholeSelectItem(const Nodes &level, size_t b, size_t e);

// A top-level AND-conjunct of a condition, with the BETWEEN ... AND ... kept together. Nothing
// when the condition has a top-level OR (the conjuncts then are not independent).
std::optional<std::vector<Nodes>> conjuncts(const Nodes &condition);

}  // namespace ocisql
