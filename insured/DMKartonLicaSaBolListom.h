#pragma once
// The data module of the card of persons with a sick list; created at start-up.

#include "platform/ui/datamodule.h"

class TDMKartonSaBolListom : public TDataModule {
public:
    explicit TDMKartonSaBolListom(TComponent *AOwner);
};

extern TDMKartonSaBolListom *DMKartonSaBolListom;
