/*
 * Classifies a tokenised statement by its first few words, without parsing the rest. The words are
 * collected once and compared in turn, and the first match decides; what matches nothing is Other.
 * Savepoint statements also hand back the name through an optional pointer. The check for a
 * FIRST_ROWS hint works apart from this, on the raw tokens.
 */
#include "oci/sql/kind.h"

#include <cctype>

namespace ocisql {

namespace {

// The significant tokens from the start, skipping opening parentheses of a bracketed query.
std::vector<const Token *> leadingWords(const Tokens &tokens, size_t count)
{
    std::vector<const Token *> words;
    for (size_t i = nextSignificant(tokens, 0); i < tokens.size() && words.size() < count;
         i = nextSignificant(tokens, i + 1)) {
        // Only parentheses before the first word are dropped, so "((SELECT" still yields SELECT
        // first; later ones take up places in the count.
        if (words.empty() && tokens[i].isPunct("("))
            continue;
        words.push_back(&tokens[i]);
    }
    return words;
}

std::string savepointName(const Token &t)
{
    // A quoted name loses its quotes and keeps its case, so sp1 and "SP1" both give SP1, while
    // "sp1" stays distinct.
    return t.is(TokenKind::QuotedName) ? t.text.substr(1, t.text.size() - 2) : upper(t.text);
}

}  // namespace

bool hintsFirstRows(const Tokens &tokens)
{
    const size_t select = nextSignificant(tokens, 0);
    if (select == tokens.size() || !tokens[select].isWord("SELECT"))
        return false;
    // Steps over spaces only, since the hint is itself a comment token; the first comment after
    // SELECT must be the hint.
    size_t hint = select + 1;
    while (hint < tokens.size() && tokens[hint].is(TokenKind::Space))
        ++hint;
    if (hint == tokens.size() || !tokens[hint].is(TokenKind::Comment) || tokens[hint].text.rfind("/*+", 0) != 0)
        return false;
    const std::string text = upper(tokens[hint].text);
    for (size_t at = text.find("FIRST_ROWS"); at != std::string::npos; at = text.find("FIRST_ROWS", at + 1)) {
        const auto letter = [&](size_t i) {
            return i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_');
        };
        // FIRST_ROWS is 10 characters long and must stand as a whole word: FIRST_ROWS(5) matches,
        // FIRST_ROWS_X does not and the search goes on.
        if ((at == 0 || !letter(at - 1)) && !letter(at + 10))
            return true;
    }
    return false;
}

StatementKind statementKind(const Tokens &tokens, std::string *savepoint)
{
    // Five words reach the name in the longest form read here, ROLLBACK WORK TO SAVEPOINT name.
    const auto w = leadingWords(tokens, 5);
    if (w.empty())
        return StatementKind::Other;
    const Token &first = *w[0];
    auto word = [&](size_t i, std::string_view kw) { return i < w.size() && w[i]->isWord(kw); };
    if (first.isWord("SELECT") || first.isWord("WITH"))
        return StatementKind::Select;
    if (first.isWord("INSERT"))
        return StatementKind::Insert;
    if (first.isWord("UPDATE"))
        return StatementKind::Update;
    if (first.isWord("DELETE"))
        return StatementKind::Delete;
    if (first.isWord("MERGE"))
        return StatementKind::Merge;
    if (first.isWord("BEGIN") || first.isWord("DECLARE"))
        return StatementKind::PlSqlBlock;
    for (auto kw : {"CREATE", "ALTER", "DROP", "TRUNCATE", "RENAME", "COMMENT", "ANALYZE"})
        if (first.isWord(kw))
            return StatementKind::Ddl;
    if (first.isWord("GRANT") || first.isWord("REVOKE"))
        return StatementKind::Dcl;
    if (first.isWord("COMMIT"))
        return StatementKind::Commit;
    if (first.isWord("SAVEPOINT")) {
        if (savepoint && w.size() > 1)
            *savepoint = savepointName(*w[1]);
        return StatementKind::Savepoint;
    }
    if (first.isWord("ROLLBACK")) {
        size_t i = word(1, "WORK") ? 2 : 1;
        if (!word(i, "TO"))
            return StatementKind::Rollback;
        // Moves from TO to the name: index 2 in "ROLLBACK TO sp", 4 in "ROLLBACK WORK TO SAVEPOINT
        // sp". With no name there, *savepoint is left untouched.
        i += word(i + 1, "SAVEPOINT") ? 2 : 1;
        if (savepoint && i < w.size())
            *savepoint = savepointName(*w[i]);
        return StatementKind::RollbackToSavepoint;
    }
    if (first.isWord("SET") && word(1, "TRANSACTION"))
        return StatementKind::SetTransaction;
    return StatementKind::Other;
}

}  // namespace ocisql
