#pragma once
// TCustomForm / TForm: top-level windows, MDI frames and children, and modal dialogs.
//
// Sizes are outer sizes, as on the platform: a form's Width and Height include the window
// frame, the caption and the menu bar, whose sizes are fixed constants of the border style
// (so ClientWidth and ClientHeight agree on every machine and offscreen). A form can switch
// between normal, MDI child and stay-on-top while it runs; ShowModal runs a nested loop that
// ends when ModalResult becomes non-zero and CloseQuery allows it.

#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/control.h"

#include <functional>
#include <memory>

class TMainMenu;
class TMenuItem;
class TButton;
class TCustomFormPrivate;
class TFormDesigner;

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;  // controls use bsNone and bsSingle
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;
using TCloseQueryEvent = std::function<void(TObject *Sender, bool &CanClose)>;
using TPaintClientEvent = std::function<void(TObject *Sender, TCanvas *Canvas, const TRect &Rect)>;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent *AOwner);
    ~TCustomForm() override;
    void BeforeDestruction() override;

    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    // Minimum and maximum outer size the user can give the window; 0 = no limit.
    void SetMinTrackSize(int width, int height);
    void SetMaxTrackSize(int width, int height);

    int ClientWidth() const override;
    int ClientHeight() const override;

    bool KeyPreview = false;
    // The help topic F1 opens on this form.
    int HelpContext = 0;
    // The designer of the form while it is designed; none otherwise.
    TFormDesigner *Designer = nullptr;

    TWinControl *ActiveControl() const { return focused_ ? focused_ : wanted_; }
    void SetActiveControl(TWinControl *control);
    TMainMenu *Menu() const { return menu_; }
    void SetMenu(TMainMenu *menu);
    // The menu that lists the MDI children below its own items (the frame's window menu).
    TMenuItem *WindowMenu() const { return windowMenu_; }
    void SetWindowMenu(TMenuItem *item);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    bool Active() const { return active_; }
    bool Modal() const { return modal_; }

    void SetVisible(bool visible) override;
    void Show();
    TModalResult ShowModal();
    // Close protocol: a modal form gets ModalResult mrCancel; otherwise CloseQuery, then OnClose
    // with the default action (MDI child: minimise when it has a minimise box, else none;
    // other forms: hide), then hide, minimise or free. Closing the main form ends the program.
    void Close();
    // OnCloseQuery; an MDI frame asks its children first.
    virtual bool CloseQuery();
    // Frees the form once the handlers that are running now have returned.
    void Release();
    void BringToFront();

    // MDI frame: children with the most recently active first.
    int MDIChildCount() const;
    TCustomForm *MDIChildren(int index) const;
    TCustomForm *ActiveMDIChild() const;
    void Cascade();
    void Tile();
    void Next();
    void Previous();

    TCanvas *Canvas() { return &canvas_; }
    // The picture of the window's title bar; while it is empty, the program's.
    TIcon *Icon() { return &icon_; }
    void SetIcon(TIcon *icon) { icon_.Assign(icon); }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnPaint;
    // Paints the MDI frame's client area behind the children (wallpaper, gradient).
    TPaintClientEvent OnPaintClient;

protected:
    // The form became the active one, or stopped being it: each fires its event; overrides that
    // add their own work call the base.
    virtual void Activate();
    virtual void Deactivate();
    void peerResized(int width, int height) override;
    void setText(const String &text) override;
    void applyBounds() override;
    TRect AlignControls() override;

private:
    friend class TCustomFormPrivate;
    // What the platform does to a form (reached through TCustomFormPrivate).
    void afterCreate();
    void doDestroy();
    void focusControl(TWinControl *control);
    void forgetControl(TWinControl *control);
    // Qt's focus arrived at `control` (or the form itself, null) inside this form.
    void focusArrived(TWinControl *control);
    // The exit of the control the focus is in, the focus staying (TWinControl::ExitInPlace).
    void exitInPlace(TWinControl *control);
    // The form was activated again and Qt put the focus on `arrived`: the focus goes back to the
    // control that had it when the form was left. Whether it moved the focus.
    bool restoreFocus(TWinControl *arrived);
    void setActive(bool active);
    // Enter clicks the default button, Esc the cancel button; returns whether one was clicked.
    bool dialogKey(WORD key);
    void closeRequested();

    int frameWidth() const;
    int captionHeight() const;
    int menuHeight() const;
    void host();  // puts the window where the form style says
    void unhost();
    void showWindow();
    void placeOnFirstShow();
    void applyWindowFlags();
    void applyTrackSizes();
    void closeModal();
    void enterFrom(TWinControl *common, TWinControl *to);

    // The Qt windows that show the form (platform/ui/form_p.h).
    std::unique_ptr<TCustomFormPrivate> d_;
    TCanvas canvas_;
    TIcon icon_;

    TFormStyle formStyle_ = fsNormal;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = {biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    int minTrackW_ = 0, minTrackH_ = 0, maxTrackW_ = 0, maxTrackH_ = 0;
    TMainMenu *menu_ = nullptr;
    TMenuItem *windowMenu_ = nullptr;
    TWinControl *focused_ = nullptr;  // the control that had OnEnter last
    TWinControl *wanted_ = nullptr;   // ActiveControl set before the form had the focus
    TModalResult modalResult_ = mrNone;
    bool creating_ = true;
    bool destroyed_ = false;
    bool modal_ = false;
    bool active_ = false;
    bool shownOnce_ = false;
    bool changingFocus_ = false;
    bool showing_ = false;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

// The platform's "next dialog control" message: once the running handlers have returned, the
// focus moves to the next (or previous) control in the active form's tab order.
void PostNextDlgCtl(bool previous);
