#include "insured/DMInoOsiguranici.h"

TDMUnosInoOsiguranika *DMUnosInoOsiguranika = nullptr;

TDMUnosInoOsiguranika::TDMUnosInoOsiguranika(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMUnosInoOsiguranika");
}
