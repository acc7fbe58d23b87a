#include "oci/sql/query.h"

namespace ocisql {

namespace {

bool isSetOperator(const Node &n)
{
    return n.isWord("UNION") || n.isWord("INTERSECT") || n.isWord("MINUS") || n.isWord("EXCEPT");
}

// A keyword that ends the FROM list or the WHERE condition.
bool endsClause(const Nodes &level, size_t i)
{
    const Node &n = level[i];
    if (n.isWord("WHERE") || n.isWord("HAVING") || n.isWord("CONNECT") || isSetOperator(n))
        return true;
    const size_t next = nextSig(level, i + 1);
    const bool byFollows = next < level.size() && level[next].isWord("BY");
    if ((n.isWord("GROUP") || n.isWord("ORDER")) && byFollows)
        return true;
    if (n.isWord("START") && next < level.size() && level[next].isWord("WITH"))
        return true;
    if (n.isWord("FOR") && next < level.size() && level[next].isWord("UPDATE"))
        return true;
    return false;
}

}  // namespace

std::vector<SelectBlock> selectBlocks(const Nodes &level)
{
    std::vector<SelectBlock> blocks;
    for (size_t i = 0; i < level.size(); ++i) {
        if (!level[i].isWord("SELECT"))
            continue;
        SelectBlock b;
        b.select = i;
        size_t j = nextSig(level, i + 1);
        if (j < level.size() && (level[j].isWord("DISTINCT") || level[j].isWord("ALL") || level[j].isWord("UNIQUE")))
            ++j;
        b.listBegin = j;
        for (; j < level.size(); ++j) {
            if (level[j].isWord("FROM") || level[j].isWord("INTO") || isSetOperator(level[j]))
                break;
        }
        b.listEnd = j;
        if (j < level.size() && level[j].isWord("INTO")) {
            b.into = j;
            j = findWord(level, "FROM", j);
        }
        if (j < level.size() && level[j].isWord("FROM")) {
            b.from = j;
            for (++j; j < level.size() && !endsClause(level, j); ++j) {}
            b.fromEnd = j;
        }
        if (j < level.size() && level[j].isWord("WHERE")) {
            b.where = j;
            for (++j; j < level.size() && !endsClause(level, j); ++j) {}
            b.whereEnd = j;
        }
        for (; j < level.size() && !isSetOperator(level[j]); ++j) {}
        b.end = j;
        blocks.push_back(b);
        i = j == level.size() ? j : j - 1;
    }
    return blocks;
}

bool isWholeSelectItem(const Nodes &level, size_t b, size_t e)
{
    for (const auto &block : selectBlocks(level)) {
        if (b < block.listBegin || e > block.listEnd)
            continue;
        const size_t before = prevSig(level, b), after = nextSig(level, e);
        return (before < block.listBegin || level[before].isPunct(",")) &&
               (after >= block.listEnd || level[after].isPunct(","));
    }
    return false;
}

std::optional<std::vector<Nodes>> conjuncts(const Nodes &condition)
{
    std::vector<Nodes> terms(1);
    int pendingBetween = 0;
    for (const auto &n : condition) {
        if (n.isWord("OR"))
            return std::nullopt;
        if (n.isWord("BETWEEN"))
            ++pendingBetween;
        if (n.isWord("AND")) {
            if (pendingBetween > 0) {
                --pendingBetween;
            } else {
                terms.emplace_back();
                continue;
            }
        }
        terms.back().push_back(n);
    }
    return terms;
}

}  // namespace ocisql
