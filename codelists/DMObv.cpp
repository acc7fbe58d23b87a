#include "codelists/DMObv.h"

TDMObv *DMObv = nullptr;

TDMObv::TDMObv(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMObv");
}
