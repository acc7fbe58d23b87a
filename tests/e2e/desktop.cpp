#include "desktop.h"

#include "keymap.h"

#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtEndian>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <unordered_set>

#include <sys/prctl.h>

namespace e2e {

namespace {

struct XServer {
    XServer()
    {
        process.setChildProcessModifier(endWithParent);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -displayfd: the server picks a free display and writes its number when it is ready
        // -fbdir: the screen's pixels in a file, which a look at the whole screen reads without
        // asking the server for an image of five megabytes; -nocursor: the file would show the
        // pointer, which the server's own images leave out; -r: no key repeats by itself, which it
        // would when a loaded machine keeps xdotool from releasing a key within the repeat delay
        // (a letter typed twice)
        process.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                               "-nocursor", "-r", "-fbdir", framebufferFolder.path()});
        if (!process.waitForStarted(int(ToolLimit.count()))) {
            std::fprintf(stderr, "e2e: Xvfb does not start (scripts/setup installs it)\n");
            std::abort();
        }
        QByteArray number;
        const auto end = std::chrono::steady_clock::now() + ToolLimit;
        for (auto left = ToolLimit;
             !number.contains('\n') && left.count() > 0 && process.waitForReadyRead(int(left.count()));
             left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()))
            number += process.readAllStandardOutput();
        name = ":" + number.trimmed().toStdString();
        if (name == ":") {
            std::fprintf(stderr, "e2e: Xvfb gave no display within %lld s\n",
                         static_cast<long long>(ToolLimit.count() / 1000));
            std::abort();
        }
        ::setenv("DISPLAY", name.c_str(), 1);
        // the test program's own application joins that display to look at a window
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        mapFramebuffer();
    }
    ~XServer()
    {
        process.terminate();
        process.waitForFinished(5000);
    }

    // The file is an XWD image: a header of big-endian words, a colour map, then the pixels
    // (32 bits each, in the machine's order).
    void mapFramebuffer()
    {
        framebuffer.setFileName(framebufferFolder.filePath("Xvfb_screen0"));
        const uchar *file = framebuffer.open(QIODevice::ReadOnly) ? framebuffer.map(0, framebuffer.size()) : nullptr;
        if (!file || framebuffer.size() < 100) {
            std::fprintf(stderr, "e2e: Xvfb's screen file cannot be read\n");
            std::abort();
        }
        auto word = [file](int index) { return qFromBigEndian<quint32>(file + 4 * index); };
        const quint32 headerSize = word(0), width = word(4), height = word(5), bitsPerPixel = word(11),
                      bytesPerLine = word(12), colours = word(19);
        pixels = file + headerSize + colours * 12;
        if (bitsPerPixel != 32 || pixels + qint64(bytesPerLine) * height > file + framebuffer.size()) {
            std::fprintf(stderr, "e2e: Xvfb's screen file is not of 32-bit pixels\n");
            std::abort();
        }
        size = QSize(int(width), int(height));
        lineBytes = int(bytesPerLine);
    }

    QTemporaryDir framebufferFolder;
    QProcess process;
    std::string name;
    QFile framebuffer;
    const uchar *pixels = nullptr;
    QSize size;
    int lineBytes = 0;
};

XServer &server()
{
    static XServer server;
    return server;
}

struct Result {
    int exitCode = -1;
    std::string out;
};

std::string commandLine(const std::string &program, const std::vector<std::string> &args)
{
    std::string command = program;
    for (const std::string &a : args)
        command += " " + a;
    return command;
}

Result runTool(const std::string &program, const std::vector<std::string> &args)
{
    display();
    QProcess p;
    QStringList list;
    for (const std::string &a : args)
        list << QString::fromStdString(a);
    p.start(QString::fromStdString(program), list);
    if (!finished(p, commandLine(program, args)))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString()};
}

std::vector<Window> parseIds(const std::string &text)
{
    std::vector<Window> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            found.push_back(Window{std::stoul(line)});
    return found;
}

template <typename Done>
bool waitFor(std::chrono::milliseconds timeout, Done done)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(100ms);
    }
}

}  // namespace

void endWithParent() { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }

const std::string &display() { return server().name; }

std::string run(const std::string &program, const std::vector<std::string> &args)
{
    const Result r = runTool(program, args);
    EXPECT_EQ(r.exitCode, 0) << commandLine(program, args);
    return r.out;
}

bool finished(QProcess &process, const std::string &what)
{
    const int limit = int(ToolLimit.count());
    if (process.waitForStarted(limit) && process.waitForFinished(limit))
        return true;
    if (process.error() == QProcess::FailedToStart)
        ADD_FAILURE() << what << " did not start: " << process.errorString().toStdString();
    else
        ADD_FAILURE() << what << " did not end within " << ToolLimit.count() / 1000 << " s";
    process.kill();
    process.waitForFinished(-1);
    return false;
}

std::vector<Window> windows(long pid, const std::string &title)
{
    // no match is an exit code of 1, not a failure
    return parseIds(
        runTool("xdotool", {"search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", title}).out);
}

Window waitForWindow(long pid, const std::string &title, std::chrono::milliseconds timeout)
{
    Window found;
    waitFor(timeout, [&] {
        const std::vector<Window> all = windows(pid, title);
        if (!all.empty())
            found = all.front();
        return bool(found);
    });
    if (!found) {  // what the screen showed instead
        static int missing = 0;
        screenshot("missing-window-" + std::to_string(++missing));
    }
    return found;
}

bool waitForNoWindow(long pid, const std::string &title, std::chrono::milliseconds timeout)
{
    return waitFor(timeout, [&] { return windows(pid, title).empty(); });
}

Window expectWindow(long pid, const std::string &title, std::chrono::milliseconds timeout)
{
    const Window found = waitForWindow(pid, title, timeout);
    EXPECT_TRUE(found) << title;
    settle();
    return found;
}

void focus(Window window)
{
    run("xdotool", {"windowfocus", std::to_string(window.id)});
    std::this_thread::sleep_for(200ms);
}

void keys(const std::vector<std::string> &names)
{
    std::vector<std::string> args{"key", "--delay", "60"};
    args.insert(args.end(), names.begin(), names.end());
    run("xdotool", args);
}

void keysOneByOne(const std::vector<std::string> &names)
{
    for (const std::string &name : names) {
        const QImage before = screen();
        run("xdotool", {"key", name});
        waitForChange(before, 2s);
        settle(2s);
    }
}

namespace {

// Each letter of the text with its other case: the small letter plain, the capital with Shift.
std::vector<KeyLetters> keyLetters(const std::string &utf8)
{
    std::vector<KeyLetters> letters;
    for (const char32_t c : QString::fromStdString(utf8).toStdU32String())
        letters.push_back({QChar::toLower(c), QChar::toUpper(c)});
    return letters;
}

}  // namespace

void type(const std::string &utf8)
{
    // xdotool types a letter the keyboard map lacks (č, ž ...) through a key it maps for the
    // moment and maps back between the press and the release; a program that reads the key late,
    // on a loaded machine, looks it up in the map as it is then and finds another letter or none,
    // as any X client would. So such letters get keys of their own first, and stay: č and Č share
    // one, so that a capital is typed with Shift, as on the clerks' keyboards.
    addToKeyboardMap(display(), keyLetters(utf8));
    keyboardMapChanges(display());
    run("xdotool", {"type", "--delay", "40", utf8});
    // With the map unchanged meanwhile, each key the program receives is the letter typed: what
    // it shows or stores afterwards is what it made of them.
    EXPECT_EQ(keyboardMapChanges(display()), 0) << "xdotool mapped a key for the moment to type " << utf8;
}

void click(Window window, int x, int y)
{
    run("xdotool",
        {"mousemove", "--window", std::to_string(window.id), std::to_string(x), std::to_string(y), "click", "1"});
}

namespace {

void hold(const std::vector<std::string> &keys, const char *how)
{
    for (const std::string &key : keys)
        run("xdotool", {how, key});
}

}  // namespace

void clickWith(Window window, int x, int y, const std::vector<std::string> &held)
{
    hold(held, "keydown");
    click(window, x, y);
    hold(held, "keyup");
}

void drag(Window window, int x1, int y1, int x2, int y2, const std::vector<std::string> &held)
{
    const std::string id = std::to_string(window.id);
    hold(held, "keydown");
    run("xdotool", {"mousemove", "--window", id, std::to_string(x1), std::to_string(y1), "mousedown", "1"});
    constexpr int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        std::this_thread::sleep_for(60ms);
        run("xdotool", {"mousemove", "--window", id, std::to_string(x1 + (x2 - x1) * i / steps),
                        std::to_string(y1 + (y2 - y1) * i / steps)});
    }
    std::this_thread::sleep_for(100ms);
    run("xdotool", {"mouseup", "1"});
    hold(held, "keyup");
}

std::vector<Window> stackingOrder()
{
    // xwininfo lists the root's children from the top of the stack down
    std::vector<Window> order;
    std::istringstream in(run("xwininfo", {"-root", "-children"}));
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && line.compare(at, 2, "0x") == 0)  // a child's line
            order.insert(order.begin(), Window{std::stoul(line.substr(at), nullptr, 16)});
    }
    return order;
}

QImage screen(Window window)
{
    const XServer &x = server();
    if (window) {
        testkit::uiApplication();
        return QGuiApplication::primaryScreen()->grabWindow(WId(window.id)).toImage();
    }
    // a copy, opaque as the server's own images are: the screen goes on changing
    QImage whole(x.size, QImage::Format_RGB32);
    for (int y = 0; y < x.size.height(); ++y) {
        const auto *from = reinterpret_cast<const quint32 *>(x.pixels + qint64(y) * x.lineBytes);
        auto *to = reinterpret_cast<quint32 *>(whole.scanLine(y));
        for (int i = 0; i < x.size.width(); ++i)
            to[i] = from[i] | 0xff000000u;
    }
    return whole;
}

namespace {

// What this test program's own children (the programs it drives, the X server) are doing: the
// processor time they used so far, in clock ticks, and whether one of them runs or waits for a
// processor.
struct Activity {
    long long ticks = 0;
    bool running = false;
};

Activity childrenActivity()
{
    Activity activity;
    const QStringList tasks = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        std::ifstream children("/proc/self/task/" + task.toStdString() + "/children");
        for (long pid = 0; children >> pid;) {
            std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
            std::string stat;
            std::getline(file, stat);
            const size_t name = stat.rfind(')');  // the name in parentheses may hold spaces
            if (name == std::string::npos)
                continue;
            std::istringstream fields(stat.substr(name + 1));
            std::string state, skipped;
            fields >> state;
            for (int i = 0; i < 10; ++i)  // the parent's id to the major faults of the children
                fields >> skipped;
            long long user = 0, system = 0;
            fields >> user >> system;
            activity.ticks += user + system;
            activity.running = activity.running || state == "R";
        }
    }
    return activity;
}

}  // namespace

void settle(std::chrono::milliseconds timeout)
{
    // Settled is two equal looks while the program and the X server rested in between: on a
    // loaded machine a program still at work may leave the screen alone for longer than a look
    // takes. A caret's blink costs less than the one tick allowed.
    QImage last = screen();
    Activity before = childrenActivity();
    waitFor(timeout, [&] {
        std::this_thread::sleep_for(150ms);
        QImage now = screen();
        const Activity after = childrenActivity();
        const bool same = now == last && !after.running && after.ticks - before.ticks <= 1;
        last = std::move(now);
        before = after;
        return same;
    });
}

std::string screenshot(const std::string &name, Window window)
{
    const QString dir = qEnvironmentVariable("ZEPIK_BINARY_DIR", ".") + "/e2e-shots";
    QDir().mkpath(dir);
    const QString file = dir + "/" + QString::fromStdString(name) + ".png";
    screen(window).save(file);
    std::printf("e2e: screenshot %s\n", qPrintable(file));
    return file.toStdString();
}

bool waitForChange(const QImage &before, std::chrono::milliseconds timeout)
{
    return waitFor(timeout, [&] { return differs(screen(), before); });
}

bool differs(const QImage &a, const QImage &b)
{
    // a caret is a line a pixel or two wide beside the text: a blink changes some 40 pixels
    constexpr int caret = 64;
    if (a.size() != b.size())
        return true;
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (left[x] != right[x] && ++changed > caret)
                return true;
    }
    return false;
}

int colourCount(const QImage &image)
{
    std::unordered_set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

bool pumpUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    for (auto end = std::chrono::steady_clock::now() + timeout; !done();) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        testkit::pump(100);
    }
    return true;
}

}  // namespace e2e
