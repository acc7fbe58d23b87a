/*
 * Runs the program's login, settings, schema checks and connection watch against a test database.
 * Creating DataModule1 performs the login, so a test first queues the form entries in a
 * LoginScript and the message answers in a DialogScript, then calls login and inspects the
 * connection, the globals, the registry and the log. These are shared by the whole process, so the
 * fixture writes complete settings before each of its tests and frees the module afterwards. The
 * tests outside the fixture prepare whatever settings they need themselves.
 */
#include "platform/ui/control_p.h"
#include "tests/programdb/loginscript.h"
#include "tests/programdb/programclient.h"

#include "platform/core/files.h"
#include "platform/core/registry.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/misc.h"
#include "shell/DMOrgJedinice.h"
#include "shell/DMUpdate.h"
#include "shell/Instalacija.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"
#include "shell/konekcija.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using programclient::LoginScript;

// Reads the whole log afresh on each call, through the same path mapping as the program. A log
// file that does not exist gives an empty string.
std::string logText()
{
    std::ifstream in(MapPath(DatotekaLogaPrograma()).toUtf8());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Complete settings keep the login from opening the first-run form, which is what the last Login
// test provokes by clearing them.
class Login : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        programclient::client();
        programclient::clearSettings();
        programclient::writeCompleteSettings();
    }
    void TearDown() override
    {
        // Deleting null does nothing, so a test may free the module itself, provided it also sets
        // the pointer to null.
        delete DataModule1;
        DataModule1 = nullptr;
    }
    // Logging in happens while the module is being created: when this returns, the attempts are
    // over and the module exists even if none succeeded.
    void login() { CreateComponent(DataModule1, Application); }
};

}  // namespace

TEST_F(Login, LowerCaseUserLogsInAndIsKeptInUpperCase)
{
    testkit::DialogScript dialogs;
    LoginScript script({{"operater", "OPERATER", "localhost"}}, "prijava");
    login();
    EXPECT_TRUE(DataModule1->DBZozizoviv->GetConnected());
    EXPECT_EQ(script.shown, 1);
    EXPECT_EQ(KorisnickoIme, String("OPERATER"));
    EXPECT_EQ(ImeIPrezimeKorisnika, String("Amra Hodžić"));
    // Expects a string of 200 ones, one character for each menu option.
    EXPECT_EQ(OpcijeMenija, String(200, u'1'));
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(RegistryPutanja + "\\Korisnik", false));
    // The registry keeps the name as it was typed; only KorisnickoIme holds it in upper case.
    EXPECT_EQ(registry.ReadString("UserName"), String("operater"));
    EXPECT_EQ(registry.ReadInteger("Jezik"), 0);
    EXPECT_EQ(dialogs.requests().size(), 0u);
    EXPECT_NE(logText().find("***** Konekcija sa bazom je uspostavljena"), std::string::npos);
    EXPECT_TRUE(DirectoryExists(MapPath("C:\\TEMP")));
    EXPECT_EQ(DataModule1->SlikeZaStanjeDS->Count(), 5);
    EXPECT_EQ(DMOrgJed, nullptr);  // the login's own units' module is gone

    // Rights and the server's clock through the module's queries.
    bool ins, upd, del;
    // The three flags are outputs and start uninitialised, so each call must set all of them, also
    // when the user has no rights.
    ProvjeriPrava("developer", "KORISNICI", ins, upd, del);
    EXPECT_TRUE(ins && upd && del);
    ProvjeriPrava("operater", "KORISNICI", ins, upd, del);
    EXPECT_FALSE(ins || upd || del);
    // Dates are counted in days with the time as the fraction, so the tolerance of 1.0 below is a
    // whole day. The server's date must be the same number without its fraction.
    const double serverNow = double(DatumIVrijemeServera()), serverDate = double(DatumServera());
    EXPECT_NEAR(serverNow, double(Now()), 1.0);
    EXPECT_EQ(serverDate, std::trunc(serverNow));
    EXPECT_EQ(logText().find("VrijemeiDatum"), std::string::npos);
}

TEST_F(Login, ThreeFailuresEndTheLoginWithTheirMessages)
{
    testkit::DialogScript dialogs;
    // One answer for each message box, queued before the login because the boxes appear inside it.
    dialogs.answer(mrOk).answer(mrOk).answer(mrOk);
    LoginScript script({{"OPERATER", "wrong", "localhost"},
                        {"OPERATER", "OPERATER", "no-such-host.invalid"},
                        {"OPERATER", "wrong", "localhost"}});
    login();
    EXPECT_FALSE(DataModule1->DBZozizoviv->GetConnected());
    // The form was shown three times and not a fourth, so the third failure ends the login.
    EXPECT_EQ(script.shown, 3);
    ASSERT_EQ(dialogs.requests().size(), 3u);
    // A refused name or password and an unreachable server give different messages; the middle
    // attempt is the one with the unknown host.
    EXPECT_EQ(dialogs.requests()[0].text, String("Korisničko ime i/ili lozinka su pogrešni !"));
    EXPECT_EQ(dialogs.requests()[1].text, String("Uspostavljanje konekcije nije moguće !"));
    EXPECT_EQ(dialogs.requests()[2].text, String("Korisničko ime i/ili lozinka su pogrešni !"));
    EXPECT_EQ(dialogs.requests()[0].type, mtError);
    const std::string log = logText();
    // The log says more than the messages: the user and server that were tried, and Oracle's code
    // for a wrong name or password.
    EXPECT_NE(log.find("Ime korisnika: OPERATER, Ime servera: no-such-host.invalid"), std::string::npos);
    EXPECT_NE(log.find("ORA-01017"), std::string::npos);
}

// The server field is a host name, never a piece of descriptor; a password is taken whole.
TEST_F(Login, TheServerIsAHostNameAndThePasswordIsTakenWhole)
{
    // Roles belong to the whole cluster and outlive a test database, so one left by an earlier run
    // is dropped first. The password is stored in upper case but typed below in lower case.
    testkit::execSql(programclient::client(),
                     "set client_min_messages = warning; drop role if exists \"SHELL2_T_ZNAK\"; "
                     "create role \"SHELL2_T_ZNAK\" login password 'TA@JNA AS SYSDBA' in role \"OSNOVNA\"");
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    // The first server text would close a descriptor's host entry and add an entry of its own, and
    // it must fail as an unreachable host. The second password holds an @ and the words "as
    // sysdba", which an Oracle connect string would read as a server and a role.
    LoginScript script({{"OPERATER", "OPERATER", "localhost)(SERVICE_NAME=postgres"},
                        {"shell2_t_znak", "ta@jna as sysdba", "localhost"}});
    login();
    EXPECT_TRUE(DataModule1->DBZozizoviv->GetConnected());
    EXPECT_EQ(script.shown, 2);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, String("Uspostavljanje konekcije nije moguće !"));
    // The refused server text is logged exactly as it was typed.
    EXPECT_NE(logText().find("Ime servera: localhost)(SERVICE_NAME=postgres"), std::string::npos);
    EXPECT_EQ(KorisnickoIme, String("SHELL2_T_ZNAK"));
}

TEST_F(Login, CancelEndsAtOnce)
{
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    LoginScript script({{"OPERATER", "wrong", "localhost"}, {"", "", "", false}});
    // The global may still hold the name from an earlier test, so it is emptied to give the check
    // below a meaning.
    KorisnickoIme = "";
    login();
    EXPECT_FALSE(DataModule1->DBZozizoviv->GetConnected());
    EXPECT_EQ(script.shown, 2);
    // The one message is for the wrong password; cancelling adds none.
    EXPECT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(KorisnickoIme, String(""));  // no settings loaded
    EXPECT_EQ(DMOrgJed, nullptr);
}

// The database goes away under an idle main window: the watch finds the session gone, logs its
// end and warns once; when the database is back it opens the session again. Closing after a loss
// says nothing and logs the end.
TEST_F(Login, ConnectionWatchFindsTheLostSessionAndTheDatabaseBack)
{
    const std::string database = programclient::client();
    // Takes the database away or gives it back. New connections are barred before the running
    // sessions are ended, or the program could reconnect in between; barring alone would leave its
    // session alive. Both statements run in the database postgres, so they do not end their own
    // session, and the 5000 ms lets each ended session finish first.
    auto away = [&](bool gone) {
        testkit::execSql("postgres", "alter database " + database + " allow_connections " + (gone ? "false" : "true"));
        if (gone)
            testkit::execSql("postgres", "select pg_terminate_backend(pid, 5000) from pg_stat_activity "
                                         "where datname = '" +
                                             database + "'");
    };
    // Counts how often a line occurs, going on one character after the start of each match.
    auto count = [](const std::string &text, const char *line) {
        int n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++n;
        return n;
    };
    const char *ended = "**** Konekcija sa bazom je raskinuta", *made = "***** Konekcija sa bazom je uspostavljena";
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    LoginScript script({{"OPERATER", "OPERATER", "localhost"}});
    login();
    ASSERT_TRUE(DataModule1->DBZozizoviv->GetConnected());
    CreateComponent(GlavnaApForm, Application);
    // Taken after the login, so that its own "uspostavljena" line is not counted. Later checks cut
    // the log at this length, which works because the program only appends to it.
    const std::string before = logText();

    away(true);
    // The timer's handler is called directly, so each call is one round of the watch and the test
    // need not wait for the interval.
    GlavnaApForm->Timer1Timer(nullptr);
    EXPECT_FALSE(DataModule1->DBZozizoviv->GetConnected());
    GlavnaApForm->Timer1Timer(nullptr);  // still away: nothing more is said
    away(false);
    GlavnaApForm->Timer1Timer(nullptr);
    EXPECT_TRUE(DataModule1->DBZozizoviv->GetConnected());
    // A real query shows that the reopened session works, beyond the connected flag.
    EXPECT_NEAR(double(DatumIVrijemeServera()), double(Now()), 1.0);
    // Three rounds have run by now, and only the one that found the loss gave a message.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text,
              String("Konekcija sa bazom je prekinuta.\nRestartujte aplikaciju i pokušajte se ponovno prijaviti."));
    const std::string watched = logText().substr(before.size());
    EXPECT_EQ(count(watched, ended), 1) << watched;
    EXPECT_EQ(count(watched, made), 1) << watched;

    // The second loss happens without a round of the watch, so the program meets it only while
    // closing.
    away(true);
    delete GlavnaApForm;
    GlavnaApForm = nullptr;
    // Freed here to make the program log its end; the pointer is then set to null because TearDown
    // deletes it again.
    delete DataModule1;
    DataModule1 = nullptr;
    // Connections must be allowed again, or later tests could not log in.
    away(false);
    EXPECT_EQ(dialogs.unexpected(), 0);
    // One end was logged by the watch and one by the closing.
    EXPECT_EQ(count(logText().substr(before.size()), ended), 2);
}

// The checks on the schema as built: nothing to say. On an old one (the temporary members
// without a date, the certificates without the branch office, no family-medicine table) an
// operator is warned once per object, and DEVELOPER gets the columns added; a table that has
// one of the two dates already refuses the statement that adds both.
TEST_F(Login, SchemaChecksWarnOperatorsAndUpdateForDeveloper)
{
    const std::string db = programclient::client();
    const String warning("Da biste pokrenuli aplikaciju potrebno je izvršiti određene promjene na bazi.\n"
                         "Molim pokrenite program ponovno ali se prijavite kao DEVELOPER operater !");
    // One full program run as the given user: log in, make the three checks, free both modules.
    // FreeAndNil leaves null pointers, so the next run logs in anew and TearDown has nothing to
    // delete.
    auto runChecks = [this](const char *user, const char *password) {
        LoginScript script({{user, password, "localhost"}});
        login();
        TDMUpdateBaze *update = CreateComponent(DMUpdateBaze, Application);
        update->ProvjeriClanovePrivremene();
        update->ProvjeriObiteljsku();
        update->ProvjeriStudPotvrde();
        FreeAndNil(DMUpdateBaze);
        FreeAndNil(DataModule1);
    };
    {
        testkit::DialogScript dialogs;
        runChecks("OPERATER", "OPERATER");
        runChecks("developer", "DEVELOPER");
        EXPECT_EQ(dialogs.requests().size(), 0u);
    }

    // Each statement makes one of the three checks fail. Only cla_od is dropped; cla_do stays and
    // later stands in the way of the developer's update.
    testkit::execSql(db, "alter table developer.clanovi_privremeni drop column cla_od");
    testkit::execSql(db, "alter table developer.studpotvrde drop column stu_poslovnica");
    // Renamed and not dropped, so that the table can be put back whole for the developer's run.
    testkit::execSql(db, "alter table developer.obiteljska rename to obiteljska_stara");
    {
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk).answer(mrOk).answer(mrOk);
        runChecks("OPERATER", "OPERATER");
        // One warning for each of the three objects, all with the same text.
        ASSERT_EQ(dialogs.requests().size(), 3u);
        for (const auto &request : dialogs.requests())
            EXPECT_EQ(request.text, warning);
    }
    testkit::execSql(db, "alter table developer.obiteljska_stara rename to obiteljska");

    testkit::DialogScript dialogs;
    // Two messages are expected, in the order of the checks. The update of the temporary members
    // adds both dates in one statement, which fails because cla_do exists; the certificates then
    // get their column.
    dialogs.answer(mrOk).answer(mrOk);
    runChecks("developer", "DEVELOPER");
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[0].type, mtWarning);
    EXPECT_EQ(dialogs.requests()[0].text, String("Promjene na bazi NISU izvršene! Ukoliko niste u mogućnosti da\n"
                                                 "promjene uradite iz Oracle alata nastavite koristiti raniju\n"
                                                 "verziju \"ZEPIK Glavne aplikacije\" !"));
    EXPECT_EQ(dialogs.requests()[1].text, String("Promjene na bazi su izvršene."));

    // With both dates gone the same statement succeeds. The messages pile up in one DialogScript,
    // so the count below is the two from before plus one.
    testkit::execSql(db, "alter table developer.clanovi_privremeni drop column cla_do");
    dialogs.answer(mrOk);
    runChecks("developer", "DEVELOPER");
    ASSERT_EQ(dialogs.requests().size(), 3u);
    EXPECT_EQ(dialogs.requests()[2].text, String("Promjene na bazi su izvršene."));
    runChecks("OPERATER", "OPERATER");  // up to date again: no message
    EXPECT_EQ(dialogs.requests().size(), 3u);
}

// Works on a form the test builds itself, so most steps run without the form being shown.
TEST_F(Login, FirstRunFormCascadesTheUnitsAndWritesTheSettings)
{
    testkit::DialogScript dialogs;
    LoginScript script({{"OPERATER", "OPERATER", "localhost"}});
    login();
    TInstalForm *form = Construct<TInstalForm>(Application);
    form->editServer->SetText("localhost");
    // Setting the code fills in everything above it: office 10901 belongs to canton 10900, which
    // belongs to federation 10000. The level follows from the unit entered, giving OPC here and
    // KAN or FED for the two higher codes further down.
    form->editOpcSifra->SetText("10901");
    EXPECT_EQ(form->editOpcNaziv->Text(), String("Područni ured Centar"));
    EXPECT_EQ(form->editKanSifra->Text(), String("10900"));
    EXPECT_EQ(form->editKanNaziv->Text(), String("Zavod zdravstvenog osiguranja Kantona Sarajevo"));
    EXPECT_EQ(form->editFedSifra->Text(), String("10000"));
    EXPECT_EQ(form->editFedNaziv->Text(), String("Zavod zdravstvenog osiguranja i reosiguranja Federacije"));
    EXPECT_EQ(form->Nivo(), String("OPC"));
    EXPECT_EQ(form->lblNivo->Caption(),
              String("Vaša organizaciona jedinica nalazi se na OPĆINSKOM nivou organizacije VOZ Dolmark."));
    // The longest names show whole.
    form->editOpcSifra->SetText("10701");
    for (TEdit *naziv : {form->editKanNaziv, form->editFedNaziv}) {
        // The width is measured on the Qt widget behind the edit, with 8 pixels allowed for the
        // space around the text.
        const QLineEdit *edit = static_cast<QLineEdit *>(widgetOf(naziv));
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 8, edit->width()) << naziv->Text();
    }
    form->editOpcSifra->SetText("10900");
    EXPECT_EQ(form->Nivo(), String("KAN"));
    form->editOpcSifra->SetText("10000");
    EXPECT_EQ(form->Nivo(), String("FED"));

    // The shared folders on the server must exist before "Prihvati" is enabled.
    form->editOpcSifra->SetText("10904");  // inactive: no name
    EXPECT_EQ(form->editOpcNaziv->Text(), String(""));
    // Called directly because the form has not been shown yet; it must leave the button disabled
    // while the unit has no name.
    form->FormShow(form);
    EXPECT_FALSE(form->btnOK->Enabled());
    for (const char *folder : {"Izvjestaji", "Exporti", "Importi"})
        ForceDirectories(MapPath(String("\\\\localhost\\") + folder));
    // Setting a valid unit after the folders exist makes the form judge the button again, and now
    // it is enabled.
    form->editOpcSifra->SetText("10901");
    EXPECT_TRUE(form->btnOK->Enabled());
    form->Show();
    form->PageControl1->SetActivePageIndex(1);
    testkit::screenshot(form, "instalacija");

    ASSERT_TRUE(form->ZapisiVrijednostiURegistry());
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(RegistryPutanja + "\\OrgJedinica", false));
    EXPECT_EQ(registry.ReadString("Nivo"), String("OPC"));
    EXPECT_EQ(registry.ReadString("UserName"), String("korisnik10901"));
    // Only the length is checked; 25 is also what TekstUCifre gives for a text of five characters.
    EXPECT_EQ(registry.ReadString("Password").Length(), 25);
    registry.CloseKey();
    // The settings the form wrote must pass the same completeness check that the program makes
    // when it loads them.
    EXPECT_TRUE(UcitajParametre());
    delete form;
}

// Uses no fixture, so it prepares the settings itself and makes no login.
TEST(Settings, ReportFolderAndCompleteness)
{
    programclient::client();
    programclient::clearSettings();
    programclient::writeCompleteSettings();
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.OpenKey(RegistryPutanja + "\\Korisnik", true);
    registry.WriteString("UserName", "operater");
    EXPECT_TRUE(UcitajParametre());
    EXPECT_EQ(KorisnickoIme, String("OPERATER"));
    EXPECT_EQ(DirektorijIzvjestaja, String("\\\\localhost\\Izvjestaji"));
    registry.CloseKey();
    registry.OpenKey(RegistryPutanja + "\\OrgJedinica", false);
    // When the server is this computer, the report folder becomes a local path in place of the
    // network share. The name localhost does not count as this computer: above it gave the share.
    registry.WriteString("Server", ImeRacunara());
    EXPECT_TRUE(UcitajParametre());
    EXPECT_EQ(DirektorijIzvjestaja, String("C:\\Izvjestaji"));
    registry.CloseKey();
    registry.OpenKey(RegistryPutanja + "\\Izvjestaji", false);
    // One empty value is enough to make the settings incomplete.
    registry.WriteString("Home", "");
    EXPECT_FALSE(UcitajParametre());
}

// Here -1 stands for "no language": nothing stored, a value out of range, or a write that was
// refused.
TEST(Settings, LanguageInTheRegistry)
{
    programclient::client();
    programclient::clearSettings();
    EXPECT_EQ(UcitajJezik(), -1);
    EXPECT_EQ(ZapisiJezik(1), -1);  // the key is not created
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.OpenKey(RegistryPutanja + "\\Korisnik", true);
    EXPECT_EQ(ZapisiJezik(2), 2);
    EXPECT_EQ(UcitajJezik(), 2);
    // An unknown language is refused when written. The value 5 below goes into the registry
    // directly, to show that reading checks the range as well.
    EXPECT_EQ(ZapisiJezik(3), -1);
    registry.WriteInteger("Jezik", 5);
    EXPECT_EQ(UcitajJezik(), -1);
}

// Equal input must give equal digits, so the conversion has no random part.
TEST(TekstUCifre, GroupsOfTheLengthPrefixedText)
{
    String r;
    TekstUCifre("12345", r);
    EXPECT_EQ(r.Length(), 25);  // five groups of five digits
    String again;
    TekstUCifre("12345", again);
    EXPECT_EQ(r, again);
    // Twenty characters give 11 groups, or 55 digits, so the groups do not grow one for one with
    // the text. The old content of r is replaced, not extended.
    TekstUCifre(String(20, u'7'), r);
    EXPECT_EQ(r.Length(), 11 * 5);
}

// 1 and 2 select their own level; anything unreadable or empty gives 3, the same as an explicit 3.
TEST(LogLevel, FromTheFirstParameter)
{
    EXPECT_EQ(NivoLogaIzParametra("1"), 1);
    EXPECT_EQ(NivoLogaIzParametra("2"), 2);
    EXPECT_EQ(NivoLogaIzParametra("3"), 3);
    EXPECT_EQ(NivoLogaIzParametra("x"), 3);
    EXPECT_EQ(NivoLogaIzParametra(""), 3);
}

// Runs last: a cancelled first-run form ends the application.
TEST_F(Login, ZIncompleteSettingsOpenTheFirstRunForm)
{
    // Undoes the complete settings from SetUp, which makes the login open the first-run form.
    programclient::clearSettings();
    testkit::DialogScript dialogs;
    bool formShown = false;
    // The login does not return while the form is open, so the timer must be running beforehand to
    // act on the form from inside its modal loop.
    TTimer cancel(nullptr);
    cancel.SetInterval(5);
    cancel.OnTimer = [&](TObject *) {
        // Early ticks may find no form or one not yet visible. The check of ModalResult keeps a
        // later tick from clicking again once the form is closing.
        if (InstalForm && InstalForm->Visible() && InstalForm->ModalResult() == mrNone) {
            formShown = true;
            // the first-run form's unit picks have their data module
            EXPECT_TRUE(DMOrgJed && DMOrgJed->Owner() == Application);
            EXPECT_EQ(InstalForm->editServer->Text(), String("localhost"));
            EXPECT_FALSE(InstalForm->btnOK->Enabled());
            InstalForm->btnCancel->Click();
        }
    };
    LoginScript script({{"OPERATER", "OPERATER", "localhost"}});
    login();
    EXPECT_TRUE(formShown);
    // The units' module existed while the form was open, as the timer checked, and must be gone
    // once the login is over.
    EXPECT_EQ(DMOrgJed, nullptr);
    EXPECT_FALSE(DataModule1->DBZozizoviv->GetConnected());
    // Termination is marked on the process-wide Application, so it would still be set for a Login
    // test placed after this one.
    EXPECT_TRUE(Application->Terminated());
    EXPECT_NE(logText().find("**** Upis parametara kod instalacije nije uspio."), std::string::npos);
}
