/*
 * Cuts the lines of a RAS file into fields by fixed columns and converts the field texts to
 * amounts, counts and dates. Amounts and counts share one parser for signed whole numbers, while
 * dates and the digits in the file's key are read in place by another that takes digits only. A
 * field that fails to convert gives no value and fills the clerk's message; a good one leaves the
 * message untouched. Nothing here keeps state between calls.
 */
#include "payers/RasFormat.h"

#include "platform/core/text.h"

#include <algorithm>

namespace {

bool cifra(char16_t c) { return c >= u'0' && c <= u'9'; }

// Blanks around it, a sign, then only digits (at most `najvise`): the number, or nothing.
std::optional<TIznosRas> cijeliBroj(const String &tekst, int najvise)
{
    const std::u16string &u = tekst.utf16();
    size_t od = 0, do_ = u.size();
    while (od < do_ && u[od] == u' ')
        ++od;
    while (do_ > od && u[do_ - 1] == u' ')
        --do_;
    bool negativan = false;
    if (od < do_ && (u[od] == u'+' || u[od] == u'-'))
        negativan = u[od++] == u'-';
    // The sign and the outer blanks do not count towards the limit, leading zeros do. A field of
    // blanks or a lone sign has no digits left and gives nothing.
    if (od == do_ || do_ - od > size_t(najvise))
        return std::nullopt;
    TIznosRas broj = 0;
    for (size_t i = od; i < do_; ++i) {
        if (!cifra(u[i]))
            return std::nullopt;
        broj = broj * 10 + (u[i] - u'0');
    }
    return negativan ? -broj : broj;
}

// The number of the `sirina` digits at `od` (from 1), read where they lie; nothing when the text
// has not that many digits there.
std::optional<int> brojOdCifara(const String &tekst, int od, int sirina)
{
    const std::u16string &u = tekst.utf16();
    // Guards the start as well as the end: DatumDatoteke passes 0 for a key of 8 characters.
    if (od < 1 || size_t(od - 1 + sirina) > u.size())
        return std::nullopt;
    int broj = 0;
    for (size_t i = size_t(od - 1); i < size_t(od - 1 + sirina); ++i) {
        if (!cifra(u[i]))
            return std::nullopt;
        broj = broj * 10 + (u[i] - u'0');
    }
    return broj;
}

}  // namespace

String PoljeLinije(const String &linija, int od, int sirina) { return Copy(linija, od, sirina); }

TRasT RastaviT(const String &l)
{
    // The values follow the order of TRasT's members; column 5 belongs to none of them.
    return {PoljeLinije(l, 1, 1), PoljeLinije(l, 2, 3), PoljeLinije(l, 6, 2), PoljeLinije(l, 8, 20),
            PoljeLinije(l, 28, 5)};
}

TRasS RastaviS(const String &l)
{
    return {PoljeLinije(l, 1, 1), PoljeLinije(l, 2, 3), PoljeLinije(l, 5, 6), PoljeLinije(l, 11, 20),
            PoljeLinije(l, 31, 5)};
}

TRasP RastaviP(const String &l)
{
    return {PoljeLinije(l, 1, 1),     PoljeLinije(l, 2, 12),   PoljeLinije(l, 14, 16), PoljeLinije(l, 30, 13),
            PoljeLinije(l, 43, 8),    PoljeLinije(l, 51, 8),   PoljeLinije(l, 59, 8),  PoljeLinije(l, 67, 20),
            PoljeLinije(l, 87, 16),   PoljeLinije(l, 103, 16), PoljeLinije(l, 119, 1), PoljeLinije(l, 120, 7),
            PoljeLinije(l, 127, 100), PoljeLinije(l, 227, 10)};
}

std::optional<TIznosRas> IznosRas(const String &tekst, String &poruka)
{
    // 36 digits stay below the largest __int128, about 1.7 × 10^38, so the parser cannot overflow;
    // the 9 digits of BrojRas fit an int likewise.
    std::optional<TIznosRas> iznos = cijeliBroj(tekst, 36);
    if (!iznos)
        poruka = tekst + " je pogresna vrijednost za broj";
    return iznos;
}

std::optional<int> BrojRas(const String &tekst, String &poruka)
{
    const std::optional<TIznosRas> broj = cijeliBroj(tekst, 9);
    if (!broj) {
        poruka = tekst + " je pogresna cjelobrojna vrijednost";
        return std::nullopt;
    }
    return int(*broj);
}

std::optional<TDateTime> DatumRas(const String &tekst, String &poruka)
{
    // Read where they lie, no copy is made of a good date: a file of 100,000 payments has 300,000.
    const std::optional<int> godina = brojOdCifara(tekst, 1, 4), mjesec = brojOdCifara(tekst, 5, 2),
                             dan = brojOdCifara(tekst, 7, 2);
    TDateTime datum;
    // TryEncodeDate refuses days the calendar lacks: 20040230 is reported as 30.02.2004.
    if (dan && mjesec && godina && *godina > 0 && TryEncodeDate(*godina, *mjesec, *dan, datum))
        return datum;
    poruka = Copy(tekst, 7, 2) + "." + Copy(tekst, 5, 2) + "." + Copy(tekst, 1, 4) + "je pogresna vrijednost za datum";
    return std::nullopt;
}

TDateTime PogresanDatumRas() { return EncodeDate(1111, 1, 1); }

String IznosZaBazu(TIznosRas stotinke)
{
    const bool negativan = stotinke < 0;
    if (negativan)
        stotinke = -stotinke;
    std::string cifre;
    do {
        cifre += char('0' + int(stotinke % 10));
        stotinke /= 10;
    } while (stotinke > 0);
    // The digits are collected from last to first. Padding to three keeps one before the point: 5
    // becomes 500, reversed 005, written 0.05.
    while (cifre.size() < 3)
        cifre += '0';
    std::reverse(cifre.begin(), cifre.end());
    const size_t cijeli = cifre.size() - 2;
    return String((negativan ? "-" : "") + cifre.substr(0, cijeli) + "." + cifre.substr(cijeli));
}

String KljucDatoteke(const String &putanja)
{
    const int duzina = putanja.Length();
    return duzina <= 12 ? putanja : Copy(putanja, duzina - 11, 12);
}

std::optional<TDateTime> DatumDatoteke(const String &kljuc, TDateTime danas)
{
    const int duzina = kljuc.Length();
    if (duzina < 8)
        return std::nullopt;
    // Counted from the end, past the four characters of the extension: in a key of 12 the day
    // starts at 4 and the year at 7.
    const std::optional<int> dan = brojOdCifara(kljuc, duzina - 8, 3), godina = brojOdCifara(kljuc, duzina - 5, 2);
    if (!dan || !godina)
        return std::nullopt;
    int tekucaGodina = 0, mjesec = 0, d = 0;
    DecodeDate(danas, tekucaGodina, mjesec, d);
    // For BAN03504.ras read in 2010, 2010 / 100 * 100 + 4 is 2004, and 1 January plus 34 days is 4
    // February.
    return EncodeDate(tekucaGodina / 100 * 100 + *godina, 1, 1) + (*dan - 1);
}
