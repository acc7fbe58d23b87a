/*
 * Fills the database with fixed rows for the tests of sick leaves and refunds, and takes them out
 * again. One script of deletes and one of inserts do the work: they run together, deletes first,
 * before a suite's first case, and the deletes run alone after its last. The cases of a suite
 * share these rows, so a case that changes or adds one leaves its mark for the cases after it.
 * After each case the fixture also checks that no dialog came up unexpected.
 */
#include "bolovanja.h"

#include "healthcare/EntryPoints.h"

namespace {

// Rows that refer to others go first: refunds, notes, sick leaves and insurance periods before the
// persons, and the persons before payers and codes. Each of the two underscores stands for one
// character, so '72000000000__' covers 7200000000011 as well as 7200000000088, and with them the
// sick leaves and notes the cases store for these persons.
const char *const Brisanje = R"(
    delete from developer.refundacijebol where osiguranici_osig_id like '72000000000__';
    delete from developer.bolovanja_stavke where osiguranici_osig_id like '72000000000__';
    delete from developer.bolovanja where osiguranici_osig_id like '72000000000__';
    delete from developer.trajanje_osiguranja where osiguranici_osig_lice like '72000000000__';
    delete from developer.osiguranici where osig_id like '72000000000__';
    delete from developer.obveznici where obv_id in ('4290000000721', '4290000000722');
    delete from developer.lijecnici where lijec_id = 'T72000001';
    delete from developer.bolesti where bol_id = 'X72';
    delete from developer.uzroknesposob where uzr_id = 721;)";

// The order is the reverse of the deletes: payers, persons and codes before the rows that name
// them. Seven persons get their names from the last two digits of their number: substr from place
// 12 of 7200000000022 gives '22', hence Ime22 Prezime22. The flag bolst_imaref is 'D' on D-72-B
// alone, the note of the one refund row, and the two must stay in step. The refund's sums agree:
// 1200 / 160 = 7.5 an hour, 40 hours make 300, and 80 % of that is 240.
const char *const Podaci = R"(
    insert into developer.obveznici (obv_id, obv_rb, obv_naziv, djelatnosti_dje_id, obv_status)
    values ('4290000000721', '4290000721', 'Tvornica Bolovanje d.o.o.', '01110', '1'),
           ('4290000000722', '4290000722', 'Druga firma d.o.o.', '01110', '1');
    insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id)
    select j, 'Ime' || substr(j, 12), 'Prezime' || substr(j, 12), '1', '10902'
    from unnest(array['7200000000022', '7200000000033', '7200000000044', '7200000000055', '7200000000066',
                      '7200000000077', '7200000000088']) j;
    insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id)
    values ('7200000000011', 'Adna', 'Kadić', '1', '10902');
    update developer.osiguranici set osig_datrodjenja = date '1980-05-17', osig_ulicaibr = 'Titova 7'
    where osig_id = '7200000000022';
    insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                               tra_osig_prijavadatum)
    select case j when '7200000000033' then '4290000000722' else '4290000000721' end, j, j, date '2003-01-01'
    from unnest(array['7200000000011', '7200000000022', '7200000000033', '7200000000044', '7200000000055',
                      '7200000000066', '7200000000077', '7200000000088']) j;
    insert into developer.lijecnici (lijec_id, lijec_status, lijec_imeprezime, zdrustanove_zdru_id)
    values ('T72000001', '1', 'Dr. Bolovanje', '0690501');
    insert into developer.bolesti (bol_id, bol_naziv_b, bol_naziv_h, bol_status) values ('X72', 'Gripa (B)', 'Gripa (H)', '1');
    insert into developer.uzroknesposob (uzr_id, uzr_opis_b, uzr_opis_h, uzr_postotak, uzr_status)
    values (721, 'Bolest (B)', 'Bolest (H)', 80, '1');
    insert into developer.bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, orgjedinice_orgjed_id,
                                     bolov_zakljuceno, bolov_status)
    values ('7200000000022', '2004-03-01', '4290000000721', '10902', '0', '1'),
           ('7200000000077', '2004-04-01', '4290000000721', '10902', '0', '1'),
           ('7200000000088', '2004-03-01', '4290000000721', '10902', '0', '1'),
           ('7200000000044', '2004-01-01', '4290000000721', '10902', '0', '1'),
           ('7200000000055', '2004-01-01', '4290000000721', '10902', '0', '1'),
           ('7200000000066', '2004-01-01', '4290000000721', '10902', '0', '1');
    insert into developer.bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,
                                            bolst_zadnjidan, bolst_brojdoznake, bolst_datumdoznake,
                                            lijecnici_lijec_id, bolesti_bol_id, uzroknesposob_uzr_id, bolst_imaref)
    values ('7200000000022', '2004-03-01', '2004-03-01', '2004-03-05', 'D-72-A', '2004-03-01', 'T72000001', 'X72', 721, 'N'),
           ('7200000000022', '2004-03-01', '2004-03-06', '2004-03-10', 'D-72-B', '2004-03-06', 'T72000001', 'X72', 721, 'D'),
           ('7200000000088', '2004-03-01', '2004-03-01', '2004-03-05', 'D-72-Z1', '2004-03-01', 'T72000001', 'X72', 721, 'N'),
           ('7200000000088', '2004-03-01', '2004-03-06', '2004-03-10', 'D-72-Z2', '2004-03-06', 'T72000001', 'X72', 721, 'N'),
           ('7200000000044', '2004-01-01', '2004-01-01', '2004-01-31', 'R-1', '2004-01-01', 'T72000001', 'X72', 721, 'N'),
           ('7200000000044', '2004-01-01', '2004-02-01', '2004-02-20', 'R-2', '2004-02-01', 'T72000001', 'X72', 721, 'N'),
           ('7200000000044', '2004-01-01', '2004-02-20', '2004-03-10', 'R-3', '2004-02-20', 'T72000001', 'X72', 721, 'N'),
           ('7200000000055', '2004-01-01', '2004-02-01', '2004-02-12', 'R-4', '2004-02-01', 'T72000001', 'X72', 721, 'N'),
           ('7200000000066', '2004-01-01', '2004-02-01', '2004-02-13', 'R-5', '2004-02-01', 'T72000001', 'X72', 721, 'N');
    insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_brojdoznake,
                                          ref_poboldatum, ref_krajboldatum, ref_iznosisplate, atribut1, ref_osnovica,
                                          ref_brojsati, ref_postotaknaknade, ref_iznosnaknade, ref_nacinplac, atribut2,
                                          ref_status)
    values ('7200000000022', '2004-03-01', '2004-03-06', 'D-72-B', '2004-03-06', '2004-03-10', 1200, '160', 7.5,
            40, 80, 240, 'V', 'NE', '1');)";

}  // namespace

void BolovanjaTest::SetUpTestSuite()
{
    // GoogleTest calls just the suite setup of the fixture's own class, and this one hides that of
    // the base, so the base's must be called by hand.
    MaticniProzor::SetUpTestSuite();
    RegisterHealthcareEntryPoints();
    // Both scripts go in one call with the deletes in front, so rows left by a run that broke off
    // are gone before the same keys are inserted.
    zdrdb::baza().rows(std::string(Brisanje) + Podaci);
}

void BolovanjaTest::TearDownTestSuite() { zdrdb::baza().rows(Brisanje); }

// A fixture that overrides this must call it, or unexpected dialogs go unnoticed. Calling it last,
// once the windows are closed, counts the dialogs of closing as well.
void BolovanjaTest::TearDown() { EXPECT_EQ(dialogs_.unexpected(), 0); }
