#include "insured/DMZaPrijavuInoOsigLica.h"

TDMZaPrijavuInoOsiguranja *DMZaPrijavuInoOsiguranja = nullptr;

TDMZaPrijavuInoOsiguranja::TDMZaPrijavuInoOsiguranja(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMZaPrijavuInoOsiguranja");
}
