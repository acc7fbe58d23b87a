/*
 * Finds the clauses of a SELECT by scanning the nodes of one nesting level, and answers questions
 * about FROM items, aggregates and conditions from those positions. A parenthesised part is a
 * single group node, so the scans pass over a nested subquery without seeing its keywords.
 * selectBlocks records index ranges that orderByOf and isWholeSelectItem then read. The indexes
 * hold only while the level is unchanged, so blocks must be computed again after nodes are
 * inserted or removed.
 */
#include "oci/sql/query.h"

#include <string_view>

namespace ocisql {

namespace {

// A keyword that ends the FROM list or the WHERE condition.
bool endsClause(const Nodes &level, size_t i)
{
    const Node &n = level[i];
    if (n.isWord("WHERE") || n.isWord("HAVING") || n.isWord("CONNECT") || isSetOperator(n))
        return true;
    // GROUP, ORDER, START and FOR count only together with their second word, so a column named
    // START does not cut a condition short.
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

// The FROM of a select, not that of IS [NOT] DISTINCT FROM (a DECODE's comparison).
bool isFrom(const Nodes &level, size_t i)
{
    const size_t before = prevSig(level, i);
    return level[i].isWord("FROM") && !(before < level.size() && level[before].isWord("DISTINCT"));
}

}  // namespace

bool isSetOperator(const Node &n)
{
    return n.isWord("UNION") || n.isWord("INTERSECT") || n.isWord("MINUS") || n.isWord("EXCEPT");
}

std::vector<SelectBlock> selectBlocks(const Nodes &level)
{
    // Each block is read left to right with one cursor, j, and a clause that is absent leaves its
    // fields at none. Without a FROM, the select list runs up to the set operator or the end of
    // the level, and WHERE is not looked for separately.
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
            if (isFrom(level, j) || level[j].isWord("INTO") || isSetOperator(level[j]))
                break;
        }
        b.listEnd = j;
        if (j < level.size() && level[j].isWord("INTO")) {
            b.into = j;
            while (j < level.size() && !isFrom(level, j))
                ++j;
        }
        if (j < level.size() && isFrom(level, j)) {
            b.from = j;
            for (++j; j < level.size() && !endsClause(level, j); ++j) {}
            b.fromEnd = j;
        }
        if (j < level.size() && level[j].isWord("WHERE")) {
            b.where = j;
            // WHERE itself satisfies endsClause, so the scan has to start one node after it;
            // otherwise whereEnd would equal where.
            for (++j; j < level.size() && !endsClause(level, j); ++j) {}
            b.whereEnd = j;
        }
        for (; j < level.size() && !isSetOperator(level[j]); ++j) {}
        b.end = j;
        blocks.push_back(b);
        // Steps back one because the loop's ++i follows: in SELECT 1 UNION SELECT 2, counting
        // significant nodes only, j is 2, i becomes 1, and the scan resumes at UNION.
        i = j == level.size() ? j : j - 1;
    }
    return blocks;
}

bool startsClause(const Nodes &level, size_t i, std::string_view first, std::string_view second)
{
    const size_t next = nextSig(level, i + 1);
    return level[i].isWord(first) && next < level.size() && level[next].isWord(second);
}

size_t orderByOf(const Nodes &level, const SelectBlock &b)
{
    // With neither WHERE nor FROM the tail is none, the largest size_t, so the loop does not run
    // and the result is none.
    const size_t tail = b.where != SelectBlock::none ? b.whereEnd : b.fromEnd;
    for (size_t i = tail; i < b.end; ++i)
        if (startsClause(level, i, "ORDER", "BY"))
            return i;
    return SelectBlock::none;
}

size_t forUpdateFrom(const Nodes &level, size_t from, size_t end)
{
    while (from < end && !startsClause(level, from, "FOR", "UPDATE"))
        ++from;
    return from;
}

std::optional<FromItem> parseFromItem(const Nodes &piece)
{
    FromItem item{trimmed(piece), {}, {}};
    const Nodes &t = item.text;
    if (t.empty())
        return std::nullopt;
    std::vector<size_t> sig;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].isWord("JOIN"))
            return std::nullopt;
        if (t[i].significant())
            sig.push_back(i);
    }
    // The last significant node names the item: E in EMP E, EMP in SCOTT.EMP, V in (SELECT ...) V.
    item.name = t[sig.back()];
    if (item.name.is(TokenKind::Word) || item.name.is(TokenKind::QuotedName)) {
        item.alias = nameOf(item.name);
        return item;
    }
    return std::nullopt;  // an unnamed subquery: nothing can refer to it
}

bool isAggregate(const Node &n)
{
    static constexpr std::string_view names[] = {
        "AVG",        "COUNT",          "MAX",         "MIN",        "SUM",
        "STDDEV",     "STDDEV_POP",     "STDDEV_SAMP", "VARIANCE",   "VAR_POP",
        "VAR_SAMP",   "CORR",           "COVAR_POP",   "COVAR_SAMP", "GROUPING",
        "REGR_SLOPE", "REGR_INTERCEPT", "REGR_COUNT",  "REGR_R2",    "REGR_AVGX",
        "REGR_AVGY",  "REGR_SXX",       "REGR_SYY",    "REGR_SXY"};
    for (auto name : names)
        if (n.isWord(name))
            return true;
    return false;
}

bool isAggregateCall(const Nodes &level, size_t i)
{
    const size_t args = nextSig(level, i + 1);
    if (!isAggregate(level[i]) || args >= level.size() || !level[args].group)
        return false;
    const size_t over = nextSig(level, args + 1);
    return !(over < level.size() && level[over].isWord("OVER"));
}

// An analytic call does not count itself, but its arguments are still searched: SUM(SUM(X)) OVER
// () yields true because of the inner SUM.
bool callsAggregate(const Nodes &level, size_t b, size_t e)
{
    for (size_t i = b; i < e; ++i)
        if (isAggregateCall(level, i) ||
            (level[i].group && !level[i].isSubquery() && callsAggregate(level[i].kids, 0, level[i].kids.size())))
            return true;
    return false;
}

bool isWholeSelectItem(const Nodes &level, size_t b, size_t e)
{
    for (const auto &block : selectBlocks(level)) {
        if (b < block.listBegin || e > block.listEnd)
            continue;
        // Only a comma or the edge of the list may adjoin the range. In SELECT A, COUNT(*) FROM T
        // the call qualifies; in COUNT(*) + 1 or COUNT(*) N the node after it rules it out.
        const size_t before = prevSig(level, b), after = nextSig(level, e);
        return (before < block.listBegin || level[before].isPunct(",")) &&
               (after >= block.listEnd || level[after].isPunct(","));
    }
    return false;
}

std::optional<std::vector<Nodes>> conjuncts(const Nodes &condition)
{
    std::vector<Nodes> terms(1);
    // BETWEENs still waiting for their AND. A BETWEEN 1 AND 2 AND B = 3 gives two terms: the first
    // AND lowers the count from 1 to 0 and stays in its term, the second splits.
    int pendingBetween = 0;
    for (const auto &n : condition) {
        // An OR inside parentheses sits in a group's kids and does not get here.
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
