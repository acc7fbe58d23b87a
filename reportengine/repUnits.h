#pragma once
// Measures: every position and size of the engine is a 32-bit integer in thousandths of a
// millimetre. These conversions show them in a report's unit and in device pixels.
//
// Inches are millimetres × 0.03937 and come back × 25.400050800101600204 (the reciprocal, not
// 25.4); arithmetic runs in extended precision and rounds halves to even. Screen pixels are at
// the platform's fixed 96 per inch; printer pixels at the printer's resolution when a printer
// is given, else at the screen's. An unknown unit converts to 0.

#include "reportengine/repTypes.h"

#include <vector>

class TRepMeasuringDevice;
class TStrings;

float MMThousandthsToUnits(int Value, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer);
int UnitsToMMThousandths(TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer, float Value);
float ScreenPixelsToUnits(int Pixels, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer);
int UnitsToScreenPixels(TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer, float Value);

// Tenths of a millimetre (the printer setup's paper sizes). Inches pass through whole screen
// pixels on the way.
float TenthsMMToUnits(int Value, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer);
int UnitsToTenthsMM(TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer, float Value);

// Convert a list of measures in place (column positions, tab stops). To units: entries read
// as integers (others as 0) and written as general floats of 7 digits. From units: entries
// read as floats (others as 0) and written as integers.
void ValueListToUnits(TStrings *List, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer);
void ValueListFromUnits(TStrings *List, TRepUnitType Units, bool Vertical, TRepMeasuringDevice *Printer);

// Tab stops in thousandths to device pixels across, for screen and printer pixels only (other
// units leave Stops as it was); entries that are not integers are skipped.
void TabStopsToPixels(TRepUnitType Units, TStrings *List, std::vector<int> &Stops, TRepMeasuringDevice *Printer);
