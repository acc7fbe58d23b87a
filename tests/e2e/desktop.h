#pragma once
// The desktop the end-to-end tests drive: a virtual X server of their own (Xvfb), and a user's
// hands on it through xdotool: windows found by their title, keys, typing, clicks, and the
// screen saved as the user sees it.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QProcess;

namespace e2e {

using namespace std::chrono_literals;

// How long a step waits for what it needs to see where it names no limit of its own: far more than
// two loaded cores need for anything the program does, so that only a fault runs into it.
constexpr std::chrono::milliseconds WaitLimit = 2min;
// How long a helper process (the X server, xdotool, bash ...) may take to start and to end: longer
// than any step's limit, so that it never decides a result before the step does. One that runs
// into it fails the test, named with its command.
constexpr std::chrono::milliseconds ToolLimit = 5min;

// A top-level X window.
struct Window {
    unsigned long id = 0;
    explicit operator bool() const { return id != 0; }
};

// Given to a child process: it ends with this test program, however the program ends.
void endWithParent();

// The X display of this test program: started once, before the test program's own application
// (which joins it to see the screen), and stopped when the program ends.
const std::string &display();

// Runs a program of the desktop's tools; returns its standard output. A failed run fails the
// calling test.
std::string run(const std::string &program, const std::vector<std::string> &args);
// Waits until a helper process ends, at most ToolLimit; one that does not fails the calling test
// with WHAT it is and is killed. Whether it ended.
bool finished(QProcess &process, const std::string &what);

// The visible windows of a process whose title matches the pattern (an extended regular
// expression, as xdotool takes it).
std::vector<Window> windows(long pid, const std::string &title);
// Waits until such a window shows; an empty result after the time-out.
Window waitForWindow(long pid, const std::string &title, std::chrono::milliseconds timeout = WaitLimit);
// Waits until no such window shows; false after the time-out.
bool waitForNoWindow(long pid, const std::string &title, std::chrono::milliseconds timeout = WaitLimit);
// Waits until the window a step is to bring shows (failing the test, with its title, when it
// does not) and the screen settles.
Window expectWindow(long pid, const std::string &title, std::chrono::milliseconds timeout = WaitLimit);

// Gives the window the keyboard.
void focus(Window window);
// Key names as xdotool knows them ("Tab", "Return", "alt+s", "F6"), pressed in order.
void keys(const std::vector<std::string> &names);
// The same, each key once the screen showed what the one before did (a menu opening takes the
// keyboard only once it shows).
void keysOneByOne(const std::vector<std::string> &names);
// Types the text, every letter on a key of its own that stays in the keyboard map; fails the
// calling test when xdotool still had to map a key for the moment.
void type(const std::string &utf8);
// Clicks the left button at a point of the window's client area.
void click(Window window, int x, int y);
// The same with keys held down meanwhile ("alt", "ctrl", "shift").
void clickWith(Window window, int x, int y, const std::vector<std::string> &held);
// Drags with the left button from one point of the window's client area to another in small
// steps, the keys held down meanwhile.
void drag(Window window, int x1, int y1, int x2, int y2, const std::vector<std::string> &held = {});
// Asks the window to close, as a window manager does for its title bar's close button.
void closeWindow(Window window);

// The top-level windows from the bottom of the stack to its top.
std::vector<Window> stackingOrder();

// The whole screen, or one window of it.
QImage screen(Window window = {});
// Waits until the screen stops changing (two equal looks in a row), at most the time-out.
void settle(std::chrono::milliseconds timeout = 5s);
// Saves the screen (or the window) as "<build>/e2e-shots/<name>.png", prints the path and
// returns it.
std::string screenshot(const std::string &name, Window window = {});
// Whether two looks of the screen differ by more than a text caret's blink.
bool differs(const QImage &a, const QImage &b);
// Waits until the screen differs from `before` (as differs() tells); whether it did in time.
bool waitForChange(const QImage &before, std::chrono::milliseconds timeout);
// How many different colours the image holds: a black or empty screen has one or two.
int colourCount(const QImage &image);

// Lets this test program's own application work until `done` holds; false after the time-out.
bool pumpUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout = WaitLimit);

}  // namespace e2e
