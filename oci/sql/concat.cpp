// Concatenation as Oracle writes it. Oracle joins texts with || and CONCAT, writing a number as
// TO_CHAR writes it (.5; 4 of a NUMBER(5,2) holding 4.00; the forty digits of a quotient), a date
// in the session's date format and NULL as nothing, so that 1 || 2 is '12'. PostgreSQL's ||
// writes a number and a date its own way, is NULL when either side is, and knows no
// number || number. So each operand becomes zepik_oci.ora_text(operand) (db/02_compat_superuser.sql),
// which leaves a text as it is: both sides are then texts, which the database's || joins with
// NULL as nothing (db/01_base_superuser.sql). A string literal, NULL and TO_CHAR(...) are texts already.
//
// An operand of || reaches from the || to the next ||, comparison, keyword or comma, over the
// values and the + - * / between them: PostgreSQL binds those more tightly than ||, and so the
// operand is what the server would take. An operand this cannot bound stays as it is.

#include "oci/sql/operands.h"
#include "oci/sql/rules.h"

#include <set>
#include <utility>

namespace ocisql {

namespace {

// A node that may stand next to an operand of || and is no part of it.
bool bounds(const Node &n)
{
    return n.isPunct("||") || n.isPunct(",") || n.isPunct(";") || n.isPunct("=>") || n.isPunct(":=") ||
           isComparison(n) || isReservedWord(n);
}

// The first node of the operand that ends with `last`, or npos.
size_t operandBegin(const Nodes &level, size_t last)
{
    const size_t start = joinedStart(level, last, isArithmetic);
    const size_t before = start == npos ? npos : prevSig(level, start);
    return before >= level.size() || bounds(level[before]) ? start : npos;
}

// Past the operand that starts at `first` (an alias may follow it), or npos.
size_t operandEnd(const Nodes &level, size_t first)
{
    for (size_t i = first;;) {
        while (i < level.size() && isSign(level[i]))
            i = nextSig(level, i + 1);
        const size_t end = valueEnd(level, i);
        if (end == npos)
            return npos;
        const size_t after = nextSig(level, end);
        if (after >= level.size() || bounds(level[after]) || isName(level[after]))
            return end;
        if (!isArithmetic(level[after]))
            return npos;
        i = nextSig(level, after + 1);
    }
}

bool joinsTexts(const Nodes &level)
{
    for (const auto &n : level)
        if (n.isPunct("||"))
            return true;
    return false;
}

// An operand that is a text whatever it holds.
bool isText(const Nodes &operand)
{
    const Nodes t = trimmed(operand);
    if (t.size() == 1)
        return t[0].is(TokenKind::String) || t[0].isWord("NULL") || (t[0].group && joinsTexts(t[0].kids));
    return t.size() == 2 && t[0].isWord("TO_CHAR") && t[1].group;
}

Nodes asText(const Nodes &operand)
{
    Nodes call = snippet("zepik_oci.ora_text");
    call.push_back(groupNode(trimmed(operand)));
    return call;
}

}  // namespace

void concatOperandsAsText(Nodes &level)
{
    std::set<std::pair<size_t, size_t>> operands;  // [begin, end)
    for (size_t i = 0; i < level.size(); ++i) {
        if (!level[i].isPunct("||"))
            continue;
        const size_t last = prevSig(level, i), first = nextSig(level, i + 1);
        if (const size_t begin = last < level.size() ? operandBegin(level, last) : npos; begin != npos)
            operands.emplace(begin, last + 1);
        if (const size_t end = first < level.size() ? operandEnd(level, first) : npos; end != npos)
            operands.emplace(first, end);
    }
    for (auto it = operands.rbegin(); it != operands.rend(); ++it) {
        const Nodes operand = range(level, it->first, it->second);
        if (!isText(operand))
            replaceRange(level, it->first, it->second, asText(operand));
    }
}

void concatArgumentsAsText(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const size_t args = callArguments(level, i, "CONCAT");
        if (args == level.size())
            continue;
        auto pieces = splitCommas(level[args].kids);
        bool changed = false;
        for (auto &p : pieces) {
            p = trimmed(p);
            if (!isText(p)) {
                p = asText(p);
                changed = true;
            }
        }
        if (changed)
            level[args].kids = joinWith(pieces, ", ");
    }
}

}  // namespace ocisql
