#pragma once
// The file store behind TRegistry: one file per root under the configuration folder
// ($XDG_CONFIG_HOME/zepik/, by default ~/.config/zepik/), in the style of a .reg export:
//
//   [SOFTWARE\VESK Sistem\ZEPIK\OrgJedinica]
//   "Server"="baza1"
//   "Nivo"=dword:00000002
//
// Keys and value names keep the spelling they were created with and are found without regard
// to case. Every change is written to the file at once (through a temporary file and a rename).

#include "platform/core/ansistring.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace regstore {

enum class ValueType { String, Integer };

struct Value {
    String name;
    ValueType type = ValueType::String;
    String text;
    std::int32_t number = 0;
};

struct Key {
    String name;
    std::map<String, std::unique_ptr<Key>> subkeys;  // by upper-case name
    std::map<String, Value> values;                  // by upper-case name
};

// The configuration folder holding the root files; tests replace it. An empty folder restores
// the default. Returns the previous replacement.
String SetConfigFolder(const String &folder);
String ConfigFolder();

// A root's whole tree ("HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"), read from its file.
// Callers hold the lock while they use it.
class Root {
public:
    explicit Root(const String &rootName);

    // The key at a path of "\"-separated names (empty path = the root); null when missing.
    Key *find(const String &path);
    // As find, creating missing keys; null only when the path is malformed (a name with a
    // control character).
    Key *create(const String &path);
    bool remove(const String &path);  // with everything below it
    // Writes the tree to the file; false when the file cannot be written.
    bool save();

private:
    void load();

    String fileName_;
    Key tree_;
};

// Guards every root; recursive so that a TRegistry call may nest another.
std::recursive_mutex &storeMutex();

// The process-wide root of that name, loaded on first use (and again after SetConfigFolder).
Root &root(const String &rootName);

}  // namespace regstore
