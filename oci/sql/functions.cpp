// Functions whose Oracle meaning PostgreSQL (with orafce) does not give as written.

#include "oci/sql/rules.h"

namespace ocisql {

namespace {

// A call NAME(...) at `i` that is not qualified (orafce's own oracle.x calls stay); the index
// of its argument group, or level.size().
size_t callArguments(const Nodes &level, size_t i, std::string_view name) {
    if (!level[i].isWord(name))
        return level.size();
    const size_t prev = prevSig(level, i);
    if (prev < level.size() && level[prev].isPunct("."))
        return level.size();
    const size_t next = nextSig(level, i + 1);
    return next < level.size() && level[next].group ? next : level.size();
}

std::vector<Nodes> arguments(const Node &group) {
    std::vector<Nodes> args;
    for (auto &piece : splitCommas(group.kids))
        args.push_back(trimmed(piece));
    return args;
}

bool isWordPiece(const Nodes &piece, std::string_view kw) {
    return piece.size() == 1 && piece[0].isWord(kw);
}
bool isKind(const Nodes &piece, TokenKind k) { return piece.size() == 1 && piece[0].is(k); }

void append(Nodes &out, std::string_view sql) {
    const Nodes n = snippet(sql);
    out.insert(out.end(), n.begin(), n.end());
}
void appendParenthesised(Nodes &out, const Nodes &piece) {
    out.push_back(Node{{TokenKind::Punct, "("}, piece, true});
}

}  // namespace

void rewriteDecode(Nodes &level) {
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
        append(out, "CASE");
        size_t k = 1;
        for (; k + 1 < args.size(); k += 2) {
            append(out, " WHEN ");
            appendParenthesised(out, args[0]);
            append(out, " IS NOT DISTINCT FROM ");
            appendParenthesised(out, quoteNumbers && isNumberLiteral(args[k]) ? quotedNumber(args[k])
                                                                             : args[k]);
            append(out, " THEN ");
            out.insert(out.end(), args[k + 1].begin(), args[k + 1].end());
        }
        if (k < args.size()) {
            append(out, " ELSE ");
            out.insert(out.end(), args[k].begin(), args[k].end());
        }
        append(out, " END");
        level.erase(level.begin() + static_cast<long>(i), level.begin() + static_cast<long>(g) + 1);
        level.insert(level.begin() + static_cast<long>(i), out.begin(), out.end());
        i += out.size() - 1;
    }
}

void rewriteGreatestLeast(Nodes &level) {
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

void rewriteToCharLiteral(Nodes &level) {
    for (size_t i = 0; i < level.size(); ++i) {
        const size_t g = callArguments(level, i, "TO_CHAR");
        if (g == level.size())
            continue;
        const auto args = arguments(level[g]);
        if (args.size() != 1 || !isKind(args[0], TokenKind::String))
            continue;
        const Node literal = args[0][0];
        level.erase(level.begin() + static_cast<long>(i), level.begin() + static_cast<long>(g) + 1);
        level.insert(level.begin() + static_cast<long>(i), literal);
    }
}

void typeNullArguments(Nodes &level) {
    for (size_t i = 0; i < level.size(); ++i) {
        size_t g = level.size();
        for (auto name : {"NVL", "NVL2", "COALESCE", "GREATEST", "LEAST"})
            g = std::min(g, callArguments(level, i, name));
        if (g == level.size())
            continue;
        auto args = arguments(level[g]);
        bool hasNull = false, number = false, text = false, other = false;
        for (const auto &a : args) {
            if (isWordPiece(a, "NULL"))
                hasNull = true;
            else if (isNumberLiteral(a))
                number = true;
            else if (isKind(a, TokenKind::String) || isKind(a, TokenKind::Bind))
                text = true;
            else
                other = true;
        }
        // A typed argument lets PostgreSQL choose by itself; only literals and NULLs are ambiguous.
        if (!hasNull || other)
            continue;
        const std::string cast = number && !text ? "CAST(NULL AS numeric)" : "CAST(NULL AS text)";
        for (auto &a : args)
            if (isWordPiece(a, "NULL"))
                a = snippet(cast);
        level[g].kids = joinWith(args, ", ");
    }
}

}  // namespace ocisql
