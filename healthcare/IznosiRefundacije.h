#pragma once
// The money of a sick-leave refund, computed in exact decimals: the hourly base is the last pay
// divided by its working hours, kept to six decimals; the compensation is the refunded hours
// times the base times the percentage, to the cent. A half rounds away from zero.

#include "platform/core/ansistring.h"

#include <optional>

// The pay and hours as typed (the decimal comma, no thousands separators); nothing when either
// is no number or the hours are 0.
std::optional<double> OsnovicaSata(const String &iznosPlate, const String &brojSati);

// hours × base × (percentage × 0,01).
double IznosNaknade(double brojSati, double osnovica, double postotak);
