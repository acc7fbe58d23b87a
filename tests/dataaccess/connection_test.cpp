// TOCIDatabase against the cluster: connect strings, the login loop, events, names, cursors.
#include "ocitest.h"
#include "recordingmonitor.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"

#include "expect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tests put one database component through connecting, logging in, tracing, naming and cursor
// limits against the test server. The fixture names the component and switches the login prompt
// off but leaves it closed and without credentials, so a test that logs in first supplies a
// connect string or the separate user, password and server. Results are read from the component's
// properties, its events, the errors it throws and the lines a recording monitor collects. Fake
// data sets take the place of real cursors where only the attach and detach bookkeeping matters.
class Connection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ocitest::setup();
        db.SetName("TestDB");
        db.SetDatabaseName("da_connection");
        db.LoginPrompt = false;
    }
    // gtest builds a new fixture for each test, so no connection state passes from one to the
    // next. The member outlives the locals of a test body, so a monitor client or data set
    // declared there must be let go before the body ends.
    TOCIDatabase db{nullptr};
};

// A data set as far as the connection sees it.
struct FakeDataSet : TOCIAttachedDataSet {
    // The usage count is fixed here and never grows, so a test decides by these numbers alone
    // which set counts as least used.
    FakeDataSet(TOCIDatabase &db, int usage, bool disconnectable = true)
        : db(db), usage(usage), disconnectable(disconnectable)
    {
    }
    bool Disconnectable() const override { return disconnectable; }
    int UsageCount() const override { return usage; }
    void Disconnect() override
    {
        disconnected = true;
        // A set removes itself from the database's list, even while the database is the one
        // closing it; the size checks on DataSets() depend on this.
        db.DetachDataSet(this);
    }
    TOCIDatabase &db;
    int usage;
    bool disconnectable;
    bool disconnected = false;
};

}  // namespace

TEST_F(Connection, ConnectsThroughTheConnectString)
{
    int before = 0, after = 0, beforeDis = 0, afterDis = 0;
    db.BeforeConnect = [&](TObject *) { ++before; };
    db.AfterConnect = [&](TObject *) { ++after; };
    db.BeforeDisConnect = [&](TObject *) { ++beforeDis; };
    db.AfterDisConnect = [&](TObject *) { ++afterDis; };

    db.SetConnectString(ocitest::connectString());
    EXPECT_EQ(text(db.GetUserName()), ocitest::user);
    EXPECT_EQ(text(db.GetServerName()), ocitest::alias);
    db.SetConnected(true);
    ASSERT_TRUE(db.GetConnected());
    EXPECT_EQ(db.ConnectionCount(), 1);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(db.ServerVersionText().IsEmpty());
    EXPECT_GE(db.ServerVersionNumber(), 800000000);

    db.Connect();  // already open: only AfterConnect again
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(db.ConnectionCount(), 1);

    expectError<EOCIDBError>([&] { db.SetConnectString("other/x@elsewhere"); },
                             "TestDB: NOE101/DB - Baza podataka mora biti zatvorena");
    db.SetConnectString(ocitest::connectString());  // the same text changes nothing

    ocitest::createTable("da_probe", "n numeric");
    db.ExecImmediate("insert into da_probe values (1)");
    EXPECT_EQ(ocitest::scalar("select count(*) from developer.da_probe"), "1");

    // SetConnected(false) fires each disconnect event once; the DisConnect after it finds the
    // component closed and must leave the counter at 1.
    db.SetConnected(false);
    EXPECT_FALSE(db.GetConnected());
    EXPECT_EQ(beforeDis, 1);
    EXPECT_EQ(afterDis, 1);
    db.DisConnect();
    EXPECT_EQ(afterDis, 1);
    expectError<EOCIDBError>([&] { db.ExecImmediate("select 1 from dual"); },
                             "TestDB: NOE100/DB - Baza podataka mora biti aktivna");
}

TEST_F(Connection, AFreedMonitorIsNeverReachedAgain)
{
    RecordingMonitor monitor;
    monitor.flagsOnRegister = 0xFFFF;
    MonitorRunning running(monitor);
    // The first pass frees the client while the component still refers to it, the second detaches
    // it beforehand. Both end disconnected, which lets the next pass set the connect string again.
    for (bool replaced : {false, true}) {
        auto client = std::make_unique<TOciSQLMonitorClient>(nullptr);
        db.SetSQLMonitor(client.get());
        db.SetConnectString(ocitest::connectString());
        db.Connect();
        db.ExecImmediate("select 1 from dual");
        // Shows that tracing really reached the monitor; without it the check for no lines below
        // would pass even if nothing had ever been traced.
        ASSERT_GT(monitor.count("OCI8 - "), 0);
        if (replaced)
            db.SetSQLMonitor(nullptr);
        client.reset();  // its handles' traces must not reach freed memory
        monitor.lines.clear();
        // The connection is still the one opened under the freed client, so both the statement and
        // the disconnect use handles created while it was attached.
        db.ExecImmediate("select 1 from dual");
        db.DisConnect();
        // front() is evaluated only when the expectation fails, that is when there is at least one
        // line, so an empty list is never read.
        EXPECT_TRUE(monitor.lines.empty()) << monitor.lines.front();
    }
}

TEST_F(Connection, TracesTheCallsOfAConnect)
{
    RecordingMonitor monitor;
    monitor.flagsOnRegister = 0xFFFF;
    MonitorRunning running(monitor);
    TOciSQLMonitorClient client(nullptr);
    db.SetSQLMonitor(&client);

    db.SetConnectString("/@NOWHERE");
    EXPECT_THROW(db.Connect(), EOCINativeError);
    EXPECT_EQ(monitor.registeredName, "ROVOR8.da_connection");
    EXPECT_EQ(monitor.count("SQL Connect: ROVOR8 - da_connection connect"), 1);
    EXPECT_EQ(monitor.count("SQL Vendor: ROVOR8 - OCI8 - OCIServerAttach(NOWHERE)"), 1);
    EXPECT_EQ(monitor.count("OCIServerDetach"), 0);  // it never attached

    // no user and no password: external credentials, no user attributes
    monitor.lines.clear();
    // Only the server changes; user and password stay empty from "/@NOWHERE". The attach now
    // succeeds and the failure moves on to the session, traced with empty parentheses.
    db.SetServerName(String(ocitest::alias));
    EXPECT_THROW(db.Connect(), EOCINativeError);
    EXPECT_EQ(monitor.count("OCI8 - OCISessionBegin()"), 1);
    EXPECT_EQ(monitor.count("OCIAttrSet Str"), 0);

    monitor.lines.clear();
    db.SetConnectString(ocitest::connectString());
    db.Connect();
    db.DisConnect();
    EXPECT_EQ(monitor.count(std::string("OCI8 - OCISessionBegin(") + ocitest::user + ")"), 1);
    EXPECT_EQ(monitor.count("SQL Connect: ROVOR8 - da_connection disconnect"), 1);
    EXPECT_EQ(monitor.count("OCI8 - OCISessionEnd"), 1);
    // The client is a local and is destroyed before the component, so it is detached here.
    db.SetSQLMonitor(nullptr);
}

TEST_F(Connection, PasswordsWithSeparatorsLogIn)
{
    // Setting the three parts separately bypasses the parsing of a connect string, so the password
    // arrives exactly as written before the round trip below.
    db.SetUserName(ocitest::trickyUser);
    db.SetPassword(ocitest::trickyPassword);
    db.SetServerName(String(ocitest::alias));
    db.SetConnectString(db.GetConnectString());  // reading and writing it back splits nothing
    EXPECT_EQ(text(db.GetPassword()), ocitest::trickyPassword);
    ASSERT_NO_THROW(db.Connect());
    EXPECT_TRUE(db.GetConnected());
    db.DisConnect();
    // the login prompt hands the typed values straight to the session
    db.SetPassword("wrong");
    db.LoginPrompt = true;
    // The handler changes the password through its reference parameter and leaves the user alone.
    // As the stored password was just made wrong, a successful login proves that the typed one was
    // used, and it is then kept in the property.
    db.OnLogin = [](TObject *, String &, String &password) { password = ocitest::trickyPassword; };
    ASSERT_NO_THROW(db.Connect());
    EXPECT_EQ(text(db.GetPassword()), ocitest::trickyPassword);
}

TEST_F(Connection, AFormResourceConnectsWhenLoaded)
{
    db.BeginLoad();
    db.SetConnectString(ocitest::connectString());
    db.SetConnected(true);
    EXPECT_FALSE(db.GetConnected());  // only recorded while reading
    db.EndLoad();
    EXPECT_TRUE(db.GetConnected());
    db.DisConnect();

    // design-only credentials are not kept at run time
    db.BeginLoad();
    // A mask with one bit per usage. With this bit alone set, EndLoad clears the user and server
    // still held from the first half of the test.
    db.ConnectStringUsages = 1u << suDesignOnly;
    db.EndLoad();
    EXPECT_TRUE(db.GetUserName().IsEmpty());
    EXPECT_TRUE(db.GetServerName().IsEmpty());
}

TEST_F(Connection, NonBlockingModeFollowsTheProperty)
{
    db.SetConnectString(ocitest::connectString());
    db.SetNonBlockingMode(true);
    db.Connect();
    EXPECT_TRUE(db.Service()->NonBlocking());
    // Reads the attribute from the OCI handle itself, so the mode is confirmed in the client
    // library and not just in the component's own flag.
    EXPECT_EQ(db.Service()->GetUB1Attr(OCI_ATTR_NONBLOCKING_MODE), 1);
    EXPECT_NO_THROW(db.ExecImmediate("select 1 from dual"));
    // Unlike the connect string, this property may change while connected and takes effect on the
    // open service at once.
    db.SetNonBlockingMode(false);
    EXPECT_EQ(db.Service()->GetUB1Attr(OCI_ATTR_NONBLOCKING_MODE), 0);
}

TEST_F(Connection, ChangesThePasswordOfTheSession)
{
    db.SetUserName(ocitest::changingUser);
    db.SetPassword(ocitest::changingPassword);
    db.SetServerName(String(ocitest::alias));
    db.Connect();
    db.ChangePassword("second");
    EXPECT_EQ(text(db.GetPassword()), "second");
    db.DisConnect();
    db.Connect();  // with the new password
    // Puts the account's first password back; otherwise the next run could not log in with
    // changingPassword.
    db.ChangePassword(ocitest::changingPassword);
}

TEST_F(Connection, TheWaitCursorSpansTheOutermostCall)
{
    std::vector<int> cursors;
    OCIDatabaseHooks().SetScreenCursor = [&](int cursor) { cursors.push_back(cursor); };
    db.SetConnectString(ocitest::connectString());
    db.Connect();
    db.DisConnect();
    db.SilentMode = true;
    db.Connect();
    // The hook is shared beyond this component and captures the local vector by reference, so it
    // must be cleared before the vector goes out of scope.
    OCIDatabaseHooks().SetScreenCursor = nullptr;
    // One wait and default pair for Connect and one for DisConnect, however many calls run inside
    // them; the silent Connect adds nothing.
    EXPECT_EQ(cursors, (std::vector<int>{crSQLWait, crDefault, crSQLWait, crDefault}));
}

TEST_F(Connection, WrongPasswordsEndTheLoginLoop)
{
    db.SetUserName(ocitest::user);
    db.SetServerName(String(ocitest::alias));
    db.SetPassword("wrong");
    try {
        // Without a login prompt there is no retry: the first refusal comes out as the native
        // Oracle error, and the environment is released again.
        db.Connect();
        FAIL() << "a wrong password connected";
    } catch (const EOCINativeError &e) {
        ASSERT_GE(e.ErrorCount(), 1);
        EXPECT_EQ(e.Errors(0).ErrorCode, 1017);
        EXPECT_NE(text(e.Message).find("ORA-01017"), std::string::npos);
    }
    EXPECT_FALSE(db.GetConnected());
    EXPECT_EQ(db.Environment(), nullptr);

    ShownErrors shown;
    int prompts = 0;
    db.LoginPrompt = true;
    db.OnLogin = [&](TObject *, String &, String &password) {
        ++prompts;
        password = "still wrong";
    };
    expectError<EOCIDBError>([&] { db.Connect(); },
                             "TestDB: NOE102/DB -I nakon 3 pokušaja nije uspjelo spajanje na ORACLE bazu podataka");
    // With the prompt on, each of the three refusals is shown to the user and asked again, and
    // only after the third does the component raise its own NOE102 error.
    EXPECT_EQ(prompts, 3);
    ASSERT_EQ(shown.messages.size(), 3u);
    EXPECT_NE(shown.messages[0].find("ORA-01017"), std::string::npos);

    // the third prompt may still get it right
    prompts = 0;
    // The counter rises before the comparison: prompts 1 and 2 answer "wrong", and prompt 3 gives
    // 3 < 3, which is false, so the real password is used.
    db.OnLogin = [&](TObject *, String &, String &password) { password = ++prompts < 3 ? "wrong" : ocitest::password; };
    EXPECT_NO_THROW(db.Connect());
    EXPECT_TRUE(db.GetConnected());
}

TEST_F(Connection, LogonsWithoutADatabaseAccountAreRefused)
{
    // the database has no operating-system accounts, and no session administers the server
    const struct {
        const char *what;
        String connectString;
        const char *error;
    } cases[] = {
        {"external credentials", "/@" + String(ocitest::alias), "ORA-01017: invalid username/password; logon denied"},
        {"SYSDBA", ocitest::connectString() + " AS SYSDBA", "ORA-01031: insufficient privileges"},
        {"SYSOPER", ocitest::connectString() + " AS SYSOPER", "ORA-01031: insufficient privileges"},
    };
    for (const auto &c : cases) {
        db.SetConnectString(c.connectString);
        try {
            db.Connect();
            ADD_FAILURE() << c.what << " connected";
        } catch (const EOCINativeError &e) {
            ASSERT_GE(e.ErrorCount(), 1) << c.what;
            // rfind with position 0 can match only at the start, so this is a prefix test; text
            // after the expected message is allowed.
            EXPECT_EQ(text(e.Errors(0).MessageText).rfind(c.error, 0), 0u) << c.what << ": " << text(e.Message);
        }
        EXPECT_FALSE(db.GetConnected()) << c.what;
    }
}

TEST_F(Connection, NamesAreUniqueWithoutRegardToCase)
{
    EXPECT_EQ(TOCIDatabase::FindDatabase("DA_CONNECTION"), &db);
    TOCIDatabase other(nullptr);
    EXPECT_THROW(other.SetDatabaseName("Da_Connection"), EStringListError);
    expectError<EOCIDBError>([&] { TOCIDatabase::FindDatabase("nowhere"); },
                             "NOE103/DB - Baza podataka [nowhere] je nepoznata");
    TStringList names;
    TOCIDatabase::GetNamesList(1, String(), &names, false, String());
    // Only presence is checked, not position or count, because the list covers every registered
    // database.
    EXPECT_GE(names.IndexOf("da_connection"), 0);
}

TEST_F(Connection, MaxCursorsClosesTheLeastUsed)
{
    db.SetConnectString(ocitest::connectString());
    db.MaxCursors = 10;
    std::vector<std::unique_ptr<FakeDataSet>> sets;
    // The order is mixed on purpose: the lowest usage, 1, sits at index 2, so closing the first or
    // last attached set would fail the test.
    for (int usage : {5, 9, 1, 7, 3, 8, 2, 6, 4, 10})
        sets.push_back(std::make_unique<FakeDataSet>(db, usage));
    for (auto &set : sets)
        db.AttachDataSet(set.get());
    EXPECT_EQ(db.ConnectionCount(), 10);  // the first attach connected

    // Usage 0 makes this the next candidate for closing, but it refuses. Attaching it at the limit
    // closes the set with usage 1, so 10 - 1 + 1 leaves 10.
    FakeDataSet eleventh(db, 0, false);
    db.AttachDataSet(&eleventh);
    EXPECT_EQ(db.DataSets().size(), 10u);
    for (size_t i = 0; i < sets.size(); ++i)
        EXPECT_EQ(sets[i]->disconnected, i == 2) << i;  // usage 1, the least used

    // the one beyond the limit now may not be closed, so nothing is
    FakeDataSet twelfth(db, 0);
    db.AttachDataSet(&twelfth);
    // The limit gives way instead of the attach failing: 10 + 1 = 11, even though sets with higher
    // usage could have been closed.
    EXPECT_EQ(db.DataSets().size(), 11u);
    EXPECT_FALSE(eleventh.disconnected);

    // Disconnecting the database closes every attached set, including the one that refuses to be
    // closed for the limit. It also empties the list before the local sets are destroyed.
    db.DisConnect();
    EXPECT_TRUE(db.DataSets().empty());
    EXPECT_TRUE(eleventh.disconnected);
}

TEST_F(Connection, ListsTheTNSAliases)
{
    TStringList aliases;
    // The first argument selects the list: 0 gives the TNS aliases, 1 the registered databases. No
    // connection is needed, but the count and order must match the test's alias configuration
    // exactly.
    TOCIDatabase::GetNamesList(0, String(), &aliases, false, String());
    ASSERT_EQ(aliases.Count(), 2);
    EXPECT_EQ(text(aliases[0]), ocitest::alias);
    EXPECT_EQ(text(aliases[1]), "DA_TEST_OTHER.WORLD");
}
