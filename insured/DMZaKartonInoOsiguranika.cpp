#include "insured/DMZaKartonInoOsiguranika.h"

TDMKartonInoOsiguranika *DMKartonInoOsiguranika = nullptr;

TDMKartonInoOsiguranika::TDMKartonInoOsiguranika(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMKartonInoOsiguranika");
}
