#include "insured/DMKartonInoOsigLica.h"

TDMInoKarton *DMInoKarton = nullptr;

TDMInoKarton::TDMInoKarton(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMInoKarton");
}
