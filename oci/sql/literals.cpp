// Literals as Oracle reads them.
//
// The empty string is NULL: in a comparison, a function's argument or a value written. Both
// are constants without a type of their own, so NULL is resolved where '' was.
//
// A whole number literal compared with a column. Oracle converts the column to a number;
// PostgreSQL has no text = integer operator. Written as a quoted literal, the number has no type
// of its own and PostgreSQL reads it as the type of the other side: text for a text column,
// numeric for a numeric one. Against a bind, a string or another number nothing changes: there
// the literal's own type is what gives the other side its type. A decimal number (2.5, 2.0, 1e1)
// an integer column would refuse so: it is compared as a quotient is (comparisons.cpp).

#include "oci/sql/rules.h"

namespace ocisql {

namespace {

// Start of a number literal ending at `last` (a sign directly before it belongs to it when the
// sign itself follows an operator or a boundary), or level.size().
size_t numberStart(const Nodes &level, size_t last)
{
    if (last >= level.size() || !level[last].is(TokenKind::Number))
        return level.size();
    const size_t sign = prevSig(level, last);
    if (sign < level.size() && (level[sign].isPunct("-") || level[sign].isPunct("+"))) {
        const size_t before = prevSig(level, sign);
        if (before >= level.size() || isComparison(level[before]) || endsOperand(level, before))
            return sign;
    }
    return last;
}

void quoteRange(Nodes &level, size_t first, size_t last)
{
    const Nodes piece(level.begin() + static_cast<long>(first), level.begin() + static_cast<long>(last) + 1);
    const Nodes quoted = quotedNumber(piece);
    level.erase(level.begin() + static_cast<long>(first), level.begin() + static_cast<long>(last) + 1);
    level.insert(level.begin() + static_cast<long>(first), quoted.begin(), quoted.end());
}

// The operand next to a comparison is a value of some column type: a name, a call or a
// parenthesised expression.
bool valueNeighbour(const Nodes &level, size_t i)
{
    if (i >= level.size())
        return false;
    const Node &n = level[i];
    return n.group || n.is(TokenKind::QuotedName) || (n.is(TokenKind::Word) && !isReservedWord(n));
}

void quoteInList(Nodes &level, size_t group)
{
    auto pieces = splitCommas(level[group].kids);
    for (const auto &p : pieces)
        if (!isNumberLiteral(trimmed(p)) || isDecimalLiteral(trimmed(p).back()))
            return;
    for (auto &p : pieces)
        p = quotedNumber(trimmed(p));
    level[group].kids = joinWith(pieces, ", ");
}

// A node whose text would run into a NULL written next to it ('' needs no space around it).
bool joinsWord(const Node &n)
{
    return n.is(TokenKind::Word) || n.is(TokenKind::Number) || n.is(TokenKind::Bind) || n.is(TokenKind::QuotedName);
}

}  // namespace

bool isComparison(const Node &n)
{
    for (auto op : {"=", "<>", "!=", "<", ">", "<=", ">="})
        if (n.isPunct(op))
            return true;
    return false;
}

bool endsOperand(const Nodes &level, size_t i)
{
    return i >= level.size() || level[i].isPunct(",") || level[i].isPunct(";") || isReservedWord(level[i]);
}

bool assigns(const Nodes &level, size_t op)
{
    if (!level[op].isPunct("="))
        return false;
    for (size_t i = op; i-- > 0;) {
        if (level[i].isWord("WHERE"))
            return false;
        if (level[i].isWord("SET"))
            return true;
    }
    return false;
}

void nullEmptyStrings(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        if (!level[i].is(TokenKind::String) || level[i].tok.text != "''")
            continue;
        level[i] = wordNode("NULL");
        const Node space{{TokenKind::Space, " "}, {}, false};
        if (i + 1 < level.size() && joinsWord(level[i + 1]))
            level.insert(level.begin() + static_cast<long>(i) + 1, space);
        if (i > 0 && joinsWord(level[i - 1]))
            level.insert(level.begin() + static_cast<long>(i++), space);
    }
}

bool isNumberLiteral(const Nodes &piece)
{
    const Nodes t = trimmed(piece);
    size_t i = nextSig(t, 0);
    if (i < t.size() && (t[i].isPunct("-") || t[i].isPunct("+")))
        i = nextSig(t, i + 1);
    return i < t.size() && t[i].is(TokenKind::Number) && nextSig(t, i + 1) == t.size();
}

bool isDecimalLiteral(const Node &n)
{
    return n.is(TokenKind::Number) && n.tok.text.find_first_of(".eE") != std::string::npos;
}

bool isValueOperand(const Nodes &piece)
{
    const Nodes t = trimmed(piece);
    if (t.empty() || isNumberLiteral(t))
        return false;
    if (t.size() == 1 && (t[0].is(TokenKind::String) || t[0].is(TokenKind::Bind) || t[0].isWord("NULL")))
        return false;
    return true;
}

Nodes quotedNumber(const Nodes &piece)
{
    std::string text;
    for (const auto &n : piece)
        if (n.significant())
            text += n.tok.text;
    return {Node{{TokenKind::String, "'" + text + "'"}, {}, false}};
}

void quoteComparedNumbers(Nodes &level)
{
    for (size_t op = 0; op < level.size(); ++op) {
        if (isComparison(level[op]) && !assigns(level, op)) {  // assignment converts by itself
            const size_t right = nextSig(level, op + 1);
            const size_t left = prevSig(level, op);
            // col = 1
            size_t last = right;
            if (last < level.size() && (level[last].isPunct("-") || level[last].isPunct("+")))
                last = nextSig(level, last + 1);
            if (last < level.size() && level[last].is(TokenKind::Number) && !isDecimalLiteral(level[last]) &&
                endsOperand(level, nextSig(level, last + 1)) && valueNeighbour(level, left)) {
                quoteRange(level, right, last);
                continue;
            }
            // 1 = col
            const size_t first = numberStart(level, left);
            if (first < level.size() && !isDecimalLiteral(level[left]) && endsOperand(level, prevSig(level, first)) &&
                valueNeighbour(level, right) && !level[right].isPunct("(")) {
                quoteRange(level, first, left);
                op = first + 1;
            }
        } else if (level[op].group && !level[op].isSubquery()) {
            // col IN (1, 2)
            size_t in = prevSig(level, op);
            if (in >= level.size() || !level[in].isWord("IN"))
                continue;
            size_t left = prevSig(level, in);
            if (left < level.size() && level[left].isWord("NOT"))
                left = prevSig(level, left);
            if (valueNeighbour(level, left))
                quoteInList(level, op);
        }
    }
}

}  // namespace ocisql
