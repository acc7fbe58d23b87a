// Division as Oracle divides NUMBERs, whatever the operands' types: 1/3 is .333..., where
// PostgreSQL divides integers to 0. Each "/" becomes the operator zepik_oci./ (db/01_base.sql):
// Oracle's quotient for numbers of any type, PostgreSQL's for a day count (double) and an
// interval. That operator binds more loosely than "*" and "+", so each division is put in
// parentheses with its operands: the factors before it back to the previous "+", "-", "||",
// comparison, keyword or comma, and the one factor after it. An operand without a type of its
// own (a bind, a string, NULL) is a number there, as in Oracle.

#include "oci/sql/rules.h"

namespace ocisql {

namespace {

constexpr size_t npos = static_cast<size_t>(-1);

bool isSign(const Node &n) { return n.isPunct("+") || n.isPunct("-"); }

bool isName(const Node &n) { return n.is(TokenKind::QuotedName) || (n.is(TokenKind::Word) && !isReservedWord(n)); }

// A node a value can end with: there a following sign is an operator, not the sign of a number.
bool endsValue(const Node &n)
{
    return n.group || n.is(TokenKind::Number) || n.is(TokenKind::String) || n.is(TokenKind::Bind) || isName(n) ||
           n.isWord("END") || n.isWord("NULL");
}

// The window an analytic function's call may carry: f(x) OVER (...).
bool isOver(const Nodes &level, size_t i)
{
    if (i >= level.size() || !level[i].isWord("OVER"))
        return false;
    const size_t window = nextSig(level, i + 1);
    return window < level.size() && level[window].group;
}

// The END of the CASE at `i`, or the CASE of the END at `i`; npos when it has none.
size_t matchingCase(const Nodes &level, size_t i)
{
    const bool forward = level[i].isWord("CASE");
    const std::string_view open = forward ? "CASE" : "END", close = forward ? "END" : "CASE";
    int depth = 0;
    for (size_t k = i; k < level.size(); forward ? ++k : --k) {  // back past 0 wraps beyond the end
        if (level[k].isWord(open))
            ++depth;
        else if (level[k].isWord(close) && --depth == 0)
            return k;
    }
    return npos;
}

// Past the value that starts at `i` (a literal, bind, name, call or parenthesised expression,
// CASE ... END), or npos.
size_t valueEnd(const Nodes &level, size_t i)
{
    if (i >= level.size())
        return npos;
    const Node &n = level[i];
    if (n.isWord("CASE")) {
        const size_t end = matchingCase(level, i);
        return end == npos ? npos : end + 1;
    }
    if (n.group)
        return n.isOuterMark() ? npos : i + 1;
    if (n.is(TokenKind::Number) || n.is(TokenKind::String) || n.is(TokenKind::Bind) || n.isWord("NULL"))
        return i + 1;
    size_t end = columnRefEnd(level, i);
    if (end == i)
        return npos;
    const size_t args = nextSig(level, end);
    if (args < level.size() && level[args].group && !level[args].isOuterMark()) {
        end = args + 1;
        if (isOver(level, nextSig(level, end)))
            end = nextSig(level, nextSig(level, end) + 1) + 1;
    }
    return end;
}

// The first node of the value that ends with `last`, or npos.
size_t valueStart(const Nodes &level, size_t last)
{
    if (last >= level.size())
        return npos;
    const Node &n = level[last];
    if (n.isWord("END"))
        return matchingCase(level, last);
    if (n.is(TokenKind::Number) || n.is(TokenKind::String) || n.is(TokenKind::Bind) || n.isWord("NULL"))
        return last;
    size_t start = last;
    if (n.group) {
        if (n.isOuterMark())
            return npos;
        size_t name = prevSig(level, last);
        if (name < level.size() && level[name].isWord("OVER")) {
            const size_t args = prevSig(level, name);  // the call the window belongs to
            if (args >= level.size() || !level[args].group)
                return npos;
            name = prevSig(level, args);
        }
        if (name >= level.size() || !isName(level[name]))
            return last;  // a parenthesised expression
        start = name;
    } else if (!isName(n)) {
        return npos;
    }
    for (size_t dot = prevSig(level, start); dot < level.size() && level[dot].isPunct(".");
         dot = prevSig(level, start)) {
        const size_t q = prevSig(level, dot);
        if (q >= level.size() || !isName(level[q]))
            break;
        start = q;
    }
    return start;
}

// Unary signs before `start`: where the node before a sign cannot end a value.
size_t withSigns(const Nodes &level, size_t start)
{
    for (size_t sign = prevSig(level, start); sign < level.size() && isSign(level[sign]);
         sign = prevSig(level, start)) {
        const size_t before = prevSig(level, sign);
        if (before < level.size() && endsValue(level[before]))
            break;
        start = sign;
    }
    return start;
}

// The dividend of the "/" at `slash`: the factors joined by "*" before it; npos when there is
// none, or when a "/" left as written stands among them (their order would change).
size_t dividendStart(const Nodes &level, size_t slash)
{
    size_t last = prevSig(level, slash);
    for (;;) {
        const size_t value = valueStart(level, last);
        if (value == npos)
            return npos;
        const size_t start = withSigns(level, value);
        const size_t before = prevSig(level, start);
        if (before < level.size() && level[before].isPunct("/"))
            return npos;
        if (before >= level.size() || !level[before].isPunct("*"))
            return start;
        last = prevSig(level, before);
    }
}

// Past the divisor of the "/" at `slash`: one factor with its signs; npos when there is none.
size_t divisorEnd(const Nodes &level, size_t slash)
{
    size_t i = nextSig(level, slash + 1);
    while (i < level.size() && isSign(level[i]))
        i = nextSig(level, i + 1);
    return valueEnd(level, i);
}

// An operand that is only a bind, a string or NULL, after its signs: a number, as Oracle reads it.
Nodes numberOperand(Nodes operand)
{
    operand = trimmed(operand);
    size_t value = 0;
    while (value < operand.size() && (!operand[value].significant() || isSign(operand[value])))
        ++value;
    if (value + 1 == operand.size()) {
        const Node &n = operand[value];
        if (n.is(TokenKind::Bind) || n.is(TokenKind::String) || n.isWord("NULL")) {
            const Nodes cast = castTo({n}, "numeric");
            operand.erase(operand.begin() + static_cast<long>(value));
            operand.insert(operand.end(), cast.begin(), cast.end());
        }
    }
    return operand;
}

}  // namespace

void rewriteDivisions(Nodes &level)
{
    for (size_t slash = 0; slash < level.size(); ++slash) {
        if (!level[slash].isPunct("/"))
            continue;
        const size_t first = dividendStart(level, slash);
        const size_t end = divisorEnd(level, slash);
        if (first == npos || end == npos)
            continue;
        Nodes division = numberOperand(range(level, first, slash));
        append(division, snippet(" OPERATOR(zepik_oci./) "));
        append(division, numberOperand(range(level, slash + 1, end)));
        replaceRange(level, first, end, {groupNode(division)});
        slash = first;
    }
}

}  // namespace ocisql
