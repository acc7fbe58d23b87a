#pragma once
// The data module of the indicators: the indicator kinds with the SQL that computes each, the
// stored values, and the list of values (the latest of each kind, or all of them by "parSVI").
// Posted rows are logged, not committed: the windows commit TMIndikatori. Created at start-up;
// it opens nothing itself.

#include "platform/db/dbcommon.h"
#include "platform/ui/datamodule.h"

class EDatabaseError;
class TDataSet;
class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMIndikatori : public TDataModule {
public:
    explicit TDMIndikatori(TComponent *AOwner);

    TOCITransactionManager *TMIndikatori;
    TOCIQuery *VrsteIndikQuery;
    TOCIUpdateSQL *UpdateVrsteIndik;
    TOCIQuery *IndikatoriQuery;
    TOCIUpdateSQL *UpdateIndikatori;
    // The values with their kind's name and item: the latest value of each kind, all values when
    // :parSVI is '1'.
    TOCIQuery *IndikQuery;
    TOCISequence *SIndik;
    TOCISequence *SVrsteInd;

    void VrsteIndikQueryAfterOpen(TDataSet *DataSet);
    void VrsteIndikQueryNewRecord(TDataSet *DataSet);
    void IndikatoriQueryNewRecord(TDataSet *DataSet);
    void IndikQueryAfterPost(TDataSet *DataSet);
    void IndikQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
};

extern TDMIndikatori *DMIndikatori;
