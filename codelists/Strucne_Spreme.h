#pragma once
// The qualification list (table Strucne_Spreme): maintained only, never picked; its rows have
// no status column.

#include "codelists/Sifarnik.h"

class TStrucne_SpremeForm : public TSifarnikForm {
public:
    explicit TStrucne_SpremeForm(TComponent *AOwner);
    ~TStrucne_SpremeForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TStrucne_SpremeForm *Strucne_SpremeForm;

bool StrucneSpremeAzuriranje();
