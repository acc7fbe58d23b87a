#pragma once
// The data module of the health institutions; created at start-up.

#include "platform/ui/datamodule.h"

class TDMZdrUstanove : public TDataModule {
public:
    explicit TDMZdrUstanove(TComponent *AOwner);
};

extern TDMZdrUstanove *DMZdrUstanove;
