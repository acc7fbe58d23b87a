// The quick registration through BrzaPrijavaOsiguranika, against both databases: the person
// prefilled from the second database's demo persons, the canton payer of his unit or of the
// place chosen, the post of the person with a row of his own in one transaction, the cancel.

#include "prijavedb.h"

#include "../codelists/modal.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "insured/BrzaPrijava.h"
#include "insured/FormPrijava.h"
#include "platform/core/registry.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/dbui/db_navigator.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <functional>

using prijavedb::redovi;
using prijavedb::vrijednost;

namespace {

// Set once by SetUpTestSuite. It names the second database both for the registry entry and for the
// tests' own counts through testkit::scalarSql.
std::string BazaJS;

// The second database is made once for the whole suite, while the main one is prepared before each
// test. A row written to the second would therefore still be there for the tests that follow, so a
// test must leave it as it was.
class BrzaPrijava : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prijavedb::spoji();
        // Localisation is global and may exist already when another suite ran earlier in the same
        // program, so it is created just once.
        if (!Localisation)
            CreateComponent(Localisation, Application);
        BazaJS = testkit::freshJsDatabase("insured_js");
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        // The true argument creates the key where it is absent, so the suite also runs for a user
        // whose registry has no entry yet.
        registry.OpenKey(RegistryPutanja + "\\PrijaveJS", true);
        registry.WriteString("Servis", String(BazaJS));
    }
    // The first two digits tell the payers apart in the expectations: 0511111111111 stands for
    // canton 05, 0911111111111 for canton 09 and 1311111111111 for the Federation.
    void SetUp() override
    {
        prijavedb::pocetak();
        // the canton payers the quick registration gives: cantons 05 and 09, the Federation
        redovi("insert into obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, orgjedinice_orgjed_id) values"
               " ('0511111111111', '0511111111', 'Budžet - Bosansko-podrinjski kanton', 'BUD', '10000'),"
               " ('0911111111111', '0911111111', 'Budžet - Kanton Sarajevo', 'BUD', '10000'),"
               " ('1311111111111', '1311111111', 'Budžet Federacije', 'BUD', '10000')");
    }

    // Runs the quick registration in the mode for the JMBG; `korak` works in the open window,
    // which is closed with "IZLAZ" afterwards. What the routine returned.
    bool pokreni(const char *mod, const String &jmbg, const std::function<void(TFormPrijava *)> &korak)
    {
        ModPrijave = mod;
        JMBGPrijave = jmbg;
        // The call at the end blocks while the window is modal, so the work to do in it has to be
        // registered beforehand, and kad must stay alive until the routine returns. The click on
        // Button1 ends the modal state; without it the call would not come back.
        WhenModal<TFormPrijava> kad([&](TFormPrijava *f) {
            testkit::pump();
            korak(f);
            f->Button1->Click();
        });
        // The routine gets this member and not the argument, so a test can still check its value
        // after the window has closed.
        vraceni = jmbg;
        return BrzaPrijavaOsiguranika(vraceni);
    }

    // "Prihvati" of the navigator: true when the person was posted (the navigator's own post
    // stopped silently), false when the failure was raised.
    static bool prihvati(TFormPrijava *f)
    {
        // EAbort derives from Exception, so it has to be caught first; in the other order the
        // silent stop of a successful post would count as a failure. A post that raises nothing
        // counts as posted too.
        try {
            f->DBNavigator1->BtnClick(nbPost);
        } catch (const EAbort &) {
            return true;
        } catch (const Exception &) {
            return false;
        }
        return true;
    }

    // Reads the payer from the dataset of the insurance period, the value that would be written,
    // and not from the lookup control that shows it.
    static std::string obveznik(TFormPrijava *f)
    {
        return f->QueryTrajanje_osiguranja->FieldByName("OBVEZNICI_OBV_ID")->AsString().toUtf8();
    }

    String vraceni;
    // Answers queued with answer() are used by the message boxes as they appear, and requests()
    // keeps their texts in order.
    testkit::DialogScript poruke;
};

TEST_F(BrzaPrijava, ThePersonInForceInTheSecondDatabaseIsFilledInWithTheCantonOfHisUnit)
{
    struct Slucaj {
        const char *jmbg, *prezime, *ime, *adresa, *rodjen, *zip, *obveznik;
    };
    // The three persons cover the three outcomes for the payer: that of a canton, that of the
    // Federation, and none, where the field stays empty. The birth date agrees with the first
    // seven digits of the JMBG: 0505970 is 05.05.1970.
    for (const Slucaj &s :
         {Slucaj{"0505970170000", "Softić", "Senad", "Ferhadija 5", "05.05.1970", "4", "0511111111111"},
          Slucaj{"1111983170005", "Halilović", "Edin", "Hamdije Kreševljakovića 6", "11.11.1983", "1", "1311111111111"},
          Slucaj{"1212987175002", "Kurtović", "Selma", "Skenderija 8", "12.12.1987", "2", ""}}) {
        SCOPED_TRACE(s.jmbg);
        pokreni("NOVI", s.jmbg, [&](TFormPrijava *f) {
            EXPECT_EQ(f->Prezime->Text().toUtf8(), s.prezime);
            EXPECT_EQ(f->Ime->Text().toUtf8(), s.ime);
            EXPECT_EQ(f->Adresa->Text().toUtf8(), s.adresa);
            TDataSet *o = f->QueryOsiguranici;
            EXPECT_EQ(FormatDateTime("dd.mm.yyyy", o->FieldByName("OSIG_DATRODJENJA")->AsDateTime()).toUtf8(),
                      s.rodjen);
            EXPECT_EQ(o->FieldByName("ZIP_ZIP_ID")->AsString().toUtf8(), s.zip);
            EXPECT_EQ(obveznik(f), s.obveznik);
        });
    }
    EXPECT_EQ(poruke.requests().size(), 0u);
}

TEST_F(BrzaPrijava, APersonNotInForceThereIsTypedAndThePlaceChosenGivesItsCantonsPayer)
{
    // his periods there have all ended
    pokreni("NOVI", "1301994170000", [](TFormPrijava *f) {
        EXPECT_EQ(f->Prezime->Text(), String());
        EXPECT_EQ(f->JMBG->Text(), String("1301994170000"));
        // Setting the field from code moves no focus, so the exit handler of the place is called
        // by hand before the payer is checked.
        f->QueryOsiguranici->FieldByName("ZIP_ZIP_ID")->SetAsInteger(1);  // Sarajevo, canton 09
        f->DBLookupComboBox1Exit(f->DBLookupComboBox1);
        EXPECT_EQ(obveznik(f), "0911111111111");
        // The lookup must stand on the same payer as the field. The key is compared as text, since
        // a number would lose the leading zero.
        EXPECT_EQ(f->DBLookupComboBox2->KeyValue(), Variant(String("0911111111111")));
    });
}

TEST_F(BrzaPrijava, AShortJMBGIsRefusedAndASecondCallWhileOpen)
{
    // Starts as true, so the later check for false also proves that the second call was made and
    // refused.
    bool drugi = true;
    pokreni("NOVI", "0505970170000", [&](TFormPrijava *f) {
        // Both answers are queued before the steps that need them: the first goes to the message
        // about the eight-digit JMBG, the second to the one about the window already open.
        poruke.answer(mrOk).answer(mrOk);
        f->JMBG->SetText("05059701");
        f->JMBGExit(f->JMBG);
        String jmbg = "0101980170005";
        drugi = BrzaPrijavaOsiguranika(jmbg);
    });
    EXPECT_FALSE(drugi);
    // An assertion that ends the test here, because the lines below index both requests.
    ASSERT_EQ(poruke.requests().size(), 2u);
    EXPECT_EQ(poruke.requests()[0].text, String("Nije izvršen unos osiguranika - JMBG je prekratak"));
    EXPECT_EQ(poruke.requests()[1].text, String("Morate prethodno zatvoriti traženi ekran !"));
}

TEST_F(BrzaPrijava, ANewPersonIsPostedWithOneRowOfHisOwnInTheMainDatabaseOnly)
{
    // The count before is compared with the count after, so the test does not depend on how many
    // rows the demo data holds.
    const std::string redovaJS = testkit::scalarSql(BazaJS, "select count(*) from developer.trajanje_osiguranja");
    bool posted = false;
    EXPECT_TRUE(pokreni("NOVI", "0505970170000", [&](TFormPrijava *f) {
        testkit::screenshot(f, "brza_prijava");
        posted = prihvati(f);
        EXPECT_EQ(f->QueryOsiguranici->State(), dsBrowse);
    }));
    EXPECT_TRUE(posted);
    EXPECT_EQ(vraceni, String("0505970170000"));
    // There is no separator between osig_imapromjene and osig_status, so the 11 in the expected
    // text is two values of 1.
    EXPECT_EQ(vrijednost("select osig_prezime || ' ' || osig_ime || '|' || osig_imapromjene || osig_status || '|' ||"
                         " orgjedinice_orgjed_id || '|' || osig_spol || '|' || korisnik || '|' ||"
                         " to_char(osig_datrodjenja, 'DD.MM.YYYY') from osiguranici where osig_id = '0505970170000'"),
              "Softić Senad|11|10000|M|OPERATER|05.05.1970");
    // string_agg joins the person's rows with a semicolon, so a second row would show up in the
    // text. The holder equals the person himself. The registration date is compared with
    // current_date inside the query, which keeps the expected text the same on every day of
    // running.
    EXPECT_EQ(vrijednost("select string_agg(obveznici_obv_id || '|' || osiguranici_nosiocosig || '|' ||"
                         " (tra_osig_prijavadatum = current_date)::text || '|' ||"
                         " to_char(tra_osig_pocosigdatum, 'DD.MM.YYYY') || '|' || orgjedinice_orgjed_id || '|' ||"
                         " statusosig_sta_id || '|' || osnovezdro_osn_id || '|' || atribut1 || '|' ||"
                         " tra_osig_brojradsati || '|' || korisnik_prijava, ';')"
                         " from trajanje_osiguranja where osiguranici_osig_lice = '0505970170000'"),
              "0511111111111|0505970170000|true|01.01.2017|10000|1|A|BH OSIGURANO LICE|40.000|OPERATER");
    EXPECT_EQ(testkit::scalarSql(BazaJS, "select count(*) from developer.trajanje_osiguranja"), redovaJS);
}

TEST_F(BrzaPrijava, AChangedMemberInForceElsewhereKeepsHisRow)
{
    // The person is given status 2 and a row without an end date, under a payer other than that of
    // his canton. A post that reset the status, added a row or replaced the payer would change the
    // texts compared below.
    prijavedb::osoba("0505970170000", "2");
    prijavedb::prijava(prijavedb::Obveznik, "0505970170000", "0505970170000", "date '2020-03-01'", "date '2020-03-01'",
                       "null");
    const std::string red = "select string_agg(obveznici_obv_id || '|' || to_char(tra_osig_prijavadatum, 'DD.MM.YYYY'),"
                            " ';') from trajanje_osiguranja";
    pokreni("PROMIJENI", "0505970170000", [](TFormPrijava *f) { EXPECT_TRUE(prihvati(f)); });
    EXPECT_EQ(vrijednost("select osig_prezime || ' ' || osig_ime || '|' || osig_status from osiguranici"),
              "Softić Senad|2");
    EXPECT_EQ(vrijednost(red), prijavedb::Obveznik + "|01.03.2020");
}

TEST_F(BrzaPrijava, CancelWritesNothingAndLeavesAnotherWindowsTransaction)
{
    // Stands for another window with unfinished work in the same database: its insert is still
    // uncommitted while the quick registration opens and is cancelled.
    auto *drugiProzor = new TOCITransactionManager(nullptr);
    drugiProzor->SetDatabaseName(BazaZozizoviv);
    TOCIQuery *upis = NoviUpit(drugiProzor, "upis",
                               {"insert into osiguranici (osig_id, osig_prezime) values "
                                "('0101980170005', 'Drugi prozor')"});
    upis->SetTransactionManager(drugiProzor);
    drugiProzor->StartTransaction();
    upis->ExecSQL();

    pokreni("NOVI", "0505970170000", [](TFormPrijava *f) { f->DBNavigator1->BtnClick(nbCancel); });
    // The commit is skipped when the transaction is no longer open. Had the cancel rolled it back,
    // the person would be missing from the check below, which then fails with a readable
    // difference.
    if (drugiProzor->InTransaction())
        drugiProzor->Commit();
    delete drugiProzor;
    EXPECT_EQ(vrijednost("select string_agg(osig_id, ',') from osiguranici"), "0101980170005");
    EXPECT_EQ(vrijednost("select count(*) from trajanje_osiguranja"), "0");
    // The mode set by pokreni must be empty again after the window closes, so that it does not
    // carry over into the next registration.
    EXPECT_EQ(ModPrijave, String());
}

TEST_F(BrzaPrijava, ARefusedRowLeavesNoPersonAndTheEntryAsTyped)
{
    // The trigger fails the insert of the insurance row and leaves the person's insert alone, so a
    // person left behind would mean that the two were not written in one transaction.
    redovi(
        "create or replace function developer.test_odbij() returns trigger language plpgsql as $$ begin "
        "raise exception 'odbijeno'; end $$;"
        "create trigger odbij before insert on trajanje_osiguranja for each row execute function developer.test_odbij()");
    pokreni("NOVI", "0505970170000", [](TFormPrijava *f) {
        EXPECT_FALSE(prihvati(f));
        // Still in insert state, so the clerk could correct the entry and post again.
        EXPECT_EQ(f->QueryOsiguranici->State(), dsInsert);
        EXPECT_EQ(f->Prezime->Text(), String("Softić"));
        EXPECT_EQ(obveznik(f), "0511111111111");
        // Drops the pending entry before pokreni closes the window with Button1.
        f->DBNavigator1->BtnClick(nbCancel);
    });
    // The trigger must go, or later inserts into this table would fail as well. The function may
    // stay, as it is made with create or replace.
    redovi("drop trigger odbij on trajanje_osiguranja");
    EXPECT_EQ(vrijednost("select count(*) from osiguranici"), "0");
}

}  // namespace
