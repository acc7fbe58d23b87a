#pragma once
// The cards of persons registered through a foreign institution or as family of a worker abroad
// show the same registration in force: its number and dates, the institution ("Bol.blagajna")
// with its name, the basis, the hours, the holder and the kinship with their names, and who
// entered it. Both cards derive from this class.

#include "insured/KartonPrijava.h"

class TKartonSaInoPrijavom : public TKartonSaPrijavom {
public:
    TKartonSaInoPrijavom(TComponent *AOwner, const TOpisKartona &opis);

    // The institution shows only its name.
    void dbeMatbrobveznikaChange(TObject *Sender) override;
};
