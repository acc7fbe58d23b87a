#pragma once
// The health institutions' data module: the institutions' table with its transaction accounts
// and their sequence, the institution pick list with its record counter and the next serial of
// a composed institution code. Posted rows are logged, not committed: the windows commit
// TMZdrUst. Created at start-up; it opens nothing itself.

#include "platform/db/dbcommon.h"
#include "platform/ui/datamodule.h"

class EDatabaseError;
class TDataSet;
class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMZdrUstanove : public TDataModule {
public:
    explicit TDMZdrUstanove(TComponent *AOwner);

    TOCITransactionManager *TMZdrUst;
    TOCIQuery *ZdrUstQuery;
    TOCIUpdateSQL *UpdateZdrUstQuery;
    TOCIQuery *RacunJedneZdrUstQuery;
    TOCIQuery *TransRacunZdrUstQuery;
    TOCIUpdateSQL *UpdateTransRacunZdrUst;
    TOCISequence *STransRacunZdrUst;
    // The pick list: the institutions of a unit and the units below it (:parORGJEDID, off when
    // :svipodaci is 1) of one kind (:parVRSTA, off when :svezdru is 1); its client filter item
    // ORGJEDFilter ignores case.
    TOCIQuery *ZaPregledQuery;
    TOCIQuery *BrojSlogovaZaPregled;
    TOCIQuery *BrojSlogovaZaTransRacunZdrUst;
    TOCIQuery *RedniBrojZaSifru;

    void ZdrUstQueryNewRecord(TDataSet *DataSet);
    void ZdrUstQueryAfterOpen(TDataSet *DataSet);
    void TransRacunZdrUstQueryNewRecord(TDataSet *DataSet);
    void TransRacunZdrUstQueryAfterOpen(TDataSet *DataSet);
    void ZdrUstQueryAfterPost(TDataSet *DataSet);
    void ZdrUstQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
};

extern TDMZdrUstanove *DMZdrUstanove;
