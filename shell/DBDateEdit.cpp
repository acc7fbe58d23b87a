#include "shell/DBDateEdit.h"

#include "shell/DatumFje.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/ui/keyboard.h"

namespace {

bool isDigitKey(WORD key) { return (key >= '0' && key <= '9') || (key >= 0x60 && key <= 0x69); }

}  // namespace

TCustomDateEdit::TCustomDateEdit(TComponent *AOwner) : TCustomMaskEdit(AOwner) { UpdateMask(); }

void TCustomDateEdit::SetBlanksChar(char16_t value)
{
    blanksChar_ = value < u' ' ? u' ' : value;
    UpdateMask();
}

void TCustomDateEdit::SetYearDigits(TYearDigits value)
{
    yearDigits_ = value;
    UpdateMask();
}

TDateTime TCustomDateEdit::defaultDate() const { return DefaultToday ? Date() : TDateTime(0); }

TDateTime TCustomDateEdit::GetDate() const
{
    return TextToDateDef(dateFormat_, Text(), defaultDate());
}

void TCustomDateEdit::SetDate(TDateTime value)
{
    if (value.Value == 0 || !IsValidDate(value))
        value = defaultDate();
    const TDateTime shown = GetDate();
    SetText(value.Value == 0 ? String() : FormatDateTime(LowerCase(dateFormat_), value));
    if (value != shown)
        SetModified(true);
}

void TCustomDateEdit::ApplyDate(TDateTime value)
{
    SetDate(value);
    SelectAll();
}

bool TCustomDateEdit::AcceptValue(Variant &Value)
{
    if (!OnAcceptDate)
        return true;
    TDateTime date(0);
    if (!VarIsNullOrEmpty(Value)) {
        try {
            date = Value.AsDateTime();
        } catch (const Exception &) {
            date = defaultDate();
        }
    }
    bool action = true;
    OnAcceptDate(this, date, action);
    if (action)
        Value = Variant(date);
    return action;
}

void TCustomDateEdit::SetValue(const Variant &Value)
{
    SetDate(VarIsNullOrEmpty(Value) ? TDateTime(0) : Value.AsDateTime());
    if (Modified())
        Change();
}

void TCustomDateEdit::UpdateMask()
{
    const TDateTime kept = GetDate();
    const String format = DefaultDateFormat(fourDigitYear());
    const String mask = DefaultDateMask(blanksChar_, fourDigitYear());
    if (format != dateFormat_ || mask != EditMask()) {
        dateFormat_ = format;
        SetEditMask("");
        SetEditMask(mask);
    }
    SetDate(kept);
}

void TCustomDateEdit::CheckValidDate()
{
    const char16_t separator = FormatSettings().DateSeparator;
    const String text = Text();
    bool typed = false;
    for (char16_t c : text.utf16())
        typed = typed || (c != blanksChar_ && c != u' ' && c != separator);
    if (!typed)
        return;
    try {
        const TDateTime date = TextToDate(dateFormat_, text);
        checking_ = true;
        SetDate(date);
        checking_ = false;
    } catch (...) {
        checking_ = false;
        if (CanFocus())
            SetFocus();
        throw;
    }
}

void TCustomDateEdit::DoExit()
{
    if (!IsDesigning() && CheckOnExit)
        CheckValidDate();
    TCustomMaskEdit::DoExit();
}

void TCustomDateEdit::KeyUp(WORD &key, TShiftState shift)
{
    if (AutoExit && isDigitKey(key) && SelStart() >= DefaultDateFormat(fourDigitYear()).Length())
        PostKeyPress(VK_TAB);
    TCustomMaskEdit::KeyUp(key, shift);
}

void TCustomDateEdit::Change()
{
    if (!checking_)
        TCustomMaskEdit::Change();
}
