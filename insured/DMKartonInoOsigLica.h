#pragma once
// The data module of the card of family members of persons employed abroad; created at start-up.

#include "platform/ui/datamodule.h"

class TDMInoKarton : public TDataModule {
public:
    explicit TDMInoKarton(TComponent *AOwner);
};

extern TDMInoKarton *DMInoKarton;
