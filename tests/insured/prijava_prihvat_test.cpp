// What the domestic registration window writes when the clerk accepts: a new registration with
// a new payer, a new holder and new members (rows and journals in their order), the refusals
// (a double registration, too many hours), an accept that fails part-way and leaves nothing
// written and the window as it was, a change and a deregistration.
#include "prozorprijave.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/PrijavaOsigLica.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace prozor;
using prijavedb::Obveznik;
using prijavedb::vrijednost;
using Redovi = dbtest::Rows;
using prijavedb::redovi;

// The tests work with thirteen-digit numbers and ispravan() gets twelve, so it supplies the check
// digit. The digits mean born on 15.05.1980 with serial 001, a man, and that is what the holder's
// row at the end of the first test must show.
const std::string NoviNosilac = ispravan("150598017001");

using PrihvatPrijave = ProzorPrijave;

TEST_F(PrihvatPrijave, NewHolderWithTwoNewMembersAndANewPayerWritesRowsAndJournalsInOrder)
{
    // Serials from 500 up mark women, so both new members are expected with sex Z, born 01.01.2015
    // and 10.10.1985. As text the child's number sorts before the wife's, which the queries
    // ordered by number depend on.
    const std::string dijete = ispravan("010101517501"), supruga = ispravan("101098517502");
    const std::string noviObveznik = "4200000000077", primljena = danaUnazad(3);
    f->NovaPrijava(f);
    upisi(f->dbeBrojPrijave, "00042");
    upisi(f->dbeDatumPrijave, primljena);
    upisi(f->dbeMBObveznika, noviObveznik);
    upisi(f->dbeJMBG, NoviNosilac);
    // An ASSERT, because the name and activity typed next need a payer row that is being entered.
    ASSERT_EQ(obveznik()->State(), dsInsert) << "an unknown payer is a new one";
    upisi(f->dbeNazivObveznika, "Stolarija Hrastovac d.o.o.");
    upisi(f->dbeSifraDjelatnosti, "01110");
    predji(f->dbePrezime);
    ASSERT_EQ(nosilac()->State(), dsInsert) << "an unknown holder is a new person";
    podaciNosioca();
    EXPECT_EQ(f->editMjesto->Text(), String("Tuzla"));
    // The child (relationship 3) goes in before the wife (1) and also has the lower number. The
    // journal below still expects the wife first, so neither the order of entry nor the order of
    // numbers would satisfy it.
    dodajClana(dijete, "Ana", 3);
    dodajClana(supruga, "Lejla", 1);
    f->PageControl1->SetActivePage(f->TabSheet1);
    testkit::pump();
    testkit::screenshot(f, "prijava_osiguranih_lica");
    f->PageControl1->SetActivePage(f->TabSheet2);
    testkit::pump();
    testkit::screenshot(f, "prijava_osiguranih_lica_clanovi");

    klik(f->DBNavigator1, nbNext);  // any button of the row's navigator accepts while it is entered
    // The streamed text is evaluated when the check fails, that is with at least one message
    // present, so front() then has something to return.
    EXPECT_TRUE(poruke.requests().empty()) << tekstovi(poruke).front();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // After the accept the window stands on the query of active registrations and has to find the
    // new one there. The two members' rows do not count, hence one record and not three.
    EXPECT_EQ(prijava(), static_cast<TDataSet *>(DMZaPrijavuOsiguranja->AktivnePrijaveQuery));
    EXPECT_EQ(prijava()->RecordCount(), 1) << "today's holder rows show the new one";

    const std::string nosioc = "nosioc: " + NoviNosilac + "; obveznik: " + noviObveznik + ")";
    // One row for the new holder, three for each member (the person, the member's row, the
    // registration) and the holder's status: 1 + 3 + 3 + 1 = 8. The holder's status is written
    // after both members' rows.
    EXPECT_EQ(redovi("select osig_novi_id, osig_vrstapromjene, osig_opispromjene from osiguranici_promjene"
                     " order by osig_promjena_id limit 8"),
              (Redovi{{NoviNosilac, "01", "KREIRANJE I UNOS NOVOG SLOGA"},
                      {supruga, "01", "KREIRANJE I UNOS NOVOG SLOGA"},
                      {supruga, "01", "KREIRANJE I UNOS SLOGA"},
                      {supruga, "10", "PRIJAVA (" + nosioc},
                      {dijete, "01", "KREIRANJE I UNOS NOVOG SLOGA"},
                      {dijete, "01", "KREIRANJE I UNOS SLOGA"},
                      {dijete, "10", "PRIJAVA (" + nosioc},
                      {NoviNosilac, "02", "OSIG STATUS = '1'"}}));
    EXPECT_EQ(
        redovi("select osig_novi_id, osig_opispromjene from osiguranici_promjene"
               " order by osig_promjena_id offset 8"),
        (Redovi{{std::min(dijete, supruga), "OSIG STATUS = '2'"}, {std::max(dijete, supruga), "OSIG STATUS = '2'"}}))
        << "each member's status, whatever order the list has";
    EXPECT_EQ(redovi("select obv_vrstapromjene, obv_opispromjene from obveznici_promjene order by obv_promid"),
              (Redovi{{"01", "KREIRANJE I UNOS NOVOG SLOGA"}, {"10", "PRIJAVA OBVEZNIKA :"}}))
        << "the server cuts the trailing blank of a bound text";
    // The counts agree with the ten rows of the persons' journal: kind 01 is one row for the
    // holder and two for each member, 1 + 2 + 2 = 5; kind 02 is the three status rows; kind 10 is
    // the two members' registrations.
    EXPECT_EQ(prijavedb::dnevnici(primljena), (Redovi{{"obveznici", "01", "sada", "1"},
                                                      {"obveznici", "10", "prijem", "1"},
                                                      {"osiguranici", "01", "sada", "5"},
                                                      {"osiguranici", "02", "sada", "3"},
                                                      {"osiguranici", "10", "sada", "2"}}))
        << "a registration received three days ago is journaled at the accept, the payer's new period on the"
           " day received";
    // The short name was not typed. The accept fills it with the first 16 characters of the name,
    // "Stolarija Hrasto".
    EXPECT_EQ(vrijednost("select obv_naziv || '/' || obv_skrn || '/' || korisnik from obveznici where obv_id = '" +
                         noviObveznik + "'"),
              "Stolarija Hrastovac d.o.o./Stolarija Hrasto/OPERATER");
    EXPECT_EQ(vrijednost("select count(*) from trajanja_obveznika where obveznici_obv_id = '" + noviObveznik + "'"),
              "1");
    // The holder has no relationship code, so "nulls first" puts him ahead of the wife (1) and the
    // child (3). Hours stand in his row alone, while the registration's number is repeated in all
    // three.
    EXPECT_EQ(redovi("select osiguranici_osig_lice, statusosig_sta_id::text, osnovezdro_osn_id,"
                     " coalesce(atribut2, '-'), coalesce(tra_osig_brojradsati::text, '-'), tra_osig_brojprijave"
                     " from trajanje_osiguranja order by srodstva_sro_id nulls first"),
              (Redovi{{NoviNosilac, "1", "A", "-", "40.000", "00042"},
                      {supruga, "2", "AO", "NE", "-", "00042"},
                      {dijete, "2", "AO", "NE", "-", "00042"}}));
    // Birth date and sex come out of the number: 0101015 with serial 501 gives 01.01.2015 and Z,
    // 1505980 with serial 001 gives 15.05.1980 and M.
    EXPECT_EQ(redovi("select osig_id, osig_status, drzave_drz_id, zip_zip_id::text, osig_ulicaibr, osig_spol,"
                     " to_char(osig_datrodjenja, 'DD.MM.YYYY') from osiguranici order by osig_id"),
              (Redovi{{dijete, "2", "070", "10", "Titova 10", "Z", "01.01.2015"},
                      {supruga, "2", "070", "10", "Titova 10", "Z", "10.10.1985"},
                      {NoviNosilac, "1", "070", "10", "Titova 10", "M", "15.05.1980"}}))
        << "new members live where the holder lives, with his citizenship";
    // A successful accept empties the table of pending members; a failed one has to keep it, as
    // the test of the failed accept checks.
    EXPECT_EQ(vrijednost("select count(*) from clanovi_privremeni"), "0");
}

// Both refusals come at the accept; at the holder's number the clerk is merely asked whether to
// stop. The first case has 8 + 8 hours, well under 40, so the double registration is what stops
// it. The second has another payer, so there the hours do.
TEST_F(PrihvatPrijave, DoubleRegistrationAndTooManyHoursAreRefusedAndTheWindowStaysInEntry)
{
    prijavedb::osoba(NoviNosilac);
    // Registered today with the payer that novaPrijava() enters. The insurance itself began 30
    // days ago, but the rule goes by the day of registration and the payer.
    dodajPrijavu(Obveznik, NoviNosilac, NoviNosilac, "current_date", "current_date - 30", "null", "8");
    // mrNo declines to break off the entry for a person already registered; mrOk closes the
    // refusal at the accept.
    poruke.answer(mrNo).answer(mrOk);
    novaPrijava(NoviNosilac);
    upisi(f->dbeOsnov, "A");
    upisi(f->dbeBrsati, "8");
    prihvati();
    EXPECT_EQ(tekstovi(poruke).back(), "Nosioc osiguranja " + NoviNosilac +
                                           " ima duplu prijavu (prijavljen istog dana i kod istog obveznika) !! ");
    EXPECT_EQ(prijava()->State(), dsInsert);
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrNovaPrijava);
    // The refused entry is still open and has to be dropped before the next one can start.
    klik(f->DBNavigator1, nbCancel);

    const std::string sati39 = ispravan("010198017002");
    prijavedb::osoba(sati39);
    dodajPrijavu(prijavedb::Obveznik2, sati39, sati39, "current_date - 30", "current_date - 30", "null", "39.5");
    // A fresh script counts its requests from zero, so the 2 expected at the end covers this half
    // alone.
    testkit::DialogScript dijalozi;
    dijalozi.answer(mrNo).answer(mrOk);
    novaPrijava(sati39);
    upisi(f->dbeOsnov, "A");
    upisi(f->dbeBrsati, "1");
    prihvati();
    // 40 - 39.5 leaves 0.5, so one hour is too many. The message gives the limit with a decimal
    // comma and three places.
    EXPECT_EQ(tekstovi(dijalozi).back(), "BROJ RADNIH SATI SEDMIČNO je prevelik (maks. 0,500) !!");
    EXPECT_EQ(f->ActiveControl(), f->dbeBrsati);
    upisi(f->dbeBrsati, "0,5");
    // The limit itself is allowed: 39.5 + 0.5 = 40 passes, and no third message appears.
    prihvati();
    EXPECT_EQ(dijalozi.requests().size(), 2u) << "what is left, to the thousandth, may be taken";
    // The payer in the condition separates the new row from the 39.5 hours held with Obveznik2.
    EXPECT_EQ(vrijednost("select tra_osig_brojradsati::text from trajanje_osiguranja where obveznici_obv_id = '" +
                         Obveznik + "' and osiguranici_nosiocosig = '" + sati39 + "'"),
              "0.500");
}

// The clash lies with a member while the holder is new as well, so the accept has a person,
// journals and registrations to write when it fails. The tables are compared with their state
// before, then the same entry is corrected and accepted.
TEST_F(PrihvatPrijave, FailedAcceptWritesNothingAndLeavesTheEntryToCorrect)
{
    // A member already registered with this payer on this day, in a registration that ended.
    const std::string clan = ispravan("101098517502"), drugiNosilac = ispravan("020298017003");
    // Status 7 is what an ended insurance leaves behind, so entering this person as a member
    // raises no message; the clash comes to light at the accept.
    prijavedb::osoba(clan, "7");
    prijavedb::osoba(drugiNosilac, "7");
    // Both rows ended in 2021 but were registered today. That is enough for a double registration,
    // since being in force plays no part in the rule.
    dodajPrijavu(Obveznik, drugiNosilac, drugiNosilac, "current_date", "date '2020-01-01'", "date '2021-01-01'");
    dodajPrijavu(Obveznik, drugiNosilac, clan, "current_date", "date '2020-01-01'", "date '2021-01-01'");
    const std::string prije = vrijednost("select count(*) from trajanje_osiguranja");

    f->NovaPrijava(f);
    upisi(f->dbeMBObveznika, Obveznik);
    upisi(f->dbeJMBG, NoviNosilac);
    predji(f->dbePrezime);
    podaciNosioca();
    dodajClana(clan, "", 1);
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(tekstovi(poruke),
              std::vector<std::string>{"Osoba " + clan +
                                       " ima duplu prijavu (prijavljen istog dana i kod istog obveznika) !!"});
    // If the new holder's row stayed behind, the second accept would try to insert a number that
    // already exists.
    EXPECT_EQ(vrijednost("select count(*) from osiguranici where osig_id = '" + NoviNosilac + "'"), "0");
    EXPECT_EQ(vrijednost("select count(*) from trajanje_osiguranja"), prije);
    EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene") + "/" +
                  vrijednost("select count(*) from obveznici_promjene") + "/" +
                  vrijednost("select count(*) from trajanja_obveznika"),
              "0/0/0");
    // The pending member survives the failure, so the clerk can correct the list instead of typing
    // it again.
    EXPECT_EQ(vrijednost("select count(*) from clanovi_privremeni"), "1");
    EXPECT_EQ(prijava()->State(), dsInsert);
    EXPECT_EQ(nosilac()->State(), dsInsert) << "the new holder is entered again";
    EXPECT_EQ(nosilac()->FieldByName("OSIG_IME")->AsString(), String("Emir"));
    EXPECT_EQ(f->editMjesto->Text(), String("Tuzla"));

    // Taking the clashing member off the list is the whole correction. Nothing about the holder is
    // typed again, so the last check shows that the values kept in the window are the ones
    // written.
    clanovi()->Delete();
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    EXPECT_EQ(
        vrijednost("select osig_ime || ' ' || osig_prezime || ' ' || zip_zip_id from osiguranici where osig_id = '" +
                   NoviNosilac + "'"),
        "Emir Hadžić 10");
}

// Starts from a registration ten days old and still in force: a holder with 40 hours and two
// members, all existing persons. The tests change it or end it and read the rows back.
class PromjenaPrijave : public PrihvatPrijave {
protected:
    const std::string supruga = ispravan("101098517502"), dijete = ispravan("010101517501");
    void SetUp() override
    {
        // The base set-up goes first, because the updates below change rows that must already
        // exist.
        PrihvatPrijave::SetUp();
        // a change checks the payer's data as well
        prijavedb::redovi("update obveznici set djelatnosti_dje_id = '01110'");
        prijavedb::osoba(NoviNosilac);
        prijavedb::osoba(supruga, "2");
        prijavedb::osoba(dijete, "2");
        // osoba() leaves the sex empty. One value serves for all three, as no test of this class
        // reads it back.
        prijavedb::redovi("update osiguranici set osig_spol = 'M'");
        // SQL text and not a date: it is pasted into the insert and evaluated by the server, here
        // as both the day of registration and the beginning.
        const std::string dan = "current_date - 10";
        dodajPrijavu(Obveznik, NoviNosilac, NoviNosilac, dan, dan, "null", "40");
        dodajPrijavu(Obveznik, NoviNosilac, supruga, dan, dan, "null");
        dodajPrijavu(Obveznik, NoviNosilac, dijete, dan, dan, "null");
    }
    // The member's row: end, operators of the change and of the end, and his status.
    std::string clanUPrijavi(const std::string &jmbg)
    {
        // The end is given in days from today and a missing value as "-", so "30/OPERATER/-/2"
        // reads: ends in 30 days, changed by OPERATER, not deregistered, status 2. The condition
        // names the person alone, so the person must have a single registration.
        return vrijednost(
            "select coalesce((cast(tra_osig_krajosigdatum as pg_catalog.date) - current_date)::text, '-') || '/' ||"
            " coalesce(korisnik_promjena, '-') || '/' || coalesce(korisnik_odjava, '-') || '/' ||"
            " (select osig_status from osiguranici where osig_id = osiguranici_osig_lice)"
            " from trajanje_osiguranja where osiguranici_osig_lice = '" +
            jmbg + "'");
    }
};

// The first accept changes nothing and must leave the payer's and the holder's journals empty. The
// second shows the two ways a member leaves: a date given in his row, or the row taken off the
// list.
TEST_F(PromjenaPrijave, UntouchedPayerAndHolderWriteNoJournalAndMembersLeaveByDateOrByRemoval)
{
    izaberi(NoviNosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    EXPECT_TRUE(f->dbeJMBG->ReadOnly());
    EXPECT_EQ(clanovi()->RecordCount(), 2) << "the registration's members are the pending ones";
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    EXPECT_EQ(vrijednost("select count(*) from obveznici_promjene"), "0");
    EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene where osig_novi_id = '" + NoviNosilac + "'"), "0");

    // The accept left the window idle, so the registration has to be chosen again.
    izaberi(NoviNosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_TRUE(clanovi()->Locate("CLA_JMBG", Variant(String(dijete.c_str())), {}));
    // Deleting in the dataset takes the row off the list without a question. The navigator's
    // button below asks first and then opens the row for an end date instead of deleting it.
    clanovi()->Delete();
    ASSERT_TRUE(clanovi()->Locate("CLA_JMBG", Variant(String(supruga.c_str())), {}));
    poruke.answer(mrYes);
    klik(f->FSDBNavigator2, nbDelete);
    ASSERT_EQ(clanovi()->State(), dsEdit);
    clanovi()->FieldByName("CLA_DO")->SetAsDateTime(Date() + 30);
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    EXPECT_EQ(clanUPrijavi(supruga), "30/OPERATER/-/2") << "an end date given keeps the row and the status";
    // Removal sets today as the end, names the operator of the deregistration too and turns the
    // status from 2 to 7.
    EXPECT_EQ(clanUPrijavi(dijete), "0/OPERATER/OPERATER/7") << "a member removed from the list ends today";
}

// The same inactive country is met twice: shown, it still has its name; changed, the name is empty
// and the accept is refused until another is given.
TEST_F(PromjenaPrijave, AnInactiveCodeIsNamedWhileShownAndNotWhileChanged)
{
    // Some country other than 070, which osoba() gives to each person, so that switching it off
    // touches the holder alone.
    const std::string drzava = vrijednost("select min(drz_id) from drzave where drz_id <> '070'");
    prijavedb::redovi("update drzave set drz_status = '0' where drz_id = '" + drzava +
                      "';"
                      "update osiguranici set drzave_drz_id = '" +
                      drzava + "', zip_zip_id = 10 where osig_id = '" + NoviNosilac + "'");
    // A registration is found by payer, holder and day of registration; Date() - 10 is the day set
    // in SetUp().
    f->PronadjiPrijavu(String(Obveznik.c_str()), String(NoviNosilac.c_str()), Date() - 10);
    testkit::pump();
    EXPECT_FALSE(f->editNazivDrzave->Text().IsEmpty()) << "shown, an inactive country keeps its name";
    EXPECT_EQ(f->editZIPkod->Text() + " " + f->editMjesto->Text(), String("75000 Tuzla"));
    EXPECT_EQ(f->DBGrid1->DataSource()->DataSet()->RecordCount(), 2) << "the registration's members";

    izaberi(NoviNosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    EXPECT_EQ(nosilac()->State(), dsEdit);
    EXPECT_TRUE(f->editNazivDrzave->Text().IsEmpty()) << "changed, it is no choice any more";
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Vrijednost u polju DRŽAVLJANSTVO nije ispravna !!"});
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    // pocetak() does not refill the table of countries, so the status has to be put back here or
    // later tests would find the country inactive.
    prijavedb::redovi("update drzave set drz_status = '1' where drz_id = '" + drzava + "'");
}

// One deregistration ends the rows of the holder and of his members together. A former member is
// added to show that a row already ended keeps its own end.
TEST_F(PromjenaPrijave, DeregistrationNeedsTheLeavingDateAndEndsOnlyRowsInForce)
{
    const std::string bivsi = ispravan("030398017004");
    prijavedb::osoba(bivsi, "2");
    dodajPrijavu(Obveznik, NoviNosilac, bivsi, "current_date - 10", "current_date - 10", "current_date - 5");
    izaberi(NoviNosilac, &TPrijavaOsigLicaForm::Odjava);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrOdjava);
    EXPECT_TRUE(f->pnlOdjava->Visible());
    EXPECT_FALSE(f->dbeDatumPrestankaRada->ReadOnly());

    // An empty date is refused with the same message as one before the beginning, and the row
    // stays open for correction.
    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->Clear();
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(
        tekstovi(poruke),
        std::vector<std::string>{"Datum prestanka radnog odnosa ne može biti manji od datuma stupanja u radni odnos."});
    EXPECT_EQ(prijava()->State(), dsEdit);

    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->SetAsDateTime(Date());
    upisi(f->dbeBrojOdjave, "07");
    prihvati();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // The number 07 and today's end are typed once for the holder and appear in the two members'
    // rows as well. The former member keeps his end of five days ago, without a number, an
    // operator or a new status.
    EXPECT_EQ(
        redovi("select osiguranici_osig_lice, (cast(tra_osig_krajosigdatum as pg_catalog.date) - current_date)::text,"
               " coalesce(tra_osig_brojodjave, '-'), coalesce(korisnik_odjava, '-'),"
               " (select osig_status from osiguranici where osig_id = osiguranici_osig_lice)"
               " from trajanje_osiguranja order by osiguranici_osig_lice"),
        (Redovi{{dijete, "0", "07", "OPERATER", "7"},
                {bivsi, "-5", "-", "-", "2"},
                {supruga, "0", "07", "OPERATER", "7"},
                {NoviNosilac, "0", "07", "OPERATER", "7"}}));
}

}  // namespace
