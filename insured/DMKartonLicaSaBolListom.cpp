#include "insured/DMKartonLicaSaBolListom.h"

TDMKartonSaBolListom *DMKartonSaBolListom = nullptr;

TDMKartonSaBolListom::TDMKartonSaBolListom(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMKartonSaBolListom");
}
