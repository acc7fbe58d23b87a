#pragma once
// The code list "Grupe bolesti" (table grupebol).

#include "codelists/Sifarnik.h"

class TGrupeBolForm : public TSifarnikForm {
public:
    explicit TGrupeBolForm(TComponent *AOwner);
    ~TGrupeBolForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TGrupeBolForm *GrupeBolForm;

bool GrupeBolestiAzuriranje();
bool GrupeBolestiIzbor(String &gbol_id, String &gbol_naziv_b, String &gbol_naziv_h, String &gbol_opseg,
                       TDateTime &sysdatum);
