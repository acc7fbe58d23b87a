// Start-up as a user meets it on a machine where the program never ran: the first start with a
// mistyped password and the first-run form, the second start, a second copy while one runs, and
// a second user beside the first.
#include "zepik.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>

#include <unistd.h>

using namespace e2e;

namespace {

// Where a window stands in the stack (higher is nearer the top); -1 when it is not there.
int stackPosition(Window window)
{
    const std::vector<Window> order = stackingOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].id == window.id)
            return int(i);
    return -1;
}

// The files a process has mapped: its program and the shared libraries it loaded.
std::string mappedFiles(long pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    return std::string(std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>());
}

int occurrences(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(StartUp, AsAUserMeetsIt)
{
    User ana("ana");
    {
        Zepik first(ana);
        Window login = waitForWindow(first.pid(), LoginTitle);
        ASSERT_TRUE(login) << "the login dialog of the first start";
        settle();
        screenshot("startup-1-login", login);
        EXPECT_GT(colourCount(screen()), 20);
        // printing and pictures are loaded when first needed, not before the login
        const std::string mapped = mappedFiles(first.pid());
        EXPECT_EQ(mapped.find("libQt6PrintSupport"), std::string::npos);
        EXPECT_EQ(mapped.find("libjpeg"), std::string::npos);

        // One mistyped password first: it must not spoil this start or the next ones.
        logIn(login, "DEVELOPER", "pogresna", "localhost");
        const Window error = waitForWindow(first.pid(), ErrorTitle);
        ASSERT_TRUE(error) << "Korisničko ime i/ili lozinka su pogrešni !";
        focus(error);
        keys({"Return"});
        login = waitForWindow(first.pid(), LoginTitle);
        ASSERT_TRUE(login);
        logIn(login, "DEVELOPER", "DEVELOPER", "localhost");

        const Window firstRun = waitForWindow(first.pid(), FirstRunTitle);
        ASSERT_TRUE(firstRun) << "the first-run form\n" << ana.log();
        settle();
        screenshot("startup-2-first-run-empty", firstRun);
        fillFirstRun(firstRun, "10101");
        settle();
        screenshot("startup-3-first-run", firstRun);
        acceptFirstRun(firstRun);
        const Window main = waitForWindow(first.pid(), MainTitle);
        ASSERT_TRUE(main) << "the main window after the first-run form";
        settle();
        exitThroughTheMenu(main);
        ASSERT_TRUE(first.waitForExit());
        EXPECT_EQ(first.exitCode(), 0);
    }

    // The second start: the settings are complete.
    Zepik second(ana);
    const Window login = waitForWindow(second.pid(), LoginTitle);
    ASSERT_TRUE(login) << "the login dialog of the second start";
    logIn(login, "DEVELOPER", "DEVELOPER", "localhost");
    const Window main = waitForWindow(second.pid(), MainTitle);
    ASSERT_TRUE(main) << "the main window of the second start";
    EXPECT_TRUE(windows(second.pid(), FirstRunTitle).empty());
    settle();
    screenshot("startup-4-main-window-second-start", main);
    EXPECT_GT(colourCount(screen(main)), 50) << "the main window shows";
    // the start only read: the program's session holds no transaction open on the server
    EXPECT_EQ(readWithin("select string_agg(state, ', ') from pg_stat_activity where application_name = 'zepik' "
                         "and datname = current_database()",
                         "idle", WaitLimit),
              "idle")
        << scalar("select string_agg(query, ' | ') from pg_stat_activity where "
                  "application_name = 'zepik' and datname = current_database()");

    // Another user of the machine starts beside the first; the login dialog lies on top.
    User berina("berina");
    Zepik other(berina);
    const Window otherLogin = waitForWindow(other.pid(), LoginTitle);
    ASSERT_TRUE(otherLogin) << "a second user's copy reaches its login";
    settle();
    ASSERT_GT(stackPosition(otherLogin), stackPosition(main));

    // A second copy of the first user ends at once and brings the first one's window up.
    {
        Zepik copy(ana);
        ASSERT_TRUE(copy.waitForExit()) << "the second copy ends by itself";
        EXPECT_EQ(copy.exitCode(), 0);
    }
    for (const auto end = std::chrono::steady_clock::now() + WaitLimit;
         stackPosition(main) < stackPosition(otherLogin) && std::chrono::steady_clock::now() < end;)
        settle(200ms);
    EXPECT_GT(stackPosition(main), stackPosition(otherLogin)) << "the running copy is raised";
    screenshot("startup-5-raised");

    focus(otherLogin);
    keys({"Escape"});
    ASSERT_TRUE(other.waitForExit());
    EXPECT_EQ(other.exitCode(), 0);
    exitThroughTheMenu(main);
    ASSERT_TRUE(second.waitForExit());
    EXPECT_EQ(second.exitCode(), 0);

    // The log: UTF-8 lines ending in LF, both starts and the refused password in it.
    const std::string log = ana.log();
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8(QByteArray::fromStdString(log));
    EXPECT_FALSE(utf8.hasError());
    EXPECT_EQ(log.find('\r'), std::string::npos);
    EXPECT_EQ(occurrences(log, "***** ZEPIK APLIKACIJA JE STARTOVANA (Korisnik: DEVELOPER)"), 2) << log;
    EXPECT_EQ(occurrences(log, "***** ZEPIK APLIKACIJA JE ZATVORENA (Korisnik: DEVELOPER)"), 2) << log;
    EXPECT_NE(log.find("ORA-01017"), std::string::npos) << log;
}

// The program's data is personal data. Where root starts the local database and then the program
// for the first time, no other user of the machine reads any of it: the database's start opens
// no folder of the home, and every folder the two make is 0700, every file 0600.
TEST(StartUp, KeepsTheUsersDataToTheUserAlone)
{
    namespace fs = std::filesystem;
    if (::geteuid() != 0)
        GTEST_SKIP() << "the local database as root starts it";
    User emina("emina");
    fs::permissions(emina.home, fs::perms::owner_all, fs::perm_options::replace);  // as root's home is
    // scripts/db in emina's home, on a port of its own; stopped and removed whatever happens
    const std::string source = qEnvironmentVariable("ZEPIK_SOURCE_DIR").toStdString();
    auto db = [&](const std::string &commands) {
        QProcess bash;
        bash.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        bash.start("bash", {"-c",
                            QString::fromStdString("set -e; src=$1; source \"$src/scripts/lib/pgcluster.sh\"; "
                                                   "export HOME=\"$2\"; unset XDG_DATA_HOME; "
                                                   "db() { \"$src/scripts/db\" \"$@\"; }; " +
                                                   commands),
                            "db", QString::fromStdString(source), QString::fromStdString(emina.home)});
        EXPECT_TRUE(finished(bash, commands) && bash.exitCode() == 0) << commands;
    };
    struct Stop {
        std::function<void()> stop;
        ~Stop() { stop(); }
    } stop{[&] { db("db stop >/dev/null; rm -rf \"$(db folder)\""); }};
    db("ZEPIK_DB_PORT=$(pick_free_port) db start >/dev/null");
    EXPECT_EQ(fs::status(emina.home).permissions(), fs::perms::owner_all) << "the home is opened to no one";

    {
        Zepik first(emina);
        const Window main = startToMainWindow(first, "DEVELOPER", "DEVELOPER");
        ASSERT_TRUE(main) << emina.log();
        exitThroughTheMenu(main);
        ASSERT_TRUE(first.waitForExit());
    }

    // a home as most users' homes are: only the folders and files inside keep the others out
    fs::permissions(emina.home,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    fs::perm_options::replace);
    int files = 0;
    std::vector<std::string> open;
    for (const auto &entry : fs::recursive_directory_iterator(emina.home)) {
        const fs::perms mode = entry.symlink_status().permissions();
        if (entry.is_directory() && !entry.is_symlink() && mode != fs::perms::owner_all) {
            open.push_back(entry.path().string());
        } else if (entry.is_regular_file() && !entry.is_symlink()) {
            ++files;
            QProcess cat;  // as another user of the machine
            cat.setStandardOutputFile(QProcess::nullDevice());
            cat.setStandardErrorFile(QProcess::nullDevice());
            cat.start("runuser", {"-u", "nobody", "--", "cat", QString::fromStdString(entry.path())});
            const bool read = finished(cat, "cat " + entry.path().string() + " as nobody") && cat.exitCode() == 0;
            if (mode != (fs::perms::owner_read | fs::perms::owner_write) || read)
                open.push_back(entry.path().string());
        }
    }
    EXPECT_GE(files, 3) << "the log, the settings and the database's password at least";
    EXPECT_TRUE(open.empty()) << testing::PrintToString(open);
}
