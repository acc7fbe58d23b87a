// The report file's reader on any bytes: it either refuses them with its own error or gives a
// report whose file reads back to the same report (the same bytes when written again).

#include "reports/CitanjeIzvjestaja.h"
#include "reports/SnimanjeIzvjestaja.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TIzvjestaj izvjestaj;
    try {
        izvjestaj = ProcitajIzvjestaj(std::string(reinterpret_cast<const char *>(data), size), "fuzz.izv");
    } catch (const ENeispravanIzvjestaj &) {
        return 0;
    }
    const std::string zapis = BajtoviIzvjestaja(izvjestaj);
    if (BajtoviIzvjestaja(ProcitajIzvjestaj(zapis, "fuzz.izv")) != zapis)
        std::abort();
    return 0;
}
