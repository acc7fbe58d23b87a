/*
 * Finds where a value begins and ends among the nodes of one level, by index. valueEnd reads
 * forward from the first node and answers one past the value, while valueStart reads back from the
 * last node and answers the first node itself. joinedStart alternates valueStart with withSigns to
 * walk left over a chain of operators. An index at or beyond the level's size means there is no
 * such node, so neighbours are tested against the size before use.
 */
#include "oci/sql/operands.h"

namespace ocisql {

namespace {

// A node a value can end with: there a following sign is an operator, not the sign of a number.
bool endsValue(const Node &n)
{
    return n.group || n.is(TokenKind::Number) || n.is(TokenKind::String) || n.is(TokenKind::Bind) || isName(n) ||
           n.isWord("END") || n.isWord("NULL");
}

// The window an analytic function's call may carry: f(x) OVER (...).
bool isOver(const Nodes &level, size_t i)
{
    // `i` may lie past the end, because callers hand over what nextSig returned without testing
    // it.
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
    // The starting node counts as depth 1, and a nested CASE ... END of the same level raises and
    // lowers it again. For CASE, CASE, END, END the depth runs 1, 2, 1, 0, so the outer pair
    // matches.
    int depth = 0;
    for (size_t k = i; k < level.size(); forward ? ++k : --k) {  // back past 0 wraps beyond the end
        if (level[k].isWord(open))
            ++depth;
        else if (level[k].isWord(close) && --depth == 0)
            return k;
    }
    return npos;
}

}  // namespace

bool isSign(const Node &n) { return n.isPunct("+") || n.isPunct("-"); }

bool isArithmetic(const Node &n) { return isSign(n) || n.isPunct("*") || n.isPunct("/"); }

bool isName(const Node &n) { return n.is(TokenKind::QuotedName) || (n.is(TokenKind::Word) && !isReservedWord(n)); }

size_t valueEnd(const Nodes &level, size_t i)
{
    if (i >= level.size())
        return npos;
    const Node &n = level[i];
    if (n.isWord("CASE")) {
        const size_t end = matchingCase(level, i);
        return end == npos ? npos : end + 1;
    }
    // A (+) is a group in the tree but marks the operand before it, so it is no value itself.
    if (n.group)
        return n.isOuterMark() ? npos : i + 1;
    if (n.is(TokenKind::Number) || n.is(TokenKind::String) || n.is(TokenKind::Bind) || n.isWord("NULL"))
        return i + 1;
    size_t end = columnRefEnd(level, i);
    if (end == i)
        return npos;
    // A group right after the name is its argument list. In "b.y (+)" the group is a mark, so the
    // value ends after y.
    const size_t args = nextSig(level, end);
    if (args < level.size() && level[args].group && !level[args].isOuterMark()) {
        end = args + 1;
        if (isOver(level, nextSig(level, end)))
            end = nextSig(level, nextSig(level, end) + 1) + 1;
    }
    return end;
}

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
        // No name before the group: in "a * (b + c)" the group alone is the value.
        if (name >= level.size() || !isName(level[name]))
            return last;  // a parenthesised expression
        start = name;
    } else if (!isName(n)) {
        return npos;
    }
    // Walks back over qualifiers: from c in "s.t.c" the start moves to t, then to s.
    for (size_t dot = prevSig(level, start); dot < level.size() && level[dot].isPunct(".");
         dot = prevSig(level, start)) {
        const size_t q = prevSig(level, dot);
        if (q >= level.size() || !isName(level[q]))
            break;
        start = q;
    }
    return start;
}

size_t withSigns(const Nodes &level, size_t start)
{
    // In "a - -b" the inner minus follows another sign and belongs to b; the outer one follows a,
    // which ends a value, so it stays an operator.
    for (size_t sign = prevSig(level, start); sign < level.size() && isSign(level[sign]);
         sign = prevSig(level, start)) {
        const size_t before = prevSig(level, sign);
        if (before < level.size() && endsValue(level[before]))
            break;
        start = sign;
    }
    return start;
}

size_t joinedStart(const Nodes &level, size_t last, bool (*joins)(const Node &))
{
    for (;;) {
        const size_t value = valueStart(level, last);
        if (value == npos)
            return npos;
        const size_t start = withSigns(level, value);
        const size_t before = prevSig(level, start);
        if (before >= level.size() || !joins(level[before]))
            return start;
        // An operator with nothing on its left puts `last` out of range, and the next valueStart
        // then gives npos.
        last = prevSig(level, before);
    }
}

}  // namespace ocisql
