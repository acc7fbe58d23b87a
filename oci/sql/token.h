#pragma once
// The one tokenizer of the Oracle SQL dialect: every rewrite rule works on its tokens, so
// string literals, quoted names and comments are never touched by accident.

#include <string>
#include <string_view>
#include <vector>

namespace ocisql {

enum class TokenKind { Space, Comment, Word, QuotedName, String, Number, Bind, Punct };

struct Token {
    TokenKind kind;
    std::string text;
    // A bind of the statement as written: which of its placeholders it is (from 1), also in the
    // copies the translation makes of it; 0 for any other token.
    int place = 0;

    bool is(TokenKind k) const { return kind == k; }
    bool significant() const { return kind != TokenKind::Space && kind != TokenKind::Comment; }
    // A word equal to `upperKeyword` regardless of case.
    bool isWord(std::string_view upperKeyword) const;
    bool isPunct(std::string_view p) const { return kind == TokenKind::Punct && text == p; }
    // A quoted name (of a bind too) that the text ends before its closing quote.
    bool unclosedName() const;
    // A string literal that the text ends before its closing quote.
    bool unclosedString() const;
};

using Tokens = std::vector<Token>;

// Splits `sql` into tokens; concatenating the texts gives `sql` back unchanged.
Tokens tokenize(std::string_view sql);
std::string render(const Tokens &tokens);

std::string upper(std::string_view s);
std::string lower(std::string_view s);

// Index of the first significant token at or after `from` (tokens.size() when none).
size_t nextSignificant(const Tokens &tokens, size_t from);

}  // namespace ocisql
