#include "reports/DDUpiti.h"

TDDUpitModul *DDUpitModul = nullptr;

TDDUpitModul::TDDUpitModul(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DDUpitModul");
}
