#include "tests/spelling/texts.h"

#include "tests/spelling/words.h"
#include "tests/typenames/cpplexer.h"

#include <cctype>
#include <regex>

namespace spelling {

namespace {

using sourcescan::Token;

bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#'; }

// The names and the quoted literals of SQL text; `line` counts its lines as they pass.
void readSql(const std::string &s, const std::string &file, int line, std::set<std::string> &names,
             std::vector<Text> &literals)
{
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '-' && s.compare(i, 2, "--") == 0) {
            i = s.find('\n', i);
            i = i == std::string::npos ? s.size() : i;
        } else if (c == '/' && s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            for (const size_t stop = end == std::string::npos ? s.size() : end + 2; i < stop; ++i)
                line += s[i] == '\n';
        } else if (c == '\'') {
            // '' stands for one quote
            std::string text;
            const int first = line;
            for (++i; i < s.size() && !(s[i] == '\'' && s.compare(i, 2, "''") != 0); ++i) {
                line += s[i] == '\n';
                text += s[i];
                i += s.compare(i, 2, "''") == 0;
            }
            ++i;
            literals.push_back({text, file + ":" + std::to_string(first)});
        } else if (c == '"') {
            const size_t end = s.find('"', i + 1);
            const size_t stop = end == std::string::npos ? s.size() : end;
            names.insert(lowerCase(s.substr(i + 1, stop - i - 1)));
            i = stop + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = i;
            while (i < s.size() && nameChar(s[i]))
                ++i;
            names.insert(lowerCase(s.substr(start, i - start)));
        } else {
            ++i;  // a dollar quote's body is read as SQL too
        }
    }
}

bool startsSql(const std::string &text)
{
    static const std::regex clause(
        R"(^[\s(]*(select|from|where|and|or|order|group|union|minus|having|insert|update|delete|set|values|into|)"
        R"(begin|declare|create|alter|drop|grant|revoke|lock|commit|rollback|call|decode|nvl)\b)",
        std::regex::icase);
    return std::regex_search(text, clause);
}

// A date or time format ("dd.mm.yyyy", "hh:nn") is no text.
bool dateFormat(const std::string &text)
{
    static const std::regex format(R"([dmyhnsz:./,\- ]+)", std::regex::icase);
    return std::regex_match(text, format);
}

bool oneWord(const std::string &text)
{
    static const std::regex word(R"(\s*[A-Za-z0-9_]+\s*)");
    return std::regex_match(text, word);
}

// A literal to check: none when it is a date format; a word of plain letters alone may be a name.
void add(const Text &t, Texts &into)
{
    if (dateFormat(t.text))
        return;
    (oneWord(t.text) ? into.nameLike : into.shown).push_back(t);
}

}  // namespace

void readCpp(const std::string &source, const std::string &file, bool namesOnly, Texts &into)
{
    const std::vector<Token> tokens = sourcescan::tokenize(source);
    auto is = [&](size_t i, const char *punctuation) {
        return tokens[i].kind == Token::Punctuation && tokens[i].text == punctuation;
    };
    bool inSql = false;  // a literal of this statement and brace was SQL
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        if (sourcescan::identifier(t))
            into.names.insert(lowerCase(t.text));
        if (is(i, ";") || is(i, "{") || is(i, "}"))
            inSql = false;
        if (t.kind != Token::String)
            continue;
        // the next line of a list of SQL lines, or the rest of a statement joined with +
        const bool goesOn = inSql && (is(i - 1, ",") || is(i - 1, "+"));
        // adjacent literals are one
        std::string text = t.text;
        while (i + 1 < tokens.size() && tokens[i + 1].kind == Token::String)
            text += tokens[++i].text;
        if (goesOn || startsSql(text)) {
            inSql = true;
            std::vector<Text> literals;
            readSql(text, file, t.line, into.names, literals);
            if (!namesOnly)
                for (const Text &l : literals)
                    add(l, into);
            continue;
        }
        inSql = false;
        if (!namesOnly)
            add({text, file + ":" + std::to_string(t.line)}, into);
    }
}

void readSqlScript(const std::string &source, const std::string &file, Texts &into)
{
    readSql(source, file, 1, into.names, into.nameLike);
}

}  // namespace spelling
