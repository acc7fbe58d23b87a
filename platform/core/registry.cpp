/*
 * Gives registry-style access to the key trees held in regstore. An object holds just a root, the
 * path of the open key and two flags, with no pointer into the tree, so each call finds the key
 * again by its path while it holds the store mutex. A key deleted through another object is
 * therefore simply not found. Calls that change the tree also save the whole root, and reading or
 * writing a value needs a key opened first.
 */
#include "platform/core/registry.h"

#include "platform/core/errors.h"
#include "platform/core/lists.h"
#include "platform/core/regstore.h"
#include "platform/core/text.h"

namespace {

const char *const GetDataFailed = "Failed to get data for '%s'";
const char *const SetDataFailed = "Failed to set data for '%s'";
const char *const InvalidDataType = "Invalid data type for '%s'";

}  // namespace

void TRegistry::SetRootKey(HKEY root)
{
    // The open path belongs to the old root; kept, it would point into the new root's tree.
    CloseKey();
    root_ = root;
}

String TRegistry::rootName() const { return root_ == HKEY_LOCAL_MACHINE ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER"; }

String TRegistry::absolute(const String &key) const
{
    // Strings count from 1, so key[1] is the first character and the empty test must come before
    // it. With "SOFTWARE\App" open, "Sub" becomes "SOFTWARE\App\Sub", while "\Sub" is returned
    // unchanged and splitPath later drops its leading separator.
    if (!key.IsEmpty() && key[1] == u'\\')
        return key;
    return open_ && !current_.IsEmpty() ? current_ + "\\" + key : key;
}

bool TRegistry::OpenKey(const String &key, bool canCreate)
{
    // Held for the whole call, because SetConfigFolder on another thread would destroy the root in
    // use. root() locks the same mutex again, which works as it is recursive.
    const std::lock_guard lock(regstore::storeMutex());
    regstore::Root &root = regstore::root(rootName());
    const String path = absolute(key);
    if (!root.find(path)) {
        if (!canCreate || !root.create(path) || !root.save())
            return false;
    }
    // The state changes only after success, so a failed open leaves the previous key open.
    current_ = path;
    open_ = true;
    readOnly_ = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const String &key)
{
    if (!OpenKey(key, false))
        return false;
    // Must follow OpenKey, which clears the flag.
    readOnly_ = true;
    return true;
}

void TRegistry::CloseKey()
{
    current_ = String();
    open_ = false;
    readOnly_ = false;
}

bool TRegistry::CreateKey(const String &key)
{
    const std::lock_guard lock(regstore::storeMutex());
    regstore::Root &root = regstore::root(rootName());
    // The open key stays as it was. A key that already exists counts as success too.
    return root.create(absolute(key)) && root.save();
}

bool TRegistry::DeleteKey(const String &key)
{
    const std::lock_guard lock(regstore::storeMutex());
    regstore::Root &root = regstore::root(rootName());
    // A missing key or an empty path makes remove return false, and then nothing is written.
    return root.remove(absolute(key)) && root.save();
}

bool TRegistry::KeyExists(const String &key) const
{
    const std::lock_guard lock(regstore::storeMutex());
    return regstore::root(rootName()).find(absolute(key)) != nullptr;
}

void TRegistry::requireOpen() const
{
    if (!open_)
        throw ERegistryException("No key is open");
}

namespace {

// The caller must hold the store mutex for as long as it uses the result, which points into the
// tree.
const regstore::Value *findValue(const String &rootName, const String &path, const String &name)
{
    const regstore::Key *key = regstore::root(rootName).find(path);
    if (!key)
        return nullptr;
    const auto it = key->values.find(AnsiUpperCase(name));
    return it == key->values.end() ? nullptr : &it->second;
}

}  // namespace

bool TRegistry::ValueExists(const String &name) const
{
    const std::lock_guard lock(regstore::storeMutex());
    // Without an open key the answer is false, where the Read methods raise.
    return open_ && findValue(rootName(), current_, name);
}

TRegDataType TRegistry::GetDataType(const String &name) const
{
    const std::lock_guard lock(regstore::storeMutex());
    const regstore::Value *value = open_ ? findValue(rootName(), current_, name) : nullptr;
    if (!value)
        return rdUnknown;
    return value->type == regstore::ValueType::String ? rdString : rdInteger;
}

bool TRegistry::DeleteValue(const String &name)
{
    const std::lock_guard lock(regstore::storeMutex());
    regstore::Root &root = regstore::root(rootName());
    // A closed or read-only key ends up as null here, so the call returns false instead of raising
    // as a write does.
    regstore::Key *key = open_ && !readOnly_ ? root.find(current_) : nullptr;
    return key && key->values.erase(AnsiUpperCase(name)) > 0 && root.save();
}

void TRegistry::GetKeyNames(TStrings *strings) const
{
    const std::lock_guard lock(regstore::storeMutex());
    // Cleared before the lookup, so a closed or deleted key gives an empty list rather than the
    // caller's old lines.
    strings->Clear();
    if (const regstore::Key *key = open_ ? regstore::root(rootName()).find(current_) : nullptr)
        for (const auto &[upper, sub] : key->subkeys)
            strings->Add(sub->name);
}

void TRegistry::GetValueNames(TStrings *strings) const
{
    const std::lock_guard lock(regstore::storeMutex());
    strings->Clear();
    if (const regstore::Key *key = open_ ? regstore::root(rootName()).find(current_) : nullptr)
        for (const auto &[upper, value] : key->values)
            strings->Add(value.name);
}

bool TRegistry::HasSubKeys() const
{
    const std::lock_guard lock(regstore::storeMutex());
    const regstore::Key *key = open_ ? regstore::root(rootName()).find(current_) : nullptr;
    return key && !key->subkeys.empty();
}

String TRegistry::ReadString(const String &name) const
{
    const std::lock_guard lock(regstore::storeMutex());
    requireOpen();
    const regstore::Value *value = findValue(rootName(), current_, name);
    if (!value)
        return String();
    if (value->type != regstore::ValueType::String)
        throw ERegistryException(Format(InvalidDataType, {name}));
    return value->text;
}

int TRegistry::ReadInteger(const String &name) const
{
    const std::lock_guard lock(regstore::storeMutex());
    requireOpen();
    const regstore::Value *value = findValue(rootName(), current_, name);
    if (!value)
        throw ERegistryException(Format(GetDataFailed, {name}));
    if (value->type != regstore::ValueType::Integer)
        throw ERegistryException(Format(InvalidDataType, {name}));
    return value->number;
}

bool TRegistry::ReadBool(const String &name) const { return ReadInteger(name) != 0; }

namespace {

void writeValue(const String &rootName, const String &path, bool readOnly, regstore::Value value)
{
    const std::lock_guard lock(regstore::storeMutex());
    regstore::Root &root = regstore::root(rootName);
    // The key may have been deleted since it was opened; writing then raises and does not create
    // it again.
    regstore::Key *key = readOnly ? nullptr : root.find(path);
    if (!key)
        throw ERegistryException(Format(SetDataFailed, {value.name}));
    const String upper = AnsiUpperCase(value.name);
    const auto old = key->values.find(upper);
    if (old != key->values.end())
        value.name = old->second.name;  // the first spelling stays
    // Replaces the whole value, type included, so writing an integer over a string changes what
    // GetDataType reports.
    key->values[upper] = value;
    if (!root.save())
        throw ERegistryException(Format(SetDataFailed, {value.name}));
}

}  // namespace

void TRegistry::WriteString(const String &name, const String &value)
{
    // Checked first so that a closed key raises "No key is open" and not the message about failed
    // data.
    requireOpen();
    writeValue(rootName(), current_, readOnly_, {name, regstore::ValueType::String, value, 0});
}

void TRegistry::WriteInteger(const String &name, int value)
{
    requireOpen();
    writeValue(rootName(), current_, readOnly_, {name, regstore::ValueType::Integer, String(), value});
}

void TRegistry::WriteBool(const String &name, bool value) { WriteInteger(name, value ? 1 : 0); }
