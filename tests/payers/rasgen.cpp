/*
 * Puts payment files together as text in fixed columns and turns them into bytes. T, S and P give
 * one line each, from texts padded with blanks and numbers filled with zeros. Linije walks the
 * groups, adds up the amounts for the S lines and the T line, and Bajtovi turns those lines into
 * the encoded file. Velika makes a Datoteka for Linije to write.
 */
#include "rasgen.h"

#include "platform/core/codepage.h"

#include <algorithm>
#include <random>

namespace rasgen {

namespace {

// The text cut or padded with blanks to the width (a name beyond ASCII counts its characters).
std::string polje(const std::string &tekst, size_t sirina)
{
    std::u16string u = String(tekst).utf16();
    u.resize(sirina, u' ');
    return String(u).toUtf8();
}

}  // namespace

std::string Broj(__int128 vrijednost, int sirina)
{
    const bool negativan = vrijednost < 0;
    std::string s;
    for (__int128 v = negativan ? -vrijednost : vrijednost; v > 0 || s.empty(); v /= 10)
        s.insert(s.begin(), char('0' + int(v % 10)));
    // The minus takes one place of the width: Broj(-7000, 6) gives -07000. A longer number is not
    // cut, so it shifts the columns after it.
    const int cifara = sirina - int(negativan);
    if (int(s.size()) < cifara)
        s.insert(0, size_t(cifara - int(s.size())), '0');
    return (negativan ? "-" : "") + s;
}

std::string T(const std::string &banka, const std::string &kanton, const std::string &ukupno, const std::string &brojS)
{
    return "T" + polje(banka, 3) + " " + polje(kanton, 2) + ukupno + brojS;
}

std::string S(const std::string &opcina, const std::string &prihod, const std::string &ukupno, const std::string &brojP)
{
    return "S" + polje(opcina, 3) + polje(prihod, 6) + ukupno + brojP;
}

std::string P(const Uplata &u, int redniBroj)
{
    return "P" + Broj(redniBroj, 12) + "2026120400" + Broj(redniBroj, 6) + polje(u.Obveznik, 13) + u.Od + u.Do +
           u.Datum + Broj(u.Iznos, 20) + polje(u.Racun, 16) + "1020500000098851" + "1" + polje(u.BudzOrg, 7) +
           polje(u.Ime, 100) + Broj(redniBroj, 10);
}

std::vector<std::string> Linije(const Datoteka &d)
{
    // The T line stands first but needs the sums of the groups, so its place is held until they
    // are known.
    std::vector<std::string> linije{""};
    __int128 ukupno = 0;
    // Runs on through the whole file and does not start again with a group.
    int redni = 0;
    for (const Grupa &g : d.Grupe) {
        __int128 grupa = 0;
        for (const Uplata &u : g.Uplate)
            grupa += u.Iznos;
        linije.push_back(S(g.Opcina, g.Prihod, Broj(grupa, 20), Broj(long(g.Uplate.size()), 5)));
        for (const Uplata &u : g.Uplate)
            linije.push_back(P(u, ++redni));
        ukupno += grupa;
    }
    linije[0] = T(d.Banka, d.Kanton, Broj(ukupno, 20), Broj(long(d.Grupe.size()), 5));
    return linije;
}

std::string Bajtovi(const std::vector<std::string> &linije)
{
    std::string bajtovi;
    for (const std::string &l : linije)
        bajtovi += ToCp1250(String(l)) + "\r\n";
    return bajtovi;
}

Datoteka Velika(int uplate, int poGrupi, const std::vector<std::pair<std::string, std::string>> &obveznici,
                unsigned sjeme)
{
    static const char *const opcine[] = {"065", "077", "078"};
    std::mt19937 slucaj(sjeme);
    Datoteka d;
    for (int i = 0; i < uplate; ++i) {
        if (i % poGrupi == 0) {
            d.Grupe.emplace_back();
            // The group is already counted here, so the first one gets index 1, 077, and then come
            // 078 and 065.
            d.Grupe.back().Opcina = opcine[d.Grupe.size() % std::size(opcine)];
        }
        // Payers take turns; an empty list would make this a division by zero, as would a poGrupi
        // of 0 above.
        const auto &[broj, racun] = obveznici[size_t(i) % obveznici.size()];
        Uplata u;
        u.Obveznik = broj;
        u.Racun = racun;
        // From 10.00 to 5009.99, and the same amounts for the same seed.
        u.Iznos = 1000 + long(slucaj() % 500000);
        u.Ime = "Uplatilac " + std::to_string(i % obveznici.size());
        d.Grupe.back().Uplate.push_back(u);
    }
    return d;
}

}  // namespace rasgen
