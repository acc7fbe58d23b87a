#pragma once
// The data module of the shared registration service; created at start-up.

#include "platform/ui/datamodule.h"

class TDMPromjeneOsigLica : public TDataModule {
public:
    explicit TDMPromjeneOsigLica(TComponent *AOwner);
};

extern TDMPromjeneOsigLica *DMPromjeneOsigLica;
