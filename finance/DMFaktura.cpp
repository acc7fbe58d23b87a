#include "finance/DMFaktura.h"

TDMFakture *DMFakture = nullptr;

TDMFakture::TDMFakture(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMFakture");
}
