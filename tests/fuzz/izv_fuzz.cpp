// The report file's reader on any bytes: it either refuses them with its own error or gives a
// report whose file reads back to the same report (the same bytes when written again). A report
// it gives is built on the banded report classes in runner and in designer mode (refused only
// with the reader's error, leaving nothing built) and compiled to the engine.

#include "reports/CitanjeIzvjestaja.h"
#include "reports/GradnjaIzvjestaja.h"
#include "reports/SnimanjeIzvjestaja.h"

#include "platform/ui/app.h"
#include "platform/ui/std_controls.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// The font library keeps what it loads once for the whole program; the leak checker of a real run
// is told so.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

void gradi(const TIzvjestaj &izvjestaj, bool dizajner)
{
    TComponent forma(nullptr);
    TPRReport report(nullptr);
    TCheckListBox lista(nullptr);
    TGradnja g;
    g.Report = &report;
    g.Forma = &forma;
    g.Lista = dizajner ? &lista : nullptr;
    g.Parametri.resize(2);
    try {
        IzgradiIzvjestaj(izvjestaj, "fuzz.izv", g);
    } catch (const ENeispravanIzvjestaj &) {
        if (!report.Bands().empty() || forma.ComponentCount() != 0)
            std::abort();
        return;
    }
    report.Compile();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_izv";
    static char *argv[] = {name, nullptr};
    if (!Application) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        TApplication::Initialize(argc, argv);
    }
    TIzvjestaj izvjestaj;
    try {
        izvjestaj = ProcitajIzvjestaj(std::string(reinterpret_cast<const char *>(data), size), "fuzz.izv");
    } catch (const ENeispravanIzvjestaj &) {
        return 0;
    }
    const std::string zapis = BajtoviIzvjestaja(izvjestaj);
    if (BajtoviIzvjestaja(ProcitajIzvjestaj(zapis, "fuzz.izv")) != zapis)
        std::abort();
    gradi(izvjestaj, false);
    gradi(izvjestaj, true);
    return 0;
}
