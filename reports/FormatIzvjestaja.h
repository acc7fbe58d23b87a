#pragma once
// The layout of a report file, shared by its writer and its reader: the header, the names of
// the band kinds, the control sections with their own keys, and the twelve control keys. Most
// values are found by their position after a section header, so the order here is the format.

#include "reports/IzvjestajModel.h"

#include <vector>

// The generator's header; the designer opens only files whose C3 value is ZaglavljeC3.
inline const String ZaglavljeC3 = "Ne mijenjajte ručno sadržaj ove datoteke.";
inline const std::vector<String> ZaglavljeDatoteke = {
    "[VESK]",
    "C1= Ova datoteka sadrži izvještaj generisan pomoću",
    "C2= generatora izvještaja ZEPIK aplikacije.",
    "C3= " + ZaglavljeC3,
    "C4= " + String(61, u'-'),
    "",
};

// TipBanda of the six fixed bands: the display name of each band's kind.
inline const String TipoviBandova[BrojBandova] = {"Page Header", "Title",   "Column Header",
                                                  "Detail",      "Summary", "Page Footer"};

// A key of a control block and the model's text it holds.
struct TKljucTeksta {
    const char *Naziv;
    String TKontrola::*Tekst;
};

// A section of controls: "[POLJA]", "Broj=", then the blocks "[Polje0]", "[Polje1]" ..., each
// with its own keys in this order and then the twelve control keys.
struct TSekcijaKontrola {
    const char *Naziv;
    const char *Blok;
    std::vector<TKljucTeksta> Kljucevi;
    std::vector<TKontrola> TIzvjestaj::*Kontrole;
};

inline const TSekcijaKontrola Polja{
    "POLJA", "Polje", {{"Naziv", &TKontrola::Naziv}, {"Band", &TKontrola::Band}}, &TIzvjestaj::Polja};
inline const TSekcijaKontrola Labele{
    "LABELE_POLJA",
    "Labela",
    {{"Naziv", &TKontrola::Naziv}, {"Labela", &TKontrola::Labela}, {"Band", &TKontrola::Band}},
    &TIzvjestaj::Labele};
inline const TSekcijaKontrola PosebnaPolja{"POSEBNA_POLJA",
                                           "PosebnoPolje",
                                           {{"Naziv", &TKontrola::Naziv}, {"Band", &TKontrola::Band}},
                                           &TIzvjestaj::PosebnaPolja};
inline const TSekcijaKontrola SumarnaPolja{
    "SUMARNA_POLJA",
    "SumPolje",
    {{"Naziv", &TKontrola::Naziv}, {"Izraz", &TKontrola::Izraz}, {"Band", &TKontrola::Band}},
    &TIzvjestaj::SumarnaPolja};
inline const TSekcijaKontrola TekstPolja{
    "TEKST_POLJA", "TekstPolje", {{"Labela", &TKontrola::Labela}, {"Band", &TKontrola::Band}}, &TIzvjestaj::TekstPolja};

// The parameter blocks "[Param" + i + "]" under "[PARAMETRI]".
inline constexpr const char *SekcijaParametara = "PARAMETRI";
inline constexpr const char *BlokParametra = "Param";

// The twelve control keys in writing order, each with its value's text and the reading of its
// line. Fonts are read through the font shared by the whole reading.
struct TKljucKontrole {
    const char *Naziv;
    String (*UTekst)(const TOsobineKontrole &);
    void (*IzLinije)(const String &linija, TOsobineKontrole &, TFontIzvjestaja &dijeljeniFont);
};
extern const TKljucKontrole KljuceviKontrole[12];
