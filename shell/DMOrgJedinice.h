#pragma once
// The organisational units' data module: the units' table and its browse list with a record
// counter, the units' transaction accounts with their sequence, and the name lookups of the
// codes a unit refers to. The lookups let inactive rows through only when their MODRADA
// parameter is 1 (a form in browse state). It opens nothing itself.

#include "platform/db/dbcommon.h"
#include "platform/ui/datamodule.h"

class EDatabaseError;
class TDataSet;
class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;

class TDMOrgJed : public TDataModule {
public:
    explicit TDMOrgJed(TComponent *AOwner);

    TOCITransactionManager *TMOrgJed;
    TOCIQuery *OrgJed;
    TOCIQuery *ZaPregledQuery;
    TOCIQuery *BrojSlogovaZaPregled;
    TOCIQuery *RacunJedneOrgJedQuery;
    TOCIQuery *TransRacunOrgjedQuery;
    TOCISequence *STransRacunOrgjed;
    TOCIQuery *BrojSlogovaTrRacun;
    TOCIQuery *OpcinaQuery;
    TOCIQuery *ZIPbyIDQuery;
    TOCIQuery *ZipByKODQuery;
    TOCIQuery *DjelatnostQuery;
    TOCIQuery *NazivBankeQuery;
    TOCIQuery *OrgJedNaziv;

    void OrgJedAfterOpen(TDataSet *DataSet);
    void OrgJedNewRecord(TDataSet *DataSet);
    void OrgJedAfterPost(TDataSet *DataSet);
    void OrgJedPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
    void TransRacunOrgjedQueryAfterOpen(TDataSet *DataSet);
    void TransRacunOrgjedQueryNewRecord(TDataSet *DataSet);
};

extern TDMOrgJed *DMOrgJed;
