/*
 * Asks the hunspell program which words of a set it does not know. The question, the answer and
 * the error output pass through three files of fixed names in the given folder, overwritten by
 * each call, so dictionaries that share a folder must ask one after another.
 */
#include "tests/spelling/dictionary.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace spelling {

namespace {

// Quotes a string for the shell: a quote inside closes the string, adds an escaped quote and opens
// it again, so it's becomes 'it'\''s'.
std::string quoted(const std::string &s)
{
    std::string q = "'";
    for (const char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string contents(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

Dictionary::Dictionary(std::string languages, std::string personal, std::string folder)
    : languages_(std::move(languages)), personal_(std::move(personal)), folder_(std::move(folder))
{
}

std::set<std::string> Dictionary::unknown(const std::set<std::string> &words) const
{
    const std::string in = folder_ + "/words", out = folder_ + "/unknown", err = folder_ + "/said";
    {
        std::ofstream file(in, std::ios::trunc);
        for (const std::string &w : words)
            file << w << '\n';
    }
    // -l lists the words it does not know; a personal dictionary of ours keeps the user's own
    // (~/.hunspell_*) out of the answer
    const std::string command = "LC_ALL=C.UTF-8 hunspell -i UTF-8 -l -d " + quoted(languages_) + " -p " +
                                quoted(personal_) + " <" + quoted(in) + " >" + quoted(out) + " 2>" + quoted(err);
    const int status = std::system(command.c_str());
    const std::string said = contents(err);
    // Any error output counts as a failure, even with status 0; otherwise an incomplete answer
    // could pass for a list without unknown words.
    if (status != 0 || !said.empty())
        throw std::runtime_error("hunspell -d " + languages_ + " cannot check the words (exit status " +
                                 std::to_string(status) + "): " + said);
    std::set<std::string> unknown;
    std::ifstream answer(out);
    for (std::string line; std::getline(answer, line);)
        if (!line.empty())
            unknown.insert(line);
    return unknown;
}

}  // namespace spelling
