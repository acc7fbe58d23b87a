#include "oci/sql/binds.h"

#include "oci/sql/operands.h"
#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace ocisql {

namespace {

// Oracle's functions of numbers, which the server tells from their other overloads (of a date, a
// double, an integer) by the argument's type; of ROUND, TRUNC and TO_CHAR the first argument only
// (the rest is a number of places, which the server takes as an integer, or a format).
constexpr std::string_view numberFunctions[] = {"ABS", "CEIL", "EXP",   "FLOOR", "LN",
                                                "LOG", "MOD",  "POWER", "SIGN",  "SQRT"};
constexpr std::string_view ofTheFirst[] = {"ROUND", "TRUNC", "TO_CHAR"};
// Functions whose first value decides the type of the others: a bind there goes with its own type
// (a number as a number, a text as a text, which no number it holds makes one).
constexpr std::string_view typedByTheFirst[] = {"GREATEST", "LEAST"};

// The bind node that `n` is, in parentheses or not; null for anything else.
const Node *bindNode(const Node &n)
{
    if (n.is(TokenKind::Bind))
        return &n;
    if (!n.group || n.isOuterMark())
        return nullptr;
    const size_t only = nextSig(n.kids, 0);
    return only < n.kids.size() && nextSig(n.kids, only + 1) == n.kids.size() ? bindNode(n.kids[only]) : nullptr;
}

// Node `i` of the level is an item of a select list by itself, with or without an alias.
bool isSelectItem(const Nodes &level, size_t i)
{
    for (const auto &b : selectBlocks(level)) {
        if (i < b.listBegin || i >= b.listEnd)
            continue;
        const size_t before = prevSig(level, i);
        size_t after = nextSig(level, i + 1);
        if (after < b.listEnd && level[after].isWord("AS"))
            after = nextSig(level, after + 1);
        if (after < b.listEnd && isName(level[after]))
            after = nextSig(level, after + 1);
        return (before < b.listBegin || level[before].isPunct(",")) &&
               (after >= b.listEnd || level[after].isPunct(","));
    }
    return false;
}

// The first `count` arguments that are a bind: a number bound there goes with its type, and where
// `numbers` is given a text holding a number is read as the number.
void markArguments(const Node &args, size_t count, Translation &t, std::set<int> *numbers)
{
    const auto pieces = splitCommas(args.kids);
    for (size_t k = 0; k < pieces.size() && k < count; ++k)
        if (const Nodes piece = trimmed(pieces[k]); piece.size() == 1)
            if (const Node *bind = bindNode(piece[0])) {
                t.numberBinds.insert(bindName(bind->tok.text));
                if (numbers)
                    numbers->insert(bind->tok.place);
            }
}

// The nodes of one expression alike: a word in any case, a bind by its name, groups alike within.
bool sameNodes(const Nodes &a, const Nodes &b);

bool sameNode(const Node &a, const Node &b)
{
    if (a.group || b.group)
        return a.group && b.group && sameNodes(a.kids, b.kids);
    if (a.tok.kind != b.tok.kind)
        return false;
    if (a.is(TokenKind::Bind))
        return bindName(a.tok.text) == bindName(b.tok.text);
    return a.is(TokenKind::Word) ? upper(a.tok.text) == upper(b.tok.text) : a.tok.text == b.tok.text;
}

bool sameNodes(const Nodes &a, const Nodes &b)
{
    size_t i = nextSig(a, 0), j = nextSig(b, 0);
    for (; i < a.size() && j < b.size(); i = nextSig(a, i + 1), j = nextSig(b, j + 1))
        if (!sameNode(a[i], b[j]))
            return false;
    return i == a.size() && j == b.size();
}

// The places of the binds in nodes [b, e), in groups too, in order.
void placesIn(const Nodes &nodes, size_t b, size_t e, std::vector<int> &places)
{
    for (size_t i = b; i < e; ++i) {
        if (nodes[i].group)
            placesIn(nodes[i].kids, 0, nodes[i].kids.size(), places);
        else if (nodes[i].is(TokenKind::Bind))
            places.push_back(nodes[i].tok.place);
    }
}

// Every run of nodes [b, e) of a level, or within its groups, that is the expression `expr`: the
// places of its binds joined one by one with those of `expr`.
void joinRepeats(const Nodes &level, size_t b, size_t e, const Nodes &expr, const std::vector<int> &exprPlaces,
                 BindPlaces &places)
{
    const size_t head = nextSig(expr, 0);
    for (size_t s = b; s < e; ++s) {
        if (level[s].group)
            joinRepeats(level[s].kids, 0, level[s].kids.size(), expr, exprPlaces, places);
        if (!level[s].significant() || !sameNode(level[s], expr[head]))
            continue;
        size_t i = s, k = head;
        while (k < expr.size() && i < e && sameNode(level[i], expr[k])) {
            i = nextSig(level, i + 1);
            k = nextSig(expr, k + 1);
        }
        if (k < expr.size())
            continue;
        std::vector<int> found;
        placesIn(level, s, std::min(i, e), found);
        for (size_t n = 0; n < found.size() && n < exprPlaces.size(); ++n)
            places.join(exprPlaces[n], found[n]);
    }
}

// The items of a clause `first second` (GROUP BY, ORDER BY) of a select block, up to the next clause.
std::vector<Nodes> clauseItems(const Nodes &level, const SelectBlock &b, std::string_view first,
                               std::string_view second)
{
    size_t at = b.select;
    while (at < b.end && !startsClause(level, at, first, second))
        ++at;
    if (at >= b.end)
        return {};
    const size_t begin = nextSig(level, nextSig(level, at + 1) + 1);
    size_t end = begin;
    while (end < b.end && !level[end].isWord("HAVING") && !startsClause(level, end, "ORDER", "BY") &&
           !startsClause(level, end, "GROUP", "BY") && !startsClause(level, end, "FOR", "UPDATE"))
        ++end;
    std::vector<Nodes> items;
    for (const auto &piece : splitCommas(range(level, begin, end))) {
        Nodes item = trimmed(piece);
        // an ORDER BY item's direction and place of NULLs are no part of its expression
        for (size_t last = prevSig(item, item.size()); last < item.size(); last = prevSig(item, item.size())) {
            const Node &n = item[last];
            if (!(n.isWord("ASC") || n.isWord("DESC") || n.isWord("NULLS") || n.isWord("FIRST") || n.isWord("LAST")))
                break;
            item.erase(item.begin() + static_cast<long>(last), item.end());
        }
        items.push_back(trimmed(item));
    }
    return items;
}

}  // namespace

int BindPlaces::first(int place) const
{
    for (auto at = sameAs.find(place); at != sameAs.end(); at = sameAs.find(place))
        place = at->second;
    return place;
}

void BindPlaces::join(int a, int b)
{
    a = first(a);
    b = first(b);
    if (a != b)
        sameAs[std::max(a, b)] = std::min(a, b);
}

void markRepeatedExpressions(const Nodes &level, BindPlaces &places)
{
    for (const auto &n : level)
        if (n.group)
            markRepeatedExpressions(n.kids, places);
    for (const auto &b : selectBlocks(level)) {
        std::vector<Nodes> repeated = clauseItems(level, b, "GROUP", "BY");
        const size_t distinct = nextSig(level, b.select + 1);
        if (distinct < level.size() && (level[distinct].isWord("DISTINCT") || level[distinct].isWord("UNIQUE")))
            for (auto &item : clauseItems(level, b, "ORDER", "BY"))
                repeated.push_back(std::move(item));
        for (const auto &expr : repeated) {
            std::vector<int> exprPlaces;
            placesIn(expr, 0, expr.size(), exprPlaces);
            if (!exprPlaces.empty())
                joinRepeats(level, b.select, b.end, expr, exprPlaces, places);
        }
    }
}

void markTypelessPlaces(const Nodes &level, BindPlaces &places)
{
    for (size_t i = 0; i < level.size(); ++i) {
        if (level[i].group)
            markTypelessPlaces(level[i].kids, places);
        const Node *bind = bindNode(level[i]);
        if (!bind)
            continue;
        const size_t before = prevSig(level, i), after = nextSig(level, i + 1);
        // :x IS [NOT] NULL, where no operator before the bind takes it into an operand of its own
        const bool tested = after < level.size() && level[after].isWord("IS") &&
                            (before == level.size() || level[before].is(TokenKind::Word) || level[before].isPunct(","));
        if (tested || isSelectItem(level, i))
            places.typeless.insert(bind->tok.place);
    }
}

std::string bindName(std::string_view placeholder)
{
    std::string_view name = placeholder.substr(1);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        return std::string(name.substr(1, name.size() - 2));
    return upper(name);
}

void markNumberBinds(const Nodes &level, Translation &t, BindPlaces &places)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const Node &n = level[i];
        if (n.group)
            markNumberBinds(n.kids, t, places);
        const size_t before = prevSig(level, i), after = nextSig(level, i + 1);
        const bool arguments = n.group && before < level.size() && isName(level[before]);  // f(:x) + 1
        if (const Node *bind = arguments ? nullptr : bindNode(n)) {
            if ((before < level.size() && isArithmetic(level[before])) ||
                (after < level.size() && isArithmetic(level[after]))) {
                t.numberBinds.insert(bindName(bind->tok.text));
                places.numbers.insert(bind->tok.place);
            }
            continue;
        }
        for (const auto name : ofTheFirst)
            if (const size_t args = callArguments(level, i, name); args < level.size())
                markArguments(level[args], 1, t, &places.numbers);
        for (const auto name : numberFunctions)
            if (const size_t args = callArguments(level, i, name); args < level.size())
                markArguments(level[args], level[args].kids.size(), t, &places.numbers);
        for (const auto name : typedByTheFirst)
            if (const size_t args = callArguments(level, i, name); args < level.size())
                markArguments(level[args], 1, t, nullptr);
    }
}

}  // namespace ocisql
