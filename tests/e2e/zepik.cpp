#include "zepik.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {

namespace {

// The client library's settings, outside every user's home: the login's fixed service, ZEPIK,
// leads to this test's copy of the database.
const std::string &clientSettings()
{
    static const std::string file = [] {
        const std::string path = testkit::scratchFolder("e2e-oci") + "/zepik-oci.conf";
        std::ofstream(path) << "service.zepik = " << programDatabase() << "\n";
        return path;
    }();
    return file;
}

}  // namespace

const std::string &programDatabase()
{
    // one of its own for each share of the paths that runs beside the others (testkit names it)
    static const std::string name = testkit::freshDatabase("zepik_e2e");
    return name;
}

std::string scalar(const std::string &sql) { return testkit::scalarSql(programDatabase(), sql); }

std::string readWithin(const std::string &sql, const std::string &expected, std::chrono::milliseconds timeout)
{
    std::string value;
    for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;) {
        value = scalar(sql);
        if (value == expected)
            break;
        std::this_thread::sleep_for(100ms);
    }
    return value;
}

bool canLogIn(const std::string &user, const std::string &password)
{
    testkit::TestCluster login = testkit::cluster();
    login.user = user;
    login.password = password;
    PGconn *connection = PQconnectdb(login.conninfo(programDatabase()).c_str());
    const bool in = PQstatus(connection) == CONNECTION_OK;
    PQfinish(connection);
    return in;
}

User::User(const std::string &name) : home(testkit::scratchFolder("e2e-" + name))
{
    // what scripts/run makes before it starts the program, and scripts/db for the demo server,
    // the user's alone as they make them
    const std::string folders = qEnvironmentVariable("ZEPIK_SOURCE_DIR").toStdString() + "/scripts/lib/demofolders.sh";
    run("bash", {"-c", "umask 077 && mkdir -p \"$2/log\" && source \"$1\" && demo_folders \"$2\"", "demo", folders,
                 dataFolder()});
}

std::string User::dataFolder() const { return home + "/.local/share/zepik"; }

std::string User::log() const
{
    std::ifstream in(dataFolder() + "/log/zepik.log", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Zepik::Zepik(const User &user) : process_(std::make_unique<QProcess>())
{
    programDatabase();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TNS_ADMIN", "ORACLE_HOME",
                             "ZEPIK_OCI_CONFIG", "ZEPIK_SHOTS_DIR"})
        env.remove(name);
    env.insert("HOME", QString::fromStdString(user.home));
    env.insert("DISPLAY", QString::fromStdString(display()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    // scripts/run points the program at the local cluster the same way
    env.insert("ZEPIK_DB_SOCKET_DIR", QString::fromStdString(testkit::cluster().host));
    env.insert("ZEPIK_DB_PORT", QString::fromStdString(testkit::cluster().port));
    env.insert("ZEPIK_OCI_CONFIG", QString::fromStdString(clientSettings()));
    process_->setProcessEnvironment(env);
    process_->setWorkingDirectory(QString::fromStdString(user.home));
    process_->setChildProcessModifier(endWithParent);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->start(ZEPIK_APP, {});
    EXPECT_TRUE(process_->waitForStarted(int(ToolLimit.count()))) << ZEPIK_APP;
    pid_ = long(process_->processId());
}

Zepik::~Zepik()
{
    if (!running())
        return;
    process_->terminate();
    if (!process_->waitForFinished(5000))
        process_->kill();
    process_->waitForFinished(-1);  // killed, it ends
}

bool Zepik::waitForExit(std::chrono::milliseconds timeout)
{
    return !running() || process_->waitForFinished(int(timeout.count()));
}

int Zepik::exitCode() const { return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1; }

bool Zepik::running() const { return process_->state() != QProcess::NotRunning; }

void logIn(Window dialog, const std::string &user, const std::string &password, const std::string &server)
{
    focus(dialog);
    // Each edit is clicked: a dialog shown again keeps the focus where it was.
    const struct {
        const std::string &text;
        int y;
    } fields[] = {{user, 31}, {password, 67}, {server, 103}};
    for (const auto &field : fields) {
        click(dialog, 228, field.y);
        keys({"ctrl+a", "BackSpace"});
        type(field.text);
    }
    keys({"Return"});  // the default button, "Prihvati"
}

void fillFirstRun(Window form, const std::string &unit)
{
    focus(form);
    keys({"alt+o"});       // "&Organizacione jedinice VOZ"
    click(form, 220, 58);  // the own unit's code
    type(unit);
}

void acceptFirstRun(Window form) { click(form, 306, 304); }

namespace {

// The main window shows before its menu (which follows the operator's rights) and its desk are
// drawn; on a loaded machine the program may pause between the two for longer than a settle's
// look. Drawn is when the desk stays the same for a whole second.
void waitUntilDrawn(Window mainWindow)
{
    QImage last = desk(mainWindow);
    for (auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(1s);
        settle();
        QImage now = desk(mainWindow);
        if (!differs(now, last))
            return;
        last = std::move(now);
    }
}

}  // namespace

Window startToMainWindow(const Zepik &program, const std::string &user, const std::string &password)
{
    // as long as two loaded cores need to start the program and log on; no longer than that
    const Window login = waitForWindow(program.pid(), LoginTitle, 90s);
    if (!login)
        return {};
    logIn(login, user, password, "localhost");
    for (auto end = std::chrono::steady_clock::now() + 90s; std::chrono::steady_clock::now() < end;) {
        if (const std::vector<Window> main = windows(program.pid(), MainTitle); !main.empty()) {
            waitUntilDrawn(main.front());
            return main.front();
        }
        if (const std::vector<Window> firstRun = windows(program.pid(), FirstRunTitle); !firstRun.empty()) {
            fillFirstRun(firstRun.front(), "10101");
            settle();
            acceptFirstRun(firstRun.front());
            waitForNoWindow(program.pid(), FirstRunTitle);
        }
    }
    return {};
}

void exitThroughTheMenu(Window mainWindow)
{
    focus(mainWindow);
    keysOneByOne({"alt+s", "Up", "Return"});  // "Izlaz" is the last item
}

QImage desk(Window mainWindow)
{
    const QImage whole = screen(mainWindow);
    return whole.copy(0, 0, whole.width(), whole.height() - 30);
}

bool deskLooksLike(Window mainWindow, const QImage &empty, std::chrono::milliseconds timeout)
{
    for (auto end = std::chrono::steady_clock::now() + timeout;; std::this_thread::sleep_for(100ms)) {
        if (!differs(desk(mainWindow), empty))
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
    }
}

}  // namespace e2e
