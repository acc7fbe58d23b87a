/*
 * Implements the panel, bevel, page control, tab strip and status bar on Qt widgets. Panels,
 * bevels and status bars paint themselves: a setter stores its value and asks for a repaint, and
 * the panel also realigns its children when its frame changes. The page control and the tab strip
 * leave the current index to Qt and listen to its change signal. A flag is raised while code
 * changes the index, so that only the user's changes run OnChanging and OnChange from the signal.
 * The last accepted index is remembered, because Qt has already switched when OnChanging is asked
 * and a refusal must switch back.
 */
#include "platform/ui/control_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/ui/containers.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/pen_brush.h"
#include "platform/ui/app.h"
#include "platform/ui/painted_widget_p.h"

#include <QApplication>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {
QTabWidget *tabWidgetOf(const TPageControl *pages) { return static_cast<QTabWidget *>(widgetOf(pages)); }
// Looks at direct children only, so a tab bar nested deeper, inside the client area, is not taken
// for the strip.
QTabBar *tabBarOf(const TTabControl *tabs)
{
    return widgetOf(tabs)->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// Draws one bevel and shrinks r to what is left inside it, so calls can be chained from the
// outside in. bvNone takes no room, while bvSpace takes the width without drawing. With width 2 a
// 185 by 41 rectangle becomes 181 by 37 at (2, 2).
void drawCut(QPainter &p, QRect &r, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    if (cut != bvSpace) {
        const QColor light = toQColor(clBtnHighlight), dark = toQColor(clBtnShadow);
        drawFrame3D(p, r, cut == bvRaised ? light : dark, cut == bvRaised ? dark : light, width);
    }
    r.adjust(width, width, -width, -width);
}

// A panel's widget, told of its resizes with the size it had.
class PanelWidget : public PaintedWidget {
public:
    PanelWidget(std::function<void(TPainter &)> paint, std::function<void(QSize)> resized)
        : PaintedWidget(std::move(paint)), resized_(std::move(resized))
    {
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // On the first resize Qt reports an old size of -1 by -1, which repaintResized checks for.
        PaintedWidget::resizeEvent(event);
        resized_(event->oldSize());
    }

private:
    std::function<void(QSize)> resized_;
};

}  // namespace

// TCustomPanel ------------------------------------------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent *AOwner) : TWinControl(AOwner)
{
    auto *w = new PanelWidget([this](TPainter &p) { paint(p); },
                              [this](QSize old) { repaintResized(old.width(), old.height()); });
    // Qt fills the background before paint runs, so paint draws just the frame and the caption.
    w->setAutoFillBackground(true);
    w->setFocusPolicy(Qt::NoFocus);
    TControlPrivate::get(this)->setWidget(w);
    SetBounds(0, 0, 185, 41);
    applyColor();
}

// Works from the outside in: single border, outer bevel, border width, inner bevel, then the
// caption in what remains. alignRect adds up the same parts, so a change to one must be made in
// the other, or aligned children would cover the frame.
void TCustomPanel::paint(TPainter &p)
{
    QRect r(0, 0, Width(), Height());
    if (borderStyle_ == bsSingle) {
        p.setPen(toQColor(clWindowFrame));
        // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
        // hence the -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    drawCut(p, r, bevelOuter_, bevelWidth_);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    drawCut(p, r, bevelInner_, bevelWidth_);
    if (text_.IsEmpty())
        return;
    p.setFont(toQFont(*Font()));
    p.setPen(toQColor(Font()->Color()));
    const Qt::Alignment h = alignment_ == taCenter         ? Qt::AlignHCenter
                            : alignment_ == taRightJustify ? Qt::AlignRight
                                                           : Qt::AlignLeft;
    p.drawText(r, int(h | Qt::AlignVCenter), toQString(text_));
}

// The area for aligned children. With a single border, border width 3 and two bevels of width 2
// the inset is 3 + 1 + 2 + 2 = 8, so a 185 by 41 panel gives (8, 8, 177, 33). In a panel too small
// for its frame the maximum makes the area empty instead of inverted.
TRect TCustomPanel::alignRect() const
{
    int inset = borderWidth_ + (borderStyle_ == bsSingle ? 1 : 0);
    if (bevelOuter_ != bvNone)
        inset += bevelWidth_;
    if (bevelInner_ != bvNone)
        inset += bevelWidth_;
    return Rect(inset, inset, std::max(inset, Width() - inset), std::max(inset, Height() - inset));
}

void TCustomPanel::SetFullRepaint(bool fullRepaint)
{
    fullRepaint_ = fullRepaint;
    // Qt then repaints only what a resize uncovers
    widgetOf(this)->setAttribute(Qt::WA_StaticContents, !fullRepaint);
}

// Needed when FullRepaint is off. Qt then keeps the old pixels, so the former right and bottom
// edges would stay in the middle of a grown panel, and a shrunk one would lack its new edges.
void TCustomPanel::repaintResized(int oldWidth, int oldHeight)
{
    QWidget *w = widgetOf(this);
    if (fullRepaint_ || oldWidth < 0 || oldHeight < 0)
        return;
    if (!text_.IsEmpty()) {
        w->update();  // the caption moves with the size
        return;
    }
    // The inset is the same on all four sides, so Left serves as the thickness of the whole frame.
    const int frame = alignRect().Left;
    if (frame == 0)
        return;
    // the right and bottom edges of the frame where they were and where they are
    for (const QSize size : {QSize(oldWidth, oldHeight), w->size()}) {
        // With a frame of 2, growing from 100 to 120 wide repaints columns 98 and 99, where the
        // old edge was, and 118 and 119, where the new one goes.
        w->update(size.width() - frame, 0, frame, size.height());
        w->update(0, size.height() - frame, size.width(), frame);
    }
}

void TCustomPanel::setText(const String &text)
{
    TWinControl::setText(text);
    Invalidate();
}

// For the properties that change the frame: it must be redrawn, and the children aligned inside it
// must move. Caption and alignment leave alignRect as it is and only repaint.
void TCustomPanel::changed()
{
    Invalidate();
    Realign();
}

void TCustomPanel::SetBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    changed();
}
void TCustomPanel::SetBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    changed();
}
void TCustomPanel::SetBevelWidth(int width)
{
    // A width of 0 is stored as 1; a bevel is removed by setting its cut to bvNone.
    bevelWidth_ = std::max(1, width);
    changed();
}
void TCustomPanel::SetBorderWidth(int width)
{
    borderWidth_ = std::max(0, width);
    changed();
}
void TCustomPanel::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    changed();
}
void TCustomPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

// TBevel -----------------------------------------------------------------------------------------------------

TBevel::TBevel(TComponent *AOwner) : TGraphicControl(AOwner)
{
    auto *w = new PaintedWidget([this](TPainter &p) { paint(p); });
    // Mouse events pass through to whatever lies under the bevel.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    TControlPrivate::get(this)->setWidget(w);
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    shape_ = shape;
    Invalidate();
}
void TBevel::SetStyle(TBevelStyle style)
{
    style_ = style;
    Invalidate();
}

void TBevel::paint(TPainter &p)
{
    const QColor light = toQColor(clBtnHighlight), dark = toQColor(clBtnShadow);
    // A lowered bevel starts with the dark colour and a raised one with the light, so every shape
    // below needs only first and second.
    const QColor first = style_ == bsLowered ? dark : light;
    const QColor second = style_ == bsLowered ? light : dark;
    // Coordinates of the last column and row: a bevel 50 wide has w = 49, and its right line is
    // drawn in columns 48 and 49.
    const int w = Width() - 1, h = Height() - 1;
    auto line = [&](const QColor &c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    };
    switch (shape_) {
    case bsBox: drawFrame3D(p, QRect(0, 0, Width(), Height()), first, second, 1); break;
    case bsFrame:
        // Two frames of one colour each, the second moved by one pixel right and down, look like a
        // groove or a ridge. Each is one pixel smaller than the control so that the moved one
        // still fits.
        drawFrame3D(p, QRect(0, 0, Width() - 1, Height() - 1), first, first, 1);
        drawFrame3D(p, QRect(1, 1, Width() - 1, Height() - 1), second, second, 1);
        break;
    case bsTopLine:
        line(first, 0, 0, w, 0);
        line(second, 0, 1, w, 1);
        break;
    case bsBottomLine:
        line(first, 0, h - 1, w, h - 1);
        line(second, 0, h, w, h);
        break;
    case bsLeftLine:
        line(first, 0, 0, 0, h);
        line(second, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(first, w - 1, 0, w - 1, h);
        line(second, w, 0, w, h);
        break;
    case bsSpacer: break;
    }
}

// Page control ---------------------------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent *AOwner) : TWinControl(AOwner)
{
    auto *w = new QWidget;
    w->setAutoFillBackground(true);
    TControlPrivate::get(this)->setWidget(w);
    applyColor();
}

TTabSheet::~TTabSheet()
{
    // Without this the page control would keep a pointer to a freed page.
    if (pageControl_)
        pageControl_->removePage(this);
}

void TTabSheet::SetParent(TWinControl *parent)
{
    TWinControl::SetParent(parent);
    auto *pc = dynamic_cast<TPageControl *>(parent);
    // The cast gives null for no parent or one of another type, so the sheet then just leaves its
    // page control. If the page control stays the same, the sheet is not added a second time and
    // keeps its place.
    if (pc != pageControl_) {
        if (pageControl_)
            pageControl_->removePage(this);
        if (pc)
            pc->addPage(this);
    }
}

void TTabSheet::SetPageControl(TPageControl *pageControl) { SetParent(pageControl); }

// The position among all pages, hidden ones included, which is also the index of the Qt tab; -1
// without a page control.
int TTabSheet::PageIndex() const
{
    if (!pageControl_)
        return -1;
    const auto &pages = pageControl_->pages_;
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetTabVisible(bool value)
{
    // The page stays in the list when its tab is hidden, so the indexes of the other pages do not
    // shift.
    tabVisible_ = value;
    if (pageControl_)
        pageControl_->refreshTabs();
}

void TTabSheet::setText(const String &text)
{
    TWinControl::setText(text);
    if (pageControl_)
        pageControl_->refreshTabs();
}

TPageControl::TPageControl(TComponent *AOwner) : TWinControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new QTabWidget);
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
    QObject::connect(tabWidgetOf(this), &QTabWidget::currentChanged, tabWidgetOf(this), [this](int index) {
        if (!settingPage_)
            userChanged(index);
    });
}

TPageControl::~TPageControl()
{
    // The signal's handler uses this object, so it must not run while the widget is being taken
    // down.
    QObject::disconnect(tabWidgetOf(this), nullptr, nullptr, nullptr);
    // Sheets that outlive the page control must not call removePage on it from their own
    // destructors.
    for (TTabSheet *page : pages_)
        page->pageControl_ = nullptr;
    pages_.clear();
}

void TPageControl::addPage(TTabSheet *page)
{
    // The list and Qt's tabs must keep the same order, as all the index lookups here rely on it;
    // both therefore append.
    page->pageControl_ = this;
    pages_.push_back(page);
    // The first tab added becomes current at once and Qt signals it, which must not count as the
    // user's choice.
    settingPage_ = true;
    tabWidgetOf(this)->addTab(widgetOf(page), toQString(page->Caption()));
    settingPage_ = false;
    refreshTabs();
    if (shownIndex_ < 0)
        shownIndex_ = tabWidgetOf(this)->currentIndex();
}

void TPageControl::removePage(TTabSheet *page)
{
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end())
        return;
    const int index = int(it - pages_.begin());
    pages_.erase(it);
    page->pageControl_ = nullptr;
    // Removing the current tab makes Qt choose another one; the flag keeps that from firing
    // events.
    settingPage_ = true;
    tabWidgetOf(this)->removeTab(index);
    settingPage_ = false;
    // Positions may have shifted: with the third of three pages shown, removing the first turns
    // index 2 into 1.
    shownIndex_ = tabWidgetOf(this)->currentIndex();
}

void TPageControl::refreshTabs()
{
    bool anyTab = false;
    for (size_t i = 0; i < pages_.size(); ++i) {
        tabWidgetOf(this)->setTabText(int(i), toQString(pages_[i]->Caption()));
        tabWidgetOf(this)->setTabVisible(int(i), pages_[i]->tabVisible_);
        anyTab |= pages_[i]->tabVisible_;
    }
    // Pages without tabs of their own: the program switches them itself.
    tabWidgetOf(this)->tabBar()->setVisible(anyTab);
}

TTabSheet *TPageControl::ActivePage() const
{
    const int i = tabWidgetOf(this)->currentIndex();
    // Qt gives -1 when there is no current tab, and the result is then null.
    return i >= 0 && i < PageCount() ? pages_[size_t(i)] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet *page)
{
    // A null page, a sheet without a page control and the page already current are all ignored,
    // with no events.
    const int index = page ? page->PageIndex() : -1;
    if (index < 0 || index == tabWidgetOf(this)->currentIndex())
        return;
    // Must be read before the switch, since ActivePage asks Qt for the current tab.
    TTabSheet *old = ActivePage();
    // The focus on a page that goes out of sight rests on the page control, as the platform
    // has it, and enters no control of the page shown (Qt would focus one, running its OnEnter).
    QWidget *focused = QApplication::focusWidget();
    if (old && focused && widgetOf(old)->isAncestorOf(focused))
        tabWidgetOf(this)->setFocus();
    // A change made by code fires OnHide and OnShow but neither OnChanging nor OnChange; the flag
    // keeps the signal from running userChanged on top of this.
    settingPage_ = true;
    tabWidgetOf(this)->setCurrentIndex(index);
    settingPage_ = false;
    shownIndex_ = index;
    if (old)
        fire(old->OnHide, old);
    fire(page->OnShow, page);
}

int TPageControl::ActivePageIndex() const { return tabWidgetOf(this)->currentIndex(); }

void TPageControl::SetActivePageIndex(int index)
{
    if (index >= 0 && index < PageCount())
        SetActivePage(pages_[size_t(index)]);
}

// Moves to the nearest page with a visible tab, wrapping round at the ends. If OnChanging refuses,
// it stops there and tries no further page.
void TPageControl::SelectNextPage(bool goForward)
{
    const int n = PageCount();
    for (int step = 1; step < n; ++step) {
        // The added n keeps the index from going negative: with 3 pages, going back from 0 gives
        // (-1 + 3) % 3 = 2. Steps stop at n - 1, so the search never returns to the starting page.
        const int i = ((ActivePageIndex() + (goForward ? step : -step)) % n + n) % n;
        if (pages_[size_t(i)]->tabVisible_) {
            // Asks first, as a user's change does.
            bool allow = true;
            fire(OnChanging, this, allow);
            if (allow) {
                SetActivePageIndex(i);
                // SetActivePageIndex does not report a change, so this is done here as for a
                // user's choice.
                Change();
            }
            return;
        }
    }
}

void TPageControl::userChanged(int index)
{
    if (index < 0 || index >= PageCount())
        return;
    // The user chose a page: OnChanging may refuse it, then OnChange fires.
    Application->SafeCall(this, [&] {
        bool allow = true;
        fire(OnChanging, this, allow);
        if (!allow) {
            // Qt already shows the new page, so a refusal goes back to the last accepted one; the
            // flag keeps this from asking OnChanging again.
            settingPage_ = true;
            tabWidgetOf(this)->setCurrentIndex(shownIndex_);
            settingPage_ = false;
            return;
        }
        // Qt's current index is the new page by now, so the page being left can be found only
        // through shownIndex_, which may also be out of range.
        TTabSheet *old = shownIndex_ >= 0 && shownIndex_ < PageCount() ? pages_[size_t(shownIndex_)] : nullptr;
        shownIndex_ = index;
        if (old)
            fire(old->OnHide, old);
        fire(pages_[size_t(index)]->OnShow, pages_[size_t(index)]);
        Change();
    });
}

void TPageControl::SetStyle(TTabStyle style)
{
    style_ = style;
    tabWidgetOf(this)->setDocumentMode(style != tsTabs);
}

// Tab strip --------------------------------------------------------------------------------------------------

namespace {

// The strings are the tab captions themselves; no second copy is kept. Signals are blocked while
// tabs come and go because Qt may then change the current tab, which would run OnChanging and
// OnChange.
class TTabStrings : public TStrings {
public:
    explicit TTabStrings(QTabBar *bar) : bar_(bar) {}
    int Count() const override { return bar_->count(); }
    String Get(int index) const override { return fromQString(bar_->tabText(index)); }
    void Put(int index, const String &s) override { bar_->setTabText(index, toQString(s)); }
    void Insert(int index, const String &s) override
    {
        const QSignalBlocker block(bar_);
        bar_->insertTab(index, toQString(s));
    }
    void Delete(int index) override
    {
        const QSignalBlocker block(bar_);
        bar_->removeTab(index);
    }
    void Clear() override
    {
        const QSignalBlocker block(bar_);
        while (bar_->count() > 0)
            bar_->removeTab(0);
    }

private:
    // Not owned: the bar belongs to the tab control's widget.
    QTabBar *bar_;
};

}  // namespace

TTabControl::TTabControl(TComponent *AOwner) : TWinControl(AOwner)
{
    auto *w = new QWidget;
    auto *bar = new QTabBar(w);
    bar->setDrawBase(true);
    tabs_ = std::make_unique<TTabStrings>(bar);
    // Focused, the strip takes the arrow keys that move from tab to tab.
    w->setFocusProxy(bar);
    TControlPrivate::get(this)->client = new QWidget(w);
    TControlPrivate::get(this)->setWidget(w);
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
    QObject::connect(tabBarOf(this), &QTabBar::currentChanged, tabBarOf(this), [this](int index) {
        // An index below 0 means that no tab is left, so there is nothing to ask about or report.
        if (settingIndex_ || index < 0)
            return;
        Application->SafeCall(this, [&] {
            bool allow = true;
            fire(OnChanging, this, allow);
            if (!allow) {
                // Qt has moved already; going back under the flag does not raise the question
                // again.
                settingIndex_ = true;
                tabBarOf(this)->setCurrentIndex(shownIndex_);
                settingIndex_ = false;
                return;
            }
            shownIndex_ = index;
            Change();
        });
    });
}

TTabControl::~TTabControl() = default;

int TTabControl::TabIndex() const { return tabBarOf(this)->currentIndex(); }

// Fires no events. Qt ignores an index that has no tab, so the accepted value is read back: asking
// for 9 with 3 tabs leaves both the current tab and shownIndex_ on the old one.
void TTabControl::SetTabIndex(int index)
{
    settingIndex_ = true;
    tabBarOf(this)->setCurrentIndex(index);
    settingIndex_ = false;
    shownIndex_ = tabBarOf(this)->currentIndex();
}

TRect TTabControl::alignRect() const
{
    // In the coordinates of the client widget, which begins below the strip, so the strip's height
    // does not appear here.
    return Rect(0, 0, clientWidgetOf(this)->width(), clientWidgetOf(this)->height());
}

void TTabControl::boundsChanged(bool resized)
{
    // The strip gets the height it asks for and the client area the rest: 193 high with a strip of
    // 25 leaves 168, and never less than 0.
    const int barHeight = tabBarOf(this)->sizeHint().height();
    tabBarOf(this)->setGeometry(0, 0, Width(), barHeight);
    clientWidgetOf(this)->setGeometry(0, barHeight, Width(), std::max(0, Height() - barHeight));
    // Comes last because alignRect reads the client widget's size, which must be the new one by
    // then.
    TWinControl::boundsChanged(resized);
}

// Status bar ------------------------------------------------------------------------------------------------------

void TStatusPanel::SetText(const String &text)
{
    text_ = text;
    Changed(false);
}
void TStatusPanel::SetWidth(int width)
{
    width_ = width;
    // A width moves the panels after it, so it passes true; text, alignment and bevel concern one
    // panel and pass false.
    Changed(true);
}
void TStatusPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Changed(false);
}
void TStatusPanel::SetBevel(TStatusPanelBevel bevel)
{
    bevel_ = bevel;
    Changed(false);
}

TStatusBar::TStatusBar(TComponent *AOwner)
    : TWinControl(AOwner), panels_(std::make_unique<TCollection>(TCollection::itemClass<TStatusPanel>(), this))
{
    auto *w = new PaintedWidget([this](TPainter &p) { paint(p); });
    w->setAutoFillBackground(true);
    w->setFocusPolicy(Qt::NoFocus);
    TControlPrivate::get(this)->setWidget(w);
    // Repaints the whole bar whichever panel changed, since one width can shift the others.
    panels_->OnUpdate = [this](TCollectionItem *) { Invalidate(); };
    SetBounds(0, 0, 200, 19);
    SetAlign(alBottom);
    applyColor();
}

TStatusBar::~TStatusBar() = default;

// The cast holds because the collection was created with TStatusPanel as its item class.
TStatusPanel *TStatusBar::Panels(int index) const { return static_cast<TStatusPanel *>(panels_->Items(index)); }

TStatusPanel *TStatusBar::AddPanel() { return static_cast<TStatusPanel *>(panels_->Add()); }

void TStatusBar::SetSimplePanel(bool value)
{
    simplePanel_ = value;
    Invalidate();
}
void TStatusBar::SetSimpleText(const String &text)
{
    simpleText_ = text;
    Invalidate();
}

void TStatusBar::paint(TPainter &p)
{
    p.setFont(toQFont(*Font()));
    const QColor light = toQColor(clBtnHighlight), dark = toQColor(clBtnShadow);
    const QColor text = toQColor(Font()->Color());
    auto cell = [&](QRect r, const String &s, TAlignment a, TStatusPanelBevel bevel) {
        if (bevel != pbNone)
            drawFrame3D(p, r, bevel == pbLowered ? dark : light, bevel == pbLowered ? light : dark, 1);
        p.setPen(text);
        const Qt::Alignment h = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(r.adjusted(3, 1, -3, -1), int(h | Qt::AlignVCenter), toQString(s));
    };
    // A bar without panels shows the simple text too, even when SimplePanel is off.
    if (simplePanel_ || panels_->Count() == 0) {
        cell(QRect(0, 2, Width(), Height() - 2), simpleText_, taLeftJustify, pbNone);
        return;
    }
    // Each panel has its width; the last one takes the rest of the bar.
    int x = 0;
    for (int i = 0; i < panels_->Count(); ++i) {
        const TStatusPanel *panel = Panels(i);
        const bool last = i == panels_->Count() - 1;
        // In a bar 200 wide with panels of 50, 60 and 40 the cells start at 0, 50 and 110, and the
        // last becomes 90 wide. The maximum keeps it at its own width when the others leave less
        // room than that.
        const int w = last ? std::max(panel->Width(), Width() - x) : panel->Width();
        // The cell is drawn 2 pixels narrower than the panel, which leaves a gap before the next
        // one.
        cell(QRect(x, 2, w - 2, Height() - 2), panel->Text(), panel->Alignment(), panel->Bevel());
        x += w;
    }
}
