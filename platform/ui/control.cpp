/*
 * Keeps a control's bounds, colour, font, visibility and hint in its own fields and copies them to
 * a Qt widget when there is one, so that they can be set before the widget exists. Colour and font
 * pass from parent to child as long as the child's parentColor_ or parentFont_ flag is set. A
 * change of bounds, alignment or visibility makes the parent lay out its aligned children again;
 * flags there stop the pass from starting itself anew. TWinControl adds the child list, the tab
 * order, focus and the teardown of its children.
 */
#include "platform/ui/control_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/ui/app_p.h"
#include "platform/ui/form_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/pen_brush.h"
#include "platform/ui/app.h"
#include "platform/ui/cursors_p.h"
#include "platform/ui/form.h"
#include "platform/ui/peer_p.h"

#include <QApplication>
#include <QMdiArea>
#include <QWidget>

#include <algorithm>

// TControl ---------------------------------------------------------------------------------------

TControl::TControl(TComponent *AOwner) : TComponent(AOwner), d_(std::make_unique<TControlPrivate>(this))
{
    // While parentFontChanged copies the parent's font, fontFromParent_ is set, so that the copy
    // does not count as the control's own choice. A change made otherwise ends the link to the
    // parent.
    font_.OnChange = [this](TObject *) {
        if (!fontFromParent_)
            parentFont_ = false;
        applyFont();
    };
}

TControl::~TControl()
{
    // Leaving the parent may realign it, so this comes while the control's fields are still whole.
    // The widget is unbound before it is deleted, so that the peer lookup no longer leads to this
    // control.
    Destroying();
    if (parent_)
        parent_->removeControl(this);
    if (d_->widget) {
        peer::unbind(d_->widget);
        delete d_->widget;
    }
}

void TControlPrivate::setWidget(QWidget *peer)
{
    widget = peer;
    peer::bind(peer, q);
    // The control owns the widget and deletes it in its destructor; were Qt to delete it on
    // closing, d_->widget would dangle.
    peer->setAttribute(Qt::WA_DeleteOnClose, false);
    q->applyFont();
}

// Child widgets are placed in the client widget, if the control has one apart from its outer
// widget.
QWidget *clientWidgetOf(const TControl *control)
{
    const TControlPrivate *d = TControlPrivate::get(control);
    return d->client ? d->client : d->widget;
}

QWidget *focusWidgetOf(const TControl *control)
{
    const TControlPrivate *d = TControlPrivate::get(control);
    return d->focusTarget ? d->focusTarget() : d->widget;
}

bool wantsTab(const TControl *control)
{
    const TControlPrivate *d = TControlPrivate::get(control);
    return d->takesTab && d->takesTab();
}

void TControl::SetParent(TWinControl *parent)
{
    // Leaving the old parent comes first, since removeControl clears parent_. The new parent_ must
    // be set before applyBounds, which sets a position just for a control with a parent.
    if (parent == parent_)
        return;
    if (parent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    if (parent_)
        parent_->removeControl(this);
    parent_ = parent;
    if (d_->widget) {
        d_->widget->setParent(parent ? clientWidgetOf(parent) : nullptr);
        applyBounds();
        // Qt hides a widget when it gets a new parent, so visibility is set again. Without a
        // parent the widget stays hidden, whatever visible_ says.
        d_->widget->setVisible(visible_ && parent);
    }
    if (parent) {
        parent->insertControl(this);
        if (parentFont_)
            parentFontChanged();
        if (parentColor_)
            parentColorChanged();
        // Alignment comes last, when the control is in the parent's list and has taken over its
        // font and colour.
        if (align_ != alNone)
            parent->Realign(this);
    }
}

// Negative sizes become 0: a width of -5 is stored as 0. Unchanged bounds end here, with no layout
// pass and no OnResize.
void TControl::SetBounds(int left, int top, int width, int height)
{
    const TRect r = Bounds(left, top, std::max(0, width), std::max(0, height));
    if (r == bounds_)
        return;
    const bool resized = r.Width() != bounds_.Width() || r.Height() != bounds_.Height();
    // Stored before the widget is resized, so that peerResized finds the same size and does not
    // take the widget's echo for a resize by the user.
    bounds_ = r;
    applyBounds();
    boundsChanged(resized);
}

void TControl::applyBounds()
{
    if (d_->widget && parent_)
        d_->widget->setGeometry(bounds_.Left, bounds_.Top, bounds_.Width(), bounds_.Height());
    else if (d_->widget)
        d_->widget->resize(bounds_.Width(), bounds_.Height());
}

// An aligned control cannot move alone: its parent places it and its neighbours again. If the
// parent is the one moving it, Realign returns at once because its pass is still running.
void TControl::boundsChanged(bool resized)
{
    if (parent_ && align_ != alNone)
        parent_->Realign(this);
    if (resized && !IsLoading())
        Application->SafeCall(this, [this] { fire(OnResize, this); });
}

void TControl::peerResized(int width, int height)
{
    // Only a resize from outside the platform (the user) changes the bounds.
    if (width == bounds_.Width() && height == bounds_.Height())
        return;
    // The top left corner stays. With Left 10 and Right 110, a new width of 120 gives Right 130.
    // The widget already has this size, so applyBounds is not called.
    bounds_.Right = bounds_.Left + width;
    bounds_.Bottom = bounds_.Top + height;
    boundsChanged(true);
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    const QPoint g = d_->widget ? d_->widget->mapToGlobal(QPoint(p.X, p.Y)) : QPoint(p.X, p.Y);
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    const QPoint l = d_->widget ? d_->widget->mapFromGlobal(QPoint(p.X, p.Y)) : QPoint(p.X, p.Y);
    return {l.x(), l.y()};
}

void TControl::SetAlign(TAlign align)
{
    if (align_ == align)
        return;
    // Realigned for alNone too, so that the remaining controls close the gap.
    align_ = align;
    if (parent_)
        parent_->Realign(this);
}

void TControl::SetVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    // Without a parent just the flag changes; SetParent shows the widget later. The layout skips
    // invisible controls, so an aligned one gives up or claims its space here.
    if (d_->widget && parent_)
        d_->widget->setVisible(visible);
    if (parent_ && align_ != alNone)
        parent_->Realign(this);
}

// Unlike Visible(), this is true just when the widget's ancestors are shown as well.
bool TControl::Showing() const { return d_->widget && d_->widget->isVisible(); }

void TControl::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (d_->widget)
        d_->widget->setEnabled(enabled);
}

void TControl::SetColor(TColor color)
{
    // Cleared before the comparison: setting the colour the control already has still detaches it
    // from its parent.
    parentColor_ = false;
    if (color_ == color)
        return;
    color_ = color;
    colorChanged();
}

// Children that follow the parent's colour call this in turn, so the change runs down the tree and
// stops at a child with a colour of its own.
void TControl::colorChanged()
{
    applyColor();
    if (auto *w = dynamic_cast<TWinControl *>(this))
        for (TControl *child : w->controls_)
            if (child->parentColor_)
                child->parentColorChanged();
}

void TControl::SetParentColor(bool value)
{
    parentColor_ = value;
    if (value && parent_)
        parentColorChanged();
}

void TControl::parentColorChanged()
{
    if (!parent_)
        return;
    // Written straight to the field, as SetColor would clear parentColor_.
    color_ = parent_->color_;
    parentColor_ = true;
    colorChanged();
}

void TControl::SetParentFont(bool value)
{
    parentFont_ = value;
    if (value && parent_)
        parentFontChanged();
}

void TControl::parentFontChanged()
{
    if (!parent_)
        return;
    fontFromParent_ = true;
    font_.Assign(&parent_->font_);
    fontFromParent_ = false;
    parentFont_ = true;
    // For a TWinControl this is the override, which hands the font on to the children that follow
    // it.
    applyFont();
}

void TControl::applyFont()
{
    if (!d_->widget)
        return;
    d_->widget->setFont(toQFont(font_));
    QPalette pal = d_->widget->palette();
    const QColor text = toQColor(font_.Color());
    // The font's colour is the text of a usable control; a disabled one keeps the style's
    // greyed text, so that it looks disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::ButtonText, text);
    }
    d_->widget->setPalette(pal);
}

// Qt widgets paint their background from different palette roles, so the colour goes into all
// three. It covers the disabled group too, unlike the text colour in applyFont.
void TControl::applyColor()
{
    if (!d_->widget)
        return;
    QPalette pal = d_->widget->palette();
    pal.setColor(QPalette::Window, toQColor(color_));
    pal.setColor(QPalette::Base, toQColor(color_));
    pal.setColor(QPalette::Button, toQColor(color_));
    d_->widget->setPalette(pal);
}

void TControl::setText(const String &text) { text_ = text; }

// A hint has two parts: "Save|Saves the file" gives "Save" here and "Saves the file" from
// GetLongHint. Without a bar both return the whole text.
String GetShortHint(const String &hint) { return fromQString(toQString(hint).section('|', 0, 0)); }

String GetLongHint(const String &hint)
{
    const QString h = toQString(hint);
    return fromQString(h.contains('|') ? h.section('|', 1) : h);
}

void TControl::SetHint(const String &hint)
{
    hint_ = hint;
    if (d_->widget)
        d_->widget->setToolTip(showHint_ ? toQString(GetShortHint(hint)) : QString());
}

void TControl::SetShowHint(bool value)
{
    showHint_ = value;
    // Setting the same hint again renews or clears the tool tip.
    SetHint(hint_);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (!d_->widget)
        return;
    if (cursor == crDefault)
        d_->widget->unsetCursor();
    else
        d_->widget->setCursor(qtCursorShape(cursor));
}

void TControl::SetPopupMenu(TPopupMenu *menu)
{
    popupMenu_ = menu;
    if (d_->widget)
        d_->widget->setContextMenuPolicy(menu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

// The parent's list runs from back to front, so the last entry is on top. The tab order is a list
// of its own and stays as it is. The erase relies on a control with a parent being in that
// parent's list.
void TControl::BringToFront()
{
    if (d_->widget)
        d_->widget->raise();
    if (parent_) {
        auto &list = parent_->controls_;
        list.erase(std::find(list.begin(), list.end(), this));
        list.push_back(this);
    }
}

void TControl::SendToBack()
{
    if (d_->widget)
        d_->widget->lower();
    if (parent_) {
        auto &list = parent_->controls_;
        list.erase(std::find(list.begin(), list.end(), this));
        list.insert(list.begin(), this);
    }
}

// A frame's background is its multiple-document area's, a window of its own that a repaint of
// the frame would otherwise leave as it was.
static QWidget *mdiBackground(QWidget *widget)
{
    auto *area = widget->isWindow() ? widget->findChild<QMdiArea *>() : nullptr;
    return area ? area->viewport() : nullptr;
}

// Schedules the painting, while Repaint paints before it returns.
void TControl::Invalidate()
{
    if (!d_->widget)
        return;
    d_->widget->update();
    if (QWidget *background = mdiBackground(d_->widget))
        background->update();
}

void TControl::Repaint()
{
    if (!d_->widget)
        return;
    d_->widget->repaint();
    if (QWidget *background = mdiBackground(d_->widget))
        background->repaint();
}

void TControl::Update()
{
    if (d_->widget)
        d_->widget->update();
}

void TControl::Click() { fire(OnClick, this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    fire(OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    fire(OnMouseUp, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { fire(OnMouseMove, this, shift, x, y); }

void TControl::DblClick() { fire(OnDblClick, this); }

// The search goes on past the first form found, so a control on a form inside another form gets
// the outermost one.
TCustomForm *GetParentForm(const TControl *control)
{
    TCustomForm *found = nullptr;
    for (const TControl *c = control; c; c = c->Parent())
        if (auto *form = dynamic_cast<const TCustomForm *>(c))
            found = const_cast<TCustomForm *>(form);
    return found;
}

// TWinControl ------------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent *AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    // A form's own part is already destroyed here, so the cast in GetParentForm no longer finds
    // the form itself, just one above it.
    if (TCustomForm *form = GetParentForm(this))
        TCustomFormPrivate::get(form)->forgetControl(this);
    if (Screen)
        TApplicationPrivate::forgetControl(this);
    // The subclass is gone: its handlers must not run while the children go.
    if (d_->widget)
        QObject::disconnect(d_->widget, nullptr, nullptr, nullptr);
    // The platform frees the child controls with their parent; marked as going, this control
    // realigns nothing (and fires no OnResize of the children left) while they go.
    Destroying();
    // The child's destructor takes it off the list through removeControl, which is what ends this
    // loop.
    while (!controls_.empty())
        delete controls_.back();
}

HWND TWinControl::Handle() const { return d_->widget; }

// A QWidget can exist before its window is created, so a widget alone is not enough.
bool TWinControl::HandleAllocated() const { return d_->widget && d_->widget->testAttribute(Qt::WA_WState_Created); }

void TWinControl::insertControl(TControl *control)
{
    controls_.push_back(control);
    if (auto *win = dynamic_cast<TWinControl *>(control))
        tabList_.push_back(win);
}

// Leaves the widget alone; SetParent and the destructor deal with that. The space of an aligned
// control is given to the others, unless this parent is itself going.
void TWinControl::removeControl(TControl *control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
    control->parent_ = nullptr;
    if (control->align_ != alNone && !IsDestroying())
        Realign();
}

TWinControl *TWinControl::FindControl(HWND handle)
{
    if (Handle() == handle)
        return this;
    for (TWinControl *child : tabList_)
        if (TWinControl *hit = child->FindControl(handle))
            return hit;
    return nullptr;
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto &list = Parent()->tabList_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent())
        return;
    auto &list = Parent()->tabList_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, when the list is one shorter. With four controls, an order of 9
    // becomes 3, which puts the control last.
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::SetTabStop(bool value) { tabStop_ = value; }

// A control comes before its own children: a panel with two edits, followed by a button, gives
// panel, edit, edit, button.
void TWinControl::GetTabOrderList(std::vector<TWinControl *> &list) const
{
    for (TWinControl *child : tabList_) {
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

TWinControl *TWinControl::FindNextControl(TWinControl *current, bool goForward, bool checkTabStop,
                                          bool checkParent) const
{
    std::vector<TWinControl *> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    const int n = int(list.size());
    int start = int(std::find(list.begin(), list.end(), current) - list.begin());
    // When current is not in the list, the start is chosen so that the first step lands on an end:
    // with three controls, going forward starts at 2 and tries 0, going back starts at 0 and tries
    // 2.
    if (start == n)
        start = goForward ? n - 1 : 0;
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i + n - 1) % n;
        TWinControl *c = list[size_t(i)];
        // Back at the start after a full round, nothing else fits and the result is null.
        if (c == current)
            break;
        if ((!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this) && c->CanFocus())
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl *current, bool goForward, bool checkTabStop)
{
    if (TWinControl *next = FindNextControl(current, goForward, checkTabStop, false))
        next->SetFocus();
}

// The control and its parents up to the nearest form must be visible and enabled. A form is judged
// by its own flags alone.
bool TWinControl::CanFocus() const
{
    for (const TControl *c = this; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled())
            return false;
        if (auto *form = dynamic_cast<const TCustomForm *>(c))
            // Pages other than the shown one of a page control hide their controls.
            return this == form || !d_->widget || d_->widget->isVisibleTo(widgetOf(form));
    }
    return true;
}

bool TWinControl::Focused() const
{
    QWidget *focus = QApplication::focusWidget();
    return focus && peer::controlOf(focus) == this;
}

void TWinControl::SetFocus()
{
    TCustomForm *form = GetParentForm(this);
    if (!CanFocus() || (form && !form->Visible()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // A control on a form gets the focus through the form; a form itself, or a control without
    // one, sets it on the widget directly.
    if (form && form != this)
        TCustomFormPrivate::get(form)->focusControl(this);
    else if (QWidget *w = focusWidgetOf(this))
        w->setFocus(Qt::OtherFocusReason);
}

// Calls nest: just the one that brings the count to 0 lays out, covering what changed meanwhile.
// Surplus calls do nothing.
void TWinControl::EnableAlign()
{
    if (alignDisabled_ > 0 && --alignDisabled_ == 0)
        Realign();
}

void TWinControl::Realign(TControl *trigger)
{
    // Placing the children calls back into here through their boundsChanged; aligning_ drops those
    // calls, which would otherwise recurse.
    if (alignDisabled_ || aligning_ || IsDestroying())
        return;
    aligning_ = true;
    alignTrigger_ = trigger;
    AlignControls();
    alignTrigger_ = nullptr;
    aligning_ = false;
}

// Each placed control cuts its strip off rect, so the order of sides decides who gets the corners.
// In 200 by 100, an alTop of height 20 takes the full width, an alLeft of width 50 then gets 50 by
// 80, and alClient the remaining 150 by 80. Returns what is left after the four sides.
TRect TWinControl::AlignControls()
{
    TRect rect = alignRect();
    auto placeAll = [&](TAlign which) {
        // Controls keep their order along the side they stick to; the control whose change
        // started the pass goes first among equals, as on the platform.
        auto before = [which](TControl *a, TControl *b) {
            switch (which) {
            case alTop: return a->Top() < b->Top();
            case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
            case alLeft: return a->Left() < b->Left();
            case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
            default: return false;
            }
        };
        std::vector<TControl *> list;
        if (alignTrigger_ && alignTrigger_->align_ == which && alignTrigger_->visible_)
            list.push_back(alignTrigger_);
        for (TControl *c : controls_) {
            if (c->align_ != which || !c->visible_ || c == alignTrigger_)
                continue;
            // Inserted before the first control it strictly precedes, so equals stay behind the
            // trigger. With the trigger at Top 20, another alTop control at 20 follows it, while
            // one at 0 goes ahead.
            auto at = std::find_if(list.begin(), list.end(), [&](TControl *o) { return before(c, o); });
            list.insert(at, c);
        }
        for (TControl *c : list) {
            switch (which) {
            case alTop:
                c->SetBounds(rect.Left, rect.Top, rect.Width(), c->Height());
                // The height is read back after SetBounds, so rect shrinks by what the control
                // really has.
                rect.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(rect.Left, rect.Bottom - c->Height(), rect.Width(), c->Height());
                rect.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(rect.Left, rect.Top, c->Width(), rect.Height());
                rect.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(rect.Right - c->Width(), rect.Top, c->Width(), rect.Height());
                rect.Right -= c->Width();
                break;
            // Does not shrink rect: several alClient controls get the same area and overlap.
            case alClient: c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); break;
            case alNone: break;
            }
        }
    };
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient})
        placeAll(a);
    return rect;
}

void TWinControl::boundsChanged(bool resized)
{
    // The children are laid out before the inherited part fires OnResize, so the handler finds
    // them in their new places.
    if (resized)
        Realign();
    TControl::boundsChanged(resized);
}

void TWinControl::applyFont()
{
    // The inherited part does nothing without a widget, but the children still get the font.
    TControl::applyFont();
    for (TControl *child : controls_)
        if (child->parentFont_)
            child->parentFontChanged();
}

void TWinControl::DoEnter() { fire(OnEnter, this); }
void TWinControl::DoExit() { fire(OnExit, this); }

void TWinControl::ExitInPlace()
{
    TCustomForm *form = GetParentForm(this);
    if (!form)
        return;
    // Marks the control for as long as the form runs the exit, and is cleared on an exception too,
    // which then goes on to the caller.
    exitingInPlace_ = true;
    try {
        TCustomFormPrivate::get(form)->exitInPlace(this);
    } catch (...) {
        exitingInPlace_ = false;
        throw;
    }
    exitingInPlace_ = false;
}

void TWinControl::KeyDown(WORD &key, TShiftState shift) { fire(OnKeyDown, this, key, shift); }
void TWinControl::KeyUp(WORD &key, TShiftState shift) { fire(OnKeyUp, this, key, shift); }
void TWinControl::KeyPress(char16_t &key) { fire(OnKeyPress, this, key); }
void TWinControl::Change() { fire(OnChange, this); }
