#pragma once
// The code list "Vrsta dokumenta" (table vrstedok).

#include "codelists/Sifarnik.h"

class TVrstadokForm : public TSifarnikForm {
public:
    explicit TVrstadokForm(TComponent *AOwner);
    ~TVrstadokForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TVrstadokForm *VrstadokForm;

bool VrstaDokumentaAzuriranje();
bool VrstaDokumentaIzbor(String &dokv_id, String &dokv_naziv_b, String &dokv_naziv_h, TDateTime &sysdatum);
