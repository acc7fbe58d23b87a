#pragma once
// The data module of the detached-workers registration form; created at start-up.

#include "platform/ui/datamodule.h"

class TDMZaPrijavuOsiguranja_Detas : public TDataModule {
public:
    explicit TDMZaPrijavuOsiguranja_Detas(TComponent *AOwner);
};

extern TDMZaPrijavuOsiguranja_Detas *DMZaPrijavuOsiguranja_Detas;
