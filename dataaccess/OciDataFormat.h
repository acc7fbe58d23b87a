#pragma once
// The two settings objects of every data set, and of every connection as the defaults its data
// sets follow: how rows are fetched (TOCIFetchParams) and how values are typed and written as
// literals (TOCIDataFormat). A property reads its own value once set locally; until then a data
// set attached to a connection reads the connection's default.

#include "dataaccess/OciWrapperDescribe.h"
#include "platform/core/variant.h"

#include <bitset>
#include <functional>

class TOCIDatabase;

// One settings value with its locally-set mark.
template <typename T>
struct TOCISetting {
    T Value;
    bool Local = false;
};

template <typename Self>
class TOCISettings : public TPersistent {
public:
    // The object this one inherits from while a property is not set locally (none: its own).
    std::function<const Self *()> Inherited;

protected:
    template <typename T>
    const T &read(TOCISetting<T> Self::*member) const
    {
        const Self &self = static_cast<const Self &>(*this);
        if ((self.*member).Local || !Inherited)
            return (self.*member).Value;
        const Self *parent = Inherited();
        return parent ? parent->read(member) : (self.*member).Value;
    }
    // Stores a value and marks it local; false when it equals the local value already.
    template <typename T>
    bool write(TOCISetting<T> Self::*member, const T &value)
    {
        TOCISetting<T> &setting = static_cast<Self &>(*this).*member;
        if (setting.Local && setting.Value == value)
            return false;
        setting.Value = value;
        setting.Local = true;
        return true;
    }
    template <typename T>
    void copyLocal(const Self &source, TOCISetting<T> Self::*member, void (Self::*setter)(T))
    {
        if ((source.*member).Local)
            (static_cast<Self &>(*this).*setter)((source.*member).Value);
    }
};

class TOCIFetchParams : public TOCISettings<TOCIFetchParams> {
public:
    // Called when FetchAll is switched on (the owning query turns Unidirectional off).
    std::function<void()> OnFetchAll;

    int PieceBuffSize() const { return read(&TOCIFetchParams::FPieceBuffSize); }
    void SetPieceBuffSize(int value);
    bool PieceBuffOwn() const { return read(&TOCIFetchParams::FPieceBuffOwn); }
    void SetPieceBuffOwn(bool value) { write(&TOCIFetchParams::FPieceBuffOwn, value); }
    int RowsetSize() const { return read(&TOCIFetchParams::FRowsetSize); }
    void SetRowsetSize(int value);
    int FetchExact() const { return read(&TOCIFetchParams::FFetchExact); }
    void SetFetchExact(int value);
    bool FetchAll() const { return FetchExact() == -1; }
    void SetFetchAll(bool value);
    int InrecDataSize() const { return read(&TOCIFetchParams::FInrecDataSize); }
    void SetInrecDataSize(int value);

    // From another TOCIFetchParams: its locally set properties only.
    void Assign(TPersistent *Source) override;

private:
    friend class TOCISettings<TOCIFetchParams>;
    TOCISetting<int> FPieceBuffSize{4000};
    TOCISetting<bool> FPieceBuffOwn{false};
    TOCISetting<int> FRowsetSize{10};
    TOCISetting<int> FFetchExact{0};
    TOCISetting<int> FInrecDataSize{4000};
};

class TOCIDataFormat : public TOCISettings<TOCIDataFormat> {
public:
    // Called when one of the five mapping switches changes.
    std::function<void()> OnSwitchChanged;

    bool EnableInteger() const { return read(&TOCIDataFormat::FEnableInteger); }
    void SetEnableInteger(bool value) { setSwitch(&TOCIDataFormat::FEnableInteger, value); }
    bool EnableBCD() const { return read(&TOCIDataFormat::FEnableBCD); }
    void SetEnableBCD(bool value) { setSwitch(&TOCIDataFormat::FEnableBCD, value); }
    bool EnableNumber() const { return read(&TOCIDataFormat::FEnableNumber); }
    void SetEnableNumber(bool value) { setSwitch(&TOCIDataFormat::FEnableNumber, value); }
    bool EnableLongString() const { return read(&TOCIDataFormat::FEnableLongString); }
    void SetEnableLongString(bool value) { setSwitch(&TOCIDataFormat::FEnableLongString, value); }
    bool EnableFixedString() const { return read(&TOCIDataFormat::FEnableFixedString); }
    void SetEnableFixedString(bool value) { setSwitch(&TOCIDataFormat::FEnableFixedString, value); }
    TOCIVarDataType OBoolType() const { return read(&TOCIDataFormat::FOBoolType); }
    void SetOBoolType(TOCIVarDataType value) { write(&TOCIDataFormat::FOBoolType, value); }
    int OBoolSize() const { return read(&TOCIDataFormat::FOBoolSize); }
    void SetOBoolSize(int value) { write(&TOCIDataFormat::FOBoolSize, value); }
    Variant OBoolTrue() const { return read(&TOCIDataFormat::FOBoolTrue); }
    void SetOBoolTrue(Variant value) { write(&TOCIDataFormat::FOBoolTrue, value); }
    Variant OBoolFalse() const { return read(&TOCIDataFormat::FOBoolFalse); }
    void SetOBoolFalse(Variant value) { write(&TOCIDataFormat::FOBoolFalse, value); }
    String DateFormat() const { return read(&TOCIDataFormat::FDateFormat); }
    void SetDateFormat(String value) { write(&TOCIDataFormat::FDateFormat, value); }
    String DateTimeFormat() const { return read(&TOCIDataFormat::FDateTimeFormat); }
    void SetDateTimeFormat(String value) { write(&TOCIDataFormat::FDateTimeFormat, value); }
    String AssignDateFormat() const { return read(&TOCIDataFormat::FAssignDateFormat); }
    void SetAssignDateFormat(String value) { write(&TOCIDataFormat::FAssignDateFormat, value); }
    String AssignDateTimeFormat() const { return read(&TOCIDataFormat::FAssignDateTimeFormat); }
    void SetAssignDateTimeFormat(String value) { write(&TOCIDataFormat::FAssignDateTimeFormat, value); }
    bool StrsTrim() const { return read(&TOCIDataFormat::FStrsTrim); }
    void SetStrsTrim(bool value) { write(&TOCIDataFormat::FStrsTrim, value); }
    bool StrsEmpty2Null() const { return read(&TOCIDataFormat::FStrsEmpty2Null); }
    void SetStrsEmpty2Null(bool value) { write(&TOCIDataFormat::FStrsEmpty2Null, value); }

    TOCITypeSwitches Switches() const;
    // The PL/SQL that converts between a bind value and a BOOLEAN variable.
    String BoolInCode(const String &variable, const String &bind) const;
    String BoolOutCode(const String &bind, const String &variable) const;

    void Assign(TPersistent *Source) override;

private:
    friend class TOCISettings<TOCIDataFormat>;
    void setSwitch(TOCISetting<bool> TOCIDataFormat::*member, bool value);

    TOCISetting<bool> FEnableInteger{false};
    TOCISetting<bool> FEnableBCD{false};
    TOCISetting<bool> FEnableNumber{false};
    TOCISetting<bool> FEnableLongString{false};
    TOCISetting<bool> FEnableFixedString{false};
    TOCISetting<TOCIVarDataType> FOBoolType{otSmallInt};
    TOCISetting<int> FOBoolSize{4};
    TOCISetting<Variant> FOBoolTrue{Variant(1)};
    TOCISetting<Variant> FOBoolFalse{Variant(0)};
    TOCISetting<String> FDateFormat{"dd.mm.yyyy"};
    TOCISetting<String> FDateTimeFormat{"dd.mm.yyyy hh:nn:ss"};
    TOCISetting<String> FAssignDateFormat{"dd.mm.yyyy"};
    TOCISetting<String> FAssignDateTimeFormat{"dd.mm.yyyy hh24:mi:ss"};
    TOCISetting<bool> FStrsTrim{true};
    TOCISetting<bool> FStrsEmpty2Null{true};
};

// A value written as an SQL literal: numbers in the general form with a point, texts between
// quotes with inner quotes doubled, Booleans as the format's true and false values.
String OCIValueLiteral(const Variant &value, const TOCIDataFormat *format);

// The connection's DefaultFetchParams and DefaultDataFormat, kept by an object the connection
// owns, so that they live exactly as long as the connection.
