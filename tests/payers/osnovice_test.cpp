// The contribution bases as the schema owner keeps them and as other operators look at them:
// the entry's checks, the duplicate, the assessment run and its failure, the sorting by a
// title and the two search criteria. The session is the schema owner's for this suite, as only
// he may save bases and run the assessment.

#include "prozor.h"

#include "../programdb/programdb.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "payers/AzurirOsnoviZadu.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

using platioci::baza;
using platioci::jedno;

namespace {

// Works the window of contribution bases under two separate identities: the database session,
// which prijavi sets for the whole suite, and KorisnickoIme, which otvori sets for each opening
// and on which the window's editing depends. A test opens the window with otvori, enters rows with
// unesi or klik, and reads the outcome from the messages, the dataset and the table. TearDown
// closes the window and is also called inside tests that open it several times, as a second
// opening is refused while one is open. Saved bases are not removed, so the tests enter different
// months of 2030.
class Osnovice : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platioci::pripremi();
        prijavi("DEVELOPER");
    }
    // The session belongs to the shared data module and outlives this suite, so it is given back
    // to the ordinary operator.
    static void TearDownTestSuite() { prijavi("OPERATER"); }

    // Changes the user of the one session held by DataModule1. It is disconnected first, so that
    // the new connect string is the one used by the Connect that follows.
    static void prijavi(const char *korisnik)
    {
        TOCIDatabase *sesija = DataModule1->DBZozizoviv;
        sesija->DisConnect();
        sesija->SetConnectString(String(korisnik) + "/" + korisnik + "@ZEPIK");
        sesija->Connect();
    }

    // Closing may finish only after messages are processed, so it pumps up to 50 times until the
    // form can no longer be found. Without the wait the next otvori could meet the old window and
    // be refused. Clearing f makes a second call harmless, which matters because tests call this
    // themselves and the framework calls it again.
    void TearDown() override
    {
        if (f)
            f->Close();
        f = nullptr;
        for (int i = 0; i < 50 && NadjiFormu<TAzurirOsnoviZaduForm>(); ++i)
            testkit::pump();
    }

    // The window opened by the operator; the messages of its opening.
    std::vector<DialogRequest> otvori(const char *korisnik)
    {
        // Set before the window opens, because the opening already decides on the warning and the
        // buttons. The database session stays the schema owner's whatever name is given.
        KorisnickoIme = korisnik;
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        EXPECT_TRUE(PrikaziAzuriranjeOsnovica());
        testkit::pump();
        f = NadjiFormu<TAzurirOsnoviZaduForm>();
        return poruke.requests();
    }

    TOCIQuery *osnovice() const { return f->QueryOsnovice; }

    void klik(TNavigateBtn dugme)
    {
        Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(dugme); });
        testkit::pump();
    }

    // A new base typed in and posted; the messages it gave.
    std::vector<DialogRequest> unesi(const char *godina, const char *mjesec, const char *osnov, const char *iznos)
    {
        klik(nbInsert);
        EXPECT_EQ(osnovice()->State(), dsInsert);
        f->GodinaEdBox->SetText(godina);
        f->MjesecEdBox->SetText(mjesec);
        f->OsnovEdBox->SetText(osnov);
        f->IznosEdBox->SetText(iznos);
        // The script starts after the insert, so the list returned holds the messages of the post
        // alone.
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        klik(nbPost);
        return poruke.requests();
    }

    // Counts by walking from the first row to the end, so it sees the rows the current filter lets
    // through. The cursor is left at the end.
    int redova()
    {
        int n = 0;
        for (osnovice()->First(); !osnovice()->Eof(); osnovice()->Next())
            ++n;
        return n;
    }

    TAzurirOsnoviZaduForm *f = nullptr;
};

TEST_F(Osnovice, OnlyTheSchemaOwnerEditsAndRunsOthersLook)
{
    // the administrator may change the table, and still only looks
    baza().rows("grant insert, update, delete on osnovice to \"ADMIN\"");
    struct Slucaj {
        const char *korisnik;
        bool uredjuje;
    };
    for (const Slucaj s : {Slucaj{"DEVELOPER", true}, Slucaj{"OPERATER", false}, Slucaj{"ADMIN", false}}) {
        SCOPED_TRACE(s.korisnik);
        const std::vector<DialogRequest> poruke = otvori(s.korisnik);
        ASSERT_TRUE(f);
        if (s.uredjuje) {
            EXPECT_TRUE(poruke.empty());
            EXPECT_EQ(f->DBNavigator1->VisibleButtons(), AllNavigatorButtons);
        } else {
            ASSERT_EQ(poruke.size(), 1u);
            EXPECT_EQ(poruke[0].type, mtWarning);
            EXPECT_EQ(poruke[0].text,
                      String("Samo poseban operater (developer) može ažurirati osnovice - ostali mogu pregledati!"));
            // No button for insert, delete, edit, post or cancel is left, which makes Refresh the
            // way out of a change typed by mistake.
            EXPECT_EQ(f->DBNavigator1->VisibleButtons(), (TButtonSet{nbFirst, nbPrior, nbNext, nbLast, nbRefresh}));
        }
        EXPECT_EQ(f->Button1->Enabled(), s.uredjuje);
        // Passes when at least one of the two is hidden; it does not demand both.
        EXPECT_FALSE(f->btnOK->Visible() && f->LeteciPanel->Visible());
        EXPECT_EQ(f->BrojSlogovaLbl->Caption(), String(jedno("select count(*) from osnovice")));
        EXPECT_FALSE(PrikaziAzuriranjeOsnovica()) << "the menu item does nothing while the window is open";
        if (!s.uredjuje) {
            // what such an operator types can not be saved, and Refresh drops it
            const String godina = osnovice()->FieldByName("OSNOVICA_GOD")->AsString();
            f->GodinaEdBox->SetText("1999");
            // Typing alone puts the row into edit, even for an operator who may only look, and the
            // list is hidden meanwhile.
            EXPECT_EQ(osnovice()->State(), dsEdit);
            EXPECT_FALSE(f->TabelaPanel->Visible());
            klik(nbRefresh);
            EXPECT_EQ(osnovice()->State(), dsBrowse);
            EXPECT_TRUE(f->TabelaPanel->Visible());
            EXPECT_EQ(osnovice()->FieldByName("OSNOVICA_GOD")->AsString(), godina);
        }
        testkit::screenshot(f, std::string("osnovice-") + s.korisnik);
        // Called by hand so that the next operator gets a newly opened window; otvori expects its
        // opening to succeed.
        TearDown();
    }
    // The year typed by the two onlookers must not have reached the table by any way.
    EXPECT_EQ(jedno("select count(*) from osnovice where osnovica_god = '1999'"), "0");
}

TEST_F(Osnovice, EntryIsCheckedFieldByFieldAndSavedWithItsOperator)
{
    const char *const Godina = "Morate unijeti godinu u obliku npr.: 2004 !";
    const char *const Mjesec = "Morate unijeti mjesec u obliku(Npr.: 06)!";
    const char *const Iznos = "Iznos osnovice osiguranja nije korektno unešen !";
    struct Slucaj {
        const char *godina, *mjesec, *osnov, *iznos;
        const char *poruka;   // nullptr: saved
        const char *upisano;  // the amount stored
    };
    // Years 1899 and 2051 are refused at either end, as is a two-digit one. A month needs two
    // digits and a real value, so 6, 13 and 00 fail. The amount takes a decimal comma, 100,5 being
    // stored as 100.50, and an exponent with a capital E, 1E3 being 1000.00, while 1e3 is refused.
    // An empty amount is saved as null, read back as a dash. Refused cases leave out the last
    // member, which is then a null pointer.
    for (const Slucaj s :
         {Slucaj{"1899", "06", "A", "100", Godina}, Slucaj{"2051", "06", "A", "100", Godina},
          Slucaj{"04", "06", "A", "100", Godina}, Slucaj{"2030", "6", "A", "100", Mjesec},
          Slucaj{"2030", "13", "A", "100", Mjesec}, Slucaj{"2030", "00", "A", "100", Mjesec},
          Slucaj{"2030", "06", "", "100", "Morate unijeti šifru osnova osiguranja !"},
          Slucaj{"2030", "06", "A", "-5", Iznos}, Slucaj{"2030", "06", "A", "1e3", Iznos},
          Slucaj{"2030", "06", "QX", "100", "Šifra osnova osiguranja nije korektno unešena !"},
          Slucaj{"2030", "06", "A", "100,5", nullptr, "100.50"}, Slucaj{"2030", "07", "A", "1E3", nullptr, "1000.00"},
          Slucaj{"2030", "08", "A", "", nullptr, "-"}}) {
        SCOPED_TRACE(std::string(s.godina) + "/" + s.mjesec + "/" + s.osnov + "/" + s.iznos);
        otvori("DEVELOPER");
        ASSERT_TRUE(f);
        const std::vector<DialogRequest> poruke = unesi(s.godina, s.mjesec, s.osnov, s.iznos);
        if (s.poruka) {
            ASSERT_EQ(poruke.size(), 1u);
            EXPECT_EQ(poruke[0].type, mtWarning);
            EXPECT_EQ(poruke[0].text, String(s.poruka));
            EXPECT_EQ(osnovice()->State(), dsInsert) << "the row stays in entry";
        } else {
            EXPECT_TRUE(poruke.empty()) << (poruke.empty() ? "" : poruke[0].text.toUtf8());
            EXPECT_EQ(osnovice()->State(), dsBrowse);
            EXPECT_TRUE(f->TabelaPanel->Visible());
            // Amount, operator, status and the presence of a time are read as one string; for
            // 100,5 it is "100.50 DEVELOPER 1 true". The time itself changes with each run, so
            // only its being set is checked.
            EXPECT_EQ(jedno(std::string("select coalesce(osnovica_iznos::text, '-') || ' ' || atribut1 || ' ' ||"
                                        " osnovica_status || ' ' || (sysdatum is not null) from osnovice"
                                        " where osnovica_god = '") +
                            s.godina + "' and osnovica_mjes = '" + s.mjesec + "' and osnovezdro_osn_id = 'A'"),
                      std::string(s.upisano) + " DEVELOPER 1 true");
            EXPECT_EQ(f->BrojSlogovaLbl->Caption(), String(jedno("select count(*) from osnovice")));
        }
        TearDown();
    }
}

TEST_F(Osnovice, TheSameYearMonthAndBasisTwiceIsRefused)
{
    otvori("DEVELOPER");
    ASSERT_TRUE(f);
    EXPECT_TRUE(unesi("2030", "09", "B", "45").empty());
    // The second amount differs from the first, so the 45.00 read at the end shows that the first
    // row was kept and not overwritten.
    const std::vector<DialogRequest> poruke = unesi("2030", "09", "B", "50");
    ASSERT_EQ(poruke.size(), 1u);
    EXPECT_EQ(poruke[0].type, mtError);
    EXPECT_EQ(poruke[0].text,
              String("Unešena kombinacija već postoji. Unesite drugu kombinaciju (godina,mjesec,osnov) !!"));
    EXPECT_EQ(osnovice()->State(), dsInsert);
    // What was typed is still in the field, so the clerk can correct the key without entering the
    // amount again.
    EXPECT_EQ(f->IznosEdBox->Text(), String("50"));
    EXPECT_EQ(jedno("select osnovica_iznos from osnovice where osnovica_god = '2030' and osnovica_mjes = '09'"),
              "45.00");
}

// A move off a row being entered saves it through the same checks, never unchecked.
TEST_F(Osnovice, AMoveOffANewRowSavesItThroughTheChecks)
{
    otvori("DEVELOPER");
    ASSERT_TRUE(f);
    klik(nbInsert);
    f->GodinaEdBox->SetText("2030");
    f->MjesecEdBox->SetText("10");
    f->OsnovEdBox->SetText("QX");
    {
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        // No post is clicked; the move itself has to run the checks, and the unknown basis stops
        // both the save and the move.
        klik(nbFirst);
        ASSERT_EQ(poruke.requests().size(), 1u);
        EXPECT_EQ(poruke.requests()[0].text, String("Šifra osnova osiguranja nije korektno unešena !"));
    }
    EXPECT_EQ(osnovice()->State(), dsInsert);
    f->OsnovEdBox->SetText("B");
    // With the basis corrected the same button saves the row.
    klik(nbFirst);
    EXPECT_EQ(osnovice()->State(), dsBrowse);
    // Operator and status were not typed, so finding them shows that the move went through the
    // full save.
    EXPECT_EQ(jedno("select atribut1 || osnovica_status from osnovice where osnovica_god = '2030' and osnovica_mjes = "
                    "'10'"),
              "DEVELOPER1");
}

// Mlin Zrno (fixture): two holders of basis A from 01.01.2030, one of basis B until 15.02.2030.
TEST_F(Osnovice, TheRunComputesTheAssessmentsAndAFailedRunChangesNothing)
{
    // The bases may be there already, and on conflict do nothing keeps the insert from failing
    // then.
    baza().rows("insert into osnovice (osnovica_god, osnovica_mjes, osnovezdro_osn_id, osnovica_iznos, atribut1,"
                " osnovica_status) values ('2030', '02', 'B', 40, 'DEVELOPER', '1'), ('2030', '03', 'A', 100,"
                " 'DEVELOPER', '1'), ('2030', '03', 'B', 40, 'DEVELOPER', '1') on conflict do nothing");
    otvori("DEVELOPER");
    ASSERT_TRUE(f);
    {
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        f->Button1->Click();
        ASSERT_EQ(poruke.requests().size(), 1u);
        EXPECT_EQ(poruke.requests()[0].type, mtInformation);
        EXPECT_EQ(poruke.requests()[0].text, String("Procedura obračuna je uspješno izvršena."));
    }
    // February has one holder of basis B at 40, giving 40.00. March has two holders of basis A at
    // 100, giving 200.00, and no line for B, whose holder left on 15 February. The limit 203003
    // keeps out later months, for which other tests enter bases. Year and month compare rightly as
    // text because both have a fixed width.
    const std::string mlin = "select string_agg(dug_godina || dug_mjesec || dug_osnov || '=' || dug_iznos, ' ' order by"
                             " dug_mjesec, dug_osnov) from dug where dug_obveznik = '4299500000001' and"
                             " dug_godina || dug_mjesec <= '203003'";
    EXPECT_EQ(jedno(mlin), "203002B=40.00 203003A=200.00");

    // a run the server stops half-way leaves the assessments as they were
    const std::string dug = "select count(*) || ' ' || sum(dug_iznos) from dug";
    // The number of rows and their sum together serve as the mark of the table's content before
    // the failed run.
    const std::string prije = jedno(dug);
    // The real procedure is set aside under another name, and one that empties the table and then
    // raises an error takes its place. The deletion is what makes the check worthwhile: unless it
    // is undone, the count and sum below differ.
    baza().rows("alter procedure zaduzenje() rename to zaduzenje_pravi;"
                "create procedure zaduzenje() language plpgsql as $$ begin delete from dug;"
                " raise exception 'Obračun prekinut'; end $$;");
    std::vector<DialogRequest> poruke;
    {
        testkit::DialogScript dijalozi;
        dijalozi.answer(mrOk);
        f->Button1->Click();
        poruke = dijalozi.requests();
    }
    // Restored before the first ASSERT, which could leave the test early and hand later tests the
    // failing procedure. The drop comes first because the name must be free for the rename.
    baza().rows("drop procedure zaduzenje(); alter procedure zaduzenje_pravi() rename to zaduzenje;");
    ASSERT_EQ(poruke.size(), 1u);
    EXPECT_EQ(poruke[0].type, mtError);
    const std::string tekst = poruke[0].text.toUtf8();
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // asks whether the message begins with it.
    EXPECT_EQ(tekst.rfind("Procedura obračuna nije izvršena.", 0), 0u) << tekst;
    EXPECT_NE(tekst.find("ORA-20000: Obračun prekinut"), std::string::npos) << tekst;
    EXPECT_EQ(jedno(dug), prije);
    // The failure has to be in the log as well as in the message, with the unit and method where
    // it arose.
    EXPECT_NE(programdb::tekstLoga().find("Unit: AzurirOsnoviZadu, Procedura: TAzurirOsnoviZaduForm.Button1Click, "
                                          "(Greska: "),
              std::string::npos);
    EXPECT_NE(programdb::tekstLoga().find("PODACI: Obračun zaduženja obveznika nije izvršen"), std::string::npos);
}

TEST_F(Osnovice, ATitleSortsTheListForOthersOnly)
{
    // The expected first row is worked out from the table, as the latest year depends on which
    // bases were entered before.
    const std::string najkasnija = jedno("select max(osnovica_god) from osnovice");
    const std::string prviMjesec =
        jedno("select min(osnovica_mjes) from osnovice where osnovica_god = '" + najkasnija + "'");
    otvori("DEVELOPER");
    ASSERT_TRUE(f);
    const String izvorni = osnovice()->SQL().Text();
    f->DBGrid1->OnTitleClick(f->DBGrid1->Columns()->Items(0));
    // For the schema owner the click must leave the query untouched, so its text is compared and
    // not just the order of rows.
    EXPECT_EQ(osnovice()->SQL().Text(), izvorni);
    TearDown();

    otvori("OPERATER");
    ASSERT_TRUE(f);
    f->DBGrid1->OnTitleClick(f->DBGrid1->Columns()->Items(4));  // the note: nothing
    // The text taken in the owner's window serves here too, so both operators must start from the
    // same query.
    EXPECT_EQ(osnovice()->SQL().Text(), izvorni);
    f->DBGrid1->OnTitleClick(f->DBGrid1->Columns()->Items(0));
    // The title of the year sorts the latest year first and, within it, the months from the
    // earliest.
    EXPECT_EQ(osnovice()->FieldByName("OSNOVICA_GOD")->AsString(), String(najkasnija));
    EXPECT_EQ(osnovice()->FieldByName("OSNOVICA_MJES")->AsString(), String(prviMjesec));
    // Sorting by the basis goes upwards, with the latest year first among rows of the same basis.
    f->DBGrid1->OnTitleClick(f->DBGrid1->Columns()->Items(2));
    EXPECT_EQ(osnovice()->FieldByName("OSNOVEZDRO_OSN_ID")->AsString(),
              String(jedno("select min(osnovezdro_osn_id) from osnovice")));
    EXPECT_EQ(osnovice()->FieldByName("OSNOVICA_GOD")->AsString(), String(najkasnija));
}

// The demo's bases: five a month in 2025 and 2026; basis A is 52,50 in 2025.
TEST_F(Osnovice, TwoCriteriaNarrowTheRowsAndSwitchingOffShowsThemAll)
{
    otvori("OPERATER");
    ASSERT_TRUE(f);
    const int svi = redova();
    testkit::click(f->spbtnFilter);
    ASSERT_TRUE(f->spbtnFilter->Down());
    EXPECT_TRUE(f->CmboPolje->Enabled() && f->editVrijednost1->Enabled());
    EXPECT_EQ(f->CmboPolje->Text(), String("- Izaberi polje -"));
    // Chooses the column, calls the handler that a choice from code would not raise, and types the
    // value last, so that the search runs on the right column.
    const auto kriterij = [](TComboBox *polje, TEdit *vrijednost, int kolona, const char *tekst) {
        polje->SetItemIndex(kolona);
        polje->OnChange(polje);
        vrijednost->SetText(tekst);
    };
    // Five bases a month over twelve months make 60.
    kriterij(f->CmboPolje, f->editVrijednost, 0, "2025");
    EXPECT_EQ(redova(), 60);
    // Both criteria hold together: one basis in each of twelve months gives 12. The small "a"
    // finds "A", so the case is not heeded here.
    kriterij(f->cmboPolje1, f->editVrijednost1, 2, "a");
    EXPECT_EQ(redova(), 12) << "basis A of 2025";
    kriterij(f->cmboPolje1, f->editVrijednost1, 3, "52");
    EXPECT_EQ(redova(), 12) << "the amount's text begins with 52";
    f->editVrijednost1->SetText("");
    EXPECT_EQ(redova(), 12) << "an emptied value leaves the filter";
    // The value carries a single unpaired quote; the search has to find nothing instead of failing
    // on it.
    kriterij(f->CmboPolje, f->editVrijednost, 4, "o'");
    EXPECT_EQ(redova(), 0) << "a quote is a letter of the value";

    testkit::click(f->spbtnFilter);
    EXPECT_FALSE(f->spbtnFilter->Down());
    // Switching off lifts both criteria at once, and the count returns to the one taken before the
    // filter.
    EXPECT_EQ(redova(), svi);
    EXPECT_FALSE(f->CmboPolje->Enabled() || f->editVrijednost->Enabled());
    EXPECT_EQ(f->cmboPolje1->Text(), String("- Izaberi polje -"));
    EXPECT_TRUE(f->editVrijednost->Text().IsEmpty());
    // on again, one criterion: the other's earlier value went with it
    testkit::click(f->spbtnFilter);
    // Only the second pair is used. If the year 2025 were still in force from before, the count
    // would fall short of all rows of month 12.
    kriterij(f->cmboPolje1, f->editVrijednost1, 1, "12");
    EXPECT_EQ(redova(), std::stoi(jedno("select count(*) from osnovice where osnovica_mjes = '12'")));
}

}  // namespace
