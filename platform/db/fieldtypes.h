#pragma once
// The field classes, one per group of field types. Native layouts in a record buffer:
//   ftString                      code-page-1250 bytes, zero-terminated (Size + 1 bytes)
//   ftSmallint / ftWord           16-bit signed / unsigned integer
//   ftInteger / ftAutoInc         32-bit integer
//   ftBoolean                     16-bit integer, 0 false, anything else true
//   ftFloat / ftCurrency          double
//   ftBCD                         Currency: a 64-bit integer of value x 10000
//   ftDate                        32-bit count of days, 1 = 1 January of year 1
//   ftTime                        32-bit milliseconds since midnight
//   ftDateTime                    double: milliseconds since 1 January of year 1, 00:00
//   ftBytes                       Size bytes
//   ftVarBytes                    16-bit length followed by Size bytes
//   ftCursor                      an opaque handle (pointer size)
// Blob, memo and graphic fields have no native value; they go through CreateBlobStream.

#include "platform/db/fields.h"

#include <string>

class TStream;

// The time-stamp forms of the native date layouts.
int DateTimeToNativeDate(TDateTime value);
int DateTimeToNativeTime(TDateTime value);
double DateTimeToNativeDateTime(TDateTime value);
TDateTime NativeDateToDateTime(int days);
TDateTime NativeTimeToDateTime(int msecs);
TDateTime NativeDateTimeToDateTime(double msecs);

class TStringField : public TField {
public:
    explicit TStringField(TComponent *AOwner = nullptr);
    int DataSize() const override { return Size() + 1; }
    // A record keeps what fits of a longer text.
    void StoreData(void *record, const void *buffer) const override;
    String AsString() const override;
    // "" clears the field. The whole text goes to the data set, which keeps what fits or refuses
    // it: a database column refuses a text longer than itself, and nothing is cut on the way.
    void SetAsString(const String &value) override;
    int AsInteger() const override;
    void SetAsInteger(int value) override;
    double AsFloat() const override;
    void SetAsFloat(double value) override;
    bool AsBoolean() const override;
    void SetAsBoolean(bool value) override;
    TDateTime AsDateTime() const override;
    void SetAsDateTime(TDateTime value) override;

protected:
    int DefaultWidth() const override { return Size(); }
};

// Numbers: right-aligned, DisplayFormat and EditFormat in FormatFloat's letters.
class TNumericField : public TField {
public:
    explicit TNumericField(TComponent *AOwner = nullptr);
    const String &DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const String &value);
    const String &EditFormat() const { return editFormat_; }
    void SetEditFormat(const String &value);
    void SetAsString(const String &value) override;  // "" clears; other texts by the settings

protected:
    // The text's value; only called for a non-empty text.
    virtual void SetFromText(const String &text) = 0;

private:
    String displayFormat_;
    String editFormat_;
};

// Integer kinds: ftInteger, ftSmallint, ftWord, ftAutoInc.
class TIntegerField : public TNumericField {
public:
    explicit TIntegerField(TComponent *AOwner = nullptr);
    int DataSize() const override;
    String AsString() const override;
    int AsInteger() const override;
    void SetAsInteger(int value) override;
    double AsFloat() const override { return AsInteger(); }
    void SetAsFloat(double value) override;
    Variant AsVariant() const override;
    void SetAsVariant(const Variant &value) override;

protected:
    TIntegerField(TComponent *AOwner, TFieldType type);
    int DefaultWidth() const override;
    String GetText(bool displayText) const override;
    void SetFromText(const String &text) override;
    bool ReadInteger(int &value) const;
};

class TSmallintField : public TIntegerField {
public:
    explicit TSmallintField(TComponent *AOwner = nullptr) : TIntegerField(AOwner, ftSmallint) {}
};

class TWordField : public TIntegerField {
public:
    explicit TWordField(TComponent *AOwner = nullptr) : TIntegerField(AOwner, ftWord) {}
};

class TAutoIncField : public TIntegerField {
public:
    explicit TAutoIncField(TComponent *AOwner = nullptr) : TIntegerField(AOwner, ftAutoInc) {}
};

// Floating and money kinds: ftFloat, ftCurrency, ftBCD. Currency shows the currency symbol.
class TFloatField : public TNumericField {
public:
    explicit TFloatField(TComponent *AOwner = nullptr);
    int DataSize() const override { return 8; }
    bool Currency() const { return currency_; }
    void SetCurrency(bool value);
    // Significant digits of the general form (15) or, for BCD, of the column.
    int Precision() const { return precision_; }
    void SetPrecision(int value);
    String AsString() const override;
    int AsInteger() const override;
    void SetAsInteger(int value) override { SetAsFloat(value); }
    double AsFloat() const override;
    void SetAsFloat(double value) override;
    ::Currency AsCurrency() const override;
    void SetAsCurrency(::Currency value) override;
    Variant AsVariant() const override;
    void SetAsVariant(const Variant &value) override;

protected:
    TFloatField(TComponent *AOwner, TFieldType type);
    String GetText(bool displayText) const override;
    void SetFromText(const String &text) override;
    // The value, or 0 for a null (then false); every AsFloat and AsInteger reads it.
    bool ReadFloat(double &value) const
    {
        if (DataType() == ftBCD) {
            Int64 raw = 0;
            bool has = GetData(&raw);
            value = ::Currency::fromRaw(raw).toDouble();
            return has;
        }
        value = 0;
        return GetData(&value);
    }

private:
    bool currency_ = false;
    int precision_ = 15;
};

class TCurrencyField : public TFloatField {
public:
    explicit TCurrencyField(TComponent *AOwner = nullptr);
};

// Held as Currency (value x 10000); Size is the scale.
class TBCDField : public TFloatField {
public:
    explicit TBCDField(TComponent *AOwner = nullptr);
};

class TBooleanField : public TField {
public:
    explicit TBooleanField(TComponent *AOwner = nullptr);
    int DataSize() const override { return 2; }
    // "True;False": the texts of the two values.
    const String &DisplayValues() const { return displayValues_; }
    void SetDisplayValues(const String &value);
    String AsString() const override;
    void SetAsString(const String &value) override;
    bool AsBoolean() const override;
    void SetAsBoolean(bool value) override;
    int AsInteger() const override { return AsBoolean() ? 1 : 0; }
    void SetAsInteger(int value) override { SetAsBoolean(value != 0); }
    Variant AsVariant() const override;
    void SetAsVariant(const Variant &value) override;

protected:
    int DefaultWidth() const override;

private:
    String displayValues_;
    String trueText_ = "True";
    String falseText_ = "False";
};

// Date kinds: ftDateTime, ftDate, ftTime. Without DisplayFormat a date shows in the short date
// format, a time in the long time format, a date and time in the "c" form.
class TDateTimeField : public TField {
public:
    explicit TDateTimeField(TComponent *AOwner = nullptr);
    int DataSize() const override;
    const String &DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const String &value);
    String AsString() const override;
    void SetAsString(const String &value) override;  // "" clears the field
    double AsFloat() const override { return AsDateTime().Value; }
    void SetAsFloat(double value) override { SetAsDateTime(TDateTime(value)); }
    TDateTime AsDateTime() const override;
    void SetAsDateTime(TDateTime value) override;
    Variant AsVariant() const override;
    void SetAsVariant(const Variant &value) override;

protected:
    TDateTimeField(TComponent *AOwner, TFieldType type);
    String GetText(bool displayText) const override;
    int DefaultWidth() const override { return DataType() == ftDateTime ? 18 : 10; }

private:
    String displayFormat_;
};

class TDateField : public TDateTimeField {
public:
    explicit TDateField(TComponent *AOwner = nullptr) : TDateTimeField(AOwner, ftDate) {}
};

class TTimeField : public TDateTimeField {
public:
    explicit TTimeField(TComponent *AOwner = nullptr) : TDateTimeField(AOwner, ftTime) {}
};

// Fixed and variable byte strings: ftBytes, ftVarBytes. As text each byte is one character.
class TBinaryField : public TField {
public:
    int DataSize() const override;
    String AsString() const override;
    void SetAsString(const String &value) override;
    std::string AsBytes() const;
    void SetAsBytes(const std::string &value);

protected:
    TBinaryField(TComponent *AOwner, TFieldType type);
};

class TBytesField : public TBinaryField {
public:
    explicit TBytesField(TComponent *AOwner = nullptr) : TBinaryField(AOwner, ftBytes) {}
};

class TVarBytesField : public TBinaryField {
public:
    explicit TVarBytesField(TComponent *AOwner = nullptr) : TBinaryField(AOwner, ftVarBytes) {}
};

// Blob kinds: ftBlob, ftMemo, ftGraphic (and ftFmtMemo, ftTypedBinary ...). A memo's bytes are
// code-page-1250 text; a blob's bytes show one character each.
class TBlobField : public TField {
public:
    explicit TBlobField(TComponent *AOwner = nullptr);
    bool IsBlob() const override { return true; }
    int BlobSize() const;
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }
    std::string AsBytes() const;
    void SetAsBytes(const std::string &value);
    String AsString() const override;
    void SetAsString(const String &value) override;  // "" clears the field
    void LoadFromStream(TStream &stream);
    void SaveToStream(TStream &stream) const;

protected:
    TBlobField(TComponent *AOwner, TFieldType type);
    String GetText(bool displayText) const override;

private:
    bool modified_ = false;
};

class TMemoField : public TBlobField {
public:
    explicit TMemoField(TComponent *AOwner = nullptr) : TBlobField(AOwner, ftMemo) {}
};

class TGraphicField : public TBlobField {
public:
    explicit TGraphicField(TComponent *AOwner = nullptr) : TBlobField(AOwner, ftGraphic) {}
};

// A nested cursor handle; only its presence is visible as a value.
class TCursorField : public TField {
public:
    explicit TCursorField(TComponent *AOwner = nullptr);
    int DataSize() const override { return int(sizeof(void *)); }
};

// A new field of the class that holds the type, or nullptr for ftUnknown and the OLE types.
TField *CreateFieldOfType(TFieldType type, TComponent *AOwner);
// The type's name as the platform's messages write it ("String", "Integer" ...).
String FieldTypeName(TFieldType type);
