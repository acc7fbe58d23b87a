#pragma once
// TCustomMaskEdit / TMaskEdit: an edit that takes its text through the platform's edit mask
// (see platform/core/mask.h). Typing overwrites the mask's positions and skips literals;
// leaving a changed, incomplete text raises the platform's mask error and keeps the focus;
// Esc puts back the text the edit had before the change. The date edits build on it.

#include "platform/core/mask.h"
#include "platform/ui/std_controls.h"

class TCustomMaskEdit : public TCustomEdit {
public:
    explicit TCustomMaskEdit(TComponent *AOwner);

    const String &EditMask() const { return editMask_; }
    void SetEditMask(const String &mask);
    bool IsMasked() const { return !mask_.IsEmpty(); }
    // The text as shown: literals in place and blanks where nothing was typed.
    String EditText() const;
    void SetEditText(const String &text);

    // Raises EDBEditError when the text was changed and does not fill the mask.
    virtual void ValidateEdit();
    // Whether typing may change the text now (data-aware edits ask their field).
    virtual bool EditCanModify() { return !ReadOnly(); }
    // Puts back the text from before the change.
    virtual void Reset();

    // Cutting and deleting blank the selected positions; pasting types the clipboard's text
    // through the mask.
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    void ClearSelection() override;

    void KeyDown(WORD &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void DoEnter() override;
    void DoExit() override;

protected:
    // Text is the value: without literals when the mask does not save them.
    String getText() const override;
    void setText(const String &text) override;
    // A masked edit's typing ends with its mask.
    int typingLimit() const override;

private:
    friend class TCustomMaskEditPrivate;
    // The first editable position at or after (forward) / before (back) index `i` (0-based).
    int editablePos(int i, bool forward) const;
    void putAt(int index, char16_t ch);
    // Whether there is a selection that may change now (a beep when it may not).
    bool canBlankSelection();
    void blankSelection();

    String editMask_;
    TEditMask mask_;
    String savedText_;
};

class TMaskEdit : public TCustomMaskEdit {
public:
    using TCustomMaskEdit::TCustomMaskEdit;
};
