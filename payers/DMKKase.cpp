#include "payers/DMKKase.h"

TDMKrankKase *DMKrankKase = nullptr;

TDMKrankKase::TDMKrankKase(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMKrankKase");
}
