// Set operators as Oracle binds them: UNION, UNION ALL, INTERSECT and MINUS are of one rank and
// taken from left to right, so that a UNION b INTERSECT c is (a UNION b) INTERSECT c. PostgreSQL
// binds INTERSECT more tightly than the others and would answer a UNION (b INTERSECT c). So an
// INTERSECT after another set operator takes the queries before it into parentheses; an ORDER BY
// after the last query still orders them all.

#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <vector>

namespace ocisql {

namespace {

// Where the first query of the level's set operation begins: its SELECT, or the parenthesised
// query before the first operator; level.size() when there is none.
size_t firstQuery(const Nodes &level, size_t firstOperator)
{
    for (size_t i = firstOperator; i-- > 0;)
        if (level[i].isWord("SELECT"))
            return i;
    const size_t before = prevSig(level, firstOperator);
    return before < level.size() && level[before].isSubquery() ? before : level.size();
}

}  // namespace

void groupSetOperators(Nodes &level)
{
    for (;;) {
        std::vector<size_t> operators;
        for (size_t i = 0; i < level.size(); ++i)
            if (isSetOperator(level[i]))
                operators.push_back(i);
        size_t k = 1;
        while (k < operators.size() && !level[operators[k]].isWord("INTERSECT"))
            ++k;
        if (k >= operators.size())
            return;
        const size_t begin = firstQuery(level, operators[0]);
        if (begin == level.size())
            return;
        const size_t end = prevSig(level, operators[k]) + 1;
        replaceRange(level, begin, end, {groupNode(range(level, begin, end))});
    }
}

}  // namespace ocisql
