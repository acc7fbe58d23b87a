#include "insured/DMPromjeneOsig.h"

TDMPromjeneOsigLica *DMPromjeneOsigLica = nullptr;

TDMPromjeneOsigLica::TDMPromjeneOsigLica(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMPromjeneOsigLica");
}
