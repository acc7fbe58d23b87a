/*
 * Checks and stores the fetch and format settings, and turns values into SQL and PL/SQL text.
 * Setters go through write, which marks a value as locally set, and Assign passes on just the
 * values marked that way, so inherited defaults stay inherited. Changes of the mapping switches
 * and of FetchAll are reported through callbacks to the owner. BoolInCode and BoolOutCode build
 * their PL/SQL from OCIValueLiteral, so the configured true and false values are written in one
 * way.
 */
#include "dataaccess/OciDataFormat.h"

#include "dataaccess/OciDataMessages.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

// ---- TOCIFetchParams ------------------------------------------------------------------------

namespace {

// Raises an error naming the property. The setters call it before they write, so a refused value
// leaves the old one in place.
void checkBound(bool ok, const char *name)
{
    if (!ok)
        RaiseDBErrorFmt(SNOE107, {String(name)});
}

}  // namespace

void TOCIFetchParams::SetPieceBuffSize(int value)
{
    checkBound(value >= 1, "PieceBuffSize");
    write(&TOCIFetchParams::FPieceBuffSize, value);
}

void TOCIFetchParams::SetRowsetSize(int value)
{
    checkBound(value >= 1, "RowsetSize");
    write(&TOCIFetchParams::FRowsetSize, value);
}

void TOCIFetchParams::SetFetchExact(int value)
{
    // Lowest value is -1, which FetchAll reads as "fetch everything"; 0 is the default.
    checkBound(value >= -1, "FetchExact");
    write(&TOCIFetchParams::FFetchExact, value);
}

void TOCIFetchParams::SetFetchAll(bool value)
{
    // Switching off writes 0, so an exact count set earlier is lost too. The callback runs on
    // every switch-on, even when the value was -1 already.
    SetFetchExact(value ? -1 : 0);
    if (value && OnFetchAll)
        OnFetchAll();
}

void TOCIFetchParams::SetInrecDataSize(int value)
{
    checkBound(value >= 0, "InrecDataSize");
    write(&TOCIFetchParams::FInrecDataSize, value);
}

void TOCIFetchParams::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TOCIFetchParams *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // The copy goes through the setters, so the bounds are checked again and the target's copy is
    // marked local.
    copyLocal(*source, &TOCIFetchParams::FPieceBuffSize, &TOCIFetchParams::SetPieceBuffSize);
    copyLocal(*source, &TOCIFetchParams::FPieceBuffOwn, &TOCIFetchParams::SetPieceBuffOwn);
    copyLocal(*source, &TOCIFetchParams::FRowsetSize, &TOCIFetchParams::SetRowsetSize);
    copyLocal(*source, &TOCIFetchParams::FFetchExact, &TOCIFetchParams::SetFetchExact);
    copyLocal(*source, &TOCIFetchParams::FInrecDataSize, &TOCIFetchParams::SetInrecDataSize);
}

// ---- TOCIDataFormat -------------------------------------------------------------------------

void TOCIDataFormat::setSwitch(TOCISetting<bool> TOCIDataFormat::*member, bool value)
{
    // Write reports false for a repeated local value, so setting the same switch twice notifies
    // once. The first local setting notifies even when it equals the inherited value.
    if (write(member, value) && OnSwitchChanged)
        OnSwitchChanged();
}

TOCITypeSwitches TOCIDataFormat::Switches() const
{
    // Read through the getters, so the result holds the values in effect, inherited ones included.
    TOCITypeSwitches s;
    s.EnableInteger = EnableInteger();
    s.EnableBCD = EnableBCD();
    s.EnableNumber = EnableNumber();
    s.EnableLongString = EnableLongString();
    s.EnableFixedString = EnableFixedString();
    return s;
}

String TOCIDataFormat::BoolOutCode(const String &bind, const String &variable) const
{
    // With the default format, bind ":B" and variable "v" this gives "if v is null then :B :=
    // null; elsif v then :B := 1; else :B := 0; end if;".
    return "if " + variable + " is null then " + bind + " := null; " + "elsif " + variable + " then " + bind +
           " := " + OCIValueLiteral(OBoolTrue(), this) + "; " + "else " + bind +
           " := " + OCIValueLiteral(OBoolFalse(), this) + "; end if;";
}

String TOCIDataFormat::BoolInCode(const String &variable, const String &bind) const
{
    const auto blank = [](const Variant &v) { return v.IsNull() || v.IsEmpty() || v.AsString().IsEmpty(); };
    // When the true value is blank, null itself stands for True, so the null test is the whole
    // conversion.
    if (blank(OBoolTrue()))
        return variable + " := " + bind + " is null;";
    const String test = "else " + variable + " := (" + bind + " = " + OCIValueLiteral(OBoolTrue(), this) + "); end if;";
    // A blank false value makes null mean False; otherwise null stays null. With the defaults the
    // result is "if :B is null then v := null; else v := (:B = 1); end if;".
    if (!blank(OBoolFalse()))
        return "if " + bind + " is null then " + variable + " := null; " + test;
    return "if " + bind + " is null then " + variable + " := False; " + test;
}

void TOCIDataFormat::Assign(TPersistent *Source)
{
    auto *s = dynamic_cast<TOCIDataFormat *>(Source);
    if (!s) {
        TPersistent::Assign(Source);
        return;
    }
    using F = TOCIDataFormat;
    // A copied switch that changes the target calls OnSwitchChanged, which closes an owning data
    // set. One Assign can do so up to five times.
    copyLocal(*s, &F::FEnableInteger, &F::SetEnableInteger);
    copyLocal(*s, &F::FEnableBCD, &F::SetEnableBCD);
    copyLocal(*s, &F::FEnableNumber, &F::SetEnableNumber);
    copyLocal(*s, &F::FEnableLongString, &F::SetEnableLongString);
    copyLocal(*s, &F::FEnableFixedString, &F::SetEnableFixedString);
    copyLocal(*s, &F::FOBoolType, &F::SetOBoolType);
    copyLocal(*s, &F::FOBoolSize, &F::SetOBoolSize);
    copyLocal(*s, &F::FOBoolTrue, &F::SetOBoolTrue);
    copyLocal(*s, &F::FOBoolFalse, &F::SetOBoolFalse);
    copyLocal(*s, &F::FDateFormat, &F::SetDateFormat);
    copyLocal(*s, &F::FDateTimeFormat, &F::SetDateTimeFormat);
    copyLocal(*s, &F::FAssignDateFormat, &F::SetAssignDateFormat);
    copyLocal(*s, &F::FAssignDateTimeFormat, &F::SetAssignDateTimeFormat);
    copyLocal(*s, &F::FStrsTrim, &F::SetStrsTrim);
    copyLocal(*s, &F::FStrsEmpty2Null, &F::SetStrsEmpty2Null);
}

String OCIValueLiteral(const Variant &value, const TOCIDataFormat *format)
{
    switch (value.VarType()) {
    case varSmallint:
    case varInteger: return IntToStr(value.AsInteger());
    case varDouble:
    case varCurrency: {
        // SQL needs a point whatever the user's locale says. The saved settings come back when the
        // block is left, also by an exception.
        ScopedFormatSettings saved;
        FormatSettings().DecimalSeparator = u'.';
        return FloatToStr(value.AsFloat());
    }
    case varBoolean:
        if (!format)
            return String();
        // The configured value is itself written as a literal: True with the default format
        // becomes 1.
        return OCIValueLiteral(value.AsBoolean() ? format->OBoolTrue() : format->OBoolFalse(), format);
    case varDate:
        if (!format)
            return String();
        // The two formats describe the same layout to two readers, FormatDateTime and Oracle, so
        // they must be changed together. With the defaults, 5 March 2024 14:07:09 becomes
        // to_date('05.03.2024 14:07:09', 'dd.mm.yyyy hh24:mi:ss').
        return "to_date('" + FormatDateTime(format->DateTimeFormat(), value.AsDateTime()) + "', '" +
               format->AssignDateTimeFormat() + "')";
    default: return QuotedStr(value.AsString());
    }
}
