// The transaction manager against the cluster: levels as savepoints, commit and rollback by
// level, the connect and disconnect actions and the identifier rules.
#include "ocitest.h"
#include "recordingmonitor.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"

#include "expect.h"

#include <gtest/gtest.h>

namespace {

// The members are destroyed in reverse order of declaration: the manager goes first, then the
// database, the monitor client, the running guard and last the monitor they report to. Keep that
// order when adding a member.
class Transactions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ocitest::setup();
        db.SetName("TxDB");
        db.SetDatabaseName("da_tx");
        db.LoginPrompt = false;
        db.SetConnectString(ocitest::connectString());
        db.SetSQLMonitor(&client);
        tm.SetName("TM");
        // Spelled exactly like the database's own name, because CheckDatabaseName tells names
        // apart even by case (see IdentifierRules).
        tm.SetDatabaseName("da_tx");
        // The tests compare absolute row counts, so each one relies on this table starting empty.
        ocitest::createTable("da_tx_rows", "n numeric");
        db.Connect();
        // One bit per kind of trace: the vendor lines show the OCI calls, the transact lines the
        // manager's own operations. Clearing the list afterwards lets a test count from zero.
        monitor.switchOn(1u << tfVendor | 1u << tfTransact);
        monitor.lines.clear();
    }
    void TearDown() override { db.SetSQLMonitor(nullptr); }
    // Runs through db, so the row belongs to whatever transaction the database has open at that
    // moment.
    void insert(int n) { db.ExecImmediate("insert into da_tx_rows values (" + IntToStr(n) + ")"); }
    // Asks outside db's own session, hence the schema prefix; rows that db has inserted but not
    // yet committed are not counted.
    std::string committedRows() { return ocitest::scalar("select count(*) from developer.da_tx_rows"); }

    RecordingMonitor monitor;
    MonitorRunning running{monitor};
    TOciSQLMonitorClient client{nullptr};
    TOCIDatabase db{nullptr};
    TOCITransactionManager tm{nullptr};
};

}  // namespace

// The first start opens the real transaction and the second only sets a savepoint. Two commits are
// therefore needed: after the first the outside count is still 0, after the second it is 2.
TEST_F(Transactions, NestedStartsCommitAtTheOutermostLevel)
{
    db.SetTransactionManager(&tm);  // tcSmart: starts a transaction at once
    EXPECT_TRUE(tm.InTransaction());
    // Ends the transaction opened by attaching the manager. Otherwise the next start would already
    // be a nested level and the savepoint numbers below would be off by one.
    tm.CommitAll();
    monitor.lines.clear();

    tm.StartTransaction();
    EXPECT_FALSE(tm.GetAutoCommit());
    EXPECT_FALSE(db.GetAutoCommit());
    insert(1);
    tm.StartTransaction();
    ASSERT_EQ(tm.Savepoints().size(), 1u);
    // Savepoint names are numbered from zero, so the second level gets OCISYS_0.
    EXPECT_EQ(text(tm.Savepoints()[0]), "OCISYS_0");
    EXPECT_EQ(monitor.count("OCIStmtPrepare(SAVEPOINT OCISYS_0)"), 1);
    insert(2);

    // Taken just before the inner commit, so that the comparison shows what that one call sends.
    const int commitsBefore = monitor.count("OCITransCommit");
    tm.Commit();  // only forgets the savepoint
    EXPECT_TRUE(tm.InTransaction());
    EXPECT_TRUE(tm.Savepoints().empty());
    EXPECT_EQ(monitor.count("OCITransCommit"), commitsBefore);
    EXPECT_EQ(committedRows(), "0");

    tm.Commit();
    EXPECT_FALSE(tm.InTransaction());
    EXPECT_TRUE(tm.GetAutoCommit());
    EXPECT_EQ(committedRows(), "2");
}

// Rows 1 and 3 survive and row 2 goes: the inner rollback returns to the savepoint and leaves the
// outer transaction open for further work.
TEST_F(Transactions, RollbackUndoesOneLevel)
{
    db.StartTransaction();  // the built-in manager
    insert(1);
    db.StartTransaction();
    insert(2);
    db.Rollback();
    EXPECT_EQ(monitor.count("OCIStmtPrepare(ROLLBACK TO SAVEPOINT OCISYS_0)"), 1);
    EXPECT_TRUE(db.InTransaction());
    insert(3);
    db.Commit();
    EXPECT_EQ(committedRows(), "2");
    // A count of 2 does not say which rows were kept, so the undone one is looked up by its value.
    EXPECT_EQ(ocitest::scalar("select count(*) from developer.da_tx_rows where n = 2"), "0");

    db.StartTransaction();
    insert(4);
    db.StartTransaction();
    insert(5);
    // Drops both levels in one call, rows 4 and 5 with them, so the count stays at the 2 committed
    // earlier.
    db.BuiltInTransactionManager()->RollbackAll();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(committedRows(), "2");
}

// The manager is not handed to db here; StartTransaction attaches it by itself, as IdentifierRules
// checks.
TEST_F(Transactions, EventsAndStatesFollowTheOperations)
{
    std::vector<std::string> events;
    tm.BeforeStartTransaction = [&](TObject *) { events.push_back("BeforeStart"); };
    tm.AfterStartTransaction = [&](TObject *) { events.push_back("AfterStart"); };
    tm.BeforeCommit = [&](TObject *) { events.push_back("BeforeCommit"); };
    tm.AfterCommit = [&](TObject *) { events.push_back("AfterCommit"); };
    int stateChanges = 0;
    tm.OnStateChanged = [&](TObject *) { ++stateChanges; };
    tm.StartTransaction();
    tm.Commit();
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeStart", "AfterStart", "BeforeCommit", "AfterCommit"}));
    // One change when the transaction becomes active and one when it ends.
    EXPECT_EQ(stateChanges, 2);
    EXPECT_EQ(monitor.count("SQL Transact: ROVOR8 - StartTransaction"), 1);
    EXPECT_EQ(monitor.count("SQL Transact: ROVOR8 - Commit"), 1);
}

// Contrasts two disconnect actions on the same manager. Row 1 is committed by the first disconnect
// and row 2 is lost in the second, so the count is 1 both times.
TEST_F(Transactions, ClosingTheConnectionEndsTheTransaction)
{
    db.SetTransactionManager(&tm);
    insert(1);
    db.DisConnect();  // tdSmart without an identifier commits
    EXPECT_FALSE(tm.Attached());
    EXPECT_EQ(committedRows(), "1");

    tm.DisConnectAction = tdNone;
    // The database remembers its manager across the disconnect: connecting again attaches it and
    // starts a new transaction.
    db.Connect();
    EXPECT_TRUE(tm.InTransaction());
    insert(2);
    db.DisConnect();  // nothing sent: the server rolls the open work back
    // With tdNone the manager does not record an end, so it still reports a transaction although
    // it is detached. InTransaction alone does not prove there is a live connection.
    EXPECT_TRUE(tm.InTransaction());
    EXPECT_FALSE(tm.Attached());
    EXPECT_EQ(committedRows(), "1");
}

TEST_F(Transactions, SerializedManagersWaitForTheTransaction)
{
    db.TransactionManagersSerialize = true;
    db.StartTransaction();
    expectError<EOCIDBError>([&] { db.SetTransactionManager(&tm); },
                             "TxDB: NOE139/TX - Can't connect other TM because current have active transaction");
    db.Commit();
    db.SetTransactionManager(&tm);  // tcSmart starts a transaction in it
    EXPECT_EQ(db.CurrentTransactionManager(), &tm);
    EXPECT_TRUE(tm.InTransaction());
    // The attached manager has a transaction of its own by now, and the rule tested above would
    // refuse another change until it ends.
    tm.Commit();
    // Passing null does not leave the database without a manager: the built-in one takes over and
    // tm is detached.
    db.SetTransactionManager(nullptr);
    EXPECT_EQ(db.CurrentTransactionManager(), db.BuiltInTransactionManager());
    EXPECT_FALSE(tm.Attached());
}

TEST_F(Transactions, IdentifierRules)
{
    tm.StartTransaction();
    EXPECT_TRUE(tm.Attached());
    TOCIXid xid;
    xid.SetParts("gtrid", "bqual");
    // An identifier can be set only while no transaction is active; the refused call leaves the
    // old, null identifier in place.
    expectError<EOCIDBError>([&] { tm.SetXID(&xid); }, "TM: NOE136/TX - Transakcija mora bit zatvorena (neaktivna)");
    EXPECT_TRUE(tm.XID()->IsNull());
    tm.Rollback();
    tm.Detach();

    tm.ConnectAction = tcResume;
    tm.SetXID(&xid);
    // Accepting an identifier also switches autocommit off.
    EXPECT_FALSE(tm.XID()->IsNull());
    EXPECT_FALSE(tm.GetAutoCommit());
    // The reverse also holds: switching autocommit on clears the identifier and moves the connect
    // action from tcResume to tcStartTransaction.
    tm.SetAutoCommit(true);
    EXPECT_TRUE(tm.XID()->IsNull());
    EXPECT_EQ(tm.ConnectAction, tcStartTransaction);

    TOCITransactionManager wrongCase(nullptr);
    wrongCase.SetName("TMZozizoviv");
    wrongCase.SetDatabaseName("Zozizoviv");
    expectError<EOCIDBError>([&] { wrongCase.CheckDatabaseName("zozizoviv"); },
                             "TMZozizoviv: NOE137/TX - Neodgovarajuće ime baze podataka - [Zozizoviv] i [zozizoviv]");
}

TEST(Xid, PartsAndLimits)
{
    TOCIXid xid;
    xid.SetGTRID("only the global part");
    // One part is not enough: the identifier counts as null until the branch part is set too.
    EXPECT_TRUE(xid.IsNull());
    EXPECT_EQ(text(xid.GetGTRID()), "only the global part");
    xid.SetBQUAL("branch");
    EXPECT_FALSE(xid.IsNull());
    EXPECT_EQ(xid.Record().FormatID, 123456);
    EXPECT_EQ(text(xid.GetBQUAL()), "branch");

    // One character over the limit of 64. The refused call must keep the earlier text, while
    // exactly 64 is accepted.
    const String long65(65, u'g');
    expectError<EOCIDBError>([&] { xid.SetGTRID(long65); }, "NOE18/TX - Maximum length (64) of GTRID exceeded - 65");
    EXPECT_EQ(text(xid.GetGTRID()), "only the global part");
    EXPECT_NO_THROW(xid.SetGTRID(String(64, u'g')));
    EXPECT_THROW(xid.SetName(long65), EOCIDBError);
    xid.Clear();
    EXPECT_TRUE(xid.IsNull());
    EXPECT_TRUE(xid.GetGTRID().IsEmpty());
}
