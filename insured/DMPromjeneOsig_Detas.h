#pragma once
// The registration service of the detached-workers form: the shared service's components and
// operations on a transaction manager of its own, for which a row that begins in the future is
// in force as well (the form accepts such a start), and whose log lines name its own unit.

#include "insured/DMPromjeneOsig.h"

extern const TOpisServisaPrijava OpisServisaDetasiranih;

class TDMPromjeneOsigLica_Detas : public TDMPromjeneOsigLica {
public:
    explicit TDMPromjeneOsigLica_Detas(TComponent *AOwner);
};

extern TDMPromjeneOsigLica_Detas *DMPromjeneOsigLica_Detas;
