#include "insured/DMPromjeneOsig_Detas.h"

TDMPromjeneOsigLica_Detas *DMPromjeneOsigLica_Detas = nullptr;

TDMPromjeneOsigLica_Detas::TDMPromjeneOsigLica_Detas(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMPromjeneOsigLica_Detas");
}
