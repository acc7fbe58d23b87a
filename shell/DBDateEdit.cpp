/*
 * Edits a date as masked text and, in TDBDateEdit, ties that text to a dataset field. There is no
 * separate date value: GetDate parses the text and SetDate formats it, both with dateFormat_,
 * which must therefore match the mask in force. The data link brings the field into the box
 * through dataChange and takes it back through updateData, and changes by the operator first ask
 * the dataset for edit mode. The flag checking_ silences change notices while a typed date is
 * being rewritten in its proper form.
 */
#include "shell/DBDateEdit.h"

#include "shell/DatumFje.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"
#include "platform/ui/misc.h"
#include "platform/ui/keyboard.h"

namespace {

// Accepts the virtual key codes of both the main digit row and the numeric keypad, 0x60 to 0x69.
bool isDigitKey(WORD key) { return (key >= '0' && key <= '9') || (key >= 0x60 && key <= 0x69); }

}  // namespace

TCustomDateEdit::TCustomDateEdit(TComponent *AOwner) : TCustomMaskEdit(AOwner)
{
    UpdateMask();
    // A change of the regional date settings remasks every date edit.
    if (!IsDesigning() && Application)
        Application->HookMainWindow(this, [this](unsigned message) {
            if (message == WM_WININICHANGE && Application->UpdateFormatSettings)
                UpdateMask();
        });
}

TCustomDateEdit::~TCustomDateEdit()
{
    // The hook holds a pointer to this control, so it must go before the control does.
    if (Application)
        Application->UnhookMainWindow(this);
}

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

// Date 0 stands for "no date" throughout these classes and is shown as an empty box.
TDateTime TCustomDateEdit::defaultDate() const { return DefaultToday ? Date() : TDateTime(0); }

TDateTime TCustomDateEdit::GetDate() const { return TextToDateDef(dateFormat_, Text(), defaultDate()); }

void TCustomDateEdit::SetDate(TDateTime value)
{
    if (value.Value == 0 || !IsValidDate(value))
        value = defaultDate();
    // The old date is read before the text is replaced; afterwards there would be nothing to
    // compare with when deciding on Modified.
    const TDateTime shown = GetDate();
    const String text = Text();
    SetText(value.Value == 0 ? String() : FormatDateTime(LowerCase(dateFormat_), value));
    if (value != shown)
        SetModified(true);
    // a date the window proposes while the operator is in the box is typed over, not after
    if (Focused() && Text() != text)
        SelectAll();
}

void TCustomDateEdit::ApplyDate(TDateTime value)
{
    SetDate(value);
    SelectAll();
}

// Lets OnAcceptDate veto or replace a value. Without a handler the value passes untouched; null
// goes in as date 0, and a value that is no date goes in as the default. The handler's date is
// written back only when it agrees.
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
    // Must be read before dateFormat_ changes: 05.03.2021 entered as 5 March would be read as 3
    // May under a month-first format.
    const TDateTime kept = GetDate();
    const String format = DefaultDateFormat(fourDigitYear());
    const String mask = DefaultDateMask(blanksChar_, fourDigitYear());
    // The mask takes the date separator when it is set, so a new separator alone remasks too.
    const char16_t separator = FormatSettings().DateSeparator;
    if (format != dateFormat_ || mask != EditMask() || separator != maskSeparator_) {
        dateFormat_ = format;
        maskSeparator_ = separator;
        // Clearing the mask first makes the next assignment a real change even when the mask text
        // is equal and just the separator differs.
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
    // Blanks and separators alone count as an empty box, which is allowed and raises nothing.
    if (!typed)
        return;
    try {
        const TDateTime date = TextToDate(dateFormat_, text);
        // Rewriting the text must not count as an edit by the operator, so Change is muted, and
        // the flag is lowered on the error path too.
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
    // With a format of ten characters, such as dd.mm.yyyy, the caret stands at 10 after the last
    // digit, and a Tab is posted to move on.
    if (AutoExit && isDigitKey(key) && SelStart() >= DefaultDateFormat(fourDigitYear()).Length())
        PostKeyPress(VK_TAB);
    TCustomMaskEdit::KeyUp(key, shift);
}

void TCustomDateEdit::Change()
{
    if (!checking_)
        TCustomMaskEdit::Change();
}

// --- TDBDateEdit -----------------------------------------------------------------------------

TDBDateEdit::TDBDateEdit(TComponent *AOwner) : TCustomDateEdit(AOwner), dataLink_(std::make_unique<TFieldDataLink>())
{
    // Two read-only flags are in play: the inherited one follows the dataset's edit state, while
    // this class's own SetReadOnly goes to the data link.
    TCustomMaskEdit::SetReadOnly(true);
    dataLink_->SetControl(this);
    dataLink_->OnDataChange = [this](TObject *) { dataChange(); };
    dataLink_->OnEditingChange = [this](TObject *) { editingChange(); };
    dataLink_->OnUpdateData = [this](TObject *) { updateData(); };
    dataLink_->OnExitControl = [this](TObject *) { ExitInPlace(); };
    OnAcceptDate = [this](TObject *, TDateTime &, bool &action) { action = acceptDate(); };
    AlwaysEnable = true;
    // The base constructor ran its own UpdateMask, because this class did not exist yet; this call
    // runs the version that knows the link.
    UpdateMask();
}

TDBDateEdit::~TDBDateEdit() = default;

TDataSource *TDBDateEdit::DataSource() const { return dataLink_->DataSource(); }

void TDBDateEdit::SetDataSource(TDataSource *value)
{
    dataLink_->SetDataSource(value);
    if (value)
        value->FreeNotification(this);
}

const String &TDBDateEdit::DataField() const { return dataLink_->FieldName(); }
void TDBDateEdit::SetDataField(const String &value) { dataLink_->SetFieldName(value); }
bool TDBDateEdit::ReadOnly() const { return dataLink_->ReadOnly(); }
void TDBDateEdit::SetReadOnly(bool value) { dataLink_->SetReadOnly(value); }
TField *TDBDateEdit::GetField() const { return dataLink_->Field(); }

void TDBDateEdit::Notification(TComponent *AComponent, TOperation Operation)
{
    TCustomDateEdit::Notification(AComponent, Operation);
    // Drops a data source that is being destroyed, so that the link does not keep a dangling
    // pointer.
    if (Operation == opRemove && dataLink_ && AComponent == DataSource())
        SetDataSource(nullptr);
}

bool TDBDateEdit::acceptDate()
{
    TDataSet *dataSet = DataSource() ? DataSource()->DataSet() : nullptr;
    // Edit comes last because it changes the dataset's state; the tests before it have no side
    // effects.
    return dataSet && dataSet->CanModify() && dataLink_->Edit();
}

void TDBDateEdit::dataChange()
{
    if (TField *field = GetField()) {
        SetDate(field->AsDateTime());
    } else if (IsDesigning()) {
        SetEditMask("");
        SetText(Name());
    } else {
        SetDate(TDateTime(0));
    }
    // The text now equals the record, so any mark left by SetDate is removed.
    SetModified(false);
}

void TDBDateEdit::editingChange()
{
    TCustomMaskEdit::SetReadOnly(!dataLink_->Editing());
    TField *field = GetField();
    // An empty field gets the present moment when editing starts, if DefaultToday asks for it.
    if (dataLink_->Editing() && DefaultToday && field && field->AsDateTime().Value == 0)
        field->SetAsDateTime(Now());
}

void TDBDateEdit::updateData()
{
    ValidateEdit();
    TField *field = GetField();
    if (!field)
        return;
    const TDateTime date = GetDate();
    // The box shows days only, so the field's time of day is carried over: 44210.75 changed to day
    // 44215 is stored as 44215.75. An empty date clears the field to null.
    if (date.Value != 0)
        field->SetAsDateTime(TDateTime(date.Value + std::fabs(Frac(field->AsDateTime().Value))));
    else
        field->Clear();
}

void TDBDateEdit::UpdateMask()
{
    TCustomDateEdit::UpdateMask();
    if (dataLink_ && GetField())
        dataChange();
}

bool TDBDateEdit::EditCanModify() { return dataLink_->Edit(); }

void TDBDateEdit::Reset()
{
    dataLink_->Reset();
    SelectAll();
}

void TDBDateEdit::ApplyDate(TDateTime value)
{
    // Edit mode comes before the text changes, as in the clipboard methods below, since the change
    // has to land in a record being edited.
    dataLink_->Edit();
    TCustomDateEdit::ApplyDate(value);
}

void TDBDateEdit::CutToClipboard()
{
    dataLink_->Edit();
    TCustomDateEdit::CutToClipboard();
}

void TDBDateEdit::PasteFromClipboard()
{
    dataLink_->Edit();
    TCustomDateEdit::PasteFromClipboard();
}

void TDBDateEdit::KeyDown(WORD &key, TShiftState shift)
{
    // The masked edit consumes Delete itself, so the key is judged as it was pressed.
    const WORD pressed = key;
    TCustomDateEdit::KeyDown(key, shift);
    if (!ReadOnly() && (pressed == VK_DELETE || (pressed == VK_INSERT && shift.Contains(ssShift))))
        dataLink_->Edit();
}

void TDBDateEdit::KeyPress(char16_t &key)
{
    const bool digit = key >= u'0' && key <= u'9';
    // Control keys lie below the space and pass on to the tests below; a letter beeps and is
    // swallowed by setting the key to 0.
    if (key >= u' ' && GetField() && !digit && key != FormatSettings().DateSeparator) {
        MessageBeep();
        key = 0;
        return;
    }
    if (key == 27) {
        Reset();
        key = 0;
        return;
    }
    if (digit || key == 8 || key == 0x16 || key == 0x18)  // Backspace, Ctrl+V, Ctrl+X
        dataLink_->Edit();
    TCustomDateEdit::KeyPress(key);
}

void TDBDateEdit::DoExit()
{
    // The date is checked before the link writes it to the field. On failure the focus returns
    // with the text selected, and the exception travels on.
    try {
        if (!IsDesigning() && CheckOnExit)
            CheckValidDate();
        dataLink_->UpdateRecord();
    } catch (...) {
        SelectAll();
        if (CanFocus())
            SetFocus();
        throw;
    }
    // Skips the direct base's DoExit, which would run the date check a second time.
    TCustomMaskEdit::DoExit();
}

void TDBDateEdit::Change()
{
    // Tells the link that there is something to write; without it UpdateRecord would have no
    // change to store.
    if (!checking_)
        dataLink_->Modified();
    TCustomDateEdit::Change();
}
