#pragma once
// The code list "Budžetske organizacije" (table budzorg).

#include "codelists/Sifarnik.h"

class TBudzOrgForm : public TSifarnikForm {
public:
    explicit TBudzOrgForm(TComponent *AOwner);
    ~TBudzOrgForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    // The input controls stay editable while browsing.
    void UnosPriPregledu() override { OmoguciUredjivanje(this, DataSource1); }
};

extern TBudzOrgForm *BudzOrgForm;

bool BudzetskeOrganizacijeAzuriranje();
bool BudzetskeOrganizacijeIzbor(String &budz_id, String &budz_vrsta_b, String &budz_vrsta_h, TDateTime &sysdatum);
