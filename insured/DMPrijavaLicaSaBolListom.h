#pragma once
// The data module of the registration of persons with a sick list; created at start-up.

#include "platform/ui/datamodule.h"

class TDMPrijavaLicaSBolesnickimListom : public TDataModule {
public:
    explicit TDMPrijavaLicaSBolesnickimListom(TComponent *AOwner);
};

extern TDMPrijavaLicaSBolesnickimListom *DMPrijavaLicaSBolesnickimListom;
