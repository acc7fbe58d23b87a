#pragma once
// The level boxes of a hierarchical code list. A code's level is its length, and its parent is
// the code of the level above that begins it; there is no parent column. Each level is a query
// of the shared module with two lookup boxes over it, the code and the name, one row of boxes per
// level above the grid. Choosing an entry at any level reads every level below it afresh and
// puts the list on the chosen code.

#include "codelists/DMNomenklature.h"
#include "platform/core/ansistring.h"
#include "platform/core/variant.h"

#include <vector>

class TDBLookupComboBox;
class TDataSource;
class TOCIQuery;
class TPanel;
class TSifarnikForm;

// A level whose entries may hang under the level two above it: before every reading its SQL is
// replaced by the text under the parent's code and, when that lists nothing, by the text under
// the code of the level above the parent (both with the level's parameter).
struct TZamjenaNivoa {
    String PoRoditelju;
    String PoDjedu;
};

struct TNivoSifarnika {
    String Naslov;  // the caption of the level's row
    TOCIQuery *TDMNomenkl::*Upit = nullptr;
    String Parametar;     // the parent's code; none at level 1
    String NaslovNaziva;  // a caption of its own before the name box; empty: none
    String HintNaziva;
    // The boxes' key, and the list's column they find; empty: the code.
    String Kljuc;
    // The boxes' component names; empty: the name boxes numbered from 1 over the levels, the
    // code boxes after them.
    String ImeSifre;
    String ImeNaziva;
    // Replaced SQL, by the window's mode; empty: the module's own SQL.
    TZamjenaNivoa Azuriranje;
    TZamjenaNivoa Izbor;
};

struct TOpisNivoa {
    String ImePanela;
    String Sifra;  // the code column of the list and of every level
    // The name boxes show the Bosnian name for the operator's language 1, else the Croatian.
    String NazivBosanski;
    String NazivHrvatski;
    String HintSifre;
    // Reading a level puts it and its boxes on its first entry; false: the list goes to its first
    // entry and the boxes keep their key (showing nothing when the key is not in the new list).
    bool PozicionirajNivoe = true;
    std::vector<TNivoSifarnika> Nivoi;  // level 1 first
};

class TNivoiSifarnika {
public:
    // Builds the panel of boxes at the top of the window's table panel.
    explicit TNivoiSifarnika(TSifarnikForm &forma);

    struct TKutije {
        TDataSource *Izvor;
        TDBLookupComboBox *Sifra;
        TDBLookupComboBox *Naziv;
    };
    TPanel *Panel;
    std::vector<TKutije> Kutije;  // level 1 first

    // From the top: level 1 on its first entry, each level below read from the one above.
    void Uskladi();
    // The level lists' client-side filter: the active-rows condition, or none for all rows.
    void Filtriraj(const String &aktivni);
    // The operator chose an entry in one of the boxes of level k (0 for level 1).
    void Izabrano(size_t k, TDBLookupComboBox *kutija);

private:
    void procitaj(size_t k);
    // The code of level k's current entry; empty when its list is empty.
    String sifra(size_t k) const;
    TOCIQuery *upit(size_t k) const;
    String kljuc(size_t k) const;
    void postavi(size_t k, const Variant &kljuc);
    void rasporedi();

    TSifarnikForm &forma_;
    const TOpisNivoa &opis_;
};
