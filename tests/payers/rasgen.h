#pragma once
// RAS payment files as the banks write them, for the tests, the fuzz target's seeds and the
// benchmark: a correct file from its payments (totals and counts as they must be), the single
// lines for files broken on purpose, and a large file of many payers.

#include <string>
#include <vector>

namespace rasgen {

struct Uplata {
    std::string Obveznik;
    __int128 Iznos = 0;  // hundredths
    std::string Racun = "0000000000000000";
    std::string BudzOrg;
    std::string Ime = "Uplatilac";
    std::string Od = "20261101", Do = "20261130", Datum = "20261204";
};

struct Grupa {
    std::string Opcina = "077";
    std::string Prihod = "712111";
    std::vector<Uplata> Uplate;
};

struct Datoteka {
    std::string Banka = "161", Kanton = "09";
    std::vector<Grupa> Grupe;
};

// Single lines: the fields in their columns, numbers as written (so a test can write a wrong one).
std::string T(const std::string &banka, const std::string &kanton, const std::string &ukupno, const std::string &brojS);
std::string S(const std::string &opcina, const std::string &prihod, const std::string &ukupno,
              const std::string &brojP);
std::string P(const Uplata &u, int redniBroj);
// A number right-aligned in a field of zeros.
std::string Broj(__int128 vrijednost, int sirina);

// The lines of a correct file.
std::vector<std::string> Linije(const Datoteka &d);
// The file as the bank sends it: code page 1250, every line ending CR LF.
std::string Bajtovi(const std::vector<std::string> &linije);
// `uplate` payments of the payers (a payer's number and account), spread over groups of up to
// `poGrupi`, amounts drawn from `sjeme`.
Datoteka Velika(int uplate, int poGrupi, const std::vector<std::pair<std::string, std::string>> &obveznici,
                unsigned sjeme);

}  // namespace rasgen
