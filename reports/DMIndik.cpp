/*
 * Sets up the indicator queries, their update objects and sequences under one transaction manager,
 * and holds the handlers that react to their events. Opening and new-record handlers prepare
 * fields, while posting and post errors of the three queries end in the same two logging handlers.
 * Whoever uses a query sets its parameters and opens it.
 */
#include "reports/DMIndik.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TDMIndikatori *DMIndikatori = nullptr;

// IndikQuery drops a value when a later one of its kind exists. With ids 10 and 11 on 3 May and id
// 12 on 1 May, parSVI '0' leaves id 11 alone: id 12 has the older date and id 10 the lower id.
// With '1' the three rows come back.
TDMIndikatori::TDMIndikatori(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMIndikatori");
    TMIndikatori = new TOCITransactionManager(this);
    TMIndikatori->SetName("TMIndikatori");
    TMIndikatori->SetDatabaseName(BazaZozizoviv);

    VrsteIndikQuery =
        NoviUpit(this, "VrsteIndikQuery", {"select VI.*, VI.rowid", "from vrsteindikatora VI", "order by VI.indv_id"});
    UpdateVrsteIndik = NoviUpdateSQL(this, "UpdateVrsteIndik", "vrsteindikatora");
    VrsteIndikQuery->SetUpdateObject(UpdateVrsteIndik);
    VrsteIndikQuery->DataFormat().SetEnableLongString(true);
    VrsteIndikQuery->AfterOpen = [this](TDataSet *d) { VrsteIndikQueryAfterOpen(d); };
    VrsteIndikQuery->OnNewRecord = [this](TDataSet *d) { VrsteIndikQueryNewRecord(d); };

    IndikatoriQuery = NoviUpit(this, "IndikatoriQuery", {"select I.*, I.rowid", "from indikatori I"});
    UpdateIndikatori = NoviUpdateSQL(this, "UpdateIndikatori", "indikatori");
    IndikatoriQuery->SetUpdateObject(UpdateIndikatori);
    IndikatoriQuery->OnNewRecord = [this](TDataSet *d) { IndikatoriQueryNewRecord(d); };

    // Of two values of a kind on one day (two units' values) the one stored last is the latest,
    // so that every kind keeps exactly one.
    IndikQuery =
        NoviUpit(this, "IndikQuery",
                 {"select I.*, VI.INDV_NAZIV, VI.INDV_STAVKA", "from indikatori I, vrsteindikatora VI",
                  "where I.vrsteindikatora_indv_id = VI.indv_id", "and ((not exists (select 1 from indikatori I2",
                  "                  where I2.vrsteindikatora_indv_id = I.vrsteindikatora_indv_id",
                  "                  and (I2.ind_datum > I.ind_datum",
                  "                       or (I2.ind_datum = I.ind_datum and I2.ind_id > I.ind_id))))",
                  "     or (:parSVI = '1'))", "order by VI.indv_naziv, VI.indv_stavka, I.ind_datum desc"},
                 {{"parSVI"}});

    // IndikQueryAfterPost and IndikQueryPostError serve the three queries, not just the one in
    // their names; the dataset passed in tells which one it was.
    for (TOCIQuery *q : {VrsteIndikQuery, IndikatoriQuery, IndikQuery}) {
        q->SetTransactionManager(TMIndikatori);
        q->AfterPost = [this](TDataSet *d) { IndikQueryAfterPost(d); };
        q->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) { IndikQueryPostError(d, e, a); };
    }
    SIndik = NovaSekvenca(this, "SIndik", "S_INDIKATORI");
    SVrsteInd = NovaSekvenca(this, "SVrsteInd", "S_VRSTEINDIKATORA");
}

// Done after opening because the field is looked up in the open dataset; the alignment is set
// again at each opening.
void TDMIndikatori::VrsteIndikQueryAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("INDV_ID")->SetAlignment(taLeftJustify);
}

// Gives a new kind its starting status before the user or code fills the other fields; a status
// set later in the same record replaces it.
void TDMIndikatori::VrsteIndikQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("INDV_STATUS")->SetAsString("1");
}

void TDMIndikatori::IndikatoriQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("IND_STATUS")->SetAsString("1");
}

void TDMIndikatori::IndikQueryAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

// The action argument is left untouched, so after the logging the dataset goes on with whatever
// action it had chosen.
void TDMIndikatori::IndikQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    ZapisiGreskuULog("DMIndik", "IndikQueryPostError", E.Message, "DataSet = " + DataSet->Name());
}
