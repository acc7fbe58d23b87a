/*
 * The constructor copies the row being entered, and Vrati reopens the data set and writes that
 * copy into a fresh insert or edit.
 */
#include "insured/SnimakSloga.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "shell/DBFje.h"

TSnimakSloga::TSnimakSloga(TDataSet *dataSet) : dataSet_(dataSet), stanje_(dataSet->State()), unos_(uUnosu(dataSet))
{
    if (!unos_)
        return;
    for (int i = 0; i < dataSet_->FieldCount(); ++i) {
        TField *field = dataSet_->Fields(i);
        // Calculated and lookup fields are left out, as their values are derived.
        if (field->FieldKind() == fkData)
            vrijednosti_.emplace_back(field->FieldName(), field->Value());
    }
    if (TField *rowid = dataSet_->FindField("ROWID"))
        rowid_ = rowid->Value();
}

bool TSnimakSloga::Vrati() const
{
    // a row whose post failed, or that was never posted, is still being entered
    if (!unos_ || dataSet_->State() == stanje_)
        return false;
    dataSet_->Close();
    dataSet_->Open();
    if (stanje_ == dsInsert) {
        dataSet_->Insert();
    } else {
        // An edited row is found by its ROWID; if it is gone, the data set stays open without an
        // edit.
        if (!dataSet_->Locate("ROWID", rowid_, {}))
            return false;
        dataSet_->Edit();
    }
    for (const auto &[ime, vrijednost] : vrijednosti_) {
        TField *field = dataSet_->FindField(ime);
        if (field && !field->ReadOnly() && ime != String("ROWID"))
            field->SetValue(vrijednost);
    }
    return true;
}
