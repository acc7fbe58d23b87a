#include "insured/DMPrijavaLicaSaBolListom.h"

TDMPrijavaLicaSBolesnickimListom *DMPrijavaLicaSBolesnickimListom = nullptr;

TDMPrijavaLicaSBolesnickimListom::TDMPrijavaLicaSBolesnickimListom(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMPrijavaLicaSBolesnickimListom");
}
