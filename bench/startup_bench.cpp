// Start-up as its users see it: from the start of the process to its first dialog on the
// screen of a real X server (Xvfb of its own), for the program (its login dialog, before any
// database is reached) and for a bare Qt program that shows one such dialog. Each round
// starts both, in an order that turns every round; the ratio is taken within each round and
// the median over the rounds is reported.
#include "bench/run.h"
#include "bench/summary.h"

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const kTitle = "Identifikacija korisnika";

// Xvfb on a display it picks itself; it ends with this process.
std::string startXServer()
{
    int ready[2];
    if (::pipe(ready) != 0)
        throw std::runtime_error("pipe");
    const pid_t server = ::fork();
    if (server == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    std::string number;
    char c;
    while (::read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(ready[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb gave no display (scripts/setup installs it)");
    return ":" + number;
}

// A program as one of the two contenders starts it.
struct Contender {
    const char *label;
    std::string path;
    std::vector<std::string> environment;  // NAME=value, added to this process's
};

// Watches the screen for a process's first top-level window with the dialog's title.
class Screen {
public:
    explicit Screen(const std::string &name) : display_(XOpenDisplay(name.c_str()))
    {
        if (!display_)
            throw std::runtime_error("cannot open display " + name);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    }
    ~Screen() { XCloseDisplay(display_); }

    // Seconds from the start of `program` to its dialog on the screen; the program is ended
    // afterwards.
    double startToDialog(const Contender &program)
    {
        while (XPending(display_)) {  // what earlier rounds left
            XEvent e;
            XNextEvent(display_, &e);
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (const std::string &setting : program.environment)
                ::putenv(const_cast<char *>(setting.c_str()));
            ::execl(program.path.c_str(), program.path.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        const bool shown = waitForDialog(child, start + std::chrono::seconds(60));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (!shown)
            throw std::runtime_error(std::string(program.label) + " showed no dialog \"" + kTitle + "\"");
        return seconds;
    }

private:
    bool waitForDialog(pid_t child, std::chrono::steady_clock::time_point deadline)
    {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        for (;;) {
            while (XPending(display_)) {
                XEvent e;
                XNextEvent(display_, &e);
                if (e.type == MapNotify && ownedBy(e.xmap.window, child) && titled(e.xmap.window))
                    return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            int status = 0;
            if (left.count() <= 0 || ::waitpid(child, &status, WNOHANG) == child)
                return false;
            ::poll(&connection, 1, int(std::min<long>(left.count(), 100)));
        }
    }

    bool ownedBy(::Window window, pid_t pid)
    {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char *data = nullptr;
        const bool read = XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                                             &count, &after, &data) == Success &&
                          data && count == 1;
        const bool owned = read && pid_t(*reinterpret_cast<unsigned long *>(data)) == pid;
        if (data)
            XFree(data);
        return owned;
    }

    bool titled(::Window window)
    {
        char *name = nullptr;
        const bool same = XFetchName(display_, window, &name) && name && std::string(name) == kTitle;
        if (name)
            XFree(name);
        return same;
    }

    Display *display_;
    Atom pidAtom_;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The program's user: a home of their own, prepared as scripts/run prepares it.
std::vector<std::string> userEnvironment(const std::string &display)
{
    char folder[] = "/tmp/zepik-startup-XXXXXX";
    if (!::mkdtemp(folder))
        throw std::runtime_error("mkdtemp");
    const std::string home = folder;
    std::filesystem::create_directories(home + "/.local/share/zepik/log");
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TNS_ADMIN", "ORACLE_HOME"})
        ::unsetenv(name);
    return {"HOME=" + home, "DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
}

void StartUp(benchmark::State &state)
{
    static const std::string display = startXServer();
    const std::vector<std::string> environment = userEnvironment(display);
    Screen screen(display);
    Contender contenders[] = {{"bare Qt dialog (baseline)", ZEPIK_BENCH_BARE_DIALOG, environment},
                              {"ZEPIK to its login dialog", ZEPIK_BENCH_PROGRAM, environment}};
    std::vector<double> seconds[2], ratio;
    try {
        for (const Contender &c : contenders)  // untimed: the files reach the page cache
            screen.startToDialog(c);
        int round = 0;
        for (auto _ : state) {
            double took[2];
            for (int k = 0; k < 2; ++k) {
                const int i = (round + k) % 2;
                took[i] = screen.startToDialog(contenders[i]);
                seconds[i].push_back(took[i]);
            }
            ratio.push_back(took[1] / took[0]);
            ++round;
        }
    } catch (const std::exception &e) {
        std::filesystem::remove_all(environment.front().substr(5));
        state.SkipWithError(e.what());
        return;
    }
    std::filesystem::remove_all(environment.front().substr(5));  // the user's home
    state.counters["x bare Qt"] = median(ratio);
    bench::Summary summary("Start-up to the first dialog under Xvfb, median of " + std::to_string(ratio.size()) +
                           " rounds");
    summary.add({contenders[0].label, bench::format("%.0f ms", 1e3 * median(seconds[0])), "1.00"});
    summary.add({contenders[1].label, bench::format("%.0f ms", 1e3 * median(seconds[1])),
                 bench::format("%.2f", median(ratio))});
    summary.write();
}
BENCHMARK(StartUp)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    return 0;
}
