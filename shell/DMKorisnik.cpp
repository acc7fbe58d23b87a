#include "shell/DMKorisnik.h"

TDMKorisnici *DMKorisnici = nullptr;

TDMKorisnici::TDMKorisnici(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMKorisnici");
}
