#include "finance/DMFinansije.h"

TDMFinance *DMFinance = nullptr;

TDMFinance::TDMFinance(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMFinance");
}
