#pragma once
// The data module of the card of persons with a sick list: the person (whatever his
// registrations), the sick lists he holds or is a member on, in force and all of them, his member
// row in force under the sick list shown, the numbers the card's personal number completes itself
// from, his latest sick list with members and the other persons of a sick list; the payments of
// his foreign institutions, his sick leaves, treatment, medicines, aids and journal. Its manager
// carries the person's correction. Created at start-up.
//
// A sick list is one row of bolesnickilist; its members are rows of kind "LICE S BOLESNICKIM
// LISTOM" under its holder and institution, received on the date the sick list keeps as text in
// ATRIBUT2, and numbered with its LIS_ID. The lists of sick lists give each row the member
// columns of the person's own row (empty where he is the holder), and his basis as TRA_OSNOV.

#include "insured/UpitiDokumenata.h"
#include "insured/UpitiKartona.h"
#include "platform/db/dataset.h"
#include "platform/ui/datamodule.h"

class TOCIQuery;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMKartonSaBolListom : public TDataModule {
public:
    explicit TDMKartonSaBolListom(TComponent *AOwner);

    TOCITransactionManager *TMInoOsigLica;
    TOCIQuery *OsiguranaLicaQuery;
    TOCIUpdateSQL *UpdateOsiguranaLica;
    TOCIQuery *BolListoviObveznika;
    TOCIQuery *SveInoPrijaveQuery;
    TOCIQuery *InoTrajOsigQuery;
    TOCIQuery *ClanoviPorodiceQuery;
    TOCIQuery *DatumZadnjePrijaveQuery;
    TOCIQuery *NadjiPrviQuery;

    // What the card lists of the rest of the fund.
    TUpitiDokumenata Dokumenti;

    // A failed post of the person is written to the log.
    void ClanoviPorodiceQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);

    TUpitiKartona Upiti() const;
};

extern TDMKartonSaBolListom *DMKartonSaBolListom;
