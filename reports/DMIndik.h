#pragma once
// The data module of the indicators; created at start-up.

#include "platform/ui/datamodule.h"

class TDMIndikatori : public TDataModule {
public:
    explicit TDMIndikatori(TComponent *AOwner);
};

extern TDMIndikatori *DMIndikatori;
