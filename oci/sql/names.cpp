// Names and keywords: quoted upper-case names, SYSDATE, sequence values, MINUS.

#include "oci/sql/parser.h"
#include "oci/sql/rules.h"

#include <cctype>

namespace ocisql {

namespace {

bool isAllUpperName(std::string_view quoted)
{
    if (quoted.size() < 3 || quoted.find("\"\"") != std::string_view::npos)
        return false;
    bool letter = false;
    for (char c : quoted.substr(1, quoted.size() - 2)) {
        if (std::islower(static_cast<unsigned char>(c)))
            return false;
        letter = letter || std::isupper(static_cast<unsigned char>(c));
    }
    return letter;
}

}  // namespace

void foldQuotedNames(Nodes &level)
{
    for (auto &n : level)
        if (n.is(TokenKind::QuotedName) && n.tok.text != "\"ROWID\"" && isAllUpperName(n.tok.text))
            n.tok.text = lower(n.tok.text);
}

void rewriteSysdate(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        if (!level[i].isWord("SYSDATE"))
            continue;
        const size_t prev = prevSig(level, i), next = nextSig(level, i + 1);
        if ((prev < level.size() && level[prev].isPunct(".")) || (next < level.size() && level[next].group))
            continue;
        level[i].tok.text = "oracle.sysdate()";
    }
}

void rewriteSequences(Nodes &level)
{
    for (size_t i = 0; i < level.size(); ++i) {
        const bool next = level[i].isWord("NEXTVAL");
        if (!next && !level[i].isWord("CURRVAL"))
            continue;
        // Walk back over NAME . NAME . (at most schema.sequence).
        std::vector<size_t> parts;
        size_t dot = prevSig(level, i);
        while (dot < level.size() && level[dot].isPunct(".") && parts.size() < 2) {
            const size_t name = prevSig(level, dot);
            if (name >= level.size() || !(level[name].is(TokenKind::Word) || level[name].is(TokenKind::QuotedName)))
                break;
            parts.insert(parts.begin(), name);
            dot = prevSig(level, name);
        }
        if (parts.empty())
            continue;
        std::string name;
        for (size_t p : parts) {
            const auto &text = level[p].tok.text;
            name += (name.empty() ? "" : ".") + (level[p].is(TokenKind::Word) ? lower(text) : text);
        }
        const Nodes call = snippet(std::string(next ? "nextval(" : "currval(") + sqlLiteral(name) + ")");
        const auto first = level.begin() + static_cast<long>(parts.front());
        level.erase(first, level.begin() + static_cast<long>(i) + 1);
        level.insert(level.begin() + static_cast<long>(parts.front()), call.begin(), call.end());
        i = parts.front() + call.size() - 1;
    }
}

void rewriteSetOperators(Nodes &level)
{
    for (auto &n : level) {
        if (n.isWord("MINUS"))
            n.tok.text = "EXCEPT";
        else if (n.isPunct("^="))
            n.tok.text = "<>";
    }
}

}  // namespace ocisql
