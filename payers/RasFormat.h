#pragma once
// The banks' RAS payment file: fixed-column text, one record per line, the record's type in its
// first character: "T" the file's total, "S" a total per municipality and revenue kind, "P" one
// payment. What a line holds cut into its fields, the conversions of its amounts, counts and
// dates with the text that tells the clerk what is wrong, and the file's key and date.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"

#include <optional>

// The field of columns od .. od + sirina - 1 (from 1): what exists of it on a short line.
String PoljeLinije(const String &linija, int od, int sirina);

struct TRasT {
    String Tip, Banka, Kanton, Iznos, BrojS;
};
struct TRasS {
    String Tip, Opcina, VrstaPrihoda, Iznos, BrojP;
};
struct TRasP {
    String Tip, Posiljaoc, UputniBroj, Obveznik, PeriodOd, PeriodDo, DatumUplate, Iznos, RacunPosiljaoca, UplatniRacun,
        VrstaUplate, BudzetskaOrg, ImePosiljaoca, PozivNaBroj;
};
TRasT RastaviT(const String &linija);
TRasS RastaviS(const String &linija);
TRasP RastaviP(const String &linija);

// An amount in hundredths, exact beyond the twenty digits a field holds.
using TIznosRas = __int128;

// Each conversion gives the value, or nothing and the clerk's message in `poruka`.
// An amount: digits, blanks around them and a sign allowed; "<text> je pogresna vrijednost za broj".
std::optional<TIznosRas> IznosRas(const String &tekst, String &poruka);
// A count: "<text> je pogresna cjelobrojna vrijednost".
std::optional<int> BrojRas(const String &tekst, String &poruka);
// A date written YYYYMMDD: "<DD.MM.YYYY>je pogresna vrijednost za datum".
std::optional<TDateTime> DatumRas(const String &tekst, String &poruka);
// The date a wrong date is stored as: 1 January 1111.
TDateTime PogresanDatumRas();
// An amount as the database takes it: the hundredths as a decimal with two places ("-1234.50").
String IznosZaBazu(TIznosRas stotinke);

// The file's key: the last 12 characters of its path ("BAN03504.ras").
String KljucDatoteke(const String &putanja);
// The day of the year (characters 4-6 of the key) of the year whose last two digits are
// characters 7-8, in the century of `danas`: "BAN03504.ras" is 4 February 2004; a day past the
// year's end falls into the next year. Nothing when those characters are no number.
std::optional<TDateTime> DatumDatoteke(const String &kljuc, TDateTime danas);
