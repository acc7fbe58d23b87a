#pragma once
// GUI test helpers: the offscreen application, event pumping, key presses, screenshots, and a
// script that answers the platform's dialogs (a real modal box would block an offscreen test).

#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/menus.h"
#include "platform/ui/std_controls.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TTabSheet;

namespace testkit {

// Creates the platform's application once per test program (offscreen) and returns it.
TApplication *uiApplication();

// Runs the event loop for about `ms` milliseconds (and at least once).
void pump(int ms = 20);
// Runs the event loop until `done` holds, at most about `ms` milliseconds; whether it holds.
bool pumpUntil(const std::function<bool()> &done, int ms = 30000);

// Sends a key press and release to the focused widget, through the whole input path
// (message hook, form preview, control, Qt), and pumps the events it posts.
void pressKey(WORD key, TShiftState shift = {});
// Types text into the focused widget, character by character.
void typeText(const std::string &utf8);
// Clicks the control's widget with the left mouse button.
void click(TControl *control);
// Double-clicks it, as the clerk opens what a box's double click opens.
void doubleClick(TControl *control);
// Clicks the tab of a page control's page, as the clerk shows the page.
void clickTab(TTabSheet *page);
// Sends one left-button message (WM_LBUTTONDOWN, WM_LBUTTONUP, or WM_MOUSEMOVE with the button
// held) at the position in the control's widget, through the whole input path; a scrolled view
// (a list, a grid) gets it in its viewport.
void mouse(TControl *control, unsigned message, int x, int y);
// Drags with the left button from one point of the control to another: a press, moves on the
// way and the release, each through mouse().
void drag(TControl *control, TPoint from, TPoint to);
// The centre of a list box's row in the list's coordinates; row Count() is just below the last.
TPoint listRowCentre(TCustomListBox *list, int row);

// Saves the control's look as "<dir>/<name>.png"; dir is ZEPIK_SHOTS_DIR or "ui-shots" under
// the build folder. Returns the file name.
std::string screenshot(TControl *control, const std::string &name);
// Saves the form with the sub-menus along `path` open (from a menu-bar item down), each drawn
// where it opens, as screenshot() does; the menus are closed again.
std::string screenshotMenu(TCustomForm *form, const std::vector<TMenuItem *> &path, const std::string &name);

// Answers dialogs in order from a queue for its lifetime; each answer records the request.
// A dialog with no queued answer is answered Cancel and counted as unexpected.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    DialogScript &answer(int result);            // a message box button (mrYes ...)
    DialogScript &input(const String &value);    // OK in an input box with this text
    DialogScript &file(const String &fileName);  // a chosen file
    DialogScript &font(const DialogFont &font);  // a chosen font
    DialogScript &color(TColor color);           // a chosen colour
    DialogScript &cancel();                      // Cancel in any dialog

    const std::vector<DialogRequest> &requests() const { return requests_; }
    int unexpected() const { return unexpected_; }
    int pending() const { return int(answers_.size()); }

private:
    std::deque<DialogAnswer> answers_;
    std::vector<DialogRequest> requests_;
    int unexpected_ = 0;
};

}  // namespace testkit
