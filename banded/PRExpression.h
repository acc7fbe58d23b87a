#pragma once
// What an expression control prints. The language is small: PAGENO; COUNT; COUNT, SUM, AVERAGE,
// MIN and MAX of a column; FORMATNUMERIC('mask', x) around any of these, a column or a number;
// numbers ("0", "0.", "12.5"); column names. Any other text ("Korisnik :PERO") prints as it is
// written.

#include "platform/core/ansistring.h"
#include "reportengine/repCalc.h"

#include <functional>

struct TPRExpression {
    enum TKind { ekText, ekNumber, ekColumn, ekPageNo, ekAggregate };
    TKind Kind = ekText;
    // The text printed, the number as written, or the column.
    String Text;
    TRepDBCalcType Aggregate = dcCount;
    // The number format of FORMATNUMERIC for the platform's formatting ("," groups thousands,
    // "." marks the decimals); empty without one.
    String Format;
};

// IsColumn tells whether a name is a column of the report's data.
TPRExpression ParseExpression(const String &Expression, const std::function<bool(const String &)> &IsColumn);

// A FORMATNUMERIC mask is written with the fund's separators ("###.###.##0,00": "." groups
// thousands, "," marks the decimals); the platform's formats use them the other way round.
String FormatOfMask(const String &Mask);
