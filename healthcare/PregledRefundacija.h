#pragma once
// "Pregled refundacija bolovanja": every refund of sick-leave pay whose note, sick leave, person,
// payer and cause exist, with the field filter. The rows are fetched anew under the filter in
// force every time the window is activated. From the menu it is a window of its own, hidden
// when closed; RefundacijeBolovanjaIzbor shows it modally for the refund window.

#include "shell/PregledSFilterom.h"

class TPregledRefForm : public TPregledSFilteromForm {
public:
    explicit TPregledRefForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();
};

extern TPregledRefForm *PregledRefForm;

// The chosen refund's person, the sick leave's first day and the note's first day. True on
// "Prihvati" with a refund shown; the arguments are written only then.
bool RefundacijeBolovanjaIzbor(String &OSIGURANICI_OSIG_ID, TDateTime &BOLOVANJA_BOLOV_PRVIDAN,
                               TDateTime &BOLST_PRVIDAN);
