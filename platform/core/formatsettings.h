#pragma once
// The process-wide format settings. The system sets them once at login ("KM", ".", ",",
// "dd.mm.yyyy") and code swaps single values for a while (a "." decimal separator for SQL
// literals, a short date format for a conversion); ScopedFormatSettings restores them.

#include "platform/core/ansistring.h"

#include <array>

struct TFormatSettings {
    String CurrencyString = "KM";
    int CurrencyFormat = 3;  // 0 "$n", 1 "n$", 2 "$ n", 3 "n $"
    int NegCurrFormat = 8;   // 8 "-n $"; see FloatToStrF
    int CurrencyDecimals = 2;
    char16_t ThousandSeparator = u'.';
    char16_t DecimalSeparator = u',';
    char16_t DateSeparator = u'.';
    char16_t TimeSeparator = u':';
    String ShortDateFormat = "dd.mm.yyyy";
    String LongDateFormat = "dd.mm.yyyy";
    String ShortTimeFormat = "hh:nn";
    String LongTimeFormat = "hh:nn:ss";
    String TimeAMString = "AM";
    String TimePMString = "PM";
    int TwoDigitYearCenturyWindow = 50;
    std::array<String, 12> ShortMonthNames{"jan", "feb", "mar", "apr", "maj", "jun",
                                           "jul", "aug", "sep", "okt", "nov", "dec"};
    std::array<String, 12> LongMonthNames{"januar", "februar", "mart",      "april",   "maj",      "juni",
                                          "juli",   "august",  "septembar", "oktobar", "novembar", "decembar"};
    // Index 0 is Sunday, as DayOfWeek counts.
    std::array<String, 7> ShortDayNames{"ned", "pon", "uto", "sri", "čet", "pet", "sub"};
    std::array<String, 7> LongDayNames{"nedjelja", "ponedjeljak", "utorak", "srijeda", "četvrtak", "petak", "subota"};
};

// The one process-wide instance, read by every formatting and parsing routine.
TFormatSettings &FormatSettings();

// Saves the whole settings on construction and restores them on destruction, so that a
// temporary change is undone also when an exception escapes.
class ScopedFormatSettings {
public:
    ScopedFormatSettings() : saved_(FormatSettings()) {}
    ~ScopedFormatSettings() { FormatSettings() = saved_; }
    ScopedFormatSettings(const ScopedFormatSettings &) = delete;
    ScopedFormatSettings &operator=(const ScopedFormatSettings &) = delete;

private:
    TFormatSettings saved_;
};
