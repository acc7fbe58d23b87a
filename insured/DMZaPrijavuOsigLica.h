#pragma once
// The data module of the domestic registration window: the holder rows written today and the
// registration picked for a change or a deregistration, the holder as a person, the payer, the
// members of a registration and the operator's pending members, the look-ups the window's
// fields complete themselves from, the existence checks' hours, and the two statements of a
// change and a deregistration. Its manager carries the window's own writes; outside an accept
// every row and statement commits by itself. Created at start-up.
//
// The registration windows' data modules are this class over a description of their kind
// (TOpisModulaPrijave): the domestic module is its plain instance, another kind's module a thin
// subclass that gives its description and the row defaults that are its own.

#include "platform/core/datetime.h"
#include "platform/db/dbcommon.h"
#include "platform/ui/datamodule.h"

#include <vector>

class TDataSet;
class TOCIQuery;
class TOCITransactionManager;
class TOCIUpdateSQL;

// The columns of the row that stands for a registration: the holder's own registration row, or
// the sick list of a sick-list registration.
struct TKolonePrijave {
    const char *Nosilac;   // the holder
    const char *Obveznik;  // the payer
    const char *Broj;      // the registration's number
    const char *Pocetak;   // the start and end of insurance
    const char *Kraj;
    const char *DatumPrijema;  // the date received the window shows
    const char *Unio;          // the operator who registered, and who changed it last
    const char *Promijenio;
};

extern const TKolonePrijave KoloneTrajanja;

// What one kind of registration reads and writes differently.
struct TOpisModulaPrijave {
    const char *Ime;                   // the module's component name
    const char *Jedinica;              // the unit its error log lines name
    const char *Vrsta;                 // the kind: ATRIBUT1 of every registration row it reads and writes
    const char *ImePrijave;            // the names of the query of one picked registration and of its
    const char *ImeAzuriranjaPrijave;  // update object
    const char *ImePrvogObveznika;     // the name of the payer number's completion
    const char *VrstaObveznika;        // which payers complete, as a condition on their kind
    const char *UvjetNosioca;          // more on the holder shown (after his number), or ""
    // A registration's members are only its rows of the kind (shown, and ended by a
    // deregistration); else every row of its holder, payer and date received.
    bool SamoVrsta;
    // The holder's rows whose weekly hours count (after his own rows are chosen); the alias is T.
    std::vector<const char *> UvjetSati;
    bool RedClana;      // a member's row is also found by its row id
    bool PrijaveOsobe;  // the module lists a person's registrations in force
    const TKolonePrijave &Kolone;
    // A registration that begins in the future is in force in the person's list.
    bool BuducePrijaveVaze = false;
    // A change gives the members' rows the unit of the registration's header.
    bool JedinicaClanova = true;
    // The pending members' failed look-up or post is written to the first log channel as
    // "Greška u upitu" with the query's name, not as an error line.
    bool GreskeNaPrvomKanalu = false;
};

extern const TOpisModulaPrijave OpisDomacePrijave;

class TDMZaPrijavuOsiguranja : public TDataModule {
public:
    explicit TDMZaPrijavuOsiguranja(TComponent *AOwner);

    TOCITransactionManager *TMZaPrijavuOsiguranja;
    TOCIQuery *AktivnePrijaveQuery;
    TOCIUpdateSQL *UpdateAktivnePrijave;
    // One picked registration.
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
    // The payer number's completion.
    TOCIQuery *NadjiPrvogObveznika;
    TOCIQuery *UpdateTrajOsigLica;
    TOCIQuery *OdjaviClanoveQuery;
    // A person's registrations in force, as holder or as member (the person's list); none
    // where the kind keeps no such list.
    TOCIQuery *SveAktivnePrijave = nullptr;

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
    virtual void ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet);
    void UnosClanovaQueryAfterOpen(TDataSet *DataSet);
    void UnosClanovaQueryNewRecord(TDataSet *DataSet);
    void UnosClanovaQueryBeforePost(TDataSet *DataSet);
    void UnosClanovaQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
    void PrikazClanovaQueryAfterOpen(TDataSet *DataSet);

    // The holder's weekly hours over his registrations in force that count; 0 when none.
    double UkupnoRadnihSati(const String &JMBG);
    // The first person or payer whose number begins with `pocetak`; empty when none.
    String PrviOsiguranik(const String &pocetak);
    String PrviObveznik(const String &pocetak);
    // The operator's pending members, opened anew.
    void OtvoriClanove();
    // The date received that makes a registration of its row: the holder, the payer and this date
    // are those of every member row.
    virtual TDateTime DatumPrijave(TDataSet *red) const;
    // The column of the row that stands for a registration.
    const TKolonePrijave &Kolone() const { return opis_.Kolone; }

    const TOpisModulaPrijave &Opis() const { return opis_; }

protected:
    TDMZaPrijavuOsiguranja(TComponent *AOwner, const TOpisModulaPrijave &Opis);

private:
    const TOpisModulaPrijave &opis_;
};

extern TDMZaPrijavuOsiguranja *DMZaPrijavuOsiguranja;
