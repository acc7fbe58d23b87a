// The code-list windows' and lookups' own SQL, translated as the client library does, runs on
// this schema and finds the seeded rows: key types, text binds against number keys, number
// literals against the text status flags, DECODE by language.
#include "query_cases.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

namespace {

using dbtest::QueryCase;

// Each entry holds a statement, its binds, a column and that column's values in row order. Bind
// names are keyed in upper case however the SQL spells them, so :ParKantonId is PARKANTONID. Lists
// follow the statement's own order by: the 1011 services come as 101102, 101103, 101101 because
// they sort by zdrusl_nazivh, not by id. An empty list means that no row may match, whereas
// "<null>" is a row whose value is NULL: language 3 fits neither branch of the osnovezdro DECODE,
// which has no default.
const QueryCase kCases[] = {
    {"select statusosig.* ,statusosig.rowid from statusosig where sta_status = '1'",
     {},
     "sta_id",
     {"1", "2", "3", "4", "5", "6", "7"}},
    {"select count (*) as brojac from Strucne_Spreme", {}, "brojac", {"10"}},
    {"select kan_naziv  from kantoni where ((kan_status = '1') and (kan_id = :ParKantonId))",
     {{"PARKANTONID", "09"}},
     "kan_naziv",
     {"Kanton Sarajevo"}},
    {"select opc_naziv  from opcine where ((opc_status = '1') and (opc_id = :ParOpcinaId)) ",
     {{"PAROPCINAID", "056"}},
     "opc_naziv",
     {"Mostar"}},
    {"select grupebol.*, grupebol.rowid from grupebol \nwhere \ngbol_status = '1' and \ngbol_id =   :IzborGrupe",
     {{"IZBORGRUPE", "IX"}},
     "gbol_opseg",
     {"I00-I99"}},
    {"select djelatnosti.*, djelatnosti.rowid  \nfrom djelatnosti  where \nlength(dje_id) = 3 \n"
     "and substr(dje_id, 1,2 ) = :ParNivo1 \norder by dje_id",
     {{"PARNIVO1", "86"}},
     "dje_id",
     {"861", "862"}},
    {"select zanimanja.* , zanimanja.rowid  \nfrom zanimanja  where ((length(zan_id) = 7) or (length(zan_id) = 8)) and \n"
     "substr(zan_id, 1, 4) =:ParNivo4 \norder by zan_id",
     {{"PARNIVO4", "7122"}},
     "zan_id",
     {"7122.01", "7122.011"}},
    {"select zdrusluge.*, zdrusluge.rowid from zdrusluge  where length(zdrusl_id) = 6 and "
     "substr(zdrusl_id, 1, 4)  = :ParamNivo3 order by zdrusl_nazivh",
     {{"PARAMNIVO3", "1011"}},
     "zdrusl_id",
     {"101102", "101103", "101101"}},
    {"select bod_id, bod_opis_h, bod_opis_b, bod_vri  from bodovi where ((bod_status = '1') and ( bod_id = :ParBodId)) ",
     {{"PARBODID", "2"}},
     "bod_vri",
     {"0.6000"}},
    {"select ese_id, ese_opis_h, ese_opis_b, ese_skrn  from esencijalnost\n"
     " where ((ese_status = 1) and (ese_id = :ParEseId)) ",
     {{"PARESEID", "1"}},
     "ese_skrn",
     {"A"}},
    {"select zdrusl_id, zdrusl_nazivh, zdrusl_nazivb, zdrusl_brbodova,bodovi_bod_id  from zdrusluge\n"
     " where ((zdrusl_status = 1) and (zdrusl_id = :ParZdruslugeId)) ",
     {{"PARZDRUSLUGEID", "201101"}},
     "zdrusl_brbodova",
     {"35"}},
    {"select pro_id, pro_naziv, pro_status from proizlijekova\n where ((pro_status = '1') and (pro_id = :ParProId)) ",
     {{"PARPROID", "4"}},
     "pro_naziv",
     {"Krka d.d. Novo mesto"}},
    {"select lij_atcid || '  ' || lij_id as id, lijekovi.*  , lijekovi.rowid  from lijekovi where length(lij_atcid) = 7 "
     "and substr(lij_atcid, 1,5) = :ParamNivo3  and lij_id <> '000' order by lij_atcid, lij_id",
     {{"PARAMNIVO3", "J01CA"}},
     "id",
     {"J01CA04  001", "J01CA04  002"}},
    {"select decode(:parJEZIK, 2, srodstva.sro_naziv_h, srodstva.sro_naziv_b) as sro_naziv\nfrom srodstva\n"
     "where sro_id = :parSROID\nand ((sro_status = '1')\n    or (1 = :modrada))",
     {{"PARJEZIK", "2"}, {"PARSROID", "2"}, {"MODRADA", "0"}},
     "sro_naziv",
     {"Izvanbračni partner"}},
    {"select decode(:parJEZIK, 2, statusosig.sta_naziv_h, statusosig.sta_naziv_b) as sta_naziv\nfrom statusosig\n"
     "where sta_id = :parSTAID\nand ((sta_status = '1')\n    or (1 = :modrada))",
     {{"PARJEZIK", "1"}, {"PARSTAID", "8"}, {"MODRADA", "0"}},
     "sta_naziv",
     {}},
    {"select decode(:parJEZIK, 1, osn_naziv_b, 2, osn_naziv_h) naziv\nfrom osnovezdro\nwhere osn_id = :parOSNID\n"
     "and ((osn_status = '1')\n    or (1 = :modrada))",
     {{"PARJEZIK", "3"}, {"PAROSNID", "ZHO"}, {"MODRADA", "1"}},
     "naziv",
     {"<null>"}},
    {"select DECODE(:parJEZIK, 1, VUST_NAZIV_B, 2, VUST_NAZIV_H) NAZIV\nfrom VRSTAUST\nwhere VUST_ID = :parVUSTID\n"
     "and  ((VUST_STATUS = '1')\n    or (1 = :modrada))",
     {{"PARJEZIK", "2"}, {"PARVUSTID", "5"}, {"MODRADA", "0"}},
     "naziv",
     {"Ljekarna"}},
    {"select ZIP.*\nfrom ZIP\nwhere ZIP_ID = :parZIPID\nand ((ZIP_STATUS = '1')\n    or (1 = :modrada))",
     {{"PARZIPID", "30"}, {"MODRADA", "0"}},
     "zip_kod",
     {"88000"}},
    {"select *\nfrom zip\nwhere zip_kod = :parZIPKOD\nand ((zip_status = '1')\n    or (1 = :modrada))",
     {{"PARZIPKOD", "71000"}, {"MODRADA", "0"}},
     "zip_posta",
     {"Sarajevo", "Sarajevo - Novo Sarajevo", "Sarajevo - Novi Grad", "Sarajevo - Stari Grad"}},
    {"select STRUCNE_SPREME.*\nfrom strucne_spreme\nwhere ID = :parSSID\nAND 1 = :modrada",
     {{"PARSSID", "6"}, {"MODRADA", "1"}},
     "sifra",
     {"SSS"}},
    {"select STRUCNE_SPREME.*\nfrom strucne_spreme\nwhere ID = :parSSID\nAND 1 = :modrada",
     {{"PARSSID", "6"}, {"MODRADA", "0"}},
     "sifra",
     {}},
    {"select *\nfrom korisnici\nwhere kor_username = :parUser",
     {{"PARUSER", "OPERATER"}},
     "kor_prezimeime",
     {"Amra Hodžić"}},
    {"select privilege \nfrom privilegije \nwhere grantee = :PARUSER and \ntable_name = :PARDOKUMENT",
     {{"PARUSER", "OPERATER"}, {"PARDOKUMENT", "ZIP"}},
     "privilege",
     {"SELECT", "INSERT", "UPDATE"}},
};

// Some cases work as pairs. The strucne_spreme statement runs twice with ID 6: modrada 1 makes 1 =
// :modrada true and finds SSS, modrada 0 makes it false and finds nothing. In the lookups by
// language the same bind lifts the status test instead: statusosig 8 with modrada 0 is found only
// with status '1', and the empty list agrees with the first case, where the rows of that status
// are 1 to 7. In the zanimanja case 7122.01 has seven characters and 7122.011 eight, so both
// halves of its or are needed.
TEST(ModuleQueries, RunOnTheSchemaAndFindTheSeededRows)
{
    // The cases are all selects, so one database serves them in any order. The array converts to a
    // span that carries its length, so a new case needs just an entry above. A wrong value fails
    // its own case and the next one still runs.
    dbtest::expectQueryResults(testkit::freshDatabase("db_queries"), kCases);
}

}  // namespace
