#pragma once
// "Pregled izdatih potvrda": the active certificates and cash-benefit decisions of every kind,
// with the holder's name (a person's or a payer's), narrowed by the field filter. It is only a
// pick: OpstePotvrdeIzbor shows it modally for the certificates window.

#include "shell/PregledSFilterom.h"

class TPregledOpsteForm : public TPregledSFilteromForm {
public:
    explicit TPregledOpsteForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();
};

extern TPregledOpsteForm *PregledOpsteForm;

// The chosen certificate's number and holder code. True on "Prihvati" with a row shown; the
// arguments are written only then.
bool OpstePotvrdeIzbor(String &OPP_POTBROJ, String &OPP_KOMITENT);
