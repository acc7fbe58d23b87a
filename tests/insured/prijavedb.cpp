/*
 * Prepares and reads the database for the tests of registrations. spoji() connects the program
 * under test and creates its data modules, while baza() keeps a superuser session of its own
 * through which rows are inserted and results read. pocetak() connects if necessary and brings the
 * tables back to three payers and no persons; osoba() and prijava() then add rows, a person before
 * his registration.
 */
#include "prijavedb.h"

#include "tests/programdb/programdb.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMPromjeneOsig_Detas.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace prijavedb {

void spoji()
{
    // The static initialiser runs once in the process, so later calls cost nothing. The connection
    // is made before the data modules are created.
    static const bool spojeno = [] {
        programdb::spoji("insured");
        SifraOrgJedinice = "10900";
        DMPromjeneOsigLica = new TDMPromjeneOsigLica(nullptr);
        DMPromjeneOsigLica_Detas = new TDMPromjeneOsigLica_Detas(nullptr);
        return true;
    }();
    (void)spojeno;
}

dbtest::Session &baza()
{
    static dbtest::Session session = [] {
        dbtest::Session s = dbtest::superuser(programdb::spoji("insured"));
        s.rows("set search_path = developer, oracle, pg_catalog, public");
        return s;
    }();
    return session;
}

void pocetak()
{
    spoji();
    // Rows that refer to persons and payers are deleted before those themselves. Tables of codes
    // are left alone, so a test that changes one must restore it. The third payer is the foreign
    // institution.
    baza().rows(
        "delete from ovjerelegitimacija; delete from legitimacije; delete from studpotvrde; delete from obiteljska;"
        "delete from clanovi_privremeni;"
        "delete from trajanje_osiguranja; delete from bolesnickilist; delete from osiguranici_promjene;"
        "delete from trajanja_obveznika; delete from obveznici_promjene; delete from osiguranici;"
        "delete from obveznici;"
        "insert into obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, orgjedinice_orgjed_id) values"
        " ('4200000000001', '4200000000', 'Bosnalijek d.d.', 'PRL', '10900'),"
        " ('4200000000002', '4200000000', 'Energoinvest d.d.', 'PRL', '10900'),"
        " ('DE0000000001', 'DE0000000001', 'AOK Bayern', 'IOS', '10900')");
}

void osoba(const std::string &jmbg, const std::string &status)
{
    // substr(10) gives the last three of thirteen digits and throws for a number shorter than ten
    // characters.
    baza().rows("insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status, drzave_drz_id) values ('" +
                jmbg + "', 'Ime" + jmbg.substr(10) + "', 'Prezime" + jmbg.substr(10) + "', '" + status + "', '070')");
}

// The three dates are SQL expressions pasted without quotes, such as "current_date - 10"; "null"
// as the end means still in force.
void prijava(const std::string &obveznik, const std::string &nosioc, const std::string &lice,
             const std::string &prijavljen, const std::string &pocetak, const std::string &kraj)
{
    baza().rows("insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
                " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum, atribut1) values ('" +
                obveznik + "', '" + nosioc + "', '" + lice + "', " + prijavljen + ", " + pocetak + ", " + kraj +
                ", 'BH OSIGURANO LICE')");
}

dbtest::Rows redovi(const std::string &sql) { return baza().rows(sql); }

std::string vrijednost(const std::string &sql) { return baza().value(sql); }

std::string tekstLoga() { return programdb::tekstLoga(); }

dbtest::Rows dnevnici(const std::string &prijem)
{
    const std::string sada = " between zepik_oci.server_time() - interval '10 minutes' and zepik_oci.server_time()";
    const std::string redovi = "(select 'obveznici' dnevnik, obv_vrstapromjene vrsta, sysdatum, upisano, korisnik"
                               " from obveznici_promjene union all select 'osiguranici', osig_vrstapromjene, sysdatum,"
                               " upisano, korisnik from osiguranici_promjene) r";
    // "is distinct from" also counts a row without a writer, which <> would pass over.
    EXPECT_EQ(vrijednost("select count(*) from " + redovi +
                         " where korisnik is distinct from 'OPERATER' or not (upisano" + sada + ")"),
              "0")
        << "every journal row names its writer and the server's time of its writing";
    // Dates become words so that results can be compared on any day: "prijem" for the day
    // received, "sada" for the last ten minutes. Another date stays as it is and shows up in the
    // failure.
    return baza().rows("select dnevnik, vrsta, case when sysdatum = to_date('" + prijem +
                       "', 'DD.MM.YYYY') then 'prijem' when sysdatum" + sada +
                       " then 'sada' else sysdatum::text end datum, count(*)::text from " + redovi +
                       " group by 1, 2, 3 order by 1, 2, 3");
}

}  // namespace prijavedb
