#pragma once
// The code list "Vrste Potvrda i Odobrenja" (table vrstepot).

#include "codelists/Sifarnik.h"

class TVrstePotForm : public TSifarnikForm {
public:
    explicit TVrstePotForm(TComponent *AOwner);
    ~TVrstePotForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    // Editing hides the grid only: the record counter stays in sight.
    TControl *SkrivenoPriUredjivanju() override;
};

extern TVrstePotForm *VrstePotForm;

bool VrstePotvrdaAzuriranje();
bool VrstePotvrdaIzbor(String &potv_id, String &potv_naziv_b, String &potv_naziv_h, TDateTime &sysdatum);
