#pragma once
// TScrollBox: a container whose contents may be larger than the box. Each scroll bar has a
// range (the contents' size in pixels) and a position; a visible bar shows when its range is
// larger than the box, and the children aligned to the box then fill the whole range.

#include "platform/ui/control.h"
#include "platform/ui/form.h"

class TScrollBox;

class TControlScrollBar {
public:
    explicit TControlScrollBar(TScrollBox *box, bool vertical) : box_(box), vertical_(vertical) {}

    int Range() const { return range_; }
    void SetRange(int value);
    int Position() const;
    void SetPosition(int value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    // The bar shows: it is visible and the range is larger than the box.
    bool IsScrollBarVisible() const;

private:
    TScrollBox *box_;
    bool vertical_;
    int range_ = 0;
    bool visible_ = true;
};

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent *AOwner);
    ~TScrollBox() override;

    TControlScrollBar *HorzScrollBar() { return &horz_; }
    TControlScrollBar *VertScrollBar() { return &vert_; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    // The part of the box the contents show in, without the bars and the border.
    int ClientWidth() const override;
    int ClientHeight() const override;

protected:
    // The contents' area: the box, or the ranges where they are larger.
    TRect alignRect() const override;

private:
    friend class TControlScrollBar;
    // Shows or hides the bars and sizes the contents to the ranges.
    void updateScrollBars();

    TControlScrollBar horz_{this, false};
    TControlScrollBar vert_{this, true};
    TBorderStyle borderStyle_ = bsSingle;
};
