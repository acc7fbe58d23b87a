#pragma once
// The data-aware text controls: TDBEdit (an edit with the field's mask), TDBText (a label
// showing the field) and TDBMemo.
//
// The edits keep what the user types until the focus leaves them or the data set asks for its
// pending values (UpdateRecord, as Post does); then the text goes into the field through its
// Text, so the field's conversions and checks apply. A post runs the exit of the edit the focus
// is in, its text staying as typed. A key that changes the text first puts the data set into
// edit; Esc drops the typed text. OnChange fires on every data change as well as on typing, even
// when the new record shows the same text.

#include "platform/dbui/field_control.h"

class TDBEdit : public TFieldTextControl<TCustomMaskEdit> {
public:
    explicit TDBEdit(TComponent *AOwner);

    bool EditCanModify() override { return EditForUser(); }
    void Reset() override;
    void DoEnter() override;
    // Writes the typed text into the field; a refused value keeps the focus here.
    void DoExit() override;
    // The same, the text staying as typed for the typing that goes on.
    void DoExitInPlace() override;

protected:
    void DataChange() override;
    void EditingChange() override;
    void UpdateData() override;

private:
    // Moves the typed text into the field; a refused one is selected for retyping.
    void writeText();

    bool focused_ = false;
};

class TDBText : public TFieldControl<TLabel> {
public:
    explicit TDBText(TComponent *AOwner);

protected:
    void DataChange() override;
};

class TDBMemo : public TFieldTextControl<TMemo> {
public:
    explicit TDBMemo(TComponent *AOwner);

protected:
    bool TakesReturn() const override { return WantReturns; }
    void DataChange() override;
    void EditingChange() override;
    void UpdateData() override;
};
