#include "platform/ui/misc.h"

#include "platform/core/files.h"
#include "platform/core/qtstring_p.h"
#include "platform/ui/app.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTimer>
#include <QUrl>

// TTimer ------------------------------------------------------------------------------------------------

class TTimerPrivate {
public:
    QTimer timer;
};

class TSingleInstancePrivate {
public:
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
};

TTimer::TTimer(TComponent *AOwner) : TComponent(AOwner), d_(std::make_unique<TTimerPrivate>())
{
    QObject::connect(&d_->timer, &QTimer::timeout, &d_->timer,
                     [this] { Application->SafeCall(this, [this] { fire(OnTimer, this); }); });
    update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool value)
{
    enabled_ = value;
    update();
}

void TTimer::SetInterval(int ms)
{
    interval_ = ms;
    update();
}

void TTimer::update()
{
    d_->timer.stop();
    // Ticks arrive through the message loop, so none fires before the owner is complete.
    if (enabled_ && interval_ > 0)
        d_->timer.start(interval_);
}

void MessageBeep() { QApplication::beep(); }

// Clipboard and shell -------------------------------------------------------------------------------------

namespace Clipboard {
String AsText() { return fromQString(QGuiApplication::clipboard()->text()); }
void SetAsText(const String &text) { QGuiApplication::clipboard()->setText(toQString(text)); }
}  // namespace Clipboard

namespace {
std::function<bool(const String &, const std::vector<String> &)> launcher;
}

namespace Shell {
void SetLauncher(std::function<bool(const String &, const std::vector<String> &)> l) { launcher = std::move(l); }
}  // namespace Shell

bool ShellOpen(const String &target)
{
    if (launcher)
        return launcher("open", {target});
    const QString t = toQString(target);
    const QUrl url = t.contains(':') && !QDir::isAbsolutePath(t) ? QUrl(t) : QUrl::fromLocalFile(t);
    return QDesktopServices::openUrl(url);
}

String WinExecProgram(const String &commandLine)
{
    const QStringList parts = QProcess::splitCommand(toQString(commandLine));
    if (parts.isEmpty())
        return String();
    const QString &program = parts.first();
    if (program.compare("calc.exe", Qt::CaseInsensitive) == 0)
        return fromQString(qEnvironmentVariable("ZEPIK_CALCULATOR", "gnome-calculator"));
    if (program.compare("notepad.exe", Qt::CaseInsensitive) == 0)
        return fromQString(qEnvironmentVariable("ZEPIK_EDITOR", "gedit"));
    return fromQString(program);
}

bool WinExec(const String &commandLine)
{
    QStringList parts = QProcess::splitCommand(toQString(commandLine));
    if (parts.isEmpty())
        return false;
    parts.removeFirst();
    const QString run = toQString(WinExecProgram(commandLine));
    if (launcher) {
        std::vector<String> args;
        for (const QString &a : parts)
            args.push_back(fromQString(a));
        return launcher(fromQString(run), args);
    }
    return QProcess::startDetached(run, parts);
}

// TSingleInstance ------------------------------------------------------------------------------------------

TSingleInstance::TSingleInstance(const String &name, const String &message)
    : name_(name), message_(message), d_(std::make_unique<TSingleInstancePrivate>())
{
}

TSingleInstance::~TSingleInstance()
{
    if (d_->server)
        d_->server->close();
}

bool TSingleInstance::Acquire(int waitMs)
{
    // Both live in the user's own temporary folder: a copy of another user on the same
    // machine (a terminal server) never meets them.
    const QString name = toQString(GetTempPath() + name_);
    d_->lock = std::make_unique<QLockFile>(name + ".lock");
    d_->lock->setStaleLockTime(0);
    if (d_->lock->tryLock(waitMs)) {
        d_->server = std::make_unique<QLocalServer>();
        QLocalServer::removeServer(name);  // a socket left by a copy that crashed
        d_->server->listen(name);
        QObject::connect(d_->server.get(), &QLocalServer::newConnection, d_->server.get(), [this] {
            while (QLocalSocket *socket = d_->server->nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    const QString text = QString::fromUtf8(socket->readAll()).trimmed();
                    if (text == toQString(message_))
                        Application->SafeCall(nullptr, [this] { fire(OnMessage, nullptr); });
                    socket->disconnectFromServer();
                });
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return true;
    }
    d_->lock.reset();
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(waitMs)) {
        socket.write(toQString(message_).toUtf8() + "\n");
        socket.waitForBytesWritten(waitMs);
        socket.disconnectFromServer();
    }
    return false;
}
