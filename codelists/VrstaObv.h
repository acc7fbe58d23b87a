#pragma once
// The code list "Vrsta obveznika" (table vrsteobv).

#include "codelists/Sifarnik.h"

class TVrstaObvForm : public TSifarnikForm {
public:
    explicit TVrstaObvForm(TComponent *AOwner);
    ~TVrstaObvForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TVrstaObvForm *VrstaObvForm;

bool VrstaObveznikaAzuriranje();
bool VrstaObveznikaIzbor(String &vob_id, String &vob_naziv_b, String &vob_naziv_h, TDateTime &sysdatum);
