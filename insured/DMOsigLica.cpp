#include "insured/DMOsigLica.h"

TDMOsiguranaLica *DMOsiguranaLica = nullptr;

TDMOsiguranaLica::TDMOsiguranaLica(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMOsiguranaLica");
}
