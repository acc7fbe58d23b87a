// An aggregate of aggregates over a GROUP BY, as Oracle allows one: select max(avg(n)) from t
// group by g is the greatest of the groups' averages, one row. PostgreSQL nests no aggregates, so
// the select becomes one over the groups' values: select max(ora_nest1) from (select avg(n)
// ora_nest1 from t group by g) ora_nest. Each argument of an outer aggregate is a column of the
// groups' select; an ORDER BY of that one row goes (a set operation keeps its own).

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <string>
#include <vector>

namespace ocisql {

namespace {

// Writes each argument of an aggregate in `nodes` that calls an aggregate itself as a column of
// the groups' select, which `columns` collects.
void takeInnerAggregates(Nodes &nodes, std::vector<Nodes> &columns)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node &n = nodes[i];
        if (n.group) {
            if (!n.isSubquery())
                takeInnerAggregates(n.kids, columns);
            continue;
        }
        if (!isAggregateCall(nodes, i))
            continue;
        Node &args = nodes[nextSig(nodes, i + 1)];
        if (!callsAggregate(args.kids, 0, args.kids.size()))
            continue;
        const size_t first = nextSig(args.kids, 0);
        const bool quantified = args.kids[first].isWord("DISTINCT") || args.kids[first].isWord("ALL");
        Nodes outer = quantified ? range(args.kids, 0, first + 1) : Nodes{};
        if (quantified)
            append(outer, snippet(" "));
        std::vector<Nodes> names;
        for (const auto &piece : splitCommas(range(args.kids, quantified ? first + 1 : 0, args.kids.size()))) {
            columns.push_back(trimmed(piece));
            names.push_back(snippet("ora_nest" + std::to_string(columns.size())));
        }
        append(outer, joinWith(names, ", "));
        args.kids = outer;
    }
}

}  // namespace

void unnestAggregates(Nodes &level)
{
    const auto blocks = selectBlocks(level);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        const SelectBlock &b = *it;
        if (b.from == SelectBlock::none || b.into != SelectBlock::none)
            continue;
        const size_t tail = b.where != SelectBlock::none ? b.whereEnd : b.fromEnd;
        size_t group = tail;
        while (group < b.end && !startsClause(level, group, "GROUP", "BY"))
            ++group;
        if (group == b.end)
            continue;  // Oracle nests aggregates over groups only
        Nodes list = range(level, b.listBegin, b.listEnd);
        std::vector<Nodes> columns;
        takeInnerAggregates(list, columns);
        if (columns.empty())
            continue;
        const size_t order = orderByOf(level, b);
        const size_t groupsEnd = order != SelectBlock::none ? order : b.end;
        std::vector<Nodes> named;
        for (size_t k = 0; k < columns.size(); ++k) {
            named.push_back(columns[k]);
            append(named.back(), snippet(" ora_nest" + std::to_string(k + 1)));
        }
        Nodes groups = snippet("SELECT ");
        append(groups, joinWith(named, ", "));
        append(groups, snippet(" "));
        append(groups, trimmed(range(level, b.from, groupsEnd)));
        Nodes select = range(level, b.select, b.listBegin);
        append(select, trimmed(list));
        append(select, snippet(" FROM "));
        select.push_back(groupNode(groups));
        append(select, snippet(" ora_nest "));
        replaceRange(level, b.select, blocks.size() == 1 ? b.end : groupsEnd, select);
    }
}

}  // namespace ocisql
