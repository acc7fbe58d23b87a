#pragma once
// An operator's stored report as plain data: everything a report file (.IZV) holds, from which
// the designer and the runner build their report objects. Positions and sizes are pixels
// within the band, margins millimetres, fonts in points.

#include "platform/core/alignment.h"
#include "platform/core/ansistring.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/pen_brush.h"

#include <array>
#include <optional>
#include <vector>

struct TFontIzvjestaja {
    String Naziv = "Arial";
    int Velicina = 8;
    TColor Boja = clWindowText;
    TFontStyles Stil;
    friend bool operator==(const TFontIzvjestaja &, const TFontIzvjestaja &) = default;
};

struct TOkvir {
    TPenStyle Stil = psSolid;
    TColor Boja = clBlack;
    bool Vrh = false;
    bool Dno = false;
    bool Lijevo = false;
    bool Desno = false;
    int Debljina = 1;
    friend bool operator==(const TOkvir &, const TOkvir &) = default;
};

enum class TOrijentacijaStranice { poPortrait, poLandscape };

// The paper sizes by index, "Default" (0) to "Custom" (27).
inline constexpr int BrojFormataPapira = 28;
inline constexpr int PapirA4 = 9;

struct TStranica {
    int Papir = PapirA4;
    TOrijentacijaStranice Orijentacija = TOrijentacijaStranice::poPortrait;
    double Vrh = 10;
    double Dno = 10;
    double Lijevo = 10;
    double Desno = 10;
    int Kolone = 1;
    friend bool operator==(const TStranica &, const TStranica &) = default;
};

// The look of a band.
struct TIzgledBanda {
    int Visina = 0;
    TColor Boja = clWhite;
    TFontIzvjestaja Font;
    TOkvir Okvir;
    friend bool operator==(const TIzgledBanda &, const TIzgledBanda &) = default;
};

// A band with its name and page and column breaks; a child band is one of these.
struct TOsobineBanda : TIzgledBanda {
    String Naziv;
    bool IzazoviNovuStranicu = false;
    bool IzazoviNovuKolonu = false;
    friend bool operator==(const TOsobineBanda &, const TOsobineBanda &) = default;
};

struct TBand : TOsobineBanda {
    std::optional<TOsobineBanda> Child;
    friend bool operator==(const TBand &, const TBand &) = default;
};

// The six fixed bands, in the order of the report's band table.
enum TVrstaBanda { vbZaglavljeStranice, vbNaslov, vbZaglavljeKolona, vbDetalji, vbSazetak, vbDnoStranice };
inline constexpr int BrojBandova = 6;
inline const String NaziviBandova[BrojBandova] = {
    "Zaglavlje pojedine stranice izvještaja", "Zaglavlje (naslov) izvještaja",
    "Zaglavlje se nazivima kolona",           "Detalji sa podacima",
    "Sažetak (summary) izvještaja",           "Dno (footer) pojedine stranice izvještaja"};
inline constexpr int VisineNovihBandova[BrojBandova] = {18, 120, 28, 30, 30, 16};

// A section (group) over one column: its header band, its footer band and their child bands.
inline constexpr int NajviseSekcija = 5;
struct TSekcija {
    String Naziv;                    // the column
    bool IzazoviNovuKolonu = false;  // of the header band
    bool IzazoviNovuStranicu = false;
    TIzgledBanda Zaglavlje;
    std::optional<TOsobineBanda> ChildZaglavlja;
    TIzgledBanda Sazetak;
    std::optional<TOsobineBanda> ChildSazetka;
    friend bool operator==(const TSekcija &, const TSekcija &) = default;
};

// The twelve settings every report control stores.
struct TOsobineKontrole {
    bool AutoSize = false;
    bool Transparent = false;
    bool PoravnajPremaStranici = false;  // aligned to the band's width
    bool Vidljivo = true;                // visible and enabled
    TAlignment Poravnanje = taLeftJustify;
    int Lijevo = 0;
    int Vrh = 0;
    int Sirina = 0;
    int Visina = 0;
    TColor Boja = clWhite;
    TFontIzvjestaja Font;
    TOkvir Okvir;
    friend bool operator==(const TOsobineKontrole &, const TOsobineKontrole &) = default;
};

// A data field, column label, special field, sum field or free text field; each kind uses the
// texts its block stores.
struct TKontrola : TOsobineKontrole {
    String Naziv;   // the column, the special or the sum field's name
    String Labela;  // the caption of a label or a text field
    String Izraz;   // the expression of a sum field
    String Band;    // the name of the band that holds the control
    friend bool operator==(const TKontrola &, const TKontrola &) = default;
};

// Parameter types, 1 to 5, and their display names.
enum TTipParametra { tpTekst = 1, tpCijeliBroj, tpBrojSaZarezom, tpDatum, tpDatumIVrijeme };
inline const String NaziviTipovaParametra[5] = {"TEKST", "CIJELI BROJ", "BROJ SA ZAREZOM", "DATUM", "DATUM I VRIJEME"};

struct TParametar {
    String Naziv;  // as the SQL text uses it
    int Tip = tpTekst;
    int Sifrarnik = 0;  // the code list offered for the value, 0 for none
    int MaxDuzina = 0;
    String Default;
    String Pitanje;
    String Ispis;       // printed before the value
    String Vrijednost;  // the value in use; not stored, starts as Default
    friend bool operator==(const TParametar &, const TParametar &) = default;
};

// A parameter with the label that prints it.
struct TParametarIzvjestaja : TOsobineKontrole {
    TParametar Parametar;
    String Band;
    String Labela;
    friend bool operator==(const TParametarIzvjestaja &, const TParametarIzvjestaja &) = default;
};

// The six bands of a new report: their names and heights.
inline std::array<TBand, BrojBandova> BandoviNovogIzvjestaja()
{
    std::array<TBand, BrojBandova> bandovi;
    for (int i = 0; i < BrojBandova; ++i) {
        bandovi[size_t(i)].Naziv = NaziviBandova[i];
        bandovi[size_t(i)].Visina = VisineNovihBandova[i];
    }
    return bandovi;
}

struct TIzvjestaj {
    // Whether the file carries the report generator's header (the designer opens only those).
    bool IspravnoZaglavlje = true;
    String Naslov;
    TStranica Stranica;
    TFontIzvjestaja Font{"Arial", 10, clWindowText, {}};
    TOkvir Okvir;
    std::vector<String> Opis;  // written, never read back
    std::vector<String> Upit;  // the SQL lines
    std::vector<TParametarIzvjestaja> Parametri;
    std::array<TBand, BrojBandova> Bandovi = BandoviNovogIzvjestaja();
    std::vector<TSekcija> Sekcije;
    std::vector<TKontrola> Polja;
    std::vector<TKontrola> Labele;
    std::vector<TKontrola> PosebnaPolja;
    std::vector<TKontrola> SumarnaPolja;
    std::vector<TKontrola> TekstPolja;
    friend bool operator==(const TIzvjestaj &, const TIzvjestaj &) = default;
};
