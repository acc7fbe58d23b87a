#pragma once
// The code list "Uzroci nesposobnosti za rad" (table uzroknesposob).

#include "codelists/Sifarnik.h"

class TUzrokNesposobForm : public TSifarnikForm {
public:
    explicit TUzrokNesposobForm(TComponent *AOwner);
    ~TUzrokNesposobForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    bool ProvjeraListe() override;
};

extern TUzrokNesposobForm *UzrokNesposobForm;

bool UzrociNesposobnostiAzuriranje();
bool UzrociNesposobnostiIzbor(int &uzr_id, String &uzr_opis_b, String &uzr_opis_h, double &uzr_postotak,
                              String &atribut1, TDateTime &sysdatum);
