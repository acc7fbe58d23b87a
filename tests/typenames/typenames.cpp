// Finds types of one name defined in two places. Two classes, structs, unions or enums of one
// qualified name with external linkage are one type to the linker: a program that links both
// keeps one copy of each inline function and template instantiation made with that name (a
// std::vector of it, say) and runs it on both layouts. No compiler sees that, since each source
// is right on its own; this program reads every header and source under the folders it is given
// and names each such type with the places that define it.
//
// A definition counts when it stands at namespace scope outside an anonymous namespace: types in
// functions, classes and anonymous namespaces have names of their own. Specialisations and
// definitions made by macros are not seen.
//
// Usage: typenames ROOT [FOLDER...]   (FOLDER relative to ROOT; none: every folder of ROOT that
// has a CMakeLists.txt, which leaves out build folders)
// Exit status 1 when a name is defined twice, with one line per place.

#include "tests/typenames/cpplexer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using sourcescan::Token;

bool classKey(const Token &t)
{
    return t.kind == Token::Word && (t.text == "class" || t.text == "struct" || t.text == "union" || t.text == "enum");
}

// Punctuation as written; a literal's characters never count as a word or a bracket.
bool is(const Token &t, const char *punctuation) { return t.kind == Token::Punctuation && t.text == punctuation; }
bool isWord(const Token &t, const char *word) { return t.kind == Token::Word && t.text == word; }

// Skips [[...]] and alignas(...) from position i of the statement.
size_t skipAttributes(const std::vector<Token> &st, size_t i)
{
    for (;;) {
        if (i + 1 < st.size() && is(st[i], "[") && is(st[i + 1], "[")) {
            int depth = 0;
            for (; i < st.size(); ++i) {
                depth += is(st[i], "[") ? 1 : is(st[i], "]") ? -1 : 0;
                if (depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (i < st.size() && isWord(st[i], "alignas")) {
            int depth = 0;
            for (++i; i < st.size(); ++i) {
                depth += is(st[i], "(") ? 1 : is(st[i], ")") ? -1 : 0;
                if (depth == 0) {
                    ++i;
                    break;
                }
            }
        } else {
            return i;
        }
    }
}

// The name a statement ending in "{" defines as a class, struct, union or enum; empty when it
// defines none (or a specialisation, or an unnamed one). The class key is the last one outside
// parentheses and angle brackets, so that "template <class T> struct X {" names X.
std::string definedType(const std::vector<Token> &st)
{
    int depth = 0;
    size_t key = st.size();
    for (size_t i = 0; i < st.size(); ++i) {
        const Token &t = st[i];
        if (is(t, "(") || is(t, "<") || is(t, "["))
            ++depth;
        else if (is(t, ")") || is(t, ">") || is(t, "]"))
            --depth;
        else if (depth == 0 && classKey(t))
            key = i;
    }
    if (key == st.size())
        return {};
    size_t i = key + 1;
    if (st[key].text == "enum" && i < st.size() && (isWord(st[i], "class") || isWord(st[i], "struct")))
        ++i;
    i = skipAttributes(st, i);
    if (i >= st.size() || !sourcescan::identifier(st[i]) || st[i].text == "final")
        return {};
    const std::string name = st[i++].text;
    // "struct Outer::Inner {" belongs to Outer; "struct X<T> {" is a specialisation.
    if (i < st.size() && (is(st[i], "::") || is(st[i], "<")))
        return {};
    if (i < st.size() && isWord(st[i], "final"))
        ++i;
    return i == st.size() || is(st[i], ":") ? name : std::string();
}

enum class Scope { Namespace, Hidden, Other };

struct Definition {
    std::string file;
    int line;
};

void scan(const fs::path &root, const fs::path &file, std::map<std::string, std::vector<Definition>> &types)
{
    std::ifstream in(file, std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(in), {}};
    const std::string name = fs::relative(file, root).string();

    std::vector<std::pair<Scope, std::string>> scopes;  // what each open brace opened
    std::vector<Token> statement;
    auto atNamespaceScope = [&] {
        return std::all_of(scopes.begin(), scopes.end(), [](const auto &s) { return s.first == Scope::Namespace; });
    };
    auto qualified = [&](const std::string &type) {
        std::string q;
        for (const auto &s : scopes)
            if (!s.second.empty())
                q += s.second + "::";
        return q + type;
    };
    for (const Token &token : sourcescan::tokenize(source)) {
        if (is(token, ";")) {
            statement.clear();
        } else if (is(token, "}")) {
            if (!scopes.empty())
                scopes.pop_back();
            statement.clear();
        } else if (is(token, "{")) {
            const auto ns =
                std::find_if(statement.begin(), statement.end(), [](const Token &t) { return isWord(t, "namespace"); });
            if (ns != statement.end()) {
                std::string path;
                for (auto t = ns + 1; t != statement.end(); ++t)
                    path += t->text;
                scopes.emplace_back(path.empty() ? Scope::Hidden : Scope::Namespace, path);
            } else if (statement.size() == 2 && isWord(statement[0], "extern") && statement[1].kind == Token::String) {
                scopes.emplace_back(Scope::Namespace, "");
            } else if (const std::string type = definedType(statement); !type.empty()) {
                if (atNamespaceScope())
                    types[qualified(type)].push_back({name, statement.front().line});
                scopes.emplace_back(Scope::Other, "");
            } else {
                scopes.emplace_back(Scope::Other, "");
            }
            statement.clear();
        } else {
            statement.push_back(token);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ROOT [FOLDER...]\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<fs::path> folders;
    for (int i = 2; i < argc; ++i)
        folders.push_back(root / argv[i]);
    if (folders.empty())
        for (const auto &entry : fs::directory_iterator(root))
            if (entry.is_directory() && fs::exists(entry.path() / "CMakeLists.txt"))
                folders.push_back(entry.path());

    std::vector<fs::path> files;
    for (const fs::path &folder : folders)
        for (const auto &entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::map<std::string, std::vector<Definition>> types;
    for (const fs::path &file : files)
        scan(root, file, types);

    int clashes = 0;
    for (const auto &[type, places] : types) {
        std::set<std::string> inFiles;
        for (const Definition &d : places)
            inFiles.insert(d.file);
        if (inFiles.size() < 2)
            continue;
        ++clashes;
        std::printf("%s is defined %zu times:\n", type.c_str(), places.size());
        for (const Definition &d : places)
            std::printf("  %s:%d\n", d.file.c_str(), d.line);
    }
    if (clashes) {
        std::printf("%d names of types are defined in more than one file: give each type a name of its own\n", clashes);
        return 1;
    }
    std::printf("%zu files, %zu types: every name defined once\n", files.size(), types.size());
    return 0;
}
