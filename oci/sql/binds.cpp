#include "oci/sql/binds.h"

#include "oci/sql/operands.h"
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

// The name of the bind that `n` is, in parentheses or not; empty for anything else.
std::string bindOf(const Node &n)
{
    if (n.is(TokenKind::Bind))
        return bindName(n.tok.text);
    if (!n.group || n.isOuterMark())
        return {};
    const size_t only = nextSig(n.kids, 0);
    return only < n.kids.size() && nextSig(n.kids, only + 1) == n.kids.size() ? bindOf(n.kids[only]) : std::string();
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
