// The Slovenian forms: the right to health services of a person detached to Slovenia
// (BIH/SI 5) and the end of the insurance (BIH/SI 6). An empty page header band keeps the
// engine's page header on every page but the last.
#include "reports/obrasci/Obrasci.h"

// Both forms are pure data, which NapraviObrazac turns into reports. Fields left out keep the
// defaults of TOpisObrasca: two-sided printing, at most five member lines a page, page numbers
// that run on. ZaglavljeStrane is 0 and not -1, because only a value of 0 or more creates the page
// header band. No text here sets its own width, so the builder derives it from the neighbours:
// NOSIOC_PREZIME at 13 with NOSIOC_IME at 62 on the same line gets 62 - 13 - 1 = 48 mm.
const std::vector<TOpisObrasca> &ObrasciSlovenija()
{
    // Built once, on the first call. The designated initialisers must follow the order in which
    // Obrazac.h declares the members, otherwise the list does not compile. The page leaves 297 -
    // 20 = 277 mm between its margins, so a closing band of 270 fits on one page but shares it
    // with almost nothing.
    static const std::vector<TOpisObrasca> obrasci{
        {.Oznaka = "BIH/SI 5",
         .Izvjestaj = "repReport1",
         .Vrsta = TVrstaObrasca::Nosilac,
         .ZaglavljeStrane = 0,
         .Glava =
             {.Visina = 139,
              .Tekstovi = {{"BIH-SI-5-glava.rtf", 0, 0, 190, 139}},
              .Okviri = {{4, 72, 80, 9, true}, {10, 95, 180, 26, true}},
              .Crte = {{13, 107, 170}, {13, 119, 170}, {10, 125, 180}, {10, 127, 180}, {10, 60, 180}, {10, 62, 180}},
              .Polja = {{"NOSIOC", 6, 74},
                        {"NOSIOC_PREZIME", 13, 101},
                        {"NOSIOC_IME", 62, 101},
                        {"NOSIOC_RODJENJE", 138, 101},
                        {"NOSIOC_Ulica", 13, 113},
                        {"MJESTO_NOSIOCA", 85, 113}}},
         .Clanovi = {.Visina = 91, .Polja = {{"CLAN_PREZIME", 18, 3}, {"CLAN_IME", 85, 4}, {"CLAN_RODJENJE", 146, 4}}},
         .Kraj = {.Visina = 270,
                  .Tekstovi = {{"BIH-SI-5-kraj.rtf", 0, 0, 190, 270}},
                  .Okviri = {{8, 19, 100, 9}, {8, 40, 182, 20}, {60, 72, 40, 9}, {110, 72, 80, 30}},
                  .Crte = {{11, 27, 40},
                           {63, 27, 40},
                           {11, 50, 170},
                           {11, 55, 170},
                           {63, 80, 35},
                           {10, 110, 180, true},
                           {10, 120, 180, true},
                           {10, 130, 180, true},
                           {10, 140, 180, true},
                           {10, 150, 180, true},
                           {10, 160, 180, true},
                           {10, 170, 180, true},
                           {10, 180, 180, true},
                           {10, 190, 180, true}},
                  .Polja = {{"POCETAK", 11, 21}, {"KRAJ", 63, 21}, {"PRIJAVA", 63, 74}},
                  .Ustanova = {11, 44}}},
        {.Oznaka = "BIH/SI 6",
         .Izvjestaj = "repReport3",
         .Vrsta = TVrstaObrasca::Nosilac,
         .ZaglavljeStrane = 0,
         .Glava = {.Visina = 198,
                   .Tekstovi = {{"BIH-SI-6-glava.rtf", 0, 0, 190, 198}},
                   .Polja = {{"NOSIOC", 2, 88},
                             {"NOSIOC_PREZIME", 16, 158},
                             {"NOSIOC_IME", 75, 158},
                             {"NOSIOC_RODJENJE", 143, 158}}},
         .Clanovi = {.Visina = 51, .Polja = {{"CLAN_PREZIME", 18, 3}, {"CLAN_IME", 93, 4}, {"CLAN_RODJENJE", 146, 4}}},
         .Kraj = {.Visina = 270,
                  .Tekstovi = {{"BIH-SI-6-kraj.rtf", 0, 0, 190, 270}},
                  .Polja = {{"KRAJ", 20, 18}, {"ODJAVA", 64, 95}},
                  .Ustanova = {20, 60}}},
    };
    // The reference stays valid until the program ends, and so do pointers to single descriptions,
    // since the list is const.
    return obrasci;
}
