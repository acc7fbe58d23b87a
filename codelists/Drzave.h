#pragma once
// The code list "Države" (table drzave).

#include "codelists/Sifarnik.h"

class Tdrzavaform : public TSifarnikForm {
public:
    explicit Tdrzavaform(TComponent *AOwner);
    ~Tdrzavaform() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    // Only activating the window installs the focus highlighting, showing it does not.
    void IsticanjePriPrikazu() override {}
    // Editing a row switches the search off but keeps its condition until the search or a
    // radio button is used again.
    void PriPromjeniStanja(TDataSetState stanje) override;
};

extern Tdrzavaform *drzavaform;

bool DrzaveAzuriranje();
bool DrzaveIzbor(String &drz_id, String &drz_naziv, String &drz_kod_a2, String &drz_kod_a3, TDateTime &sysdatum);
