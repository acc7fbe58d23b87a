#pragma once
// The data module of sick leave and sick-leave refunds; created at start-up, it opens nothing
// itself. The sick leaves, their doctor's notes and the refunds are written on the program's
// transaction manager (DataModule1->TMZozizoviv); the windows commit it. The lookups name what
// the windows show beside the codes; the bilingual ones read the Croatian name for the stored
// language 1 and the Bosnian one for any other.

#include "platform/db/dbcommon.h"
#include "platform/ui/datamodule.h"

class EDatabaseError;
class TDataSet;
class TOCIQuery;

class TDMBolovanja : public TDataModule {
public:
    explicit TDMBolovanja(TComponent *AOwner);

    // --- written: every sick leave, the notes of one (:PAROSIG, :PARBOLOV), every refund ---
    TOCIQuery *QueryBolovanja, *QueryBolStav, *QueryRefundacija;
    // --- the sick-leave window's lookups: unit, payer with its activity, the person registered
    // with the payer (:PAROSIGURANIK, :PAROBV), doctor with institution, diagnosis, cause ---
    TOCIQuery *QueryDozOrgJed, *QueryDozObv, *QueryOsigD, *QueryStavLijec, *QueryStavBol, *queryUzrok;
    // The day after the last stored note of a sick leave; a sick leave of the person and day.
    TOCIQuery *QueryDat, *QueryProvjera;
    // --- the refund window's: the note, the person, the payer, the sick leave's payer, the pay
    // and hours of the sick leave's refunds (the latest note's first), the cause's percentage ---
    TOCIQuery *QueryDoznaka, *QueryOsig, *QueryObveznik, *QueryObvRef, *QueryOsnovSata, *QueryPostotak;

    void QueryBolovanjaBeforePost(TDataSet *DataSet);
    void QueryBolovanjaNewRecord(TDataSet *DataSet);
    void QueryBolStavBeforePost(TDataSet *DataSet);
    void QueryBolStavAfterPost(TDataSet *DataSet);
    void QueryBolStavPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
    void QueryRefundacijaAfterOpen(TDataSet *DataSet);
};

extern TDMBolovanja *DMBolovanja;
