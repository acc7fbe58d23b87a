#pragma once
// TControl and TWinControl: the platform's control model over Qt widgets.
//
// Every control has a Qt widget as its peer. Geometry is absolute pixels (Left, Top, Width,
// Height) inside the parent's client area, and the parent places aligned children with the
// platform's Align pass (top, bottom, left, right, then client); Qt layouts are not used.
// Windowed controls (TWinControl) can take the focus and have a tab order per container;
// non-windowed ones (labels, speed buttons, images, bevels) never take the focus.
//
// Events are fired with the sender first and only when assigned. Handlers run through
// Application->SafeCall when Qt started them, so an exception shows in the application's
// handler and never crosses Qt's event loop; a handler started from code (Click(), setting
// Text) lets its exception reach the calling code, as on the platform.

#include "platform/core/ansistring.h"
#include "platform/core/cursors.h"
#include "platform/core/errors.h"
#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/types.h"
#include "platform/ui/keyboard.h"

#include <functional>
#include <memory>
#include <vector>

class TControlPrivate;
class TWinControl;
class TCustomForm;
class TPopupMenu;

// An opaque window identity (the platform's window handle): equal for one control's window.
using HWND = void *;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent = std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject *Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject *Sender, WORD &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject *Sender, char16_t &Key)>;

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent *AOwner);
    ~TControl() override;

    TWinControl *Parent() const { return parent_; }
    virtual void SetParent(TWinControl *parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return bounds_; }
    void SetBoundsRect(const TRect &r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }
    void SetClientWidth(int w) { SetWidth(Width() - ClientWidth() + w); }
    void SetClientHeight(int h) { SetHeight(Height() - ClientHeight() + h); }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible here and in every parent up to a shown form.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    TFont *Font() { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value);

    // The control's text: a label's or button's Caption, an edit's Text.
    String Caption() const { return getText(); }
    void SetCaption(const String &text) { setText(text); }
    String Text() const { return getText(); }
    void SetText(const String &text) { setText(text); }

    // "short|long": the short part shows as the tool tip, the long part goes to the status bar.
    const String &Hint() const { return hint_; }
    void SetHint(const String &hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TPopupMenu *PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu *menu);

    virtual bool IsWindowed() const { return false; }
    void BringToFront();
    void SendToBack();
    void Invalidate();
    void Repaint();
    void Refresh() { Repaint(); }
    void Update();

    // Fires OnClick (buttons add their own effects, such as the modal result).
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    // The mouse as the user works it: each fires its event; overrides call the base.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void DblClick();
    // The window's size changed from outside (a user resizing it).
    virtual void peerResized(int width, int height);

    virtual String getText() const { return text_; }
    virtual void setText(const String &text);
    // Called after a font or colour change (own or inherited) to restyle the peer.
    virtual void applyFont();
    virtual void applyColor();
    // Moves the peer to its bounds (forms override: outer size vs client size).
    virtual void applyBounds();
    virtual void boundsChanged(bool resized);
    void setVisibleField(bool visible) { visible_ = visible; }
    void setBoundsField(const TRect &bounds) { bounds_ = bounds; }
    void parentFontChanged();
    void parentColorChanged();

    String text_;

private:
    friend class TWinControl;
    friend class TControlPrivate;
    // Restyles the peer and hands the colour to children that take their parent's.
    void colorChanged();
    // The Qt side: the peer widget and its links (platform/ui/control_p.h).
    std::unique_ptr<TControlPrivate> d_;
    TWinControl *parent_ = nullptr;
    TRect bounds_;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    bool fontFromParent_ = false;
    String hint_;
    bool showHint_ = false;
    TCursor cursor_ = crDefault;
    TPopupMenu *popupMenu_ = nullptr;
};

// A control with a window of its own: it can be a parent, take the focus and join the tab order.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent *AOwner);
    ~TWinControl() override;

    bool IsWindowed() const override { return true; }
    HWND Handle() const;
    // Whether the window exists on screen (it has been shown once).
    bool HandleAllocated() const;

    int ControlCount() const { return int(controls_.size()); }
    TControl *Controls(int index) const { return controls_.at(size_t(index)); }
    // The child whose window is `handle`, searched depth-first; this control itself counts.
    TWinControl *FindControl(HWND handle);

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value);
    // The windowed children in tab order.
    const std::vector<TWinControl *> &TabList() const { return tabList_; }
    // Every windowed descendant, each container followed by its own children, in tab order.
    void GetTabOrderList(std::vector<TWinControl *> &list) const;
    // The next (or previous) control after `current` in the tab order of this container that
    // can take the focus; wraps around; null when none.
    TWinControl *FindNextControl(TWinControl *current, bool goForward, bool checkTabStop, bool checkParent) const;
    void SelectNext(TWinControl *current, bool goForward, bool checkTabStop);

    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();

    // Lays out aligned children again; `trigger` is the child whose change asks for it.
    void Realign(TControl *trigger = nullptr);
    void DisableAlign() { ++alignDisabled_; }
    void EnableAlign();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // Hooks for subclasses (the data-aware controls): each fires its event; overrides call the
    // base. KeyDown/KeyPress may swallow the key by setting it to 0.
    virtual void DoEnter();
    virtual void DoExit();
    // Runs what leaving the control runs, the focus staying in it, when the focus is in it (it
    // is its form's active control and no move of the focus is under way): a post of the row
    // the control edits does so first. A handler that moves the focus meanwhile only records the
    // move, as in any exit; a check that refuses (raises) passes on.
    void ExitInPlace();
    // Whether the exit running now is such an exit in place: a handler whose leaving saves the
    // row leaves the saving to the save under way.
    bool ExitingInPlace() const { return exitingInPlace_; }
    // What ExitInPlace runs: DoExit; a control whose leaving also changes how it shows runs its
    // checks and OnExit alone.
    virtual void DoExitInPlace() { DoExit(); }
    virtual void KeyDown(WORD &key, TShiftState shift);
    virtual void KeyUp(WORD &key, TShiftState shift);
    virtual void KeyPress(char16_t &key);
    virtual void Change();
    // The keyboard focus arrived at or left the control's own window (also when its window
    // was activated or deactivated); controls that mark the focus repaint here.
    virtual void WMSetFocus() {}
    virtual void WMKillFocus() {}

protected:
    // The area the Align pass fills (panels keep their bevel out of it).
    virtual TRect alignRect() const { return ClientRect(); }
    // The Align pass; returns the rectangle left over for the client area.
    virtual TRect AlignControls();
    void boundsChanged(bool resized) override;
    void applyFont() override;

private:
    friend class TControl;
    void insertControl(TControl *control);
    void removeControl(TControl *control);

    std::vector<TControl *> controls_;
    std::vector<TWinControl *> tabList_;
    bool tabStop_ = false;
    bool exitingInPlace_ = false;
    int alignDisabled_ = 0;
    bool aligning_ = false;
    TControl *alignTrigger_ = nullptr;
};

// Base of the non-windowed controls that paint themselves (labels, bevels, images).
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent *AOwner) : TControl(AOwner) {}
};

// The form a control sits on (the outermost for nested forms; a form's own is itself); null
// when none.
TCustomForm *GetParentForm(const TControl *control);

// The parts of a hint "short|long"; a hint without "|" is both.
String GetShortHint(const String &hint);
String GetLongHint(const String &hint);
