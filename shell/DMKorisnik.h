#pragma once
// The data module of the operators and roles, with the dictionary queries; created at start-up.

#include "platform/ui/datamodule.h"

class TDMKorisnici : public TDataModule {
public:
    explicit TDMKorisnici(TComponent *AOwner);
};

extern TDMKorisnici *DMKorisnici;
