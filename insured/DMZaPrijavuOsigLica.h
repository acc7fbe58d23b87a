#pragma once
// The data module of the domestic registration form; created at start-up.

#include "platform/ui/datamodule.h"

class TDMZaPrijavuOsiguranja : public TDataModule {
public:
    explicit TDMZaPrijavuOsiguranja(TComponent *AOwner);
};

extern TDMZaPrijavuOsiguranja *DMZaPrijavuOsiguranja;
