#pragma once
// The data module of the payer area: the payers' table, their activity periods and transaction
// accounts, the payer pick's two lists and search, the insured of a payer, its payments from
// bank statements and from the tax office, the payer change journal, and the statements that
// register and deregister the insured of a payer. Posted rows are logged, not committed: the
// windows commit TMObveznici. Created at start-up; it opens nothing itself.

#include "platform/db/dbcommon.h"
#include "platform/ui/datamodule.h"

class EDatabaseError;
class TDataSet;
class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMObv : public TDataModule {
public:
    explicit TDMObv(TComponent *AOwner);

    TOCITransactionManager *TMObveznici;

    // The payers but the foreign insurance institutions (kind IOS), editable.
    TOCIQuery *ObvezniciQuery;
    // One payer (:parOBVID, any kind) with its row id; the numbers of every payer but kind IOS;
    // the numbers of the active ones beginning with :parPOCETAK.
    TOCIQuery *ObvPoMBQuery;
    TOCIQuery *MBQuery;
    TOCIQuery *NadjiPrvogObveznika;
    // Active payers narrowed by ten conditions, each switched off by a null parameter, and
    // their count.
    TOCIQuery *SearchQuery;
    TOCIQuery *BrojSlogovaZaSearchQuery;

    // The payer pick's lists: every payer but kind IOS, or the payers of kind :parVOBID; and
    // the counts of every payer and of one kind.
    TOCIQuery *ZaPregledObvQuery;
    TOCIQuery *ZaPregledKrankKasa;
    TOCIQuery *BrojSlogovaZaPregledObveznika;
    TOCIQuery *BrojSlogovaZaPregledKrankKasa;

    // Activity periods: the current ones of a payer (editable), the ended ones, all of a payer,
    // all of the payers beginning with a number, the next key.
    TOCIQuery *AktivnoTrajObvQuery;
    TOCIUpdateSQL *UpdateTrajanjeObveznika;
    TOCISequence *STrajObv;
    TOCIQuery *ZadnjaPrijavaObveznika;
    TOCIQuery *SvaTrajObveznikaQuery;
    TOCIQuery *SvePrijaveObveznika;
    TOCIQuery *ZadnjaPromjena;

    // Transaction accounts: a payer's as a list, the table (editable) and its count.
    TOCIQuery *TrRacunObvQuery;
    TOCIQuery *TransRacunQuery;
    TOCIUpdateSQL *UpdateTransRacunObveznika;
    TOCISequence *STransRacun;
    TOCIQuery *BrojSlogovaTrRacun;

    // The holders of a payer: registered now, ended, registered in advance; their counts.
    TOCIQuery *OsiguranaLicaObveznikaAktivna;
    TOCIQuery *OsiguranaLicaObveznikaNeaktivna;
    TOCIQuery *OsigLicaObveznikaUnaprPrijav;
    TOCIQuery *BrojPrijavljenihOsiguranikaQuery;
    TOCIQuery *BrojOsiguranika;
    TOCIQuery *BrojPrijavljenihOsiguranikaUPeriodu;
    TOCIQuery *Ukupan_broj_osig;
    TOCIQuery *Ukupan_broj_zaposlenih;

    // Ending and starting the registrations of a payer's insured.
    TOCIQuery *OdjaviOsiguranikeZaObveznika;
    TOCIQuery *OdjavljeniOsiguraniciObveznika;
    TOCIQuery *ClanoviPorodice;
    TOCIQuery *PrijaviOsiguranika;
    TOCIQuery *PromjeniBrojRadnihSati;

    // One column of one payer.
    TOCIQuery *PostaviStatusObveznika;
    TOCIQuery *PostaviImaPromjeneStatus;
    TOCIQuery *UpdateMZZOStatus;

    // Payments: from bank statements, from the tax office's returns, the last one, in a period.
    TOCIQuery *UplateDoprinosaObveznika;
    TOCIQuery *UplateDoprinosaObveznika1;
    TOCIQuery *DatumZadnjeUplateDoprinosaQuery;
    TOCIQuery *IznosZadnjeUplateQuery;
    TOCIQuery *PeriodZadnjeUplateQuery;
    TOCIQuery *UplateUPeriodu;

    // The payer change journal: rows of payers beginning with a number, the table to insert
    // into, a payer's former numbers.
    TOCIQuery *PromjenePodatakaObveznika;
    TOCIQuery *ObvezniciPromjene;
    TOCIUpdateSQL *InsertObvezniciPromjene;
    TOCIQuery *StariMBObveznikaQuery;

    void ObvezniciQueryNewRecord(TDataSet *DataSet);
    void ObvezniciQueryAfterOpen(TDataSet *DataSet);
    void ObvezniciQueryAfterPost(TDataSet *DataSet);
    void ObvezniciQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
    void ObvezniciQueryDeleteError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
    void TransRacunQueryAfterOpen(TDataSet *DataSet);
    void TransRacunQueryNewRecord(TDataSet *DataSet);
    void UplateDoprinosaObveznikaAfterOpen(TDataSet *DataSet);
    void UplateDoprinosaObveznikaPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
    void BrojOsiguranikaAfterOpen(TDataSet *DataSet);
};

extern TDMObv *DMObv;
