#include "codelists/DMLijecnici.h"

TDMLijecnici *DMLijecnici = nullptr;

TDMLijecnici::TDMLijecnici(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMLijecnici");
}
