#include "healthcare/DMBolovanje.h"

TDMBolovanja *DMBolovanja = nullptr;

TDMBolovanja::TDMBolovanja(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMBolovanja");
}
