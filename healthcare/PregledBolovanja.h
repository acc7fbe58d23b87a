#pragma once
// "Pregled bolovanja": the doctors' notes of every active sick leave with the person, payer,
// doctor, diagnosis and cause, searched by the beginning of the person's JMBG. The grid shows
// nothing until the first "Traži"; the field filter is not offered. From the menu it is a
// window of its own, hidden when closed; BolovanjaIzbor shows it modally for the sick-leave and
// refund windows.

#include "shell/PregledSFilterom.h"

class TPregledBolForm : public TPregledSFilteromForm {
public:
    explicit TPregledBolForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();

    TBitBtn *Button2;  // "Traži"

    // Shows the rows; a JMBG (or its beginning) in the box fetches the notes of those persons.
    void Button2Click(TObject *Sender);
};

extern TPregledBolForm *PregledBolForm;

// The chosen note: its cause of incapacity, number, person, payer, the sick leave's first day,
// the note's date, first and last day. True on "Prihvati" with a note shown; the arguments are
// written only then.
bool BolovanjaIzbor(String &UZROKNESPOSOB_UZR_ID, String &BOLST_BROJDOZNAKE, String &OSIGURANICI_OSIG_ID,
                    String &OBVEZNICI_OBV_ID, TDateTime &BOLOV_PRVIDAN, TDateTime &BOLST_DATUMDOZNAKE,
                    TDateTime &BOLST_PRVIDAN, TDateTime &BOLST_ZADNJIDAN);
