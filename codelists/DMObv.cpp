/*
 * Holds the SQL for the payers of insurance: their own rows and registrations, their bank
 * accounts, the persons insured through them, their payments and the history of their changes. The
 * statements are put together from macros, so that lists and counts which must agree on a
 * condition share its text. The constructor creates the queries first, then links four editable
 * ones to common post handlers and puts those that take part in one piece of work under
 * TMObveznici. Posting merely logs the row; no method here commits, so the caller has to end the
 * transaction. Signing off a payer's insured persons takes several queries in turn, tied together
 * by the same pair of dates.
 */
#include "codelists/DMObv.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/ui/dialogs.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

// Stays null until the creator of the module assigns it; the constructor does not.
TDMObv *DMObv = nullptr;

namespace {

// Compared with the number 2 in decode; other values, null included, give the second name,
// osn_naziv_b.
constexpr TParametarUpita Jezik{"parJEZIK", ftInteger};

// Typed as a date so that comparisons do not go through text and the session's date format.
TParametarUpita datum(const char *ime) { return {ime, ftDateTime}; }

// A registration row in force now: begun, and not ended (an open end never ends).
#define UTOKU(T) "and SYSDATE between " T ".tra_osig_pocosigdatum and NVL(" T ".tra_osig_krajosigdatum, SYSDATE + 1)"
// The holder's own row; old rows of a holder have no person.
#define NOSILAC(T) "and " T ".osiguranici_nosiocosig = NVL(" T ".osiguranici_osig_lice, " T ".osiguranici_nosiocosig)"

// The payer pick's lists: the payer with the municipality of its postal code and its country.
#define LISTA_OBVEZNIKA(uslov)                                                                                         \
    "select O.*, OPC.opc_id, D.drz_kod_a3", "from obveznici O, opcine OPC, zip Z, drzave  D", uslov,                   \
        "      and O.zip_zip_id = Z.zip_id (+)", "      and Z.opcine_opc_id = OPC.opc_id (+)",                         \
        "      and O.drzave_drz_id = D.drz_id (+)"

// The active payers, each condition off while its parameter is null.
#define PRETRAGA_OBVEZNIKA                                                                                             \
    "from obveznici O, zip Z, opcine OPC", "where O.zip_zip_id = Z.zip_id (+)",                                        \
        "and Z.opcine_opc_id = OPC.opc_id (+)", "and O.obv_status = '1'",                                              \
        "and ((:obvid IS NULL) or (O.obv_id LIKE :obvid||'%'))",                                                       \
        "and ((:obvrb IS NULL) or (O.obv_rb LIKE :obvrb||'%'))",                                                       \
        "and ((:obvnaziv IS NULL) or (O.obv_naziv LIKE :obvnaziv||'%'))",                                              \
        "and ((:obvorgjed IS NULL) or (O.orgjedinice_orgjed_id LIKE :obvorgjed||'%'))",                                \
        "and ((:obvvobid IS NULL) or (O.vrsteobv_vob_id LIKE :obvvobid||'%'))",                                        \
        "and ((:obvulicaibr IS NULL) or (O.obv_ulicaibr LIKE :obvulicaibr||'%'))",                                     \
        "and ((:obvzip IS NULL) or (Z.zip_kod = :obvzip))", "and ((:obvopcid IS NULL) or (OPC.opc_id = :obvopcid))",   \
        "and ((:obvdrzava IS NULL) or (O.drzave_drz_id = :obvdrzava))",                                                \
        "and ((:obvdjelatnost IS NULL) or (O.djelatnosti_dje_id = :obvdjelatnost))"

// Shared by the search and its count. The names must match the placeholders of PRETRAGA_OBVEZNIKA,
// so a new condition there needs an entry here. Both queries have to be given the same values, or
// the count will not fit the rows.
constexpr std::initializer_list<TParametarUpita> ParametriPretrage = {
    {"obvid"},       {"obvrb"},  {"obvnaziv"}, {"obvorgjed"}, {"obvvobid"},
    {"obvulicaibr"}, {"obvzip"}, {"obvopcid"}, {"obvdrzava"}, {"obvdjelatnost"}};

// The holders of the payers whose number begins with :parOBVID, with the basis named in the
// language :parJEZIK.
#define OSIGURANICI_OBVEZNIKA(...)                                                                                     \
    "select O.osig_id, O.osig_prezime||' '||O.osig_ime as punoime, T.osnovezdro_osn_id,",                              \
        "       decode(:parJEZIK, 2, Z.osn_naziv_h, Z.osn_naziv_b) as osn_naziv,",                                     \
        "       T.tra_osig_pocosigdatum, T.tra_osig_krajosigdatum, T.korisnik_prijava, T.korisnik_odjava,",            \
        "       T.obveznici_obv_id" __VA_ARGS__, "from trajanje_osiguranja T, osiguranici O, osnovezdro Z",            \
        "where T.osiguranici_nosiocosig = O.osig_id", "and T.osnovezdro_osn_id = Z.osn_id (+)",                        \
        "and T.obveznici_obv_id LIKE :parOBVID||'%'", NOSILAC("T")
// Starts with the holder's number, so that several registrations of one holder stand together, the
// oldest start last in the sort keys deciding within the same basis.
#define PO_OSIGURANIKU "order by O.osig_id, punoime, osn_naziv, T.tra_osig_pocosigdatum"

// The holders of a payer registered now.
#define BROJ_NOSILACA                                                                                                  \
    "select count(1) as brojosiguranika", "from trajanje_osiguranja T", "where T.obveznici_obv_id = :parOBVID",        \
        NOSILAC("T"), UTOKU("T")

// Statement items of the revenue kinds of a contribution.
#define DOPRINOSI                                                                                                      \
    "from izvod_head ZAGL, izvod_stavke STAV", "where STAV.izvod_head_izv_id = ZAGL.izv_id",                           \
        "and STAV.komitenti_kom_id = :OBVID",                                                                          \
        "and STAV.vrsteprihoda_prv_id in ('712111', '712132', '712115', '712191')"
// Statement items of a public, active revenue kind.
#define JAVNI_PRIHOD "and STAV.vrsteprihoda_prv_id = V.prv_id", "and V.prv_javni = '1'", "and V.prv_status = '1'"

// Gives a query the object that writes its rows to the named table. The query must already exist,
// so the constructor calls this right after creating it.
TOCIUpdateSQL *noviUpdate(TComponent *owner, const char *name, const char *table, TOCIQuery *query)
{
    TOCIUpdateSQL *update = NoviUpdateSQL(owner, name, table);
    query->SetUpdateObject(update);
    return update;
}

// Pos counts from 1 and gives 0 when the code is not found; the text sought is its first argument.
bool sadrzi(const String &text, const char *code) { return Pos(code, text) > 0; }

}  // namespace

// The order matters in three places: the transaction manager comes before its use at the end, a
// query before its update object, and all queries before the two loops that go through them.
TDMObv::TDMObv(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMObv");
    TMObveznici = new TOCITransactionManager(this);
    TMObveznici->SetName("TMObveznici");
    TMObveznici->SetDatabaseName(BazaZozizoviv);

    // Rows with no vrsteobv_vob_id drop out as well, because null <> 'IOS' is not true in SQL.
    ObvezniciQuery =
        NoviUpit(this, "ObvezniciQuery",
                 {"select obveznici.*, obveznici.rowid", "from obveznici", "where obveznici.vrsteobv_vob_id <> 'IOS'"});
    ObvezniciQuery->OnNewRecord = [this](TDataSet *d) { ObvezniciQueryNewRecord(d); };
    ObvezniciQuery->AfterOpen = [this](TDataSet *d) { ObvezniciQueryAfterOpen(d); };
    // Deletes are handled for this query alone; the post errors of the four editable queries are
    // linked further down.
    ObvezniciQuery->OnDeleteError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
        ObvezniciQueryDeleteError(d, e, a);
    };
    // Looks for the exact number and, unlike ObvezniciQuery, does not leave out the kind 'IOS'.
    ObvPoMBQuery = NoviUpit(this, "ObvPoMBQuery",
                            {"select O.*, O.rowid", "from obveznici O", "where O.obv_id = :parOBVID"}, {{"parOBVID"}});
    MBQuery = NoviUpit(this, "MBQuery", {"select O.obv_id", "from obveznici O", "where O.vrsteobv_vob_id <> 'IOS'"});
    // Takes the beginning of a number: '12' finds '1234' but not '3412'. Inactive payers and the
    // kind 'IOS' are passed over.
    NadjiPrvogObveznika = NoviUpit(this, "NadjiPrvogObveznika",
                                   {"select O.OBV_ID", "from obveznici O", "where O.obv_id LIKE :parPOCETAK||'%'",
                                    "and O.obv_status = '1'", "and O.vrsteobv_vob_id <> 'IOS'"},
                                   {{"parPOCETAK"}});
    // The text conditions match from the start of the value, so :obvnaziv 'AB' finds 'ABC' and not
    // 'CAB'; postal code, municipality, country and activity must be equal. A % or _ typed into a
    // text value acts as a wildcard.
    SearchQuery = NoviUpit(this, "SearchQuery", {"select O.*", PRETRAGA_OBVEZNIKA}, ParametriPretrage);
    BrojSlogovaZaSearchQuery = NoviUpit(this, "BrojSlogovaZaSearchQuery",
                                        {"select count(1) as brojslogova", PRETRAGA_OBVEZNIKA}, ParametriPretrage);

    // The (+) joins keep a payer whose postal code, municipality or country is missing; the
    // columns from those tables are then null.
    ZaPregledObvQuery = NoviUpit(this, "ZaPregledObvQuery", {LISTA_OBVEZNIKA("where O.vrsteobv_vob_id <> 'IOS'")});
    ZaPregledKrankKasa =
        NoviUpit(this, "ZaPregledKrankKasa", {LISTA_OBVEZNIKA("where O.vrsteobv_vob_id = :parVOBID")}, {{"parVOBID"}});
    BrojSlogovaZaPregledObveznika =
        NoviUpit(this, "BrojSlogovaZaPregledObveznika",
                 {"select count(1) as brojslogova", "from obveznici O, opcine OPC, zip Z, drzave D",
                  "where O.zip_zip_id = Z.zip_id (+)", "and Z.opcine_opc_id = OPC.opc_id (+)",
                  "and O.drzave_drz_id = D.drz_id (+)"});
    // Leaves out the joins of the list it counts: they are outer joins there and remove no payer.
    BrojSlogovaZaPregledKrankKasa = NoviUpit(
        this, "BrojSlogovaZaPregledKrankKasa",
        {"select count(1) as brojslogova", "from obveznici O", "where O.vrsteobv_vob_id = :parVOBID"}, {{"parVOBID"}});

    // A registration with no end counts as active even when its start is still ahead, since the
    // first test does not look at the start. The newest registration date comes first, so a reader
    // who wants one row takes the first.
    AktivnoTrajObvQuery = NoviUpit(this, "AktivnoTrajObvQuery",
                                   {"select T.*, T.rowid", "from trajanja_obveznika T",
                                    "where T.OBVEZNICI_OBV_ID = :parOBVID", "and ((T.TRA_OBV_KRAJDATUM IS NULL)",
                                    "     or (SYSDATE BETWEEN T.TRA_OBV_POCDATUM AND T.TRA_OBV_KRAJDATUM))",
                                    "order by T.TRA_OBV_PRIJAVADATUM desc"},
                                   {{"parOBVID"}});
    UpdateTrajanjeObveznika = noviUpdate(this, "UpdateTrajanjeObveznika", "TRAJANJA_OBVEZNIKA", AktivnoTrajObvQuery);
    // Supplies numbers from a database sequence, which does not give two sessions the same value.
    STrajObv = NovaSekvenca(this, "STrajObv", "S_TRAJANJE_OBVEZNIKA");
    // Registrations that have ended, the latest end first, so the first row is the last one that
    // was closed. Open registrations drop out, because null < SYSDATE is not true.
    ZadnjaPrijavaObveznika =
        NoviUpit(this, "ZadnjaPrijavaObveznika",
                 {"select T.*", "from trajanja_obveznika T", "where T.OBVEZNICI_OBV_ID = :parOBVID",
                  "and T.TRA_OBV_KRAJDATUM < SYSDATE", "order by T.TRA_OBV_KRAJDATUM desc"},
                 {{"parOBVID"}});
    SvaTrajObveznikaQuery = NoviUpit(this, "SvaTrajObveznikaQuery",
                                     {"select T.*", "from trajanja_obveznika T", "where T.OBVEZNICI_OBV_ID = :parOBVID",
                                      "order by T.TRA_OBV_POCDATUM desc"},
                                     {{"parOBVID"}});
    // Matches by the beginning of the number, so it also returns registrations of payers with
    // longer numbers: '123' brings those of '1234'. SvaTrajObveznikaQuery above takes the exact
    // number.
    SvePrijaveObveznika = NoviUpit(this, "SvePrijaveObveznika",
                                   {"select T.*", "from trajanja_obveznika T",
                                    "where T.OBVEZNICI_OBV_ID LIKE :parOBVID||'%'", "order by T.TRA_OBV_POCDATUM desc"},
                                   {{"parOBVID"}});
    // On an empty table max gives null, and null + 1 is null, so sljedeci is then null and not 1.
    ZadnjaPromjena =
        NoviUpit(this, "ZadnjaPromjena", {"select max(TRA_OBV_ID)+1 as sljedeci", "from trajanja_obveznika"});

    // Joins number and bank for display, for example '123  (Banka)'. Without a matching bank the
    // outer join keeps the account and the text ends in empty brackets, as Oracle joins null as
    // nothing.
    TrRacunObvQuery = NoviUpit(this, "TrRacunObvQuery",
                               {"select TR.OBVTR_ID, TR.OBVTR_RACUN||'  ('||banke.ban_naziv||')' as NAZIV",
                                "from OBVTRANSRACUNI TR, banke", "where TR.BANKE_BAN_ID = banke.BAN_ID (+)",
                                "and TR.OBVEZNICI_OBV_ID = :parOBVID", "order by TR.SYSDATUM desc"},
                               {{"parOBVID"}});
    TransRacunQuery =
        NoviUpit(this, "TransRacunQuery", {"select TR.*, TR.rowid", "from OBVTRANSRACUNI TR", "order by TR.OBVTR_ID"});
    UpdateTransRacunObveznika = noviUpdate(this, "UpdateTransRacunObveznika", "OBVTRANSRACUNI", TransRacunQuery);
    TransRacunQuery->OnNewRecord = [this](TDataSet *d) { TransRacunQueryNewRecord(d); };
    TransRacunQuery->AfterOpen = [this](TDataSet *d) { TransRacunQueryAfterOpen(d); };
    STransRacun = NovaSekvenca(this, "STransRacun", "S_OBVTRANSRACUNI");
    BrojSlogovaTrRacun =
        NoviUpit(this, "BrojSlogovaTrRacun", {"select count(1) as brojslogova", "from OBVTRANSRACUNI"});

    // The first extra argument, the comma, follows T.obveznici_obv_id directly, so the compiler
    // joins the two strings and the column list can go on. The subselect repeats one total in all
    // rows: the registrations under the number prefix, family members and ended ones included, so
    // it can exceed the rows shown.
    OsiguranaLicaObveznikaAktivna =
        NoviUpit(this, "OsiguranaLicaObveznikaAktivna",
                 {OSIGURANICI_OBVEZNIKA(",", "       (select count(1) from trajanje_osiguranja T2",
                                        "        where T2.obveznici_obv_id LIKE :parOBVID||'%') as ukupan_broj"),
                  UTOKU("T"), PO_OSIGURANIKU},
                 {Jezik, {"parOBVID"}});
    // With no extra argument the macro's column list ends at T.obveznici_obv_id. Registrations
    // without an end do not appear, because null < SYSDATE is not true.
    OsiguranaLicaObveznikaNeaktivna = NoviUpit(
        this, "OsiguranaLicaObveznikaNeaktivna",
        {OSIGURANICI_OBVEZNIKA(), "and T.tra_osig_krajosigdatum < SYSDATE", PO_OSIGURANIKU}, {Jezik, {"parOBVID"}});
    // The + 1 keeps a registration here through its first day: with a start on 10 May at 00:00, 10
    // May 09:00 is still before 11 May 00:00. On that day it is also in the active list. An open
    // end is replaced by a date some ten years ahead, so it passes the last test.
    OsigLicaObveznikaUnaprPrijav =
        NoviUpit(this, "OsigLicaObveznikaUnaprPrijav",
                 {OSIGURANICI_OBVEZNIKA(), "and SYSDATE < T.tra_osig_pocosigdatum + 1",
                  "and SYSDATE < NVL(T.tra_osig_krajosigdatum, SYSDATE + 3650)", PO_OSIGURANIKU},
                 {Jezik, {"parOBVID"}});
    BrojPrijavljenihOsiguranikaQuery =
        NoviUpit(this, "BrojPrijavljenihOsiguranikaQuery", {BROJ_NOSILACA}, {{"parOBVID"}});
    // Runs the same statement as BrojPrijavljenihOsiguranikaQuery but has its own parameter and
    // result, and a handler that centres the number for display.
    BrojOsiguranika = NoviUpit(this, "BrojOsiguranika", {BROJ_NOSILACA}, {{"parOBVID"}});
    BrojOsiguranika->AfterOpen = [this](TDataSet *d) { BrojOsiguranikaAfterOpen(d); };
    // Counts the holders' registrations in force on the first or on the last day of the period. An
    // open end is replaced by the day being tested. For 1 to 31 May, a registration open since 10
    // May fails on the 1st, because it starts later, and counts on the 31st.
    BrojPrijavljenihOsiguranikaUPeriodu = NoviUpit(
        this, "BrojPrijavljenihOsiguranikaUPeriodu",
        {"select count(1) as brojosiguranika", "from trajanje_osiguranja T", "where T.obveznici_obv_id = :parOBVID",
         NOSILAC("T"), "and ((:datumod between T.tra_osig_pocosigdatum and NVL(T.tra_osig_krajosigdatum, :datumod))",
         "     or (:datumdo between T.tra_osig_pocosigdatum and NVL(T.tra_osig_krajosigdatum, :datumdo)))"},
        {{"parOBVID"}, datum("datumod"), datum("datumdo")});
    // Unlike BrojOsiguranika it matches the beginning of the number, so it adds up a payer and
    // those whose numbers extend its own.
    Ukupan_broj_osig = NoviUpit(this, "Ukupan_broj_osig",
                                {"select count(1) as ukupanbroj", "from trajanje_osiguranja T",
                                 "where T.obveznici_obv_id LIKE :parOBVID||'%'", NOSILAC("T"), UTOKU("T")},
                                {{"parOBVID"}});
    // NVL turns a missing number of employees into 0 within the sum, but when no payer matches,
    // the sum itself is null. Inactive payers are included.
    Ukupan_broj_zaposlenih = NoviUpit(this, "Ukupan_broj_zaposlenih",
                                      {"select sum(NVL(O.broj_zaposlenih, 0)) as ukupanbrojzap", "from obveznici O",
                                       "where O.obv_id LIKE :parOBVID||'%'"},
                                      {{"parOBVID"}});

    // Ends the registrations in force of holders and family members alike, as there is no holder
    // condition. The dates bound to :kraj and :odjavadatum are how the next two queries recognise
    // these rows, so the same values, time of day included, must be bound there. With :kraj in the
    // past, a second run no longer finds the rows.
    OdjaviOsiguranikeZaObveznika =
        NoviUpit(this, "OdjaviOsiguranikeZaObveznika",
                 {"update trajanje_osiguranja T", "set tra_osig_krajosigdatum = :kraj,",
                  "    tra_osig_odjavadatum = :odjavadatum,", "    korisnik_odjava = :korisnik,",
                  "    sysdatum = :datumpromjene", "where T.obveznici_obv_id = :parobvid", UTOKU("T")},
                 {datum("kraj"), datum("odjavadatum"), {"korisnik"}, datum("datumpromjene"), {"parobvid"}});
    // The holders among the rows just signed off, found by the two dates; it therefore belongs
    // after the update. The atribut1 text is the one that PrijaviOsiguranika writes, and a row
    // without it is left out.
    OdjavljeniOsiguraniciObveznika = NoviUpit(
        this, "OdjavljeniOsiguraniciObveznika",
        {"select T.*, O.*", "from trajanje_osiguranja T, osiguranici O", "where T.osiguranici_nosiocosig = O.osig_id",
         NOSILAC("T"), "and T.atribut1 = 'BH OSIGURANO LICE'", "and T.obveznici_obv_id = :obveznik",
         "and T.tra_osig_krajosigdatum = :kraj", "and T.tra_osig_odjavadatum = :odjavadatum"},
        {datum("kraj"), datum("odjavadatum"), {"obveznik"}});
    // The family members signed off together with one holder: the person differs from the holder,
    // while payer and both dates agree. :parnosiocosig can be taken from a row of
    // OdjavljeniOsiguraniciObveznika.
    ClanoviPorodice =
        NoviUpit(this, "ClanoviPorodice",
                 {"select T.*", "from trajanje_osiguranja T", "where T.osiguranici_nosiocosig = :parnosiocosig",
                  "and T.osiguranici_osig_lice <> T.osiguranici_nosiocosig", "and T.obveznici_obv_id = :parobvid",
                  "and T.tra_osig_krajosigdatum = :krajosig", "and T.tra_osig_odjavadatum = :odjavadatum"},
                 {{"parnosiocosig"}, {"parobvid"}, datum("krajosig"), datum("odjavadatum")});
    // Columns and values match by position, so a column added to one list needs its value at the
    // same place in the other. For a holder, :parosigid and :parnosiocosig must be equal, since
    // the holder condition of the lists compares them. No end date is written, so the new
    // registration is open.
    PrijaviOsiguranika = NoviUpit(
        this, "PrijaviOsiguranika",
        {"insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_osig_lice, tra_osig_prijavadatum,",
         "  tra_osig_pocosigdatum, orgjedinice_orgjed_id, tra_osig_brojprijave, osiguranici_nosiocosig,",
         "  srodstva_sro_id, statusosig_sta_id, tra_osig_brojradsati, osnovezdro_osn_id, korisnik_prijava,",
         "  atribut1, atribut2, sysdatum)",
         "values (:parobvid, :parosigid, :prijavadatum, :pocosigdatum, :org_jed, :brojprijave, :parnosiocosig,",
         "  :parsroid, :parstaosigid, :brojradsati, :parosnid, :korisnik_prijavio, 'BH OSIGURANO LICE',",
         "  :trebapotvrdu, :datum)"},
        {{"parobvid"},
         {"parosigid"},
         datum("prijavadatum"),
         datum("pocosigdatum"),
         {"org_jed"},
         {"brojprijave"},
         {"parnosiocosig"},
         {"parsroid", ftInteger},
         {"parstaosigid", ftInteger},
         {"brojradsati", ftFloat},
         {"parosnid"},
         {"korisnik_prijavio"},
         {"trebapotvrdu"},
         datum("datum")});
    // every registration of the payer in force, holders and members of every kind
    PromjeniBrojRadnihSati = NoviUpit(this, "PromjeniBrojRadnihSati",
                                      {"update trajanje_osiguranja T", "set tra_osig_brojradsati = :brsati",
                                       "where T.obveznici_obv_id = :obveznik", UTOKU("T")},
                                      {{"brsati", ftFloat}, {"obveznik"}});

    // The value '1' makes the payer active for SearchQuery and NadjiPrvogObveznika; other values
    // hide it from both. It bypasses the post handlers, so this change is not logged by them.
    PostaviStatusObveznika = NoviUpit(this, "PostaviStatusObveznika",
                                      {"update obveznici", "set obv_status = :status", "where obv_id = :obveznik"},
                                      {{"status"}, {"obveznik"}});
    PostaviImaPromjeneStatus =
        NoviUpit(this, "PostaviImaPromjeneStatus",
                 {"update obveznici", "set obv_imapromjene = :imapromjene", "where obv_id = :obveznik"},
                 {{"imapromjene"}, {"obveznik"}});
    UpdateMZZOStatus =
        NoviUpit(this, "UpdateMZZOStatus", {"update obveznici", "set obv_mzzo = :mzzo", "where obv_id = :obvid"},
                 {{"mzzo"}, {"obvid"}});

    // Oracle puts nulls first in a descending sort; the NVL with a date far in the past sends
    // items without a period or statement date to the end instead. The join to vrsteprihoda keeps
    // out revenue kinds that are not public or not active.
    UplateDoprinosaObveznika = NoviUpit(
        this, "UplateDoprinosaObveznika",
        {"select STAV.komitenti_kom_id, ZAGL.izv_broj, ZAGL.sysdatum as datum_knjizenja, ZAGL.izv_izvoddatum,",
         "       STAV.stav_periodod, STAV.stav_perioddo, STAV.stav_iznospot as iznos, STAV.stav_opis,",
         "       STAV.opcine_opc_id, STAV.vrsteprihoda_prv_id, STAV.korisnik",
         "from izvod_head ZAGL, izvod_stavke STAV, vrsteprihoda V", "where STAV.izvod_head_izv_id = ZAGL.izv_id",
         "and STAV.komitenti_kom_id LIKE :OBVID||'%'", "and STAV.atribut1 <> 'DA'", JAVNI_PRIHOD,
         "order by NVL(STAV.stav_periodod, TO_DATE('31.12.1899', 'DD.MM.YYYY')) desc,",
         "         NVL(ZAGL.izv_izvoddatum, TO_DATE('31.12.1899', 'DD.MM.YYYY')) desc"},
        {{"OBVID"}});
    UplateDoprinosaObveznika->AfterOpen = [this](TDataSet *d) { UplateDoprinosaObveznikaAfterOpen(d); };
    UplateDoprinosaObveznika->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
        UplateDoprinosaObveznikaPostError(d, e, a);
    };
    UplateDoprinosaObveznika1 =
        NoviUpit(this, "UplateDoprinosaObveznika1",
                 {"select U.*", "from uplate_obveznika U", "where U.obveznici_obv_id LIKE :OBVID||'%'",
                  "order by U.DATUM_PODNOSENJA_PRIJAVE desc"},
                 {{"OBVID"}});
    // First step of three: the date found here is bound as :PARDATUM to the next two queries.
    // Without any payment the row still comes, with a null date.
    DatumZadnjeUplateDoprinosaQuery =
        NoviUpit(this, "DatumZadnjeUplateDoprinosaQuery",
                 {"select max(ZAGL.izv_izvoddatum) as zadnjidatumuplate", DOPRINOSI}, {{"OBVID"}});
    // Sums the items of that one date and returns text, so it is for display and not for
    // arithmetic. The separators are fixed in the call and do not depend on the session: 1234567.5
    // becomes '1.234.567,50'. Without items the result is null, and a sum with more than 15 digits
    // before the comma comes back as # signs.
    IznosZadnjeUplateQuery = NoviUpit(
        this, "IznosZadnjeUplateQuery",
        {"select TO_CHAR(sum(STAV.stav_iznospot), 'FM999G999G999G999G999D00', 'NLS_NUMERIC_CHARACTERS = '',.''')",
         "       as iznoszadnjeuplate", DOPRINOSI, "and ZAGL.izv_izvoddatum = :PARDATUM"},
        {{"OBVID"}, datum("PARDATUM")});
    // Not summed: it returns a row per statement item of that date, so a payment split into
    // several items gives several periods.
    PeriodZadnjeUplateQuery = NoviUpit(this, "PeriodZadnjeUplateQuery",
                                       {"select STAV.stav_periodod as periodod, STAV.stav_perioddo as perioddo",
                                        DOPRINOSI, "and ZAGL.izv_izvoddatum = :PARDATUM"},
                                       {{"OBVID"}, datum("PARDATUM")});
    // An item counts when its whole period lies within the given one: for 1 January to 31 March,
    // an item for February is added, one from 15 December to 15 January is not. The outer NVL
    // gives 0 when nothing matches, and items without a period are left out.
    UplateUPeriodu =
        NoviUpit(this, "UplateUPeriodu",
                 {"select NVL(sum(NVL(STAV.stav_iznospot, 0)), 0) as iznosuplate",
                  "from izvod_stavke STAV, vrsteprihoda V", "where STAV.komitenti_kom_id LIKE :parOBVID||'%'",
                  JAVNI_PRIHOD, "and STAV.stav_periodod >= :datumod", "and STAV.stav_perioddo <= :datumdo"},
                 {{"parOBVID"}, datum("datumod"), datum("datumdo")});

    PromjenePodatakaObveznika = NoviUpit(this, "PromjenePodatakaObveznika",
                                         {"select P.obv_stari_id, P.obv_novi_id, P.obv_vrstapromjene, P.obv_stari_rb,",
                                          "       P.obv_opispromjene, P.sysdatum, P.korisnik",
                                          "from obveznici_promjene P", "where P.obv_novi_id LIKE :parOBVID||'%'"},
                                         {{"parOBVID"}});
    ObvezniciPromjene = NoviUpit(this, "ObvezniciPromjene",
                                 {"select obveznici_promjene.*, obveznici_promjene.rowid", "from obveznici_promjene"});
    InsertObvezniciPromjene = noviUpdate(this, "InsertObvezniciPromjene", "OBVEZNICI_PROMJENE", ObvezniciPromjene);
    // Former numbers of the payer. A change that kept the number has the same old and new one and
    // is skipped; distinct lists a number once even after several changes.
    StariMBObveznikaQuery = NoviUpit(this, "StariMBObveznikaQuery",
                                     {"select distinct P.obv_stari_id", "from obveznici_promjene P",
                                      "where P.obv_novi_id = :parOBVID", "and P.obv_stari_id <> P.obv_novi_id"},
                                     {{"parOBVID"}});

    // The four queries whose rows are edited share the handlers named after ObvezniciQuery, which
    // is why those tell the data sets apart by the one passed to them.
    for (TOCIQuery *q : {ObvezniciQuery, AktivnoTrajObvQuery, TransRacunQuery, ObvezniciPromjene}) {
        q->AfterPost = [this](TDataSet *d) { ObvezniciQueryAfterPost(d); };
        q->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) { ObvezniciQueryPostError(d, e, a); };
    }
    // Besides the statements that write, this takes in counts and lookups: Oracle shows
    // uncommitted changes only to the transaction that made them, so BrojOsiguranika can reflect a
    // sign-off before it is committed. A query that must see such changes belongs in this list.
    for (TOCIQuery *q : {ObvezniciQuery,
                         AktivnoTrajObvQuery,
                         TransRacunQuery,
                         ObvezniciPromjene,
                         OdjaviOsiguranikeZaObveznika,
                         OdjavljeniOsiguraniciObveznika,
                         PrijaviOsiguranika,
                         ZadnjaPrijavaObveznika,
                         PostaviStatusObveznika,
                         PostaviImaPromjeneStatus,
                         UpdateMZZOStatus,
                         PromjeniBrojRadnihSati,
                         MBQuery,
                         ObvPoMBQuery,
                         BrojSlogovaZaSearchQuery,
                         BrojPrijavljenihOsiguranikaQuery,
                         BrojOsiguranika,
                         BrojPrijavljenihOsiguranikaUPeriodu,
                         DatumZadnjeUplateDoprinosaQuery,
                         UplateUPeriodu,
                         PromjenePodatakaObveznika,
                         StariMBObveznikaQuery,
                         BrojSlogovaTrRacun})
        q->SetTransactionManager(TMObveznici);
}

// Fills in the starting values of a new payer, so it is active from the outset. The number obv_id
// is not set and has to come from the entry.
void TDMObv::ObvezniciQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
    DataSet->FieldByName("DRZAVE_DRZ_ID")->SetAsString("070");
    DataSet->FieldByName("OBV_IMAPROMJENE")->SetAsString("0");
    DataSet->FieldByName("OBV_STATUS")->SetAsString("1");
    DataSet->FieldByName("OBV_MZZO")->SetAsString("0");
}

// Done after opening, when the fields are there to be looked up by name.
void TDMObv::ObvezniciQueryAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("ZIP_ZIP_ID")->SetAlignment(taLeftJustify);
}

// Logs and does not commit, so several posts can be committed or rolled back together.
void TDMObv::ObvezniciQueryAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

// Records the error with the name of the data set, as four queries report here. Action is left as
// it came, so the usual error handling goes on.
void TDMObv::ObvezniciQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    ZapisiGreskuULog("DMObveznici", "ObvezniciQueryPostError", E.Message, "DataSet = " + DataSet->Name());
}

// A refused delete is told in the operator's words, and the row stays.
void TDMObv::ObvezniciQueryDeleteError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action)
{
    // The general message, kept when the error is neither of the two recognised below.
    String poruka = "Brisanje podatka nije moguće izvršiti.";
    // ORA-02292 means that child rows still refer to this one, ORA-01031 that the database user
    // lacks the privilege. The codes are sought in the message because its wording can change with
    // the language.
    if (sadrzi(E.Message, "ORA-02292"))
        poruka =
            "Brisanje podatka nije moguće izvršiti, jer u drugim tabelama\npostoje slogovi  sa referencom na ovaj podatak.";
    else if (sadrzi(E.Message, "ORA-01031"))
        poruka = "Brisanje podatka nije moguće izvršiti, jer nemate dovoljno prava za to.";
    MessageDlg(poruka, mtError, {mbOK});
    // The log gets the original database message, not the text shown to the operator.
    ZapisiGreskuULog("DMObveznici", "ObvezniciQueryDeleteError", E.Message, "DataSet = " + DataSet->Name());
    // Abort ends the delete silently; the operator has already been told, and daFail would show
    // the error a second time.
    Action = daAbort;
}

// Limits the account number to digits, so that an entry such as 123-45 is refused at the dash.
void TDMObv::TransRacunQueryAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("OBVTR_RACUN")->SetValidChars(TFieldChars("0123456789"));
}

void TDMObv::TransRacunQueryNewRecord(TDataSet *DataSet) { DataSet->FieldByName("OBVTR_VRSTA")->SetAsString("0"); }

void TDMObv::UplateDoprinosaObveznikaAfterOpen(TDataSet *DataSet)
{
    // A setting of the whole program, not of this query: other currency fields show KM from then
    // on as well, and closing the query does not restore the old value.
    FormatSettings().CurrencyString = "KM";
    // The class of the field depends on the type the database reports for the column; if it is not
    // a float field the cast gives null and the amount keeps its plain format.
    if (auto *amount = dynamic_cast<TFloatField *>(DataSet->FieldByName("iznos")))
        amount->SetCurrency(true);
}

// Lets the error go on to the caller and the operator, without logging it as the shared post
// handler does.
void TDMObv::UplateDoprinosaObveznikaPostError(TDataSet *, EDatabaseError &, TDataAction &Action) { Action = daFail; }

// Affects only how the number is shown; the count itself is read as before.
void TDMObv::BrojOsiguranikaAfterOpen(TDataSet *DataSet)
{
    DataSet->FieldByName("brojosiguranika")->SetAlignment(taCenter);
}
