#include "shell/DMPromjeneID.h"

TDMPromjID *DMPromjID = nullptr;

TDMPromjID::TDMPromjID(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMPromjID");
}
