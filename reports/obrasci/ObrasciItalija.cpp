// The Italian forms print a whole page for every row of the query: the approval of a stay
// (It 7) and the certificate of detachment (It 1).
#include "reports/obrasci/Obrasci.h"

// Only the Clanovi band is filled in, and its height of 270 equals that of the RTF text under the
// fields. Punctuation between fields is made of separate captions at fixed places: in It 1 the
// dash at 71 stands between POCETAK at 45 and KRAJ at 77, and the brackets at 120 and 141 enclose
// RAZLIKA at 122. When a field is moved, its mark has to move with it, and a long value does not
// push the mark along.
const std::vector<TOpisObrasca> &ObrasciItalija()
{
    static const std::vector<TOpisObrasca> obrasci{
        {.Oznaka = "It 7",
         .Izvjestaj = "repReport1",
         .Vrsta = TVrstaObrasca::StranaPoRedu,
         .Dvostrano = false,
         .Clanovi = {.Visina = 270,
                     .Tekstovi = {{"It-7.rtf", 0, 0, 190, 270}},
                     .Crte = {{6, 232, 80}},
                     .Natpisi = {{" Obr It7   Mod.It7", 173, 14, 6}, {",", 99, 111}, {",", 141, 110}},
                     .Polja = {{"NOSIOC_PREZIME", 38, 88},
                               {"NOSIOC_IME", 83, 88},
                               {"NOSIOC", 43, 99},
                               {"OBV_NAZIV", 6, 110},
                               {"OBVEZNICI_Ulica", 100, 110},
                               {"MJESTO_OBVEZNIKA", 142, 110},
                               {"HRV_ADRESA", 6, 158},
                               {"POCETAK", 98, 162},
                               {"KRAJ", 127, 162},
                               {"PRIJAVA", 18, 217}},
                     .Ustanova = {6, 240}}},
        {.Oznaka = "It 1",
         .Izvjestaj = "repReport2",
         .Vrsta = TVrstaObrasca::StranaPoRedu,
         .Dvostrano = false,
         .Clanovi = {.Visina = 270,
                     .Tekstovi = {{"It-1.rtf", 0, 0, 190, 270}},
                     .Natpisi = {{"Obr. It 1", 169, 15},
                                 {"Mod It 1", 169, 20},
                                 {",", 80, 99},
                                 {",", 118, 99},
                                 {"-", 71, 136},
                                 {"(", 120, 136},
                                 {")", 141, 136}},
                     .Polja = {{"NOSIOC_PREZIME", 27, 81},
                               {"NOSIOC_IME", 76, 81},
                               {"OBV_NAZIV", 0, 100},
                               {"OBVEZNICI_Ulica", 81, 100},
                               {"MJESTO_OBVEZNIKA", 118, 100},
                               {"HRV_POSLODAVAC", 22, 118},
                               {"POCETAK", 45, 136},
                               {"KRAJ", 77, 136},
                               {"RAZLIKA", 122, 136, 8},
                               {"PRIJAVA", 15, 181}},
                     .Ustanova = {15, 205}}},
    };
    // The same list is returned on every call, built once on the first; it is const, so callers
    // can read the descriptions but not adjust them for one print.
    return obrasci;
}
