#pragma once
// The data module of the business documents; created at start-up.

#include "platform/ui/datamodule.h"

class TDMFinance : public TDataModule {
public:
    explicit TDMFinance(TComponent *AOwner);
};

extern TDMFinance *DMFinance;
