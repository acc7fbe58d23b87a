#pragma once
// The code list "Načini primjene lijekova" (table nacinprimjene).

#include "codelists/Sifarnik.h"

class TNacinPrimjeneForm : public TSifarnikForm {
public:
    explicit TNacinPrimjeneForm(TComponent *AOwner);
    ~TNacinPrimjeneForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    // PICK keeps the view and the counter the last opening left.
    void PrikazZaIzbor() override {}
};

extern TNacinPrimjeneForm *NacinPrimjeneForm;

bool NaciniPrimjeneAzuriranje();
bool NaciniPrimjeneIzbor(String &nacp_id, String &nacp_opis_b, String &nacp_opis_h, TDateTime &sysdatum);
