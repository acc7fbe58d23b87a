#include "reports/DMIndik.h"

TDMIndikatori *DMIndikatori = nullptr;

TDMIndikatori::TDMIndikatori(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMIndikatori");
}
