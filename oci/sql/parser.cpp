#include "oci/sql/parser.h"

#include <cctype>

namespace ocisql {

namespace {

bool validPunct(const Token &t) {
    static constexpr std::string_view valid[] = {"(", ")", ",", ".", ";", "+", "-", "*", "/", "=",
                                                 "<", ">", "||", "<=", ">=", "<>", "!=", "^=",
                                                 ":=", "=>", "..", "**", "@", ":"};
    for (auto v : valid)
        if (t.text == v)
            return true;
    return false;
}

bool isInvalidCharacter(const Token &t) {
    if (t.is(TokenKind::Punct))
        return !validPunct(t);
    return t.is(TokenKind::Word) && t.text[0] == '_';
}

// Words that cannot name a user, a role or a password.
bool isReserved(const Token &t) {
    static constexpr std::string_view words[] = {
        "ACCOUNT", "ALL", "ALTER", "AND", "AS", "BY", "CREATE", "DEFAULT", "DELETE", "DROP",
        "FROM", "GRANT", "IDENTIFIED", "IN", "INSERT", "INTO", "IS", "NOT", "NULL", "ON",
        "OPTION", "OR", "PUBLIC", "REVOKE", "SELECT", "SET", "TABLE", "TO", "UPDATE", "USER",
        "VALUES", "WHERE", "WITH"};
    for (auto w : words)
        if (t.isWord(w))
            return true;
    return false;
}

constexpr size_t maxNameLength = 30;

}  // namespace

std::string oracleErrorText(int code) {
    switch (code) {
    case 911: return "ORA-00911: invalid character";
    case 903: return "ORA-00903: invalid table name";
    case 922: return "ORA-00922: missing or invalid option";
    case 933: return "ORA-00933: SQL command not properly ended";
    case 972: return "ORA-00972: identifier is too long";
    case 988: return "ORA-00988: missing or invalid password(s)";
    case 990: return "ORA-00990: missing or invalid privilege";
    case 1741: return "ORA-01741: illegal zero-length identifier";
    case 1935: return "ORA-01935: missing user or role name";
    case 1937: return "ORA-01937: missing or invalid role name";
    default: return "ORA-" + std::string(5 - std::min<size_t>(5, std::to_string(code).size()), '0') +
                    std::to_string(code) + ": statement refused";
    }
}

Parser::Parser(const Tokens &tokens) {
    for (const auto &t : tokens)
        if (t.significant())
            words_.push_back(&t);
    // One closing semicolon is tolerated; the runtime sends one statement at a time.
    if (!words_.empty() && words_.back()->isPunct(";"))
        words_.pop_back();
}

bool Parser::atEnd() const { return i_ >= words_.size(); }

bool Parser::peek(std::string_view keyword, size_t ahead) const {
    return i_ + ahead < words_.size() && words_[i_ + ahead]->isWord(keyword);
}

bool Parser::take(std::string_view keyword) {
    if (!peek(keyword))
        return false;
    ++i_;
    return true;
}

void Parser::expect(std::string_view keyword, int code) {
    if (!take(keyword))
        fail(code);
}

bool Parser::takePunct(std::string_view p) {
    if (i_ < words_.size() && words_[i_]->isPunct(p)) {
        ++i_;
        return true;
    }
    return false;
}

void Parser::expectEnd() {
    if (!atEnd())
        fail(922);
}

void Parser::fail(int code) const {
    const Token *t = current();
    throw Refusal{t && isInvalidCharacter(*t) ? 911 : code};
}

std::string Parser::name(int code) {
    const Token *t = current();
    if (!t)
        fail(code);
    std::string value;
    if (t->is(TokenKind::QuotedName)) {
        value = t->text.substr(1, t->text.size() - 2);
        if (value.empty())
            throw Refusal{1741};
        if (value.find('"') != std::string::npos || value.find("$$") != std::string::npos)
            fail(code);
    } else if (t->is(TokenKind::Word) && std::isalpha(static_cast<unsigned char>(t->text[0])) &&
               !isReserved(*t)) {
        value = upper(t->text);
    } else {
        fail(code);
    }
    if (value.size() > maxNameLength)
        throw Refusal{972};
    ++i_;
    return value;
}

std::string Parser::password() {
    const Token *t = current();
    if (!t || !(t->is(TokenKind::Word) || t->is(TokenKind::QuotedName)) || isReserved(*t))
        fail(988);
    return upper(name(988));
}

std::string quoteIdent(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += c;
    }
    return out + "\"";
}

std::string sqlLiteral(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += c;
    }
    return out + "'";
}

std::string objectIdent(std::string_view oracleName) {
    for (char c : oracleName)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
              c == '_' || c == '$' || c == '#'))
            return quoteIdent(oracleName);
    return quoteIdent(lower(oracleName));
}

}  // namespace ocisql
