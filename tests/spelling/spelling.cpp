// Finds the words of the program's texts that no dictionary knows: a caption, message or hint of
// the C++ sources (and the quoted literals of the SQL they hold) whose word is known neither to
// Debian's Bosnian or English dictionary nor to the program's own words (names, abbreviations and
// terms, in the list given). A word written in plain Latin letters, as some of the system's texts
// are ("Greska", "SIFRA"), counts when the dictionary knows it with its č, ć, š, ž or đ. The
// literals of the database's scripts (the code lists' seed rows: places, medicines, diagnoses,
// banks, most of them names no dictionary holds) and a C++ literal of one word in plain Latin
// letters (most often a field's, a parameter's or a component's name) fail only where a word
// reads as a known one once some of its e and a are read as č and ć, which is how texts lose
// those letters ("KOLIEINA", "veaa"). Words that are names in the code or the SQL (a column, a
// field, a component) are left alone, and so are words of fewer than three letters and
// abbreviations within a sentence ("Djev. prezime").
//
// Usage: spelling ROOT WORDS   (WORDS: the program's own words, one a line, "#" a comment; an
// entry "word/other" takes the endings of the dictionary's word "other")
// Exit status 1 for an unknown word, with its places and the word it may be meant as; 2 when the
// dictionaries cannot be asked.

#include "tests/spelling/dictionary.h"
#include "tests/spelling/texts.h"
#include "tests/spelling/words.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char *const Languages = "bs_BA,en_US";
const char *const Bosnian = "bs_BA";

// Sources whose literals are not the program's texts in its languages: the stand-ins for the
// platform and the client library and the report engine hold technical ones (RTF's control words,
// Oracle's keywords, bar codes' patterns); the translators' tool is in French.
const std::set<std::string> NamesOnly = {"platform", "oci", "reportengine", "shell/Localise.cpp"};

// Letters a text in plain Latin letters writes for Bosnian ones, and the letters č and ć that
// a text lost become.
const std::vector<std::string> PlainLatin = {"cčć", "CČĆ", "sš", "SŠ", "zž", "ZŽ", "dj=đ", "Dj=Đ", "DJ=Đ"};
const std::vector<std::string> LostLetters = {"eč", "EČ", "ać", "AĆ"};
constexpr size_t MostReadings = 4096;

std::string contents(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> filesOf(const fs::path &folder, const std::set<std::string> &extensions)
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The program's own words: each entry as the personal dictionary takes it, and its word alone.
struct OwnWords {
    std::vector<std::string> entries;
    std::set<std::string> words;
};

OwnWords readOwnWords(const fs::path &file)
{
    OwnWords own;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty())
            continue;
        own.entries.push_back(line);
        own.words.insert(line.substr(0, line.find('/')));
    }
    return own;
}

using Places = std::map<std::string, std::vector<std::string>>;  // word: where it stands

// The words of `texts` that are not names, with their places.
Places wordsOf(const std::vector<spelling::Text> &texts, const std::set<std::string> &names)
{
    Places words;
    for (const spelling::Text &t : texts)
        for (const std::string &w : spelling::wordsOf(t.text))
            if (!names.count(spelling::lowerCase(w)))
                words[w].push_back(t.place);
    return words;
}

std::set<std::string> keys(const Places &places)
{
    std::set<std::string> k;
    for (const auto &[word, where] : places)
        k.insert(word);
    return k;
}

// What each word may be read as by `letters`, of the readings `dictionary` knows.
std::map<std::string, std::vector<std::string>> knownReadings(const std::set<std::string> &words,
                                                              const std::vector<std::string> &letters,
                                                              const spelling::Dictionary &dictionary)
{
    std::map<std::string, std::vector<std::string>> readings;
    std::set<std::string> all;
    for (const std::string &w : words) {
        readings[w] = spelling::readings(w, letters, MostReadings);
        all.insert(readings[w].begin(), readings[w].end());
    }
    const std::set<std::string> unknown = dictionary.unknown(all);
    for (auto &[word, list] : readings)
        list.erase(std::remove_if(list.begin(), list.end(), [&](const std::string &r) { return unknown.count(r); }),
                   list.end());
    return readings;
}

std::string joined(const std::vector<std::string> &list, const char *separator, size_t most)
{
    std::string s;
    for (size_t i = 0; i < list.size() && i < most; ++i)
        s += (i ? separator : "") + list[i];
    return list.size() > most ? s + separator + "..." : s;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROOT WORDS\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    const OwnWords own = readOwnWords(argv[2]);

    // the program's folders: every one with a CMakeLists.txt but the tests', the benchmarks' and
    // the database's
    spelling::Texts texts;
    size_t files = 0;
    for (const auto &entry : fs::directory_iterator(root)) {
        const std::string folder = entry.path().filename().string();
        if (!entry.is_directory() || !fs::exists(entry.path() / "CMakeLists.txt") || folder == "tests" ||
            folder == "bench" || folder == "db")
            continue;
        for (const fs::path &file : filesOf(entry.path(), {".h", ".cpp"})) {
            const std::string name = fs::relative(file, root).string();
            spelling::readCpp(contents(file), name, NamesOnly.count(folder) || NamesOnly.count(name), texts);
            ++files;
        }
    }
    // the database's scripts but the demo's business data
    for (const fs::path &file : filesOf(root / "db", {".sql"})) {
        const std::string name = fs::relative(file, root).string();
        if (name.rfind("db/demo/", 0) == 0 || file.filename() == "demo.sql")
            continue;
        spelling::readSqlScript(contents(file), name, texts);
        ++files;
    }

    std::string folderTemplate = (fs::temp_directory_path() / "spelling.XXXXXX").string();
    const char *folder = ::mkdtemp(folderTemplate.data());
    if (!folder) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string personal = std::string(folder) + "/own.dic", none = std::string(folder) + "/none.dic";
    {
        std::ofstream dic(personal);
        for (const std::string &e : own.entries)
            dic << e << '\n';
        std::ofstream(none).flush();
    }
    const spelling::Dictionary dictionary(Languages, personal, folder), bosnian(Bosnian, personal, folder),
        alone(Languages, none, folder);

    int status = 0;
    try {
        // a word of the list the dictionaries know is no word of the program's own
        const std::set<std::string> notInDictionaries = alone.unknown(own.words);
        for (const std::string &w : own.words)
            if (!notInDictionaries.count(w)) {
                std::printf("%s: \"%s\" is known to the dictionaries: take it out of the list\n", argv[2], w.c_str());
                status = 1;
            }

        const Places shown = wordsOf(texts.shown, texts.names);
        std::set<std::string> unknown = dictionary.unknown(keys(shown));
        std::set<std::string> plain;
        std::copy_if(unknown.begin(), unknown.end(), std::inserter(plain, plain.end()), spelling::plainLatin);
        for (const auto &[word, known] : knownReadings(plain, PlainLatin, bosnian))
            if (!known.empty())
                unknown.erase(word);
        const auto meant = knownReadings(unknown, LostLetters, bosnian);
        for (const std::string &w : unknown) {
            const auto &m = meant.at(w);
            std::printf("%s: \"%s\" is no word%s%s\n", joined(shown.at(w), ", ", 3).c_str(), w.c_str(),
                        m.empty() ? "" : ", meant as ", joined(m, " or ", 3).c_str());
        }

        const Places data = wordsOf(texts.nameLike, texts.names);
        size_t lost = 0;
        for (const auto &[word, known] : knownReadings(dictionary.unknown(keys(data)), LostLetters, bosnian)) {
            if (known.empty())
                continue;
            std::printf("%s: \"%s\" lost its letters, meant as %s\n", joined(data.at(word), ", ", 3).c_str(),
                        word.c_str(), joined(known, " or ", 3).c_str());
            ++lost;
        }
        if (!unknown.empty() || lost) {
            std::printf("%zu words no dictionary knows: write each as it is meant, or add a name, abbreviation or "
                        "term of the program to %s\n",
                        unknown.size() + lost, argv[2]);
            status = 1;
        } else if (!status) {
            std::printf("%zu files, %zu words of shown texts and %zu that may be names or data: each one known\n",
                        files, shown.size(), data.size());
        }
    } catch (const std::runtime_error &e) {
        std::printf("%s (scripts/setup installs hunspell and its dictionaries)\n", e.what());
        status = 2;
    }
    fs::remove_all(folder);
    return status;
}
