// What the detached workers' registration window writes when the clerk accepts: a new holder
// with the institution, the employer abroad and a member, more than a full week, starting next
// month, for a payer without a period; a change held to the hours left only under Italy's
// agreement, with the payer's new name and short name journaled, a member added and one taken
// over; a deregistration that ends the registration's rows in force and leaves the holder's
// status to a registration beginning next month.
#include "prozordetas.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

#include <gtest/gtest.h>

namespace {

using namespace prozor;
using prijavedb::KrankKasa;
using prijavedb::Obveznik;
using prijavedb::Obveznik2;
using prijavedb::redovi;
using prijavedb::vrijednost;
using Redovi = dbtest::Rows;

// The literals have twelve digits, one short of the thirteen of a JMBG, whose last is a check
// digit; ispravan makes the full number of them. They begin with the birth date: 1505980 is
// 15.05.1980 and the child's 0101015 is 01.01.2015.
const std::string Nosilac = ispravan("150598017001");
const std::string Supruga = ispravan("101098517502");
const std::string Dijete = ispravan("010101517501");

using DetasPrihvat = ProzorDetasPrijave;

TEST_F(DetasPrihvat, NewHolderWithSixtyHoursFromNextMonthIsRegisteredAndThePayerGetsAPeriodFromNow)
{
    // Three days back, so that journal rows dated on the day received can be told from those dated
    // at the moment of the accept.
    const std::string primljena = danaUnazad(3);
    f->NovaPrijava(f);
    upisi(f->dbeBrojPrijave, "ZIN-1/26");
    upisi(f->dbeDatumPrijave, primljena);
    upisi(f->dbeMBObveznika, Obveznik);
    upisi(f->dbeJMBG, Nosilac);
    // Moving to the surname leaves the JMBG field. The holder's dataset must be in insert state
    // after that, before his details are entered.
    predji(f->dbePrezime);
    ASSERT_EQ(nosilac()->State(), dsInsert) << "an unknown holder is a new person";
    podaciNosioca();
    upisi(f->dbeOsnov, "ZN");
    // More than the 40 hours of a full week, which basis ZN lets through without a message; the
    // change test below shows 45 refused under ZI.
    upisi(f->dbeBrsati, "60");
    // IncMonth and the interval of one month in the query below both fall back to the last day of
    // a shorter month, so 31 January gives the end of February in both.
    prijava()->FieldByName("TRA_OSIG_POCOSIGDATUM")->SetAsDateTime(IncMonth(Date(), 1));
    upisi(d->dbeMBObveznika1, KrankKasa);
    upisi(d->INO_POSLODAVAC, "Bauunternehmen Huber GmbH");
    upisi(d->INO_ADRESA, "Leopoldstraße 4, München");
    upisi(d->Ulica_ino, "Keizersgracht 1");
    upisi(d->Grad_Ino, "Amsterdam");
    dodajClana(Dijete, "Ana", 3);
    // Each page is made active and its messages are pumped before the picture is taken, so the
    // screenshot shows that page drawn.
    f->PageControl1->SetActivePage(f->TabSheet1);
    testkit::pump();
    testkit::screenshot(f, "prijava_detasiranih_lica");
    f->PageControl1->SetActivePage(f->TabSheet2);
    testkit::pump();
    testkit::screenshot(f, "prijava_detasiranih_lica_clanovi");

    prihvati();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(poruke.requests().empty()) << tekstovi(poruke).front();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // Sorting with nulls first puts the holder, who has no kinship code, ahead of the member.
    // Nulls are turned into a dash so that they can be compared as text. The member's basis is the
    // holder's with an O added, ZN giving ZNO, and he has neither hours nor institution.
    EXPECT_EQ(
        redovi("select osiguranici_osig_lice, statusosig_sta_id::text, osnovezdro_osn_id,"
               " coalesce(tra_osig_brojradsati::text, '-'), tra_osig_brojprijave,"
               " (cast(tra_osig_pocosigdatum as pg_catalog.date) = (current_date + interval '1 month')::date)::text,"
               " case when atribut3 is null then '-' else atribut3 || '|' || atribut4 || '|' || atribut5 || '|' ||"
               " atribut6 || '|' || atribut7 end"
               " from trajanje_osiguranja order by srodstva_sro_id nulls first"),
        (Redovi{{Nosilac, "1", "ZN", "60.000", "ZIN-1/26", "true",
                 KrankKasa + "|Bauunternehmen Huber GmbH|Leopoldstraße 4, München|Keizersgracht 1|Amsterdam"},
                {Dijete, "2", "ZNO", "-", "ZIN-1/26", "true", "-"}}))
        << "a holder's own row names the institution; the members take the members' basis";
    EXPECT_EQ(redovi("select obveznici_obv_id, (cast(tra_obv_pocdatum as pg_catalog.date) = current_date)::text"
                     " from trajanja_obveznika"),
              (Redovi{{Obveznik, "true"}}))
        << "the payer's period begins with the accept, not with the start of insurance";
    EXPECT_EQ(prijavedb::dnevnici(primljena), (Redovi{{"obveznici", "10", "prijem", "1"},
                                                      {"osiguranici", "01", "sada", "3"},
                                                      {"osiguranici", "02", "sada", "2"},
                                                      {"osiguranici", "10", "sada", "1"}}))
        << "only the payer's new period is journaled on the day received";
    // The holder has status 1 at once, although his insurance starts in a month.
    EXPECT_EQ(vrijednost("select osig_status from osiguranici where osig_id = '" + Nosilac + "'"), "1");
    // The members entered in the window wait in this table; a finished accept must leave it empty.
    EXPECT_EQ(vrijednost("select count(*) from clanovi_privremeni"), "0");
}

// Starts each test from a registration ten days old and still in force: a holder with 30 hours and
// one member without hours.
class DetasPromjena : public DetasPrihvat {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the updates that follow change rows which
        // must already exist.
        DetasPrihvat::SetUp();
        // a change checks the payer's data as well
        redovi("update obveznici set djelatnosti_dje_id = '01110'");
        prijavedb::osoba(Nosilac);
        prijavedb::osoba(Supruga, "2");
        redovi("update osiguranici set osig_spol = 'M'");
        const std::string dan = "current_date - 10";
        dodajPrijavu(Obveznik, Nosilac, Nosilac, dan, dan, "null", "30");
        dodajPrijavu(Obveznik, Nosilac, Supruga, dan, dan, "null");
        // Turns the plain rows into a detached workers' registration. Holder and member are told
        // apart by whether the person is his own holder: ZI and the institution for the one, ZIO
        // and none for the other. Their units differ on purpose, 10900 and 10101, so that a test
        // can see whose unit a row ends up with.
        redovi("update trajanje_osiguranja set tra_osig_brojprijave = 'ZIN-1/7',"
               " osnovezdro_osn_id = case when osiguranici_osig_lice = osiguranici_nosiocosig then 'ZI' else 'ZIO' end,"
               " atribut3 = case when osiguranici_osig_lice = osiguranici_nosiocosig then '" +
               KrankKasa +
               "' end,"
               " orgjedinice_orgjed_id = case when osiguranici_osig_lice = osiguranici_nosiocosig then '10900'"
               " else '10101' end");
    }
};

TEST_F(DetasPromjena, ItalysBasisIsHeldToTheHoursLeftAndTheChangeJournalsThePayersNewShortName)
{
    izaberi(Nosilac, &TPrijavaOsigLicaForm::PromjenaPodataka);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);
    EXPECT_FALSE(f->dbeBrojPrijave->ReadOnly());
    EXPECT_TRUE(f->dbeSifraorgjedinice->ReadOnly()) << "a change keeps the registration's unit";
    EXPECT_TRUE(f->dbeDatumPrestankaRada->ReadOnly()) << "no end yet: it comes from the calendar";
    EXPECT_TRUE(f->spbtnDatumPrestankaRada->Enabled());
    // The rows hold just the institution's number in atribut3, so the name shown here had to be
    // looked up from it.
    EXPECT_EQ(d->dbeInoUstanova->Text(), String("AOK Bayern"));

    // With basis ZI the limit is 40 hours, so 45 is refused. The window stays in change mode with
    // the entry kept, and the test goes on in it.
    upisi(f->dbeBrsati, "45");
    // Queued before the accept, because the message opens while prihvati is still running.
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(tekstovi(poruke),
              std::vector<std::string>{
                  "Polje BROJ RADNIH SATI SEDMIČNO sadrži vrijednost veću od dozvoljene (maks. 40,000) !!"});
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrPromjena);

    // The same 45 hours pass under ZH. The members' basis follows the holder's, from ZIO to ZHO.
    upisi(f->dbeOsnov, "ZH");
    upisi(f->dbeNazivObveznika, "Bosnalijek Sarajevo d.d.");
    upisi(f->dbeBrojPrijave, "ZIN-1/8");
    dodajClana(Dijete, "Ana", 3);
    // the payer's row takes over a second to write, so that the accept's time and the server's
    // time after it differ
    redovi("create function sporo_u_testu() returns trigger language plpgsql as $$ begin perform pg_sleep(1.2);"
           " return new; end $$; create trigger sporo_u_testu before update on obveznici for each row"
           " execute function sporo_u_testu()");
    // No further answer is queued: this accept must go through without a message, and the count of
    // requests stays at one from the refusal above.
    prihvati();
    // Cascade removes the trigger together with its function, so later updates of payers are not
    // slowed.
    redovi("drop function sporo_u_testu() cascade");
    EXPECT_EQ(poruke.requests().size(), 1u) << tekstovi(poruke).back();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // The user of the change tells the rows apart: both existing rows were updated and carry
    // OPERATER, while the child's was inserted and has none.
    EXPECT_EQ(redovi("select osiguranici_osig_lice, osnovezdro_osn_id, coalesce(tra_osig_brojradsati::text, '-'),"
                     " coalesce(orgjedinice_orgjed_id, '-'), coalesce(korisnik_promjena, '-')"
                     " from trajanje_osiguranja order by srodstva_sro_id nulls first, osiguranici_osig_lice"),
              (Redovi{{Nosilac, "ZH", "45.000", "10900", "OPERATER"},
                      {Dijete, "ZHO", "-", "10900", "-"},
                      {Supruga, "ZHO", "-", "10101", "OPERATER"}}))
        << "the member taken over keeps his row and its unit; the one added gets a row of this registration";
    // The short name is the first 16 characters of the new 24-character name, which cuts its
    // second word.
    EXPECT_EQ(vrijednost("select obv_skrn from obveznici where obv_id = '" + Obveznik + "'"), "Bosnalijek Saraj");
    // The comparison is strict, so a journal dated with the time of the accept would fail it. The
    // trigger's delay of 1.2 seconds keeps the two apart even when times are held to whole
    // seconds. The old short name was empty, hence the two spaces before the arrow.
    EXPECT_EQ(redovi("select obv_opispromjene, (p.sysdatum > o.sysdatum)::text from obveznici_promjene p"
                     " join obveznici o on o.obv_id = p.obv_novi_id order by obv_opispromjene"),
              (Redovi{{"OBV_NAZIV: Bosnalijek d.d. -> Bosnalijek Sarajevo d.d.", "true"},
                      {"OBV_SKRN:  -> Bosnalijek Saraj", "true"}}))
        << "the field journal is dated with the server's time read when it is written, after the payer's row";
}

TEST_F(DetasPromjena, DeregistrationNeedsTheInstitutionAndEndsTheRowsInForce)
{
    // A former member whose row ended five days ago. He is there to show that the deregistration
    // leaves ended rows and their persons' status alone.
    const std::string bivsi = ispravan("030398017004");
    prijavedb::osoba(bivsi, "2");
    dodajPrijavu(Obveznik, Nosilac, bivsi, "current_date - 10", "current_date - 10", "current_date - 5");
    // the holder works for another payer from next month
    dodajPrijavu(Obveznik2, Nosilac, Nosilac, "current_date", "current_date + 35", "null", "10");
    // Without the institution's number the registration looks like a domestic one, which is what
    // the first accept has to refuse.
    redovi("update trajanje_osiguranja set atribut3 = null");
    izaberi(Nosilac, &TPrijavaOsigLicaForm::Odjava);
    ASSERT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrOdjava);
    // The holder now has two rows without an end, so the test first makes sure that the window
    // stands on the one in force and not on the one still to begin.
    ASSERT_EQ(prijava()->FieldByName("OBVEZNICI_OBV_ID")->AsString().toUtf8(), Obveznik);
    upisi(f->dbeBrojOdjave, "ZIN-2/3");
    poruke.answer(mrOk);
    prihvati();
    EXPECT_EQ(tekstovi(poruke), std::vector<std::string>{"Polje BROJ INO-OSIG INSTITUCIJE morate unijeti !!"})
        << "a domestic registration is not deregistered here";

    // Both fields are set in the dataset directly. With the institution given and today as the end
    // date, the second accept goes through in the same window without a new message.
    prijava()->FieldByName("ATRIBUT3")->SetAsString(String(KrankKasa.c_str()));
    prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->SetAsDateTime(Date());
    prihvati();
    EXPECT_EQ(poruke.requests().size(), 1u) << tekstovi(poruke).back();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    // The end is shown as days from today: 0 for the rows ended now, -5 for the former member, a
    // dash where there is no end. The member ended now gets status 7, while the former one keeps 2
    // and no deregistration number.
    EXPECT_EQ(redovi("select osiguranici_osig_lice, obveznici_obv_id,"
                     " coalesce((cast(tra_osig_krajosigdatum as pg_catalog.date) - current_date)::text, '-'),"
                     " coalesce(tra_osig_brojodjave, '-'),"
                     " (select osig_status from osiguranici where osig_id = osiguranici_osig_lice)"
                     " from trajanje_osiguranja order by osiguranici_osig_lice, obveznici_obv_id"),
              (Redovi{{bivsi, Obveznik, "-5", "-", "2"},
                      {Supruga, Obveznik, "0", "ZIN-2/3", "7"},
                      {Nosilac, Obveznik, "0", "ZIN-2/3", "1"},
                      {Nosilac, Obveznik2, "-", "-", "1"}}))
        << "the holder stays insured through his registration beginning next month";
}

}  // namespace
