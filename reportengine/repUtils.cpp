/*
 * Holds independent helpers for the engine: display formats and value texts, text fitting, page
 * range parsing, picture scaling, stream measures and drawing tool colours. They share no changing
 * state; the format tables are constants, and only the default date and time formats come from the
 * global format settings. Results go back as return values or into the list, stream, field or tool
 * the caller passes in. The page range parser is the one with real inner state, collecting ranges
 * first and listing pages afterwards.
 */
#include "reportengine/repUtils.h"

#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/formatsettings.h"
#include "platform/core/lists.h"
#include "platform/core/mask.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/core/variant.h"
#include "platform/gfx/pen_brush.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Formats = std::initializer_list<std::pair<const char *, const char *>>;

// The samples are fixed texts, not computed from the formats beside them, so the two halves of a
// pair must be changed together. The order here is the order in which they are offered.
const Formats DateFormats = {
    {"3/4/95", "m/d/yy"},
    {"03/04/95", "mm/dd/yy"},
    {"03/04/1995", "mm/dd/yyyy"},
    {"4-Mar-95 ", "d-mmm-yy"},
    {"04-Mar-95 ", "dd-mmm-yy"},
    {"March 4, 1995", "mmmm d, yyyy"},
    {"3/4", "m/d"},
    {"Mar-95", "mmm-yy"},
    {"March-95", "mmmm-yy"},
};
const Formats TimeFormats = {
    {"1:30 PM", "h:nn AM/PM"},
    {"13:30", "h:nn"},
    {"1:30:55 PM", "h:nn:ss AM/PM"},
    {"13:30:55", "h:nn:ss"},
};
const Formats DateTimeFormats = {
    {"3/4/95 1:30:55 PM", "m/d/yy h:nn:ss AM/PM"},
    {"3/4/95 13:30:55", "m/d/yy h:nn:ss"},
};
const Formats NumberFormats = {
    {"-1,234", "#,0;-#,0"},
    {"-1,234.40", "#,0.00;-#,0.00"},
    {"(1,234.40)", "#,0.00;(#,0.00)"},
    {"($1,234.40)", "$#,0.00;($#,0.00)"},
    {"-$1,234.40", "$#,0.00;-$#,0.00"},
    {"-$1,234", "$#,0;-$#,0"},
    {"($1,234)", "$#,0;($#,0)"},
    {"-1234.4 %", "0 %"},
    {"-1234.40 %", "0.00 %"},
};
const Formats MaskFormats = {
    {"Phone", R"(!\(999\)\ 000\-0000;0; )"},     {"Extension", "!99999;0; "},
    {"Social Security", R"(000\-00\-0000;0; )"}, {"Short Zip Code", "00000;0; "},
    {"Long Zip Code", R"(00000\-9999;0; )"},     {"Date", "!99/99/00;0; "},
    {"Long Time", R"(!90:00:00\ >LL;0; )"},      {"Short Time", "!90:00;0; "},
};

void addFormats(TStrings *list, const Formats &formats)
{
    // The sample is made a String first; adding a character to the bare pointer would move the
    // pointer instead of appending.
    for (const auto &[sample, format] : formats)
        list->Add(String(sample) + u'\x01' + String(format));
}

}  // namespace

void FillDisplayFormats(TRepDataType DataType, TStrings *List)
{
    List->Clear();
    switch (DataType) {
    // A date and time field is also offered the pure date formats, after its own two: eleven
    // entries in all.
    case dtDateTime: addFormats(List, DateTimeFormats); [[fallthrough]];
    case dtDate: addFormats(List, DateFormats); break;
    case dtTime: addFormats(List, TimeFormats); break;
    case dtInteger:
    case dtLongint:
    case dtDouble: addFormats(List, NumberFormats); break;
    case dtString: addFormats(List, MaskFormats); break;
    default: break;
    }
}

String FormatFieldValue(const String &Format, TRepDataType DataType, const Variant &Value)
{
    // Tested before any conversion, so an absent value shows as blank and not as a zero or a date.
    if (Value.IsNull() || Value.IsEmpty())
        return "";
    const auto dateTime = [&](const String &defaultFormat) {
        return FormatDateTime(Format.IsEmpty() ? defaultFormat : Format, Value.AsDateTime());
    };
    switch (DataType) {
    case dtBoolean: return VarToStr(Value);
    case dtDate: return dateTime(FormatSettings().ShortDateFormat);
    case dtTime: return dateTime(FormatSettings().LongTimeFormat);
    case dtDateTime: return dateTime("c");
    case dtString: return FormatMaskText(Format, Value.AsString());
    case dtInteger:
    case dtLongint:
    case dtDouble:
        // All three number types go through a double, so very large whole numbers are limited to
        // its precision.
        return Format.IsEmpty() ? FloatToStrF(Value.AsFloat(), ffGeneral, 15, 0) : FormatFloat(Format, Value.AsFloat());
    default: return "";
    }
}

String PrinterSafeFontName(const String &Name)
{
    for (const char *fixedPitch : {"Courier", "MS Serif"})
        if (Name == fixedPitch)
            return "Courier New";
    for (const char *screenFont : {"Fixedsys", "Modern", "MS Sans Serif", "Small Fonts", "System", "Terminal"})
        if (Name == screenFont)
            return "Arial";
    return Name;
}

String FitTextToLength(const String &Text, int Length, int Alignment)
{
    // A negative length counts as 0 and gives an empty text.
    Length = std::max(Length, 0);
    if (Text.Length() >= Length)
        return Copy(Text, 1, Length);
    const int blanks = Length - Text.Length();
    // Seven characters centred in ten leave 3 blanks: 1 goes in front and 2 behind. An unknown
    // alignment pads behind, like 0.
    const int before = Alignment == 1 ? blanks : Alignment == 2 ? blanks / 2 : 0;
    return StringOfChar(u' ', before) + Text + StringOfChar(u' ', blanks - before);
}

void ParsePageRanges(const String &Text, TStrings *List)
{
    // The ranges typed, each from its first page to its last; a single page is a range of one,
    // and a range written backwards ("12-5") its end alone.
    std::vector<std::pair<int, int>> ranges;
    int number = -1;      // the number being read, -1 between numbers
    int finished = -1;    // the last finished number while only blanks follow it
    int rangeStart = -1;  // the start of an open range
    const auto finish = [&] {
        // The start of a range was already stored as a page of its own when its number ended, so
        // the range goes on from the page after it: "5-12" gives (5,5) and (6,12). For "12-5" the
        // smaller of 13 and 5 is taken, which leaves (12,12) and (5,5).
        ranges.emplace_back(rangeStart >= 0 ? std::min(rangeStart + 1, number) : number, number);
        rangeStart = -1;
        finished = number;
        number = -1;
    };
    for (const char16_t c : Text.utf16()) {
        if (c >= u'0' && c <= u'9') {
            // Capping after each digit keeps the product from overflowing however many digits
            // follow: "123456" grows to 12345 and then stops at 99999.
            number = std::min(MaxPageNumber, std::max(number, 0) * 10 + (c - u'0'));
            continue;
        }
        // The number must be closed before the minus is looked at, because finish sets the page a
        // range starts from and clears the previous start.
        if (number >= 0)
            finish();
        // Blanks leave the finished number standing, so "5 - 12" is a range too; after a comma it
        // is gone, and the minus in "1,-5" has no effect.
        if (c == u'-')
            rangeStart = finished;
        else if (c != u' ')
            finished = -1;
    }
    // A number at the very end of the text has no character after it to close it.
    if (number >= 0)
        finish();

    // Each page once, in ascending order.
    std::sort(ranges.begin(), ranges.end());
    TUpdateGuard<TStrings> update(*List);
    List->Clear();
    int next = 0;  // the first page not listed yet
    for (const auto &[first, last] : ranges) {
        for (int page = std::max(first, next); page <= last; ++page)
            List->Add(IntToStr(page));
        // A range inside an earlier one must not move this back. "1-5,3" sorts to (1,1), (2,5),
        // (3,3); after the second, next is 6, so the third adds nothing.
        next = std::max(next, last + 1);
    }
}

float AspectScale(int SourceWidth, int SourceHeight, int TargetWidth, int TargetHeight)
{
    if (SourceWidth <= 0 || SourceHeight <= 0)
        return 0;
    // A picture of 200 by 100 in a box of 100 by 100 has the ratios 0.5 and 1; taking 0.5 keeps
    // its width inside the box.
    return std::min(float(TargetWidth) / float(SourceWidth), float(TargetHeight) / float(SourceHeight));
}

int ReadNumberValue(TReader &Reader)
{
    if (!Reader.NextValueIsFloat())
        return Reader.ReadInteger();
    const double value = std::trunc(Reader.ReadFloat());
    // Written as a negated test so that NaN, for which both comparisons are false, is refused too.
    // Converting a value outside the range to int would be undefined.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        throw EReadError("Invalid property value");
    return int(value);
}

void DefineMeasure(TFiler *Filer, const String &Name, int &Field, const int *AncestorField)
{
    const int value = Field;
    // The reading side holds a reference, so Field must outlive the filer's use of it; it keeps
    // its old value when reading raises. The writing side uses the value copied above.
    Filer->DefineProperty(
        Name, [&Field](TReader &Reader) { Field = ReadNumberValue(Reader); },
        [value](TWriter &Writer) { Writer.WriteInteger(value); }, !AncestorField || *AncestorField != value);
}

namespace {

// None clears the brush or pen; a colour is taken, and a clear one becomes solid.
template <typename Tool, typename Style>
void takeColour(Tool &tool, TColor color, bool none, Style clear, Style solid)
{
    if (none) {
        tool.SetStyle(clear);
        return;
    }
    tool.SetColor(color);
    // Only a clear style is replaced, so a hatched brush or a dashed pen keeps its pattern when
    // its colour changes.
    if (tool.Style() == clear)
        tool.SetStyle(solid);
}

}  // namespace

void SetBrushBackground(TBrush &Brush, TColor Color, bool Transparent)
{
    takeColour(Brush, Color, Transparent, bsClear, bsSolid);
}

void SetPenColor(TPen &Pen, TColor Color, bool None) { takeColour(Pen, Color, None, psClear, psSolid); }

void StringsToStream(TStrings *List, TStream *Stream)
{
    // Emptied first, so that no tail of longer old contents remains behind the new text. The
    // position ends up after the text, so a caller must rewind before reading it back.
    Stream->SetSize(0);
    Stream->SetPosition(0);
    List->SaveToStream(Stream);
}
