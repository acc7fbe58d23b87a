/*
 * Builds the test program's database on first use and gives its tests one shared session on it.
 * run() goes through session(), which asks database() for the name, so a test that only calls
 * run() still gets the fixture loaded first. Database and session are created once per process and
 * kept to its end, so what one test changes in the tables is what the next one sees. A test that
 * alters fixture rows has to put them back if later tests count on them.
 */
#include "tests/ocisql/fixture.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

namespace ocisqltest {

namespace {

// Code lists and the tables the pick lists join, in a schema of their own ahead of developer.
const char *const fixture = R"SQL(
create schema sqltr;
set search_path = sqltr, developer, oracle, pg_catalog, public;
create table zip (zip_id varchar(5), zip_kod varchar(10), opcine_opc_id varchar(3), zip_status varchar(1));
create table opcine (opc_id varchar(3), opc_naziv varchar(30));
create table drzave (drz_id varchar(3), drz_kod_a3 varchar(3));
create table orgjedinice (orgjed_id varchar(5), orgjed_naziv varchar(30), zip_zip_id varchar(5));
create table banke (ban_id varchar(3), ban_naziv varchar(30));
create table zavtransracuni (zavtr_id varchar(5), zavtr_racun varchar(20), banke_ban_id varchar(3),
                             orgjedinice_orgjed_id varchar(5), sysdatum oracle.date);
create table obveznici (obv_id varchar(13), obv_naziv varchar(30), vrsteobv_vob_id varchar(3),
                        zip_zip_id varchar(5), drzave_drz_id varchar(3));
create table osiguranici (osig_id varchar(13), osig_ime varchar(20), osig_prezime varchar(20),
                          zip_zip_id varchar(5), drzave_drz_id varchar(3), osig_status varchar(1));
create table legitimacije (leg_id varchar(10), osiguranici_osig_id varchar(13));
create table zdrustanove (zdru_id varchar(7), zdru_naziv varchar(30));
create table lijekovi (lij_atcid varchar(7), lij_id varchar(5), lij_nazivz varchar(30));
create table recepti (rec_broj varchar(10), zdrustanove_zdru_id varchar(7), lijekovi_atcid varchar(7),
                      lijekovi_lij_id varchar(5));
create table srodstva (sro_id varchar(2), sro_naziv_b varchar(20), sro_naziv_h varchar(20), sro_status varchar(1));
create table osnovezdro (osn_id varchar(2), osn_naziv_b varchar(20), osn_naziv_h varchar(20), osn_status varchar(1));
create table esencijalnost (ese_id varchar(2), ese_opis_h varchar(20), ese_opis_b varchar(20), ese_skrn varchar(5),
                            ese_status varchar(1));
create table korisnici (kor_username varchar(30));
create table trajanje_osiguranja (osiguranici_osig_lice varchar(13), osiguranici_nosiocosig varchar(13),
                                  tra_osig_krajosigdatum oracle.date, tra_osig_odjavadatum oracle.date,
                                  sysdatum oracle.date, atribut2 varchar(2));
create table izvod_head (izv_id numeric(10), izv_broj varchar(10), sysdatum oracle.date);
create table izvod_stavke (izvod_head_izv_id numeric(10), stav_periodod oracle.date);
insert into opcine values ('077', 'Centar');
insert into zip values ('1', '71000', '077', '1'), ('2', '75000', null, '1');
insert into drzave values ('BA', 'BIH');
insert into orgjedinice values ('01', 'Direkcija', '1'), ('02', 'Filijala', null), ('03', 'Ispostava', '2');
insert into banke values ('B1', 'Banka Jedan');
insert into zavtransracuni values ('R1', '1610000', 'B1', '01', '2024-01-01'), ('R2', '1620000', 'B1', '02', '2024-02-01');
insert into obveznici values ('4200000000001', 'Firma A', 'PRA', '1', 'BA'), ('4200000000002', 'Firma B', 'PRA', '2', null),
                             ('4200000000003', 'Firma C', 'PRA', null, null), ('4200000000004', 'Ino', 'IOS', '1', 'BA');
insert into osiguranici values ('1', 'Ana', 'Anić', '1', 'BA', '1'), ('2', 'Bor', 'Borić', null, null, '1'),
                               ('3', 'Cvijeta', 'Cvijić', '2', null, '3');
insert into legitimacije values ('L1', '1');
insert into zdrustanove values ('A1', 'Apoteka');
insert into lijekovi values ('N02BE01', '00001', 'Paracetamol'), ('N02BE01', '00002', 'Paracetamol sirup');
insert into recepti values ('R-1', 'A1', 'N02BE01', '00002'), ('R-2', null, 'N02BE01', '00009'), ('R-3', 'A1', null, null);
insert into srodstva values ('1', 'Supruga', 'Supruga H', '1'), ('2', 'Sin', 'Sin H', '0');
insert into osnovezdro values ('10', 'Radnik', 'Djelatnik', '1');
insert into esencijalnost values ('E', 'Esencijalni', 'Esencijalni B', 'ES', '1'), ('N', 'Ne', 'Ne B', 'NE', '0');
insert into korisnici values ('DEVELOPER');
insert into trajanje_osiguranja values ('1', '1', null, null, null, 'DA'), ('2', '1', null, null, null, 'NE');
insert into izvod_head values (1, 'I-1', '2024-01-10'), (2, 'I-2', '2024-01-20'), (3, 'I-3', '2024-01-05');
insert into izvod_stavke values (1, '2023-12-01'), (2, null), (3, '2023-12-01');
create sequence s_dokumenti;
create procedure zaduzenje(p_godina numeric, inout p_iznos numeric)
  language plpgsql as $p$ begin p_iznos := p_godina * 10; end $p$;
create procedure osvjezi() language plpgsql as $p$ begin update zip set zip_status = '2' where zip_id = '2'; end $p$;

-- Tables of the application's schema, for the dictionary.
create table developer.sqltr_roditelj (rod_id varchar(10) primary key, rod_naziv varchar(40) not null,
                                       iznos numeric(12, 2));
create table developer.sqltr_dijete (dij_id varchar(10) constraint sqltr_dij_pk primary key,
                                     roditelj_rod_id varchar(10) constraint sqltr_dij_rod_fk
                                       references developer.sqltr_roditelj (rod_id));
comment on table developer.sqltr_roditelj is 'Roditelji';
comment on column developer.sqltr_roditelj.rod_naziv is 'Naziv roditelja';
insert into developer.sqltr_roditelj values ('R1', 'Prvi', 10), ('R2', 'Drugi', 20);
insert into developer.sqltr_dijete values ('D1', 'R1'), ('D2', 'R1'), ('D3', 'R2');
)SQL";

}  // namespace

// The first call does the work and later calls return the same string, so the reference stays good
// until the program ends. If a step throws, the static stays uninitialised and the next call
// starts over from freshDatabase().
const std::string &database()
{
    static const std::string name = [] {
        // The fixture script creates schema sqltr only, so the new database must already hold
        // schema developer, for the two dictionary tables, and the oracle.date type.
        const std::string db = testkit::freshDatabase("sqltr");
        // The script's own search_path puts unqualified names such as zip into sqltr, the first
        // schema on it. Rows go in parent first where a foreign key needs it: R1 and R2 are in
        // sqltr_roditelj before D1 and D2 point to R1 and D3 to R2.
        testkit::execSql(db, fixture);
        // The SET inside the script lasts only for the connection that ran it. This one is the
        // default for connections opened later, so it must be in place before session() connects.
        // The database name is written out here and has to change together with the one given to
        // freshDatabase().
        testkit::execSql(db, "alter database sqltr set search_path = sqltr, developer, oracle, pg_catalog, public");
        return db;
    }();
    return name;
}

Session &session()
{
    // Calling database() in the initialiser fixes the order: the tables and the default search
    // path exist before the connection opens.
    static Session s(database());
    return s;
}

// A failure is recorded with EXPECT, which does not stop the test, and the Result comes back
// either way. A caller that indexes into the rows should check their number with ASSERT first. A
// statement that is meant to fail goes through session().run() directly, since here it would fail
// the test.
Result run(const std::string &sql, const std::map<std::string, std::optional<std::string>> &binds)
{
    Result r = session().run(sql, binds);
    // The message shows how far the statement got: the number of translated statements, then
    // Oracle's error text if the translator refused it, otherwise the first translated statement,
    // then the Result's own message. The empty() test keeps statements[0] from being read when
    // there is none. With several statements, the one that failed may be a later one than the one
    // shown.
    EXPECT_TRUE(r.ok()) << sql << "\n"
                        << r.translation.statements.size() << ": "
                        << (r.translation.refusal              ? oci::oraError(*r.translation.refusal).text
                            : r.translation.statements.empty() ? std::string()
                                                               : r.translation.statements[0])
                        << "\n"
                        << r.message;
    return r;
}

}  // namespace ocisqltest
