// Person statuses: the rule for "7", one journal row per status change, the persons each list
// routine reaches in both instances, the members taken out of a registration at a change, and a
// deregistration that sets its statuses after its rows are ended, in one transaction.
#include "prijavedb.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMPromjeneOsig_Detas.h"
#include "insured/TransakcijaPrijave.h"
#include "shell/NoviUpit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using dbtest::Rows;
using prijavedb::KrankKasa;
using prijavedb::Obveznik;
using prijavedb::Obveznik2;
using prijavedb::osoba;
using prijavedb::prijava;
using prijavedb::redovi;
using prijavedb::vrijednost;

const std::string Nosioc = "1505980170011";

// Each test starts from what pocetak() leaves plus one person, the holder, with status "1" and no
// journal rows; an expected {"1", "<null>"} further down therefore means he was left untouched.
class StatusiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prijavedb::pocetak();
        osoba(Nosioc);
    }
};

// Folds a person's journal rows into one cell, so a change journalled twice would read "02 OSIG
// STATUS = '7'; 02 OSIG STATUS = '7'" and fail the comparison. No journal rows come out as
// "<null>", and a number missing from osiguranici gives no row at all.
Rows statusi(const std::string &jmbg)
{
    return redovi("select O.osig_status, (select string_agg(P.osig_vrstapromjene || ' ' || P.osig_opispromjene, '; ') "
                  "from osiguranici_promjene P where P.osig_novi_id = O.osig_id) from osiguranici O "
                  "where O.osig_id = '" +
                  jmbg + "'");
}

// Three cases go through two routines, six runs. A refused "7" must leave both the status and the
// journal as they were, so the stored rows are compared as well as the answer.
TEST_F(StatusiTest, SevenOnlyWhenTheRegistrationBeingEndedIsThePersonsLastDirectlyOrThroughTheList)
{
    const struct {
        const char *slucaj;
        std::function<void()> jos;  // what else the holder has in force
        bool postavljen;
    } cases[] = {
        {"only the registration being ended", [] {}, true},
        {"a second registration",
         [] { prijava(Obveznik2, Nosioc, Nosioc, "current_date", "current_date - 1", "null"); }, false},
        {"a sick list",
         [] {
             redovi("insert into bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, lis_pocosigdatum) "
                    "values ('BL-1', '" +
                    KrankKasa + "', '" + Nosioc + "', current_date - 5)");
         },
         false},
    };
    // Both entries are brought to one meaning, whether the holder ended up with "7", so the same
    // expected flag serves for either.
    const std::function<bool()> routines[] = {
        [] { return DMPromjeneOsigLica->PostaviStatusOsobe(Nosioc.c_str(), "7"); },
        [] {
            // the list routine answers whether it read its list, whatever each person's result
            EXPECT_TRUE(DMPromjeneOsigLica->PostaviStatusSvimOsobamaPrijave(Nosioc.c_str(), Obveznik.c_str(), "7"));
            return vrijednost("select osig_status from osiguranici where osig_id = '" + Nosioc + "'") == "7";
        },
    };
    for (const auto &postavi : routines)
        for (const auto &c : cases) {
            SCOPED_TRACE(c.slucaj);
            // SetUp runs once for the six runs, so the data is rebuilt here; otherwise the second
            // registration left by one case would still be there in the next and make it refuse
            // "7" for the wrong reason.
            prijavedb::pocetak();
            osoba(Nosioc);
            prijava(Obveznik, Nosioc, Nosioc, "current_date - 10", "current_date - 10", "null");
            c.jos();
            EXPECT_EQ(postavi(), c.postavljen);
            EXPECT_EQ(statusi(Nosioc), c.postavljen ? (Rows{{"7", "02 OSIG STATUS = '7'"}}) : (Rows{{"1", "<null>"}}));
        }
}

TEST_F(StatusiTest, StatusOfAPersonWithoutARowIsStillJournalled)
{
    // No person has this number, yet the routine answers true and writes its journal row. The
    // journal is read directly below because statusi() starts from osiguranici and would return
    // nothing.
    EXPECT_TRUE(DMPromjeneOsigLica->PostaviStatusOsobe("9999999999998", "2"));
    EXPECT_EQ(redovi("select osig_vrstapromjene, osig_opispromjene from osiguranici_promjene "
                     "where osig_novi_id = '9999999999998'"),
              (Rows{{"02", "OSIG STATUS = '2'"}}));
}

TEST_F(StatusiTest, ListsReachEachPersonOnceAndTheDetachedInstanceAlsoRowsAhead)
{
    // Status "0" differs from the "2" and "4" set below, so a person who was passed over can be
    // told from one who was reached.
    for (const char *jmbg : {"0203010175003", "0203010175004"})
        osoba(jmbg, "0");
    // a member of two registrations of the holder with the payer, and one whose row begins next month
    prijava(Obveznik, Nosioc, "0203010175003", "current_date - 10", "current_date - 10", "null");
    // Together with the row above, this one puts the member in force twice today; a list that kept
    // duplicates would journal his change twice.
    prijava(Obveznik, Nosioc, "0203010175003", "current_date - 5", "current_date - 5", "current_date + 100");
    // Registered today but insured only from day 30. DMPromjeneOsigLica passes this row over and
    // DMPromjeneOsigLica_Detas takes it, which is the difference the two calls below show.
    prijava(Obveznik, Nosioc, "0203010175004", "current_date", "current_date + 30", "current_date + 60");
    // the holder's old row, without his number
    redovi("insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, tra_osig_prijavadatum) "
           "values ('" +
           Obveznik + "', '" + Nosioc + "', current_date - 10)");

    EXPECT_TRUE(DMPromjeneOsigLica->PostaviStatusClanovima(Nosioc.c_str(), Obveznik.c_str(), "2"));
    EXPECT_EQ(statusi("0203010175003"), (Rows{{"2", "02 OSIG STATUS = '2'"}}));
    EXPECT_EQ(statusi("0203010175004"), (Rows{{"0", "<null>"}}));
    // The holder is named as nosioc in these rows, but the members' routine must not change him.
    EXPECT_EQ(statusi(Nosioc), (Rows{{"1", "<null>"}}));

    EXPECT_TRUE(DMPromjeneOsigLica_Detas->PostaviStatusClanovima(Nosioc.c_str(), Obveznik.c_str(), "2"));
    EXPECT_EQ(statusi("0203010175004"), (Rows{{"2", "02 OSIG STATUS = '2'"}}));

    // the holder through his old row, once, and no journal row without a person
    EXPECT_TRUE(DMPromjeneOsigLica->PostaviStatusSvimOsobamaPrijave(Nosioc.c_str(), Obveznik.c_str(), "4"));
    EXPECT_EQ(statusi(Nosioc), (Rows{{"4", "02 OSIG STATUS = '4'"}}));
    // The old row has a null in osiguranici_osig_lice. The coalesce lets the count catch a journal
    // row written with either a null or an empty number.
    EXPECT_EQ(vrijednost("select count(*) from osiguranici_promjene where coalesce(osig_novi_id, '') = ''"), "0");
}

TEST_F(StatusiTest, MembersTakenOutOfTheListAreEndedAndThenGetSeven)
{
    // The same date is passed as the last argument of OdjaviOdjavljeneClanove and tells the
    // registration being changed from the one of 2024-06-01, whose member is not pending either
    // but keeps an open row.
    const std::string registracija = "date '2025-02-01'";
    for (const char *jmbg : {"0203010175003", "0203010175004", "0203010175005", "0203010175006"})
        osoba(jmbg, "2");
    osoba("1505980170012");
    prijava(Obveznik, Nosioc, Nosioc, registracija, registracija, "null");
    // staying in the pending list; taken out; taken out but registered with another payer too
    prijava(Obveznik, Nosioc, "0203010175003", registracija, registracija, "null");
    prijava(Obveznik, Nosioc, "0203010175004", registracija, registracija, "null");
    prijava(Obveznik, Nosioc, "0203010175005", registracija, registracija, "null");
    // Needs a holder of its own, the person added above, and stays in force after the change at
    // the first payer.
    prijava(Obveznik2, "1505980170012", "0203010175005", registracija, registracija, "null");
    // a member of another registration of the holder with the payer
    prijava(Obveznik, Nosioc, "0203010175006", "date '2024-06-01'", "date '2024-06-01'", "null");
    // The user name must equal the first argument of the call below, or this member would not
    // count as staying.
    redovi("insert into clanovi_privremeni (cla_jmbg, korisnik) values ('0203010175003', 'OPERATER')");

    const TDateTime sada = EncodeDate(2025, 3, 3) + EncodeTime(11, 0, 0, 0);
    // The empty date leaves tra_osig_krajosigdatum unset; what marks a row as ended here is the
    // user, with sada in both tra_osig_odjavadatum and sysdatum. The holder's own row has the same
    // registration date and is not pending either, yet it must stay open.
    DMPromjeneOsigLica->OdjaviOdjavljeneClanove("OPERATER", Nosioc.c_str(), Obveznik.c_str(), TDateTime(), sada,
                                                EncodeDate(2025, 2, 1));

    EXPECT_EQ(redovi("select osiguranici_osig_lice, coalesce(tra_osig_krajosigdatum::text, '-'), "
                     "coalesce(korisnik_odjava, '-'), coalesce(tra_osig_odjavadatum::text, '-'), "
                     "coalesce(sysdatum::text, '-') from trajanje_osiguranja where obveznici_obv_id = '" +
                     Obveznik + "' order by osiguranici_osig_lice"),
              (Rows{{"0203010175003", "-", "-", "-", "-"},
                    {"0203010175004", "-", "OPERATER", "2025-03-03 11:00:00", "2025-03-03 11:00:00"},
                    {"0203010175005", "-", "OPERATER", "2025-03-03 11:00:00", "2025-03-03 11:00:00"},
                    {"0203010175006", "-", "-", "-", "-"},
                    {Nosioc, "-", "-", "-", "-"}}));
    EXPECT_EQ(statusi("0203010175003"), (Rows{{"2", "<null>"}}));
    EXPECT_EQ(statusi("0203010175004"), (Rows{{"7", "02 OSIG STATUS = '7'"}}));
    // His row with this payer was ended just like that of 0203010175004, but the one with
    // Obveznik2 is still in force, so "7" is refused and nothing is journalled.
    EXPECT_EQ(statusi("0203010175005"), (Rows{{"2", "<null>"}}));
    EXPECT_EQ(statusi(Nosioc), (Rows{{"1", "<null>"}}));
}

TEST_F(StatusiTest, DeregistrationSetsItsStatusesAfterItsRowsAreEndedInOneTransaction)
{
    osoba("0203010175003", "2");
    prijava(Obveznik, Nosioc, Nosioc, "date '2025-02-01'", "date '2025-02-01'", "null");
    prijava(Obveznik, Nosioc, "0203010175003", "date '2025-02-01'", "date '2025-02-01'", "null");

    // Declared before the query and the accept that use it, so it is destroyed after both.
    TOCITransactionManager tm(nullptr);
    tm.SetDatabaseName(BazaZozizoviv);
    std::unique_ptr<TOCIQuery> odjavi(
        NoviUpit(nullptr, "OdjaviClanoveQuery",
                 {"update trajanje_osiguranja", "set tra_osig_krajosigdatum = :kraj",
                  "where osiguranici_nosiocosig = :nosioc", "and obveznici_obv_id = :obveznik"},
                 {{"kraj", ftDateTime}, "nosioc", "obveznik"}));
    // Puts the update of the rows into the same transaction as the statuses; run outside it, the
    // ended rows could stay while the statuses were rolled back.
    odjavi->SetTransactionManager(&tm);
    {
        // The inner block bounds the accept: leaving it without Potvrdi() rolls everything back.
        // DMPromjeneOsigLica is handed over so that its own writes join tm.
        TTransakcijaPrijave prihvat(&tm, DMPromjeneOsigLica);
        // The persons must be collected while their rows are in force. The result holds the holder
        // and the member, and PostaviPripremljeneStatuse works from it after the update has made a
        // fresh list empty.
        const TPripremljeniStatusi pripremljeni =
            DMPromjeneOsigLica->PripremiStatusSvimOsobamaPrijave(Nosioc.c_str(), Obveznik.c_str(), "7");
        // Yesterday, so that the rows are already out of force today when the list is asked for
        // again.
        odjavi->ParamByName("kraj")->SetAsDateTime(Date() - 1);
        odjavi->ParamByName("nosioc")->SetAsString(Nosioc.c_str());
        odjavi->ParamByName("obveznik")->SetAsString(Obveznik.c_str());
        odjavi->ExecSQL();
        // once ended the rows are no longer in force: the list would find nobody now
        EXPECT_TRUE(
            DMPromjeneOsigLica->PripremiStatusSvimOsobamaPrijave(Nosioc.c_str(), Obveznik.c_str(), "7").Osobe.empty());
        EXPECT_TRUE(DMPromjeneOsigLica->PostaviPripremljeneStatuse(pripremljeni));
        // nothing is visible before the accept is confirmed
        EXPECT_EQ(vrijednost("select count(*) from osiguranici where osig_status = '7'"), "0");
        prihvat.Potvrdi();
    }
    EXPECT_EQ(statusi(Nosioc), (Rows{{"7", "02 OSIG STATUS = '7'"}}));
    EXPECT_EQ(statusi("0203010175003"), (Rows{{"7", "02 OSIG STATUS = '7'"}}));
    // The two rows are the holder's and the member's; their end date was committed along with the
    // statuses.
    EXPECT_EQ(vrijednost("select count(*) from trajanje_osiguranja where tra_osig_krajosigdatum = current_date - 1"),
              "2");
}

}  // namespace
