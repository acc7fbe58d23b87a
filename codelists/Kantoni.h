#pragma once
// The code list "Kantoni/županije Dolmark" (table kantoni).

#include "codelists/Sifarnik.h"

class TKantoniForm : public TSifarnikForm {
public:
    explicit TKantoniForm(TComponent *AOwner);
    ~TKantoniForm() override;
    static const TOpisSifarnika &OpisListe();

protected:
    bool ProvjeraListe() override;
};

extern TKantoniForm *KantoniForm;

bool KantoniAzuriranje();
bool KantoniIzbor(String &kan_id, String &kan_naziv, String &Kan_PozivNaBroj, TDateTime &sysdatum);
