#pragma once
// The data module of the payer area; created at start-up.

#include "platform/ui/datamodule.h"

class TDMObv : public TDataModule {
public:
    explicit TDMObv(TComponent *AOwner);
};

extern TDMObv *DMObv;
