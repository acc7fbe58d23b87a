#pragma once
// The activity classification "Djelatnosti" (table djelatnosti): three levels, the division
// (two digits), the group (three) and the activity (five), walked through the level boxes.

#include "codelists/Sifarnik.h"

class TDjelatnostiForm : public TSifarnikForm {
public:
    explicit TDjelatnostiForm(TComponent *AOwner);
    ~TDjelatnostiForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    // Two, three or five digits.
    bool SifraIspravna(const String &sifra) const override;
};

extern TDjelatnostiForm *DjelatnostiForm;

bool DjelatnostiAzuriranje();
bool DjelatnostiIzbor(String &dje_id, String &dje_naziv_b, String &dje_naziv_h, TDateTime &sysdatum);
