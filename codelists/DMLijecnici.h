#pragma once
// The data module of the doctors and doctors' commissions; created at start-up.

#include "platform/ui/datamodule.h"

class TDMLijecnici : public TDataModule {
public:
    explicit TDMLijecnici(TComponent *AOwner);
};

extern TDMLijecnici *DMLijecnici;
