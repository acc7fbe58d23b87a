#pragma once
// Date arithmetic and the reading of typed dates, shared by the date edit and by forms that
// move dates by months or years. The null date is 0.0.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"

enum class TDateOrder { doMDY, doDMY, doYMD };

// Months and years move the month first (the day is cut to the new month's length), then
// Days are added; the time of day stays.
TDateTime AddToDate(TDateTime Date, int Days, int Months, int Years);
TDateTime AddMonths(int Months, TDateTime Date);
TDateTime AddYears(int Years, TDateTime Date);

bool LeapYear(int Year);
int MonthLength(int Year, int Month);
bool DatePartsValid(int Year, int Month, int Day);
bool IsValidDate(TDateTime Value);

// The order of the first of the letters D, M, Y in Format; day-month-year when none.
TDateOrder DateOrder(const String &Format);
// "DD/MM/YYYY", "MM/DD/YYYY" or "YYYY/MM/DD" (two-digit years with FourDigits false) by the
// order of the short date format; "/" stands for the date separator.
String DefaultDateFormat(bool FourDigits);
// The edit mask for that format, followed by the blanks character.
String DefaultDateMask(char16_t BlanksChar, bool FourDigits);

// The text as a date of the short date format ("dd.mm.yyyy"); today when it is no such date.
TDateTime PretvoriUDatum(const String &tekst);

// A year below 100 placed in the hundred years that begin 60 years before this year.
int CenturyYear(int Year);

// Reads Text under Format; false when it is not a date. An empty text is the null date.
bool TextToDateOk(const String &Format, const String &Text, TDateTime &Result);
// Raises EConvertError "<text> nije validan datum!" when Text is not a date.
TDateTime TextToDate(const String &Format, const String &Text);
// The whole-day part of Default when Text is not a date.
TDateTime TextToDateDef(const String &Format, const String &Text, TDateTime Default);
