#pragma once
// The code list "Vrste Troskova" (table vrstetroskova).

#include "codelists/Sifarnik.h"

class TVrsteTroskovaForm : public TSifarnikForm {
public:
    explicit TVrsteTroskovaForm(TComponent *AOwner);
    ~TVrsteTroskovaForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    String PorukaDuplikata() const override;
};

extern TVrsteTroskovaForm *VrsteTroskovaForm;

bool VrsteTroskovaAzuriranje();
bool VrsteTroskovaIzbor(int &trov_id, String &trov_opis_b, String &trov_opis_h, TDateTime &sysdatum);
