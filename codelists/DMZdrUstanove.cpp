/*
 * Sets up data access to the health institutions and their transaction accounts, for editing,
 * picking and counting. The constructor builds the components and wires their events; the handlers
 * then act when a window opens, inserts into or posts to one of the two editable tables. Both
 * tables post through one transaction manager, so an institution and its accounts are committed or
 * rolled back together. The pick list and its counter take their conditions from one shared text
 * and must be given the same parameter values.
 */
#include "codelists/DMZdrUstanove.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

// Stays null until the module's creator assigns it; the constructor does not set it.
TDMZdrUstanove *DMZdrUstanove = nullptr;

namespace {

// The pick list's restrictions, shared by the list and its counter.
#define USLOVI_PREGLEDA                                                                                                \
    "where (ZU.ZIP_ZIP_ID = ZIP.ZIP_ID (+))", "and ((ZU.ORGJEDINICE_ORGJED_ID LIKE :parORGJEDID||'%') or",             \
        "        (1 = :svipodaci))", "and ((ZU.VRSTAUST_VUST_ID = :parVRSTA) or", "        (1 = :svezdru))"

// One list serves both queries because they contain the same conditions. A parameter added to the
// shared text must be added here too.
constexpr std::initializer_list<TParametarUpita> ParametriPregleda = {
    {"parORGJEDID"}, {"svipodaci", ftInteger}, {"parVRSTA", ftInteger}, {"svezdru", ftInteger}};

}  // namespace

TDMZdrUstanove::TDMZdrUstanove(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMZdrUstanove");
    // Created before the queries, since three of them are handed this pointer further down.
    TMZdrUst = new TOCITransactionManager(this);
    TMZdrUst->SetName("TMZdrUst");
    TMZdrUst->SetDatabaseName(BazaZozizoviv);

    ZdrUstQuery = NoviUpit(this, "ZdrUstQuery", {"select ZU.*, ZU.rowid", "from ZDRUSTANOVE ZU"});
    UpdateZdrUstQuery = NoviUpdateSQL(this, "UpdateZdrUstQuery", "ZDRUSTANOVE");
    ZdrUstQuery->SetUpdateObject(UpdateZdrUstQuery);
    ZdrUstQuery->SetTransactionManager(TMZdrUst);
    ZdrUstQuery->OnNewRecord = [this](TDataSet *d) { ZdrUstQueryNewRecord(d); };
    ZdrUstQuery->AfterOpen = [this](TDataSet *d) { ZdrUstQueryAfterOpen(d); };

    // The outer join keeps an account whose bank is not found. Account 123 then reads "123  ()",
    // because Oracle joins a null as empty text.
    RacunJedneZdrUstQuery = NoviUpit(this, "RacunJedneZdrUstQuery",
                                     {"select TR.ZDRUTR_ID, TR.ZDRUTR_RACUN||'  ('||banke.ban_naziv||')' RACUN",
                                      "from ZDRUTRANSRACUNI TR, banke", "where TR.BANKE_BAN_ID = banke.BAN_ID (+)",
                                      "and TR.ZDRUSTANOVE_ZDRU_ID = :parZDRUID", "order by TR.SYSDATUM desc"},
                                     {{"parZDRUID"}});

    TransRacunZdrUstQuery =
        NoviUpit(this, "TransRacunZdrUstQuery", {"select TR.*, TR.ROWID", "from ZDRUTRANSRACUNI TR"});
    UpdateTransRacunZdrUst = NoviUpdateSQL(this, "UpdateTransRacunZdrUst", "ZDRUTRANSRACUNI");
    TransRacunZdrUstQuery->SetUpdateObject(UpdateTransRacunZdrUst);
    TransRacunZdrUstQuery->SetTransactionManager(TMZdrUst);
    TransRacunZdrUstQuery->RecordCountMode = cmExactOnOpen;
    TransRacunZdrUstQuery->OnNewRecord = [this](TDataSet *d) { TransRacunZdrUstQueryNewRecord(d); };
    TransRacunZdrUstQuery->AfterOpen = [this](TDataSet *d) { TransRacunZdrUstQueryAfterOpen(d); };
    // Both tables share these two handlers, which tell them apart by the data set they receive.
    for (TOCIQuery *table : {ZdrUstQuery, TransRacunZdrUstQuery}) {
        table->AfterPost = [this](TDataSet *d) { ZdrUstQueryAfterPost(d); };
        table->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) { ZdrUstQueryPostError(d, e, a); };
    }
    STransRacunZdrUst = new TOCISequence(this);
    STransRacunZdrUst->SetName("STransRacunZdrUst");
    STransRacunZdrUst->DatabaseName = BazaZozizoviv;
    STransRacunZdrUst->SequenceName = "S_ZDRUTRANSRACUNI";

    // The unit is matched by prefix: 12 finds 12 and 1203. A switch left at 0 or null keeps its
    // condition in force. The outer join keeps institutions without a matching ZIP row.
    ZaPregledQuery = NoviUpit(this, "ZaPregledQuery",
                              {"select ZU.ZDRU_ID, ZU.ZDRU_MATICNIBROJ, ZU.ZDRU_NAZIV, ZU.VRSTAUST_VUST_ID,",
                               "       ZU.ORGJEDINICE_ORGJED_ID as ORGJED_ID, ZIP.ZIP_KOD, ZU.ZDRU_STATUS,",
                               "       ZU.SYSDATUM, ZU.KORISNIK", "from ZDRUSTANOVE ZU, ZIP", USLOVI_PREGLEDA,
                               "order by ZU.ZDRU_ID"},
                              ParametriPregleda);
    NoviFilter(ZaPregledQuery, "ORGJEDFilter", {foCaseInsensitive});
    BrojSlogovaZaPregled =
        NoviUpit(this, "BrojSlogovaZaPregled",
                 {"select count(1) as brojslogova", "from ZDRUSTANOVE ZU, ZIP", USLOVI_PREGLEDA}, ParametriPregleda);
    // Runs in the tables' transaction, so it also counts account rows posted but not yet
    // committed.
    BrojSlogovaZaTransRacunZdrUst =
        NoviUpit(this, "BrojSlogovaZaTransRacunZdrUst", {"select count(1) as brojslogova", "from ZDRUTRANSRACUNI"});
    BrojSlogovaZaTransRacunZdrUst->SetTransactionManager(TMZdrUst);
    // Takes the highest value in characters 6 and 7 of the codes starting with :sifra and adds
    // one: 1234507 gives 08. A code of five characters counts as 00. With no matching code, MAX is
    // null and so is sljedeci.
    RedniBrojZaSifru =
        NoviUpit(this, "RedniBrojZaSifru",
                 {"select LPAD(TO_CHAR(MAX(TO_NUMBER(NVL(SUBSTR(NVL(ZDRU_ID, '0000000'), 6, 2), '00')))+1), 2, "
                  "'0') as sljedeci",
                  "from ZDRUSTANOVE", "where ZDRU_ID LIKE :sifra||'%'"},
                 {{"sifra"}});
}

// Fills starting values only; ZDRU_ID is left for the caller.
void TDMZdrUstanove::ZdrUstQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("orgjedinice_orgjed_id")->SetAsString(SifraOrgJedinice);
    DataSet->FieldByName("zdru_status")->SetAsString("1");
    DataSet->FieldByName("djelatnosti_dje_id")->SetAsString("851");
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
}

void TDMZdrUstanove::ZdrUstQueryAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("ZIP_ZIP_ID")->SetAlignment(taLeftJustify);
    DataSet->FieldByName("VRSTAUST_VUST_ID")->SetAlignment(taLeftJustify);
}

// Sets neither the account's id nor its institution, and RacunJedneZdrUstQuery finds accounts by
// the latter.
void TDMZdrUstanove::TransRacunZdrUstQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    DataSet->FieldByName("ZDRUTR_VRSTA")->SetAsString("0");
}

void TDMZdrUstanove::TransRacunZdrUstQueryAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("ZDRUTR_RACUN")->SetValidChars(TFieldChars("0123456789"));
}

void TDMZdrUstanove::ZdrUstQueryAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

// Leaves the action as it came, so logging does not change how the failed post ends.
void TDMZdrUstanove::ZdrUstQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    ZapisiGreskuULog("DMZdrUst", "ZdrUstQueryPostError", E.Message, "DataSet = " + DataSet->Name());
}
