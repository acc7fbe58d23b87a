#include "codelists/DMZdrUstanove.h"

TDMZdrUstanove *DMZdrUstanove = nullptr;

TDMZdrUstanove::TDMZdrUstanove(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMZdrUstanove");
}
