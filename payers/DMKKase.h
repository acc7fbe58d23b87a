#pragma once
// The data module of the foreign insurance institutions (payers of kind IOS): the institutions,
// their activity periods and accounts, the lists of the window's tabs, and the statements that
// end the registrations and sick lists hanging on an institution. Posted rows are not
// committed: the window commits TMKrankKase. Created at start-up; it opens nothing itself.

#include "platform/ui/datamodule.h"

class TDataSet;
class TOCIQuery;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMKrankKase : public TDataModule {
public:
    explicit TDMKrankKase(TComponent *AOwner);

    TOCITransactionManager *TMKrankKase;

    // Every institution, editable.
    TOCIQuery *KrankKaseQuery;
    TOCIUpdateSQL *UpdateKrankKase;
    // The period in force of an institution (:PAROBVID), editable; its accounts as a list.
    TOCIQuery *AktivnoTrajKKaseQuery;
    TOCIUpdateSQL *UpdateTrajKKase;
    TOCIQuery *TrRacunKrankKaseQuery;

    // The tabs' lists, all for :KRANKKASA.
    TOCIQuery *UplateKKQuery;
    TOCIQuery *PromjenePodatakaKrankase;
    TOCIQuery *SvaTrajKKaseQuery;
    TOCIQuery *OsiguranaLicaObveznikaAktivna;
    TOCIQuery *OsiguranaLicaObveznikaNeaktivna;

    // A deregistration: the family-abroad and sick-list rows and the sick lists of the
    // institution in force or starting later end on :kraj.
    TOCIQuery *OdjaviOsigLicaZaKKasu;
    TOCIQuery *OdjaviBolListoveZaKKasu;
    // What of a person (:OSOBA) stays in force besides what a deregistration of :KRANKKASA ends.
    TOCIQuery *OstaleAktivnePrijave;

    void KrankKaseQueryNewRecord(TDataSet *DataSet);
};

extern TDMKrankKase *DMKrankKase;
