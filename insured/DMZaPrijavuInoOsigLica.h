#pragma once
// The data module of the foreign-insured registration form; created at start-up.

#include "platform/ui/datamodule.h"

class TDMZaPrijavuInoOsiguranja : public TDataModule {
public:
    explicit TDMZaPrijavuInoOsiguranja(TComponent *AOwner);
};

extern TDMZaPrijavuInoOsiguranja *DMZaPrijavuInoOsiguranja;
