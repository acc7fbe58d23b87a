/*
 * Writes a known set of approvals and persons into the database before each test and reads single
 * values back. The suite set-up runs once, the data script before every test, and the teardown
 * check after it, so a test may delete, restore or add approvals without affecting the next.
 */
#include "potvrde.h"

#include "healthcare/EntryPoints.h"

namespace {

// Every approval is deleted, but only persons whose 13-character id starts with 71000000000. The
// kinds AD and AK are never deleted, so from the second run on their insert meets existing rows
// and must skip them.
const char *const PodaciPotvrda = R"(
    delete from developer.potvrde;
    delete from developer.osiguranici where osig_id like '71000000000__';
    insert into developer.vrstepot (potv_id, potv_naziv_b, potv_naziv_h, potv_status)
    values ('AD', 'Odobrenje za liječenje u ustanovi AD', 'Odobrenje AD', '1'),
           ('AK', 'Odobrenje za pomagalo u ustanovi', 'Odobrenje AK', '1')
    on conflict do nothing;
    insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id)
    values ('7100000000011', 'Ana', 'Odobrenić', '1', '10902'),
           ('7100000000022', 'Edin', 'Pomagalić', '1', '10902');
    insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, lijtim_ltim_id, vrstepot_potv_id,
                                   osiguranici_osig_id, zdrustanove_zdru_id, drzave_drz_id, ortpomagala_pom_id,
                                   atribut3, pot_status)
    values (97001, 'T-AB-1', '2004-03-01', '1090201', 'AB', '7100000000011', '0690501', '070', null, 'DA', 1),
           (97002, 'T-AC-1', '2004-03-02', '1090201', 'AC', '7100000000022', '0690501', '070', 1, 'DA', 1),
           (97003, 'T-AA-1', '2004-03-03', null, 'AA', '7100000000011', null, '070', null, 'NE', 1),
           (97004, 'T-AB-OBR', '2004-03-04', null, 'AB', '7100000000011', null, '070', null, 'NE', 0),
           (97005, 'A-STORNO', '2004-03-05', null, 'AB', '7100000000022', null, '070', null, 'DA', 1),
           (97006, 'T-AC-2', '2004-03-06', null, 'AC', '7100000000011', null, '070', 2, 'DA', 1);)";

}  // namespace

namespace potvrde {

// The column text goes into the select as it stands, so an expression works too: count(*) gives
// "0" for a number no approval has.
std::string kolona(const char *broj, const char *kolona)
{
    return zdrdb::vrijednost(std::string("select ") + kolona + " from developer.potvrde where pot_broj = '" + broj +
                             "'");
}

}  // namespace potvrde

void PotvrdeTest::SetUpTestSuite()
{
    // A static method hides the base's, which therefore has to be called by name.
    MaticniProzor::SetUpTestSuite();
    RegisterHealthcareEntryPoints();
}

void PotvrdeTest::SetUp()
{
    MaticniProzor::SetUp();
    zdrdb::baza().rows(PodaciPotvrda);
}

// Derived fixtures call this after closing their window, so a dialog raised by the closing counts
// too.
void PotvrdeTest::TearDown() { EXPECT_EQ(dialogs_.unexpected(), 0); }
