#include "insured/DMZaPrijavuOsigLica.h"

TDMZaPrijavuOsiguranja *DMZaPrijavuOsiguranja = nullptr;

TDMZaPrijavuOsiguranja::TDMZaPrijavuOsiguranja(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMZaPrijavuOsiguranja");
}
