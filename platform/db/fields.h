#pragma once
// TField: one column of a data set. A field holds no value: it reads and writes the data set's
// current record buffer in the field type's native layout (see DataSize) and converts between
// that and strings, numbers, dates and variants. Display and edit texts follow the process-wide
// format settings.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/core/numeric.h"
#include "platform/core/object.h"
#include "platform/core/variant.h"
#include "platform/db/dbcommon.h"

#include <functional>
#include <string>

class TDataSet;
class TField;

using TFieldNotifyEvent = std::function<void(TField *Sender)>;
using TFieldGetTextEvent = std::function<void(TField *Sender, String &Text, bool DisplayText)>;
using TFieldSetTextEvent = std::function<void(TField *Sender, const String &Text)>;

// The characters an edit control accepts for a field; empty means any.
class TFieldChars {
public:
    TFieldChars() = default;
    TFieldChars(const String &chars) : chars_(chars) {}
    bool IsEmpty() const { return chars_.IsEmpty(); }
    bool Contains(char16_t ch) const { return chars_.utf16().find(ch) != std::u16string::npos; }
    TFieldChars &operator+=(char16_t ch)
    {
        if (!Contains(ch))
            chars_ += ch;
        return *this;
    }
    const String &Chars() const { return chars_; }

private:
    String chars_;
};

class TField : public TComponent {
public:
    explicit TField(TComponent *AOwner = nullptr);
    ~TField() override;

    // --- binding to the data set ---
    TDataSet *DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet *value);
    const String &FieldName() const { return fieldName_; }
    void SetFieldName(const String &value);
    // The column's number in the data set's field definitions (from 1); 0 when not bound,
    // negative for calculated and lookup fields.
    int FieldNo() const { return fieldNo_; }
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return fieldKind_; }
    void SetFieldKind(TFieldKind value);
    bool Calculated() const { return fieldKind_ == fkCalculated; }
    bool Lookup() const { return fieldKind_ == fkLookup; }
    int Size() const { return size_; }
    virtual void SetSize(int value);
    // Bytes of the native value in a record buffer (0 for blobs, read through streams).
    virtual int DataSize() const { return 0; }
    // The place of a calculated or lookup field in the calculated-field area: a has-value byte
    // followed by DataSize bytes.
    int Offset() const { return offset_; }
    virtual bool IsBlob() const { return false; }
    int Index() const;
    void SetIndex(int value);

    // --- presentation ---
    String DisplayLabel() const { return displayLabel_.IsEmpty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const String &value);
    String DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const { return displayWidth_ > 0 ? displayWidth_ : DefaultWidth(); }
    void SetDisplayWidth(int value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    const String &EditMask() const { return editMask_; }
    void SetEditMask(const String &value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    const TFieldChars &ValidChars() const { return validChars_; }
    void SetValidChars(const TFieldChars &value) { validChars_ = value; }
    virtual bool IsValidChar(char16_t ch) const;

    // --- rules ---
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    bool Required() const { return required_; }
    void SetRequired(bool value) { required_ = value; }
    const String &Origin() const { return origin_; }
    void SetOrigin(const String &value) { origin_ = value; }
    const String &CustomConstraint() const { return customConstraint_; }
    void SetCustomConstraint(const String &value) { customConstraint_ = value; }
    const String &ImportedConstraint() const { return importedConstraint_; }
    void SetImportedConstraint(const String &value) { importedConstraint_ = value; }
    const String &ConstraintErrorMessage() const { return constraintErrorMessage_; }
    void SetConstraintErrorMessage(const String &value) { constraintErrorMessage_ = value; }
    const String &DefaultExpression() const { return defaultExpression_; }
    void SetDefaultExpression(const String &value) { defaultExpression_ = value; }
    virtual bool CanModify() const;  // not read-only, a data field, the data set modifiable

    // --- lookup fields: KeyFields of this data set matched against LookupKeyFields of
    // LookupDataSet; the value is LookupResultField of the matching row ---
    TDataSet *LookupDataSet() const { return lookupDataSet_; }
    void SetLookupDataSet(TDataSet *value);
    const String &KeyFields() const { return keyFields_; }
    void SetKeyFields(const String &value) { keyFields_ = value; }
    const String &LookupKeyFields() const { return lookupKeyFields_; }
    void SetLookupKeyFields(const String &value) { lookupKeyFields_ = value; }
    const String &LookupResultField() const { return lookupResultField_; }
    void SetLookupResultField(const String &value) { lookupResultField_ = value; }

    // --- values. Without a current record a field reads as null: "", 0, 0.0, False ---
    bool IsNull() const;
    void Clear() { SetData(nullptr); }
    virtual String AsString() const;
    virtual void SetAsString(const String &value);
    virtual int AsInteger() const;
    virtual void SetAsInteger(int value);
    virtual double AsFloat() const;
    virtual void SetAsFloat(double value);
    virtual Currency AsCurrency() const { return Currency(AsFloat()); }
    virtual void SetAsCurrency(Currency value) { SetAsFloat(value.toDouble()); }
    virtual bool AsBoolean() const;
    virtual void SetAsBoolean(bool value);
    virtual TDateTime AsDateTime() const;
    virtual void SetAsDateTime(TDateTime value);
    // Null when the field has no value.
    virtual Variant AsVariant() const;
    virtual void SetAsVariant(const Variant &value);
    Variant Value() const { return AsVariant(); }
    void SetValue(const Variant &value) { SetAsVariant(value); }
    // The value before the current edit, and the value being written.
    Variant OldValue() const;
    Variant NewValue() const;
    void SetNewValue(const Variant &value);

    // The text shown (DisplayText) and edited (Text); OnGetText/OnSetText replace the rules.
    String Text() const { return textOf(false); }
    void SetText(const String &value);
    String DisplayText() const { return textOf(true); }

    // Reads the native value into buffer (may be null to test for a value); false when null.
    // While OnValidate runs, the proposed value is read.
    bool GetData(void *buffer) const;
    // Writes the native value; null clears the field.
    void SetData(const void *buffer);
    // Copies a value given to SetData into DataSize bytes of a record.
    virtual void StoreData(void *record, const void *buffer) const;
    // Runs OnValidate with the proposed value readable through the field.
    void Validate(const void *buffer);
    // Fires OnChange; the data set calls it after a value was written.
    void Change();
    void FocusControl();

    // The lookup value, computed by the data set into its calculation buffer.
    void CalcLookupValue();

    TFieldNotifyEvent OnValidate;
    TFieldNotifyEvent OnChange;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

protected:
    void SetDataType(TFieldType value) { dataType_ = value; }
    void SetDefaultAlignment(TAlignment value) { alignment_ = value; }
    virtual int DefaultWidth() const { return 10; }
    // The rule texts without OnGetText: DisplayText or edit text.
    virtual String GetText(bool displayText) const
    {
        (void)displayText;
        return AsString();
    }
    [[noreturn]] void AccessError(const char *typeName) const;
    // A string field's value as text (see TDataSet::GetFieldText); false when null.
    bool GetTextData(String &text) const;
    // Tells the data set's controls that the field shows differently (or takes other room).
    void PropertyChanged(bool layoutAffected);
    // Clears the field for Null and Unassigned; true when it did.
    bool ClearIfNull(const Variant &value);
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    friend class TDataSet;
    String textOf(bool displayText) const;
    // The value's bytes in the code page, read through GetData, as text.
    bool codePageText(String &text) const;

    TDataSet *dataSet_ = nullptr;
    TDataSet *lookupDataSet_ = nullptr;
    String fieldName_;
    int fieldNo_ = 0;
    TFieldType dataType_ = ftUnknown;
    TFieldKind fieldKind_ = fkData;
    int size_ = 0;
    int offset_ = 0;
    String displayLabel_;
    int displayWidth_ = 0;
    TAlignment alignment_ = taLeftJustify;
    String editMask_;
    bool visible_ = true;
    TFieldChars validChars_;
    bool readOnly_ = false;
    bool required_ = false;
    String origin_;
    String customConstraint_;
    String importedConstraint_;
    String constraintErrorMessage_;
    String defaultExpression_;
    String keyFields_;
    String lookupKeyFields_;
    String lookupResultField_;
    // Set while OnValidate runs: the proposed value (null pointer = null value).
    const void *validating_ = nullptr;
    bool isValidating_ = false;
};
