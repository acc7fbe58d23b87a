// The SQL monitor client: inactive without a monitor, and the line rules when one runs.
#include "recordingmonitor.h"

#include <gtest/gtest.h>

namespace {

// The monitor is declared before the object that installs it, so it is destroyed after being
// uninstalled and no client can be handed a dead monitor.
class MonitorTest : public ::testing::Test {
protected:
    RecordingMonitor monitor;
    MonitorRunning running{monitor};
};

}  // namespace

TEST(SQLMonitorClient, StaysInactiveWithoutAMonitor)
{
    TOciSQLMonitorClient client(nullptr);
    int starts = 0;
    // Both hooks raise the same counter, so a zero proves that neither ran. Activating without a
    // monitor is no error: the client just stays inactive.
    client.BeforeStart = [&](TObject *) { ++starts; };
    client.AfterStart = [&](TObject *) { ++starts; };
    client.SetActive(true);
    EXPECT_FALSE(client.GetActive());
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(client.GetClientTitle().toUtf8(), "ROVOR8");
    EXPECT_EQ(client.GetClientObjName().toUtf8(), "<*>");
    EXPECT_FALSE(client.StoresClientObjName());
    EXPECT_FALSE(client.StoresTraceFormat());
}

TEST_F(MonitorTest, SendsFormattedLinesOfSwitchedOnCategories)
{
    TOciSQLMonitorClient client(nullptr);
    client.SetClientObjName("Zozizoviv");
    int flagChanges = 0;
    client.OnTraceFlagChange = [&](TObject *) { ++flagChanges; };
    client.SetActive(true);
    ASSERT_TRUE(client.GetActive());
    // The registered name is the client title and the object name joined by a dot.
    EXPECT_EQ(monitor.registeredName, "ROVOR8.Zozizoviv");

    int addStatements = 0;
    client.OnAddStatement = [&](TObject *, String &, bool &) { ++addStatements; };
    client.Trace(tfVendor, "OCI8 - OCIServerAttach(ORCL)");
    EXPECT_TRUE(monitor.lines.empty());
    // A category that is off is dropped before the hook is asked, so the hook runs for lines that
    // could be sent.
    EXPECT_EQ(addStatements, 0);

    // The flags are a bit set in which category n is bit 1 << n. Of the three lines traced next
    // only tfVendor passes, as tfConnect is off and 16 has no bit set here.
    monitor.switchOn(1u << tfVendor | 1u << tfStmt);
    EXPECT_EQ(flagChanges, 1);
    client.Trace(tfVendor, "OCI8 - OCIServerAttach(ORCL)");
    client.Trace(tfConnect, "Zozizoviv connect");
    client.Trace(16, "never");
    ASSERT_EQ(monitor.lines.size(), 1u);
    EXPECT_EQ(monitor.lines[0], "SQL Vendor: ROVOR8 - OCI8 - OCIServerAttach(ORCL)");

    // The hook may refuse a line or rewrite its text. The category and title are put in front
    // afterwards, so "changed" arrives as "SQL Stmt: ROVOR8 - changed".
    client.OnAddStatement = [](TObject *, String &text, bool &allow) {
        if (text == String("secret"))
            allow = false;
        else
            text = "changed";
    };
    client.Trace(tfStmt, "secret");
    client.Trace(tfStmt, "Prepare");
    ASSERT_EQ(monitor.lines.size(), 2u);
    EXPECT_EQ(monitor.lines[1], "SQL Stmt: ROVOR8 - changed");

    client.SetActive(false);
    EXPECT_FALSE(client.GetActive());
    EXPECT_EQ(monitor.releases, 1);
}

TEST_F(MonitorTest, ARefusedRegistrationIsFinal)
{
    // Zero from RegisterClient is a refusal. The client remembers it: activating again fails even
    // though the monitor would now accept.
    monitor.registerResult = 0;
    TOciSQLMonitorClient client(nullptr);
    int afterStarts = 0;
    client.AfterStart = [&](TObject *) { ++afterStarts; };
    client.SetActive(true);
    EXPECT_FALSE(client.GetActive());
    monitor.registerResult = 1;
    client.SetActive(true);
    EXPECT_FALSE(client.GetActive());
    EXPECT_EQ(afterStarts, 0);
}

TEST_F(MonitorTest, PasswordsAStatementSetsAreMasked)
{
    TOciSQLMonitorClient client(nullptr);
    client.SetActive(true);
    // The client has to be active first, since switchOn calls the callback stored during
    // registration.
    monitor.switchOn(1u << tfPrepare);
    String seen;
    client.OnAddStatement = [&](TObject *, String &text, bool &) { seen = text; };
    // Masking follows the words "identified by", in any letter case and across a line break. A
    // quoted password is masked whole, including its space and semicolon, while an unquoted one
    // ends before a space or semicolon. The last two rows have no password to mask and must pass
    // unchanged.
    const struct {
        const char *line, *traced;
    } cases[] = {
        {"On Create user MARKO identified by Tajna DEFAULT TABLESPACE USERS ACCOUNT UnLock",
         "On Create user MARKO identified by ***** DEFAULT TABLESPACE USERS ACCOUNT UnLock"},
        {"OCIStmtPrepare(alter user x IDENTIFIED\n  BY \"a b;c\" account lock)",
         "OCIStmtPrepare(alter user x IDENTIFIED\n  BY ***** account lock)"},
        {"Alter user X Identified by Nova;", "Alter user X Identified by *****;"},
        {"select identified, by from t", "select identified, by from t"},
        {"Alter user X identified by", "Alter user X identified by"},
    };
    for (const auto &c : cases) {
        client.Trace(tfPrepare, c.line);
        EXPECT_EQ(seen.toUtf8(), c.traced);  // the hook sees it masked too
        EXPECT_EQ(monitor.lines.back(), std::string("SQL Prepare: ROVOR8 - ") + c.traced);
    }
}
