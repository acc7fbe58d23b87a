#pragma once
// String routines and number text with the platform's names and rules. Number text uses the
// process-wide format settings (decimal comma, thousands dot); failures raise EConvertError
// with the platform's messages.

#include "platform/core/ansistring.h"
#include "platform/core/numeric.h"

#include <cstdint>
#include <initializer_list>
#include <variant>

// --- characters and pieces ------------------------------------------------------------------
int Length(const String &s);
String Copy(const String &s, int index, int count);  // 1-based; out-of-range parts are cut
int Pos(const String &sub, const String &s);         // 1-based, 0 when absent
void Delete(String &s, int index, int count);
void Insert(const String &sub, String &s, int index);
String StringOfChar(char16_t ch, int count);
String Trim(const String &s);  // drops characters <= ' ' at both ends
String TrimLeft(const String &s);
String TrimRight(const String &s);

// --- case and comparison ------------------------------------------------------------------
String UpperCase(const String &s);      // a-z only
String LowerCase(const String &s);      // A-Z only
String AnsiUpperCase(const String &s);  // every letter of code page 1250 (č → Č, š → Š ...)
String AnsiLowerCase(const String &s);
int CompareStr(const String &a, const String &b);       // ordinal
int CompareText(const String &a, const String &b);      // a-z folded
int AnsiCompareStr(const String &a, const String &b);   // ordinal
int AnsiCompareText(const String &a, const String &b);  // code-page-1250 letters folded
bool SameText(const String &a, const String &b);
bool AnsiSameText(const String &a, const String &b);

// --- quoting and replacing ------------------------------------------------------------------
String QuotedStr(const String &s);  // 'it''s'
String AnsiQuotedStr(const String &s, char16_t quote);
String AnsiDequotedStr(const String &s, char16_t quote);

enum TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = int;
String StringReplace(const String &s, const String &oldPattern, const String &newPattern, TReplaceFlags flags);

// --- integers ------------------------------------------------------------------------------
String IntToStr(Int64 v);
String IntToHex(Int64 v, int digits);
// Decimal, or hexadecimal with "$" or "0x"; surrounding blanks allowed.
// Raises EConvertError "'%s' is not a valid integer value".
int StrToInt(const String &s);
Int64 StrToInt64(const String &s);
int StrToIntDef(const String &s, int def);
bool TryStrToInt(const String &s, int &v);
bool TryStrToInt64(const String &s, Int64 &v);

// --- floats --------------------------------------------------------------------------------
enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General form with 15 significant digits: FloatToStr(1.0 / 3) = "0,333333333333333".
String FloatToStr(long double v);
// The platform's FloatToStrF; the last kept digit is rounded half up (12.5 with precision 2 → "13").
String FloatToStrF(long double v, TFloatFormat format, int precision, int digits);
// FormatFloat with up to three sections "positive;negative;zero", placeholders 0 and #,
// "," for thousands, "." for decimals, E+/E-/e+/e- exponents and quoted literals.
String FormatFloat(const String &format, long double v);
String CurrToStr(Currency v);
String FormatCurr(const String &format, Currency v);
// Accepts the settings' decimal separator, optional sign and exponent; surrounding blanks
// allowed. Raises EConvertError "'%s' is not a valid floating point value".
long double StrToFloat(const String &s);
long double StrToFloatDef(const String &s, long double def);
bool TryStrToFloat(const String &s, long double &v);
bool TryStrToFloat(const String &s, double &v);
Currency StrToCurr(const String &s);

// --- Format --------------------------------------------------------------------------------
class Variant;

// One argument of Format: the platform's array of const.
class TVarRec {
public:
    TVarRec(int v) : v_(Int64(v)) {}
    TVarRec(long v) : v_(Int64(v)) {}
    TVarRec(long long v) : v_(Int64(v)) {}
    TVarRec(unsigned v) : v_(Int64(v)) {}
    TVarRec(unsigned long v) : v_(Int64(v)) {}
    TVarRec(unsigned long long v) : v_(Int64(v)) {}
    TVarRec(char c) : v_(String(1, char16_t(static_cast<unsigned char>(c)))) {}
    TVarRec(double v) : v_((long double)v) {}
    TVarRec(long double v) : v_(v) {}
    TVarRec(Currency v) : v_(v) {}
    TVarRec(char16_t c) : v_(String(1, c)) {}
    TVarRec(const char *s) : v_(String(s)) {}
    TVarRec(const char16_t *s) : v_(String(s)) {}
    TVarRec(const std::string &s) : v_(String(s)) {}
    TVarRec(const String &s) : v_(s) {}
    TVarRec(const void *p) : v_(p) {}
    TVarRec(const Variant &v);

    std::variant<Int64, long double, Currency, String, const void *> v_;
};

// %[index:][-][width][.precision]type with d u x e f g n m p s; "*" takes width or precision
// from the arguments. Raises EConvertError "Format '%s' invalid or incompatible with argument".
String Format(const String &format, std::initializer_list<TVarRec> args);
