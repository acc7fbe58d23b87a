#pragma once
// The walk over the lines of a RAS file, from the T record that must open it to its end: each
// record with its fields converted, handed to where the file goes; the count and total of each
// group of payments checked against its S record, and the S records against the T record; and
// what the clerk is to be told, in the order it arose.

#include "payers/RasFormat.h"

#include <string_view>
#include <vector>

struct TZapisT {
    TRasT Polja;
    TIznosRas Iznos;  // 0 when the field is no number
    int BrojS;
};
struct TZapisS {
    TRasS Polja;
    int RedBroj;      // 1, 2, ... in the file
    TIznosRas Iznos;  // 0 when the field is no number
    int BrojP;
};
struct TZapisP {
    TRasP Polja;
    int RedBrojS, RedBroj;                      // the S record's ordinal, and the payment's within it
    TDateTime PeriodOd, PeriodDo, DatumUplate;  // a wrong date is 1 January 1111
    TIznosRas Iznos;                            // 0 when the field is no number
};

// Where the records of a file go, in the order of the file.
class TOdredisteRas {
public:
    virtual ~TOdredisteRas() = default;
    virtual void T(const TZapisT &t) = 0;
    virtual void S(const TZapisS &s) = 0;
    virtual void P(const TZapisP &p) = 0;
    // The group of that S record does not add up (count or total); the whole file does not.
    virtual void GreskaS(int redBroj) = 0;
    virtual void GreskaT() = 0;
};

enum class TVrstaPoruke { Informacija, Upozorenje, Greska };
struct TPorukaRas {
    TVrstaPoruke Vrsta;
    String Tekst;
};

enum class TIshodCitanja {
    Procitana,
    BezZaglavlja,  // the first line is no T record
    Prekinuta,     // a count is no whole number: the file cannot be read on
};

// `bajtovi` is the whole file as read, in code page 1250; lines end with LF, a CR before it is
// dropped.
TIshodCitanja CitajRas(std::string_view bajtovi, TOdredisteRas &odrediste, std::vector<TPorukaRas> &poruke);
