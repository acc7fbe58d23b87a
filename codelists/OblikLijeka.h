#pragma once
// The code list "Oblik lijeka" (table obliklijeka).

#include "codelists/Sifarnik.h"

class TOblikLijekaForm : public TSifarnikForm {
public:
    explicit TOblikLijekaForm(TComponent *AOwner);
    ~TOblikLijekaForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TOblikLijekaForm *OblikLijekaForm;

bool OblikLijekaAzuriranje();
bool OblikLijekaIzbor(String &obl_id, String &obl_opis_b, String &obl_opis_h, TDateTime &sysdatum);
