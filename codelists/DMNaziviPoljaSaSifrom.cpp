#include "codelists/DMNaziviPoljaSaSifrom.h"

TDMNaziviSifri *DMNaziviSifri = nullptr;

TDMNaziviSifri::TDMNaziviSifri(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMNaziviSifri");
}
