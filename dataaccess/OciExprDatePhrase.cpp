// Date phrases of word mode ("FIRST DAY OF NEXT MONTH", "15 DAY OF THIS MONTH"): the phrase is
// collected unit by unit, rewritten into calls of the date functions and parsed again.

#include "dataaccess/OciMessages.h"
#include "dataaccess/OciExprParser.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

namespace {

enum Unit { uYear, uQuarter, uMonth, uDay, uNone };
enum Modifier { mFirst, mLast, mNext, mPrior, mThis, mNumber, mNone };

// The replacements, by unit and context, for FIRST, LAST, NEXT, PRIOR, THIS and a number.
// %P is the date built so far, %n the unit's number, %D the date separator.
enum Row { rYear, rQuarter, rMonthOfQuarter, rMonth, rDayOfMonth, rDayOfQuarter, rDayOfYear };

#define QUARTER_START "ADD_MONTHS(%P, TRUNC((MONTH(%P) - 1) / 3) * 3 + 1 - MONTH(%P))"
#define QUARTER_END "ADD_MONTHS(%P, TRUNC((MONTH(%P) - 1) / 3 + 1) * 3 - MONTH(%P))"
#define YEAR_START "TO_DATE('01%D01%D' || TO_CHAR(YEAR(%P)), 'DD/MM/YYYY')"

const char *const replacements[7][6] = {
    {"ADD_MONTHS(%P, - (12 * 2000))", "ADD_MONTHS(%P, 12 * 2000)", "ADD_MONTHS(%P, 12)", "ADD_MONTHS(%P, -12)", "%P",
     "ADD_MONTHS(%P, (%n - YEAR(%P)) * 12)"},
    {"ADD_MONTHS(%P, 1 - MONTH(%P))", "ADD_MONTHS(%P, 12 - MONTH(%P))", "ADD_MONTHS(%P, 3)", "ADD_MONTHS(%P, -3)", "%P",
     "ADD_MONTHS(%P, %n * 3 - MONTH(%P))"},
    {QUARTER_START, QUARTER_END, "ADD_MONTHS(%P, 1)", "ADD_MONTHS(%P, -1)", "%P",
     "ADD_MONTHS(%P, TRUNC((MONTH(%P) - 1) / 3) * 3 - MONTH(%P) + %n)"},  // n = 1 is the first month
    {"ADD_MONTHS(%P, 1 - MONTH(%P))", "ADD_MONTHS(%P, 12 - MONTH(%P))", "ADD_MONTHS(%P, 1)", "ADD_MONTHS(%P, -1)", "%P",
     "ADD_MONTHS(%P, %n - MONTH(%P))"},
    {"FIRST_DAY(%P)", "LAST_DAY(%P)", "%P + 1", "%P - 1", "%P", "FIRST_DAY(%P) - 1 + %n"},
    {"FIRST_DAY(" QUARTER_START ")", "LAST_DAY(" QUARTER_END ")", "%P + 1", "%P - 1", "%P",
     "FIRST_DAY(" QUARTER_START ") - 1 + %n"},
    {YEAR_START, "TO_DATE('31%D12%D' || TO_CHAR(YEAR(%P)), 'DD/MM/YYYY')", "%P + 1", "%P - 1", "%P",
     YEAR_START " - 1 + %n"},
};

#undef QUARTER_START
#undef QUARTER_END
#undef YEAR_START

Modifier modifierOf(TOCIExprToken token)
{
    switch (token) {
    case etFIRST: return mFirst;
    case etLAST: return mLast;
    case etNEXT: return mNext;
    case etPRIOR: return mPrior;
    case etTHIS: return mThis;
    default: return mNone;
    }
}

Unit unitOf(TOCIExprToken token)
{
    switch (token) {
    case etYEAR: return uYear;
    case etQUARTER: return uQuarter;
    case etMONTH: return uMonth;
    case etDAY: return uDay;
    default: return uNone;
    }
}

struct UnitItem {
    Modifier modifier = mNone;
    int reference = -1;  // the number's operand, for mNumber
};

}  // namespace

TOCIExpressionNode *TOCIExpressionParser::ParseDatePhrase(TOCIExpressionNode *operand)
{
    UnitItem items[4];
    Unit dayContext = uNone, monthContext = uNone, previous = uNone;
    TOCIExprParserBmk end = Mark();
    for (;;) {
        Modifier modifier = modifierOf(token_);
        if (modifier != mNone) {
            if (operand)
                Error(SExprTermination);
            NextToken();
        } else if (operand) {
            modifier = mNumber;
        } else {
            ErrorAtToken(SExprExpected);  // a unit with neither a modifier nor a number
        }
        const Unit unit = unitOf(token_);
        if (unit == uNone)
            ErrorAtToken(SExprExpected);
        items[unit].modifier = modifier;
        items[unit].reference = -1;
        if (operand) {
            items[unit].reference = int(references_.size());
            references_.push_back(operand);
        }
        if (previous == uDay)
            dayContext = unit;
        if (previous == uMonth)
            monthContext = unit;
        previous = unit;
        NextToken();
        if (token_ == etOF)
            NextToken();
        end = Mark();
        operand = nullptr;
        if (modifierOf(token_) != mNone)
            continue;
        // A number (or a parenthesised operand) may stand before the next unit.
        if (token_ == etLiteral || token_ == etReference || token_ == etLParen || token_ == etSign) {
            TOCIExpressionNode *next = ParseSum();
            if (next && unitOf(token_) != uNone) {
                operand = next;
                continue;
            }
        }
        break;
    }
    Restore(end);

    // ADD_MONTHS refuses a day the target month lacks (31 January plus a month), so the months
    // are counted from the first of this month; the day comes back at the end, cut to the
    // length of the month reached, unless the phrase names the day itself.
    const bool monthsMove =
        items[uYear].modifier != mNone || items[uQuarter].modifier != mNone || items[uMonth].modifier != mNone;
    const Modifier day = items[uDay].modifier;
    const bool dayKept = day == mNone || day == mNext || day == mPrior || day == mThis;
    String built;
    const String separator(1, FormatSettings().DateSeparator);
    auto apply = [&](Row row, const UnitItem &item) {
        if (built.IsEmpty())
            built = monthsMove ? "FIRST_DAY(SYSDATE)" : "SYSDATE";
        String text = replacements[row][item.modifier];
        if (item.reference >= 0)
            text = StringReplace(text, "%n", "@@" + IntToStr(item.reference), rfReplaceAll);
        text = StringReplace(text, "%D", separator, rfReplaceAll);
        built = StringReplace(text, "%P", built, rfReplaceAll);
    };
    if (items[uYear].modifier != mNone)
        apply(rYear, items[uYear]);
    if (items[uQuarter].modifier != mNone)
        apply(rQuarter, items[uQuarter]);
    if (items[uMonth].modifier != mNone)
        apply(monthContext == uQuarter ? rMonthOfQuarter : rMonth, items[uMonth]);
    if (monthsMove && dayKept)
        built = built + " - 1 + LEAST(DAY(SYSDATE), DAY(LAST_DAY(" + built + ")))";
    if (items[uDay].modifier != mNone)
        apply(dayContext == uMonth ? rDayOfMonth : dayContext == uQuarter ? rDayOfQuarter : rDayOfYear, items[uDay]);
    return ParseRewritten(built);
}

TOCIExpressionNode *TOCIExpressionParser::ParseRewritten(const String &text)
{
    if (text.IsEmpty())
        Error(SExprTermination);
    const TOCIExprParserBmk resume = Mark();
    const String original = text_;
    text_ = text;
    pos_ = 0;
    token_ = etEnd;
    rewriting_ = true;
    NextToken();
    TOCIExpressionNode *node = ParseOr();
    if (token_ != etEnd)
        Error(SExprTermination);
    rewriting_ = false;
    text_ = original;
    Restore(resume);
    return node;
}
