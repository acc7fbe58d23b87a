#pragma once
// TIniFile: Windows-style profile files with our own line parser. Sections and keys match in
// any case; a value is everything after the first "=", blanks trimmed, kept whole (commas,
// backslashes, quotes inside); one pair of enclosing double quotes is removed. Lines starting
// with ";" are comments. The file is in the system's code page, its name goes through the path
// mapping (files.h), every write goes to the file at once and every call sees the file as it is
// (it is read again when it changed). Writes that fail raise EIniFileException, and so does a
// name or value the file could not give back as written (a line break anywhere, "]" in a
// section, "=" in a key); a value with blanks at either end is written between quotes.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/core/numeric.h"
#include "platform/core/object.h"

#include <functional>
#include <vector>

class TStrings;

class TIniFile : public TObject {
public:
    explicit TIniFile(const String &fileName);

    const String &FileName() const { return fileName_; }

    String ReadString(const String &section, const String &ident, const String &def) const;
    int ReadInteger(const String &section, const String &ident, int def) const;
    bool ReadBool(const String &section, const String &ident, bool def) const;
    // Raise EInOutError when the file cannot be written.
    void WriteString(const String &section, const String &ident, const String &value);
    void WriteInteger(const String &section, const String &ident, int value);
    void WriteBool(const String &section, const String &ident, bool value);

    // The key names of a section, its "key=value" lines, or the section names.
    void ReadSection(const String &section, TStrings *strings) const;
    void ReadSectionValues(const String &section, TStrings *strings) const;
    void ReadSections(TStrings *strings) const;
    bool SectionExists(const String &section) const;
    bool ValueExists(const String &section, const String &ident) const;
    void EraseSection(const String &section);
    void DeleteKey(const String &section, const String &ident);
    void UpdateFile() {}

private:
    struct Line {
        String text;
        String section;  // set on section lines
        String key;      // set on key lines
        String value;
    };

    void refresh() const;  // reads the file again when it changed since it was last read
    void save();
    void checkWritable(const String &section, const String &ident, const String &value) const;
    int sectionLine(const String &section) const;  // -1 when absent
    int keyLine(const String &section, const String &ident) const;
    int sectionEnd(int sectionLine) const;  // the line after its last key or comment
    void forEachKey(const String &section, const std::function<void(const Line &)> &visit) const;

    String fileName_;
    mutable std::vector<Line> lines_;
    mutable TDateTime stamp_ = -1;  // the file's time and size when last read or written
    mutable Int64 size_ = -1;
};
