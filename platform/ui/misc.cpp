#include "platform/ui/misc.h"

#include "platform/core/files.h"
#include "platform/core/qtstring_p.h"
#include "platform/ui/app.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// TTimer ------------------------------------------------------------------------------------------------

class TTimerPrivate {
public:
    QTimer timer;
};

// The first copy's socket is a plain Unix-domain one watched by the event loop: the network
// library, with its Kerberos and proxy libraries, would cost every start its load.
class TSingleInstancePrivate {
public:
    ~TSingleInstancePrivate()
    {
        if (listening) {
            accepting.reset();
            ::close(listener);
            ::unlink(path.constData());
        }
        if (lock >= 0)
            ::close(lock);  // and with it the lock
    }

    // The lock file, locked with flock() while this copy runs.
    int lock = -1;
    QByteArray path;
    int listener = -1;
    bool listening = false;
    std::unique_ptr<QSocketNotifier> accepting;
};

namespace {

// Locks the open file `fd` for this copy, trying until `waitMs` have passed. The kernel keeps the
// lock until the file is closed, however the copy ends: a copy that crashed leaves no lock
// behind, and taking it writes nothing that must reach the disk first (start-up waits on none).
bool lockWithin(int fd, int waitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The address of a socket at `path`; false when the path is too long for one.
bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

}  // namespace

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

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Acquire(int waitMs)
{
    // Both live in the user's own temporary folder: a copy of another user on the same
    // machine (a terminal server) never meets them.
    const QString name = toQString(GetTempPath() + name_);
    d_->path = QFile::encodeName(name);
    sockaddr_un address;
    const bool addressable = socketAddress(d_->path, address);
    d_->lock = ::open(QFile::encodeName(name + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (d_->lock >= 0 && lockWithin(d_->lock, waitMs)) {
        ::unlink(d_->path.constData());  // a socket left by a copy that crashed
        d_->listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        d_->listening = d_->listener >= 0 && addressable &&
                        ::bind(d_->listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                        ::listen(d_->listener, 8) == 0;
        if (!d_->listening) {
            if (d_->listener >= 0)
                ::close(d_->listener);
            return true;  // the first copy still; only a later one cannot call it to the front
        }
        d_->accepting = std::make_unique<QSocketNotifier>(d_->listener, QSocketNotifier::Read);
        QObject::connect(d_->accepting.get(), &QSocketNotifier::activated, d_->accepting.get(), [this] {
            int peer;
            while ((peer = ::accept4(d_->listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0)
                hear(peer);
        });
        return true;
    }
    if (d_->lock >= 0)
        ::close(std::exchange(d_->lock, -1));
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (peer < 0)
        return false;
    const timeval timeout{waitMs / 1000, (waitMs % 1000) * 1000};
    ::setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (addressable && ::connect(peer, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
        const QByteArray text = toQString(message_).toUtf8() + "\n";
        for (qsizetype sent = 0, n; sent < text.size(); sent += n)
            if ((n = ::send(peer, text.constData() + sent, size_t(text.size() - sent), MSG_NOSIGNAL)) <= 0)
                break;
    }
    ::close(peer);
    return false;
}

void TSingleInstance::hear(int peer)
{
    // One line from a later copy; anything longer than the message cannot be it.
    auto *reading = new QSocketNotifier(peer, QSocketNotifier::Read, d_->accepting.get());
    auto heard = std::make_shared<QByteArray>();
    const qsizetype most = toQString(message_).toUtf8().size() + 2;
    QObject::connect(reading, &QSocketNotifier::activated, reading, [this, reading, peer, heard, most] {
        char chunk[512];
        ssize_t n = 0;
        while (heard->size() <= most && (n = ::read(peer, chunk, sizeof chunk)) > 0)
            heard->append(chunk, n);
        const bool ended = heard->size() > most || n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        if (!ended && !heard->contains('\n'))
            return;  // more to come
        reading->setEnabled(false);
        ::close(peer);
        reading->deleteLater();
        if (QString::fromUtf8(*heard).trimmed() == toQString(message_))
            Application->SafeCall(nullptr, [this] { fire(OnMessage, nullptr); });
    });
}
