/*
 * Sets up the data module for payers of kind IOS: their records, periods, accounts, payments and
 * changes, and the persons insured through them. Every query runs under the module's one
 * transaction manager, so edits and the two deregistration updates can be committed or undone
 * together. The module only prepares: it opens, executes and commits nothing itself, and its user
 * sets the parameters first. The SQL conditions for "in force" and "not ended" come from shared
 * macros, which keeps the lists, the updates and the count in agreement.
 */
#include "payers/DMKKase.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/db/fields.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

// Null until the code that creates the module sets it; the constructor does not.
TDMKrankKase *DMKrankKase = nullptr;

namespace {

// Marks a parameter as a date with time; those given by name alone keep the default type of
// TParametarUpita.
TParametarUpita datum(const char *ime) { return {ime, ftDateTime}; }

// In force now: begun, and not ended (an open end never ends).
#define UTOKU(POC, KRAJ) "SYSDATE between " POC " and NVL(" KRAJ ", SYSDATE + 1)"
// In force now or starting later: an open end, or a range holding the current moment.
#define NIJE_ZAVRSENO(POC, KRAJ) "((" KRAJ " is null) or (SYSDATE between " POC " and " KRAJ "))"

// The persons of the institution's sick lists and of its holders' own registrations, with the
// start, end and writer of each; `uslov` chooses those in force or not.
#define OSIGURANICI_KKASE(uslovListe, uslovPrijave, status)                                                            \
    "select O.osig_id, O.osig_prezime||' '||O.osig_ime as punoime, L.lis_pocosigdatum as pocosigdatum,",               \
        "       L.lis_krajosigdatum as krajosigdatum, L.korisnik as operater", "from bolesnickilist L, osiguranici O", \
        "where L.osiguranici_osig_inoid = O.osig_id", "and L.krank_kasa_id = :KRANKKASA", "and " uslovListe,           \
        "and NVL(O.osig_status, '0') not in " status, "union all",                                                     \
        "select O.osig_id, O.osig_prezime||' '||O.osig_ime, T.tra_osig_pocosigdatum, T.tra_osig_krajosigdatum,",       \
        "       T.korisnik_prijava", "from trajanje_osiguranja T, osiguranici O",                                      \
        "where T.osiguranici_nosiocosig = O.osig_id",                                                                  \
        "and T.osiguranici_nosiocosig = NVL(T.osiguranici_osig_lice, T.osiguranici_nosiocosig)",                       \
        "and T.obveznici_obv_id = :KRANKKASA", "and " uslovPrijave, "and NVL(O.osig_status, '0') not in " status,      \
        "order by 3, 1, 2"

// These stand without brackets, and "not" may still be put in front, since in SQL it negates the
// whole BETWEEN. A sick list begun on 1 March with no end is tested against tomorrow and so is in
// force; one that begins next week is not, and falls to the inactive list. The aliases L and T
// must exist in the statement around them.
#define LISTA_U_TOKU UTOKU("L.lis_pocosigdatum", "L.lis_krajosigdatum")
#define PRIJAVA_U_TOKU UTOKU("T.tra_osig_pocosigdatum", "T.tra_osig_krajosigdatum")
// The kinds of registration whose payer is the institution and that its deregistration ends.
#define VRSTE_ZA_ODJAVU "T.atribut1 in ('CLAN PORODICE ZAPOSLENOG U INO', 'LICE S BOLESNICKIM LISTOM')"

// Ties the update object to the query, so that changes made in the query's rows are written to
// `table`. Queries without one serve here for reading or are updates themselves.
TOCIUpdateSQL *noviUpdate(TComponent *owner, const char *name, const char *table, TOCIQuery *query)
{
    TOCIUpdateSQL *update = NoviUpdateSQL(owner, name, table);
    query->SetUpdateObject(update);
    return update;
}

}  // namespace

TDMKrankKase::TDMKrankKase(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMKrankKase");
    TMKrankKase = new TOCITransactionManager(this);
    TMKrankKase->SetName("TMKrankKase");
    TMKrankKase->SetDatabaseName(BazaZozizoviv);

    // The fixed kind IOS defines this list. KrankKaseQueryNewRecord gives new rows the same kind;
    // without it they would be missing at the next reading.
    KrankKaseQuery = NoviUpit(this, "KrankKaseQuery",
                              {"select obveznici.*, obveznici.rowid", "from obveznici",
                               "where obveznici.vrsteobv_vob_id = 'IOS'", "order by obveznici.obv_id"});
    UpdateKrankKase = noviUpdate(this, "UpdateKrankKase", "OBVEZNICI", KrankKaseQuery);
    KrankKaseQuery->OnNewRecord = [this](TDataSet *d) { KrankKaseQueryNewRecord(d); };

    // An open end is enough, whatever the start. On 10 May a period from 1 June without an end is
    // read, while one from 1 June to 30 June is not, because a closed range must hold the current
    // moment.
    AktivnoTrajKKaseQuery = NoviUpit(
        this, "AktivnoTrajKKaseQuery",
        {"select T.*, T.rowid", "from trajanja_obveznika T", "where T.OBVEZNICI_OBV_ID = :PAROBVID",
         "and " NIJE_ZAVRSENO("T.TRA_OBV_POCDATUM", "T.TRA_OBV_KRAJDATUM"), "order by T.TRA_OBV_POCDATUM desc"},
        {{"PAROBVID"}});
    UpdateTrajKKase = noviUpdate(this, "UpdateTrajKKase", "TRAJANJA_OBVEZNIKA", AktivnoTrajKKaseQuery);
    // The outer join (+) keeps an account whose bank is not found in banke.
    TrRacunKrankKaseQuery = NoviUpit(this, "TrRacunKrankKaseQuery",
                                     {"select TR.OBVTR_ID, TR.OBVTR_RACUN||'  ('||banke.ban_naziv||')' as NAZIV",
                                      "from OBVTRANSRACUNI TR, banke", "where TR.BANKE_BAN_ID = banke.BAN_ID (+)",
                                      "and TR.OBVEZNICI_OBV_ID = :parOBVID"},
                                     {{"parOBVID"}});

    // Missing dates count as 31.12.1899 and so come last. In a descending order Oracle would
    // otherwise put them first.
    UplateKKQuery = NoviUpit(
        this, "UplateKKQuery",
        {"select ZAGL.izv_izvoddatum, STAV.stav_periodod, STAV.stav_perioddo, NVL(STAV.stav_iznospot, 0) as iznos,",
         "       STAV.korisnik", "from izvod_head ZAGL, izvod_stavke STAV",
         "where STAV.izvod_head_izv_id = ZAGL.izv_id", "and STAV.komitenti_kom_id = :KRANKKASA",
         "order by NVL(ZAGL.izv_izvoddatum, TO_DATE('31.12.1899', 'DD.MM.YYYY')) desc,",
         "         NVL(STAV.stav_periodod, TO_DATE('31.12.1899', 'DD.MM.YYYY')) desc"},
        {{"KRANKKASA"}});
    // obv_promid decides between changes written at the same moment, the higher number first.
    PromjenePodatakaKrankase =
        NoviUpit(this, "PromjenePodatakaKrankase",
                 {"select P.obv_novi_id, P.obv_opispromjene, P.sysdatum, P.korisnik", "from obveznici_promjene P",
                  "where P.obv_novi_id = :KRANKKASA", "order by P.sysdatum desc, P.obv_promid desc"},
                 {{"KRANKKASA"}});
    // All periods, ended ones included, and without rowid or an update object: this is the history
    // for reading, while AktivnoTrajKKaseQuery is the one that is edited.
    SvaTrajKKaseQuery = NoviUpit(this, "SvaTrajKKaseQuery",
                                 {"select T.*", "from trajanja_obveznika T", "where T.OBVEZNICI_OBV_ID = :KRANKKASA",
                                  "order by T.TRA_OBV_POCDATUM desc"},
                                 {{"KRANKKASA"}});
    // One KRANKKASA value serves both halves of the union. Since it is "union all", a person with
    // a sick list and an own registration in force appears twice. A missing status counts as 0 and
    // is kept; 3 and 6 are left out.
    OsiguranaLicaObveznikaAktivna =
        NoviUpit(this, "OsiguranaLicaObveznikaAktivna", {OSIGURANICI_KKASE(LISTA_U_TOKU, PRIJAVA_U_TOKU, "('3', '6')")},
                 {{"KRANKKASA"}});
    // Here only status 6 is left out, so a person with status 3 does appear once the period is no
    // longer in force.
    OsiguranaLicaObveznikaNeaktivna =
        NoviUpit(this, "OsiguranaLicaObveznikaNeaktivna",
                 {OSIGURANICI_KKASE("not " LISTA_U_TOKU, "not " PRIJAVA_U_TOKU, "('6')")}, {{"KRANKKASA"}});

    // Touches only the two listed kinds, and only what has not ended: a past end date stays as it
    // was, but one still ahead is replaced by :kraj.
    OdjaviOsigLicaZaKKasu =
        NoviUpit(this, "OdjaviOsigLicaZaKKasu",
                 {"update trajanje_osiguranja T", "set tra_osig_krajosigdatum = :kraj,",
                  "    tra_osig_odjavadatum = :odjavadatum,", "    korisnik_promjena = :korisnik,",
                  "    sysdatum = :datumpromjene", "where T.obveznici_obv_id = :KRANKKASA", "and " VRSTE_ZA_ODJAVU,
                  "and " NIJE_ZAVRSENO("T.tra_osig_pocosigdatum", "T.tra_osig_krajosigdatum")},
                 {datum("kraj"), datum("odjavadatum"), {"korisnik"}, datum("datumpromjene"), {"KRANKKASA"}});
    // The companion for sick lists, with no test of kind: every unfinished list of the institution
    // gets the end date.
    OdjaviBolListoveZaKKasu =
        NoviUpit(this, "OdjaviBolListoveZaKKasu",
                 {"update bolesnickilist L", "set lis_krajosigdatum = :kraj,", "    korisnik = :korisnik,",
                  "    sysdatum = :datumpromjene", "where L.krank_kasa_id = :KRANKKASA",
                  "and " NIJE_ZAVRSENO("L.lis_pocosigdatum", "L.lis_krajosigdatum")},
                 {datum("kraj"), {"korisnik"}, datum("datumpromjene"), {"KRANKKASA"}});
    // Counts what keeps a person insured apart from what the two updates above end. Someone with a
    // sick list and its registration at this institution alone gives 0; a registration in force
    // with another payer makes it 1, and a sick list at another institution adds one more.
    OstaleAktivnePrijave = NoviUpit(
        this, "OstaleAktivnePrijave",
        {"select (select count(1) from trajanje_osiguranja T", "         where T.osiguranici_osig_lice = :OSOBA",
         "         and " PRIJAVA_U_TOKU, "         and not (T.obveznici_obv_id = :KRANKKASA and " VRSTE_ZA_ODJAVU "))",
         "     + (select count(1) from bolesnickilist L", "         where L.osiguranici_osig_inoid = :OSOBA",
         "         and " LISTA_U_TOKU, "         and L.krank_kasa_id <> :KRANKKASA) as broj", "from dual"},
        {{"OSOBA"}, {"KRANKKASA"}});

    // A query added to the module must be added here as well, or it would work outside the shared
    // transaction.
    for (TOCIQuery *q :
         {KrankKaseQuery, AktivnoTrajKKaseQuery, TrRacunKrankKaseQuery, UplateKKQuery, PromjenePodatakaKrankase,
          SvaTrajKKaseQuery, OsiguranaLicaObveznikaAktivna, OsiguranaLicaObveznikaNeaktivna, OdjaviOsigLicaZaKKasu,
          OdjaviBolListoveZaKKasu, OstaleAktivnePrijave})
        q->SetTransactionManager(TMKrankKase);
    // Only these two queries are edited row by row, so only they log the posted row. The two
    // updates do not pass through AfterPost and leave no such entry.
    for (TOCIQuery *q : {KrankKaseQuery, AktivnoTrajKKaseQuery})
        q->AfterPost = [](TDataSet *d) { ZapisiSlogULog(d); };
}

void TDMKrankKase::KrankKaseQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
    // Starting values for a new institution, filled in before the user types; they can still be
    // changed until the row is posted.
    DataSet->FieldByName("OBV_STATUS")->SetAsString("1");
    DataSet->FieldByName("VRSTEOBV_VOB_ID")->SetAsString("IOS");
    DataSet->FieldByName("OBV_IMAPROMJENE")->SetAsString("0");
    DataSet->FieldByName("DJELATNOSTI_DJE_ID")->SetAsString("66030");
}
