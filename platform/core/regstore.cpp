/*
 * Keeps each root as a tree of keys in memory, mirrored in a text file. The first root() call for
 * a name builds a Root, whose constructor parses the file. After that find, create and remove walk
 * the tree one path part at a time by upper-case name, and save writes the whole tree out again.
 * Changing the tree does not touch the disk until the caller calls save. Root's own methods take
 * no lock, so callers hold storeMutex around them and around their use of the keys returned.
 */
#include "platform/core/regstore.h"

#include "platform/core/qtstring_p.h"
#include "platform/core/system.h"
#include "platform/core/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <mutex>

namespace regstore {

namespace {

// A local static is built on first use, so callers do not depend on the order in which source
// files are initialized.
String &configFolderOverride()
{
    static String folder;
    return folder;
}

std::map<String, std::unique_ptr<Root>> &roots()
{
    static std::map<String, std::unique_ptr<Root>> all;
    return all;
}

// Empty parts are dropped: "\A\\B\" gives A and B, and "\" alone gives no parts, which means the
// root itself.
std::vector<String> splitPath(const String &path)
{
    std::vector<String> parts;
    std::u16string part;
    for (char16_t c : path.utf16()) {
        if (c == u'\\') {
            if (!part.empty())
                parts.push_back(String(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(String(part));
    return parts;
}

// "..." with \\, \" and \n escaped, as a .reg file writes strings.
std::u16string quoted(const String &s)
{
    std::u16string out = u"\"";
    for (char16_t c : s.utf16()) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        // Line breaks must be escaped because load splits the file into lines before it looks at
        // quotes.
        if (c == u'\n') {
            out += u"\\n";
            continue;
        }
        if (c == u'\r') {
            out += u"\\r";
            continue;
        }
        out += c;
    }
    return out + u"\"";
}

// Reads a quoted string at pos; returns false when it is malformed.
bool unquote(const std::u16string &line, size_t &pos, String &result)
{
    // On success pos stands just past the closing quote, where load expects the "=". On failure
    // result is untouched.
    if (pos >= line.size() || line[pos] != u'"')
        return false;
    std::u16string out;
    for (++pos; pos < line.size(); ++pos) {
        char16_t c = line[pos];
        if (c == u'"') {
            ++pos;
            result = String(std::move(out));
            return true;
        }
        if (c == u'\\' && pos + 1 < line.size()) {
            c = line[++pos];
            // Any escaped character other than n and r stands for itself, which covers the
            // backslash and the quote.
            c = c == u'n' ? u'\n' : c == u'r' ? u'\r' : c;
        }
        out += c;
    }
    return false;
}

void writeKey(std::u16string &out, const Key &key, const std::u16string &path)
{
    // A key that has only subkeys gets no heading, since their full paths create it again on
    // loading. A key with neither values nor subkeys needs one, or it would be lost.
    if (!path.empty() && (!key.values.empty() || key.subkeys.empty())) {
        out += u"[" + path + u"]\n";
        for (const auto &[upper, value] : key.values) {
            out += quoted(value.name) + u"=";
            if (value.type == ValueType::String) {
                out += quoted(value.text);
            } else {
                char hex[16];
                // Written as unsigned, so -1 becomes ffffffff.
                std::snprintf(hex, sizeof hex, "%08x", static_cast<std::uint32_t>(value.number));
                out += u"dword:" + String(hex).utf16();
            }
            out += u"\n";
        }
        out += u"\n";
    }
    for (const auto &[upper, sub] : key.subkeys)
        writeKey(out, *sub, path.empty() ? sub->name.utf16() : path + u"\\" + sub->name.utf16());
}

// A key name stands alone on its file line between brackets: a control character (a line
// break above all) would split that line and hand the key's values to another key.
bool validKeyName(const String &name)
{
    for (char16_t c : name.utf16())
        if (c < u' ' || c == u'\x7f')
            return false;
    return true;
}

}  // namespace

std::recursive_mutex &storeMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

String SetConfigFolder(const String &folder)
{
    const std::lock_guard lock(storeMutex());
    String old = configFolderOverride();
    configFolderOverride() = folder;
    // Drops the loaded trees so that the next root() reads from the new folder. References and key
    // pointers obtained earlier are invalid from here on.
    roots().clear();
    return old;
}

String ConfigFolder()
{
    if (!configFolderOverride().IsEmpty())
        return configFolderOverride();
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

Root &root(const String &rootName)
{
    const std::lock_guard lock(storeMutex());
    // Spellings that differ in case share one tree; the file is named after the spelling asked for
    // first.
    auto &slot = roots()[UpperCase(rootName)];
    if (!slot)
        slot = std::make_unique<Root>(rootName);
    return *slot;
}

Root::Root(const String &rootName) : fileName_(ConfigFolder() + "/" + rootName + ".reg") { load(); }

Key *Root::find(const String &path)
{
    Key *key = &tree_;
    for (const String &part : splitPath(path)) {
        const auto it = key->subkeys.find(AnsiUpperCase(part));
        if (it == key->subkeys.end())
            return nullptr;
        key = it->second.get();
    }
    return key;
}

Key *Root::create(const String &path)
{
    // Every name is checked before the first key is made, so a malformed path leaves no partial
    // branch behind.
    const std::vector<String> parts = splitPath(path);
    for (const String &part : parts)
        if (!validKeyName(part))
            return nullptr;
    Key *key = &tree_;
    for (const String &part : parts) {
        auto &slot = key->subkeys[AnsiUpperCase(part)];
        // An existing key keeps the spelling it was created with.
        if (!slot) {
            slot = std::make_unique<Key>();
            slot->name = part;
        }
        key = slot.get();
    }
    return key;
}

bool Root::remove(const String &path)
{
    std::vector<String> parts = splitPath(path);
    // The root itself cannot be removed.
    if (parts.empty())
        return false;
    const String last = AnsiUpperCase(parts.back());
    parts.pop_back();
    Key *parent = &tree_;
    for (const String &part : parts) {
        const auto it = parent->subkeys.find(AnsiUpperCase(part));
        if (it == parent->subkeys.end())
            return false;
        parent = it->second.get();
    }
    // The map owns the key, so erasing it frees the whole branch below.
    return parent->subkeys.erase(last) > 0;
}

void Root::load()
{
    // A file that cannot be opened, as before the first save, leaves the tree empty.
    QFile file(toQString(fileName_));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const String text = String(file.readAll().toStdString());
    Key *current = nullptr;
    const std::u16string &t = text.utf16();
    size_t start = 0;
    while (start < t.size()) {
        size_t end = t.find(u'\n', start);
        if (end == std::u16string::npos)
            end = t.size();
        std::u16string line = t.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            // For a malformed name create returns null, and the values that follow are skipped
            // until the next good heading.
            current = create(String(line.substr(1, line.size() - 2)));
            continue;
        }
        size_t pos = 0;
        Value value;
        if (!current || !unquote(line, pos, value.name) || pos >= line.size() || line[pos] != u'=')
            continue;
        ++pos;
        if (line.compare(pos, 6, u"dword:") == 0) {
            value.type = ValueType::Integer;
            bool ok = false;
            // Parsed as unsigned because a signed parse rejects anything above 7fffffff; ffffffff
            // becomes 4294967295 and then -1.
            value.number = std::int32_t(toQString(String(line.substr(pos + 6))).toUInt(&ok, 16));
            if (!ok)
                continue;
        } else if (!unquote(line, pos, value.text)) {
            continue;
        }
        current->values[AnsiUpperCase(value.name)] = value;
    }
}

bool Root::save()
{
    std::u16string out;
    writeKey(out, tree_, u"");
    // The folder may not exist yet, and opening the file would then fail.
    QDir().mkpath(QFileInfo(toQString(fileName_)).path());
    QSaveFile file(toQString(fileName_));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::fromStdString(String(std::move(out)).toUtf8()));
    // The old file is replaced only here. commit also fails if the write above did, so that result
    // needs no check of its own.
    return file.commit();
}

}  // namespace regstore
