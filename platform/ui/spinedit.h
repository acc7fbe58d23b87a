#pragma once
// TSpinEdit: an edit for a whole number with up and down arrows at its right. The arrows and the
// Up and Down keys step the value by Increment, kept within MinValue and MaxValue unless both
// are 0 (no limits); typing takes digits and a leading minus only. The text may be emptied:
// Value then reads MinValue, and what an empty field means is the program's (OnChange and OnExit
// see it). Leaving the field with a number out of range puts the nearest limit back.

#include "platform/ui/std_controls.h"

class TSpinEdit : public TCustomEdit {
public:
    explicit TSpinEdit(TComponent *AOwner);

    int MinValue = 0;
    int MaxValue = 0;
    int Increment = 1;
    int Value() const;
    void SetValue(int value);

    // Steps the value as a click on the arrow does.
    void UpClick() { step(Increment); }
    void DownClick() { step(-Increment); }

    void KeyDown(WORD &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void DoExit() override;

protected:
    void boundsChanged(bool resized) override;

private:
    int checked(int value) const;
    void step(int by);
};
