#pragma once
// The code list "Osnov osiguranja" (table osnovezdro).

#include "codelists/Sifarnik.h"

class TFRMOsnovOsig : public TSifarnikForm {
public:
    explicit TFRMOsnovOsig(TComponent *AOwner);
    ~TFRMOsnovOsig() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TFRMOsnovOsig *FRMOsnovOsig;

bool OsnovOsiguranjaAzuriranje();
bool OsnovOsiguranjaIzbor(String &osn_id, String &osn_naziv_b, String &osn_naziv_h, TDateTime &sysdatum);
