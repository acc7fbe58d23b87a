#pragma once
// TFSEdit: a small overwrite-mode masked edit. "#" takes a digit, "$" a letter, "&" either;
// every other mask character is a literal written for the operator. Without a mask it is a
// plain edit. Its key and entry handling replace the edit's own, so OnKeyDown, OnKeyPress
// and OnEnter never fire.

#include "platform/ui/std_controls.h"

class TFSEdit : public TEdit {
public:
    explicit TFSEdit(TComponent *AOwner);

    const String &Mask() const { return mask_; }
    void SetMask(const String &value);
    // Moves the focus on when the caret reaches the end of the mask.
    bool Fast = false;

    void KeyDown(WORD &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void DoEnter() override;

private:
    bool isInput(int position) const;
    void selectInput(int position);
    void moveOn();
    void passToParent(WORD key, TShiftState shift);

    String mask_;
    int prefixLength_ = 0;
};
