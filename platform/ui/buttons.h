#pragma once
// Buttons: TButton (Default, Cancel, ModalResult), TBitBtn (with a glyph) and TSpeedButton
// (a non-windowed tool button that never takes the focus, with groups and a Down state).

#include "platform/gfx/graphic.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent *AOwner);

    // Enter anywhere on the form clicks the default button, Esc the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    // Passes the button's ModalResult to its form, then fires OnClick.
    void Click() override;

protected:
    void setText(const String &text) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Shared by TBitBtn and TSpeedButton: a glyph strip of NumGlyphs pictures (up, disabled, ...).
class TGlyph {
public:
    TBitmap *Glyph() { return &glyph_; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int n) { numGlyphs_ = std::max(1, n); }

private:
    friend class TButtonsPrivate;
    TBitmap glyph_;
    int numGlyphs_ = 1;
};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent *AOwner);
    TBitmap *Glyph() { return glyph_.Glyph(); }
    int NumGlyphs() const { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int n);
    TBitBtnKind Kind() const { return kind_; }
    // Sets the kind's caption and modal result, as the platform's kinds do.
    void SetKind(TBitBtnKind kind);

private:
    TGlyph glyph_;
    TBitBtnKind kind_ = bkCustom;
};

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent *AOwner);

    // Buttons of one parent with the same non-zero GroupIndex work as a group: pressing one
    // puts it down and the others up; AllowAllUp lets a click put the down button up again.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value) { allowAllUp_ = value; }
    bool Down() const { return down_; }
    // Setting Down from code does not click.
    void SetDown(bool down);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    TBitmap *Glyph() { return glyph_.Glyph(); }
    int NumGlyphs() const { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int n);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);

    // Click() fires OnClick also when the button is disabled (code clicks buttons that way).

    // Drawing over the button after the platform has painted it (a focus mark, say); the
    // canvas draws on the button only while Paint runs.
    TCanvas *Canvas() { return &canvas_; }
    virtual void Paint() {}

protected:
    void setText(const String &text) override;

private:
    friend class TButtonsPrivate;
    void userClicked();
    void showDown();
    void applyStyle();
    TCanvas canvas_;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool flat_ = false;
    TGlyph glyph_;
    TButtonLayout layout_ = blGlyphLeft;
};
