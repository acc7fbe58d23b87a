#include "finance/IznosiStavki.h"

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
