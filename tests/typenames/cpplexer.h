// The words, literals and punctuation of a C++ source, for the checks that read the project's
// sources (typenames, spelling). Comments and preprocessor lines are left out.
#pragma once

#include <string>
#include <vector>

namespace sourcescan {

struct Token {
    enum Kind { Word, String, Character, Punctuation };
    Kind kind;
    std::string text;  // a string literal's characters, its escapes resolved; otherwise as written
    int line;
};

// A name or keyword ("Word" that starts with a letter or '_'), not a number.
bool identifier(const Token &t);

std::vector<Token> tokenize(const std::string &source);

}  // namespace sourcescan
