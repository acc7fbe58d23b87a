#include "finance/IznosiStavki.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Currency holds ten-thousandths: Currency(x) is the stored number x reads as.
__int128 raw(double x) { return Currency(x).raw(); }

// brojnik / nazivnik as a whole number, a half away from zero.
Int64 podijeli(__int128 brojnik, __int128 nazivnik)
{
    const bool negativno = brojnik < 0;
    if (negativno)
        brojnik = -brojnik;
    __int128 kolicnik = brojnik / nazivnik;
    if (2 * (brojnik % nazivnik) >= nazivnik)
        ++kolicnik;
    return Int64(negativno ? -kolicnik : kolicnik);
}

// brojnik / nazivnik as a whole number, a half to the even one.
Int64 podijeliParno(__int128 brojnik, __int128 nazivnik)
{
    const bool negativno = brojnik < 0;
    if (negativno)
        brojnik = -brojnik;
    __int128 kolicnik = brojnik / nazivnik;
    const __int128 ostatak = 2 * (brojnik % nazivnik);
    if (ostatak > nazivnik || (ostatak == nazivnik && kolicnik % 2 != 0))
        ++kolicnik;
    return Int64(negativno ? -kolicnik : kolicnik);
}

constexpr __int128 Jedan = Currency::Scale;      // 1 in ten-thousandths
constexpr __int128 Sto = 100 * Currency::Scale;  // 100 % in ten-thousandths

}  // namespace

Currency CijenaLijeka(double cijena, double marza, double porez)
{
    return Currency::fromRaw(podijeli(raw(cijena) * (Sto + raw(marza)) * (Sto + raw(porez)), Sto * Sto));
}

Currency UdioZavoda(double udio, Currency iznos) { return Currency::fromRaw(podijeli(raw(udio) * iznos.raw(), Sto)); }

Currency PlacaZavod(double kolicina, double cijenaZavoda)
{
    // ten-thousandths squared, down to cents
    const Int64 pare = podijeli(raw(kolicina) * raw(cijenaZavoda), Jedan * 100);
    return Currency::fromRaw(pare * (Currency::Scale / 100));
}

namespace {

// Five factors in ten-thousandths, the percents as 1 + x % and x % in millionths: one KM of
// the product is 10^26.
constexpr __int128 KM = Jedan * Jedan * Sto * Sto * Sto;

// What the fund pays for a prescription, exactly, in units of 1/KM, rounded by `naKorak` to its
// step of KM / `koraka`; far beyond what the fund can pay, kept over every limit within what an
// amount holds.
Currency iznosRecepta(double kolicina, double cijena, double marza, double porez, double udio, double participacija,
                      Int64 (*naKorak)(__int128, __int128), Int64 koraka)
{
    __int128 iznos = raw(kolicina);
    bool preveliko = false;
    for (__int128 faktor : {raw(cijena), Sto + raw(marza), Sto + raw(porez), raw(udio)})
        preveliko = __builtin_mul_overflow(iznos, faktor, &iznos) || preveliko;
    preveliko = __builtin_sub_overflow(iznos, raw(participacija) * (KM / Jedan), &iznos) || preveliko;
    if (!preveliko)
        return Currency::fromRaw(naKorak(iznos, KM / koraka) * (Currency::Scale / koraka));
    const long double p =
        static_cast<long double>(kolicina) * cijena * (1 + marza / 100.0L) * (1 + porez / 100.0L) * udio / 100.0L -
        participacija;
    return Currency(double(std::clamp(p, -9e14L, 9e14L)));
}

}  // namespace

Currency CijenaRecepta(double kolicina, double cijena, double marza, double porez, double udio, double participacija)
{
    return iznosRecepta(kolicina, cijena, marza, porez, udio, participacija, podijeliParno, 20);  // 0,05 KM
}

Currency CijenaReceptaRefundacije(double cijena, double marza, double porez, double udio, double participacija)
{
    return iznosRecepta(1, cijena, marza, porez, udio, participacija, podijeli, 100);
}

Currency PlacaZavodPomagala(double cijena, double participacija, int kolicina)
{
    // ten-thousandths times millionths of the part left, down to cents
    const Int64 pare = podijeli(raw(cijena) * (Sto - raw(participacija)) * kolicina, Sto * 100);
    return Currency::fromRaw(pare * (Currency::Scale / 100));
}
