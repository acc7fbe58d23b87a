// Names and keywords: quoted upper-case names, SYSDATE, sequence values, MINUS.

#include "oci/sql/parser.h"
#include "oci/sql/rules.h"

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// A sequence's NEXTVAL or CURRVAL ending at `i`: where its name begins and the name as the server
// reads it (s, developer.s); nothing when `i` is no such word.
struct SequenceValue {
    size_t first;
    std::string name;
    bool next;
};

std::optional<SequenceValue> sequenceValueAt(const Nodes &level, size_t i)
{
    const bool next = level[i].isWord("NEXTVAL");
    if (!next && !level[i].isWord("CURRVAL"))
        return std::nullopt;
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
        return std::nullopt;
    std::string name;
    for (size_t p : parts) {
        const auto &text = level[p].tok.text;
        name += (name.empty() ? "" : ".") + (level[p].is(TokenKind::Word) ? lower(text) : text);
    }
    return SequenceValue{parts.front(), name, next};
}

}  // namespace

// Oracle steps a sequence once for a row however often the row names its NEXTVAL, and its CURRVAL
// there is that value too; the server's nextval steps at every call. So where a statement names a
// sequence more than once and steps it, each of them is zepik_oci.nextval (db/server/row_nextval.c),
// which steps it once for each row.
void rewriteSequences(Nodes &stmt)
{
    std::map<std::string, std::pair<int, bool>> named;  // times named, stepped
    forEachLevel(stmt, [&](Nodes &level) {
        for (size_t i = 0; i < level.size(); ++i)
            if (const auto value = sequenceValueAt(level, i)) {
                auto &[times, stepped] = named[value->name];
                ++times;
                stepped = stepped || value->next;
            }
    });
    forEachLevel(stmt, [&](Nodes &level) {
        for (size_t i = 0; i < level.size(); ++i) {
            const auto value = sequenceValueAt(level, i);
            if (!value)
                continue;
            const auto &[times, stepped] = named[value->name];
            const char *function = times > 1 && stepped ? "zepik_oci.nextval(" : value->next ? "nextval(" : "currval(";
            const Nodes call = snippet(function + sqlLiteral(value->name) + ")");
            replaceRange(level, value->first, i + 1, call);
            i = value->first + call.size() - 1;
        }
    });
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
