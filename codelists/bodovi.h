#pragma once
// The code list "Bodovi" (table bodovi).

#include "codelists/Sifarnik.h"

class TBodoviForm : public TSifarnikForm {
public:
    explicit TBodoviForm(TComponent *AOwner);
    ~TBodoviForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
};

extern TBodoviForm *BodoviForm;

bool BodoviAzuriranje();
bool BodoviIzbor(String &bod_id, String &bod_opis_b, String &bod_opis_h, double &bod_vri, TDateTime &sysdatum);
