#pragma once
// The data module of the foreign-insured card; created at start-up.

#include "platform/ui/datamodule.h"

class TDMKartonInoOsiguranika : public TDataModule {
public:
    explicit TDMKartonInoOsiguranika(TComponent *AOwner);
};

extern TDMKartonInoOsiguranika *DMKartonInoOsiguranika;
