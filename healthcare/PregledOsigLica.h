#pragma once
// "Pregled osiguranih lica (po obvezniku)": the insurance periods of one payer that have not
// ended, of the persons who hold a registration and whose status is neither "3" nor "6", with
// the field filter (text matched with regard to letter case). Only a pick: the sick-leave
// window takes the insured person through OsiguraniciObveznikaIzbor.

#include "shell/PregledSFilterom.h"

class TPregledOsigLicaForm : public TPregledSFilteromForm {
public:
    explicit TPregledOsigLicaForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();
};

extern TPregledOsigLicaForm *PregledOsigLicaForm;

// The payer's person chosen: JMBG, organisational unit, sex, street and postal code. True on
// "Prihvati" with a person shown; the arguments are written only then.
bool OsiguraniciObveznikaIzbor(const String &obveznik, String &osig_id, String &orgjedinice_orgjed_id,
                               String &osig_spol, String &osig_ulicaibr, String &zip_zip_id);
