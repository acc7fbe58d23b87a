#include "reportengine/repLegacy.h"

#include "platform/core/filer.h"
#include "platform/core/formatsettings.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "reportengine/repUtils.h"

#include <initializer_list>

namespace {

// A property line "  Name = value" whose value has no point gets ".0".
void appendPointZero(TStrings *lines, int index)
{
    const String line = lines->Get(index);
    const int equals = Pos(" = ", line);
    if (Pos(".", Copy(line, equals + 3, line.Length())) == 0)
        lines->Put(index, line + ".0");
}

bool containsAny(const String &line, std::initializer_list<const char *> texts)
{
    for (const char *text : texts)
        if (Pos(text, line) > 0)
            return true;
    return false;
}

// The first letter of a property name in an indented property line.
char16_t propertyInitial(const String &line) { return line.Length() >= 3 ? line[3] : u'\0'; }

}  // namespace

int VersionNumberOf(const String &Text)
{
    String digits;
    bool pointSeen = false;
    for (int i = 1; i <= Text.Length() && i <= 20; ++i) {
        const char16_t c = Text[i];
        if (c == u'.' && !pointSeen)
            pointSeen = true;
        else if (c >= u'0' && c <= u'9')
            digits += c;
        else
            break;
    }
    while (digits.Length() < 4)
        digits += u'0';
    return StrToInt(digits);
}

bool FixLegacyLayoutText(TStrings *Lines)
{
    static const char *const reportMeasures[] = {"ColumnWidth = ", "PaperHeight = ", "PaperWidth = ", "RowSpacing = "};
    const int count = Lines->Count();
    // The walk starts at the report's first property, below its unindented "object" line.
    const bool objectLine = count > 0 && !Lines->Get(0).IsEmpty() && Lines->Get(0)[1] != u' ';
    int line = objectLine ? 1 : 0;
    for (int wanted = 0; line < count && wanted < 4;) {
        const String text = Lines->Get(line);
        // Every report measure stands before the version: those still looked for are missing,
        // and the walk must not pass the line the components' measures start after.
        if (Pos("Version", text) > 0)
            break;
        // A line holding a later measure means the ones before it are missing.
        int found = wanted;
        while (found < 4 && Pos(reportMeasures[found], text) == 0)
            ++found;
        if (found < 4) {
            appendPointZero(Lines, line++);
            wanted = found + 1;
        } else if (wanted == 0 && propertyInitial(text) > u'C') {
            ++wanted;  // past where ColumnWidth would stand: the layout has none
        } else if (wanted == 3 && propertyInitial(text) > u'R') {
            break;  // past where RowSpacing would stand
        } else {
            ++line;
        }
    }
    while (line < count && Pos("Version", Lines->Get(line)) == 0)
        ++line;
    for (; line < count; ++line)
        if (containsAny(Lines->Get(line), {" Left = ", " Top = ", " Width = ", " Height = "}))
            appendPointZero(Lines, line);
    return true;
}

void LocalizeDecimalPoints(TStrings *Lines)
{
    for (int i = 0; i < Lines->Count(); ++i) {
        String line = Lines->Get(i);
        const int point = Pos(".", line);
        if (point > 0) {
            line[point] = FormatSettings().DecimalSeparator;
            Lines->Put(i, line);
        }
    }
}

void IgnoreLegacyProperty(TFiler *Filer, const String &Name, TRepLegacyValue Kind)
{
    const auto read = [Kind](TReader &Reader) {
        switch (Kind) {
        case lvBoolean: Reader.ReadBoolean(); return;
        case lvIdent: Reader.ReadIdent(); return;
        case lvNumber: ReadNumberValue(Reader); return;
        case lvString: Reader.ReadString(); return;
        }
    };
    Filer->DefineProperty(Name, read, nullptr, false);
}

void ReadLegacyProperty(TFiler *Filer, const String &Name, String &Into, TRepLegacyValue Kind)
{
    const auto read = [&Into, Kind](TReader &Reader) {
        Into = Kind == lvIdent ? Reader.ReadIdent() : Reader.ReadString();
    };
    Filer->DefineProperty(Name, read, nullptr, false);
}
