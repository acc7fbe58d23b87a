#include "oci/sql/binds.h"

#include "oci/sql/operands.h"
#include "oci/sql/query.h"
#include "oci/sql/rules.h"

#include <string_view>

namespace ocisql {

namespace {

// Oracle's functions of numbers, which the server tells from their other overloads (of a date, a
// double, an integer) by the argument's type; of ROUND, TRUNC and TO_CHAR the first argument only
// (the rest is a number of places, which the server takes as an integer, or a format).
constexpr std::string_view numberFunctions[] = {"ABS", "CEIL", "EXP",   "FLOOR", "LN",
                                                "LOG", "MOD",  "POWER", "SIGN",  "SQRT"};
constexpr std::string_view ofTheFirst[] = {"ROUND", "TRUNC", "TO_CHAR"};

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

// The name of the bind that `n` is, in parentheses or not; empty for anything else.
std::string bindOf(const Node &n)
{
    const Node *bind = bindNode(n);
    return bind ? bindName(bind->tok.text) : std::string();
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

void markArguments(const Node &args, size_t count, Translation &t)
{
    const auto pieces = splitCommas(args.kids);
    for (size_t k = 0; k < pieces.size() && k < count; ++k)
        if (const Nodes piece = trimmed(pieces[k]); piece.size() == 1)
            if (std::string bind = bindOf(piece[0]); !bind.empty())
                t.numberBinds.insert(std::move(bind));
}

}  // namespace

void markTypelessPlaces(const Nodes &level, std::set<int> &places)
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
            places.insert(bind->tok.place);
    }
}

std::string bindName(std::string_view placeholder)
{
    std::string_view name = placeholder.substr(1);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        return std::string(name.substr(1, name.size() - 2));
    return upper(name);
}

void markNumberBinds(const Nodes &level, Translation &t)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const Node &n = level[i];
        if (n.group)
            markNumberBinds(n.kids, t);
        const size_t before = prevSig(level, i), after = nextSig(level, i + 1);
        const bool arguments = n.group && before < level.size() && isName(level[before]);  // f(:x) + 1
        if (std::string bind = arguments ? std::string() : bindOf(n); !bind.empty()) {
            if ((before < level.size() && isArithmetic(level[before])) ||
                (after < level.size() && isArithmetic(level[after])))
                t.numberBinds.insert(std::move(bind));
            continue;
        }
        for (const auto name : ofTheFirst)
            if (const size_t args = callArguments(level, i, name); args < level.size())
                markArguments(level[args], 1, t);
        for (const auto name : numberFunctions)
            if (const size_t args = callArguments(level, i, name); args < level.size())
                markArguments(level[args], level[args].kids.size(), t);
    }
}

}  // namespace ocisql
