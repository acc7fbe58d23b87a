#pragma once
// The code list "Osnov osiguranja" (table osnovezdro).

#include "codelists/Sifarnik.h"

class TFRMOsnovOsig : public TSifarnikForm {
public:
    explicit TFRMOsnovOsig(TComponent *AOwner);
    ~TFRMOsnovOsig() override;
    static const TOpisSifarnika &OpisListe();
};

extern TFRMOsnovOsig *FRMOsnovOsig;

bool OsnovOsiguranjaAzuriranje();
bool OsnovOsiguranjaIzbor(String &osn_id, String &osn_naziv_b, String &osn_naziv_h, TDateTime &sysdatum);
