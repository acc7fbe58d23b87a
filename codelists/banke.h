#pragma once
// The code list "Šifarnik banaka" (table banke).

#include "codelists/Sifarnik.h"

class TBankeForm : public TSifarnikForm {
public:
    explicit TBankeForm(TComponent *AOwner);
    ~TBankeForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TBankeForm *BankeForm;

bool BankeAzuriranje();
bool Banke_Izbor(String &ban_id, String &ban_naziv, TDateTime &sysdatum);
