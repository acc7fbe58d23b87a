#pragma once
// The data module of the foreign-insured card: the person (whatever his registrations), his
// foreign registrations in force with the country of their institution, the numbers the card's
// personal number completes itself from, all his foreign registrations, his latest registration
// and the other persons of a foreign registration; his cards and certificates; the lists of
// the payments of his foreign institutions, his documents, journal and sick leaves. Its manager
// carries the card's writes; outside a change every row commits by itself. Created at start-up.

#include "insured/UpitiDokumenata.h"
#include "insured/UpitiKartona.h"
#include "insured/ZapisiOsobe.h"
#include "platform/ui/datamodule.h"

class TDataSet;
class TOCIQuery;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMKartonInoOsiguranika : public TDataModule {
public:
    explicit TDMKartonInoOsiguranika(TComponent *AOwner);

    TOCITransactionManager *TMOsigLica;
    TOCIQuery *OsigLicaQuery;
    TOCIUpdateSQL *UpdateOsigLica;
    TOCIQuery *TrajOsigQuery;
    TOCIQuery *NadjiPrviQuery;
    TOCIQuery *SvePrijaveOsigLicaQuery;
    TOCIQuery *DatumZadnjePrijaveQuery;
    TOCIQuery *PrikazClanovaQuery;

    // A row put into edit carries the workstation's time until its accept.
    void OsigLicaQueryNewRecord(TDataSet *DataSet);

    TUpitiKartona Upiti() const;

    // His cards and certificates.
    TZapisiOsobe Zapisi;
    // What the card lists of the rest of the fund.
    TUpitiDokumenata Dokumenti;
};

extern TDMKartonInoOsiguranika *DMKartonInoOsiguranika;
