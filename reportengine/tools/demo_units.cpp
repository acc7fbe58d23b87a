// repdemo units: a measure converted to thousandths of a millimetre and shown in every unit.

#include "reportengine/tools/repdemo.h"

#include "platform/core/text.h"
#include "reportengine/repUnits.h"

#include <iostream>

namespace {

struct Unit {
    const char *name;     // as the command takes it
    const char *caption;  // as it shows it
    TRepUnitType type;
    int decimals;
};

const Unit Units[] = {
    {"thousandths", "thousandths", utMMThousandths, 0},
    {"inches", "inches", utInches, 4},
    {"mm", "millimetres", utMillimeters, 3},
    {"screen", "screen pixels", utScreenPixels, 0},
    {"printer", "printer pixels", utPrinterPixels, 0},
};

}  // namespace

int DemoUnits(const DemoArgs &args)
{
    if (args.size() != 2)
        return DemoUsageError("units takes a value and its unit");
    const Unit *from = nullptr;
    for (const Unit &unit : Units)
        if (args[1] == unit.name)
            from = &unit;
    long double value = 0;
    if (!from || !TryStrToFloat(String(args[0]), value))
        return DemoUsageError("not a value and a unit: " + args[0] + " " + args[1]);

    // Without a printer, printer pixels are the screen's.
    const int thousandths = UnitsToMMThousandths(from->type, false, nullptr, float(value));
    for (const Unit &unit : Units) {
        const float shown = MMThousandthsToUnits(thousandths, unit.type, false, nullptr);
        std::cout << String(unit.caption) << StringOfChar(u' ', 16 - int(std::string(unit.caption).size()))
                  << FloatToStrF(shown, ffFixed, 15, unit.decimals) << '\n';
    }
    return 0;
}
