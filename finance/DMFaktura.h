#pragma once
// The data module of the invoice forms and their code-to-name lookups; created at start-up.

#include "platform/ui/datamodule.h"

class TDMFakture : public TDataModule {
public:
    explicit TDMFakture(TComponent *AOwner);
};

extern TDMFakture *DMFakture;
