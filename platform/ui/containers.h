#pragma once
// Containers: TPanel (bevels, caption), TBevel, TPageControl with TTabSheet pages, the tab
// strip TTabControl, TStatusBar with panels, and TScrollBox.

#include "platform/core/lists.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"

#include <memory>
#include <vector>

class TPainter;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TWinControl {
public:
    explicit TCustomPanel(TComponent *AOwner);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    // Off, a resize repaints only what it uncovers and the frame along the edges, so that a
    // panel whose content stays in place (a button bar) does not flicker; on, the whole panel.
    bool FullRepaint() const { return fullRepaint_; }
    void SetFullRepaint(bool fullRepaint);

protected:
    TRect alignRect() const override;
    void setText(const String &text) override;

private:
    void paint(TPainter &painter);
    void changed();
    // The parts of the resized panel that FullRepaint off still repaints.
    void repaintResized(int oldWidth, int oldHeight);
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
    TAlignment alignment_ = taCenter;
    bool fullRepaint_ = true;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent *AOwner);
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

private:
    void paint(TPainter &painter);
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent *AOwner);
    ~TTabSheet() override;

    TPageControl *PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl *pageControl);
    void SetParent(TWinControl *parent) override;
    int PageIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool value);
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void setText(const String &text) override;

private:
    friend class TPageControl;
    TPageControl *pageControl_ = nullptr;
    bool tabVisible_ = true;
};

using TTabChangingEvent = std::function<void(TObject *Sender, bool &AllowChange)>;

enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent *AOwner);
    ~TPageControl() override;

    int PageCount() const { return int(pages_.size()); }
    TTabSheet *Pages(int index) const { return pages_.at(size_t(index)); }
    TTabSheet *ActivePage() const;
    // Changing the page from code fires neither OnChanging nor OnChange; a disabled page can
    // be selected.
    void SetActivePage(TTabSheet *page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // The next or previous page with a visible tab.
    void SelectNextPage(bool goForward);
    TTabStyle Style() const { return style_; }
    void SetStyle(TTabStyle style);

    TTabChangingEvent OnChanging;

private:
    friend class TTabSheet;
    void addPage(TTabSheet *page);
    void removePage(TTabSheet *page);
    void refreshTabs();
    void userChanged(int index);

    std::vector<TTabSheet *> pages_;
    int shownIndex_ = -1;
    bool settingPage_ = false;
    TTabStyle style_ = tsTabs;
};

// The tab strip: tabs without pages; the program shows what belongs to the chosen tab.
class TTabControl : public TWinControl {
public:
    explicit TTabControl(TComponent *AOwner);
    ~TTabControl() override;

    TStrings *Tabs() const { return tabs_.get(); }
    int TabIndex() const;
    // Fires nothing.
    void SetTabIndex(int index);
    TTabChangingEvent OnChanging;

protected:
    TRect alignRect() const override;
    void boundsChanged(bool resized) override;

private:
    std::unique_ptr<TStrings> tabs_;
    int shownIndex_ = -1;
    bool settingIndex_ = false;
};

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusPanel : public TCollectionItem {
public:
    explicit TStatusPanel(TCollection *collection) : TCollectionItem(collection) {}
    const String &Text() const { return text_; }
    void SetText(const String &text);
    int Width() const { return width_; }
    void SetWidth(int width);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel bevel);
    String DisplayName() const override { return text_; }

private:
    String text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    TStatusPanelBevel bevel_ = pbLowered;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent *AOwner);
    ~TStatusBar() override;

    TCollection *PanelsCollection() const { return panels_.get(); }
    int PanelCount() const { return panels_->Count(); }
    TStatusPanel *Panels(int index) const;
    TStatusPanel *AddPanel();
    // One text over the whole bar instead of the panels.
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool value);
    const String &SimpleText() const { return simpleText_; }
    void SetSimpleText(const String &text);

private:
    void paint(TPainter &painter);
    std::unique_ptr<TCollection> panels_;
    bool simplePanel_ = false;
    String simpleText_;
};
