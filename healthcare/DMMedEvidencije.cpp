/*
 * Only names the module; it creates no queries or handlers.
 */
#include "healthcare/DMMedEvidencije.h"

TDMMedEvid *DMMedEvid = nullptr;

TDMMedEvid::TDMMedEvid(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMMedEvid");
}
