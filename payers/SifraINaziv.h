#pragma once
// The code fields of the payer registers (payers, foreign institutions): a code box, the box
// beside it that shows the code's name, and the lookup of TDMNaziviSifri that finds the name.

class TDBEdit;
class TDMNaziviSifri;
class TEdit;
class TOCIQuery;

struct TSifraINaziv {
    TDBEdit *Sifra;
    TEdit *Naziv;
    TOCIQuery *TDMNaziviSifri::*Upit;
    const char *Parametar;
    const char *Kolona;
    bool Jezik;                       // the lookup takes the operator's language too
    const char *Procedura = nullptr;  // names the handler in an error line, where one is written
};

// The lookup opened on the row of the code typed, or nullptr (the lookup closed) when no code is
// typed or none is found; the caller reads the row and closes it. `modRada` 1 finds an inactive
// code too (browsing), 0 only an active one (entering).
TOCIQuery *NadjiSifru(const TSifraINaziv &s, int modRada);
