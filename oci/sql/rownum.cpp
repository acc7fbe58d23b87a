// ROWNUM as Oracle 8i numbers rows: as they pass the WHERE conditions, before any ORDER BY.
// - In the select list or an ORDER BY it is row_number() over (), which the server numbers
//   before it sorts; a select item alone keeps the name ROWNUM.
// - "WHERE ROWNUM <= n" (or "< n", "= 1") takes the first n rows that pass the other conditions
//   and only then sorts, groups or counts them: the FROM item and those conditions become a
//   subquery of n rows under the item's own name, so that the rest of the select reads it as
//   it read the table. Over a join, whose columns no one name reaches, the rows are limited at
//   the end of a select that neither groups nor counts; one ordered puts its first n rows first.
// A ROWNUM it cannot place this way stays as written, for the server to refuse.

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace ocisql {

namespace {

bool isRownum(const Nodes &level, size_t i)
{
    if (!level[i].isWord("ROWNUM"))
        return false;
    const size_t prev = prevSig(level, i), next = nextSig(level, i + 1);
    return !(prev < level.size() && level[prev].isPunct(".")) &&
           !(next < level.size() && (level[next].isPunct(".") || level[next].group));
}

// The row count of a ROWNUM condition: ROWNUM <= n, < n or = 1 (either way round), n a number
// or a bind; empty when the condition is none of these.
std::string rowCount(const Nodes &term)
{
    std::vector<const Node *> sig;
    for (const auto &n : term)
        if (n.significant())
            sig.push_back(&n);
    if (sig.size() != 3)
        return {};
    const bool reversed = sig[2]->isWord("ROWNUM");
    if (reversed)
        std::swap(sig[0], sig[2]);
    if (!sig[0]->isWord("ROWNUM"))
        return {};
    const Node &op = *sig[1], &value = *sig[2];
    const bool atMost = op.isPunct(reversed ? ">=" : "<="), below = op.isPunct(reversed ? ">" : "<");
    if (value.is(TokenKind::Bind) && (atMost || below)) {
        const std::string n = "CAST(" + value.tok.text + " AS numeric)";
        return atMost ? "greatest(floor(" + n + "), 0)" : "greatest(ceil(" + n + ") - 1, 0)";
    }
    if (!value.is(TokenKind::Number))
        return {};
    const double n = std::strtod(value.tok.text.c_str(), nullptr);
    if (op.isPunct("="))
        return n == 1 ? "1" : std::string();
    if (!atMost && !below)
        return {};
    const double rows = atMost ? std::floor(n) : std::ceil(n) - 1;
    constexpr auto most = std::numeric_limits<long long>::max();
    return std::to_string(rows < 0 ? 0 : rows < static_cast<double>(most) ? static_cast<long long>(rows) : most);
}

// ROWNUM at `i` compared with a number or a bind: a condition on the row count, which
// limitRownum takes where it can (and the server refuses where it cannot).
bool comparedWithCount(const Nodes &level, size_t i)
{
    auto count = [&](size_t op, size_t value) {
        return op < level.size() && value < level.size() && isComparison(level[op]) &&
               (level[value].is(TokenKind::Number) || level[value].is(TokenKind::Bind));
    };
    const size_t after = nextSig(level, i + 1), before = prevSig(level, i);
    return count(after, after < level.size() ? nextSig(level, after + 1) : level.size()) ||
           count(before, before < level.size() ? prevSig(level, before) : level.size());
}

// Takes the ROWNUM condition out of a condition of AND-ed terms, parenthesised ones included
// (the query wizard puts the operator's condition in parentheses); its row count, or empty.
std::string takeRowCount(Nodes &condition)
{
    auto terms = conjuncts(condition);
    if (!terms)
        return {};
    for (size_t k = 0; k < terms->size(); ++k) {
        Nodes term = trimmed((*terms)[k]);
        std::string count = rowCount(term);
        const bool grouped = count.empty() && term.size() == 1 && term[0].group && !term[0].isSubquery();
        if (grouped)
            count = takeRowCount(term[0].kids);
        if (count.empty())
            continue;
        if (grouped && hasSignificant(term[0].kids))
            (*terms)[k] = term;
        else
            terms->erase(terms->begin() + static_cast<long>(k));
        for (auto &t : *terms)
            t = trimmed(t);
        condition = joinWith(*terms, " AND ");
        return count;
    }
    return {};
}

// DISTINCT, GROUP BY or an aggregate: rows limited at the end would be counted first.
bool groupsOrCounts(const Nodes &level, const SelectBlock &b)
{
    const size_t first = nextSig(level, b.select + 1);
    if (level[first].isWord("DISTINCT") || level[first].isWord("UNIQUE"))
        return true;
    for (size_t i = b.listBegin; i < b.end; ++i)
        if (startsClause(level, i, "GROUP", "BY"))
            return true;
    return callsAggregate(level, b.listBegin, b.listEnd);
}

bool limitBlock(Nodes &level, const SelectBlock &b, bool alone)
{
    if (b.where == SelectBlock::none || b.from == SelectBlock::none)
        return false;
    Nodes condition = range(level, b.where + 1, b.whereEnd);
    std::string count = takeRowCount(condition);
    if (count.empty())
        return false;
    for (std::string more = takeRowCount(condition); !more.empty(); more = takeRowCount(condition))
        count = "least(" + count + ", " + more + ")";
    Nodes where;  // what is left of the WHERE clause
    if (hasSignificant(condition)) {
        where = snippet("WHERE ");
        append(where, condition);
        append(where, snippet(" "));
    }
    const auto items = splitCommas(range(level, b.from + 1, b.fromEnd));
    if (const auto item = items.size() == 1 ? parseFromItem(items[0]) : std::nullopt) {
        // FROM t x WHERE c -> FROM (SELECT * FROM t x WHERE c LIMIT n) x
        Nodes rows = snippet("SELECT * FROM ");
        append(rows, item->text);
        append(rows, snippet(" "));
        append(rows, where);
        append(rows, snippet("LIMIT " + count));
        Nodes from = snippet(" ");
        from.push_back(groupNode(rows));
        append(from, snippet(" "));
        from.push_back(item->name);
        append(from, snippet(" "));
        replaceRange(level, b.from + 1, b.whereEnd, from);
        return true;
    }
    if (!alone || groupsOrCounts(level, b))
        return false;
    // ... WHERE c ORDER BY row_number() over () > n, o LIMIT n [FOR UPDATE]
    const size_t end = forUpdateFrom(level, b.whereEnd, b.end);
    Nodes tail = where;
    const size_t order = orderByOf(level, b);
    if (order != SelectBlock::none) {
        const size_t by = nextSig(level, order + 1);
        append(tail, range(level, b.whereEnd, by + 1));
        append(tail, snippet(" row_number() over () > " + count + ","));
        append(tail, range(level, by + 1, end));
    } else {
        append(tail, range(level, b.whereEnd, end));
    }
    while (!tail.empty() && tail.back().is(TokenKind::Space))
        tail.pop_back();
    append(tail, snippet(" LIMIT " + count + " "));
    replaceRange(level, b.where, end, tail);
    return true;
}

}  // namespace

void rewriteRownum(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        if (!isRownum(level, i) || comparedWithCount(level, i))
            continue;
        Nodes number = snippet("row_number() over ()");
        if (isWholeSelectItem(level, i, i + 1))
            append(number, snippet(" AS rownum"));
        replaceRange(level, i, i + 1, number);
        i += number.size() - 1;
    }
}

void limitRownum(Nodes &level)
{
    const auto blocks = selectBlocks(level);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        limitBlock(level, *it, blocks.size() == 1);
}

}  // namespace ocisql
