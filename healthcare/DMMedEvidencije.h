#pragma once
// The data module of the medical-record lookups; created at start-up.

#include "platform/ui/datamodule.h"

class TDMMedEvid : public TDataModule {
public:
    explicit TDMMedEvid(TComponent *AOwner);
};

extern TDMMedEvid *DMMedEvid;
