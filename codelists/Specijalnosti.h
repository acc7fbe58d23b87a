#pragma once
// The code list "Komisije" (table specijalnosti).

#include "codelists/Sifarnik.h"

class TSpecijalnostiForm : public TSifarnikForm {
public:
    explicit TSpecijalnostiForm(TComponent *AOwner);
    ~TSpecijalnostiForm() override;
    static const TOpisSifarnika &OpisListe();
};

extern TSpecijalnostiForm *SpecijalnostiForm;

bool SpecijalnostiAzuriranje();
bool SpecijalnostiIzbor(int &spe_id, String &spe_naziv_b, String &spe_naziv_h, TDateTime &sysdatum);
