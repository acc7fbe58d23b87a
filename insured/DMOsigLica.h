#pragma once
// The data module of the domestic insured-person card: the person (found only when he has a
// domestic registration row), his domestic registrations in force, the numbers the card's
// personal number completes itself from, all his registrations, his latest registration and the
// other persons of a registration; his cards, certificates and chosen doctor (the other cards
// keep the doctor here too); the lists of his payments, documents, journal and sick leaves. Its manager carries the card's writes; outside a change every row
// commits by itself. Created at start-up.

#include "insured/UpitiDokumenata.h"
#include "insured/UpitiKartona.h"
#include "platform/ui/datamodule.h"

class TDataSet;
class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMOsiguranaLica : public TDataModule {
public:
    explicit TDMOsiguranaLica(TComponent *AOwner);

    TOCITransactionManager *TMOsigLica;
    TOCIQuery *OsigLicaQuery;
    TOCIUpdateSQL *UpdateOsigLica;
    TOCIQuery *TrajOsigQuery;
    TOCIQuery *NadjiPrviQuery;
    TOCIQuery *SvePrijaveOsigLicaQuery;
    TOCIQuery *DatumZadnjePrijaveQuery;
    TOCIQuery *PrikazClanovaQuery;

    void OsigLicaQueryAfterOpen(TDataSet *DataSet);
    // A row inserted or put into edit carries the workstation's time until its accept sets the
    // server's.
    void OsigLicaQueryNewRecord(TDataSet *DataSet);
    void OsigLicaQueryAfterPost(TDataSet *DataSet);
    void TrajOsigQueryAfterOpen(TDataSet *DataSet);

    TUpitiKartona Upiti() const;

    // --- cards, certificates and the chosen doctor (DMOsigLicaZapisi.cpp) ---
    TOCIQuery *LegitimacijaQuery;
    TOCIUpdateSQL *UpdateLegitimacija;
    TOCIQuery *OvjereLegitimacijaQuery;
    TOCIQuery *SveOvjereQuery;
    TOCISequence *SeqOvjere;
    TOCIQuery *OdZadnjeOvjereQuery;
    TOCIQuery *OsigPotvrdeQuery;
    TOCIUpdateSQL *UpdatePotvrde;
    TOCISequence *SeqPotvrde;
    TOCIQuery *VrstePotvrdaQuery;
    TOCIQuery *UpdatePrijavuQuery;
    TOCIQuery *ObiteljskaQuery;
    TOCIUpdateSQL *UpdateObiteljske;
    // His choice in force (:parJMBG).
    TOCIQuery *PostojiObiteljskaQuery;
    // The patients of a doctor (:parLijecnik) with a choice in force, and their number.
    TOCIQuery *Lijecnici_PacijentiQuery;
    TOCIQuery *Broj_obiteljskaQuery;

    TUpitiLegitimacija UpitiLegitimacija() const;
    TUpitiPotvrda UpitiPotvrda() const;

    // What the card lists of the rest of the fund.
    TUpitiDokumenata Dokumenti;

private:
    void gradiZapise();
};

extern TDMOsiguranaLica *DMOsiguranaLica;
