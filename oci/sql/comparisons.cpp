// A value compared with a quotient or a decimal number. Oracle compares a column with 10/4 or
// with 2.5 as numbers, whatever the column's type. PostgreSQL compares an integer column with a
// numeric as a numeric, past the column's index; a text column it does not compare with a number
// at all; and the quoted literal that gives a whole number the column's type ('2') an integer
// column refuses when it is 2.5 or 1e1. So a value compared with a number made of quotients of
// constants and binds, or with a decimal number (=, <>, <, <=, >, >=, IN), is compared with the
// operators of zepik_oci (db/01_base_superuser.sql): an integer key with the whole numbers the comparison
// holds for, under which it keeps its index; a text with the number as Oracle writes it, as a
// whole number literal is (literals.cpp). A column goes first and as it stands, as an index wants
// it; another value (a call, an expression) in parentheses.
//
// The server types a bind that stands alone on one side of a comparison (id = :x) as the other
// side: an integer for an integer key, which a double of 2.5 is not. The client sends such a
// number as a zepik_oci.bound_number (oci/statement.cpp), which an integer key compares as this
// file's operators do, and so is told which binds stand so.

#include "oci/sql/binds.h"
#include "oci/sql/operands.h"
#include "oci/sql/rules.h"

#include <optional>

namespace ocisql {

namespace {

// Constants and binds, joined by operators (in CAST(... AS numeric), the form a bind divided takes).
bool constantNodes(const Nodes &nodes)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node &n = nodes[i];
        if (n.isWord("OPERATOR"))
            i = nextSig(nodes, i + 1);  // its schema-qualified operator
        else if (n.group
                     ? !constantNodes(n.kids)
                     : n.is(TokenKind::QuotedName) || (n.is(TokenKind::Word) && !n.isWord("CAST") && !n.isWord("AS") &&
                                                       !n.isWord("NUMERIC") && !n.isWord("NULL")))
            return false;
    }
    return true;
}

// A group rewriteDivisions made (its operands around OPERATOR(zepik_oci./)) of constants and
// binds. A quotient of columns stays compared as it is: no index lookup can use it, and the
// comparison below would cost every row a call.
bool isConstantQuotient(const Node &n)
{
    if (!n.group || !constantNodes(n.kids))
        return false;
    for (size_t i = 0; i < n.kids.size(); ++i) {
        const size_t op = nextSig(n.kids, i + 1);
        if (n.kids[i].isWord("OPERATOR") && op < n.kids.size() && n.kids[op].group &&
            render(n.kids[op].kids) == "zepik_oci./")
            return true;
    }
    return false;
}

// Nodes [b, e) are a number made of quotients, number literals and binds joined by "+", "-" and
// "*", in parentheses or not, with at least one quotient or decimal literal (`fraction`). Such a
// value is a numeric (a double where a quotient is one), never a date or a text.
bool fractionArithmetic(const Nodes &level, size_t b, size_t e, bool &fraction)
{
    bool operand = false;  // the last significant node was an operand
    for (size_t i = nextSig(level, b); i < e; i = nextSig(level, i + 1)) {
        const Node &n = level[i];
        if (isSign(n) || n.isPunct("*")) {
            if (n.isPunct("*") && !operand)
                return false;
            operand = false;
            continue;
        }
        if (operand)
            return false;
        if (isConstantQuotient(n) || isDecimalLiteral(n))
            fraction = true;
        else if (n.group ? !fractionArithmetic(n.kids, 0, n.kids.size(), fraction)
                         : !(n.is(TokenKind::Number) || n.is(TokenKind::Bind)))
            return false;
        operand = true;
    }
    return operand;
}

// A comparison's operand: its last node, counting from `right` (the first after the comparison),
// or its first node, counting back from `left` (the last before it); npos when it has none.
size_t operandLast(const Nodes &level, size_t right)
{
    if (endsOperand(level, right))
        return npos;
    size_t last = right;
    for (size_t next = nextSig(level, last + 1); !endsOperand(level, next); next = nextSig(level, next + 1))
        last = next;
    return last;
}

size_t operandFirst(const Nodes &level, size_t left)
{
    if (left >= level.size() || endsOperand(level, left))
        return npos;
    size_t first = left;
    for (size_t before = prevSig(level, first); !endsOperand(level, before); before = prevSig(level, before))
        first = before;
    return first;
}

// A number written as one operand of the operator before it.
Node asOperand(const Nodes &piece)
{
    const Nodes t = trimmed(piece);
    return t.size() == 1 && t[0].group ? t[0] : groupNode(t);
}

// The operand [first, last] as the left side of a zepik_oci comparison: a column as it stands,
// another value (a call, an expression) in parentheses; nothing for a literal, a bind or NULL,
// whose type the number gives, and for ROWNUM, whose comparisons limit the rows (rownum.cpp).
std::optional<Nodes> comparedValue(const Nodes &level, size_t first, size_t last)
{
    if (first == npos || last == npos || level[last].isWord("ROWNUM"))
        return std::nullopt;
    Nodes value = range(level, first, last + 1);
    if (columnRefEnd(level, first) == last + 1)
        return value;
    if (!isValueOperand(value))
        return std::nullopt;
    return Nodes{asOperand(value)};
}

std::string_view mirrored(std::string_view op)
{
    return op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
}

Nodes comparison(const Nodes &value, std::string_view op, const Nodes &number)
{
    Nodes out = value;
    append(out, snippet(" OPERATOR(zepik_oci." + std::string(op == "!=" ? "<>" : op) + ") "));
    out.push_back(asOperand(number));
    return out;
}

// value [NOT] IN (1.5, 2): (value = 1.5 OR value = 2), each as above; true when it was so.
bool rewriteInList(Nodes &level, size_t list)
{
    const size_t in = prevSig(level, list);
    if (!level[list].group || level[list].isSubquery() || in >= level.size() || !level[in].isWord("IN"))
        return false;
    const auto pieces = splitCommas(level[list].kids);
    bool fraction = false;
    for (const auto &p : pieces) {
        const Nodes t = trimmed(p);
        const bool pieceFraction = isFractionNumber(t, 0, t.size());
        if (!pieceFraction && !isNumberLiteral(t) && !(t.size() == 1 && t[0].is(TokenKind::Bind)))
            return false;
        fraction = fraction || pieceFraction;
    }
    const size_t negation = prevSig(level, in);
    const bool negated = negation < level.size() && level[negation].isWord("NOT");
    const size_t last = negated ? prevSig(level, negation) : prevSig(level, in);
    const size_t first = operandFirst(level, last);
    const auto value = fraction ? comparedValue(level, first, last) : std::nullopt;
    if (!value)
        return false;
    std::vector<Nodes> alternatives;
    for (const auto &p : pieces)
        alternatives.push_back(comparison(*value, "=", p));
    Nodes out = negated ? snippet("NOT ") : Nodes{};
    out.push_back(groupNode(joinWith(alternatives, " OR ")));
    replaceRange(level, first, list + 1, out);
    return true;
}

}  // namespace

bool isFractionNumber(const Nodes &level, size_t b, size_t e)
{
    bool fraction = false;
    return b < e && fractionArithmetic(level, b, e, fraction) && fraction;
}

void markComparedBinds(const Nodes &level, Translation &t)
{
    const auto mark = [&t](const Node &n) {
        if (n.is(TokenKind::Bind))
            t.comparedBinds.insert(bindName(n.tok.text));
    };
    for (size_t i = 0; i < level.size(); ++i) {
        const Node &n = level[i];
        if (n.group) {
            markComparedBinds(n.kids, t);
            const size_t in = prevSig(level, i);
            if (!n.isSubquery() && in < level.size() && level[in].isWord("IN"))
                for (const auto &piece : splitCommas(n.kids))
                    if (const Nodes value = trimmed(piece); value.size() == 1)
                        mark(value[0]);
            continue;
        }
        if (n.isWord("BETWEEN")) {  // x BETWEEN :low AND :high
            const size_t low = nextSig(level, i + 1), word = low < level.size() ? nextSig(level, low + 1) : low;
            const size_t high = word < level.size() && level[word].isWord("AND") ? nextSig(level, word + 1) : npos;
            if (high < level.size()) {
                mark(level[low]);
                if (endsOperand(level, nextSig(level, high + 1)))
                    mark(level[high]);
            }
            continue;
        }
        if (!isComparison(n) || assigns(level, i))
            continue;
        if (const size_t left = prevSig(level, i); operandFirst(level, left) == left)
            mark(level[left]);
        if (const size_t right = nextSig(level, i + 1); operandLast(level, right) == right)
            mark(level[right]);
    }
}

void rewriteQuotientComparisons(Nodes &level)
{
    for (size_t op = 0; op < level.size(); ++op) {
        if (rewriteInList(level, op))
            continue;
        const Node &cmp = level[op];
        if (!isComparison(cmp) || assigns(level, op))
            continue;
        const std::string symbol = cmp.tok.text;
        const size_t left = prevSig(level, op), right = nextSig(level, op + 1);
        const size_t first = operandFirst(level, left), last = operandLast(level, right);
        if (first == npos || last == npos)
            continue;
        if (const auto value = comparedValue(level, first, left); value && isFractionNumber(level, right, last + 1)) {
            replaceRange(level, first, last + 1, comparison(*value, symbol, range(level, right, last + 1)));
            op = first;
        } else if (const auto other = comparedValue(level, right, last);
                   other && isFractionNumber(level, first, left + 1)) {
            replaceRange(level, first, last + 1, comparison(*other, mirrored(symbol), range(level, first, left + 1)));
            op = first;
        }
    }
}

}  // namespace ocisql
