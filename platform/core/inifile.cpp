/*
 * Keeps the file as a list of lines, each holding its raw text and whatever section, key or value
 * was parsed from it. Reads and edits first pass through refresh(), which loads the file again
 * only when its time or size differs; sectionLine, keyLine and forEachKey then scan the list
 * without refreshing. Edits change the list and save() writes the raw texts back, so comments,
 * blank lines and unparsed lines survive a write.
 */
#include "platform/core/inifile.h"

#include "platform/core/codepage.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

bool hasLineBreak(const String &s) { return Pos("\r", s) > 0 || Pos("\n", s) > 0; }

// The text after "=": a value the reader would trim or unquote goes between quotes.
String storedValue(const String &value)
{
    // A value already in quotes gets a second pair, because the reader strips one: "a" is stored
    // as ""a"" and comes back as "a" with its quotes.
    const bool quoted = value.Length() >= 2 && value[1] == u'"' && value[value.Length()] == u'"';
    return quoted || Trim(value) != value ? "\"" + value + "\"" : value;
}

}  // namespace

TIniFile::TIniFile(const String &fileName) : fileName_(fileName) { refresh(); }

void TIniFile::refresh() const
{
    const TDateTime stamp = FileDateTime(fileName_);
    const Int64 size = FileSize(fileName_);
    if (stamp == stamp_ && size == size_)
        return;
    stamp_ = stamp;
    size_ = size;
    lines_.clear();
    std::ifstream in(MapPath(fileName_).toUtf8(), std::ios::binary);
    // A file that cannot be opened leaves the list empty, so reads give their defaults and a write
    // starts a new file.
    if (!in)
        return;
    std::stringstream bytes;
    bytes << in.rdbuf();
    TStringList text;
    text.SetText(FromCp1250(bytes.str()));
    for (int i = 0; i < text.Count(); ++i) {
        Line line;
        line.text = text[i];
        const String trimmed = Trim(line.text);
        if (trimmed.IsEmpty() || trimmed[1] == u';') {
            // a blank line or a comment
        } else if (trimmed[1] == u'[') {
            // Text after "]" is ignored, and without a "]" the name runs to the end. "[Net] x"
            // copies 5 - 2 = 3 characters and "[Net" copies 4 + 1 - 2 = 3, both giving "Net".
            const int close = Pos("]", trimmed);
            line.section = Trim(Copy(trimmed, 2, (close > 0 ? close : trimmed.Length() + 1) - 2));
        } else if (const int eq = Pos("=", trimmed); eq > 1) {
            // With eq above 1 the key cannot be empty. Lines with no "=" or with nothing before it
            // keep an empty key, which is how forEachKey knows to skip them.
            line.key = Trim(Copy(trimmed, 1, eq - 1));
            String value = Trim(Copy(trimmed, eq + 1, trimmed.Length()));
            if (value.Length() >= 2 && value[1] == u'"' && value[value.Length()] == u'"')
                value = Copy(value, 2, value.Length() - 2);
            line.value = value;
        }
        lines_.push_back(std::move(line));
    }
}

void TIniFile::save()
{
    std::string bytes;
    for (const Line &line : lines_)
        bytes += ToCp1250(line.text) + "\r\n";
    const std::string path = MapPath(fileName_).toUtf8();
    std::FILE *file = std::fopen(path.c_str(), "wb");
    const bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a short write, and a failed close counts as a failed write,
    // since buffered bytes may reach the disk only then.
    const bool closed = file && std::fclose(file) == 0;
    if (!ok || !closed)
        throw EIniFileException(Format("Unable to write to %s", {fileName_}));
    // Taken after the close, when time and size are final, so that our own write does not cause
    // another read.
    stamp_ = FileDateTime(fileName_);
    size_ = FileSize(fileName_);
}

int TIniFile::sectionLine(const String &section) const
{
    for (size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].section.IsEmpty() && AnsiSameText(lines_[i].section, section))
            return int(i);
    return -1;
}

// Blank lines at the end of the section are left out, so a new key lands before them. With the
// header at 4, keys at 5 and 6, a blank at 7 and the next header at 8, this returns 7.
int TIniFile::sectionEnd(int sectionLine) const
{
    int end = sectionLine + 1;
    int last = end;
    for (; end < int(lines_.size()) && lines_[size_t(end)].section.IsEmpty(); ++end)
        if (!Trim(lines_[size_t(end)].text).IsEmpty())
            last = end + 1;
    return last;
}

int TIniFile::keyLine(const String &section, const String &ident) const
{
    int found = -1;
    forEachKey(section, [&](const Line &line) {
        // The first match wins when a key is repeated. The subtraction gives an index only because
        // forEachKey passes the element of lines_ itself, not a copy.
        if (found < 0 && AnsiSameText(line.key, ident))
            found = int(&line - lines_.data());
    });
    return found;
}

String TIniFile::ReadString(const String &section, const String &ident, const String &def) const
{
    refresh();
    const int line = keyLine(section, ident);
    return line < 0 ? def : lines_[size_t(line)].value;
}

int TIniFile::ReadInteger(const String &section, const String &ident, int def) const
{
    return StrToIntDef(ReadString(section, ident, String()), def);
}

bool TIniFile::ReadBool(const String &section, const String &ident, bool def) const
{
    // Any number other than 0 is true; text that is not a number gives the default.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TIniFile::checkWritable(const String &section, const String &ident, const String &value) const
{
    auto refuse = [&](const char *what, const String &text) {
        throw EIniFileException(Format("Invalid %s \"%s\" for %s", {String(what), text, fileName_}));
    };
    if (section.IsEmpty() || Trim(section) != section || Pos("]", section) > 0 || hasLineBreak(section))
        refuse("section", section);
    // A key starting with ";" would be read back as a comment and one starting with "[" as a
    // section. The empty test must come first, because ident[1] needs a character.
    if (ident.IsEmpty() || Trim(ident) != ident || Pos("=", ident) > 0 || hasLineBreak(ident) || ident[1] == u';' ||
        ident[1] == u'[')
        refuse("key", ident);
    if (hasLineBreak(value))
        refuse("value", value);
}

void TIniFile::WriteString(const String &section, const String &ident, const String &value)
{
    checkWritable(section, ident, value);
    refresh();
    Line line;
    line.text = ident + "=" + storedValue(value);
    line.key = ident;
    line.value = value;
    // An existing line is replaced whole, so its old spacing around "=" is lost. Otherwise the key
    // joins its section, or a new section is added at the end, set off by a blank line.
    if (const int existing = keyLine(section, ident); existing >= 0) {
        lines_[size_t(existing)] = std::move(line);
    } else if (const int start = sectionLine(section); start >= 0) {
        lines_.insert(lines_.begin() + sectionEnd(start), std::move(line));
    } else {
        if (!lines_.empty() && !Trim(lines_.back().text).IsEmpty())
            lines_.push_back(Line{});
        Line header;
        header.text = "[" + section + "]";
        header.section = section;
        lines_.push_back(std::move(header));
        lines_.push_back(std::move(line));
    }
    save();
}

void TIniFile::WriteInteger(const String &section, const String &ident, int value)
{
    WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(const String &section, const String &ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

// Covers only the first section of that name. The visitor gets references into lines_, so it must
// not add or remove lines.
void TIniFile::forEachKey(const String &section, const std::function<void(const Line &)> &visit) const
{
    if (const int start = sectionLine(section); start >= 0)
        for (size_t i = size_t(start) + 1; i < lines_.size() && lines_[i].section.IsEmpty(); ++i)
            if (!lines_[i].key.IsEmpty())
                visit(lines_[i]);
}

void TIniFile::ReadSection(const String &section, TStrings *strings) const
{
    refresh();
    const TUpdateGuard guard(*strings);
    strings->Clear();
    forEachKey(section, [&](const Line &line) { strings->Add(line.key); });
}

void TIniFile::ReadSectionValues(const String &section, TStrings *strings) const
{
    refresh();
    const TUpdateGuard guard(*strings);
    strings->Clear();
    forEachKey(section, [&](const Line &line) { strings->Add(line.key + "=" + line.value); });
}

void TIniFile::ReadSections(TStrings *strings) const
{
    refresh();
    const TUpdateGuard guard(*strings);
    strings->Clear();
    for (const Line &line : lines_)
        if (!line.section.IsEmpty())
            strings->Add(line.section);
}

bool TIniFile::SectionExists(const String &section) const
{
    refresh();
    return sectionLine(section) >= 0;
}

bool TIniFile::ValueExists(const String &section, const String &ident) const
{
    refresh();
    return keyLine(section, ident) >= 0;
}

void TIniFile::EraseSection(const String &section)
{
    refresh();
    const int start = sectionLine(section);
    if (start < 0)
        return;
    // Goes up to the next header, unlike sectionEnd, so trailing blank lines and comments are
    // erased with the section.
    int end = start + 1;
    while (end < int(lines_.size()) && lines_[size_t(end)].section.IsEmpty())
        ++end;
    lines_.erase(lines_.begin() + start, lines_.begin() + end);
    save();
}

void TIniFile::DeleteKey(const String &section, const String &ident)
{
    refresh();
    const int line = keyLine(section, ident);
    if (line < 0)
        return;
    lines_.erase(lines_.begin() + line);
    save();
}
