#pragma once
// The code-to-name lookups that the forms share; created at start-up.

#include "platform/ui/datamodule.h"

class TDMNaziviSifri : public TDataModule {
public:
    explicit TDMNaziviSifri(TComponent *AOwner);
};

extern TDMNaziviSifri *DMNaziviSifri;
