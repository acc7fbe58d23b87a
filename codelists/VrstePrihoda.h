#pragma once
// The code list "Vrste Prihoda" (table vrsteprihoda).

#include "codelists/Sifarnik.h"

class TVrstePrihodaForm : public TSifarnikForm {
public:
    explicit TVrstePrihodaForm(TComponent *AOwner);
    ~TVrstePrihodaForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
    // MAINTAIN reads the table afresh only: its "Aktivni podaci" view reopens the counter.
    static void OtvoriZaAzuriranje(const TOpisSifarnika &opis);
};

extern TVrstePrihodaForm *VrstePrihodaForm;

bool VrstePrihodaAzuriranje();
bool VrstePrihodaIzbor(String &prv_id, String &prv_opis_b, String &prv_opis_h, String &prv_javni, TDateTime &sysdatum);
