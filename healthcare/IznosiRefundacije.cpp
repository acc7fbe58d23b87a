#include "healthcare/IznosiRefundacije.h"

#include "platform/core/decimal.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <cmath>

namespace {

// vrijednost × 10^-decimale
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

// Digits with at most one decimal separator; 18 digits at the most.
std::optional<TDecimalni> procitaj(const String &tekst)
{
    const char16_t separator = FormatSettings().DecimalSeparator;
    TDecimalni broj;
    bool poslijeSeparatora = false;
    int cifara = 0;
    const String ocisceno = Trim(tekst);
    for (char16_t c : ocisceno.utf16()) {
        if (c == separator && !poslijeSeparatora) {
            poslijeSeparatora = true;
        } else if (c >= u'0' && c <= u'9' && ++cifara <= 18) {
            broj.vrijednost = broj.vrijednost * 10 + (c - u'0');
            broj.decimale += poslijeSeparatora;
        } else {
            return std::nullopt;
        }
    }
    if (cifara == 0)
        return std::nullopt;
    return broj;
}

// A stored number as the decimal it was typed as: its fifteen significant digits.
TDecimalni izBroja(double x)
{
    Decimal d = Decimal::of(x);
    d.roundDigits(15);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    TDecimalni broj;
    for (char c : d.digits)
        broj.vrijednost = broj.vrijednost * 10 + (c - '0');
    broj.decimale = int(d.digits.size()) - d.exponent;
    if (broj.decimale < 0) {
        broj.vrijednost *= desetNa(-broj.decimale);
        broj.decimale = 0;
    }
    if (d.negative)
        broj.vrijednost = -broj.vrijednost;
    return broj;
}

// brojnik / nazivnik as a whole number of 10^-decimale, a half away from zero.
double zaokruzeno(__int128 brojnik, __int128 nazivnik, int decimale)
{
    const bool negativno = (brojnik < 0) != (nazivnik < 0);
    if (brojnik < 0)
        brojnik = -brojnik;
    if (nazivnik < 0)
        nazivnik = -nazivnik;
    __int128 kolicnik = brojnik / nazivnik;
    if (2 * (brojnik % nazivnik) >= nazivnik)
        ++kolicnik;
    const double iznos = double(kolicnik) / double(desetNa(decimale));
    return negativno ? -iznos : iznos;
}

}  // namespace

std::optional<double> OsnovicaSata(const String &iznosPlate, const String &brojSati)
{
    const std::optional<TDecimalni> plata = procitaj(iznosPlate);
    const std::optional<TDecimalni> sati = procitaj(brojSati);
    if (!plata || !sati || sati->vrijednost == 0)
        return std::nullopt;
    // (plata / 10^a) / (sati / 10^b) = plata × 10^b / (sati × 10^a)
    return zaokruzeno(plata->vrijednost * desetNa(sati->decimale + 6),
                      sati->vrijednost * desetNa(plata->decimale), 6);
}

double IznosNaknade(double brojSati, double osnovica, double postotak)
{
    __int128 proizvod = 1;
    int decimale = 0;
    bool tocno = true;
    for (double faktor : {brojSati, osnovica, postotak}) {
        const TDecimalni f = izBroja(faktor);
        tocno = tocno && !__builtin_mul_overflow(proizvod, f.vrijednost, &proizvod);
        decimale += f.decimale;
    }
    if (!tocno || decimale > 38)  // far past any pay
        return std::round(static_cast<long double>(brojSati) * osnovica * postotak) / 100;
    // with `decimale` places the product counts the compensation's cents (the percentage's
    // hundredth and the cent cancel)
    return zaokruzeno(proizvod, desetNa(decimale), 2);
}
