/*
 * Binds a field to its data set and routes values between callers, the record buffer and the event
 * handlers. Reads go through GetData and writes through SetData, which leave the storage to the
 * data set; while Validate runs, GetData answers from the proposed buffer instead. The base
 * accessors for text, numbers, booleans and dates raise, and a concrete field type overrides those
 * it supports. Binding, kind and size may change only while the data set is closed, whereas
 * display settings may change at any time and are announced through PropertyChanged.
 */
#include "platform/db/fields.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"

#include <algorithm>
#include <cstring>
#include <vector>

TField::TField(TComponent *AOwner) : TComponent(AOwner) {}

TField::~TField()
{
    // Leaves the data set's list, which would otherwise keep a pointer to a destroyed field.
    if (dataSet_)
        dataSet_->RemoveField(this);
}

void TField::SetDataSet(TDataSet *value)
{
    if (value == dataSet_)
        return;
    // Checked before the field leaves its old data set, so a name clash raises with the old
    // binding intact. A field without a name is not checked, so unnamed ones can be bound first
    // and named later.
    if (value && value->FindField(fieldName_) && !fieldName_.IsEmpty())
        DatabaseErrorFmt(DbText::DuplicateFieldName, fieldName_, value);
    // This method never assigns dataSet_ itself; the binding is left to RemoveField and AddField
    // of TDataSet, which is a friend.
    if (dataSet_) {
        dataSet_->CheckInactive();
        dataSet_->RemoveField(this);
    }
    if (value) {
        value->CheckInactive();
        value->AddField(this);
    }
}

void TField::SetFieldName(const String &value)
{
    // Setting the present name again has to pass, because the lookup would find this very field
    // and report it as its own duplicate.
    if (dataSet_ && value != fieldName_ && dataSet_->FindField(value))
        DatabaseErrorFmt(DbText::DuplicateFieldName, value, dataSet_);
    fieldName_ = value;
    PropertyChanged(true);
}

void TField::SetFieldKind(TFieldKind value)
{
    if (dataSet_)
        dataSet_->CheckInactive();
    fieldKind_ = value;
}

void TField::SetSize(int value)
{
    // DataSize can depend on the size, as it does for binary fields, so a change under an open
    // data set would no longer match its record buffers.
    if (dataSet_)
        dataSet_->CheckInactive();
    if (value < 0)
        DatabaseError(DbText::InvalidFieldSize, this);
    size_ = value;
}

int TField::Index() const
{
    if (!dataSet_)
        return -1;
    const auto &fields = dataSet_->fields_;
    return int(std::find(fields.begin(), fields.end(), this) - fields.begin());
}

void TField::SetIndex(int value)
{
    if (dataSet_)
        dataSet_->MoveField(this, value);
}

void TField::SetLookupDataSet(TDataSet *value)
{
    // The registration moves along with the pointer: the data set watched now must report its
    // destruction to Notification, which resets lookupDataSet_ before it can dangle.
    if (lookupDataSet_)
        RemoveFreeNotification(lookupDataSet_);
    lookupDataSet_ = value;
    if (value)
        FreeNotification(value);
}

void TField::Notification(TComponent *AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == lookupDataSet_)
        lookupDataSet_ = nullptr;
}

void TField::PropertyChanged(bool layoutAffected)
{
    if (dataSet_ && dataSet_->Active())
        dataSet_->DataEvent(layoutAffected ? deLayoutChange : deDataSetChange, 0);
}

void TField::SetDisplayLabel(const String &value)
{
    // A label equal to the field name is stored as empty, so DisplayLabel keeps following the name
    // when the field is renamed later.
    displayLabel_ = value == fieldName_ ? String() : value;
    PropertyChanged(true);
}

void TField::SetDisplayWidth(int value)
{
    displayWidth_ = value;
    PropertyChanged(true);
}

void TField::SetAlignment(TAlignment value)
{
    alignment_ = value;
    PropertyChanged(false);
}

void TField::SetEditMask(const String &value)
{
    editMask_ = value;
    PropertyChanged(false);
}

void TField::SetVisible(bool value)
{
    visible_ = value;
    PropertyChanged(true);
}

bool TField::IsValidChar(char16_t ch) const { return validChars_.IsEmpty() || validChars_.Contains(ch); }

bool TField::CanModify() const
{
    if (readOnly_ || !dataSet_)
        return false;
    if (fieldKind_ != fkData && fieldKind_ != fkInternalCalc)
        return false;
    return dataSet_->CanModify();
}

// --- values --------------------------------------------------------------------------------

bool TField::GetData(void *buffer) const
{
    // Comes before the data set checks, so a handler of OnValidate sees the proposed value and not
    // the one still in the record. A null proposal reads as null, and a null buffer only asks
    // whether there is a value.
    if (isValidating_) {
        if (!validating_)
            return false;
        if (buffer)
            std::copy_n(static_cast<const char *>(validating_), DataSize(), static_cast<char *>(buffer));
        return true;
    }
    if (!dataSet_)
        DatabaseErrorFmt(DbText::DataSetMissing, DisplayName());
    if (!dataSet_->Active())
        return false;
    return dataSet_->GetFieldData(const_cast<TField *>(this), buffer);
}

void TField::SetData(const void *buffer)
{
    if (!dataSet_)
        DatabaseErrorFmt(DbText::DataSetMissing, DisplayName());
    dataSet_->SetFieldData(this, buffer);
}

void TField::StoreData(void *record, const void *buffer) const { std::memcpy(record, buffer, size_t(DataSize())); }

bool TField::codePageText(String &text) const
{
    // most fields are short enough for a buffer on the stack
    char small[256];
    std::vector<char> large;
    char *buffer = small;
    if (size_t(DataSize()) > sizeof small) {
        large.resize(size_t(DataSize()));
        buffer = large.data();
    }
    // Zeroed first, so that bytes GetData leaves untouched end the text instead of adding stack
    // contents to it.
    std::memset(buffer, 0, size_t(DataSize()));
    if (!GetData(buffer))
        return false;
    // The search for the end stops at Size, so text that fills the whole column needs no
    // terminating zero.
    text = FromCp1250(std::string_view(buffer, strnlen(buffer, size_t(Size()))));
    return true;
}

bool TField::GetTextData(String &text) const
{
    // During validation the text is in validating_, which only GetData looks at. The same route
    // covers the other cases: a closed data set gives false, a missing one raises.
    if (isValidating_ || !dataSet_ || !dataSet_->Active())
        return codePageText(text);
    return dataSet_->GetFieldText(const_cast<TField *>(this), text);
}

bool TField::IsNull() const { return !GetData(nullptr); }

void TField::Validate(const void *buffer)
{
    if (!OnValidate)
        return;
    // A handler may write to a field and so start a nested Validate on it. Saving both members and
    // restoring them on either way out gives the outer handler its own proposal back, and an
    // exception that rejects the value still reaches the caller. The buffer must live until the
    // handler returns.
    const void *savedBuffer = validating_;
    bool saved = isValidating_;
    validating_ = buffer;
    isValidating_ = true;
    try {
        OnValidate(this);
    } catch (...) {
        validating_ = savedBuffer;
        isValidating_ = saved;
        throw;
    }
    validating_ = savedBuffer;
    isValidating_ = saved;
}

void TField::Change() { fire(OnChange, this); }

void TField::FocusControl()
{
    if (!dataSet_ || !dataSet_->Active())
        return;
    TField *field = this;
    // The event carries the address of a local pointer, so a receiver may use it only until
    // DataEvent returns.
    dataSet_->DataEvent(deFocusControl, reinterpret_cast<intptr_t>(&field));
}

void TField::AccessError(const char *typeName) const
{
    DatabaseError(Format(DbText::FieldAccessError, {DisplayName(), String(typeName)}));
}

// AccessError does not return, which is why these bodies need no return value.
String TField::AsString() const { AccessError("String"); }
void TField::SetAsString(const String &) { AccessError("String"); }
int TField::AsInteger() const { AccessError("Integer"); }
void TField::SetAsInteger(int) { AccessError("Integer"); }
double TField::AsFloat() const { AccessError("Float"); }
void TField::SetAsFloat(double) { AccessError("Float"); }
bool TField::AsBoolean() const { AccessError("Boolean"); }
void TField::SetAsBoolean(bool) { AccessError("Boolean"); }
TDateTime TField::AsDateTime() const { AccessError("DateTime"); }
void TField::SetAsDateTime(TDateTime) { AccessError("DateTime"); }

Variant TField::AsVariant() const { return IsNull() ? Null : Variant(AsString()); }

void TField::SetAsVariant(const Variant &value)
{
    if (!ClearIfNull(value))
        SetAsString(value.AsString());
}

bool TField::ClearIfNull(const Variant &value)
{
    if (!value.IsNull() && !value.IsEmpty())
        return false;
    Clear();
    return true;
}

Variant TField::OldValue() const { return dataSet_->GetStateFieldValue(dsOldValue, this); }

Variant TField::NewValue() const { return dataSet_->GetStateFieldValue(dsNewValue, this); }

void TField::SetNewValue(const Variant &value) { dataSet_->SetStateFieldValue(dsNewValue, this, value); }

String TField::textOf(bool displayText) const
{
    if (OnGetText) {
        String text;
        OnGetText(const_cast<TField *>(this), text, displayText);
        return text;
    }
    return GetText(displayText);
}

void TField::SetText(const String &value)
{
    if (OnSetText)
        OnSetText(this, value);
    else
        SetAsString(value);
}

void TField::CalcLookupValue()
{
    // A lookup source that is unset or closed is a normal state and gives null; the missing key or
    // result names tested next are a setup error and raise.
    if (!lookupDataSet_ || !lookupDataSet_->Active() || !dataSet_) {
        Clear();
        return;
    }
    if (keyFields_.IsEmpty() || lookupKeyFields_.IsEmpty() || lookupResultField_.IsEmpty())
        DatabaseErrorFmt(DbText::LookupInfoError, DisplayName(), dataSet_);
    // If the lookup yields Null, SetAsVariant clears the field.
    SetAsVariant(lookupDataSet_->Lookup(lookupKeyFields_, dataSet_->FieldValues(keyFields_), lookupResultField_));
}
