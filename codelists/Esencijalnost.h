#pragma once
// The code list "Esencijalnost davanja lijeka" (table esencijalnost).

#include "codelists/Sifarnik.h"

class TEsencijalnostForm : public TSifarnikForm {
public:
    explicit TEsencijalnostForm(TComponent *AOwner);
    ~TEsencijalnostForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    // Only activating the window installs the focus highlighting, showing it does not.
    void IsticanjePriPrikazu() override {}
};

extern TEsencijalnostForm *EsencijalnostForm;

bool EsencijalnostAzuriranje();
bool EsencijalnostIzbor(String &ese_id, String &ese_opis_b, String &ese_opis_h, String &ese_skrn, TDateTime &sysdatum);
