// ORDER BY of a select that is one row of aggregates. Oracle lets a count be "ordered" by a column
// of the rows it counts; PostgreSQL refuses the column for not being grouped. One row needs no
// order, so the clause goes.

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

namespace ocisql {

namespace {

bool isAggregate(const Node &n) {
    return n.isWord("COUNT") || n.isWord("SUM") || n.isWord("MIN") || n.isWord("MAX") || n.isWord("AVG");
}

// COUNT(...) [[AS] alias]
bool isAggregateItem(const Nodes &piece) {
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

bool startsClause(const Nodes &level, size_t i, std::string_view first, std::string_view second) {
    const size_t next = nextSig(level, i + 1);
    return level[i].isWord(first) && next < level.size() && level[next].isWord(second);
}

}  // namespace

void dropOrderOfAggregates(Nodes &level) {
    const auto blocks = selectBlocks(level);
    if (blocks.size() != 1 || blocks[0].from == SelectBlock::none)
        return;  // in a UNION the order belongs to the whole
    const SelectBlock &b = blocks[0];
    const auto items = splitCommas(range(level, b.listBegin, b.listEnd));
    for (const auto &item : items)
        if (!isAggregateItem(item))
            return;
    const size_t tail = b.where != SelectBlock::none ? b.whereEnd : b.fromEnd;
    size_t order = SelectBlock::none;
    for (size_t i = tail; i < b.end; ++i) {
        if (startsClause(level, i, "GROUP", "BY"))
            return;  // a row per group: the order stands
        if (startsClause(level, i, "ORDER", "BY") && order == SelectBlock::none)
            order = i;
    }
    if (order == SelectBlock::none)
        return;
    size_t end = order;
    while (end < b.end && !startsClause(level, end, "FOR", "UPDATE"))
        ++end;
    replaceRange(level, order, end, {});
}

}  // namespace ocisql
