#include "insured/DMZaPrijavuOsigLica_Detas.h"

TDMZaPrijavuOsiguranja_Detas *DMZaPrijavuOsiguranja_Detas = nullptr;

TDMZaPrijavuOsiguranja_Detas::TDMZaPrijavuOsiguranja_Detas(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMZaPrijavuOsiguranja_Detas");
}
