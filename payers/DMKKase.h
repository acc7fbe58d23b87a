#pragma once
// The data module of the foreign insurance institutions; created at start-up.

#include "platform/ui/datamodule.h"

class TDMKrankKase : public TDataModule {
public:
    explicit TDMKrankKase(TComponent *AOwner);
};

extern TDMKrankKase *DMKrankKase;
