#pragma once
// The data module of sick leave and sick-leave refunds; created at start-up.

#include "platform/ui/datamodule.h"

class TDMBolovanja : public TDataModule {
public:
    explicit TDMBolovanja(TComponent *AOwner);
};

extern TDMBolovanja *DMBolovanja;
