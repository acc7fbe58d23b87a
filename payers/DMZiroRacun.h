#pragma once
// The data module of bank statements, transaction accounts and payment browses; created at start-up.

#include "platform/ui/datamodule.h"

class TDMZrRacun : public TDataModule {
public:
    explicit TDMZrRacun(TComponent *AOwner);
};

extern TDMZrRacun *DMZrRacun;
