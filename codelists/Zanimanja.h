#pragma once
// The occupation classification "Zanimanja" (table zanimanja): five levels, the major group
// (one character) down to the unit group (four) and the occupations under it (the unit group, a
// point and two or three more characters), walked through the level boxes.

#include "codelists/Sifarnik.h"

class TZanimanjaForm : public TSifarnikForm {
public:
    explicit TZanimanjaForm(TComponent *AOwner);
    ~TZanimanjaForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    // One to four digits, or seven or eight characters with a point as the fifth.
    bool SifraIspravna(const String &sifra) const override;
};

extern TZanimanjaForm *ZanimanjaForm;

bool ZanimanjaAzuriranje();
bool ZanimanjaIzbor(String &zan_id, String &zan_naziv_b, String &zan_naziv_h, TDateTime &sysdatum);
