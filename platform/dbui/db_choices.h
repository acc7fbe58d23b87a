#pragma once
// The data-aware choice controls: a check box with the field's checked and unchecked values,
// a radio group whose items stand for values, a combo box and a list box over fixed items.
// A choice the user makes puts the data set into edit (or is taken back when the field cannot
// be edited); the value goes into the field when the focus leaves or the data set asks for
// pending values.

#include "platform/dbui/field_control.h"

#include <memory>

class TDBCheckBox : public TFieldWinControl<TCheckBox> {
public:
    explicit TDBCheckBox(TComponent *AOwner);

    // The field texts that mean checked and unchecked; several may be given as "a;b", the first
    // is written. A Boolean field uses its own value.
    const String &ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const String &value);
    const String &ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const String &value);

protected:
    void Toggled() override;
    void DataChange() override;
    void UpdateData() override;

private:
    TCheckBoxState FieldState() const;

    String valueChecked_ = "True";
    String valueUnchecked_ = "False";
};

class TDBRadioGroup : public TFieldWinControl<TRadioGroup> {
public:
    explicit TDBRadioGroup(TComponent *AOwner);
    ~TDBRadioGroup() override;

    // Values[i] is the field text of item i; an item without a value stands for its caption.
    TStrings *Values() const { return values_.get(); }
    // The field text of the chosen item ("" when none).
    const String &Value() const { return value_; }

    void Click() override;

protected:
    void DataChange() override;
    void UpdateData() override;

private:
    String ValueOf(int index) const;
    int IndexOf(const String &value) const;

    std::unique_ptr<TStringList> values_;
    String value_;
};

class TDBComboBox : public TFieldTextControl<TComboBox> {
public:
    explicit TDBComboBox(TComponent *AOwner);

protected:
    void DataChange() override;
    void EditingChange() override;
    void UpdateData() override;
};

class TDBListBox : public TFieldWinControl<TListBox> {
public:
    explicit TDBListBox(TComponent *AOwner);

    void Click() override;

protected:
    void DataChange() override;
    void UpdateData() override;
};
