/*
 * Implements the concrete field types: each converts between the native bytes in a record and
 * text, numbers, dates or variants. Setters build the native value in a local buffer and hand it
 * to SetData, while getters read it through GetData and turn null into an empty or zero result, or
 * into Null for variants. The DataType of a field selects its layout, so one class can serve
 * several types, and the local variable must have the width that DataSize reports. Blobs are the
 * exception, passing their contents through data set streams. CreateFieldOfType maps a type to its
 * class.
 */
#include "platform/db/fieldtypes.h"

#include "platform/core/codepage.h"
#include "platform/core/formatsettings.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {
constexpr int DateDelta = 693594;  // days from 1 January of year 1 to 30 December 1899, plus 1
constexpr Int64 MSecsPerDay = 86400000;

// "ab" as bytes, one per character (the platform's byte strings seen as text).
String BytesToText(const std::string &bytes)
{
    std::u16string text;
    // Going through unsigned char keeps bytes from 0x80 up in the range U+0080 to U+00FF; a signed
    // char would be extended to something like U+FFE1.
    for (unsigned char b : bytes)
        text += char16_t(b);
    return String(std::move(text));
}

std::string TextToBytes(const String &text)
{
    std::string bytes;
    // Reverses BytesToText for characters up to U+00FF. A higher one keeps only its low byte:
    // U+0141 becomes 0x41.
    for (char16_t ch : text.utf16())
        bytes += char(ch & 0xFF);
    return bytes;
}

void RangeError(const TField *field, Int64 value, Int64 low, Int64 high)
{
    DatabaseError(Format("%d is not a valid value for field '%s'. The allowed range is %d to %d",
                         {value, field->DisplayName(), low, high}));
}
}  // namespace

// --- native date layouts -------------------------------------------------------------------

namespace {
// Milliseconds since 1 January of year 1, split into days (from 1) and the time of day.
void ToTimeStamp(TDateTime value, int &date, int &time)
{
    // A TDateTime counts days from 30 December 1899, and its fraction is the time of day even when
    // the value is negative, hence the absolute value. For -1.25 this gives 108000000 ms, which
    // splits into 1 day and 21600000 ms, so date is 693593 and time is 06:00. Rounding before the
    // split lets 0.9999999999 carry over into the next day instead of giving a time of 86400000.
    Int64 t = std::llround(std::fabs(value.Value) * double(MSecsPerDay));
    Int64 days = t / MSecsPerDay;
    date = int(DateDelta + (value.Value < 0 ? -days : days));
    time = int(t % MSecsPerDay);
}

TDateTime FromTimeStamp(Int64 date, Int64 time)
{
    double days = double(date - DateDelta);
    double fraction = double(time) / double(MSecsPerDay);
    // Before the base date the fraction counts away from zero: day 693593 at 21600000 ms is -1 -
    // 0.25 = -1.25, the value ToTimeStamp started from.
    return TDateTime(days < 0 ? days - fraction : days + fraction);
}
}  // namespace

int DateTimeToNativeDate(TDateTime value)
{
    int date, time;
    ToTimeStamp(value, date, time);
    return date;
}

int DateTimeToNativeTime(TDateTime value)
{
    int date, time;
    ToTimeStamp(value, date, time);
    return time;
}

double DateTimeToNativeDateTime(TDateTime value)
{
    int date, time;
    ToTimeStamp(value, date, time);
    // The product is formed in double because it far exceeds an int. For 1.5 it is 693595 *
    // 86400000 + 43200000 = 59926651200000, still small enough for a double to hold every
    // millisecond exactly.
    return double(date) * double(MSecsPerDay) + time;
}

TDateTime NativeDateToDateTime(int days) { return FromTimeStamp(days, 0); }
// Passing DateDelta as the date makes the day part zero, so the result is just the fraction of a
// day: 43200000 gives 0.5.
TDateTime NativeTimeToDateTime(int msecs) { return FromTimeStamp(DateDelta, msecs); }

TDateTime NativeDateTimeToDateTime(double msecs)
{
    // buffers hold whole milliseconds: only another value needs rounding
    const Int64 whole = std::fabs(msecs) < 9.0e15 ? Int64(msecs) : 0;
    // Converting a double outside the range of Int64 is undefined, so above the bound whole stays
    // 0 and the comparison fails. 1500.0 is taken as it stands, while 1500.6 differs from its
    // whole part and is rounded to 1501.
    const Int64 t = double(whole) == msecs ? whole : std::llround(msecs);
    return FromTimeStamp(t / MSecsPerDay, t % MSecsPerDay);
}

// --- TStringField --------------------------------------------------------------------------

TStringField::TStringField(TComponent *AOwner) : TField(AOwner)
{
    SetDataType(ftString);
    SetSize(20);
}

String TStringField::AsString() const
{
    String text;  // stays empty for a null
    GetTextData(text);
    return text;
}

void TStringField::SetAsString(const String &value)
{
    // Empty text is stored as null, so a string field does not tell the two apart.
    if (value.IsEmpty()) {
        Clear();
        return;
    }
    std::string bytes = ToCp1250(value);
    // Whoever copies DataSize bytes from this buffer must not run past its end, so short text is
    // padded with zeros. Longer text is kept whole with a terminating zero; StoreData does the
    // cutting.
    bytes.resize(std::max(bytes.size() + 1, size_t(DataSize())), '\0');
    SetData(bytes.data());
}

void TStringField::StoreData(void *record, const void *buffer) const
{
    // Cuts at Size bytes of the code page: with a size of 20, text of 25 bytes keeps its first 20.
    // The rest of the slot is zeroed, so nothing of an earlier, longer value remains. DataSize
    // must not be smaller than Size, or the subtraction would wrap around.
    const size_t kept = strnlen(static_cast<const char *>(buffer), size_t(Size()));
    std::memcpy(record, buffer, kept);
    std::memset(static_cast<char *>(record) + kept, 0, size_t(DataSize()) - kept);
}

int TStringField::AsInteger() const
{
    String text = AsString();
    return text.IsEmpty() ? 0 : StrToInt(text);
}

void TStringField::SetAsInteger(int value) { SetAsString(IntToStr(value)); }

double TStringField::AsFloat() const
{
    String text = AsString();
    return text.IsEmpty() ? 0.0 : double(StrToFloat(text));
}

void TStringField::SetAsFloat(double value) { SetAsString(FloatToStr(value)); }

bool TStringField::AsBoolean() const
{
    String text = AsString();
    if (text.IsEmpty())
        return false;
    // String counts from 1, so this is the first character, and it alone decides: "Yes" and "true"
    // are True, while "1" and "no" are False. The test for empty text has to come first.
    char16_t first = text[1];
    return first == u'T' || first == u't' || first == u'Y' || first == u'y';
}

void TStringField::SetAsBoolean(bool value) { SetAsString(value ? "T" : "F"); }

TDateTime TStringField::AsDateTime() const
{
    String text = AsString();
    return text.IsEmpty() ? TDateTime() : StrToDateTime(text);
}

void TStringField::SetAsDateTime(TDateTime value) { SetAsString(DateTimeToStr(value)); }

// --- TNumericField -------------------------------------------------------------------------

TNumericField::TNumericField(TComponent *AOwner) : TField(AOwner) { SetDefaultAlignment(taRightJustify); }

void TNumericField::SetDisplayFormat(const String &value)
{
    displayFormat_ = value;
    PropertyChanged(false);
}

void TNumericField::SetEditFormat(const String &value) { editFormat_ = value; }

void TNumericField::SetAsString(const String &value)
{
    // Blank text means null, so SetFromText of the derived classes gets trimmed text that is never
    // empty.
    String text = Trim(value);
    if (text.IsEmpty())
        Clear();
    else
        SetFromText(text);
}

// --- TIntegerField -------------------------------------------------------------------------

TIntegerField::TIntegerField(TComponent *AOwner) : TIntegerField(AOwner, ftInteger) {}

TIntegerField::TIntegerField(TComponent *AOwner, TFieldType type) : TNumericField(AOwner)
{
    SetDataType(type);
    SetValidChars(TFieldChars("+-0123456789"));
}

int TIntegerField::DataSize() const { return DataType() == ftSmallint || DataType() == ftWord ? 2 : 4; }

// The longest numbers are -32768 with 6 characters, 65535 with 5 and -2147483648 with 11.
int TIntegerField::DefaultWidth() const
{
    // Room for the type's longest number with its sign.
    return DataType() == ftSmallint ? 6 : DataType() == ftWord ? 5 : 11;
}

bool TIntegerField::ReadInteger(int &value) const
{
    // GetData copies the native width of the type, so each case reads into a variable of exactly
    // that width and widens it afterwards. A signed variable for ftWord would turn 40000 into
    // -25536. On null the result is false and the variable's initial 0 is passed on.
    switch (DataType()) {
    case ftSmallint: {
        std::int16_t v = 0;
        bool has = GetData(&v);
        value = v;
        return has;
    }
    case ftWord: {
        std::uint16_t v = 0;
        bool has = GetData(&v);
        value = v;
        return has;
    }
    default: {
        std::int32_t v = 0;
        bool has = GetData(&v);
        value = v;
        return has;
    }
    }
}

int TIntegerField::AsInteger() const
{
    int value = 0;
    return ReadInteger(value) ? value : 0;
}

void TIntegerField::SetAsInteger(int value)
{
    // The range is tested before narrowing, because the cast would silently wrap: 40000 in an
    // ftSmallint field raises instead of being stored as -25536. The same number fits ftWord.
    switch (DataType()) {
    case ftSmallint: {
        if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
            RangeError(this, value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
        std::int16_t v = std::int16_t(value);
        SetData(&v);
        break;
    }
    case ftWord: {
        if (value < 0 || value > std::numeric_limits<std::uint16_t>::max())
            RangeError(this, value, 0, std::numeric_limits<std::uint16_t>::max());
        std::uint16_t v = std::uint16_t(value);
        SetData(&v);
        break;
    }
    default: {
        std::int32_t v = value;
        SetData(&v);
        break;
    }
    }
}

// Rounds first and leaves the range check to SetAsInteger, so 70000.0 raises in an ftWord field.
void TIntegerField::SetAsFloat(double value) { SetAsInteger(int(Round(value))); }

String TIntegerField::AsString() const
{
    int value = 0;
    return ReadInteger(value) ? IntToStr(value) : String();
}

String TIntegerField::GetText(bool displayText) const
{
    int value = 0;
    if (!ReadInteger(value))
        return String();
    // The edit format applies only to edit text and only when it is set; otherwise both texts
    // share the display format, and without that the plain number is shown.
    const String &format = displayText || EditFormat().IsEmpty() ? DisplayFormat() : EditFormat();
    return format.IsEmpty() ? IntToStr(value) : FormatFloat(format, value);
}

void TIntegerField::SetFromText(const String &text) { SetAsInteger(StrToInt(text)); }

Variant TIntegerField::AsVariant() const
{
    int value = 0;
    return ReadInteger(value) ? Variant(value) : Null;
}

void TIntegerField::SetAsVariant(const Variant &value)
{
    if (!ClearIfNull(value))
        SetAsInteger(value.AsInteger());
}

// --- TFloatField ---------------------------------------------------------------------------

TFloatField::TFloatField(TComponent *AOwner) : TFloatField(AOwner, ftFloat) {}

TFloatField::TFloatField(TComponent *AOwner, TFieldType type) : TNumericField(AOwner)
{
    SetDataType(type);
    TFieldChars chars("+-0123456789Ee");
    // The separator is read once, when the field is built; a later change of the format settings
    // does not alter the accepted characters.
    chars += FormatSettings().DecimalSeparator;
    SetValidChars(chars);
}

void TFloatField::SetCurrency(bool value)
{
    currency_ = value;
    PropertyChanged(false);
}

void TFloatField::SetPrecision(int value)
{
    precision_ = value;
    PropertyChanged(false);
}

double TFloatField::AsFloat() const
{
    double value = 0;
    return ReadFloat(value) ? value : 0.0;
}

void TFloatField::SetAsFloat(double value)
{
    // ftBCD values are stored as the raw 64-bit integer of a Currency, not as a double. SetAsFloat
    // and SetAsCurrency pass the value to each other, but on opposite sides of the same type test,
    // so one of them does the writing and they cannot loop.
    if (DataType() == ftBCD) {
        SetAsCurrency(::Currency(value));
        return;
    }
    SetData(&value);
}

::Currency TFloatField::AsCurrency() const
{
    if (DataType() != ftBCD)
        return ::Currency(AsFloat());
    // Reads the stored integer directly, so the amount is not put through a double on its way.
    Int64 raw = 0;
    return GetData(&raw) ? ::Currency::fromRaw(raw) : ::Currency();
}

void TFloatField::SetAsCurrency(::Currency value)
{
    if (DataType() != ftBCD) {
        SetAsFloat(value.toDouble());
        return;
    }
    Int64 raw = value.raw();
    SetData(&raw);
}

int TFloatField::AsInteger() const
{
    // an integer column arrives as a float field: most values need no rounding
    const double value = AsFloat();
    // Within this bound the cast to int is defined. 7.0 equals its whole part and returns 7 at
    // once, while 7.6 fails the comparison and goes on to Round.
    if (std::fabs(value) < 2147483648.0) {
        const int whole = int(value);
        if (double(whole) == value)
            return whole;
    }
    return int(Round(value));
}

String TFloatField::AsString() const
{
    double value = 0;
    if (!ReadFloat(value))
        return String();
    // ftBCD takes its digits from the exact Currency amount; value serves here only as the test
    // for null.
    return DataType() == ftBCD ? CurrToStr(AsCurrency()) : FloatToStr(value);
}

String TFloatField::GetText(bool displayText) const
{
    double value = 0;
    if (!ReadFloat(value))
        return String();
    const String &format = displayText || EditFormat().IsEmpty() ? DisplayFormat() : EditFormat();
    // An explicit format wins over both the currency flag and the precision.
    if (!format.IsEmpty())
        return FormatFloat(format, value);
    // 15 digits, about what a double holds reliably, is used for ftBCD in every case and for other
    // types while no positive precision is set.
    int precision = DataType() == ftBCD || precision_ <= 0 ? 15 : precision_;
    // Edit text uses the fixed form with the same number of decimals, because a currency symbol in
    // it would be in the way when the text is read back as a number.
    if (currency_)
        return FloatToStrF(value, displayText ? ffCurrency : ffFixed, precision, FormatSettings().CurrencyDecimals);
    return FloatToStrF(value, ffGeneral, precision, 0);
}

void TFloatField::SetFromText(const String &text) { SetAsFloat(double(StrToFloat(text))); }

Variant TFloatField::AsVariant() const
{
    if (IsNull())
        return Null;
    // Handing out a Currency variant for ftBCD keeps the amount exact; SetAsVariant makes the same
    // distinction on the way in.
    return DataType() == ftBCD ? Variant(AsCurrency()) : Variant(AsFloat());
}

void TFloatField::SetAsVariant(const Variant &value)
{
    if (ClearIfNull(value))
        return;
    if (DataType() == ftBCD)
        SetAsCurrency(value.AsCurrency());
    else
        SetAsFloat(value.AsFloat());
}

// The currency flag only changes how the value is shown. Storage stays a double, as only ftBCD
// uses the raw integer layout.
TCurrencyField::TCurrencyField(TComponent *AOwner) : TFloatField(AOwner, ftCurrency) { SetCurrency(true); }

TBCDField::TBCDField(TComponent *AOwner) : TFloatField(AOwner, ftBCD) { SetSize(4); }

// --- TBooleanField -------------------------------------------------------------------------

TBooleanField::TBooleanField(TComponent *AOwner) : TField(AOwner)
{
    SetDataType(ftBoolean);
    SetDisplayValues("True;False");
}

void TBooleanField::SetDisplayValues(const String &value)
{
    displayValues_ = value;
    // Splits at the first semicolon, with positions counted from 1 and 0 meaning none. In
    // "True;False" it is at 5, so the parts are characters 1 to 4 and everything from 6 on.
    // Without a semicolon the whole value is the true text, and False is shown as empty text.
    int p = Pos(";", value);
    if (p == 0) {
        trueText_ = value;
        falseText_ = String();
    } else {
        trueText_ = Copy(value, 1, p - 1);
        falseText_ = Copy(value, p + 1, value.Length());
    }
    PropertyChanged(false);
}

int TBooleanField::DefaultWidth() const { return std::max(trueText_.Length(), falseText_.Length()); }

bool TBooleanField::AsBoolean() const
{
    std::int16_t value = 0;
    // Any value other than zero counts as True, not just the -1 that SetAsBoolean writes.
    return GetData(&value) && value != 0;
}

void TBooleanField::SetAsBoolean(bool value)
{
    std::int16_t v = value ? -1 : 0;
    SetData(&v);
}

String TBooleanField::AsString() const
{
    std::int16_t value = 0;
    if (!GetData(&value))
        return String();
    return value ? trueText_ : falseText_;
}

void TBooleanField::SetAsString(const String &value)
{
    if (value.IsEmpty()) {
        Clear();
        return;
    }
    // A leading part of either text is enough, without regard to case.
    auto starts = [&](const String &text) {
        // The length test comes first, because Copy returns at most the whole text and input
        // longer than that cannot be a leading part of it.
        return value.Length() <= text.Length() && AnsiSameText(Copy(text, 1, value.Length()), value);
    };
    // The true text is tried first, so it wins when both begin alike: with "On;Off" the input "o"
    // sets True. Input that matches neither raises and leaves the field unchanged.
    if (starts(trueText_))
        SetAsBoolean(true);
    else if (starts(falseText_))
        SetAsBoolean(false);
    else
        DatabaseError(Format(DbText::NotABoolean, {value, DisplayName()}));
}

Variant TBooleanField::AsVariant() const { return IsNull() ? Null : Variant(AsBoolean()); }

void TBooleanField::SetAsVariant(const Variant &value)
{
    if (!ClearIfNull(value))
        SetAsBoolean(value.AsBoolean());
}

// --- TDateTimeField ------------------------------------------------------------------------

TDateTimeField::TDateTimeField(TComponent *AOwner) : TDateTimeField(AOwner, ftDateTime) {}

TDateTimeField::TDateTimeField(TComponent *AOwner, TFieldType type) : TField(AOwner) { SetDataType(type); }

// ftDateTime is a double of milliseconds; ftDate (days) and ftTime (milliseconds since midnight)
// are 32-bit integers. The variables in AsDateTime and SetAsDateTime must keep to these widths.
int TDateTimeField::DataSize() const { return DataType() == ftDateTime ? 8 : 4; }

void TDateTimeField::SetDisplayFormat(const String &value)
{
    displayFormat_ = value;
    PropertyChanged(false);
}

TDateTime TDateTimeField::AsDateTime() const
{
    switch (DataType()) {
    case ftDate: {
        std::int32_t days = 0;
        return GetData(&days) ? NativeDateToDateTime(days) : TDateTime();
    }
    case ftTime: {
        std::int32_t msecs = 0;
        return GetData(&msecs) ? NativeTimeToDateTime(msecs) : TDateTime();
    }
    default: {
        double msecs = 0;
        return GetData(&msecs) ? NativeDateTimeToDateTime(msecs) : TDateTime();
    }
    }
}

void TDateTimeField::SetAsDateTime(TDateTime value)
{
    // Only the part the type can hold is stored. From 1.5, an ftDate field keeps day 693595 and
    // loses the noon, while an ftTime field keeps 43200000 and loses the day.
    switch (DataType()) {
    case ftDate: {
        std::int32_t days = DateTimeToNativeDate(value);
        SetData(&days);
        break;
    }
    case ftTime: {
        std::int32_t msecs = DateTimeToNativeTime(value);
        SetData(&msecs);
        break;
    }
    default: {
        double msecs = DateTimeToNativeDateTime(value);
        SetData(&msecs);
        break;
    }
    }
}

// Taken as edit text, so a custom display format does not affect it, nor what SetAsString has to
// parse.
String TDateTimeField::AsString() const { return GetText(false); }

String TDateTimeField::GetText(bool displayText) const
{
    if (IsNull())
        return String();
    String format;
    if (displayText && !displayFormat_.IsEmpty())
        format = displayFormat_;
    else if (DataType() == ftDate)
        format = FormatSettings().ShortDateFormat;
    else if (DataType() == ftTime)
        format = FormatSettings().LongTimeFormat;
    // An ftDateTime field without a display format arrives here with an empty format and gets the
    // general "c" form; the same fallback serves a date or time setting that is empty.
    return FormatDateTime(format.IsEmpty() ? String("c") : format, AsDateTime());
}

void TDateTimeField::SetAsString(const String &value)
{
    String text = Trim(value);
    if (text.IsEmpty())
        Clear();
    else if (DataType() == ftDate)
        SetAsDateTime(StrToDate(text));
    else if (DataType() == ftTime)
        SetAsDateTime(StrToTime(text));
    else
        SetAsDateTime(StrToDateTime(text));
}

Variant TDateTimeField::AsVariant() const { return IsNull() ? Null : Variant(AsDateTime()); }

void TDateTimeField::SetAsVariant(const Variant &value)
{
    if (!ClearIfNull(value))
        SetAsDateTime(value.AsDateTime());
}

// --- TBinaryField --------------------------------------------------------------------------

TBinaryField::TBinaryField(TComponent *AOwner, TFieldType type) : TField(AOwner)
{
    SetDataType(type);
    SetSize(16);
}

// ftVarBytes puts a 2-byte length before the data, so the default size of 16 takes 18 bytes in the
// record.
int TBinaryField::DataSize() const { return DataType() == ftVarBytes ? Size() + 2 : Size(); }

std::string TBinaryField::AsBytes() const
{
    std::vector<char> buffer(size_t(DataSize()), '\0');
    if (!GetData(buffer.data()))
        return std::string();
    // ftBytes has no stored length: the result always has the full size, including the zeros
    // SetAsBytes padded it with.
    if (DataType() != ftVarBytes)
        return std::string(buffer.data(), buffer.size());
    std::uint16_t length = 0;
    std::memcpy(&length, buffer.data(), 2);
    // The stored length is capped at Size, so a larger number in the record cannot make the copy
    // read past the buffer.
    return std::string(buffer.data() + 2, std::min<size_t>(length, size_t(Size())));
}

void TBinaryField::SetAsBytes(const std::string &value)
{
    std::vector<char> buffer(size_t(DataSize()), '\0');
    // Data beyond Size is dropped and shorter data is followed by zeros. With a size of 16, 3
    // bytes come back as 3 from an ftVarBytes field but as 16 from an ftBytes field.
    size_t length = std::min(value.size(), size_t(Size()));
    if (DataType() == ftVarBytes) {
        std::uint16_t n = std::uint16_t(length);
        std::memcpy(buffer.data(), &n, 2);
        std::memcpy(buffer.data() + 2, value.data(), length);
    } else {
        std::memcpy(buffer.data(), value.data(), length);
    }
    SetData(buffer.data());
}

String TBinaryField::AsString() const { return BytesToText(AsBytes()); }

void TBinaryField::SetAsString(const String &value)
{
    // Empty text makes the field null, whereas an empty value given to SetAsBytes is stored as
    // zeros.
    if (value.IsEmpty())
        Clear();
    else
        SetAsBytes(TextToBytes(value));
}

// --- TBlobField ----------------------------------------------------------------------------

TBlobField::TBlobField(TComponent *AOwner) : TBlobField(AOwner, ftBlob) {}

TBlobField::TBlobField(TComponent *AOwner, TFieldType type) : TField(AOwner) { SetDataType(type); }

std::string TBlobField::AsBytes() const
{
    // The order matters: IsNull raises for a field without a data set, so the binding is tested
    // before it. In all three cases the caller simply gets no bytes.
    if (!DataSet() || !DataSet()->Active() || IsNull())
        return std::string();
    std::unique_ptr<TStream> stream = DataSet()->CreateBlobStream(const_cast<TBlobField *>(this), bmRead);
    if (!stream)
        return std::string();
    std::string bytes(size_t(stream->Size()), '\0');
    stream->ReadBuffer(bytes.data(), Int64(bytes.size()));
    return bytes;
}

void TBlobField::SetAsBytes(const std::string &value)
{
    // An empty value clears the field instead of opening a stream, so zero bytes and null are the
    // same for a blob.
    if (value.empty()) {
        Clear();
        return;
    }
    std::unique_ptr<TStream> stream = DataSet()->CreateBlobStream(this, bmWrite);
    stream->WriteBuffer(value.data(), Int64(value.size()));
}

// Reads the whole value just to count its bytes, so for a large blob it costs as much as AsBytes.
int TBlobField::BlobSize() const { return int(AsBytes().size()); }

String TBlobField::AsString() const
{
    std::string bytes = AsBytes();
    // Memo types hold text in the code page, while the others are raw bytes with one character for
    // each. SetAsString must choose by the same test, or text would not come back as it was
    // written.
    return DataType() == ftMemo || DataType() == ftFmtMemo ? FromCp1250(bytes) : BytesToText(bytes);
}

void TBlobField::SetAsString(const String &value)
{
    SetAsBytes(DataType() == ftMemo || DataType() == ftFmtMemo ? ToCp1250(value) : TextToBytes(value));
}

String TBlobField::GetText(bool displayText) const
{
    if (!displayText)
        return AsString();
    // Grids and labels get a placeholder instead of the contents, and its case tells whether there
    // is a value: "(MEMO)" for a filled memo, "(memo)" for a null one.
    String name = DataType() == ftMemo ? "MEMO" : DataType() == ftGraphic ? "GRAPHIC" : "BLOB";
    return "(" + (IsNull() ? LowerCase(name) : name) + ")";
}

void TBlobField::LoadFromStream(TStream &stream)
{
    // Takes the bytes from the current position to the end, so the caller must rewind a stream it
    // has just written. With nothing left to read, SetAsBytes clears the field.
    std::string bytes(size_t(stream.Size() - stream.Position()), '\0');
    stream.ReadBuffer(bytes.data(), Int64(bytes.size()));
    SetAsBytes(bytes);
}

void TBlobField::SaveToStream(TStream &stream) const
{
    std::string bytes = AsBytes();
    stream.WriteBuffer(bytes.data(), Int64(bytes.size()));
}

// --- TCursorField and the type map ---------------------------------------------------------

TCursorField::TCursorField(TComponent *AOwner) : TField(AOwner) { SetDataType(ftCursor); }

TField *CreateFieldOfType(TFieldType type, TComponent *AOwner)
{
    // Types without a case, such as ftFmtMemo, give nullptr, which TFieldDef::CreateField passes
    // on to its caller. The new field belongs to AOwner; if that is null, the caller has to delete
    // it.
    switch (type) {
    case ftString: return new TStringField(AOwner);
    case ftSmallint: return new TSmallintField(AOwner);
    case ftInteger: return new TIntegerField(AOwner);
    case ftWord: return new TWordField(AOwner);
    case ftAutoInc: return new TAutoIncField(AOwner);
    case ftBoolean: return new TBooleanField(AOwner);
    case ftFloat: return new TFloatField(AOwner);
    case ftCurrency: return new TCurrencyField(AOwner);
    case ftBCD: return new TBCDField(AOwner);
    case ftDate: return new TDateField(AOwner);
    case ftTime: return new TTimeField(AOwner);
    case ftDateTime: return new TDateTimeField(AOwner);
    case ftBytes: return new TBytesField(AOwner);
    case ftVarBytes: return new TVarBytesField(AOwner);
    case ftBlob: return new TBlobField(AOwner);
    case ftMemo: return new TMemoField(AOwner);
    case ftGraphic: return new TGraphicField(AOwner);
    case ftCursor: return new TCursorField(AOwner);
    default: return nullptr;
    }
}

String FieldTypeName(TFieldType type)
{
    static const char *const names[] = {"Unknown", "String",     "SmallInt", "Integer",     "Word",  "Boolean",
                                        "Float",   "Currency",   "BCD",      "Date",        "Time",  "DateTime",
                                        "Bytes",   "VarBytes",   "AutoInc",  "Blob",        "Memo",  "Graphic",
                                        "FmtMemo", "ParadoxOle", "DBaseOle", "TypedBinary", "Cursor"};
    // The type itself is the index, so the names must stay in the order of the TFieldType values
    // and a new type needs its name at the matching place. Values outside the table are caught
    // before the access and read as "Unknown".
    return int(type) >= 0 && int(type) < int(std::size(names)) ? String(names[type]) : String("Unknown");
}
