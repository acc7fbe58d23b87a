#pragma once
// The code list "Valute" (table valute).

#include "codelists/Sifarnik.h"

class TValuteForm : public TSifarnikForm {
public:
    explicit TValuteForm(TComponent *AOwner);
    ~TValuteForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TValuteForm *ValuteForm;

bool ValuteAzuriranje();
bool ValuteIzbor(int &val_id, String &val_naziv, String &val_skrn, TDateTime &sysdatum);
