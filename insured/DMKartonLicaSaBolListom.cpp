/*
 * Builds the queries behind the card of persons with a sick list, who appear in two tables: the
 * holder in bolesnickilist, the members in trajanje_osiguranja. Unions bring the two together in
 * the sick lists, the other persons on a list and the number look-up, so the card can treat holder
 * and member alike. The person's own row is the one query here that is not made read-only; the
 * rest pass through a small helper that locks them. Upiti then hands the card its set.
 */
#include "insured/DMKartonLicaSaBolListom.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "insured/OsobaKartona.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <vector>

// Stays null until the code that creates the module assigns it; the constructor does not.
TDMKartonSaBolListom *DMKartonSaBolListom = nullptr;

namespace {

using Linije = std::vector<const char *>;

// Continues a where clause that has already begun, and expects the sick list under the alias BL,
// which both halves of the union use. A sick list without an end is read as ending tomorrow and so
// counts as in force.
const char *const UToku[] = {"and (SYSDATE BETWEEN", "BL.LIS_POCOSIGDATUM AND NVL(BL.LIS_KRAJOSIGDATUM, SYSDATE+1))"};

// The sick lists the person (:parNOSIOC) holds, and those he is a member on with his own row;
// only those in force when `vazeci`.
Linije bolListovi(bool vazeci)
{
    // Both halves of the union must give the same number of columns in the same order, so the
    // member columns are filled with null here. The names of the result come from this first half,
    // which is why the aliases stand here; a column added to one half needs its partner in the
    // other.
    Linije sql = {"select BL.*,",
                  "null as TRA_OSIG_PRIJAVADATUM,",
                  "null as TRA_OSIG_POCOSIGDATUM,",
                  "null as TRA_OSIG_KRAJOSIGDATUM,",
                  "null as TRA_OSIG_BROJPRIJAVE,",
                  "BL.OSIGURANICI_OSIG_INOID as OSIGURANICI_NOSIOCOSIG,",
                  "null as SRODSTVA_SRO_ID,",
                  "BL.OSNOVEZDRO_OSN_ID as TRA_OSNOV,",
                  "null as KORISNIK_PRIJAVA",
                  "from bolesnickilist BL",
                  "where BL.OSIGURANICI_OSIG_INOID = :parNOSIOC"};
    // Has to go in before the word union: each half has its own where clause, and a condition
    // added later would limit the members' half alone.
    if (vazeci)
        sql.insert(sql.end(), std::begin(UToku), std::end(UToku));
    // In this half :parNOSIOC is the person as a member, not as the holder, so one parameter
    // serves both halves. A member's row finds its sick list by holder and number together: a row
    // under holder H with TRA_OSIG_BROJPRIJAVE 57 matches the list of H whose LIS_ID is 57, and
    // not list 58 of the same holder. Plain union also drops rows that are equal in every column.
    const Linije clan = {"union",
                         "select BL.*,",
                         "T.TRA_OSIG_PRIJAVADATUM,",
                         "T.TRA_OSIG_POCOSIGDATUM,",
                         "T.TRA_OSIG_KRAJOSIGDATUM,",
                         "T.TRA_OSIG_BROJPRIJAVE,",
                         "T.OSIGURANICI_NOSIOCOSIG,",
                         "T.SRODSTVA_SRO_ID,",
                         "T.OSNOVEZDRO_OSN_ID as TRA_OSNOV,",
                         "T.KORISNIK_PRIJAVA",
                         "from bolesnickilist BL, trajanje_osiguranja T",
                         "where T.OSIGURANICI_OSIG_LICE = :parNOSIOC",
                         "and T.atribut1 = 'LICE S BOLESNICKIM LISTOM'",
                         "and T.OSIGURANICI_NOSIOCOSIG = BL.OSIGURANICI_OSIG_INOID",
                         "AND T.TRA_OSIG_BROJPRIJAVE=BL.LIS_ID"};
    sql.insert(sql.end(), clan.begin(), clan.end());
    // The dates of the sick list decide here as well; those of the member's own row are returned
    // but not tested.
    if (vazeci)
        sql.insert(sql.end(), std::begin(UToku), std::end(UToku));
    // Sorts the whole union, so it must be the last piece and may name just a column of the
    // result, here one that comes from BL.*.
    sql.push_back("order by lis_pocosigdatum desc");
    return sql;
}

// Returns the query it was given, so that creating, locking and storing it can stand in one
// expression.
TOCIQuery *citanje(TOCIQuery *upit)
{
    upit->SetReadOnly(true);
    return upit;
}

}  // namespace

TDMKartonSaBolListom::TDMKartonSaBolListom(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMKartonSaBolListom");
    const TOsobaKartona osoba = NovaOsobaKartona(
        this, "TMInoOsigLica", "OsiguranaLicaQuery",
        {"select O.*,", "O.rowid", "from osiguranici O", "where O.osig_id = :osiguranik "}, "UpdateOsiguranaLica");
    TMInoOsigLica = osoba.TM;
    OsiguranaLicaQuery = osoba.Osoba;
    UpdateOsiguranaLica = osoba.Azuriranje;
    // the person is the only row the card writes: his posts are logged
    OsiguranaLicaQuery->AfterPost = [](TDataSet *d) { ZapisiSlogULog(d); };
    // The handler bears the name of the member list but serves the person's query, as
    // ClanoviPorodiceQuery is read-only and posts nothing.
    OsiguranaLicaQuery->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
        ClanoviPorodiceQueryPostError(d, e, a);
    };

    // The two lists differ just in the date condition, so they come from one builder and have the
    // same columns. This one keeps the sick lists in force; the next takes all of them.
    BolListoviObveznika = citanje(NoviUpit(this, "BolListoviObveznika", bolListovi(true), {"parNOSIOC"}));
    SveInoPrijaveQuery = citanje(NoviUpit(this, "SveInoPrijaveQuery", bolListovi(false), {"parNOSIOC"}));

    // The person's number alone is not enough, as he may be a member under several holders. The
    // institution and the holder of the sick list shown narrow it to the rows under that pair.
    InoTrajOsigQuery = citanje(
        NoviUpit(this, "InoTrajOsigQuery",
                 {"select T.*, T.rowid", "from trajanje_osiguranja T", "where T.OSIGURANICI_OSIG_LICE = :parJMBG",
                  "and (SYSDATE BETWEEN", "T.TRA_OSIG_POCOSIGDATUM AND NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE+1))",
                  "and T.OBVEZNICI_OBV_ID = :krankkasa", "and T.OSIGURANICI_NOSIOCOSIG = :parNOSIOC",
                  "and T.atribut1 = 'LICE S BOLESNICKIM LISTOM'"},
                 {"parJMBG", "krankkasa", "parNOSIOC"}));

    // The members under the holder, and the holder from his sick list; never the person himself.
    ClanoviPorodiceQuery = citanje(NoviUpit(this, "ClanoviPorodiceQuery",
                                            {"select O.OSIG_ID, O.OSIG_IME, O.OSIG_PREZIME,",
                                             "T.OSIGURANICI_NOSIOCOSIG,",
                                             "T.TRA_OSIG_POCOSIGDATUM, T.TRA_OSIG_KRAJOSIGDATUM,",
                                             "T.OSNOVEZDRO_OSN_ID, T.SRODSTVA_SRO_ID",
                                             "from osiguranici O, trajanje_osiguranja T",
                                             "where O.osig_id = T.osiguranici_osig_lice",
                                             "and T.atribut1 = 'LICE S BOLESNICKIM LISTOM'",
                                             "and T.osiguranici_nosiocosig = :parNOSIOC",
                                             "and T.obveznici_obv_id = :parOBVEZNIK",
                                             "and T.tra_osig_prijavadatum = :parPRIJAVA",
                                             "and T.osiguranici_osig_lice <> :parOSIGID",
                                             "and O.osig_status <> '6'",
                                             "union",
                                             "select O2.OSIG_ID, O2.OSIG_IME, O2.OSIG_PREZIME,",
                                             "t2.OSIGURANICI_OSIG_INOID,",
                                             "t2.LIS_POCOSIGDATUM, t2.LIS_KRAJOSIGDATUM,",
                                             "t2.OSNOVEZDRO_OSN_ID, null",
                                             "from osiguranici O2, bolesnickilist t2",
                                             "where O2.osig_id = t2.osiguranici_osig_inoid",
                                             "and t2.osiguranici_osig_inoid = :parNOSIOC",
                                             "and t2.krank_kasa_id = :parOBVEZNIK",
                                             "and to_date(t2.atribut2) = :parPRIJAVA",
                                             "and t2.osiguranici_osig_inoid <> :parOSIGID",
                                             "and O2.osig_status <> '6'"},
                                            {"parNOSIOC", "parOBVEZNIK", {"parPRIJAVA", ftDateTime}, "parOSIGID"}));

    // The aliases give the sick list's columns the names that the registration table uses, so the
    // card reads the result as it does on the other cards. The latest date comes from the members'
    // rows: with members received on 3 February and 10 April, the sick list whose ATRIBUT2 reads
    // 10 April is returned. A holder without members gets no row, since the maximum of nothing is
    // null and equals no date. TO_DATE has no format here, so the text must follow the session's
    // date format.
    DatumZadnjePrijaveQuery = citanje(
        NoviUpit(this, "DatumZadnjePrijaveQuery",
                 {"select t.KRANK_KASA_ID as obveznici_obv_id,", "t.OSIGURANICI_OSIG_INOID as osiguranici_nosiocosig,",
                  "TO_DATE(t.atribut2) as tra_osig_prijavadatum", "from bolesnickilist t",
                  "where t.osiguranici_osig_inoid = :parOSIGID", "and TO_DATE(t.atribut2) = (",
                  "select max(t1.tra_osig_prijavadatum)", "from trajanje_osiguranja t1",
                  "where t1.atribut1 = 'LICE S BOLESNICKIM LISTOM'",
                  "and (t1.osiguranici_osig_lice = :parOSIGID or t1.osiguranici_nosiocosig = :parOSIGID)",
                  "and t1.osiguranici_nosiocosig = t.osiguranici_osig_inoid)"},
                 {"parOSIGID"}));

    // Which of several numbers comes first is ours to choose: the lowest.
    NadjiPrviQuery = citanje(
        NoviUpit(this, "NadjiPrviQuery",
                 {"select T.osiguranici_osig_lice as osig_id", "from trajanje_osiguranja T",
                  "where T.osiguranici_osig_lice LIKE :parPOCETAK||'%'", "and T.atribut1 = 'LICE S BOLESNICKIM LISTOM'",
                  "union", "select BL.osiguranici_osig_inoid", "from bolesnickilist BL",
                  "where BL.osiguranici_osig_inoid LIKE :parPOCETAK||'%'", "order by 1"},
                 {"parPOCETAK"}));

    // Options not named here keep their defaults. Named ones must stand in the order in which the
    // structure declares them, or the code does not compile.
    Dokumenti = NoviUpitiDokumenata(
        this, {.UplateInoUstanova = true, .IznosTekstom = true, .IzvanKantona = false, .SvaOdobrenjaPomagala = true});
}

void TDMKartonSaBolListom::ClanoviPorodiceQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    // The data set's name goes into the entry because the method's own name does not say which
    // query failed. The action is not changed.
    ZapisiGreskuULog("DMKartonLicaSaBolListom", "ClanoviPorodiceQueryPostError", E.Message,
                     "DataSet = " + DataSet->Name());
}

TUpitiKartona TDMKartonSaBolListom::Upiti() const
{
    // The third place, the registrations in force, is taken by the sick lists in force.
    // InoTrajOsigQuery is not part of the set and is reached through the module itself.
    return {TMInoOsigLica,      OsiguranaLicaQuery,      BolListoviObveznika, NadjiPrviQuery,
            SveInoPrijaveQuery, DatumZadnjePrijaveQuery, ClanoviPorodiceQuery};
}
