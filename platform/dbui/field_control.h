#pragma once
// What the controls bound to one field share, in three layers: TFieldControl (DataSource,
// DataField, the field data link and its ReadOnly, and the rule for the user's changes: the data
// set goes into edit first, through the source's AutoEdit, and a change the field refuses is
// taken back without firing anything); TFieldWinControl (leaving writes, Esc resets); and
// TFieldTextControl (keys that change a text put the data set into edit). A post of the row runs
// the exit of the windowed one the focus is in first (TWinControl::ExitInPlace).

#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/dbcommon.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/misc.h"

#include <type_traits>

// Whether the list box's current item is one the user chose: a list view makes its first item
// current (without selecting it) when it gets the focus, which is no choice.
inline bool ItemChosen(const TCustomListBox *list)
{
    return list->ItemIndex() >= 0 && list->Selected(list->ItemIndex());
}

// Whether the user's key changes a text: printable characters, Backspace, Ctrl+V and Ctrl+X.
inline bool IsEditingChar(char16_t key) { return (key >= 32 && key != 127) || key == 8 || key == 22 || key == 24; }

// Delete and Shift+Insert (paste) change a text without a character.
inline bool IsEditingKey(WORD key, TShiftState shift)
{
    return key == VK_DELETE || (key == VK_INSERT && shift.Contains(ssShift));
}

template <class Base>
class TFieldControl : public Base {
public:
    explicit TFieldControl(TComponent *AOwner) : Base(AOwner)
    {
        link_.SetControl(this);
        link_.OnDataChange = [this](TObject *) {
            if (!quiet_)
                ShowData();
        };
        link_.OnEditingChange = [this](TObject *) { EditingChange(); };
        link_.OnUpdateData = [this](TObject *) { UpdateData(); };
        if constexpr (std::is_base_of_v<TWinControl, Base>) {
            link_.OnFocusControl = [this](TObject *, TField *) {
                if (this->CanFocus())
                    this->SetFocus();
            };
            link_.OnExitControl = [this](TObject *) { this->ExitInPlace(); };
        } else {
            link_.OnFocusControl = [](TObject *, TField *) {};  // answers for its field, takes no focus
        }
    }
    ~TFieldControl() override
    {
        link_.OnDataChange = nullptr;
        link_.OnEditingChange = nullptr;
        link_.OnUpdateData = nullptr;
        link_.OnFocusControl = nullptr;
        link_.OnExitControl = nullptr;
        link_.SetDataSource(nullptr);
    }

    TDataSource *DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource *value) { link_.SetDataSource(value); }
    // May be switched while the data set is open; the control shows the new field at once.
    const String &DataField() const { return link_.FieldName(); }
    void SetDataField(const String &value) { link_.SetFieldName(value); }
    TField *Field() const { return link_.Field(); }
    // The control's own read-only switch; the peer is also read-only while the field cannot
    // be edited (the data set browsing and not yet put into edit by a key).
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool value) { link_.SetReadOnly(value); }
    TFieldDataLink *DataLink() { return &link_; }

protected:
    // Where a value change comes from: the user, the field (DataChange), or the control taking
    // back a change the field refused.
    enum class Source { User, Data, Revert };

    // Shows the field's value (or nothing without a field).
    virtual void DataChange() = 0;
    virtual void EditingChange() {}
    // Moves the control's pending value into the field.
    virtual void UpdateData() {}

    void ShowData()
    {
        const Source before = source_;
        source_ = Source::Data;
        try {
            DataChange();
        } catch (...) {
            source_ = before;
            throw;
        }
        source_ = before;
    }

    // Puts the data set into edit for the user without letting the edit's data change
    // overwrite what the control shows; false when the field cannot be edited now.
    bool EditForUser()
    {
        quiet_ = true;
        bool editing = false;
        try {
            editing = link_.Edit();
        } catch (...) {
            quiet_ = false;
            throw;
        }
        quiet_ = false;
        return editing;
    }

    // The user changed the shown value: true when it stands (the link then knows the control
    // holds a pending value); otherwise the field's value is shown again, silently.
    bool AcceptUserChange()
    {
        if (EditForUser()) {
            link_.Modified();
            return true;
        }
        source_ = Source::Revert;
        DataChange();
        source_ = Source::User;
        return false;
    }

    // Esc: drops the pending value and shows the field's again; true when there was one.
    bool ResetOnEscape(char16_t &key)
    {
        if (key != 27 || !link_.IsModified())
            return false;
        link_.Reset();
        key = 0;
        return true;
    }

    TFieldDataLink link_;
    Source source_ = Source::User;

private:
    bool quiet_ = false;
};

// A windowed data-aware control: leaving it writes its pending value (a value the field refuses
// raises, and the form keeps the focus here); Esc drops the pending value.
template <class Base>
class TFieldWinControl : public TFieldControl<Base> {
public:
    using TFieldControl<Base>::TFieldControl;

    void DoExit() override
    {
        this->link_.UpdateRecord();
        Base::DoExit();
    }
    void KeyPress(char16_t &key) override
    {
        Base::KeyPress(key);
        this->ResetOnEscape(key);
    }
};

// A data-aware control the user types into: a key that changes the text first puts the data set
// into edit (a character the field does not take is refused), and the changed text is the
// control's pending value.
template <class Base>
class TFieldTextControl : public TFieldWinControl<Base> {
public:
    using TFieldWinControl<Base>::TFieldWinControl;

    void KeyDown(WORD &key, TShiftState shift) override
    {
        Base::KeyDown(key, shift);
        if (IsEditingKey(key, shift))
            this->EditForUser();
    }
    void KeyPress(char16_t &key) override
    {
        TFieldWinControl<Base>::KeyPress(key);
        const TField *field = this->link_.Field();
        if (key >= 32 && field && !field->IsValidChar(key)) {
            MessageBeep();
            key = 0;
            return;
        }
        if (IsEditingChar(key) || (key == 13 && TakesReturn()))
            this->EditForUser();
    }
    void Change() override
    {
        using Source = typename TFieldControl<Base>::Source;
        if (this->source_ == Source::Revert)
            return;
        if (this->source_ == Source::User && !this->AcceptUserChange())
            return;
        Base::Change();
    }

protected:
    // Whether Enter goes into the text (a memo's new line).
    virtual bool TakesReturn() const { return false; }
};
