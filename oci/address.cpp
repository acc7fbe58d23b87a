/*
 * Resolves a connect string to the host, port and database that libpq needs. resolveServer loads
 * the settings first. It then takes a descriptor as it stands, looks a plain name up in the alias
 * file, or falls back to the local defaults when the string is empty. The parsed descriptor gives
 * host, port and service, which are mapped through the settings in that order. Settings and alias
 * file are read again on each call, so edits take effect without a restart and no state is shared.
 * A failure at any step raises CannotResolveService.
 */
#include "oci/address.h"

#include "oci/oraerror.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace oci {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string trim(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

std::string env(const char *name)
{
    const char *v = std::getenv(name);
    return v ? v : "";
}

fs::path libraryFolder()
{
    Dl_info info{};
    // dladdr reports the file from which the code at this address was loaded, so the folder is
    // that of the library and not that of the host program.
    if (dladdr(reinterpret_cast<void *>(&resolveServer), &info) && info.dli_fname)
        return fs::path(info.dli_fname).parent_path();
    return {};
}

[[noreturn]] void unresolved() { raise(Ora::CannotResolveService); }

struct Settings {
    std::string socketDir;
    std::string port = "54329";
    std::string database = "zepik";
    std::string tnsnames;
    std::map<std::string, std::string> ports;     // descriptor port -> server port
    std::map<std::string, std::string> services;  // descriptor service -> database
};

Settings loadSettings()
{
    Settings s;
    const std::string dataHome = !env("XDG_DATA_HOME").empty() ? env("XDG_DATA_HOME") : env("HOME") + "/.local/share";
    s.socketDir = dataHome + "/zepik/run";
    const fs::path file =
        !env("ZEPIK_OCI_CONFIG").empty() ? fs::path(env("ZEPIK_OCI_CONFIG")) : libraryFolder() / "zepik-oci.conf";
    // If the file can't be opened, the loop body never runs and the defaults stand.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line. A value can therefore
        // not contain '#'.
        line = trim(line.substr(0, line.find('#')));
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = lower(trim(line.substr(0, eq)));
        const std::string value = trim(line.substr(eq + 1));
        // Unknown keys are skipped, and a repeated key keeps its last value. The prefixed keys
        // lose their prefix: "port.1530 = 5433" stores "5433" under "1530".
        if (key == "socket_dir")
            s.socketDir = value;
        else if (key == "port")
            s.port = value;
        else if (key == "database")
            s.database = lower(value);
        else if (key == "tnsnames")
            s.tnsnames = value;
        else if (key.rfind("port.", 0) == 0)
            s.ports[key.substr(5)] = value;
        else if (key.rfind("service.", 0) == 0)
            s.services[key.substr(8)] = lower(value);
    }
    // Read after the file so that the environment wins.
    if (!env("ZEPIK_DB_SOCKET_DIR").empty())
        s.socketDir = env("ZEPIK_DB_SOCKET_DIR");
    if (!env("ZEPIK_DB_PORT").empty())
        s.port = env("ZEPIK_DB_PORT");
    return s;
}

// The first value of KEY=value anywhere in a descriptor; the text must have balanced parentheses.
struct Descriptor {
    std::map<std::string, std::string> values;  // first occurrence of each key, key upper-case
};

Descriptor parseDescriptor(std::string_view text)
{
    Descriptor d;
    int depth = 0;
    std::string key, value;
    bool inValue = false;
    // Only innermost pairs are stored. In "(ADDRESS=(HOST=h)(PORT=1521))" the parenthesis before
    // HOST discards the pending ADDRESS, and the last one closes with inValue false, which leaves
    // HOST and PORT.
    for (char c : text) {
        if (c == '(') {
            ++depth;
            key.clear();
            value.clear();
            inValue = false;
        } else if (c == ')') {
            if (--depth < 0)
                unresolved();
            if (inValue && !key.empty()) {
                std::string k = trim(key);
                std::transform(k.begin(), k.end(), k.begin(), [](unsigned char ch) { return std::toupper(ch); });
                // emplace leaves an existing entry alone, so with several addresses the first HOST
                // and PORT win.
                d.values.emplace(k, trim(value));
            }
            inValue = false;
            key.clear();
        } else if (c == '=' && depth > 0 && !inValue) {
            // Only the first '=' of a pair gets here; a later one becomes part of the value.
            inValue = true;
            value.clear();
        } else if (inValue) {
            value += c;
        } else {
            key += c;
        }
    }
    if (depth != 0 || d.values.empty())
        unresolved();
    return d;
}

std::string readFile(const fs::path &p)
{
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

fs::path tnsNamesFile(const Settings &s)
{
    std::vector<fs::path> folders;
    // A configured file is returned without a test for existence. If it is missing, it reads as
    // empty text and the alias lookup fails with the usual error.
    if (!s.tnsnames.empty())
        return s.tnsnames;
    if (!env("TNS_ADMIN").empty())
        folders.emplace_back(env("TNS_ADMIN"));
    // the Oracle home is the library's folder, or ORACLE_HOME; its file is in Network/Admin
    std::vector<fs::path> homes{libraryFolder()};
    if (!env("ORACLE_HOME").empty())
        homes.emplace_back(env("ORACLE_HOME"));
    for (const auto &home : homes) {
        // Both spellings are tried because file names can be case-sensitive.
        folders.push_back(home / "network" / "admin");
        folders.push_back(home / "Network" / "Admin");
        folders.push_back(home);
    }
    for (const auto &folder : folders)
        for (const char *name : {"tnsnames.ora", "TNSNames.ora", "TNSNAMES.ORA"})
            if (fs::exists(folder / name))
                return folder / name;
    return {};
}

// The descriptor of an alias: "ALIAS[, ALIAS2] = (DESCRIPTION = ...)" at depth 0, # comments.
std::string lookUpAlias(std::string_view alias, const Settings &s)
{
    const fs::path file = tnsNamesFile(s);
    if (file.empty())
        unresolved();
    const std::string text = readFile(file);
    const std::string wanted = lower(std::string(alias));
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '#') {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        // names up to "=", then the parenthesised body
        const auto eq = text.find('=', i);
        if (eq == std::string::npos)
            break;
        std::vector<std::string> names;
        std::stringstream ss(text.substr(i, eq - i));
        std::string name;
        while (std::getline(ss, name, ','))
            names.push_back(lower(trim(name)));
        size_t j = text.find('(', eq);
        if (j == std::string::npos)
            break;
        // Finds the parenthesis that closes the one at j. If there is none, k stops at the end of
        // the text and parseDescriptor later rejects the unbalanced body.
        int depth = 0;
        size_t k = j;
        for (; k < text.size(); ++k) {
            if (text[k] == '(')
                ++depth;
            else if (text[k] == ')' && --depth == 0)
                break;
        }
        const std::string body = text.substr(j, k - j + 1);
        // An entry also matches by the part before its first dot: "sales" finds "SALES.WORLD", but
        // "sales.world" does not find "SALES".
        for (const auto &n : names)
            if (n == wanted || n.substr(0, n.find('.')) == wanted)
                return body;
        i = k + 1;
    }
    unresolved();
}

bool isLocalHost(const std::string &host)
{
    const std::string h = lower(host);
    if (h.empty() || h == "localhost" || h == "127.0.0.1" || h == "::1" || h == ".")
        return true;
    char name[256] = {};
    // One byte is held back so that the zero-filled buffer stays terminated even when the name is
    // cut short.
    gethostname(name, sizeof name - 1);
    return h == lower(name) || h == lower(std::string(name).substr(0, std::string(name).find('.')));
}

}  // namespace

ServerAddress resolveServer(std::string_view name)
{
    const Settings s = loadSettings();
    const std::string given = trim(name);
    ServerAddress a;
    a.display = given;
    std::string host, port, service;
    if (!given.empty()) {
        const std::string text = given.front() == '(' ? given : lookUpAlias(given, s);
        const Descriptor d = parseDescriptor(text);
        auto get = [&](const char *k) {
            auto it = d.values.find(k);
            return it == d.values.end() ? std::string() : it->second;
        };
        host = get("HOST");
        port = get("PORT");
        service = !get("SERVICE_NAME").empty() ? get("SERVICE_NAME") : get("SID");
        if (service.empty())
            unresolved();
        // Checked before the port is mapped, so a port that isn't a number is reported as an
        // unresolvable name.
        if (!port.empty() && !std::all_of(port.begin(), port.end(), ::isdigit))
            unresolved();
    }
    const bool local = isLocalHost(host);
    // libpq takes a host that starts with a slash as a socket folder. An empty host counts as
    // local, which covers both an empty name and a descriptor without HOST.
    a.host = local ? (fs::is_directory(s.socketDir) ? s.socketDir : "localhost") : host;
    // This test comes before the port map, so a "port.1521" setting has no effect.
    if (port.empty() || port == "1521")
        a.port = s.port;
    else if (auto it = s.ports.find(port); it != s.ports.end())
        a.port = it->second;
    else
        a.port = port;
    // "SALES.WORLD" becomes "sales", which the service map may then rename. The map is applied to
    // the default database too.
    a.database = service.empty() ? s.database : lower(service.substr(0, service.find('.')));
    if (auto it = s.services.find(a.database); it != s.services.end())
        a.database = it->second;
    if (a.database.empty())
        unresolved();  // ".WORLD" names no database: the server would take the user's name for one
    return a;
}

}  // namespace oci
