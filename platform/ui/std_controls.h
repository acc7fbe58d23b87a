#pragma once
// The standard controls: label, edits, memo, combo box, list boxes, check box, radio buttons,
// group boxes.
//
// Which changes fire which events follows the platform: setting an edit's Text fires OnChange;
// setting a combo box's or list box's ItemIndex fires nothing; setting Checked fires OnClick
// (a radio button only when it becomes checked). Users' changes fire the same events.

#include "platform/core/alignment.h"
#include "platform/core/lists.h"
#include "platform/ui/control.h"

#include <memory>

class TRadioGroupPrivate;

enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent *AOwner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // "&" marks the accelerator and "&&" is a literal "&" while this is on.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    // Alt with the caption's accelerator letter focuses this control.
    TWinControl *FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl *control);

protected:
    void setText(const String &text) override;
    void applyFont() override;
    void applyColor() override;

private:
    template <typename T>
    void change(T &field, T value)
    {
        field = value;
        refresh();
    }
    void refresh();
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    TWinControl *focusControl_ = nullptr;
};

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent *AOwner);

    bool ReadOnly() const;
    void SetReadOnly(bool value);
    // The most characters the clerk may type or paste in (0: no limit); a text set from code is
    // shown whole, however long.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);
    char16_t PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char16_t ch);
    bool Modified() const;
    void SetModified(bool value);
    bool AutoSelect = true;

    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    String SelText() const;
    void SetSelText(const String &text);
    void SelectAll();
    void Clear() { SetText(""); }

    // The clipboard commands (the platform's WM_CUT, WM_COPY and WM_PASTE) and deleting the
    // selection (WM_CLEAR). The edit's own keys (Ctrl+X, Shift+Del, Ctrl+V, Shift+Ins ...) and
    // its context menu come here, so that masked and data-aware edits can take them over.
    virtual void CutToClipboard();
    void CopyToClipboard();
    virtual void PasteFromClipboard();
    virtual void ClearSelection();

    // Selects the whole text when AutoSelect is on, then fires OnEnter.
    void DoEnter() override;

protected:
    String getText() const override;
    // Sets the text; OnChange fires when it differs (and reaches the caller if it raises).
    void setText(const String &text) override;
    void userEdited();
    // The length typing stops at (0: none); a masked edit's is its mask's.
    virtual int typingLimit() const { return maxLength_; }
    // Gives the editor the typing limit, or the text's length where that is longer, so that a
    // text set from code is not cut and typing adds nothing to it.
    void applyTypingLimit();

private:
    int maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
    char16_t passwordChar_ = 0;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent *AOwner);
    ~TMemo() override;

    TStrings *Lines() const { return lines_.get(); }
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool WantTabs = false;
    // Without it Enter goes to the form's default button.
    bool WantReturns = true;
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = std::max(0, length); }
    void Clear() { SetText(""); }
    void SelectAll();
    // The caret's place in Text, where a line break counts as its CR LF; setting it clears the
    // selection and scrolls the caret's line into view.
    int SelStart() const;
    void SetSelStart(int start);

    void KeyDown(WORD &key, TShiftState shift) override;

protected:
    String getText() const override;
    void setText(const String &text) override;

private:
    std::unique_ptr<TStrings> lines_;
    bool wordWrap_ = true;
    int maxLength_ = 0;
    bool settingText_ = false;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

enum TOwnerDrawStateFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
class TCanvas;
using TDrawItemEvent = std::function<void(TWinControl *Control, int Index, const TRect &Rect, TOwnerDrawState State)>;

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent *AOwner);
    ~TComboBox() override;

    // The canvas OnDrawItem draws on.
    TCanvas *Canvas() const { return canvas_.get(); }

    TStrings *Items() const { return items_.get(); }
    int ItemIndex() const;
    // Selects an item; fires nothing.
    void SetItemIndex(int index);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    int DropDownCount() const;
    void SetDropDownCount(int count);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value) { charCase_ = value; }
    // Items are kept in alphabetical order (case ignored).
    bool Sorted() const;
    void SetSorted(bool value);
    // Owner-drawn styles: each item is drawn by OnDrawItem in rows of ItemHeight pixels.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    TDrawItemEvent OnDrawItem;
    bool DroppedDown() const;
    void SetDroppedDown(bool value);
    void Clear();
    // Shown in a drop-down list while no item is chosen.
    String TextHint() const;
    void SetTextHint(const String &value);

    TNotifyEvent OnDropDown;
    TNotifyEvent OnSelect;

protected:
    String getText() const override;
    void setText(const String &text) override;

private:
    std::unique_ptr<TStrings> items_;
    std::unique_ptr<TCanvas> canvas_;
    TComboBoxStyle style_ = csDropDown;
    int itemHeight_ = 16;
    int maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
};

class TCustomListBox : public TWinControl {
public:
    explicit TCustomListBox(TComponent *AOwner);
    ~TCustomListBox() override;

    TStrings *Items() const { return items_.get(); }
    int ItemIndex() const;
    // Selects an item; fires nothing.
    void SetItemIndex(int index);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool value);
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    int SelCount() const;
    // Items are kept in alphabetical order (case ignored).
    bool Sorted() const;
    void SetSorted(bool value);
    void Clear() { items_->Clear(); }

    // The user may drag an item with the left button to the row it is dropped on (below the last
    // row: to the end); OnItemMoved follows each such move, with the item current.
    void SetDragReorder(bool value);
    std::function<void(TObject *Sender, int From, int To)> OnItemMoved;

protected:
    std::unique_ptr<TStrings> items_;
    bool multiSelect_ = false;
    bool settingIndex_ = false;
};

class TListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;
};

class TCheckListBox : public TCustomListBox {
public:
    explicit TCheckListBox(TComponent *AOwner);
    bool Checked(int index) const;
    void SetChecked(int index, bool value);
    // Fires when the user ticks or clears an item.
    TNotifyEvent OnClickCheck;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent *AOwner);

    bool Checked() const { return State() == cbChecked; }
    // Fires OnClick when the state changes.
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const;
    void SetAllowGrayed(bool value);
    // taRightJustify: the caption right of the box; taLeftJustify: left of it.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    // The user's click or Space: the next state (unchecked, checked, grayed when allowed).
    // Data-aware check boxes override it to ask their field first.
    virtual void Toggle();

protected:
    void setText(const String &text) override;
    // The check state changed (by the user or by code): fires OnClick.
    virtual void Toggled();

private:
    TAlignment alignment_ = taRightJustify;
};

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent *AOwner);

    bool Checked() const;
    // Checking one clears the other radio buttons of the same parent; fires OnClick when the
    // button becomes checked.
    void SetChecked(bool value);

protected:
    void setText(const String &text) override;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent *AOwner);

protected:
    void setText(const String &text) override;
    TRect alignRect() const override;
};

class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent *AOwner);
    ~TRadioGroup() override;

    TStrings *Items() const { return items_.get(); }
    int ItemIndex() const { return itemIndex_; }
    // Checks the item; fires OnClick when it changes (as the platform's radio group does).
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // Whether the user may choose another item now (data-aware groups ask their field).
    virtual bool CanModify() { return true; }

protected:
    void boundsChanged(bool resized) override;

private:
    void rebuild();
    void arrange();
    void showIndex();
    std::unique_ptr<TStringList> items_;
    int itemIndex_ = -1;
    int columns_ = 1;
    // A radio button per item (platform/ui/std_controls_p.h).
    std::unique_ptr<TRadioGroupPrivate> d_;
};
