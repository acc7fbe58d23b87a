#pragma once
// The code list "Srodstvo sa nosiocem osiguranja" (table srodstva).

#include "codelists/Sifarnik.h"

class TSrodstvoForm : public TSifarnikForm {
public:
    explicit TSrodstvoForm(TComponent *AOwner);
    ~TSrodstvoForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TSrodstvoForm *SrodstvoForm;

bool SrodstvoAzuriranje();
bool SrodstvoIzbor(int &sro_id, String &sro_naziv_b, String &sro_naziv_h, TDateTime &sysdatum);
