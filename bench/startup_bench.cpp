// Start-up: from process start to the main window on screen, for the program's frame window
// and for a bare Qt application that shows one window. Each iteration starts this executable
// again in one of two child modes, which exit as soon as their window is shown; compare the
// two times (ZepikMainWindow / BareQtWindow) as a ratio. The login is not part of it: it waits
// for the operator.
#include "platform/ui/app.h"
#include "platform/ui/misc.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string self;

int bareWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zdravstveno osiguranje"));
    window.resize(800, 560);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

int zepikWindow(int argc, char **argv)
{
    TApplication::Initialize(argc, argv);
    PostaviNivoLoga(4);
    KorisnickoIme = "OPERATER";
    Application->CreateForm(GlavnaApForm);
    TTimer stop(nullptr);
    stop.SetInterval(1);  // the first turn of the loop after the window was shown
    stop.OnTimer = [](TObject *) { Application->Terminate(); };
    Application->Run();
    TApplication::Finalize();
    return 0;
}

void runChild(benchmark::State &state, const char *mode)
{
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl(self.c_str(), self.c_str(), mode, static_cast<char *>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the child failed");
    }
}

void BareQtWindow(benchmark::State &state) { runChild(state, "--bare-window"); }
void ZepikMainWindow(benchmark::State &state) { runChild(state, "--zepik-window"); }

BENCHMARK(BareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(ZepikMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0)
        return bareWindow(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--zepik-window") == 0)
        return zepikWindow(argc, argv);
    self = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
