#pragma once
// "Karton za članove porodica lica zaposlenih u inostranstvu": the card of a person registered
// as a family member of a person employed abroad, or of such a holder. It shows the person's
// identifier with the foreign insurer and the registration in force with its institution. The
// holder of the registration sees, but does not keep, cards and certificates. A tab that fails to
// load writes its own line: most of them only the level-1 line naming the query.

#include "insured/KartonInoPrijava.h"

class TInoOsigForm : public TKartonSaInoPrijavom {
public:
    explicit TInoOsigForm(TComponent *AOwner);
    ~TInoOsigForm() override;

    // The holder's name follows his number only while tab 2 is shown; the tab names him when it
    // is entered.
    void dbeNosiocOsiguranjaChange(TObject *Sender);
};

extern TInoOsigForm *InoOsigForm;
