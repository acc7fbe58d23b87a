#pragma once
// TRegistry: the platform's registry access over our file store (regstore.h), with the roots
// HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE. Key paths are "\"-separated; a path starting
// with "\" is taken from the root, any other from the open key. Names match in any case.
// A missing string value reads as ""; a missing or mistyped value read as an integer, or a
// string read from an integer value, raises ERegistryException.

#include "platform/core/ansistring.h"
#include "platform/core/object.h"

#include <cstdint>

class TStrings;

using HKEY = std::uintptr_t;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;

enum TRegDataType { rdUnknown, rdString, rdInteger };

class TRegistry : public TObject {
public:
    TRegistry() = default;
    ~TRegistry() override { CloseKey(); }

    HKEY RootKey() const { return root_; }
    void SetRootKey(HKEY root);
    const String &CurrentPath() const { return current_; }
    bool HasCurrentKey() const { return open_; }

    // Opens a key, creating it (and the keys above it) when canCreate; false when it is
    // missing and may not be created.
    bool OpenKey(const String &key, bool canCreate);
    bool OpenKeyReadOnly(const String &key);
    void CloseKey();
    bool CreateKey(const String &key);
    bool DeleteKey(const String &key);
    bool KeyExists(const String &key) const;
    bool ValueExists(const String &name) const;
    bool DeleteValue(const String &name);
    TRegDataType GetDataType(const String &name) const;
    // The names of the open key's subkeys (in order without regard to case) or values.
    void GetKeyNames(TStrings *strings) const;
    void GetValueNames(TStrings *strings) const;
    bool HasSubKeys() const;

    String ReadString(const String &name) const;
    int ReadInteger(const String &name) const;
    bool ReadBool(const String &name) const;  // an integer value, non-zero is true
    void WriteString(const String &name, const String &value);
    void WriteInteger(const String &name, int value);
    void WriteBool(const String &name, bool value);

private:
    String rootName() const;
    String absolute(const String &key) const;
    void requireOpen() const;

    HKEY root_ = HKEY_CURRENT_USER;
    String current_;
    bool open_ = false;
    bool readOnly_ = false;
};
