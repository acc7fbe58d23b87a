// Debian's dictionaries, asked through the hunspell program: which words they do not know.
#pragma once

#include <set>
#include <string>

namespace spelling {

class Dictionary {
public:
    // `languages` as hunspell names them ("bs_BA,en_US"); `personal` a file of the words it knows
    // beyond them, one a line, a word taking the endings of another as "word/other".
    Dictionary(std::string languages, std::string personal, std::string folder);

    // The words of `words` that it does not know. Throws std::runtime_error with what hunspell
    // said when it cannot ask (no hunspell, no such dictionary).
    std::set<std::string> unknown(const std::set<std::string> &words) const;

private:
    std::string languages_, personal_, folder_;
};

}  // namespace spelling
