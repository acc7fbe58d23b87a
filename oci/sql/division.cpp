// Division as Oracle divides NUMBERs, whatever the operands' types: 1/3 is .333..., where
// PostgreSQL divides integers to 0. Each "/" becomes the operator zepik_oci./ (db/01_base_superuser.sql):
// Oracle's quotient for numbers of any type, PostgreSQL's for a day count (double) and an
// interval. That operator binds more loosely than "*" and "+", so each division is put in
// parentheses with its operands: the factors before it back to the previous "+", "-", "||",
// comparison, keyword or comma, and the one factor after it. An operand without a type of its
// own (a bind, a string, NULL) is a number there, as in Oracle.
//
// A quotient is a numeric, and PostgreSQL compares an integer column with a numeric as a
// numeric, past the column's index. So a column compared with a number made of quotients of
// constants and binds (=, <, <=, >, >=) is compared with the operators of zepik_oci, which
// compare an integer key with the whole number that decides the comparison; the column goes
// first, as an index wants it.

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

// Nodes [b, e) are a number made of such quotients: quotients, number literals and binds joined
// by "+", "-" and "*", in parentheses or not, with at least one quotient. Such a value is a
// numeric (a double where a quotient is one), never a date or a text.
bool quotientArithmetic(const Nodes &level, size_t b, size_t e, bool &quotient)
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
        if (isConstantQuotient(n))
            quotient = true;
        else if (n.group ? !quotientArithmetic(n.kids, 0, n.kids.size(), quotient)
                         : !(n.is(TokenKind::Number) || n.is(TokenKind::Bind)))
            return false;
        operand = true;
    }
    return operand;
}

bool isQuotientNumber(const Nodes &level, size_t b, size_t e)
{
    bool quotient = false;
    return b < e && quotientArithmetic(level, b, e, quotient) && quotient;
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

// The operand [first, last] is a column reference and nothing else. ROWNUM is no column.
bool isLoneColumn(const Nodes &level, size_t first, size_t last)
{
    return first != npos && last != npos && columnRefEnd(level, first) == last + 1 && !level[last].isWord("ROWNUM");
}

// A number written as one operand of the operator before it.
Node asOperand(const Nodes &piece)
{
    const Nodes t = trimmed(piece);
    return t.size() == 1 && t[0].group ? t[0] : groupNode(t);
}

std::string_view mirrored(std::string_view op)
{
    return op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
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

void rewriteQuotientComparisons(Nodes &level)
{
    for (size_t op = 0; op < level.size(); ++op) {
        const Node &cmp = level[op];
        if (!isComparison(cmp) || cmp.isPunct("<>") || cmp.isPunct("!=") || assigns(level, op))
            continue;
        const std::string symbol = cmp.tok.text;
        const size_t left = prevSig(level, op), right = nextSig(level, op + 1);
        const size_t first = operandFirst(level, left), last = operandLast(level, right);
        if (first == npos || last == npos)
            continue;
        if (isLoneColumn(level, first, left) && isQuotientNumber(level, right, last + 1)) {
            Nodes with = snippet(" OPERATOR(zepik_oci." + symbol + ") ");
            with.push_back(asOperand(range(level, right, last + 1)));
            replaceRange(level, left + 1, last + 1, with);
        } else if (isLoneColumn(level, right, last) && isQuotientNumber(level, first, left + 1)) {
            // the column first, as an index condition wants it
            Nodes with = range(level, right, last + 1);
            append(with, snippet(" OPERATOR(zepik_oci." + std::string(mirrored(symbol)) + ") "));
            with.push_back(asOperand(range(level, first, left + 1)));
            replaceRange(level, first, last + 1, with);
            op = first;
        }
    }
}

}  // namespace ocisql
