#pragma once
// The data module of the key change and deletion tool; created at start-up.

#include "platform/ui/datamodule.h"

class TDMPromjID : public TDataModule {
public:
    explicit TDMPromjID(TComponent *AOwner);
};

extern TDMPromjID *DMPromjID;
