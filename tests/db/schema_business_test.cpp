// The business tables as the windows use them: every table, column, key and sequence that they
// name, with a type the client library reads as the windows expect (text, number, date, long
// text); the foreign keys the key-change tool switches off by name; the cascades of the payment
// files; keys that come from sequences whatever the client sends.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

using dbtest::Rows;
using dbtest::Session;

// One expected table or view, written as strings that the column test takes apart. The name
// carries no schema, because the queries put "developer." in front of it.
struct Table {
    const char *name;
    // The columns are joined by commas without spaces, to equal what string_agg builds. Their
    // order is that of the key, so moving a column within the key fails the test even when the set
    // stays the same.
    const char *key;      // primary-key columns in order; "" when the table has none
    // Entries are split at white space and each one at its first slash, so osig_id/t asks for a
    // column osig_id of a text type. A listed column that the table lacks fails the test; a column
    // that is not listed here goes unnoticed.
    const char *columns;  // name/type: t text, n number, d date (oracle.date), l long text
};

// Adjacent string literals are joined with nothing between them, so each line of a column list but
// the last must end in a space. Without it osig_datrodjenja/d and osig_spol/t would run together,
// and the test would look for osig_datrodjenja with the type "dosig_spol/t" and skip osig_spol. An
// empty key is used for views, such as sviosiguranici, as well as for tables without a primary
// key.
const Table kTables[] = {
    {"osiguranici", "osig_id",
     "osig_id/t osig_ime/t osig_prezime/t osig_imeroditelja/t osig_djevprezime/t osig_datrodjenja/d "
     "osig_spol/t drzave_drz_id/t zip_zip_id/n osig_ulicaibr/t osig_status/t osig_imapromjene/t "
     "orgjedinice_orgjed_id/t zanimanja_zan_id/t strucne_spreme_id/n osig_napomena/t atribut1/t atribut3/t "
     "osig_inoid/t lib/t kontakt_adresa_ulica/t kontakt_adresa_broj/t kontakt_adresa_mjesto/t email/t "
     "korisnik/t sysdatum/d"},
    {"trajanje_osiguranja", "",
     "obveznici_obv_id/t osiguranici_nosiocosig/t osiguranici_osig_lice/t tra_osig_prijavadatum/d "
     "tra_osig_pocosigdatum/d tra_osig_krajosigdatum/d tra_osig_odjavadatum/d tra_osig_brojprijave/t "
     "tra_osig_brojodjave/t tra_osig_brojradsati/n srodstva_sro_id/n statusosig_sta_id/n osnovezdro_osn_id/t "
     "orgjedinice_orgjed_id/t korisnik_prijava/t korisnik_promjena/t korisnik_odjava/t sysdatum/d atribut1/t "
     "atribut2/t atribut3/t atribut4/t atribut5/t atribut6/t atribut7/t zanimanja_zan_id/t strucne_spreme_id/n "
     "opc_id/t bruto_placa/n rjesenje_broj/t rjesenje_datum/d"},
    {"osiguranici_promjene", "osig_promjena_id",
     "osig_promjena_id/n osig_stari_id/t osig_novi_id/t osig_vrstapromjene/t osig_opispromjene/t osig_ime/t "
     "osig_prezime/t sysdatum/d korisnik/t upisano/d"},
    {"bolesnickilist", "lis_id",
     "lis_id/t krank_kasa_id/t osiguranici_osig_inoid/t osnovezdro_osn_id/t lis_potbroj/t lis_potdatum/d "
     "lis_pocosigdatum/d lis_krajosigdatum/d lis_status/t atribut1/t atribut2/t atribut3/t sysdatum/d "
     "korisnik/t"},
    {"legitimacije", "leg_id",
     "leg_id/t osiguranici_osig_id/t leg_izdav_datum/d leg_prestanakdatum/d leg_status/t korisnik/t sysdatum/d"},
    {"ovjerelegitimacija", "ovj_id", "ovj_id/n legitimacije_leg_id/t ovj_ovjeradatum/d sysdatum/d"},
    {"uplate_po_osiguranicima", "",
     "obveznici_obv_id/t osiguranici_osig_id/t porezni_period/t isplata_za_mjesec/t isplata_za_godinu/t "
     "datum_isplate/d iznos_doprinosa/n iznos_doprinosa_obv/n korisnik/t sysdatum/d"},
    {"clanovi_privremeni", "",
     "cla_jmbg/t cla_ime/t cla_prezime/t srodstva_sro_id/n cla_od/d cla_do/d cla_status/t potvrda/t korisnik/t "
     "rowid_trajanja/t"},
    {"studpotvrde", "stu_id",
     "stu_id/n osiguranici_osig_id/t stu_potbroj/t vrstepot_potv_id/t stu_pocdatum/d stu_krajdatum/d "
     "stu_status/t sysdatum/d korisnik/t stu_poslovnica/t"},
    {"obiteljska", "obi_id",
     "obi_id/t osiguranici_osig_id/t obi_izdav_datum/d obi_prestanakdatum/d obi_status/t sysdatum/d korisnik/t "
     "atribut1/t atribut2/t atribut3/t atribut4/t atribut5/t lijecnici_lijec_id/t"},
    {"sviosiguranici", "",
     "osig_id/t osig_inoid/t osig_prezime/t osig_ime/t obveznici_obv_id/t osig_nosioc/t "
     "orgjedinice_orgjed_id/t osig_pocosigdatum/d osig_krajosigdatum/d srodstva_sro_id/n osig_status/t "
     "osnovezdro_osn_id/t sysdatum/d korisnik/t"},
    {"obveznici", "obv_id",
     "obv_id/t obv_rb/t obv_naziv/t obv_skrn/t obv_ulicaibr/t zip_zip_id/n drzave_drz_id/t "
     "djelatnosti_dje_id/t vrsteobv_vob_id/t orgjedinice_orgjed_id/t obv_zirorn/t obv_imapromjene/t "
     "obv_status/t obv_mzzo/t telefon/t atribut1/t opc_id/t naselje/t datum_djelatnosti/d broj_zaposlenih/n "
     "korisnik/t sysdatum/d"},
    {"obveznici_promjene", "obv_promid",
     "obv_promid/n obv_stari_id/t obv_novi_id/t obv_vrstapromjene/t obv_stari_rb/t obv_opispromjene/t "
     "sysdatum/d korisnik/t upisano/d"},
    {"trajanja_obveznika", "tra_obv_id",
     "tra_obv_id/n obveznici_obv_id/t tra_obv_rb/t tra_obv_prijavadatum/d tra_obv_pocdatum/d "
     "tra_obv_odjavadatum/d tra_obv_krajdatum/d korisnik/t sysdatum/d"},
    {"obvtransracuni", "obvtr_id",
     "obvtr_id/n obvtr_racun/t obvtr_vrsta/t obvtr_opis/t banke_ban_id/t obveznici_obv_id/t sysdatum/d "
     "korisnik/t"},
    {"ras_file_t", "rast_datotekaime",
     "rast_datotekaime/t rast_tipzapisa/t rast_banke_id/t rast_kantoni_id/t rast_iznosukupno/n "
     "rast_brojsumzapisa/n rast_komentar/t sysdatum/d rast_mijenjan/n rast_greska/n"},
    {"ras_file_s", "ras_file_t_rast_datotekaime,rass_redbroj",
     "ras_file_t_rast_datotekaime/t rass_redbroj/n rass_tipzapisa/t rass_opcine_id/t rass_vrsteprihoda_id/t "
     "rass_iznosukupno/n rass_brojdetzapisa/n sysdatum/d rass_greska/n"},
    {"ras_file_p", "ras_file_t_rast_datotekaime,ras_file_s_rassredbroj,rasp_redbroj",
     "ras_file_t_rast_datotekaime/t ras_file_s_rassredbroj/n rasp_redbroj/n rasp_tipzapisa/t "
     "rasp_posiljaoc_id/t rasp_uputnibrojtrans/t rasp_obveznici_id/t rasp_pocetakdatum/d rasp_krajdatum/d "
     "rasp_uplatadatum/d rasp_uplataiznos/n rasp_transracunpos/t rasp_uplatniracun/t rasp_vrstauplate/t "
     "rasp_budzetskaorg/t rasp_posiljaocime/t rasp_pozivnabroj/t rasp_importovan/t sysdatum/d rasp_mijenjan/n "
     "rasp_greska/n"},
    {"ras_sporno_head", "izv_broj",
     "izv_broj/t izv_id/n izv_izvoddatum/d orgjedinice_orgjed_id/t izv_transracunzzo/t izv_iznosdug/n "
     "izv_iznospot/n izv_brojdug/n izv_brojpot/n izv_brojstavki/n korisnici_kor_username/t valute_val_id/n "
     "kurs_kurs_id/n izv_likvidiran/n izv_status/n sysdatum/d korisnik/t"},
    {"ras_sporno_stavke", "stav_id",
     "stav_id/n rassp_head_izv_broj/t izvod_head_izv_id/n vrstedok_dokv_id/t stav_transracunkom/t "
     "komitenti_kom_id/t stav_iznosdug/n stav_iznospot/n stav_periodod/d stav_perioddo/d stav_pozivnabroj/t "
     "opcine_opc_id/t vrsteprihoda_id/t budzorg_budz_id/t drzave_drz_id/t stav_kurs/n stav_nazivobv/t "
     "sysdatum/d korisnik/t"},
    {"izvod_head", "izv_id",
     "izv_id/n izv_broj/t izv_izvoddatum/d orgjedinice_orgjed_id/t izv_transracunzzo/t izv_iznospot/n "
     "izv_iznosdug/n izv_pocbilkon/n izv_zavbilkon/n izv_brojstavki/n izv_brojpot/n izv_brojdug/n "
     "korisnici_kor_username/t valute_val_id/n kurs_kurs_id/n izv_likvidiran/n izv_status/n izv_zakljucen/n "
     "ras_izvod/t izv_izras/t korisnik/t sysdatum/d"},
    {"izvod_stavke", "stav_id",
     "stav_id/n izvod_head_izv_id/n vrstedok_dokv_id/t komitenti_kom_id/t stav_transracunkom/t stav_opis/t "
     "stav_iznospot/n stav_iznosdug/n stav_periodod/d stav_perioddo/d stav_pozivnabroj/t stav_pozivnabrojr/t "
     "opcine_opc_id/t vrsteprihoda_prv_id/t budzorg_budz_id/t stav_izras/t atribut1/t stav_zakljucen/t "
     "stav_id_korekcije/t dokumenti_dok_id/n korisnik/t sysdatum/d"},
    {"dug", "dug_obveznik,dug_godina,dug_mjesec,dug_osnov",
     "dug_obveznik/t dug_godina/t dug_mjesec/t dug_osnov/t dug_iznos/n"},
    {"osnovice", "osnovica_god,osnovica_mjes,osnovezdro_osn_id",
     "osnovica_god/t osnovica_mjes/t osnovezdro_osn_id/t osnovica_iznos/n osnovica_napom/t atribut1/t "
     "osnovica_status/t sysdatum/d"},
    {"uplate_obveznika", "id",
     "id/n obveznici_obv_id/t datum_podnosenja_prijave/d porezni_period/t ukupni_prihod/n iznos_doprinosa/n "
     "iznos_dodatnih_doprinosa/n barkod/t obveznik_uplate/t korisnik/t sysdatum/d"},
    {"sviobveznici", "",
     "obvu_id/t obvu_rb/t obvu_naziv/t obvu_skrn/t vrsteobv_vob_id/t orgjedinice_orgjed_id/t obvu_pocdatum/d "
     "obvu_krajdatum/d sysdatum/d korisnik/t"},
    {"zdrustanove", "zdru_id",
     "zdru_id/t orgjedinice_orgjed_id/t zdru_naziv/t vrstaust_vust_id/n opcine_opc_id/t zdru_maticnibroj/t "
     "zdru_ulicaibr/t zip_zip_id/n zdru_tel/t djelatnosti_dje_id/t zdru_status/t korisnik/t sysdatum/d"},
    {"zdrutransracuni", "zdrutr_id",
     "zdrutr_id/n zdrutr_racun/t zdrutr_vrsta/t zdrutr_opis/t banke_ban_id/t zdrustanove_zdru_id/t sysdatum/d "
     "korisnik/t"},
    {"lijecnici", "lijec_id",
     "lijec_id/t lijec_status/t lijec_jmbg/t lijec_imeprezime/t zdrustanove_zdru_id/t zanimanja_zan_id/t "
     "odjeljenja_odj_id/n lijec_brtelefona/t lijec_opis/t korisnik/t sysdatum/d"},
    {"lijtim", "ltim_id",
     "ltim_id/t ltim_status/t ltim_opis/t specijalnosti_spe_id/n orgjedinice_orgjed_id/t korisnik/t sysdatum/d"},
    {"lijecnici_lijtim", "lij_tim_id",
     "lij_tim_id/n lijtim_ltim_id/t ltim_jmbgclana/t ltim_nazivclana/t lij_tim_pocdatum/d lij_tim_krajdatum/d "
     "korisnik/t sysdatum/d"},
    {"potvrde", "pot_id",
     "pot_id/n pot_broj/t pot_izdavdatum/d lijtim_ltim_id/t vrstepot_potv_id/t atribut1/t atribut2/t "
     "atribut3/t atribut4/t osiguranici_osig_id/t bolesti_bol_id/t zdrustanove_zdru_id/t drzave_drz_id/t "
     "ortpomagala_pom_id/n pot_status/n korisnik/t sysdatum/d"},
    {"bolovanja", "osiguranici_osig_id,bolov_prvidan",
     "osiguranici_osig_id/t bolov_prvidan/d obveznici_obv_id/t orgjedinice_orgjed_id/t bolov_zadnjidan/d "
     "bolov_zakljuceno/t bolov_status/t sysdatum/d korisnik/t"},
    {"bolovanja_stavke", "osiguranici_osig_id,bolovanja_bolov_prvidan,bolst_prvidan",
     "osiguranici_osig_id/t bolovanja_bolov_prvidan/d bolst_prvidan/d bolst_zadnjidan/d bolst_brojdoznake/t "
     "bolst_datumdoznake/d atribut1/d lijecnici_lijec_id/t bolesti_bol_id/t uzroknesposob_uzr_id/n "
     "bolst_imaref/t bolst_status/t sysdatum/d korisnik/t"},
    {"refundacijebol", "osiguranici_osig_id,bolovanja_bolov_prvidan,bolst_prvidan",
     "osiguranici_osig_id/t bolovanja_bolov_prvidan/d bolst_prvidan/d bolst_brojdoznake/t ref_poboldatum/d "
     "ref_krajboldatum/d ref_iznosisplate/n atribut1/t ref_osnovica/n ref_brojsati/n ref_postotaknaknade/n "
     "ref_iznosnaknade/n ref_nacinplac/t ref_isplatadatum/d atribut2/t ref_status/t dokumenti_dok_id/n "
     "sysdatum/d korisnik/t"},
    {"ostalitroskovi", "tro_id",
     "tro_id/n osiguranici_osig_id/t vrstetroskova_trov_id/n tro_datum/d tro_iznos/n tro_opis/t tro_status/n "
     "sysdatum/d korisnik/t"},
    {"opstepotvrde", "opp_potbroj",
     "opp_potbroj/t opp_izdavdatum/d vrstepot_potv_id/t opp_komitent/t opp_vrstakom/t opp_opis/t "
     "opp_pocdatum/d opp_krajdatum/d opp_status/n atribut1/t atribut2/t atribut3/t sysdatum/d korisnik/t"},
    {"novcanepomoci", "", "opstepotvrde_opp_potbroj/t datum/d iznos/n napomena/t korisnik/t atribut1/t"},
    {"komitenti", "kom_id",
     "kom_id/t kom_opis/t kom_adresa/t kom_grad/t drzave_drz_id/t kom_brtelefona/t kom_status/t sysdatum/d "
     "korisnik/t"},
    {"komtransracuni", "komtr_id",
     "komtr_id/n komtr_racun/t komtr_vrsta/t komtr_opis/t banke_ban_id/t komitenti_kom_id/t sysdatum/d "
     "korisnik/t"},
    {"dokumenti", "dok_id",
     "dok_id/n dok_broj/t vrstedok_dokv_id/t dok_dokdatum/d dok_dospjecedatum/d dok_knjizenjedatum/d "
     "dok_opis/t valute_val_id/n dok_kurs/n orgjedinice_org_id/t komitenti_kom_id/t dok_transracun/t "
     "dok_iznos/n dok_iznosdev/n dok_likvidiran/n dok_storno/t atribut1/t atribut2/t atribut3/t sysdatum/d "
     "korisnik/t"},
    {"uputnice", "upu_id",
     "upu_id/n dokumenti_dok_id/n upu_vrsta/n zdrustanove_zdru_id/t upu_pocdatum/d lijecnici_lijec_id/t "
     "upu_potbroj/t upu_izdavdatum/d osiguranici_osig_id/t bolesti_bol_id/t zdrusluge_usl_id/t "
     "lijekovi_atcid/t lijekovi_lij_id/t upu_kol/n upu_cijena/n upu_participacija/n upu_placazavod/n "
     "upu_status/t upu_storno/t atribut1/t atribut2/t atribut4/t lijtim_ltim_id/t sysdatum/d korisnik/t"},
    {"recepti", "rec_id",
     "rec_id/n dokumenti_dok_id/n zdrustanove_zdru_id/t rec_izdavlijekdatum/d lijecnici_lijec_id/t rec_broj/t "
     "rec_serija/t rec_izdavdatum/d osiguranici_osig_id/t bolesti_bol_id/t lijekovi_atcid/t lijekovi_lij_id/t "
     "rec_kol/n rec_cijenalij/n rec_placazavod/n rec_participacija/n rec_marza/n rec_porez/n rec_cijena/n "
     "rec_status/t rec_storno/t sysdatum/d korisnik/t"},
    {"izdatapomagala", "ipom_id",
     "ipom_id/n dokumenti_dok_id/n komitenti_kom_id/t ipom_izdavpomagdat/d ipom_potbroj/t "
     "ipom_izdavpotvrdedat/d lijecnici_lijec_id/t osiguranici_osig_id/t bolesti_bol_id/t ortpomagala_pom_id/n "
     "atribut1/t atribut3/t atribut4/t ipom_kol/n ipom_cijena/n ipom_placazavod/n ipom_status/t ipom_storno/t "
     "sysdatum/d korisnik/t"},
    {"inouputnice", "upu_id",
     "upu_id/n dokumenti_dok_id/n komitenti_kom_id/t upu_pocdatum/d upu_potbroj/t upu_izdavdatum/d "
     "osiguranici_osig_id/t bolesti_bol_id/t lijecnici_lijec_id/t upu_vrsta/n zdrusluge_usl_id/t "
     "lijekovi_atcid/t lijekovi_lij_id/t upu_kol/n upu_cijena/n upu_participacija/n upu_iznosdev/n "
     "upu_placazavod/n upu_kurs/n valute_val_id/n upu_status/t upu_storno/t atribut1/t atribut2/t atribut3/t "
     "atribut4/t lijtim_ltim_id/t sysdatum/d korisnik/t"},
    {"izlfakture_stavke", "izl_id",
     "izl_id/n dokumenti_dok_id/n izl_opis/t izl_jedmjere/t izl_kol/n izl_cijenajed/n izl_cijenaukupno/n "
     "izl_status/n izl_storno/t korisnik/t sysdatum/d"},
    {"ugovorstavke", "ugo_stavke_id",
     "ugo_stavke_id/n dokumenti_dok_id/n zdrusluge_zdrusl_id/t ugo_brojusluga/n ugo_brojosiglica/n "
     "ugo_cijena/n ugo_status/t korisnik/t sysdatum/d"},
    {"kontosint", "kont_id", "kont_id/t kont_opis/t kont_status/n sysdatum/d"},
    {"konvrpet", "konp_id", "konp_id/t konp_opis/t konp_status/n sysdatum/d"},
    {"uparivanja", "upa_id",
     "upa_id/n vrstedok_dokv_id/t kontosint_ksin_id/t kontovrpet_konp_id/t upa_upis/n sysdatum/d"},
    {"autoknjizenja", "auto_id", "auto_id/n vrstedok_dokv_id/t auto_pot/t auto_dug/t sysdatum/d"},
    {"zavtransracuni", "zavtr_id",
     "zavtr_id/n zavtr_racun/t zavtr_vrsta/t banke_ban_id/t orgjedinice_orgjed_id/t sysdatum/d korisnik/t "
     "zavtr_opis/t"},
    {"vrstedok", "dokv_id",
     "dokv_id/t dokv_naziv_b/t dokv_naziv_h/t vrsteprihoda_id/t dokv_status/t korisnik/t sysdatum/d "
     "dokv_naziv/t"},
    {"vrsteindikatora", "indv_id",
     "indv_id/n indv_naziv/t indv_stavka/t indv_sqlupit/l indv_tvrij/t indv_status/t korisnik/t sysdatum/d"},
    {"indikatori", "ind_id",
     "ind_id/n orgjedinice_org_id/t vrsteindikatora_indv_id/n ind_vrijednost/t ind_datum/d ind_status/t "
     "sysdatum/d"},
};

// The names are written out because they cannot be built from the table names:
// s_trajanje_obveznika is spelt differently from trajanja_obveznika. Each is cast to regclass
// later, and that cast raises an error for a name that does not exist, so a wrong entry ends the
// test at that point instead of failing one expectation.
const char *const kSequences[] = {
    "s_osiguranici_promjene",
    "s_ovjerelegitimacija",
    "s_studpotvrde",
    "s_obveznici_promjene",
    "s_trajanje_obveznika",
    "s_obvtransracuni",
    "s_ras_sporno_stavke",
    "s_izvod_head",
    "s_izvod_stavke",
    "s_zdrutransracuni",
    "s_lijecnici_lijtim",
    "s_potvrde",
    "s_ostalitroskovi",
    "s_komtransracuni",
    "s_dokumenti",
    "s_uputnice",
    "s_recepti",
    "s_izdatapomagala",
    "s_inouputnice",
    "s_izlfakture_stavke",
    "s_ugovorstavke",
    "s_uparivanja",
    "s_autoknjizenja",
    "s_zavtransracuni",
    "s_vrsteindikatora",
    "s_indikatori",
};

// gtest builds a new fixture for each test, so each has its own connection. It is a superuser's,
// so neither the catalog queries nor the trial writes are held back by missing rights. Tests that
// write do so between begin and rollback; should a statement throw in between, the connection
// closes with the fixture and the server drops the open transaction.
class BusinessSchema : public ::testing::Test {
protected:
    // A failed logon throws from superuser while the fixture is being built, so no test body runs
    // on a dead connection.
    Session db_ = dbtest::superuser(dbtest::businessDatabase());
};

// Each table goes through all its checks before the next one starts. A mismatch is only recorded,
// with the table's name from SCOPED_TRACE, and the loop goes on. An SQL error is different: rows
// and value throw, so a table that does not exist fails at the regclass cast and ends the whole
// test, leaving the tables after it unchecked.
TEST_F(BusinessSchema, EveryTableHasTheColumnsTypesAndKeyTheWindowsUse)
{
    // The order of the branches matters. The type text is in category 'S' together with varchar,
    // so asking for the category first would report long text as t and never as l. The date type
    // is matched by its schema, so a column of PostgreSQL's own timestamp falls through to the
    // last branch and shows up as "timestamp" in the failure message.
    const std::string type = "case when t.oid = 'oracle.date'::regtype then 'd' when t.oid = 'text'::regtype then 'l' "
                             "when t.typcategory = 'N' then 'n' when t.typcategory = 'S' then 't' else t.typname end";
    for (const auto &table : kTables) {
        SCOPED_TRACE(table.name);
        // This is a piece of SQL rather than a name: for dug it reads 'developer.dug'::regclass,
        // ready to be pasted in where a query needs the table's oid. The schema is spelt out
        // because this session sets no search path.
        const std::string rel = "'developer." + std::string(table.name) + "'::regclass";
        std::istringstream columns(table.columns);
        // Extraction skips any run of white space, so extra spaces between entries do no harm, and
        // the loop ends when the string is used up.
        for (std::string column; columns >> column;) {
            const auto slash = column.find('/');
            // The whole result is compared, not just a value, so a column that does not exist
            // gives no rows and fails against the expected single row without throwing. The other
            // columns of the table are then still checked.
            EXPECT_EQ(db_.rows("select " + type +
                               " from pg_attribute a join pg_type t on t.oid = a.atttypid "
                               "where not a.attisdropped and a.attrelid = " +
                               rel + " and a.attname = '" + column.substr(0, slash) + "'"),
                      (Rows{{column.substr(slash + 1)}}))
                << column;
        }
        // conkey holds the key's column numbers in key order. unnest with ordinality numbers them
        // as n, and sorting by n keeps that order in the joined string, so ras_file_s gives
        // "ras_file_t_rast_datotekaime,rass_redbroj". Without a primary key string_agg has no
        // input and returns NULL; coalesce turns that into the empty string that such tables list.
        // A key on a table listed without one therefore fails too.
        EXPECT_EQ(db_.value("select coalesce(string_agg(a.attname, ',' order by k.n), '') from pg_constraint c "
                            "cross join unnest(c.conkey) with ordinality k(attnum, n) "
                            "join pg_attribute a on a.attrelid = c.conrelid and a.attnum = k.attnum "
                            "where c.contype = 'p' and c.conrelid = " +
                            rel),
                  table.key);
        // Owner (of the change journals a role no one logs in as), the query wizard's name, and
        // what every table gets: a row address and empty strings stored as NULL.
        const bool journal = std::string_view(table.name).ends_with("_promjene");
        // The owner and the presence of a description come back as one string, so a failure such
        // as "DEVELOPER:false" shows which half is wrong. The cast to text spells the boolean as
        // true; without a cast it would arrive as t, as in the check of the rights below. Any
        // table added to the list with a name ending in _promjene is expected to have the
        // journals' owner.
        EXPECT_EQ(
            db_.value("select pg_get_userbyid(relowner) || ':' || (obj_description(oid, 'pg_class') is not null)::text "
                      "from pg_class where oid = " +
                      rel),
            journal ? "VLASNIK_DNEVNIKA:true" : "DEVELOPER:true");
        // The administrator passes the rights on to the operators' roles.
        const std::string granted =
            "select bool_and(has_table_privilege('ADMIN', c.oid, p || ' WITH GRANT OPTION')) from pg_class c "
            "cross join unnest(array['SELECT', 'INSERT', 'UPDATE', 'DELETE']) p "
            "where c.oid = " +
            rel + " and (c.relkind = 'r' or p = 'SELECT')";
        // bool_and gives t only if every privilege left by the where clause is held with the grant
        // option. For an ordinary table that is all four; for a view the clause keeps just SELECT.
        // The role is named in the call because the connected superuser would pass for anything.
        EXPECT_EQ(db_.value(granted), "t");
        // The relkind r stands for an ordinary table. Views are left out here, as they have
        // neither the trigger nor a stored column of their own.
        if (db_.value("select relkind from pg_class where oid = " + rel) == "r") {
            // Trigger names and column names are unique within a table, so each count is 0 or 1
            // and a sum of 2 proves that both are there. A row address column that allows NULL is
            // not counted, which brings the sum down to 1.
            EXPECT_EQ(
                db_.value(
                    "select (select count(*) from pg_trigger where tgname = 'ora_empty_strings' and tgrelid = " + rel +
                    ") + (select count(*) from pg_attribute where attname = 'ora_rowid' and attnotnull "
                    "and attrelid = " +
                    rel + ")"),
                "2");
        }
    }
}

TEST_F(BusinessSchema, SequencesBelongToTheOwnerAndServeTheOperators)
{
    for (const char *sequence : kSequences) {
        SCOPED_TRACE(sequence);
        // The filter on relkind means that a table or view of this name gives no row. value then
        // throws "no row" and ends the test, so the comparison with the owner is reached for real
        // sequences only.
        EXPECT_EQ(db_.value("select pg_get_userbyid(relowner) from pg_class where relkind = 'S' and oid = "
                            "'developer." +
                            std::string(sequence) + "'::regclass"),
                  "DEVELOPER");
        // USAGE is the right that lets a role call nextval. The question is put for the role
        // OSNOVNA by name, since for the superuser who asks it the answer would be t whatever had
        // been granted.
        EXPECT_EQ(
            db_.value("select has_sequence_privilege('OSNOVNA', 'developer." + std::string(sequence) + "', 'USAGE')"),
            "t");
    }
}

// The key-change tool finds the foreign keys on a person, payer, doctor, commission or institution
// in the dictionary and switches them off and on by the names it reads there, some by the names
// it knows.
TEST_F(BusinessSchema, ForeignKeysTheKeyChangeToolSwitchesAreNamedWhole)
{
    // The view is joined to itself: c is the foreign key and r the key it points to, so each row
    // reads constraint, its table, the table referred to. Sorting by the first column fixes the
    // order of the expected rows. A constraint that was renamed or dropped leaves its row out, and
    // one that points to another table changes the third column; both fail the comparison.
    EXPECT_EQ(db_.rows("select c.constraint_name, c.table_name, r.table_name from sys.all_constraints c "
                       "join sys.all_constraints r on r.constraint_name = c.r_constraint_name "
                       "where c.constraint_name in ('REF_BOLST_FK', 'BOLST_BOLOV_FK', 'OBI_OSIG_FK', 'OBI_LIJEC_FK', "
                       "'POT_OSIG_FK') order by 1"),
              (Rows{{"BOLST_BOLOV_FK", "BOLOVANJA_STAVKE", "BOLOVANJA"},
                    {"OBI_LIJEC_FK", "OBITELJSKA", "LIJECNICI"},
                    {"OBI_OSIG_FK", "OBITELJSKA", "OSIGURANICI"},
                    {"POT_OSIG_FK", "POTVRDE", "OSIGURANICI"},
                    {"REF_BOLST_FK", "REFUNDACIJEBOL", "BOLOVANJA_STAVKE"}}));
    // Oracle's classic limit for a name is 30 characters, so a constraint on one of these five
    // tables may have 30 but not 31. The query selects the offenders themselves instead of a
    // count, so a failure prints the table and the name to shorten.
    EXPECT_EQ(
        db_.rows("select conrelid::regclass::text, conname from pg_constraint "
                 "where contype = 'f' and length(conname) > 30 and confrelid in ('developer.osiguranici'::regclass, "
                 "'developer.obveznici'::regclass, 'developer.lijecnici'::regclass, 'developer.lijtim'::regclass, "
                 "'developer.zdrustanove'::regclass)"),
        Rows{});
}

// A payment file's rows go with it, and a disputed header's items with it; the staging tables
// keep unknown codes, so they point at nothing else.
TEST_F(BusinessSchema, PaymentFilesCascadeAndStagingRowsPointNowhereElse)
{
    // The list must match exactly. confdeltype c means on delete cascade, so a key that merely
    // refuses the delete shows another letter and fails. A foreign key added to any of the seven
    // tables brings one more row and fails as well; ras_file_t, ras_sporno_head and the two uplate
    // tables must have none. The names come back with their schema because developer is not on
    // this session's search path.
    EXPECT_EQ(
        db_.rows(
            "select conrelid::regclass::text, confrelid::regclass::text, confdeltype from pg_constraint "
            "where contype = 'f' and conrelid in ('developer.ras_file_t'::regclass, 'developer.ras_file_s'::regclass, "
            "'developer.ras_file_p'::regclass, 'developer.ras_sporno_head'::regclass, "
            "'developer.ras_sporno_stavke'::regclass, 'developer.uplate_po_osiguranicima'::regclass, "
            "'developer.uplate_obveznika'::regclass) order by 1"),
        (Rows{{"developer.ras_file_p", "developer.ras_file_s", "c"},
              {"developer.ras_file_s", "developer.ras_file_t", "c"},
              {"developer.ras_sporno_stavke", "developer.ras_sporno_head", "c"}}));
    // The cascade is tried on real rows and undone at the end. begin, the deletes and rollback
    // must all go through the same session, since a transaction belongs to its connection.
    db_.rows("begin");
    // One delete works in two steps: the file's ras_file_s rows go with it, and their ras_file_p
    // rows go with them. The count below covers the whole tables, so it can be 0 only if every
    // staged row belongs to this file; a second file in the test data would need its own delete
    // here.
    db_.rows("delete from developer.ras_file_t where rast_datotekaime = 'BAN03524.ras'");
    db_.rows("delete from developer.ras_sporno_head");
    // The three counts cannot be negative, so a sum of 0 means that each table is empty.
    EXPECT_EQ(
        db_.value("select (select count(*) from developer.ras_file_s) + (select count(*) from developer.ras_file_p) "
                  "+ (select count(*) from developer.ras_sporno_stavke)"),
        "0");
    // The check above is an EXPECT, so this line is reached even when rows were left over.
    db_.rows("rollback");
}

// Two workstations that both read max + 1 for a payer's journal row or period save two rows.
TEST_F(BusinessSchema, KeysOnceDrawnAsMaxPlusOneComeFromTheirSequences)
{
    // In both inserts {key} becomes the same number, while {n} makes the rows differ otherwise:
    // "0{n}" gives the change codes 01 and 02, and "2030-01-0{n}" the first and second of January
    // 2030. Each template must contain both placeholders once. If one is absent, find returns npos
    // and replace throws std::out_of_range.
    const struct {
        const char *table, *key, *insert;  // {key}: the key sent, {n}: 1 and 2
    } cases[] = {
        {"obveznici_promjene", "obv_promid",
         "insert into developer.obveznici_promjene (obv_promid, obv_novi_id, obv_vrstapromjene) "
         "values ({key}, '4200000000001', '0{n}')"},
        {"trajanja_obveznika", "tra_obv_id",
         "insert into developer.trajanja_obveznika (tra_obv_id, obveznici_obv_id, tra_obv_prijavadatum) "
         "values ({key}, 'DE0000000001', timestamp '2030-01-0{n}')"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        // Each case has a transaction of its own, so the rows of the first table are gone before
        // the second case starts.
        db_.rows("begin");
        const std::string table = std::string("developer.") + c.table;
        // The key is read once, before either insert, which is how two clients come to hold the
        // same number: with a highest key of 7 both send 8. On an empty table max is NULL and so
        // is max + 1, and coalesce makes both send 0.
        const auto key = db_.value(std::string("select coalesce(max(") + c.key + ") + 1, 0) from " + table);
        for (const char *n : {"1", "2"}) {
            // Every round starts from a fresh copy of the template, because the replacements below
            // use up the placeholders.
            std::string sql = c.insert;
            // The 5 here and the 3 in the next line are the lengths of "{key}" and "{n}", and must
            // change if a placeholder is renamed.
            sql.replace(sql.find("{key}"), 5, key);
            sql.replace(sql.find("{n}"), 3, n);
            // If the key were stored as sent, the second insert would break the primary key and
            // return 23505, the state for a unique violation. errorState hands that back instead
            // of throwing. The transaction would then be aborted, and the count below would throw
            // in its turn, so the state reported here is the one that explains the failure.
            EXPECT_EQ(db_.errorState(sql), "") << sql;
        }
        // The count of distinct keys leaves out repeats and NULLs, so it equals the count of rows
        // only when each row has a key of its own: keys 1, 2, 2 would give 3 against 2 and the
        // answer f.
        EXPECT_EQ(db_.value("select count(*) = count(distinct " + std::string(c.key) + ") from " + table), "t");
        // The rows are taken back, but numbers drawn from a sequence stay used, since PostgreSQL
        // does not roll nextval back. Later tests should not count on the next number.
        db_.rows("rollback");
    }
}

}  // namespace
