#pragma once
// The code list "Status osiguranika" (table statusosig).

#include "codelists/Sifarnik.h"

class TStatusosigForm : public TSifarnikForm {
public:
    explicit TStatusosigForm(TComponent *AOwner);
    ~TStatusosigForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TStatusosigForm *StatusosigForm;

bool StatusOsiguranikaAzuriranje();
bool StatusOsiguranikaIzbor(int &sta_id, String &sta_naziv_b, String &sta_naziv_h, TDateTime &sysdatum);
