#pragma once
// The code list "Vrsta zdravstvene ustanove" (table vrstaust).

#include "codelists/Sifarnik.h"

class TVrstUstanForm : public TSifarnikForm {
public:
    explicit TVrstUstanForm(TComponent *AOwner);
    ~TVrstUstanForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TVrstUstanForm *VrstUstanForm;

bool VrstaUstanoveAzuriranje();
bool VrstaUstanoveIzbor(int &vust_id, String &vust_naziv_b, String &vust_naziv_h, TDateTime &sysdatum);
