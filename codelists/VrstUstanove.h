#pragma once
// The code list "Vrsta zdravstvene ustanove" (table vrstaust).

#include "codelists/Sifarnik.h"

class TVrstUstanForm : public TSifarnikForm {
public:
    explicit TVrstUstanForm(TComponent *AOwner);
    ~TVrstUstanForm() override;
    static const TOpisSifarnika &OpisListe();
};

extern TVrstUstanForm *VrstUstanForm;

bool VrstaUstanoveAzuriranje();
bool VrstaUstanoveIzbor(int &vust_id, String &vust_naziv_b, String &vust_naziv_h, TDateTime &sysdatum);
