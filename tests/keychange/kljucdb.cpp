/*
 * Puts the database into a known state before a key-change test and reads back what the tool left
 * in tables and log files. The tool works over its own connection, while a separate superuser
 * session lays out rows and runs the queries, so those see only what the tool has committed. The
 * session, the tool's connection and its modules are set up once per process, on first use.
 * pocetak has to run before a test touches DMPromjID, because it creates the modules.
 */
#include "kljucdb.h"

#include "../programdb/programdb.h"
#include "dataaccess/OciDBTransaction.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/EntryPoints.h"
#include "platform/core/files.h"
#include "shell/DMPromjeneID.h"
#include "shell/ZajednickeFje.h"

#include <filesystem>
#include <fstream>

namespace kljucdb {

namespace {

const std::string &baza() { return programdb::spoji("keychange", "DEVELOPER"); }

// Opened on the first call and kept for the process. The search_path lets the tests' SQL name
// tables without a schema.
dbtest::Session &sesija()
{
    static dbtest::Session session = [] {
        dbtest::Session s = dbtest::superuser(baza());
        s.rows("set search_path = developer, oracle, sys, pg_catalog, public");
        return s;
    }();
    return session;
}

// The static initializer runs the body once, however often pocetak calls it. The database is
// connected before the modules are constructed. The unit code 10900 is the one the fixture's
// payers carry.
void spoji()
{
    static const bool spojeno = [] {
        baza();
        SifraOrgJedinice = "10900";
        RegisterInsuredEntryPoints();
        DMPromjeneOsigLica = new TDMPromjeneOsigLica(nullptr);
        DMPromjID = new TDMPromjID(nullptr);
        return true;
    }();
    (void)spojeno;
}

std::string putanjaLoga(const std::string &ime) { return MapPath(String("c:\\log\\" + ime)).toUtf8(); }

}  // namespace

void pocetak()
{
    spoji();
    // A test that failed with the tool's transaction open leaves nothing behind: its row locks
    // would hold up the cleanup below.
    if (DMPromjID->TMPromjID->InTransaction())
        DMPromjID->TMPromjID->RollbackAll();
    // remove returns false for a file that is not there, so a first run needs no special case.
    for (const char *ime : {"PROMJENE_SIFRI.log", "BRISANJE_SLOGOVA.log"})
        std::filesystem::remove(putanjaLoga(ime));
    // Referring rows go before what they refer to, as bolovanja_stavke before bolovanja, and
    // payers last, so no foreign key stops a delete. The second payer and the second person get no
    // referring rows, so a test can delete either one freely.
    sesija().rows(
        "delete from bolovanja_stavke; delete from bolovanja; delete from ovjerelegitimacija;"
        "delete from legitimacije; delete from trajanje_osiguranja; delete from trajanja_obveznika;"
        "delete from uplate_po_osiguranicima; delete from opstepotvrde; delete from osiguranici_promjene;"
        "delete from obveznici_promjene; delete from osiguranici; delete from obveznici;"
        "insert into obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, orgjedinice_orgjed_id) values"
        " ('4200000000001', '4200000000', 'Bosnalijek d.d.', 'PRL', '10900'),"
        " ('4200000000002', '4200000000', 'Energoinvest d.d.', 'PRL', '10900');"
        "insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status) values"
        " ('1505980170011', 'Emir', 'Hadžić', '1'), ('0203010175003', 'Lejla', 'Hadžić', '2');"
        // the payer: his period, a registration, a sick leave, a payment and a certificate
        "insert into trajanja_obveznika (obveznici_obv_id, tra_obv_prijavadatum) values ('4200000000001', '2024-01-02');"
        "insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
        " tra_osig_prijavadatum) values ('4200000000001', '1505980170011', '1505980170011', '2024-01-02');"
        "insert into uplate_po_osiguranicima (obveznici_obv_id, osiguranici_osig_id, iznos_doprinosa) values"
        " ('4200000000001', '1505980170011', 120.50);"
        "insert into opstepotvrde (opp_potbroj, opp_komitent, opp_vrstakom) values ('OP-1', '4200000000001', '0');"
        // the person: a card, a sick leave with a doctor's note, and a certificate
        "insert into legitimacije (leg_id, osiguranici_osig_id) values ('LEG-1', '1505980170011');"
        "insert into bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id) values"
        " ('1505980170011', '2024-03-04', '4200000000001');"
        "insert into bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan) values"
        " ('1505980170011', '2024-03-04', '2024-03-04');"
        "insert into opstepotvrde (opp_potbroj, opp_komitent, opp_vrstakom) values ('OP-2', '1505980170011', '1');");
}

dbtest::Rows redovi(const std::string &sql) { return sesija().rows(sql); }

std::string vrijednost(const std::string &sql) { return sesija().value(sql); }

std::vector<std::string> log(const std::string &ime)
{
    std::vector<std::string> lines;
    std::ifstream in(putanjaLoga(ime));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // "*** d.m.yyyy. h:m:s " before the text
        const size_t text = line.find(' ', line.find(' ', line.find(' ') + 1) + 1);
        // Cuts after the third space: in "*** 5.3.2024. 9:5:7 TABELA = X" the spaces stand at 3,
        // 13 and 19, so the text starts at 20.
        lines.push_back(text == std::string::npos ? line : line.substr(text + 1));
    }
    return lines;
}

}  // namespace kljucdb
