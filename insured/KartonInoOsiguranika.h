#pragma once
// "Lični karton za ino osiguranike i članove njihovih porodica": the card of a person
// registered through a foreign institution, or as a member of such a registration. Beside the
// family's header and tabs it shows the person's identifier with the foreign insurer and the
// registration in force with its institution; it shows no age.

#include "insured/KartonInoPrijava.h"

class TKartonInoOsiguranikaForm : public TKartonSaInoPrijavom {
public:
    explicit TKartonInoOsiguranikaForm(TComponent *AOwner);
    ~TKartonInoOsiguranikaForm() override;
};

extern TKartonInoOsiguranikaForm *KartonInoOsiguranikaForm;
