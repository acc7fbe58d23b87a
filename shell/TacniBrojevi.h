#pragma once
// Numbers as the clerk types them (the decimal separator of the format settings, no thousands
// separators), held exactly, so that money computed from them is not bent by binary fractions.

#include "platform/core/ansistring.h"

#include <optional>

// vrijednost × 10^-decimale
struct TDecimalni {
    __int128 vrijednost = 0;
    int decimale = 0;
};

__int128 DesetNa(int n);

// Digits with at most one decimal separator, at least one digit and at most `najviseCifara`
// of them; with `sPredznakom` also a leading "+" or "-". Nothing for any other text.
std::optional<TDecimalni> ProcitajDecimalni(const String &tekst, int najviseCifara, bool sPredznakom);
