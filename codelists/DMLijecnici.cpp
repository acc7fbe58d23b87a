/*
 * Holds the data access for doctors, commissions and the membership between them. The constructor
 * creates three editable queries with their update objects, the pick lists with their counters,
 * and small lookups by key. The editable queries share one transaction manager with the lists and
 * counters, and one pair of handlers that logs saved rows and failed posts. The new-record
 * handlers supply starting values that the status and date conditions of the other queries rely
 * on.
 */
#include "codelists/DMLijecnici.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TDMLijecnici *DMLijecnici = nullptr;

namespace {

// With 2 the queries return the _H name column; another value, or null, gives the _B one.
constexpr TParametarUpita Jezik{"parJEZIK", ftInteger};
// With 1 the lookups by key ignore the status condition; otherwise it applies.
constexpr TParametarUpita ModRada{"modrada", ftInteger};

// The doctor pick list's restrictions, shared by the list and its counter.
#define USLOVI_PREGLEDA_LIJECNIKA                                                                                      \
    "and LIJECNICI.LIJEC_STATUS = :parAKTIVAN", "and ((ZDRUSTANOVE.ZDRU_ID = :parZDRUID) or (1 = :svezdru))"

// Binds the variables of USLOVI_PREGLEDA_LIJECNIKA for the counter. The list query writes the same
// three out again after Jezik, so a new variable has to be added in both places. With svezdru = 1
// the institution does not matter; otherwise parZDRUID must match, which also leaves out doctors
// without an institution.
constexpr std::initializer_list<TParametarUpita> ParametriPregledaLijecnika = {
    {"parAKTIVAN", ftInteger}, {"parZDRUID"}, {"svezdru", ftInteger}};

}  // namespace

// Creates the transaction manager first, since the loops below hand it to the queries.
TDMLijecnici::TDMLijecnici(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMLijecnici");
    TMLijecnici = new TOCITransactionManager(this);
    TMLijecnici->SetName("TMLijecnici");
    TMLijecnici->SetDatabaseName(BazaZozizoviv);

    // The rowid is named separately because Oracle does not include it in "K.*"; the other two
    // editable queries do the same.
    KomisijeQuery = NoviUpit(this, "KomisijeQuery", {"select K.*, K.rowid", "from LIJTIM K"});
    UpdateKomisije = NoviUpdateSQL(this, "UpdateKomisije", "lijtim");
    KomisijeQuery->SetUpdateObject(UpdateKomisije);
    KomisijeQuery->OnNewRecord = [this](TDataSet *d) { KomisijeQueryNewRecord(d); };
    KomisijeQuery->AfterOpen = [this](TDataSet *d) { KomisijeQueryAfterOpen(d); };
    LijecniciQuery = NoviUpit(this, "LijecniciQuery", {"select LIJECNICI.*, LIJECNICI.rowid", "from LIJECNICI"});
    UpdateLijecnici = NoviUpdateSQL(this, "UpdateLijecnici", "lijecnici");
    LijecniciQuery->SetUpdateObject(UpdateLijecnici);
    LijecniciQuery->OnNewRecord = [this](TDataSet *d) { LijecniciQueryNewRecord(d); };
    LijecniciQuery->AfterOpen = [this](TDataSet *d) { LijecniciQueryAfterOpen(d); };
    LijecnikKomisijaQuery =
        NoviUpit(this, "LijecnikKomisijaQuery", {"select LT.*, LT.rowid", "from LIJECNICI_LIJTIM LT"});
    UpdateClanoviKomisije = NoviUpdateSQL(this, "UpdateClanoviKomisije", "lijecnici_lijtim");
    LijecnikKomisijaQuery->SetUpdateObject(UpdateClanoviKomisije);
    LijecnikKomisijaQuery->RecordCountMode = cmExactOnOpen;
    LijecnikKomisijaQuery->OnNewRecord = [this](TDataSet *d) { LijecnikKomisijaQueryNewRecord(d); };
    // The handlers named after KomisijeQuery serve all three editable tables, so a change in them
    // affects doctors and memberships as well.
    for (TOCIQuery *table : {KomisijeQuery, LijecniciQuery, LijecnikKomisijaQuery}) {
        table->SetTransactionManager(TMLijecnici);
        table->AfterPost = [this](TDataSet *d) { KomisijeQueryAfterPost(d); };
        table->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
            KomisijeQueryPostError(d, e, a);
        };
    }
    SLijecnikKomisija = new TOCISequence(this);
    SLijecnikKomisija->SetName("SLijecnikKomisija");
    SLijecnikKomisija->DatabaseName = BazaZozizoviv;
    SLijecnikKomisija->SequenceName = "S_LIJECNICI_LIJTIM";

    // Members of one commission as of now. A missing start becomes yesterday and a missing end
    // tomorrow, so a membership with neither date counts as current.
    ClanoviKomisijeQuery = NoviUpit(this, "ClanoviKomisijeQuery",
                                    {"select LIJECNICI_LIJTIM.*", "from LIJECNICI_LIJTIM",
                                     "where LIJECNICI_LIJTIM.LIJTIM_LTIM_ID = :parLTIM", "and SYSDATE BETWEEN",
                                     "NVL(LIJECNICI_LIJTIM.LIJ_TIM_POCDATUM, SYSDATE-1) AND "
                                     "NVL(LIJECNICI_LIJTIM.LIJ_TIM_KRAJDATUM, SYSDATE+1)"},
                                    {{"parLTIM"}});
    // Tells whether a person is a current member, by the same date rule as ClanoviKomisijeQuery. A
    // count returns a row even without a match, so brojveza is then 0 and the result is not empty.
    ClanKomisije =
        NoviUpit(this, "ClanKomisije",
                 {"select COUNT(*) as brojveza", "from LIJECNICI_LIJTIM LL", "where LL.LTIM_JMBGCLANA = :parCLAN",
                  "and LL.LIJTIM_LTIM_ID = :parKOMISIJA", "and SYSDATE BETWEEN",
                  "NVL(LL.LIJ_TIM_POCDATUM, SYSDATE-1) AND NVL(LL.LIJ_TIM_KRAJDATUM, SYSDATE+1)"},
                 {{"parCLAN"}, {"parKOMISIJA"}});

    // The outer join keeps commissions that have no speciality; their SPE_NAZIV is null.
    ZaPregledQuery =
        NoviUpit(this, "ZaPregledQuery",
                 {"select LIJTIM.*, LIJTIM.ORGJEDINICE_ORGJED_ID,",
                  "       decode(:parJEZIK, 2, SPECIJALNOSTI.SPE_NAZIV_H, SPECIJALNOSTI.SPE_NAZIV_B) as SPE_NAZIV",
                  "from LIJTIM, SPECIJALNOSTI", "where LIJTIM.SPECIJALNOSTI_SPE_ID = SPECIJALNOSTI.SPE_ID (+)",
                  "order by LIJTIM.LTIM_ID"},
                 {Jezik});
    NoviFilter(ZaPregledQuery, "ORGJEDFilter", {foCaseInsensitive});
    // Repeats the tables and join of ZaPregledQuery so that the count agrees with the list; a
    // condition added to one belongs in the other too.
    BrojSlogovaZaPregled = NoviUpit(this, "BrojSlogovaZaPregled",
                                    {"select count(1) as brojslogova", "from LIJTIM, SPECIJALNOSTI",
                                     "where LIJTIM.SPECIJALNOSTI_SPE_ID = SPECIJALNOSTI.SPE_ID (+)"});
    ZaPregledLijecnikaQuery =
        NoviUpit(this, "ZaPregledLijecnikaQuery",
                 {"select LIJECNICI.*, ODJELJENJA.ODJ_ID,",
                  "       decode(:parJEZIK, 2, ODJELJENJA.ODJ_NAZIV_H, ODJELJENJA.ODJ_NAZIV_B) as ODJ_NAZIV,",
                  "       ZDRUSTANOVE.ORGJEDINICE_ORGJED_ID", "from LIJECNICI, ZDRUSTANOVE, ODJELJENJA",
                  "where LIJECNICI.ZDRUSTANOVE_ZDRU_ID = ZDRUSTANOVE.ZDRU_ID (+)",
                  "and LIJECNICI.ODJELJENJA_ODJ_ID = ODJELJENJA.ODJ_ID (+)", USLOVI_PREGLEDA_LIJECNIKA,
                  "order by LIJECNICI.LIJEC_ID"},
                 {Jezik, {"parAKTIVAN", ftInteger}, {"parZDRUID"}, {"svezdru", ftInteger}});
    NoviFilter(ZaPregledLijecnikaQuery, "ORGJEDFilter");
    // Leaves out ODJELJENJA, which the list joins for the department name. That join is an outer
    // one and removes no doctor, so it is not needed for counting.
    BrojSlogovaZaPregledLijecnika =
        NoviUpit(this, "BrojSlogovaZaPregledLijecnika",
                 {"select count(1) as brojslogova", "from LIJECNICI, ZDRUSTANOVE",
                  "where LIJECNICI.ZDRUSTANOVE_ZDRU_ID = ZDRUSTANOVE.ZDRU_ID (+)", USLOVI_PREGLEDA_LIJECNIKA},
                 ParametriPregledaLijecnika);
    BrojSlogovaZaClanoveKomisije =
        NoviUpit(this, "BrojSlogovaZaClanoveKomisije", {"select count(1) as brojslogova", "from LIJECNICI_LIJTIM LT"});
    // Lists and counters run under the same transaction manager as the edits. The lookups created
    // below are not given it here.
    for (TOCIQuery *list : {ZaPregledQuery, BrojSlogovaZaPregled, ZaPregledLijecnikaQuery,
                            BrojSlogovaZaPregledLijecnika, BrojSlogovaZaClanoveKomisije})
        list->SetTransactionManager(TMLijecnici);

    // Finds a person by number unless the status is 3 or 6; a null status is refused too. modrada
    // = 1 lifts this, for instance to show the name on an old record.
    OsigLiceQuery = NoviUpit(this, "OsigLiceQuery",
                             {"select *", "from osiguranici", "where osig_id = :parOSIG",
                              "and ((osig_status not in ('3', '6')) or", "(1 = :modrada))"},
                             {{"parOSIG"}, ModRada});
    // Here parOSIG is compared with the doctor's lijec_jmbg, although it has the same name as in
    // OsigLiceQuery.
    ImeLjekaraQuery = NoviUpit(this, "ImeLjekaraQuery",
                               {"select *", "from lijecnici", "where lijec_jmbg = :parOSIG",
                                "and ((lijec_status = '1') or", "(1 = :modrada))"},
                               {{"parOSIG"}, ModRada});
    ImeLjekaraNaOsnovuIDQuery = NoviUpit(this, "ImeLjekaraNaOsnovuIDQuery",
                                         {"select *", "from lijecnici", "where LIJEC_ID= :parIDLijecnika",
                                          "and ((lijec_status = '1') or", "(1 = :modrada))"},
                                         {{"parIDLijecnika"}, ModRada});
    // Gives the next three-digit number under a prefix, from characters 7 to 9 of LIJEC_ID. With
    // prefix 123456 and the codes 123456001 and 123456007, the maximum is 7 and the result "008".
    // Those characters must be digits, or TO_NUMBER raises an error. If no code has the prefix,
    // MAX has no rows and sljedeci is null, not "001"; the inner NVLs act on rows that exist.
    RedniBrojZaSifru =
        NoviUpit(this, "RedniBrojZaSifru",
                 {"select LPAD(TO_CHAR(MAX(TO_NUMBER(NVL(SUBSTR(NVL(LIJEC_ID, '000000000'), 7, 3), '000')))+1), "
                  "3, '0') as sljedeci",
                  "from LIJECNICI", "where LIJEC_ID LIKE :sifra||'%'"},
                 {{"sifra"}});
}

// Starting values for a new commission: the current organisational unit and user, and status 1.
void TDMLijecnici::KomisijeQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    DataSet->FieldByName("LTIM_STATUS")->SetAsString("1");
}

void TDMLijecnici::KomisijeQueryAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("SPECIJALNOSTI_SPE_ID")->SetAlignment(taLeftJustify);
}

// Status 1 is what the doctor lookups ask for, so a newly saved doctor is found without modrada =
// 1.
void TDMLijecnici::LijecniciQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    DataSet->FieldByName("LIJEC_STATUS")->SetAsString("1");
}

// Runs after opening, when the field can be looked up, and limits input in it to digits.
void TDMLijecnici::LijecniciQueryAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("LIJEC_JMBG")->SetValidChars(TFieldChars("0123456789"));
}

void TDMLijecnici::LijecnikKomisijaQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    // Today's date without a time, so the membership passes the "SYSDATE BETWEEN" tests from the
    // day it is entered.
    DataSet->FieldByName("LIJ_TIM_POCDATUM")->SetAsDateTime(Date());
}

void TDMLijecnici::KomisijeQueryAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

// Logs the failure and nothing more: the action parameter is left unnamed and unchanged, so the
// error takes its default course. The logged procedure name is the same for the three tables,
// hence the dataset's name in the text.
void TDMLijecnici::KomisijeQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    ZapisiGreskuULog("DMLijec", "KomisijeQueryPostError", E.Message, "DataSet = " + DataSet->Name());
}
