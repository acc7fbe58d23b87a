// Division as Oracle divides NUMBERs, whatever the operands' types: 1/3 is .333..., where
// PostgreSQL divides integers to 0. Each "/" becomes the operator zepik_oci./ (db/01_base_superuser.sql):
// Oracle's quotient for numbers of any type, PostgreSQL's for a day count (double) and an
// interval. That operator binds more loosely than "*" and "+", so each division is put in
// parentheses with its operands: the factors before it back to the previous "+", "-", "||",
// comparison, keyword or comma, and the one factor after it. An operand without a type of its
// own (a bind, a string, NULL) is a number there, as in Oracle. (A column compared with a
// quotient: comparisons.cpp.)
//
// AVG is such a quotient in Oracle, SUM over COUNT, with as many digits: over 1, 1 and 2 it is
// 1.33333333333333333333333333333333333333, where PostgreSQL's avg keeps sixteen. So avg(x)
// becomes (sum(x) OPERATOR(zepik_oci./) count(x)), an analytic one with its window on both; it
// is NULL where no value counts, as the dividend is.

#include "oci/sql/operands.h"
#include "oci/sql/query.h"
#include "oci/sql/rules.h"

namespace ocisql {

namespace {

// The dividend of the "/" at `slash`: the factors joined by "*" before it; npos when there is
// none, or when a "/" left as written stands among them (their order would change).
size_t dividendStart(const Nodes &level, size_t slash)
{
    const size_t start = joinedStart(level, prevSig(level, slash), [](const Node &n) { return n.isPunct("*"); });
    const size_t before = start == npos ? npos : prevSig(level, start);
    return before < level.size() && level[before].isPunct("/") ? npos : start;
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

Nodes divided(const Nodes &dividend, const Nodes &divisor)
{
    Nodes division = numberOperand(dividend);
    append(division, snippet(" OPERATOR(zepik_oci./) "));
    append(division, numberOperand(divisor));
    return {groupNode(division)};
}

}  // namespace

void rewriteAverages(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const size_t args = callArguments(level, i, "AVG");
        if (args == level.size())
            continue;
        const size_t end = valueEnd(level, i);
        const Nodes applied = range(level, args, end);  // the arguments, and the window of an analytic one
        Nodes sum = snippet("sum"), count = snippet("count");
        append(sum, applied);
        append(count, applied);
        Nodes average = divided(sum, count);
        if (isWholeSelectItem(level, i, end))
            append(average, snippet(" AS avg"));  // the name PostgreSQL gives the call
        replaceRange(level, i, end, average);
    }
}

void rewriteDivisions(Nodes &level)
{
    for (size_t slash = 0; slash < level.size(); ++slash) {
        if (!level[slash].isPunct("/"))
            continue;
        const size_t first = dividendStart(level, slash);
        const size_t end = divisorEnd(level, slash);
        if (first == npos || end == npos)
            continue;
        replaceRange(level, first, end, divided(range(level, first, slash), range(level, slash + 1, end)));
        slash = first;
    }
}

}  // namespace ocisql
