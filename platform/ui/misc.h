#pragma once
// The rest of the platform's services: TTimer, the clipboard, opening URLs and mail, starting
// the desktop's calculator and text editor, and the single running copy of the program.

#include "platform/core/ansistring.h"
#include "platform/core/events.h"
#include "platform/core/object.h"

#include <functional>
#include <memory>
#include <vector>

class TTimerPrivate;
class TSingleInstancePrivate;

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent *AOwner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Milliseconds; setting it restarts a running timer.
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    TNotifyEvent OnTimer;

private:
    void update();
    // The Qt timer (platform/ui/misc.cpp).
    std::unique_ptr<TTimerPrivate> d_;
    bool enabled_ = true;
    int interval_ = 1000;
};

// The system's short warning sound for a refused key.
void MessageBeep();

namespace Clipboard {
String AsText();
void SetAsText(const String &text);
}  // namespace Clipboard

// Opens a URL ("http://...", "mailto:...") or a file with the desktop's handler.
bool ShellOpen(const String &target);

// Starts a program by its platform command line. "calc.exe" and "notepad.exe" start the
// desktop's calculator and text editor instead: the programs named by the environment
// variables ZEPIK_CALCULATOR and ZEPIK_EDITOR, else "gnome-calculator" and "gedit". Returns
// whether the program started.
bool WinExec(const String &commandLine);
// The program WinExec starts for the command line: the stand-in for "calc.exe" and
// "notepad.exe", else the command's own first word.
String WinExecProgram(const String &commandLine);

namespace Shell {
// Test seam: receives the program and arguments instead of starting them (empty = start).
void SetLauncher(std::function<bool(const String &program, const std::vector<String> &args)> launcher);
}  // namespace Shell

// One running copy per user: the first copy holds a lock file and listens on a local socket,
// both named after `name`; a later copy sends `message` to it and should end.
class TSingleInstance {
public:
    TSingleInstance(const String &name, const String &message);
    ~TSingleInstance();

    // Waits up to `waitMs` for the lock. True: this is the first copy (it now listens);
    // false: another copy runs and was sent the message.
    bool Acquire(int waitMs = 200);
    // Fires in the first copy when a later copy sends the message.
    TNotifyEvent OnMessage;

private:
    // Reads what a later copy sends on its connection `peer`.
    void hear(int peer);

    String name_;
    String message_;
    // The lock file and the socket the first copy listens on (platform/ui/misc.cpp).
    std::unique_ptr<TSingleInstancePrivate> d_;
};
