#include "oci/sql/token.h"

#include <cctype>

namespace ocisql {

namespace {

bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

// Past the quoted run starting at `i` (the opening quote), in which a doubled quote stands for
// itself; npos when its closing quote is missing.
size_t closingEnd(std::string_view s, size_t i)
{
    const char q = s[i];
    for (size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] != q)
            continue;
        if (j + 1 < s.size() && s[j + 1] == q) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return std::string_view::npos;
}

// An unclosed run takes the rest of the text.
size_t quotedEnd(std::string_view s, size_t i)
{
    const size_t end = closingEnd(s, i);
    return end == std::string_view::npos ? s.size() : end;
}

size_t numberEnd(std::string_view s, size_t i)
{
    size_t j = i;
    while (j < s.size() && isDigit(s[j]))
        ++j;
    if (j < s.size() && s[j] == '.' && !(j + 1 < s.size() && s[j + 1] == '.')) {
        ++j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
    }
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            ++k;
        if (k < s.size() && isDigit(s[k])) {
            while (k < s.size() && isDigit(s[k]))
                ++k;
            j = k;
        }
    }
    return j;
}

constexpr std::string_view twoCharPuncts[] = {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", "..", "**", "::"};

}  // namespace

bool Token::isWord(std::string_view upperKeyword) const
{
    if (kind != TokenKind::Word || text.size() != upperKeyword.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != upperKeyword[i])
            return false;
    return true;
}

bool Token::unclosedName() const
{
    if (kind == TokenKind::QuotedName)
        return closingEnd(text, 0) == std::string_view::npos;
    return kind == TokenKind::Bind && text.size() > 1 && text[1] == '"' &&
           closingEnd(text, 1) == std::string_view::npos;
}

bool Token::unclosedString() const
{
    return kind == TokenKind::String && closingEnd(text, 0) == std::string_view::npos;
}

Tokens tokenize(std::string_view s)
{
    Tokens out;
    size_t i = 0;
    auto push = [&](TokenKind k, size_t end) {
        out.push_back({k, std::string(s.substr(i, end - i))});
        i = end;
    };
    while (i < s.size()) {
        const char c = s[i];
        const char n = i + 1 < s.size() ? s[i + 1] : '\0';
        if (std::isspace(static_cast<unsigned char>(c))) {
            size_t j = i;
            while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j])))
                ++j;
            push(TokenKind::Space, j);
        } else if (c == '-' && n == '-') {
            const size_t nl = s.find('\n', i);
            push(TokenKind::Comment, nl == std::string_view::npos ? s.size() : nl);
        } else if (c == '/' && n == '*') {
            const size_t end = s.find("*/", i + 2);
            push(TokenKind::Comment, end == std::string_view::npos ? s.size() : end + 2);
        } else if (c == '\'') {
            push(TokenKind::String, quotedEnd(s, i));
        } else if (c == '"') {
            push(TokenKind::QuotedName, quotedEnd(s, i));
        } else if (isDigit(c) || (c == '.' && isDigit(n))) {
            push(TokenKind::Number, numberEnd(s, i));
        } else if (isWordStart(c)) {
            size_t j = i;
            while (j < s.size() && isWordChar(s[j]))
                ++j;
            push(TokenKind::Word, j);
        } else if (c == ':' && (isWordStart(n) || isDigit(n) || n == '"')) {
            size_t j = i + 1;
            if (n == '"')
                j = quotedEnd(s, j);
            else
                while (j < s.size() && isWordChar(s[j]))
                    ++j;
            push(TokenKind::Bind, j);
        } else {
            size_t len = 1;
            for (auto p : twoCharPuncts)
                if (s.substr(i, 2) == p)
                    len = 2;
            push(TokenKind::Punct, i + len);
        }
    }
    return out;
}

std::string render(const Tokens &tokens)
{
    std::string out;
    for (const auto &t : tokens)
        out += t.text;
    return out;
}

std::string upper(std::string_view s)
{
    std::string r(s);
    for (auto &c : r)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

std::string lower(std::string_view s)
{
    std::string r(s);
    for (auto &c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

size_t nextSignificant(const Tokens &tokens, size_t from)
{
    while (from < tokens.size() && !tokens[from].significant())
        ++from;
    return from;
}

}  // namespace ocisql
