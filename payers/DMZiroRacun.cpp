#include "payers/DMZiroRacun.h"

TDMZrRacun *DMZrRacun = nullptr;

TDMZrRacun::TDMZrRacun(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMZrRacun");
}
