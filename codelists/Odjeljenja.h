#pragma once
// The code list "Odjeljenja" (table odjeljenja).

#include "codelists/Sifarnik.h"

class TOdjeljenjaForm : public TSifarnikForm {
public:
    explicit TOdjeljenjaForm(TComponent *AOwner);
    ~TOdjeljenjaForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TOdjeljenjaForm *OdjeljenjaForm;

bool OdjeljenjaAzuriranje();
bool OdjeljenjaIzbor(int &odj_id, String &odj_naziv_b, String &odj_naziv_h, TDateTime &sysdatum);
