#pragma once
// The data module of the registration service of the detached-workers form; created at start-up.

#include "platform/ui/datamodule.h"

class TDMPromjeneOsigLica_Detas : public TDataModule {
public:
    explicit TDMPromjeneOsigLica_Detas(TComponent *AOwner);
};

extern TDMPromjeneOsigLica_Detas *DMPromjeneOsigLica_Detas;
