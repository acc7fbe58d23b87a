#pragma once
// The kinds of business document. Every invoice, refund and contract is one header row of
// `dokumenti` with its kind in vrstedok_dokv_id and its items in the item table(s) of the kind;
// a kind says which header data set of DMFinance edits it, what a new header starts with, when
// the header is stamped, and what approval, cancellation and deletion run on its items.

#include "finance/OpisUpita.h"

#include <vector>

// The two shapes of the header statement: the aliased column list (Broj_dokumenta,
// Datum_dokumenta, Datum_dospijeca, Organizaciona_jedinica, Datum_promjene), the same with
// the three rate attributes, or every column under its own name.
enum class TOblikZaglavlja { Aliasi, AliasiIAtributi, SviStupci };

// One item table of a kind.
struct TStavkeVrste {
    const char *Tabela;
    const char *Iznos;     // the item amount summed for the header's total
    const char *Storno;    // what cancellation runs before the key; none when items are not marked
    const char *Brisanje;  // what deleting the document runs on its items before the key
};

struct TVrstaDokumenta {
    const char *Sifra;      // "BB"
    const char *Zaglavlje;  // the header data set of DMFinance
    TOblikZaglavlja Oblik;
    std::vector<TUpis> NoviRed;  // a new header's defaults, in their order
    // BG, CA and GA are stamped when an edit starts; the others when they are saved.
    bool ZigosanjeNakonPocetkaIzmjene;
    bool ZigDanom;      // DD is stamped with the day only
    bool PrikazIznosa;  // "KM" and dok_iznos as an amount after opening
    // The header amount that approval compares with the items' total: dok_iznos, or the
    // amount in the currency for the foreign-currency kinds.
    const char *IznosZaglavlja;
    bool LikvidacijaBezStavki;  // BG may be approved with no items (its total reads 0)
    const char *StornoZaglavlja;
    std::vector<TStavkeVrste> Stavke;

    // BA takes its key when the row is created, the others when it is first saved.
    bool KljucPriStvaranju() const;
    // The field that holds sysdatum in the header data set.
    const char *PoljeZiga() const { return Oblik == TOblikZaglavlja::SviStupci ? "sysdatum" : "Datum_promjene"; }
    // The header data set's statement and handlers.
    TOpisUpita OpisZaglavlja() const;
};

// The eleven kinds the system writes: BA, BB, BC, BD, BF, BG, BH, BI, CA, DD, GA.
const std::vector<TVrstaDokumenta> &VrsteDokumenata();
// The kind with that code; an unknown code raises an Exception.
const TVrstaDokumenta &VrstaDokumenta(const String &sifra);
