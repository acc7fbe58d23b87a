#pragma once
// The data module of the doctors and the doctors' commissions: the doctors', commissions' and
// memberships' tables with the memberships' sequence, the current members of a commission,
// the commission and doctor pick lists with their record counters, the person and doctor
// lookups by personal number or code, and the next serial of a composed doctor code. Posted
// rows are logged, not committed: the windows commit TMLijecnici. Created at start-up; it
// opens nothing itself.

#include "platform/db/dbcommon.h"
#include "platform/ui/datamodule.h"

class EDatabaseError;
class TDataSet;
class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMLijecnici : public TDataModule {
public:
    explicit TDMLijecnici(TComponent *AOwner);

    TOCITransactionManager *TMLijecnici;
    TOCIQuery *KomisijeQuery;
    TOCIUpdateSQL *UpdateKomisije;
    TOCIQuery *LijecniciQuery;
    TOCIUpdateSQL *UpdateLijecnici;
    TOCIQuery *LijecnikKomisijaQuery;
    TOCIUpdateSQL *UpdateClanoviKomisije;
    TOCISequence *SLijecnikKomisija;
    TOCIQuery *ClanoviKomisijeQuery;
    TOCIQuery *ClanKomisije;
    // The commission pick list (name of the kind by :parJEZIK) and its counter; the list's
    // client filter item ORGJEDFilter ignores case.
    TOCIQuery *ZaPregledQuery;
    TOCIQuery *BrojSlogovaZaPregled;
    // The doctor pick list: the doctors of one status (:parAKTIVAN) of one institution
    // (:parZDRUID, off when :svezdru is 1), with their department's name by :parJEZIK.
    TOCIQuery *ZaPregledLijecnikaQuery;
    TOCIQuery *BrojSlogovaZaPregledLijecnika;
    TOCIQuery *BrojSlogovaZaClanoveKomisije;
    TOCIQuery *OsigLiceQuery;
    TOCIQuery *ImeLjekaraQuery;
    TOCIQuery *ImeLjekaraNaOsnovuIDQuery;
    TOCIQuery *RedniBrojZaSifru;

    void KomisijeQueryNewRecord(TDataSet *DataSet);
    void KomisijeQueryAfterOpen(TDataSet *DataSet);
    void LijecniciQueryNewRecord(TDataSet *DataSet);
    void LijecniciQueryAfterOpen(TDataSet *DataSet);
    void LijecnikKomisijaQueryNewRecord(TDataSet *DataSet);
    void KomisijeQueryAfterPost(TDataSet *DataSet);
    void KomisijeQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
};

extern TDMLijecnici *DMLijecnici;
