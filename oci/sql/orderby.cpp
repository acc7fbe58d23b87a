// ORDER BY as Oracle reads it.
// - A select that is one row of aggregates: Oracle lets a count be "ordered" by a column of the
//   rows it counts; PostgreSQL refuses the column for not being grouped. One row needs no order,
//   so the clause goes.
// - A select-list alias inside an ORDER BY expression ("order by NVL(periodod, ...)"): Oracle
//   finds the alias there, PostgreSQL only an alias that stands alone. The alias is replaced by
//   the expression it names, translated as the select list's is (a DECODE as its CASE, ...).
// - The same in a SELECT DISTINCT: PostgreSQL orders distinct rows only by what the list selects,
//   so the select becomes an inline view ordered outside it, where its aliases are columns.

#include "oci/sql/operands.h"
#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <map>
#include <optional>

namespace ocisql {

namespace {

// COUNT(...) [[AS] alias]
bool isAggregateItem(const Nodes &piece)
{
    const Nodes t = trimmed(piece);
    size_t i = 0;
    if (t.empty() || !isAggregate(t[i]))
        return false;
    i = nextSig(t, i + 1);
    if (i == t.size() || !t[i].group)
        return false;
    i = nextSig(t, i + 1);
    if (i < t.size() && t[i].isWord("AS"))
        i = nextSig(t, i + 1);
    if (i < t.size() && (t[i].is(TokenKind::Word) || t[i].is(TokenKind::QuotedName)) && !isReservedWord(t[i]))
        i = nextSig(t, i + 1);
    return i == t.size();
}

// Alias -> expression of the select items that name their value: "expr [AS] alias".
std::map<std::string, Nodes> selectAliases(const Nodes &level, const SelectBlock &b)
{
    std::map<std::string, Nodes> aliases;
    for (const auto &item : splitCommas(range(level, b.listBegin, b.listEnd))) {
        const Nodes t = trimmed(item);
        if (t.empty() || !isName(t.back()) || columnRefEnd(t, 0) == t.size())
            continue;
        size_t exprEnd = prevSig(t, t.size() - 1);
        if (exprEnd == t.size() || t[exprEnd].is(TokenKind::Punct) || t[exprEnd].is(TokenKind::Bind))
            continue;  // the name is an operand: "a || b"
        if (!t[exprEnd].isWord("AS"))
            ++exprEnd;
        const Nodes expr = trimmed(range(t, 0, exprEnd));
        if (!expr.empty())
            aliases[nameOf(t.back())] = expr;
    }
    return aliases;
}

// Replaces the bare names in `nodes` that are aliases, by their expressions translated; a subquery
// keeps its own names.
void replaceAliases(Nodes &nodes, const std::map<std::string, Nodes> &aliases)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node &n = nodes[i];
        if (n.group) {
            if (!n.isSubquery())
                replaceAliases(n.kids, aliases);
            continue;
        }
        if (!isLoneName(nodes, i))
            continue;
        const auto it = aliases.find(nameOf(n));
        if (it != aliases.end())
            n = groupNode(it->second);
    }
}

// An ORDER BY item that is a name alone, with its direction: PostgreSQL resolves that itself.
bool isBareName(const Nodes &item)
{
    Nodes t = trimmed(item);
    while (!t.empty() && (t.back().isWord("ASC") || t.back().isWord("DESC") || t.back().isWord("FIRST") ||
                          t.back().isWord("LAST") || t.back().isWord("NULLS")))
        t = trimmed(range(t, 0, t.size() - 1));
    return !t.empty() && columnRefEnd(t, 0) == t.size();
}

bool mentionsAlias(const Nodes &nodes, const std::map<std::string, Nodes> &aliases)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node &n = nodes[i];
        if (n.group ? !n.isSubquery() && mentionsAlias(n.kids, aliases)
                    : isLoneName(nodes, i) && aliases.count(nameOf(n)) != 0)
            return true;
    }
    return false;
}

bool isDistinct(const Nodes &level, const SelectBlock &b)
{
    const size_t next = nextSig(level, b.select + 1);
    return next < level.size() && (level[next].isWord("DISTINCT") || level[next].isWord("UNIQUE"));
}

// The ORDER BY items of the one select of a level whose expressions name a select-list alias:
// where they stand ([begin, end) of the level), the select block and its aliases.
struct OrderOverAliases {
    SelectBlock block;
    size_t order = SelectBlock::none, begin = 0, end = 0;
    std::map<std::string, Nodes> aliases;
};

std::optional<OrderOverAliases> orderOverAliases(const Nodes &level)
{
    const auto blocks = selectBlocks(level);
    if (blocks.size() != 1 || blocks[0].from == SelectBlock::none)
        return std::nullopt;
    OrderOverAliases o;
    o.block = blocks[0];
    o.order = orderByOf(level, o.block);
    if (o.order == SelectBlock::none)
        return std::nullopt;
    o.aliases = selectAliases(level, o.block);
    if (o.aliases.empty())
        return std::nullopt;
    o.begin = nextSig(level, o.order + 1) + 1;
    o.end = forUpdateFrom(level, o.begin, o.block.end);
    for (const auto &item : splitCommas(range(level, o.begin, o.end)))
        if (!isBareName(item) && mentionsAlias(item, o.aliases))
            return o;
    return std::nullopt;
}

}  // namespace

void resolveOrderAliases(Nodes &level)
{
    const auto o = orderOverAliases(level);
    if (!o || isDistinct(level, o->block))
        return;
    // the expressions as this level's rules write them: the groups in them they have seen
    // already, the expressions themselves not yet
    auto aliases = o->aliases;
    for (auto &[name, expression] : aliases)
        rewriteLevel(expression);
    auto items = splitCommas(range(level, o->begin, o->end));
    for (auto &item : items)
        if (!isBareName(item))
            replaceAliases(item, aliases);
    replaceRange(level, o->begin, o->end, joinWith(items, ","));
}

void orderDistinctOutside(Nodes &level)
{
    const auto o = orderOverAliases(level);
    if (!o || !isDistinct(level, o->block))
        return;
    Nodes outside = snippet("select * from ");
    outside.push_back(groupNode(range(level, o->block.select, o->order)));
    append(outside, snippet(" ora_ord "));
    append(outside, range(level, o->order, o->end));
    replaceRange(level, o->block.select, o->end, outside);
}

void dropOrderOfAggregates(Nodes &level)
{
    const auto blocks = selectBlocks(level);
    if (blocks.size() != 1 || blocks[0].from == SelectBlock::none)
        return;  // in a UNION the order belongs to the whole
    const SelectBlock &b = blocks[0];
    const auto items = splitCommas(range(level, b.listBegin, b.listEnd));
    for (const auto &item : items)
        if (!isAggregateItem(item))
            return;
    const size_t order = orderByOf(level, b);
    if (order == SelectBlock::none)
        return;
    const size_t tail = b.where != SelectBlock::none ? b.whereEnd : b.fromEnd;
    for (size_t i = tail; i < order; ++i)
        if (startsClause(level, i, "GROUP", "BY"))
            return;  // a row per group: the order stands
    replaceRange(level, order, forUpdateFrom(level, order, b.end), {});
}

}  // namespace ocisql
