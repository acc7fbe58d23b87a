// Set operators as Oracle binds them: UNION, UNION ALL, INTERSECT and MINUS are of one rank and
// taken from left to right, so that a UNION b INTERSECT c is (a UNION b) INTERSECT c. PostgreSQL
// binds INTERSECT more tightly than the others and would answer a UNION (b INTERSECT c). So an
// INTERSECT after another set operator takes the queries before it into parentheses; an ORDER BY
// after the last query still orders them all. And as Oracle types them: a column of the queries is
// of one type, a string in one query and a number or a date in another refused (ORA-01790), where
// PostgreSQL would read the string as the other's type.

#include "oci/sql/operands.h"
#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <algorithm>
#include <functional>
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

// A select list's item at one level: nodes [begin, end).
struct Item {
    Nodes *level;
    size_t begin, end;
};

// The items of the select list [b, e) of a level.
std::vector<Item> itemsOf(Nodes &level, size_t b, size_t e)
{
    std::vector<Item> items;
    for (size_t from = b, i = b; i <= e; ++i)
        if (i == e || level[i].isPunct(",")) {
            items.push_back({&level, nextSig(level, from), i});
            from = i + 1;
        }
    return items;
}

// The select list of each query the level's set operators combine, a query in parentheses too
// (the first of its own); none when the level combines none.
std::vector<std::vector<Item>> setOperands(Nodes &level)
{
    std::vector<std::vector<Item>> operands;
    if (std::none_of(level.begin(), level.end(), [](const Node &n) { return isSetOperator(n); }))
        return operands;
    const auto blocks = selectBlocks(level);
    for (size_t from = 0, i = 0; i <= level.size(); ++i) {
        if (i < level.size() && !isSetOperator(level[i]))
            continue;
        const auto block = std::find_if(blocks.begin(), blocks.end(),
                                        [&](const SelectBlock &b) { return b.select >= from && b.select < i; });
        const size_t query = nextSig(level, from);
        if (block != blocks.end()) {
            operands.push_back(itemsOf(level, block->listBegin, block->listEnd));
        } else if (query < i && level[query].isSubquery()) {
            Nodes &inner = level[query].kids;
            const auto innerBlocks = selectBlocks(inner);
            if (!innerBlocks.empty())
                operands.push_back(itemsOf(inner, innerBlocks[0].listBegin, innerBlocks[0].listEnd));
        }
        from = i + 1;
        if (i < level.size() && nextSig(level, from) < level.size() && level[nextSig(level, from)].isWord("ALL"))
            from = nextSig(level, from) + 1;  // UNION ALL
    }
    return operands;
}

// What the text tells of an item's value: a string, a value that takes the type of another (NULL,
// a bind), or any other, whose type is its own.
enum class Typed { String, Loose, Own };

Typed typedAs(const Item &item)
{
    const Nodes &level = *item.level;
    const size_t value = item.begin, next = nextSig(level, value + 1);
    const bool alone =
        next >= item.end || level[next].isWord("AS") || (isName(level[next]) && nextSig(level, next + 1) >= item.end);
    if (value >= item.end || !alone)
        return Typed::Own;
    if (level[value].is(TokenKind::String))
        return Typed::String;
    return level[value].is(TokenKind::Bind) || level[value].isWord("NULL") ? Typed::Loose : Typed::Own;
}

}  // namespace

void typeSetOperands(Nodes &level)
{
    const auto operands = setOperands(level);
    struct Cast {
        Nodes *level;
        size_t at;
        bool named;  // keeps the name PostgreSQL gives a string
    };
    std::vector<Cast> casts;
    for (size_t column = 0; !operands.empty() && column < operands[0].size(); ++column) {
        std::vector<Cast> strings;
        bool own = false;
        for (const auto &items : operands) {
            if (column >= items.size())
                return;  // the server refuses queries of other widths
            const Item &item = items[column];
            const Typed typed = typedAs(item);
            if (typed == Typed::String)
                strings.push_back({item.level, item.begin,
                                   &items == &operands[0] && nextSig(*item.level, item.begin + 1) >= item.end});
            own = own || typed == Typed::Own;
        }
        if (own)
            casts.insert(casts.end(), strings.begin(), strings.end());
    }
    // within a query in parentheses first, whose nodes a cast at this level would move, and from
    // the last, whose place no other cast moves
    std::sort(casts.begin(), casts.end(), [&](const Cast &a, const Cast &b) {
        if ((a.level == &level) != (b.level == &level))
            return b.level == &level;
        return a.level != b.level ? std::less<const Nodes *>()(a.level, b.level) : a.at > b.at;
    });
    for (const Cast &c : casts) {
        Nodes text = castTo({(*c.level)[c.at]}, "text");
        if (c.named)
            append(text, snippet(" AS \"?column?\""));
        replaceRange(*c.level, c.at, c.at + 1, text);
    }
}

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
