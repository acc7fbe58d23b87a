// The Dutch forms: the certificate of detachment (YN 101) and the right to benefits in kind
// during a temporary stay (YN 111). An empty page header band keeps the engine's page header on
// every page but the last.
#include "reports/obrasci/Obrasci.h"

// Each form is described as data in three bands: Glava for the holder, Clanovi for the members and
// Kraj for the closing part. In Glava and Kraj the RTF text has the height of its band, 215 and
// 215 at the top of YN 101, so the two numbers change together. Fields are placed to fall inside
// the boxes: NOSIOC_PREZIME at 76, 79 lies in the box that starts at 74, 77 and is 110 by 7.
// Moving a box therefore means moving its fields. A field may stand twice: POCETAK and KRAJ are
// each printed at two places in the closing band of YN 101.
const std::vector<TOpisObrasca> &ObrasciHolandija()
{
    // One form per holder, each from a new page: a form without a break printed every holder's
    // members under the first holder's data.
    static const std::vector<TOpisObrasca> obrasci{
        {.Oznaka = "YN 101",
         .Izvjestaj = "repReport1",
         .Vrsta = TVrstaObrasca::Nosilac,
         .ZaglavljeStrane = 0,
         .Glava = {.Visina = 215,
                   .Tekstovi = {{"YN-101-glava.rtf", 0, 0, 190, 215}},
                   .Okviri = {{2, 76, 188, 29}, {2, 121, 188, 15}, {2, 145, 188, 22}, {74, 77, 110, 7},
                              {74, 83, 110, 7}, {74, 97, 60, 7}, {0, 205, 190, 9}},
                   .Polja = {{"NOSIOC_PREZIME", 76, 79},
                             {"NOSIOC_IME", 76, 85},
                             {"NOSIOC_RODJENJE", 76, 99},
                             {"ATRIBUT7", 94, 124},
                             {"Atribut6", 95, 130},
                             {"MJESTO_NOSIOCA", 98, 148},
                             {"NOSIOC_Ulica", 98, 161}}},
         .Clanovi = {.Visina = 25,
                     .Polja = {{"CLAN_PREZIME", 2, 2},
                               {"CLAN_IME", 43, 2},
                               {"CLAN_GODINA", 91, 2},
                               {"CLAN_MJESEC", 106, 2},
                               {"CLAN_DAN", 116, 2}}},
         .Kraj = {.Visina = 270,
                  .Tekstovi = {{"YN-101-kraj.rtf", 0, 0, 190, 270}},
                  .Okviri = {{2, 12, 188, 29}, {2, 124, 188, 10}, {2, 150, 70, 10}, {2, 174, 188, 46}},
                  .Polja = {{"SLO_POSLODAVAC", 74, 15},
                            {"SLO_ADRESA", 73, 21},
                            {"MJESTO_OBVEZNIKA", 74, 34},
                            {"OBVEZNICI_Ulica", 117, 34},
                            {"POCETAK", 126, 128},
                            {"POCETAK", 11, 154},
                            {"KRAJ", 154, 127},
                            {"KRAJ", 39, 154},
                            {"PRIJAVA", 125, 198}},
                  .Ustanova = {4, 178}}},
        {.Oznaka = "YN 111",
         .Izvjestaj = "repReport3",
         .Vrsta = TVrstaObrasca::Nosilac,
         .ZaglavljeStrane = 0,
         .Glava = {.Visina = 118,
                   .Tekstovi = {{"YN-111-glava.rtf", 0, 0, 190, 118}},
                   .Polja = {{"OBV_NAZIV", 24, 51},
                             {"MJESTO_OBVEZNIKA", 31, 56},
                             {"OBVEZNICI_Ulica", 74, 56},
                             {"NOSIOC_PREZIME", 8, 81},
                             {"NOSIOC_IME", 41, 81},
                             {"NOSIOC_RODJENJE", 131, 81},
                             {"MJESTO_NOSIOCA", 70, 85},
                             {"NOSIOC_ULICA", 113, 85},
                             {"NOSIOC", 55, 90}}},
         .Clanovi = {.Visina = 27,
                     .Polja = {{"CLAN_PREZIME", 6, 0}, {"CLAN_IME", 44, 0}, {"CLAN_RODJENJE", 132, 0}}},
         .Kraj = {.Visina = 270,
                  .Tekstovi = {{"YN-111-kraj.rtf", 0, 0, 190, 270}},
                  .Polja = {{"Clan_adresa", 77, 58}, {"POCETAK", 19, 72}, {"KRAJ", 47, 72}, {"PRIJAVA", 149, 115}},
                  .Ustanova = {4, 92}}},
    };
    // The list is built on the first call and kept until the program ends, so the reference stays
    // valid for callers. An entry's position is not the number in its Izvjestaj name: YN 111 is
    // second but carries repReport3. In a new entry the named members must follow the order in
    // which the structure declares them, or it does not compile.
    return obrasci;
}
