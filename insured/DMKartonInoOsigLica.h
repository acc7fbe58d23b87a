#pragma once
// The data module of the card of family members of persons employed abroad: the person
// (whatever his registrations), his registrations of that kind in force with the country of
// their institution, all his registrations, the numbers the card's personal number completes
// itself from, his latest registration and the other members of a registration; his cards and
// certificates; the lists of the payments of his foreign institutions, his documents, journal and
// sick leaves. The card commits its manager after each write. Created at start-up.

#include "insured/UpitiDokumenata.h"
#include "insured/UpitiKartona.h"
#include "insured/ZapisiOsobe.h"
#include "platform/db/dataset.h"
#include "platform/ui/datamodule.h"

class TOCIQuery;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMInoKarton : public TDataModule {
public:
    explicit TDMInoKarton(TComponent *AOwner);

    TOCITransactionManager *TMInoOsigLica;
    TOCIQuery *OsiguranaLicaQuery;
    TOCIUpdateSQL *UpdateOsiguranaLica;
    TOCIQuery *InoTrajOsigQuery;
    TOCIQuery *SveInoPrijaveQuery;
    TOCIQuery *NadjiPrviQuery;
    TOCIQuery *DatumZadnjePrijaveQuery;
    TOCIQuery *ClanoviPorodiceQuery;

    // His cards and certificates.
    TZapisiOsobe Zapisi;
    // What the card lists of the rest of the fund.
    TUpitiDokumenata Dokumenti;

    // A failed post of any of the module's data sets is written to the log.
    void OsiguranaLicaQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);

    TUpitiKartona Upiti() const;
};

extern TDMInoKarton *DMInoKarton;
