#pragma once
// The code list "Status osiguranika" (table statusosig).

#include "codelists/Sifarnik.h"

class TStatusosigForm : public TSifarnikForm {
public:
    explicit TStatusosigForm(TComponent *AOwner);
    ~TStatusosigForm() override;
    static const TOpisSifarnika &OpisListe();
};

extern TStatusosigForm *StatusosigForm;

bool StatusOsiguranikaAzuriranje();
bool StatusOsiguranikaIzbor(int &sta_id, String &sta_naziv_b, String &sta_naziv_h, TDateTime &sysdatum);
