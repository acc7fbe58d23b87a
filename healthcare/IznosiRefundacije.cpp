#include "healthcare/IznosiRefundacije.h"

#include "platform/core/decimal.h"
#include "shell/TacniBrojevi.h"

#include <cmath>

namespace {

// The most digits of the pay or the hours (typed without a sign).
constexpr int NajviseCifara = 18;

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
        broj.vrijednost *= DesetNa(-broj.decimale);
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
    const double iznos = double(kolicnik) / double(DesetNa(decimale));
    return negativno ? -iznos : iznos;
}

}  // namespace

std::optional<double> OsnovicaSata(const String &iznosPlate, const String &brojSati)
{
    const std::optional<TDecimalni> plata = ProcitajDecimalni(iznosPlate, NajviseCifara, false);
    const std::optional<TDecimalni> sati = ProcitajDecimalni(brojSati, NajviseCifara, false);
    if (!plata || !sati || sati->vrijednost == 0)
        return std::nullopt;
    // (plata / 10^a) / (sati / 10^b) = plata × 10^b / (sati × 10^a)
    return zaokruzeno(plata->vrijednost * DesetNa(sati->decimale + 6), sati->vrijednost * DesetNa(plata->decimale), 6);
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
        return static_cast<double>(std::round(static_cast<long double>(brojSati) * osnovica * postotak) / 100);
    // with `decimale` places the product counts the compensation's cents (the percentage's
    // hundredth and the cent cancel)
    return zaokruzeno(proizvod, DesetNa(decimale), 2);
}
