#pragma once
// "Pregled odobrenja za novčane pomoći": the active cash-benefit decisions with the person's
// name, shown only once "Traži" has run the field filter. It is only a pick: NovcanePomociIzbor
// shows it modally for the decisions window.

#include "shell/PregledSFilterom.h"

class TPregledPomociForm : public TPregledSFilteromForm {
public:
    explicit TPregledPomociForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();

    TBitBtn *Button2;  // "Traži"

    // The rows of the chosen field and value, while the filter is on.
    void Button2Click(TObject *Sender);
};

extern TPregledPomociForm *PregledPomociForm;

// The chosen decision's number and person. True on "Prihvati" with a row shown; the arguments
// are written only then.
bool NovcanePomociIzbor(String &opp_potbroj, String &OPP_KOMITENT);
