/*
 * Turns C++ source text into a flat list of tokens, each with the line it starts on, in one pass
 * without backtracking over the file. Comments and directives are passed over first, then literals
 * are tried before words, so that quotes, slashes and braces inside a literal never become tokens
 * of their own. What no earlier branch takes becomes punctuation, so the scan does not fail on odd
 * input; an unclosed comment or raw string runs to the end.
 */
#include "tests/typenames/cpplexer.h"

#include <cctype>

namespace sourcescan {

namespace {

bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Takes the character after the backslash. A real newline matters to readSql, where it ends a "--"
// comment.
char escaped(char c)
{
    switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return c;  // \" \\ \' stand for themselves; the rest do not matter to the checks
    }
}

}  // namespace

bool identifier(const Token &t)
{
    // Digits also make Word tokens, so the first character decides: "x1" passes, "1x" does not.
    return t.kind == Token::Word && (std::isalpha(static_cast<unsigned char>(t.text[0])) || t.text[0] == '_');
}

std::vector<Token> tokenize(const std::string &s)
{
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true;
    size_t i = 0;
    const size_t n = s.size();
    // Moves on while counting newlines, so tokens after a comment or raw string spanning lines
    // keep their right line.
    auto skipTo = [&](size_t end) {
        for (; i < end && i < n; ++i)
            line += s[i] == '\n';
    };
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            skipTo(s.find('\n', i) == std::string::npos ? n : s.find('\n', i));
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            skipTo(end == std::string::npos ? n : end + 2);
            continue;
        }
        if (c == '#' && lineStart) {
            // to the end of the line, continued lines included
            while (i < n && s[i] != '\n') {
                // Steps over the backslash here and the newline below, so the loop goes on into
                // the continued line. The last newline stays for the main loop, which counts it
                // and sets lineStart again.
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == 'R' && i + 1 < n && s[i + 1] == '"') {
            const size_t open = s.find('(', i + 2);
            if (open != std::string::npos) {
                // The delimiter is part of the end mark: R"sql(a)sql" closes at )sql", so a bare
                // )" inside does not end it.
                const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
                const size_t end = s.find(close, open);
                const size_t stop = end == std::string::npos ? n : end;
                tokens.push_back({Token::String, s.substr(open + 1, stop - open - 1), line});
                skipTo(end == std::string::npos ? n : end + close.size());
                continue;
            }
        }
        if (c == '"' || c == '\'') {
            Token t{c == '"' ? Token::String : Token::Character, {}, line};
            for (++i; i < n && s[i] != c && s[i] != '\n'; ++i)
                t.text += s[i] == '\\' && i + 1 < n ? escaped(s[++i]) : s[i];
            ++i;
            tokens.push_back(std::move(t));
            continue;
        }
        if (wordChar(c)) {
            const size_t start = i;
            // a number's digit separators (1'000) belong to it
            const bool number = std::isdigit(static_cast<unsigned char>(c));
            while (i < n && (wordChar(s[i]) || (number && s[i] == '\'' && i + 1 < n && wordChar(s[i + 1]))))
                ++i;
            // an encoding prefix (u8"", L'x', u8R"()") goes with its literal
            if (!number && i < n && (s[i] == '"' || s[i] == '\'')) {
                const std::string prefix = s.substr(start, i - start);
                // No token is made for the prefix; i already stands on the quote, which the next
                // round reads as a literal.
                if (prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L")
                    continue;
                if (s[i] == '"' && (prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR")) {
                    --i;  // the raw string's R
                    continue;
                }
            }
            tokens.push_back({Token::Word, s.substr(start, i - start), line});
            continue;
        }
        // Kept whole because definedType takes a lone ":" as the start of a base list. Other
        // operators come out character by character, so ">>" closes two template brackets there.
        if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            tokens.push_back({Token::Punctuation, "::", line});
            i += 2;
            continue;
        }
        tokens.push_back({Token::Punctuation, std::string(1, c), line});
        ++i;
    }
    return tokens;
}

}  // namespace sourcescan
