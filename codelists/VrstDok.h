#pragma once
// The code list "Vrsta dokumenta" (table vrstedok).

#include "codelists/Sifarnik.h"

class TVrstadokForm : public TSifarnikForm {
public:
    explicit TVrstadokForm(TComponent *AOwner);
    ~TVrstadokForm() override;
    static const TOpisSifarnika &OpisListe();
};

extern TVrstadokForm *VrstadokForm;

bool VrstaDokumentaAzuriranje();
bool VrstaDokumentaIzbor(String &dokv_id, String &dokv_naziv_b, String &dokv_naziv_h, TDateTime &sysdatum);
