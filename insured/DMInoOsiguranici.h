#pragma once
// The data module of the registration of family members of persons employed abroad; created at start-up.

#include "platform/ui/datamodule.h"

class TDMUnosInoOsiguranika : public TDataModule {
public:
    explicit TDMUnosInoOsiguranika(TComponent *AOwner);
};

extern TDMUnosInoOsiguranika *DMUnosInoOsiguranika;
