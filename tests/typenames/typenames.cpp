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

#include <algorithm>
#include <cctype>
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

struct Token {
    std::string text;
    int line;
};

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The source's words and punctuation, without comments, preprocessor lines and the contents of
// literals (a string literal becomes the token "\"").
std::vector<Token> tokenize(const std::string &s)
{
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true;
    size_t i = 0;
    const size_t n = s.size();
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
                const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
                const size_t end = s.find(close, open);
                tokens.push_back({"\"", line});
                skipTo(end == std::string::npos ? n : end + close.size());
                continue;
            }
        }
        if (c == '"' || c == '\'') {
            tokens.push_back({std::string(1, c), line});
            for (++i; i < n && s[i] != c && s[i] != '\n'; ++i)
                i += s[i] == '\\';
            ++i;
            continue;
        }
        if (identifierChar(c)) {
            const size_t start = i;
            // a number's digit separators (1'000) belong to it
            const bool number = std::isdigit(static_cast<unsigned char>(c));
            while (i < n && (identifierChar(s[i]) || (number && s[i] == '\'' && i + 1 < n && identifierChar(s[i + 1]))))
                ++i;
            // an encoding prefix (u8"", L'x') goes with its literal
            if (!number && i < n && (s[i] == '"' || s[i] == '\'')) {
                const std::string prefix = s.substr(start, i - start);
                if (prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L")
                    continue;
            }
            tokens.push_back({s.substr(start, i - start), line});
            continue;
        }
        if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            tokens.push_back({"::", line});
            i += 2;
            continue;
        }
        tokens.push_back({std::string(1, c), line});
        ++i;
    }
    return tokens;
}

bool classKey(const std::string &t) { return t == "class" || t == "struct" || t == "union" || t == "enum"; }

bool identifier(const std::string &t)
{
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

// Skips [[...]] and alignas(...) from position i of the statement.
size_t skipAttributes(const std::vector<Token> &st, size_t i)
{
    for (;;) {
        if (i + 1 < st.size() && st[i].text == "[" && st[i + 1].text == "[") {
            int depth = 0;
            for (; i < st.size(); ++i) {
                depth += st[i].text == "[" ? 1 : st[i].text == "]" ? -1 : 0;
                if (depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (i < st.size() && st[i].text == "alignas") {
            int depth = 0;
            for (++i; i < st.size(); ++i) {
                depth += st[i].text == "(" ? 1 : st[i].text == ")" ? -1 : 0;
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
        const std::string &t = st[i].text;
        if (t == "(" || t == "<" || t == "[")
            ++depth;
        else if (t == ")" || t == ">" || t == "]")
            --depth;
        else if (depth == 0 && classKey(t))
            key = i;
    }
    if (key == st.size())
        return {};
    size_t i = key + 1;
    if (st[key].text == "enum" && i < st.size() && (st[i].text == "class" || st[i].text == "struct"))
        ++i;
    i = skipAttributes(st, i);
    if (i >= st.size() || !identifier(st[i].text) || st[i].text == "final")
        return {};
    const std::string name = st[i++].text;
    // "struct Outer::Inner {" belongs to Outer; "struct X<T> {" is a specialisation.
    if (i < st.size() && (st[i].text == "::" || st[i].text == "<"))
        return {};
    if (i < st.size() && st[i].text == "final")
        ++i;
    return i == st.size() || st[i].text == ":" ? name : std::string();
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
    for (const Token &token : tokenize(source)) {
        if (token.text == ";") {
            statement.clear();
        } else if (token.text == "}") {
            if (!scopes.empty())
                scopes.pop_back();
            statement.clear();
        } else if (token.text == "{") {
            const auto ns =
                std::find_if(statement.begin(), statement.end(), [](const Token &t) { return t.text == "namespace"; });
            if (ns != statement.end()) {
                std::string path;
                for (auto t = ns + 1; t != statement.end(); ++t)
                    path += t->text;
                scopes.emplace_back(path.empty() ? Scope::Hidden : Scope::Namespace, path);
            } else if (statement.size() == 2 && statement[0].text == "extern" && statement[1].text == "\"") {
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
