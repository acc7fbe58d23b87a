#pragma once
// The doctors' commission pick: opens on the commissions of exactly the operator's unit; the
// check box shows those of the own canton or of every unit.

#include "shell/PregledZaIzbor.h"

class TLijeTimForm : public TPregledZaIzborForm {
public:
    explicit TLijeTimForm(TComponent *AOwner);
    static const TOpisPregleda &OpisPregleda();

    // Ticked: the commissions of the own canton, and the counter counts them; cleared: every
    // commission.
    void CheckBox1Click(TObject *Sender) override;
};

extern TLijeTimForm *LijeTimForm;

// Opens on the first commission whose code begins with `sifra`; true, with the four
// arguments, for any chosen commission.
bool LjekarskeKomisijeIzbor(String &sifra, String &orgJedinica, String &opis, int &vrsta);
