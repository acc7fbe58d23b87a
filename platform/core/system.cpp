/*
 * Answers questions about the process, its environment and the machine from Linux itself: /proc,
 * the environment, the network interfaces, the clock and thread ids. Failed lookups give an empty
 * string or a fallback instead of an exception. The argument list and the main-thread answer are
 * kept after their first use; the executable's path is read again on each request.
 */
#include "platform/core/system.h"

#include "platform/core/qtstring_p.h"

#include <QDir>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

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
    // Filled on the first call, which the language makes safe between threads; later calls return
    // the same list.
    static const std::vector<std::string> args = [] {
        std::vector<std::string> out;
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t start = 0;
        // Each argument ends in a zero byte, so "app\0\0-x\0" yields "app", an empty argument and
        // "-x". A last piece without its zero byte is still taken, then ends the loop.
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
    // readlink adds no terminating zero, so the length has to come from its result.
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

}  // namespace

String ParamStr(int index)
{
    // Index 0 is the resolved path of the executable, not the name it was started by.
    if (index == 0)
        return String(exePath());
    const auto &args = arguments();
    return index > 0 && index < int(args.size()) ? String(args[size_t(index)]) : String();
}

// The first entry is the program itself; max covers an empty list, which would give -1.
int ParamCount() { return std::max(int(arguments().size()) - 1, 0); }

String ProgramFolder()
{
    const std::string path = exePath();
    // Keeps the trailing slash: "/opt/app/run" gives "/opt/app/". For an empty path rfind's npos
    // plus 1 wraps to 0, giving an empty string.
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
    // A variable set to nothing counts as unset. The path is only put together here, not created.
    if (base.isEmpty())
        base = QDir::homePath() + "/" + fallback;
    return fromQString(base + "/zepik");
}

bool SetEnvironmentVariable(const String &name, const String &value)
{
    return setenv(name.toUtf8().c_str(), value.toUtf8().c_str(), 1) == 0;
}

// Straight from the system: the network library would cost every start its load.
String GetHostName()
{
    // Zeroed and one byte longer than the call may fill, so the name is terminated even if cut
    // short.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return String();
    return String(name);
}

String GetLocalIPv4Address()
{
    ifaddrs *interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return "127.0.0.1";
    String found = "127.0.0.1";
    for (const ifaddrs *i = interfaces; i; i = i->ifa_next) {
        // An interface can be listed without an address, so the null test must come first.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
            continue;
        const in_addr address = reinterpret_cast<const sockaddr_in *>(i->ifa_addr)->sin_addr;
        // The address is in network order; after ntohl the top byte is the first number, 127 for
        // 127.0.0.1.
        if ((ntohl(address.s_addr) >> 24) == 127)  // loopback
            continue;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &address, text, sizeof text);
        found = String(text);
        break;
    }
    ::freeifaddrs(interfaces);
    return found;
}

std::uint32_t GetTickCount()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps to 0 after about 49.7 days. Unsigned subtraction still gives the elapsed time: from
    // 4294967290 to 4 is 10 ms.
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(std::uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// The kernel's thread id, which for the main thread equals the process id; IsMainThread relies on
// that.
std::uint64_t GetCurrentThreadId() { return std::uint64_t(syscall(SYS_gettid)); }

bool IsMainThread()
{
    // Asked for every record a data set reads: worked out once per thread, not by two system calls.
    thread_local const bool main = GetCurrentThreadId() == std::uint64_t(getpid());
    return main;
}
