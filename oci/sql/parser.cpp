/*
 * Gives statement parsers a cursor over the significant tokens, and writes names and text back out
 * as quoted SQL. peek looks without moving, take and takePunct step over a match, and expect,
 * expectEnd, name and password throw a Refusal with an Oracle error when the token does not fit.
 * The parser keeps pointers to the caller's tokens, so these must outlive it.
 */
#include "oci/sql/parser.h"

#include <cctype>

namespace ocisql {

namespace {

bool validPunct(const Token &t)
{
    static constexpr std::string_view valid[] = {"(",  ")",  ",",  ".",  ";",  "+",  "-",  "*",  "/",  "=",  "<", ">",
                                                 "||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", "..", "**", "@", ":"};
    for (auto v : valid)
        if (t.text == v)
            return true;
    return false;
}

bool isInvalidCharacter(const Token &t)
{
    if (t.is(TokenKind::Punct))
        return !validPunct(t);
    // An unquoted Oracle name cannot begin with an underscore.
    return t.is(TokenKind::Word) && t.text[0] == '_';
}

// Words that cannot name a user, a role or a password.
bool isReserved(const Token &t)
{
    static constexpr std::string_view words[] = {
        "ACCOUNT", "ALL",        "ALTER",  "AND",    "AS",    "BY", "CREATE", "DEFAULT", "DELETE", "DROP",   "FROM",
        "GRANT",   "IDENTIFIED", "IN",     "INSERT", "INTO",  "IS", "NOT",    "NULL",    "ON",     "OPTION", "OR",
        "PUBLIC",  "REVOKE",     "SELECT", "SET",    "TABLE", "TO", "UPDATE", "USER",    "VALUES", "WHERE",  "WITH"};
    for (auto w : words)
        if (t.isWord(w))
            return true;
    return false;
}

constexpr size_t maxNameLength = 30;

}  // namespace

Parser::Parser(const Tokens &tokens)
{
    for (const auto &t : tokens)
        if (t.significant())
            words_.push_back(&t);
    // One closing semicolon is tolerated; the runtime sends one statement at a time.
    if (!words_.empty() && words_.back()->isPunct(";"))
        words_.pop_back();
}

bool Parser::atEnd() const { return i_ >= words_.size(); }

bool Parser::peek(std::string_view keyword, size_t ahead) const
{
    return i_ + ahead < words_.size() && words_[i_ + ahead]->isWord(keyword);
}

bool Parser::take(std::string_view keyword)
{
    if (!peek(keyword))
        return false;
    ++i_;
    return true;
}

void Parser::expect(std::string_view keyword, Ora error)
{
    if (!take(keyword))
        fail(error);
}

bool Parser::takePunct(std::string_view p)
{
    if (i_ < words_.size() && words_[i_]->isPunct(p)) {
        ++i_;
        return true;
    }
    return false;
}

void Parser::expectEnd()
{
    if (!atEnd())
        fail(Ora::InvalidOption);
}

void Parser::fail(Ora error) const
{
    // Always throws, and name() relies on that when it reads the token after its null check. A
    // current token with an invalid character overrides the error the caller asked for.
    const Token *t = current();
    throw Refusal{t && isInvalidCharacter(*t) ? Ora::InvalidCharacter : error};
}

std::string Parser::name(Ora error)
{
    const Token *t = current();
    if (!t)
        fail(error);
    std::string value;
    if (t->is(TokenKind::QuotedName)) {
        // Strips the quotes and keeps the case as written, whereas an unquoted name is folded to
        // upper case below.
        value = t->text.substr(1, t->text.size() - 2);
        if (value.empty())
            throw Refusal{Ora::ZeroLengthIdentifier};
        if (value.find('"') != std::string::npos || value.find("$$") != std::string::npos)
            fail(error);
    } else if (t->is(TokenKind::Word) && std::isalpha(static_cast<unsigned char>(t->text[0])) && !isReserved(*t)) {
        value = upper(t->text);
    } else {
        fail(error);
    }
    // Counts bytes without the quotes: 30 pass, 31 are refused.
    if (value.size() > maxNameLength)
        throw Refusal{Ora::IdentifierTooLong};
    ++i_;
    return value;
}

std::string Parser::password()
{
    const Token *t = current();
    if (!t || !(t->is(TokenKind::Word) || t->is(TokenKind::QuotedName)) || isReserved(*t))
        fail(Ora::InvalidPassword);
    // name() applies its length and empty-name checks here too; upper() then folds a quoted
    // password as well, so "aBc" gives ABC.
    return upper(name(Ora::InvalidPassword));
}

std::string quoteIdent(std::string_view name)
{
    // An inner quote is doubled so that it does not end the identifier: a"b becomes "a""b".
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += c;
    }
    return out + "\"";
}

std::string sqlLiteral(std::string_view text)
{
    // Doubles single quotes: it's becomes 'it''s'.
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += c;
    }
    return out + "'";
}

std::string objectIdent(std::string_view oracleName)
{
    // A name made only of upper-case letters, digits, _, $ and # is written in lower case, the way
    // PostgreSQL folds unquoted names: EMP gives "emp". Any other character, as in Emp, keeps the
    // name exactly as it is.
    for (char c : oracleName)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_' ||
              c == '$' || c == '#'))
            return quoteIdent(oracleName);
    return quoteIdent(lower(oracleName));
}

}  // namespace ocisql
