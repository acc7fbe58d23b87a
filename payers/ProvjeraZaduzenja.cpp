/*
 * Computes a charge, its difference from the amount paid and a count of months, with exact decimal
 * arithmetic: a number is a whole value with its count of decimals, so no binary rounding enters.
 * Typed texts are read by iliNula, multiplied or subtracted, and rounded once, in dvijeDecimale,
 * as the result becomes text.
 */
#include "payers/ProvjeraZaduzenja.h"

#include "platform/core/formatsettings.h"
#include "shell/TacniBrojevi.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The most digits a number of the check may have: the fields take 16 characters, and three
// factors of 16 digits and the months stay well inside 128 bits.
constexpr int NajviseCifara = 16;

bool cifra(char16_t c) { return c >= u'0' && c <= u'9'; }

// Text that cannot be read as a number counts as 0.
TDecimalni iliNula(const String &tekst) { return ProcitajDecimalni(tekst, NajviseCifara, true).value_or(TDecimalni{}); }

TDecimalni puta(TDecimalni a, TDecimalni b) { return {a.vrijednost * b.vrijednost, a.decimale + b.decimale}; }

TDecimalni minus(TDecimalni a, TDecimalni b)
{
    // 5 less 1.25 becomes 500 less 125 with two decimals, 3.75.
    const int decimale = std::max(a.decimale, b.decimale);
    return {a.vrijednost * DesetNa(decimale - a.decimale) - b.vrijednost * DesetNa(decimale - b.decimale), decimale};
}

// With two decimals, a half away from zero.
String dvijeDecimale(TDecimalni broj)
{
    __int128 stotinke = broj.vrijednost * DesetNa(std::max(0, 2 - broj.decimale));
    if (broj.decimale > 2) {
        const __int128 djelilac = DesetNa(broj.decimale - 2);
        const __int128 ostatak = stotinke % djelilac;
        stotinke /= djelilac;
        // 12.345 leaves remainder 5 of 10 and becomes 12.35; -12.345 becomes -12.35.
        if (2 * (ostatak < 0 ? -ostatak : ostatak) >= djelilac)
            stotinke += ostatak < 0 ? -1 : 1;
    }
    const bool negativan = stotinke < 0;
    std::string cifre;
    // At least three digits are made, so 5 hundredths give "005" and then 0.05.
    for (__int128 v = negativan ? -stotinke : stotinke; v > 0 || cifre.size() < 3; v /= 10)
        cifre.insert(cifre.begin(), char('0' + int(v % 10)));
    std::u16string tekst = negativan ? u"-" : u"";
    tekst.append(cifre.begin(), cifre.end() - 2);
    tekst += FormatSettings().DecimalSeparator;
    tekst.append(cifre.end() - 2, cifre.end());
    return String(tekst);
}

}  // namespace

int BrojMjeseci(TDateTime od, TDateTime do_)
{
    // A period with a missing date counts as one month.
    if (od.Value == 0 || do_.Value == 0)
        return 1;
    const Int64 dana = Trunc(do_.Value) - Trunc(od.Value);
    // 89 days give 2.97, so 3 months; a period under 30 days or a reversed one gives 1.
    return int(std::max<Int64>(1, Round((long double)dana / 30)));
}

String Zaduzenje(const String &mjesecnoPoOsiguraniku, const String &brojOsiguranika, int mjeseci)
{
    return dvijeDecimale(puta(puta(iliNula(mjesecnoPoOsiguraniku), iliNula(brojOsiguranika)), {mjeseci, 0}));
}

String Razlika(const String &uplaceno, const String &zaduzenje)
{
    return dvijeDecimale(minus(iliNula(uplaceno), iliNula(zaduzenje)));
}

// Currency holds ten-thousandths, hence the 4 decimals.
String TekstIznosa(Currency iznos) { return dvijeDecimale({iznos.raw(), 4}); }

bool ZnakBrojaDozvoljen(const String &tekst, char16_t Key)
{
    // Backspace is tested first, so a full field can still be corrected.
    if (Key == 8)
        return true;
    if (tekst.Length() > 15)
        return false;
    const char16_t separator = FormatSettings().DecimalSeparator;
    if (Key == separator)
        return tekst.utf16().find(separator) == std::u16string::npos;
    return cifra(Key);
}
