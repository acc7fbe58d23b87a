#pragma once
// The health-institution pick: the institutions of the operator's unit (the check box widens
// them to the canton or to every unit), optionally of one kind.

#include "shell/PregledZaIzbor.h"

class TPregZdrUstForm : public TPregledZaIzborForm {
public:
    explicit TPregZdrUstForm(TComponent *AOwner);
    static const TOpisPregleda &OpisPregleda();

    // Ticked: the institutions of the own canton; cleared: of every unit.
    void CheckBox1Click(TObject *Sender) override;
};

extern TPregZdrUstForm *PregZdrUstForm;

// Opens on the first institution whose code begins with `sifra`, restricted to the kind when
// `vrsta` is a whole number. True, with the four arguments, only for an active institution.
bool ZdravstveneUstanoveIzbor(String &sifra, String &naziv, String &orgJedinica, String &vrsta);
