#include "payers/ProvjeraZaduzenja.h"

#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The most digits a number of the check may have: the fields take 16 characters, and three
// factors of 16 digits and the months stay well inside 128 bits.
constexpr int NajviseCifara = 16;

// An exact decimal: vrijednost × 10^-decimale.
struct TDecimalni {
    __int128 vrijednost = 0;
    int decimale = 0;
};

__int128 desetNa(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

bool cifra(char16_t c) { return c >= u'0' && c <= u'9'; }

// A sign, digits and at most one decimal separator with digits on one side at least.
std::optional<TDecimalni> procitaj(const String &tekst)
{
    const std::u16string s = Trim(tekst).utf16();
    const char16_t separator = FormatSettings().DecimalSeparator;
    TDecimalni broj;
    size_t i = 0;
    bool negativan = false;
    if (!s.empty() && (s[0] == u'-' || s[0] == u'+')) {
        negativan = s[0] == u'-';
        i = 1;
    }
    bool poslijeSeparatora = false;
    int cifara = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == separator && !poslijeSeparatora) {
            poslijeSeparatora = true;
            continue;
        }
        if (!cifra(s[i]) || ++cifara > NajviseCifara)
            return std::nullopt;
        broj.vrijednost = broj.vrijednost * 10 + (s[i] - u'0');
        if (poslijeSeparatora)
            ++broj.decimale;
    }
    if (cifara == 0)
        return std::nullopt;
    if (negativan)
        broj.vrijednost = -broj.vrijednost;
    return broj;
}

TDecimalni iliNula(const String &tekst) { return procitaj(tekst).value_or(TDecimalni{}); }

TDecimalni puta(TDecimalni a, TDecimalni b) { return {a.vrijednost * b.vrijednost, a.decimale + b.decimale}; }

TDecimalni minus(TDecimalni a, TDecimalni b)
{
    const int decimale = std::max(a.decimale, b.decimale);
    return {a.vrijednost * desetNa(decimale - a.decimale) - b.vrijednost * desetNa(decimale - b.decimale), decimale};
}

// With two decimals, a half away from zero.
String dvijeDecimale(TDecimalni broj)
{
    __int128 stotinke = broj.vrijednost * desetNa(std::max(0, 2 - broj.decimale));
    if (broj.decimale > 2) {
        const __int128 djelilac = desetNa(broj.decimale - 2);
        const __int128 ostatak = stotinke % djelilac;
        stotinke /= djelilac;
        if (2 * (ostatak < 0 ? -ostatak : ostatak) >= djelilac)
            stotinke += ostatak < 0 ? -1 : 1;
    }
    const bool negativan = stotinke < 0;
    std::string cifre;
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
    if (od.Value == 0 || do_.Value == 0)
        return 1;
    const Int64 dana = Trunc(do_.Value) - Trunc(od.Value);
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

String TekstIznosa(Currency iznos) { return dvijeDecimale({iznos.raw(), 4}); }

bool ZnakBrojaDozvoljen(const String &tekst, char16_t Key)
{
    if (Key == 8)
        return true;
    if (tekst.Length() > 15)
        return false;
    const char16_t separator = FormatSettings().DecimalSeparator;
    if (Key == separator)
        return tekst.utf16().find(separator) == std::u16string::npos;
    return cifra(Key);
}
