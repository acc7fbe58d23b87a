/*
 * Sets up the data access for organisational units: two row sets for entry, which select the rowid
 * too and share the handlers that log posts and post errors, a browse list with a count beside it,
 * and lookups that turn a code into a name. Before opening a lookup the caller fills in its code
 * and MODRADA, which ModRada derives from the state of the asking data set. The event handlers
 * only set up fields, give defaults and write to the log.
 */
#include "shell/DMOrgJedinice.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TDMOrgJed *DMOrgJed = nullptr;

namespace {

// Lets an inactive row through only while the asking form browses (MODRADA 1).
constexpr TParametarUpita ModRadaParam{"MODRADA", ftInteger};

}  // namespace

TDMOrgJed::TDMOrgJed(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMOrgJed");
    // Created first, because OrgJed and the lookups below are joined to it.
    TMOrgJed = new TOCITransactionManager(this);
    TMOrgJed->SetName("TMOrgJed");
    TMOrgJed->SetDatabaseName(BazaZozizoviv);

    OrgJed = NoviUpit(this, "OrgJed", {"select ORGJEDINICE.*, ORGJEDINICE.rowid", "from ORGJEDINICE"});
    OrgJed->SetTransactionManager(TMOrgJed);
    OrgJed->AfterOpen = [this](TDataSet *d) { OrgJedAfterOpen(d); };
    OrgJed->AfterPost = [this](TDataSet *d) { OrgJedAfterPost(d); };
    OrgJed->OnNewRecord = [this](TDataSet *d) { OrgJedNewRecord(d); };
    OrgJed->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) { OrgJedPostError(d, e, a); };

    // The outer join keeps units without a matching ZIP row; their ZIP_KOD comes out null. The
    // count below repeats the same tables and condition, so a change to one belongs in the other
    // as well.
    ZaPregledQuery = NoviUpit(this, "ZaPregledQuery",
                              {"select J.*, Z.ZIP_KOD ", "from ORGJEDINICE J, ZIP Z",
                               "where J.ZIP_ZIP_ID = Z.ZIP_ID (+)", "order by J.ORGJED_ID"});
    ZaPregledQuery->RecordCountMode = cmExactOnOpen;
    // A count is one row: the client library drops its order.
    BrojSlogovaZaPregled = NoviUpit(this, "BrojSlogovaZaPregled",
                                    {"select count(1) as brojslogova", "from ORGJEDINICE J, ZIP Z",
                                     "where J.ZIP_ZIP_ID = Z.ZIP_ID (+)", "order by J.ORGJED_ID"});

    // RACUN joins the account number and the bank name, as in "123  (Banka)". An account without a
    // matching bank still appears, as "123  ()", because Oracle joins a null as empty text.
    RacunJedneOrgJedQuery = NoviUpit(this, "RacunJedneOrgJedQuery",
                                     {"select TR.ZAVTR_ID, TR.ZAVTR_RACUN||'  ('||banke.ban_naziv||')' RACUN",
                                      "from ZAVTRANSRACUNI TR, banke", "where TR.BANKE_BAN_ID = banke.BAN_ID (+)",
                                      "and TR.ORGJEDINICE_ORGJED_ID = :parZAVID", "order by TR.SYSDATUM desc"},
                                     {{"parZAVID", ftString}});
    TransRacunOrgjedQuery =
        NoviUpit(this, "TransRacunOrgjedQuery", {"select TR.*, TR.ROWID", "from ZAVTRANSRACUNI TR"});
    TransRacunOrgjedQuery->AfterOpen = [this](TDataSet *d) { TransRacunOrgjedQueryAfterOpen(d); };
    // The handlers of OrgJed serve the accounts too; the data set passed in tells them apart.
    TransRacunOrgjedQuery->AfterPost = [this](TDataSet *d) { OrgJedAfterPost(d); };
    TransRacunOrgjedQuery->OnNewRecord = [this](TDataSet *d) { TransRacunOrgjedQueryNewRecord(d); };
    TransRacunOrgjedQuery->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
        OrgJedPostError(d, e, a);
    };
    // No handler here draws from the sequence: OnNewRecord leaves ZAVTR_ID unset.
    STransRacunOrgjed = new TOCISequence(this);
    STransRacunOrgjed->SetName("STransRacunOrgjed");
    STransRacunOrgjed->DatabaseName = BazaZozizoviv;
    STransRacunOrgjed->SequenceName = "S_ZAVTRANSRACUNI";
    // Counts the accounts of all units, as the query above has no condition on the unit either.
    BrojSlogovaTrRacun =
        NoviUpit(this, "BrojSlogovaTrRacun", {"select count(1) as brojslogova", "from ZAVTRANSRACUNI TR"});

    // A row with status 0 is found when MODRADA is 1, so that old records still show their names,
    // and gives an empty result when it is 0, during entry. A null MODRADA acts like 0. The other
    // lookups use the same condition.
    OpcinaQuery = NoviUpit(this, "OpcinaQuery",
                           {"select OPC_ID, OPC_NAZIV", "from OPCINE", "where OPC_ID = :PAROPCID",
                            "and ((OPC_STATUS = '1') or (1 = :modrada))"},
                           {{"PAROPCID", ftString}, ModRadaParam});
    ZIPbyIDQuery = NoviUpit(this, "ZIPbyIDQuery",
                            {"select ZIP_ID, ZIP_KOD, ZIP_POSTA", "from ZIP", "where ZIP_ID = :PARZIPID",
                             "and ((ZIP_STATUS = '1') or (1 = :modrada))"},
                            {{"PARZIPID", ftFloat}, ModRadaParam});
    ZipByKODQuery = NoviUpit(this, "ZipByKODQuery",
                             {"select ZIP_ID, ZIP_KOD, ZIP_POSTA", "from ZIP", "where ZIP_KOD = :PARZIPKOD",
                              "and ((ZIP_STATUS = '1') or (1 = :modrada))"},
                             {{"PARZIPKOD", ftString}, ModRadaParam});
    // Language 2 takes DJE_NAZIV_H; any other value, null included, takes DJE_NAZIV_B.
    DjelatnostQuery =
        NoviUpit(this, "DjelatnostQuery",
                 {"select DECODE(:parJEZIK, 2, DJE_NAZIV_H, DJE_NAZIV_B) as DJE_NAZIV", "from DJELATNOSTI",
                  "where DJE_ID = :PARDJEID", "and ((DJE_STATUS = '1') or (1 = :modrada))"},
                 {{"parJEZIK", ftInteger}, {"PARDJEID", ftString}, ModRadaParam});
    // Only these four join the units' manager; the bank and unit name lookups below do not.
    for (TOCIQuery *lookup : {OpcinaQuery, ZIPbyIDQuery, ZipByKODQuery, DjelatnostQuery})
        lookup->SetTransactionManager(TMOrgJed);
    NazivBankeQuery = NoviUpit(
        this, "NazivBankeQuery",
        {"select BAN_NAZIV", "from BANKE", "where BAN_ID = :PARBID", "and ((BAN_STATUS = '1') or (1 = :modrada))"},
        {{"PARBID", ftString}, ModRadaParam});
    OrgJedNaziv = NoviUpit(this, "OrgJedNaziv",
                           {"select ORGJED_NAZIV", "from ORGJEDINICE", "where ORGJED_ID = :PARORGID",
                            "and ((ORGJED_STATUS = '1') or (1 = :modrada))"},
                           {{"PARORGID", ftString}, ModRadaParam});
}

void TDMOrgJed::OrgJedAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("ZIP_ZIP_ID")->SetAlignment(taLeftJustify);
    // Digits and commas only, so a space, slash or plus sign is not accepted in the phone field.
    DataSet->FieldByName("ORGJED_TEL")->SetValidChars(TFieldChars("0123456789,"));
}

void TDMOrgJed::OrgJedNewRecord(TDataSet *DataSet)
{
    // Status 1 is what OrgJedNaziv looks for, so a new unit is found by it in every mode once
    // posted.
    DataSet->FieldByName("ORGJED_STATUS")->SetAsString("1");
    DataSet->FieldByName("DJELATNOSTI_DJE_ID")->SetAsString("753");
}

void TDMOrgJed::OrgJedAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

void TDMOrgJed::OrgJedPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    // The action is left as it came, so the platform's own handling of the error goes on after the
    // log entry. The data set's name is needed because units and accounts both report here.
    ZapisiGreskuULog("DMOrgJedinice", "OrgJedPostError", E.Message, "DataSet = " + DataSet->Name());
}

void TDMOrgJed::TransRacunOrgjedQueryAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("ZAVTR_RACUN")->SetValidChars(TFieldChars("0123456789"));
}

void TDMOrgJed::TransRacunOrgjedQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("ZAVTR_VRSTA")->SetAsString("0");
}
