/*
 * Converts measures between whole thousandths of a millimetre and a report's display units,
 * through a pair of opposite functions on which the other conversions are built. Going from one
 * display unit to another takes two steps, into whole thousandths and out again, so rounding
 * happens on the way. Measures coming back to thousandths are range-checked, and the two list
 * functions replace an entry that fails with a zero text and carry on. Nothing is kept between
 * calls.
 */
#include "reportengine/repUnits.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/gfx/font.h"
#include "reportengine/repMeasure.h"

#include <exception>
#include <limits>

namespace {

constexpr long double MillimetresPerThousandth = 0.001L;
constexpr long double InchesPerMillimetre = 0.03937L;
constexpr long double MillimetresPerInch = 25.400050800101600204L;

// Across and down are told apart because a printer's resolution can differ between the two
// directions.
long double pixelsPerInch(TRepUnitType units, bool vertical, TRepMeasuringDevice *printer)
{
    if (units == utPrinterPixels && printer) {
        const TPoint ppi = printer->GetPixelsPerInch();
        return vertical ? ppi.Y : ppi.X;
    }
    return ScreenPixelsPerInch;
}

// A measure must fit the engine's 32-bit integers; a value beyond them is a failed conversion,
// like a value that is no number at all.
int toMeasure(Int64 value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw EInvalidOp("Invalid floating point operation");
    return int(value);
}

}  // namespace

float MMThousandthsToUnits(int Value, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer)
{
    // One inch is stored as 25400: 25.4 mm × 0.03937 is 0.999998 inches, or 95.9998 pixels at 96
    // per inch. Rounding, to whole pixels or to four decimals of an inch, makes these 96 and 1.0.
    const long double millimetres = Value * MillimetresPerThousandth;
    const long double inches = millimetres * InchesPerMillimetre;
    switch (Units) {
    case utScreenPixels:
    case utPrinterPixels: return float(Round(inches * pixelsPerInch(Units, Vertical, Printer)));
    case utInches: return float(Round(inches * 10000) * 0.0001L);
    case utMillimeters: return float(millimetres);
    // A float holds whole numbers exactly only up to 16777216, so larger measures may lose their
    // last digits here.
    case utMMThousandths: return float(Value);
    }
    return 0;
}

int UnitsToMMThousandths(TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer, float Value)
{
    const long double value = Value;
    switch (Units) {
    case utScreenPixels:
    case utPrinterPixels:
        // One screen pixel is 264.58 thousandths and is stored as 265, which leads back to 1.0016
        // pixels and so to the same pixel after rounding.
        return toMeasure(Round(value / pixelsPerInch(Units, Vertical, Printer) * MillimetresPerInch * 1000));
    case utInches: return toMeasure(Round(value * MillimetresPerInch * 1000));
    case utMillimeters: return toMeasure(Round(value * 1000));
    // A fraction of a thousandth is cut off, not rounded: 12.9 gives 12.
    case utMMThousandths: return toMeasure(Trunc(value));
    }
    return 0;
}

float ScreenPixelsToUnits(int Pixels, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer)
{
    return MMThousandthsToUnits(UnitsToMMThousandths(utScreenPixels, Vertical, Printer, float(Pixels)), Units, Vertical,
                                Printer);
}

int UnitsToScreenPixels(TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer, float Value)
{
    // The inner call has already rounded to a whole pixel, so Trunc only changes the type.
    return toMeasure(Trunc(MMThousandthsToUnits(UnitsToMMThousandths(Units, Vertical, Printer, Value), utScreenPixels,
                                                Vertical, Printer)));
}

float TenthsMMToUnits(int Value, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer)
{
    // Widened before multiplying, so that a value too large is caught by the range check instead
    // of overflowing. The check applies whatever the unit.
    const int thousandths = toMeasure(Int64(Value) * 100);
    switch (Units) {
    case utScreenPixels:
    case utPrinterPixels: return MMThousandthsToUnits(thousandths, Units, Vertical, Printer);
    case utInches:
        // A width of 2100 becomes 794 pixels, then 210080 thousandths, and so 8.2708 inches; the
        // direct way would give 8.2677.
        return ScreenPixelsToUnits(UnitsToScreenPixels(utMMThousandths, Vertical, Printer, float(thousandths)),
                                   utInches, Vertical, Printer);
    // Whole millimetres only, unlike the conversion from thousandths: 2159 gives 216.
    case utMillimeters: return float(Round(Value * 0.1L));
    case utMMThousandths: return float(thousandths);
    }
    return 0;
}

int UnitsToTenthsMM(TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer, float Value)
{
    const long double value = Value;
    switch (Units) {
    case utScreenPixels:
    // Integer division drops the remainder: one screen pixel is 265 thousandths and gives 2.
    case utPrinterPixels: return UnitsToMMThousandths(Units, Vertical, Printer, Value) / 100;
    case utInches:
        // The same detour through pixels brings 8.2708 inches back to 794 pixels and 210080
        // thousandths; cutting 2100.8 then restores 2100.
        return toMeasure(Trunc(ScreenPixelsToUnits(UnitsToScreenPixels(utInches, Vertical, Printer, Value),
                                                   utMMThousandths, Vertical, Printer) *
                               0.01L));
    case utMillimeters: return toMeasure(Round(value * 10));
    case utMMThousandths: return toMeasure(Round(value * 0.01L));
    }
    return 0;
}

void ValueListToUnits(TStrings *List, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer)
{
    for (int i = 0; i < List->Count(); ++i) {
        String converted;
        try {
            const float value = MMThousandthsToUnits(StrToIntDef(List->Get(i), 0), Units, Vertical, Printer);
            converted = FloatToStrF(value, ffGeneral, 7, 0);
        } catch (const std::exception &) {
            // Caught inside the loop, so that one bad entry does not leave the rest of the list
            // unconverted.
            converted = "0.0";
        }
        List->Put(i, converted);
    }
}

void ValueListFromUnits(TStrings *List, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer)
{
    for (int i = 0; i < List->Count(); ++i) {
        String converted;
        try {
            const float value = float(StrToFloatDef(List->Get(i), 0));
            converted = IntToStr(UnitsToMMThousandths(Units, Vertical, Printer, value));
        } catch (const std::exception &) {
            converted = "0";
        }
        List->Put(i, converted);
    }
}

void TabStopsToPixels(TRepUnitType Units, TStrings *List, std::vector<int> &Stops, TRepMeasuringDevice *Printer)
{
    if (Units != utScreenPixels && Units != utPrinterPixels)
        return;
    Stops.clear();
    for (int i = 0; i < List->Count(); ++i) {
        int thousandths = 0;
        // Skipped entries leave no gap, so an index in Stops need not match the one in List.
        if (TryStrToInt(List->Get(i), thousandths))
            Stops.push_back(int(Trunc(MMThousandthsToUnits(thousandths, Units, false, Printer))));
    }
}
