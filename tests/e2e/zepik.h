#pragma once
// The program as its users start it: each user has a home folder of their own, prepared as
// scripts/run and scripts/db prepare it (the log folder and the demo server's shares), and the
// built program is started for them against a database of the test cluster that the login's
// service name, ZEPIK, leads to through the client's settings: "zepik_e2e" and the index of the
// test's share of the paths, as testkit names a share's copy.

#include "desktop.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace e2e {

// The program's database, a fresh copy of the bootstrapped one (once per test program), and a
// value read from it.
const std::string &programDatabase();
std::string scalar(const std::string &sql);
// Reads the query until it gives the expected value or the time is up, and returns what it read
// last: a row the program is still writing reads first as it was.
std::string readWithin(const std::string &sql, const std::string &expected, std::chrono::milliseconds timeout);
// Whether the server lets the user in with the password (as the client sends it).
bool canLogIn(const std::string &user, const std::string &password);

// A user of the machine with a home folder of their own.
struct User {
    explicit User(const std::string &name);
    std::string home;
    // The program's data folder, where the Windows paths of the program lead.
    std::string dataFolder() const;
    // The program's log as the user finds it.
    std::string log() const;
};

// One start of the program for a user.
class Zepik {
public:
    explicit Zepik(const User &user);
    ~Zepik();  // ends a copy still running
    Zepik(const Zepik &) = delete;
    Zepik &operator=(const Zepik &) = delete;

    long pid() const { return pid_; }
    // Waits until the program ends; false when it still runs after the time-out.
    bool waitForExit(std::chrono::milliseconds timeout = WaitLimit);
    int exitCode() const;
    bool running() const;

private:
    std::unique_ptr<QProcess> process_;
    long pid_ = 0;
};

// Window titles.
inline const std::string LoginTitle = "^Identifikacija korisnika$";
inline const std::string FirstRunTitle = "^Podešavanje parametara aplikacije$";
inline const std::string MainTitle = "^Zdravstveno osiguranje$";
// Message boxes speak the operator's language, Bosnian for the demo logins (and before a login).
inline const std::string ErrorTitle = "^Greška$";
inline const std::string ConfirmTitle = "^Potvrda$";
inline const std::string InformationTitle = "^Informacija$";
inline const std::string WarningTitle = "^Upozorenje$";

// Fills the login dialog (each field replaced, not added to) and accepts it.
void logIn(Window dialog, const std::string &user, const std::string &password, const std::string &server);
// The first-run form: the own unit's code on its page (the cantonal and federal codes and the
// three names follow from it); then its "Prihvati".
void fillFirstRun(Window form, const std::string &unit);
void acceptFirstRun(Window form);
// A start as far as the main window: the login with the server "localhost" and, on a first
// start, the first-run form with the unit 10101. An empty window when the main window does not
// come.
Window startToMainWindow(const Zepik &program, const std::string &user, const std::string &password);
// Ends the program through its menu ("Sistemski poslovi", "Izlaz"), as its users do.
void exitThroughTheMenu(Window mainWindow);

// The main window above its status bar, whose clock moves on.
QImage desk(Window mainWindow);
// Waits until the desk looks as `empty` again; false after the time-out. Windows close one after
// another: on a loaded machine the screen may look settled between two.
bool deskLooksLike(Window mainWindow, const QImage &empty, std::chrono::milliseconds timeout);

}  // namespace e2e
