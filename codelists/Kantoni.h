#pragma once
// The code list "Kantoni/županije Dolmark" (table kantoni).

#include "codelists/Sifarnik.h"

class TKantoniForm : public TSifarnikForm {
public:
    explicit TKantoniForm(TComponent *AOwner);
    ~TKantoniForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    bool ProvjeraListe() override;
};

extern TKantoniForm *KantoniForm;

bool KantoniAzuriranje();
bool KantoniIzbor(String &kan_id, String &kan_naziv, String &Kan_PozivNaBroj, TDateTime &sysdatum);
