#pragma once
// The data module of the invoice forms and their code-to-name lookups; created at start-up.

#include "platform/core/ansistring.h"
#include "platform/ui/datamodule.h"

class TOCIQuery;

class TDMFakture : public TDataModule {
public:
    explicit TDMFakture(TComponent *AOwner);

    TOCIQuery *QueryOrgJed;
    // Empty: the header windows put one statement into it and run it.
    TOCIQuery *QueryStorno;
};

extern TDMFakture *DMFakture;

// The name of the organisational unit with that code; mode 1 (a browsing caller) finds an
// inactive unit too. A code that matches nothing gives the empty name; a database error is
// passed on and leaves the name as it was.
void VratiNazivOrgJedinice(const String &sifra, int mod, String &naziv);
