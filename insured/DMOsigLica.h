#pragma once
// The data module of the domestic insured-person card; created at start-up.

#include "platform/ui/datamodule.h"

class TDMOsiguranaLica : public TDataModule {
public:
    explicit TDMOsiguranaLica(TComponent *AOwner);
};

extern TDMOsiguranaLica *DMOsiguranaLica;
