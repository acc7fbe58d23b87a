#include "platform/core/system.h"

#include "platform/core/qtstring_p.h"

#include <QDir>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The command line as the kernel keeps it, so it is there before any application object.
const std::vector<std::string> &arguments()
{
    static const std::vector<std::string> args = [] {
        std::vector<std::string> out;
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t start = 0;
        while (start < all.size()) {
            const size_t end = all.find('\0', start);
            out.push_back(all.substr(start, end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return out;
    }();
    return args;
}

std::string exePath()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

}  // namespace

String ParamStr(int index)
{
    if (index == 0)
        return String(exePath());
    const auto &args = arguments();
    return index > 0 && index < int(args.size()) ? String(args[size_t(index)]) : String();
}

int ParamCount()
{
    return std::max(int(arguments().size()) - 1, 0);
}

String ProgramFolder()
{
    const std::string path = exePath();
    return String(path.substr(0, path.rfind('/') + 1));
}

String GetEnvironmentVariable(const String &name)
{
    const char *value = std::getenv(name.toUtf8().c_str());
    return value ? String(value) : String();
}

String XdgFolder(const char *variable, const char *fallback)
{
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty())
        base = QDir::homePath() + "/" + fallback;
    return fromQString(base + "/zepik");
}

bool SetEnvironmentVariable(const String &name, const String &value)
{
    return setenv(name.toUtf8().c_str(), value.toUtf8().c_str(), 1) == 0;
}

String GetHostName()
{
    return fromQString(QHostInfo::localHostName());
}

String GetLocalIPv4Address()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return fromQString(address.toString());
    return "127.0.0.1";
}

std::uint32_t GetTickCount()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::uint64_t GetCurrentThreadId()
{
    return std::uint64_t(syscall(SYS_gettid));
}

bool IsMainThread()
{
    // Asked for every record a data set reads: worked out once per thread, not by two system calls.
    thread_local const bool main = GetCurrentThreadId() == std::uint64_t(getpid());
    return main;
}
