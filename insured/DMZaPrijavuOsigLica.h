#pragma once
// The data module of the domestic registration window: the holder rows written today and the
// registration picked for a change or a deregistration, the holder as a person, the payer, the
// members of a registration and the operator's pending members, the look-ups the window's
// fields complete themselves from, the existence checks' hours, and the two statements of a
// change and a deregistration. Its manager carries the window's own writes; outside an accept
// every row and statement commits by itself. Created at start-up.

#include "platform/core/datetime.h"
#include "platform/db/dbcommon.h"
#include "platform/ui/datamodule.h"

class TDataSet;
class TOCIQuery;
class TOCITransactionManager;
class TOCIUpdateSQL;

class TDMZaPrijavuOsiguranja : public TDataModule {
public:
    explicit TDMZaPrijavuOsiguranja(TComponent *AOwner);

    TOCITransactionManager *TMZaPrijavuOsiguranja;
    TOCIQuery *AktivnePrijaveQuery;
    TOCIUpdateSQL *UpdateAktivnePrijave;
    TOCIQuery *PrijavaQuery;
    TOCIUpdateSQL *UpdatePrijava;
    TOCIQuery *NosiocOsiguranjaQuery;
    TOCIUpdateSQL *UpdateNosioc;
    TOCIQuery *ObveznikOsiguranjaQuery;
    TOCIUpdateSQL *UpdateObveznikOsiguranja;
    TOCIQuery *PrikazClanovaQuery;
    TOCIQuery *UnosClanovaQuery;
    TOCIUpdateSQL *UpdateUnosClanova;
    TOCIQuery *ImeiprezimeQuery;
    TOCIQuery *UkupnoRadnihSatiQuery;
    TOCIQuery *NadjiPrvogOsigQuery;
    TOCIQuery *NadjiPrvogObveznika;
    TOCIQuery *UpdateTrajOsigLica;
    TOCIQuery *OdjaviClanoveQuery;
    // A person's registrations in force, as holder or as member (the person's list).
    TOCIQuery *SveAktivnePrijave;

    // The holder of the registration being entered: a member must be someone else.
    String NosiocJMBG;
    // The start and end of a new pending member; the zero date sets nothing.
    TDateTime PocetakClana;
    TDateTime KrajClana;
    // Set while the window copies a registration's members into the pending list: their rows
    // are taken as they are, without the checks of a typed member.
    bool Ucitavanje = false;

    void DMZaPrijavuOsiguranjaCreate(TObject *Sender);
    void AktivnePrijaveQueryAfterOpen(TDataSet *DataSet);
    void AktivnePrijaveQueryNewRecord(TDataSet *DataSet);
    void AktivnePrijaveQueryAfterPost(TDataSet *DataSet);
    void NosiocOsiguranjaQueryNewRecord(TDataSet *DataSet);
    void ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet);
    void UnosClanovaQueryAfterOpen(TDataSet *DataSet);
    void UnosClanovaQueryNewRecord(TDataSet *DataSet);
    void UnosClanovaQueryBeforePost(TDataSet *DataSet);
    void UnosClanovaQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
    void PrikazClanovaQueryAfterOpen(TDataSet *DataSet);

    // The holder's weekly hours over his domestic registrations in force; 0 when none.
    double UkupnoRadnihSati(const String &JMBG);
    // The first person or payer whose number begins with `pocetak`; empty when none.
    String PrviOsiguranik(const String &pocetak);
    String PrviObveznik(const String &pocetak);
    // The operator's pending members, opened anew.
    void OtvoriClanove();
};

extern TDMZaPrijavuOsiguranja *DMZaPrijavuOsiguranja;
