#pragma once
// The doctor pick: the active doctors, of one institution or of all; the check box switches
// between the active and the inactive ones.

#include "shell/PregledZaIzbor.h"

class TPregLijecnikaForm : public TPregledZaIzborForm {
public:
    explicit TPregLijecnikaForm(TComponent *AOwner);
    static const TOpisPregleda &OpisPregleda();

    // Ticked: the active doctors; cleared: the inactive ones.
    void CheckBox1Click(TObject *Sender) override;
};

extern TPregLijecnikaForm *PregLijecnikaForm;

// Opens on the first doctor whose code begins with `sifra`, among the doctors of `ustanova`
// (every institution when it is empty). True, with the six arguments, only for an active
// doctor.
bool LijecniciIzbor(String &sifra, String &jmbg, String &imePrezime, const String &ustanova, String &opis,
                    String &zanimanje, int &odjel);
