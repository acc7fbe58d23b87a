#pragma once
// The code list "Pomagala" (table ortpomagala).

#include "codelists/Sifarnik.h"

class TPomagalaForm : public TSifarnikForm {
public:
    explicit TPomagalaForm(TComponent *AOwner);
    ~TPomagalaForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    bool ProvjeraListe() override;
    // The input controls stay editable while browsing.
    void UnosPriPregledu() override { OmoguciUredjivanje(this, DataSource1); }
};

extern TPomagalaForm *PomagalaForm;

bool PomagalaAzuriranje();
bool PomagalaIzbor(int &pom_id, int &pom_trajanje, String &pom_naziv_b, String &pom_naziv_h, double &pom_participacija,
                   TDateTime &sysdatum);
