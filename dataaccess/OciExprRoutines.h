#pragma once
// The routines behind the function table (OciExprFuncs.h), by group. Each takes the evaluated
// arguments (their count already checked, required ones not blank) and sets the result.

#include "dataaccess/OciExprFuncs.h"

namespace OciExprRoutines {

using Args = std::vector<Variant>;

// The argument at index when it was given and is not blank.
bool Given(const Args &a, size_t index);
// A whole number from a numeric argument, toward zero.
int WholeArg(const Variant &v);

// Text
void Upper(const Args &a, TOCIExpression *, Variant &r);
void Lower(const Args &a, TOCIExpression *, Variant &r);
void Substr(const Args &a, TOCIExpression *, Variant &r);
void Trim(const Args &a, TOCIExpression *, Variant &r);
void TrimLeft(const Args &a, TOCIExpression *, Variant &r);
void TrimRight(const Args &a, TOCIExpression *, Variant &r);
void Chr(const Args &a, TOCIExpression *, Variant &r);
void Concat(const Args &a, TOCIExpression *, Variant &r);
void InitCap(const Args &a, TOCIExpression *, Variant &r);
void LPad(const Args &a, TOCIExpression *, Variant &r);
void RPad(const Args &a, TOCIExpression *, Variant &r);
void Replace(const Args &a, TOCIExpression *, Variant &r);
void Soundex(const Args &a, TOCIExpression *, Variant &r);
void Translate(const Args &a, TOCIExpression *, Variant &r);
void Ascii(const Args &a, TOCIExpression *, Variant &r);
void InStr(const Args &a, TOCIExpression *, Variant &r);
void Length(const Args &a, TOCIExpression *, Variant &r);

// Dates and conversions
enum TDatePart { dpYear, dpMonth, dpDay, dpHour, dpMinute, dpSecond };
template <TDatePart Part>
void DatePart(const Args &a, TOCIExpression *, Variant &r);
void Today(const Args &a, TOCIExpression *, Variant &r);
void DateOnly(const Args &a, TOCIExpression *, Variant &r);
void TimeOnly(const Args &a, TOCIExpression *, Variant &r);
void AddMonths(const Args &a, TOCIExpression *, Variant &r);
void MonthsBetween(const Args &a, TOCIExpression *, Variant &r);
void LastDay(const Args &a, TOCIExpression *, Variant &r);
void FirstDay(const Args &a, TOCIExpression *, Variant &r);
void NextDay(const Args &a, TOCIExpression *, Variant &r);
void ToChar(const Args &a, TOCIExpression *, Variant &r);
void ToDate(const Args &a, TOCIExpression *, Variant &r);
void ToNumber(const Args &a, TOCIExpression *, Variant &r);

}  // namespace OciExprRoutines
