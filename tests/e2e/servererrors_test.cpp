// The server refusing or going away under a clerk's work, as the clerk meets it: a code list's
// save that the server refuses shows the server's message in the Oracle error dialog and leaves
// the row as typed; a RAS import whose session the server ends in the middle of the file shows
// an error and stores nothing; a save while the server is down is told at once, by the save
// itself. The dialog goes with Enter, or with Escape once a button other than OK has the keyboard.
#include "mainmenu.h"
#include "rasgen.h"
#include "zepik.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <thread>

using namespace e2e;

namespace {

const std::string OracleErrorTitle = "^Oracle8 Greška$";

// Reads the query until it gives the expected value or the time is up; what it read last.
std::string readWithin(const std::string &sql, const std::string &expected)
{
    std::string value;
    for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
        value = scalar(sql);
        if (value == expected)
            break;
    }
    return value;
}

// The program's database refuses every session, and the program's own is ended: to the program,
// the server is down. It is back when this goes, whatever the test found.
class ServerDown {
public:
    ServerDown() { set(false); }
    ~ServerDown() { set(true); }

private:
    static void set(bool up)
    {
        testkit::execSql("postgres",
                         "alter database " + programDatabase() + " allow_connections " + (up ? "true" : "false"));
        if (!up)
            testkit::execSql("postgres", "select pg_terminate_backend(pid, 5000) from pg_stat_activity"
                                         " where datname = '" +
                                             programDatabase() + "'");
    }
};

// A transaction of another session that holds a table until it goes: a writer of the table
// waits for it.
class HeldTable {
public:
    explicit HeldTable(const std::string &table)
        : connection_(PQconnectdb(testkit::cluster().conninfo(programDatabase()).c_str()))
    {
        PGresult *result = PQexec(connection_, ("begin; lock table " + table + " in exclusive mode").c_str());
        EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(connection_);
        PQclear(result);
    }
    ~HeldTable() { PQfinish(connection_); }
    HeldTable(const HeldTable &) = delete;
    HeldTable &operator=(const HeldTable &) = delete;

private:
    PGconn *connection_;
};

// One start of the program for each case, as OPERATER: a session the server ended is not
// the next case's.
class ServerErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        user_ = std::make_unique<User>("srv-" + name.substr(0, 20));
        program_ = std::make_unique<Zepik>(*user_);
        mainWindow_ = startToMainWindow(*program_, "OPERATER", "OPERATER");
        ASSERT_TRUE(mainWindow_) << "OPERATER reaches the main window";
        settle();
    }

    void choose(const std::string &item)
    {
        focus(mainWindow_);
        keysOneByOne(menuKeys("OPERATER", item));
        settle();
    }

    // A new row of the insured persons' statuses, typed in as in every code list.
    void newStatus(const std::string &code, const std::string &name)
    {
        choose("StatusiOsiguranika1");
        keys({"F6"});
        type(code);
        keys({"Return"});
        type(name);
        keys({"Return"});
        type(name + " (hr)");
    }

    // The Oracle error dialog over the program, saved as the clerk sees it.
    Window oracleError(const std::string &shot)
    {
        const Window dialog = waitForWindow(program_->pid(), OracleErrorTitle, 60s);
        if (dialog) {
            settle();
            screenshot(shot);
        }
        return dialog;
    }

    // The key sends the dialog away; the keyboard goes back to the main window.
    void dismiss(Window dialog, const std::string &key = "Return")
    {
        focus(dialog);
        keys({key});
        EXPECT_TRUE(waitForNoWindow(program_->pid(), OracleErrorTitle)) << "the dialog goes with " << key;
        focus(mainWindow_);
        settle();
    }

    std::unique_ptr<User> user_;
    std::unique_ptr<Zepik> program_;
    Window mainWindow_;
};

TEST_F(ServerErrors, ARefusedSaveShowsTheServersMessageAndLeavesTheRowAsTyped)
{
    testkit::execSql(programDatabase(),
                     "create or replace function developer.e2e_status_zakljucan() returns trigger language plpgsql"
                     " as $$ begin raise exception 'Šifarnik statusa je zaključan do kraja obračuna'; end $$;"
                     "create trigger e2e_status_zakljucan before insert on developer.statusosig"
                     " for each row execute function developer.e2e_status_zakljucan()");
    newStatus("86", "Status odbijen");
    keys({"F8"});
    const Window dialog = oracleError("server-errors-refused-dialog");
    testkit::execSql(programDatabase(), "drop trigger e2e_status_zakljucan on developer.statusosig");
    ASSERT_TRUE(dialog) << "the Oracle error dialog";
    EXPECT_NE(user_->log().find("ORA-20000: Šifarnik statusa je zaključan do kraja obračuna"), std::string::npos)
        << "the server's message, shown and logged";
    click(dialog, 410, 84);  // "Detaljno >>": the server's error record
    settle();
    screenshot("server-errors-refused-details");
    dismiss(dialog, "Escape");  // "Detaljno" keeps Enter for itself
    screenshot("server-errors-refused-row-as-typed");
    EXPECT_EQ(scalar("select count(*) from developer.statusosig where sta_id = 86"), "0");

    // the server takes the same row now: the clerk saves again what stands typed
    keys({"F8"});
    EXPECT_EQ(readWithin("select sta_naziv_b || ' / ' || sta_naziv_h || ' / ' || korisnik from developer.statusosig"
                         " where sta_id = 86",
                         "Status odbijen / Status odbijen (hr) / OPERATER"),
              "Status odbijen / Status odbijen (hr) / OPERATER");
    settle();
    screenshot("server-errors-refused-saved-again");
    exitThroughTheMenu(mainWindow_);
    EXPECT_TRUE(program_->waitForExit());
}

TEST_F(ServerErrors, ARasImportWhoseSessionEndsMidFileShowsAnErrorAndStoresNothing)
{
    rasgen::Datoteka d;
    rasgen::Uplata u;
    u.Obveznik = "4299888000042";
    u.Iznos = 4200;
    d.Grupe = {{"077", "712111", {u, u, u}}};
    const std::string file = testkit::scratchFolder("e2e-ras-kill") + "/BAN30226.ras";
    std::ofstream(file, std::ios::binary) << rasgen::Bajtovi(rasgen::Linije(d));
    {
        // the file's payments wait for the table; its header and groups are written by then
        HeldTable payments("developer.ras_file_p");
        choose("ImportRAS1");
        keysOneByOne({"Tab", "Tab", "Tab", "Tab", "Tab"});  // to "Import iz datoteke"
        keys({"space"});
        settle();
        type(file);
        keys({"Return"});
        const std::string waiting = "select pid from pg_stat_activity where datname = '" + programDatabase() +
                                    "' and usename = 'OPERATER' and wait_event_type = 'Lock'"
                                    " and lower(query) like '%ras_file_p%'";
        std::string pid;
        for (auto end = std::chrono::steady_clock::now() + 60s; pid.empty() && std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(100ms))
            pid = scalar(waiting);
        ASSERT_FALSE(pid.empty()) << "the import waits to write the payments";
        testkit::execSql("postgres", "select pg_terminate_backend(" + pid + ", 5000)");
    }
    const Window dialog = oracleError("server-errors-ras-ended-dialog");
    ASSERT_TRUE(dialog) << "the import's error";
    EXPECT_NE(user_->log().find("Procedura: UcitajDatoteku"), std::string::npos) << user_->log();
    dismiss(dialog);
    // back in the window, its list of imported files is read again, and says the same
    const Window list = oracleError("server-errors-ras-ended-list");
    ASSERT_TRUE(list) << "the window's list on the lost session";
    dismiss(list);
    screenshot("server-errors-ras-ended-after");
    EXPECT_EQ(scalar("select (select count(*) from developer.ras_file_t where rast_datotekaime = 'BAN30226.ras') +"
                     " (select count(*) from developer.ras_file_s where ras_file_t_rast_datotekaime = 'BAN30226.ras') +"
                     " (select count(*) from developer.ras_file_p where ras_file_t_rast_datotekaime = 'BAN30226.ras')"),
              "0")
        << "nothing of the file stays";
}

TEST_F(ServerErrors, ASaveWhileTheServerIsDownIsToldAtOnce)
{
    newStatus("85", "Status bez servera");
    {
        ServerDown down;
        keys({"F8"});
        const Window dialog = oracleError("server-errors-down-dialog");
        ASSERT_TRUE(dialog) << "the save's own error";
        EXPECT_TRUE(windows(program_->pid(), ErrorTitle).empty()) << "not the connection watch's box";
        dismiss(dialog);
        screenshot("server-errors-down-after");
    }
    EXPECT_EQ(scalar("select count(*) from developer.statusosig where sta_id = 85"), "0");
}

}  // namespace
