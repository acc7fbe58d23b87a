// Functions whose Oracle meaning PostgreSQL (with orafce) does not give as written.

#include "oci/sql/rules.h"

#include <algorithm>

namespace ocisql {

namespace {

// A call NAME(...) at `i` that is not qualified (orafce's own oracle.x calls stay); the index
// of its argument group, or level.size().
size_t callArguments(const Nodes &level, size_t i, std::string_view name)
{
    if (!level[i].isWord(name))
        return level.size();
    const size_t prev = prevSig(level, i);
    if (prev < level.size() && level[prev].isPunct("."))
        return level.size();
    const size_t next = nextSig(level, i + 1);
    return next < level.size() && level[next].group ? next : level.size();
}

std::vector<Nodes> arguments(const Node &group)
{
    std::vector<Nodes> args;
    for (auto &piece : splitCommas(group.kids))
        args.push_back(trimmed(piece));
    return args;
}

bool isWordPiece(const Nodes &piece, std::string_view kw) { return piece.size() == 1 && piece[0].isWord(kw); }
bool isKind(const Nodes &piece, TokenKind k) { return piece.size() == 1 && piece[0].is(k); }

void appendSql(Nodes &out, std::string_view sql)
{
    const Nodes n = snippet(sql);
    out.insert(out.end(), n.begin(), n.end());
}

}  // namespace

void rewriteDecode(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const size_t g = callArguments(level, i, "DECODE");
        if (g == level.size())
            continue;
        const auto args = arguments(level[g]);
        if (args.size() < 3)
            continue;
        // A number searched for in a column is compared as that column's type, as Oracle does.
        const bool quoteNumbers = isValueOperand(args[0]);
        Nodes out;
        appendSql(out, "CASE");
        size_t k = 1;
        for (; k + 1 < args.size(); k += 2) {
            appendSql(out, " WHEN ");
            out.push_back(groupNode(args[0]));
            appendSql(out, " IS NOT DISTINCT FROM ");
            out.push_back(groupNode(quoteNumbers && isNumberLiteral(args[k]) ? quotedNumber(args[k]) : args[k]));
            appendSql(out, " THEN ");
            append(out, args[k + 1]);
        }
        if (k < args.size()) {
            appendSql(out, " ELSE ");
            append(out, args[k]);
        }
        appendSql(out, " END");
        level.erase(level.begin() + static_cast<long>(i), level.begin() + static_cast<long>(g) + 1);
        level.insert(level.begin() + static_cast<long>(i), out.begin(), out.end());
        i += out.size() - 1;
    }
}

void rewriteGreatestLeast(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        for (auto name : {"GREATEST", "LEAST"}) {
            if (callArguments(level, i, name) < level.size()) {
                // orafce's versions return NULL when an argument is NULL, as Oracle does.
                level[i].tok.text = "oracle." + lower(level[i].tok.text);
                break;
            }
        }
    }
}

void rewriteToCharLiteral(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const size_t g = callArguments(level, i, "TO_CHAR");
        if (g == level.size())
            continue;
        const auto args = arguments(level[g]);
        if (args.size() != 1 || !(isKind(args[0], TokenKind::String) || isWordPiece(args[0], "NULL")))
            continue;
        const Node literal = args[0][0];
        level.erase(level.begin() + static_cast<long>(i), level.begin() + static_cast<long>(g) + 1);
        level.insert(level.begin() + static_cast<long>(i), literal);
    }
}

void typeNullArguments(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        size_t g = level.size();
        for (auto name : {"NVL", "NVL2", "COALESCE", "GREATEST", "LEAST"})
            g = std::min(g, callArguments(level, i, name));
        if (g == level.size())
            continue;
        auto args = arguments(level[g]);
        // NULL and an untyped bind have no type; literals have a weak one. With nothing else,
        // PostgreSQL cannot choose among the overloads.
        bool untyped = false, number = false, text = false, other = false;
        for (const auto &a : args) {
            if (isWordPiece(a, "NULL") || isKind(a, TokenKind::Bind))
                untyped = true;
            else if (isNumberLiteral(a))
                number = true;
            else if (isKind(a, TokenKind::String))
                text = true;
            else
                other = true;
        }
        if (!untyped || other)
            continue;
        const std::string type = number && !text ? "numeric" : "text";
        for (auto &a : args) {
            if (isWordPiece(a, "NULL") || isKind(a, TokenKind::Bind))
                a = castTo(a, type);
        }
        level[g].kids = joinWith(args, ", ");
    }
}

}  // namespace ocisql
