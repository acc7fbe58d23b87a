#pragma once
// The code list "Komisije" (table specijalnosti).

#include "codelists/Sifarnik.h"

class TSpecijalnostiForm : public TSifarnikForm {
public:
    explicit TSpecijalnostiForm(TComponent *AOwner);
    ~TSpecijalnostiForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TSpecijalnostiForm *SpecijalnostiForm;

bool SpecijalnostiAzuriranje();
bool SpecijalnostiIzbor(int &spe_id, String &spe_naziv_b, String &spe_naziv_h, TDateTime &sysdatum);
