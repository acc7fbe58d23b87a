/*
 * Overwrites a few fields of a payer's or person's row, so it must run after the defaults are set
 * and while the row is being inserted or edited.
 */
#include "insured/KrankKasa.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

void NovaKrankKasa(TDataSet *obveznik)
{
    obveznik->FieldByName("DRZAVE_DRZ_ID")->Clear();
    obveznik->FieldByName("VRSTEOBV_VOB_ID")->SetAsString("IOS");
    obveznik->FieldByName("DJELATNOSTI_DJE_ID")->SetAsString("66030");
    obveznik->FieldByName("OBV_MZZO")->SetAsString("0");
}

void NoviInoNosilac(TDataSet *nosilac)
{
    nosilac->FieldByName("DRZAVE_DRZ_ID")->Clear();
    nosilac->FieldByName("OSIG_STATUS")->SetAsString("4");
}
