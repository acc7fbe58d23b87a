#pragma once
// The qualification list (table Strucne_Spreme): maintained only, never picked; its rows have
// no status column.

#include "codelists/Sifarnik.h"

class TStrucne_SpremeForm : public TSifarnikForm {
public:
    explicit TStrucne_SpremeForm(TComponent *AOwner);
    ~TStrucne_SpremeForm() override;
    static const TOpisSifarnika &OpisListe();
};

extern TStrucne_SpremeForm *Strucne_SpremeForm;

bool StrucneSpremeAzuriranje();
