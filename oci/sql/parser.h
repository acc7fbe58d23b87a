#pragma once
// A cursor over the significant tokens of a schema statement, with Oracle's rules for names
// and passwords. A statement that breaks them is refused with the error Oracle gives.

#include "oci/oraerror.h"
#include "oci/sql/token.h"

#include <string>
#include <vector>

namespace ocisql {

using oci::Ora;

struct Refusal {
    Ora error;
};

class Parser {
public:
    explicit Parser(const Tokens &tokens);

    bool atEnd() const;
    bool peek(std::string_view keyword, size_t ahead = 0) const;
    bool take(std::string_view keyword);
    void expect(std::string_view keyword, Ora error = Ora::InvalidOption);
    bool takePunct(std::string_view p);
    void expectEnd();
    const Token *current() const { return i_ < words_.size() ? words_[i_] : nullptr; }
    void skip() { ++i_; }

    // A user, role or schema object name: unquoted names follow Oracle's rules and are upper-
    // cased, quoted ones are kept. `error` is the refusal of a missing or malformed name.
    std::string name(Ora error);
    // A password: a name by Oracle's rules, in upper case (passwords are case-insensitive).
    std::string password();
    // Refuses at the current token: an invalid character as such, anything else with `error`.
    [[noreturn]] void fail(Ora error) const;

private:
    std::vector<const Token *> words_;
    size_t i_ = 0;
};

// PostgreSQL forms of a name.
std::string quoteIdent(std::string_view name);  // "SCOTT"
std::string sqlLiteral(std::string_view text);  // 'text'
// A schema object name for PostgreSQL: unquoted upper-case Oracle names fold to lower case.
std::string objectIdent(std::string_view oracleName);

}  // namespace ocisql
