// The client library against the real cluster, loaded and called as the data-access layer does.
#include "tests/oci/fixture.h"
#include "tests/oci/holdingport.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <tuple>

using namespace ocitest;

// The entry points are checked through the loaded module, not by linking. `lib()` has the
// addresses it resolved at load time, and the names in the loop are looked up afresh with dlsym,
// so an entry point missing from the export list shows up by name. The version is compared as a
// whole string.
TEST(OciLibrary, ExportsTheEntryPointsAndItsVersion)
{
    const Library &l = lib();
    ASSERT_NE(l.fileVersion, nullptr);
    EXPECT_STREQ(l.fileVersion(), "8.1.7.0.0");
    for (const char *name : {"OCIEnvCreate", "OCIReset", "OCILobOpen", "OCILobClose", "OCILobIsOpen", "OCIDescribeAny",
                             "OCIBindDynamic", "OCITransForget"})
        EXPECT_NE(dlsym(l.module, name), nullptr) << name;
    // Here a null from dlsym is the pass, the reverse of the loop above. The symbol is a mangled
    // C++ name, so finding it would mean that the library exports more than its C entry points,
    // and names from inside it could then collide with those of the program that loads it.
    EXPECT_EQ(dlsym(l.module, "_ZN3oci10Connection6commitEv"), nullptr) << "internals stay hidden";
}

namespace {

// A TCP port of 127.0.0.2, an address the library does not take for this machine's socket: one
// that refuses every connection, or one that takes them and never answers.
class SilentPort {
public:
    // Binds a port for the life of the object. With `listening` false the socket is bound but
    // takes no connections, so the kernel refuses each attempt while the port stays reserved. With
    // `listening` true the kernel completes the TCP handshake from the backlog, but the class has
    // no accept and writes nothing, so a client connects and then waits for an answer that does
    // not come.
    explicit SilentPort(bool listening) : fd_(socket(AF_INET, SOCK_STREAM, 0))
    {
        // The zeroed structure leaves the port at 0, which asks the kernel to choose a free one. A
        // fixed number could already be in use on the test machine.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(0x7f000002);
        socklen_t size = sizeof a;
        // The order matters: listen needs the bound socket, and getsockname can report the chosen
        // port only once bind has run. It overwrites `a`, from which the port is then read. The
        // short circuit stops at the first call that fails, so errno still belongs to that call
        // when the message is made.
        if (bind(fd_, reinterpret_cast<sockaddr *>(&a), size) != 0 || (listening && listen(fd_, 8) != 0) ||
            getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &size) != 0)
            throw std::runtime_error(std::string("127.0.0.2: ") + std::strerror(errno));
        port_ = ntohs(a.sin_port);
    }
    // Closing gives the port back to the system. A descriptor string made by `server()` is
    // therefore good only while its SilentPort lives, and the test keeps both objects until its
    // end.
    ~SilentPort() { close(fd_); }
    std::string server() const
    {
        // The descriptor is written out here because the fixture's `descriptor()` takes a database
        // and a port but no host, while these cases depend on the address 127.0.0.2.
        return "(DESCRIPTION=(ADDRESS=(HOST=127.0.0.2)(PORT=" + std::to_string(port_) +
               "))(CONNECT_DATA=(SERVICE_NAME=OCI_TEST)))";
    }

private:
    int fd_;
    int port_ = 0;
};

}  // namespace

// A table of logons, each tried on a Session of its own. The cases run from success through
// refusals by the server (1017, 28000, 2391, 20000) to names that cannot be resolved (12154),
// hosts that give no connection (12541) and services that do not exist (12514). The caller shows
// users these numbers, so each failure must keep its own.
TEST(OciLogon, AnswersLikeOracle)
{
    // a library the login stores for its sessions that the server cannot load: the server runs,
    // other logins log on, and this one's every session is refused at its start
    testkit::execSql(kDatabase, "do $$ begin "
                                "if not exists (select from pg_roles where rolname = 'OCI_T_PRELOAD') then "
                                "  create role \"OCI_T_PRELOAD\" login password 'TAJNA'; end if; end $$; "
                                "alter role \"OCI_T_PRELOAD\" set session_preload_libraries = 'zepik_missing_lib'");
    // Both ports must outlive the loop, since the cases hold only their descriptor strings. The
    // mute one leaves the library waiting on an open connection, so that case ends by the
    // library's own time limit, not by anything the port does.
    const SilentPort refusing(false), mute(true);
    struct Case {
        const char *what, *user, *password;
        std::string server;
        sb4 code;  // 0: logged on
    } cases[] = {
        {"right password", kUser, kPassword, server(), 0},
        {"names and passwords ignore case", "oci_t_clerk", "tajna", server(), 0},
        {"TNS alias", kUser, kPassword, "zepik_test", 0},
        {"empty name is the local default", kUser, kPassword, "", 0},
        {"a service the settings map to a database", kUser, kPassword, descriptor("ZEPIK_ELSEWHERE"), 0},
        {"wrong password", kUser, "KRIVA", server(), 1017},
        {"unknown user", "OCI_T_NOBODY", kPassword, server(), 1017},
        {"locked account", "OCI_T_LOCKED", kPassword, server(), 28000},
        {"a login holding all the sessions it may", "OCI_T_FULL", kPassword, server(), 2391},
        {"unknown alias", kUser, kPassword, "NEMA_GA", 12154},
        {"malformed descriptor", kUser, kPassword, "(DESCRIPTION=(ADDRESS=(HOST=x)", 12154},
        {"a service that names no database", kUser, kPassword,
         "(DESCRIPTION=(ADDRESS=(HOST=localhost))(CONNECT_DATA=(SERVICE_NAME=.WORLD)))", 12154},
        {"nothing listens", kUser, kPassword, descriptor("OCI_TEST", "1"), 12541},
        {"a host that refuses the connection", kUser, kPassword, refusing.server(), 12541},
        {"a host that never answers", kUser, kPassword, mute.server(), 12541},
        {"an unknown host", kUser, kPassword,
         "(DESCRIPTION=(ADDRESS=(HOST=nema-servera.invalid))(CONNECT_DATA=(SERVICE_NAME=OCI_TEST)))", 12541},
        {"unknown service", kUser, kPassword, descriptor("NEMA_BAZE"), 12514},
        {"a session the server refuses at its start", "OCI_T_PRELOAD", kPassword, server(), 20000},
    };
    // For a successful case the loop goes on before the error checks, because the session then has
    // no error to compare. For a failure three things must agree: the returned status, the numeric
    // code and a text that starts with the ORA prefix.
    for (const auto &c : cases) {
        Session s(c.user, c.password, c.server);
        if (c.code == 0) {
            EXPECT_TRUE(s.ok()) << c.what << ": " << s.error();
            continue;
        }
        EXPECT_EQ(s.status(), OCI_ERROR) << c.what;
        EXPECT_EQ(s.errorCode(), c.code) << c.what << ": " << s.error();
        EXPECT_EQ(s.error().substr(0, 4), "ORA-") << c.what;
    }
    // The table compares numbers, while here whole texts are compared. 1017 has a fixed wording
    // that tells nothing about which of the name and password was wrong. 20000 carries the
    // server's own sentence after the prefix, since no Oracle message would describe the cause.
    Session wrong(kUser, "KRIVA", server());
    EXPECT_EQ(wrong.error(), "ORA-01017: invalid username/password; logon denied");
    EXPECT_EQ(wrong.error().find("KRIVA"), std::string::npos) << "no password in messages";
    Session refused("OCI_T_PRELOAD", kPassword, server());
    EXPECT_EQ(refused.error(), "ORA-20000: could not access file \"zepik_missing_lib\": No such file or directory")
        << "the server's reason";
}

TEST_F(OciTest, ServerVersionNamesTheRelease)
{
    char banner[1024] = {};
    // The banner goes into a buffer of the caller's, whose size is passed so that the library can
    // keep within it. Only the release part is looked for, so the rest of the banner may change
    // freely.
    ASSERT_EQ(lib().OCIServerVersion(db->server, db->err, reinterpret_cast<OraText *>(banner), sizeof banner,
                                     OCI_HTYPE_SERVER),
              OCI_SUCCESS);
    EXPECT_NE(std::string(banner).find("Release 8.1.7"), std::string::npos) << banner;

    // It starts at 9, a value that the mode cannot have. The status of the attribute calls is not
    // looked at, so a get that wrote nothing would otherwise pass for a mode of 0 at the second
    // check.
    ub1 nonBlocking = 9;
    // The set carries no value: a null pointer and size 0. The call itself flips the mode, so code
    // that uses it has to keep count. An odd number of sets leaves the session non-blocking and an
    // even number brings it back, as the second set below does.
    lib().OCIAttrSet(db->svc, OCI_HTYPE_SVCCTX, nullptr, 0, OCI_ATTR_NONBLOCKING_MODE, db->err);
    lib().OCIAttrGet(db->svc, OCI_HTYPE_SVCCTX, &nonBlocking, nullptr, OCI_ATTR_NONBLOCKING_MODE, db->err);
    EXPECT_EQ(nonBlocking, 1) << "each set toggles the mode";
    exec("commit");  // a call that is no query completes before it returns
    lib().OCIAttrSet(db->svc, OCI_HTYPE_SVCCTX, nullptr, 0, OCI_ATTR_NONBLOCKING_MODE, db->err);
    lib().OCIAttrGet(db->svc, OCI_HTYPE_SVCCTX, &nonBlocking, nullptr, OCI_ATTR_NONBLOCKING_MODE, db->err);
    EXPECT_EQ(nonBlocking, 0);
}

// A clerk's session browses: its cursors are planned for the first rows the grid reads, and no
// search waits for JIT to compile a plan costed for every row it matches.
TEST_F(OciTest, SessionsArePlannedForTheFirstRowsWithoutJit)
{
    // The settings are read through the session under test, because they belong to a connection:
    // the same query on another connection would say nothing about this one. The fraction 0.01
    // tells PostgreSQL to plan a cursor as if one row in a hundred were going to be read.
    EXPECT_EQ(db->rows("select current_setting('jit'), current_setting('cursor_tuple_fraction') from dual"),
              (Rows{{"off", "0.01"}}));
}

// A query hinted FIRST_ROWS (a pick's search) is planned for fewer of its rows than any other,
// by index access and without merge joins, and only that query. The function reads the settings
// while the query is planned (it is folded into the plan).
TEST_F(OciTest, AQueryHintedFirstRowsIsPlannedForItsFirstRows)
{
    // `immutable` is what makes the measurement work. PostgreSQL evaluates such a call with
    // constant arguments while it plans, so the result shows the settings in force at that moment.
    // Were the function volatile, it would run at execution and might report settings that had
    // already been put back.
    testkit::execSql(kDatabase, "create or replace function developer.oci_planned_for() returns text immutable "
                                "language sql as $$ select current_setting('cursor_tuple_fraction') || ' ' || "
                                "current_setting('random_page_cost') || ' ' || current_setting('enable_mergejoin') $$");
    const std::string hinted = "select /*+ FIRST_ROWS */ oci_planned_for() from dual";
    const std::string plain = "select oci_planned_for() from dual";
    // The three values are the cursor fraction, the cost of a random page read and the merge join
    // switch. The hinted query must see 0.001, 1.1 and off. The plain one right after it must see
    // 0.01, 4 and on, which proves that the hint's settings do not linger in the session.
    EXPECT_EQ(db->rows(hinted), (Rows{{"0.001 1.1 off"}}));
    EXPECT_EQ(db->rows(plain), (Rows{{"0.01 4 on"}}));
    // The insert leaves a change pending, so the two queries are repeated inside an open
    // transaction. There the hint's settings have to be applied and taken back without ending the
    // transaction or leaking into the next statement.
    exec("create table oci_hinted (id numeric(10))");
    exec("insert into oci_hinted values (1)");
    EXPECT_EQ(db->rows(hinted), (Rows{{"0.001 1.1 off"}})) << "in the session's transaction too";
    EXPECT_EQ(db->rows(plain), (Rows{{"0.01 4 on"}}));
}

TEST_F(OciTest, PostgreSqlFailuresBecomeOracleErrors)
{
    // The constraints are left unnamed on purpose. PostgreSQL then names them after table, column
    // and kind, such as oci_parent_pkey or oci_child_parent_id_fkey, and the cases below expect
    // those names in upper case behind the schema, as Oracle would print them.
    exec("create table oci_parent (id numeric(5) primary key, name varchar(10) not null, "
         "amount numeric(10,2) check (amount >= 0))");
    exec("create table oci_child (id numeric(5) primary key, parent_id numeric(5) references oci_parent)");
    exec("insert into oci_parent values (1, 'jedan', 1)");
    exec("insert into oci_child values (1, 1)");
    // The sequence is created but not advanced in this test. PostgreSQL has no current value for a
    // sequence until the session has called nextval on it, and the last case relies on that.
    exec("create sequence oci_seq");
    struct Case {
        const char *sql;
        const char *text;  // the start of the first record
    } cases[] = {
        {"insert into oci_parent values (1, 'dva', 2)",
         "ORA-00001: unique constraint (DEVELOPER.OCI_PARENT_PKEY) violated"},
        {"insert into oci_child values (2, 99)",
         "ORA-02291: integrity constraint (DEVELOPER.OCI_CHILD_PARENT_ID_FKEY)"},
        {"delete from oci_parent where id = 1", "ORA-02292: integrity constraint (DEVELOPER.OCI_CHILD_PARENT_ID_FKEY)"},
        {"insert into oci_parent (id, name) values (3, null)",
         "ORA-01400: cannot insert NULL into (\"DEVELOPER\".\"OCI_PARENT\".\"NAME\")"},
        {"insert into oci_parent values (4, 'predugačko ime', 1)", "ORA-01401: "},
        {"insert into oci_parent values (5, 'x', -1)",
         "ORA-02290: check constraint (DEVELOPER.OCI_PARENT_AMOUNT_CHECK) violated"},
        {"select to_number('abc') from dual", "ORA-01722: invalid number"},
        {"select 1 / 0 from dual", "ORA-01476: divisor is equal to zero"},
        {"select * from nema_tabele", "ORA-00942: table or view does not exist"},
        {"select nema_kolone from oci_parent", "ORA-00904: "},
        {"selec 1 from dual", "ORA-00900: "},
        {"select oci_seq.currval from dual", "ORA-08002: sequence OCI_SEQ.CURRVAL is not yet defined in this session"},
    };
    // Each text is compared over its own length. An entry such as "ORA-01401: " thus checks the
    // code alone, while a longer one also pins the wording and the constraint name. The statements
    // run one after another in the same transaction, so each failure must be undone before the
    // next can give its own error.
    for (const auto &c : cases) {
        EXPECT_EQ(db->run(c.sql), OCI_ERROR) << c.sql;
        EXPECT_EQ(db->error().substr(0, std::strlen(c.text)), c.text) << c.sql;
    }
    // none of the failures spoiled the transaction
    exec("insert into oci_parent values (2, 'dva', 2)");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    // Two rows: the one inserted before the failures and the one after them. PostgreSQL by itself
    // refuses further statements in a transaction after an error, so this count shows that the
    // library undoes the failed statement alone and keeps what came before.
    EXPECT_EQ(committed("select count(*) from oci_parent"), (Rows{{"2"}}));
}

TEST_F(OciTest, AFailedStatementUndoesOnlyItself)
{
    exec("create table oci_keys (id numeric(5) primary key)");
    exec("insert into oci_keys values (1)");
    // The duplicate key fails in the middle of an open transaction. The first insert must survive
    // it and the next one must still be accepted, although a plain PostgreSQL transaction would be
    // aborted at this point.
    EXPECT_EQ(db->run("insert into oci_keys values (1)"), OCI_ERROR);
    EXPECT_NE(db->error().find("ORA-00001"), std::string::npos);
    exec("insert into oci_keys values (2)");
    // The count is taken before the commit. It is 0 although two inserts have succeeded, so both
    // are still pending. After the commit the same read finds 1 and 2, without the row that
    // failed.
    EXPECT_EQ(committed("select count(*) from oci_keys"), (Rows{{"0"}})) << "nothing commits by itself";
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    EXPECT_EQ(committed("select id from oci_keys order by id"), (Rows{{"1"}, {"2"}}));
}

// Follows one table through the ways a transaction can end. Row 1 is rolled back, row 2 is
// committed by the DDL after it, row 4 goes with the savepoint while row 3 stays, and row 5
// commits with its own statement. Each stage counts on the rows left by the stage before, so they
// cannot be reordered.
TEST_F(OciTest, TransactionsEndOnlyByCommitRollbackOrDdl)
{
    exec("create table oci_tx (id numeric(5))");
    exec("insert into oci_tx values (1)");
    ASSERT_EQ(db->rollback(), OCI_SUCCESS);
    EXPECT_EQ(db->rows("select count(*) from oci_tx"), (Rows{{"0"}}));

    exec("insert into oci_tx values (2)");
    // In PostgreSQL a CREATE TABLE is part of the surrounding transaction and could be rolled back
    // with it. The implicit commit is Oracle's rule, and the library has to supply it.
    exec("create table oci_tx2 (id numeric(5))");  // commits the insert before it
    EXPECT_EQ(committed("select id from oci_tx"), (Rows{{"2"}}));

    exec("insert into oci_tx values (3)");
    exec("savepoint prije");
    exec("insert into oci_tx values (4)");
    exec("rollback to savepoint prije");
    // A savepoint that was not set fails with 1086, and the failure must leave the transaction
    // alive. The commit after it keeps row 3, which was inserted before the good savepoint, while
    // row 4 is already undone.
    EXPECT_EQ(db->run("rollback to savepoint nikad"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1086);
    exec("commit");
    EXPECT_EQ(committed("select id from oci_tx order by id"), (Rows{{"2"}, {"3"}}));

    ASSERT_EQ(db->run("insert into oci_tx values (5)", nullptr, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS);
    EXPECT_EQ(committed("select count(*) from oci_tx"), (Rows{{"3"}}));

    // The read-only property belongs to this one transaction. The insert is refused with 1456, and
    // the commit ends both the transaction and the restriction, which is why the same insert
    // succeeds right afterwards.
    ASSERT_EQ(lib().OCITransStart(db->svc, db->err, 0, OCI_TRANS_READONLY), OCI_SUCCESS);
    EXPECT_EQ(db->run("insert into oci_tx values (6)"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1456);
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    exec("insert into oci_tx values (6)");  // the next transaction is read-write again

    // Preparing a transaction for two-phase commit is answered with an error record, 3001, not
    // with a success that the caller might trust.
    EXPECT_EQ(lib().OCITransPrepare(db->svc, db->err, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(db->error().substr(0, 10), "ORA-03001:");
}

// Oracle begins a transaction with the first change: a session that only reads holds no
// transaction open on the server once it has its rows (no snapshot for vacuum to wait on, no
// lock for a schema change), while a change or a row lock keeps it until commit or rollback.
TEST_F(OciTest, ReadingLeavesTheSessionIdle)
{
    exec("create table oci_idle (id numeric(10))");
    exec("insert into oci_idle select generate_series(1, 5000)");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    // The process id of the session's server connection. Its state is then read from
    // pg_stat_activity over the test kit's connection, so looking at it neither starts a
    // transaction in the session nor changes the state being measured.
    std::string pid = db->rows("select pg_backend_pid() from dual").at(0).at(0);
    auto stateOf = [](const std::string &backend) {
        return testkit::scalarSql(kDatabase, "select state from pg_stat_activity where pid = " + backend);
    };
    // Captures `pid` by reference, so it follows the session: when `pid` is later set to another
    // server process, the same lambda reports on that one. `stateOf` is there for asking about a
    // particular process meanwhile.
    auto state = [&] { return stateOf(pid); };
    EXPECT_EQ(state(), "idle");
    // The steps form a sequence, each starting from the state the last one left. The same query on
    // ids up to 50 appears twice: alone it leaves the connection idle, and after the update it
    // must not end the transaction, because that would commit or lose the change.
    const struct {
        const char *sql;
        const char *state;
    } steps[] = {
        {"select id from oci_idle where id <= 50 order by id", "idle"},  // every row came with the first
        {"select count(*) from oci_idle", "idle"},
        {"select id from oci_idle where id = 1 for update", "idle in transaction"},
        {"commit", "idle"},
        {"update oci_idle set id = id where id = 2", "idle in transaction"},
        {"select id from oci_idle where id <= 50 order by id", "idle in transaction"},  // the change's
        {"rollback", "idle"},
    };
    for (const auto &step : steps) {
        // The expression with rfind tests whether the text starts with "select". A query is
        // executed with 0 iterations, which runs it without filling any defines, since none are
        // set here. Any other statement needs 1 to be carried out once.
        ASSERT_EQ(db->run(step.sql, nullptr, std::string(step.sql).rfind("select", 0) == 0 ? 0 : 1), OCI_SUCCESS)
            << step.sql << ": " << db->error();
        EXPECT_EQ(state(), step.state) << step.sql;
    }

    // rows still on the server are read in the query's transaction, which ends with its last row
    OCIStmt *query = nullptr;
    // The query gets a statement handle of its own. `exec` and `rows` run further statements on
    // the session while it is open, and preparing those on the same handle would replace it.
    lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&query), OCI_HTYPE_STMT, 0, nullptr);
    const std::string sql = "select id from oci_idle order by id";
    lib().OCIStmtPrepare(query, db->err, reinterpret_cast<const OraText *>(sql.c_str()), ub4(sql.size()),
                         OCI_NTV_SYNTAX, OCI_DEFAULT);
    int id = 0;
    OCIDefine *d = nullptr;
    // A single int receives the column, so each fetch overwrites the last and `id` ends as the
    // final row's value. The later check for 5000 depends on this.
    lib().OCIDefineByPos(query, &d, db->err, 1, &id, sizeof id, SQLT_INT, nullptr, nullptr, nullptr, OCI_DEFAULT);
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, query, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(state(), "idle in transaction");
    // Starts at 1 because the execute asked for one row and has already delivered it. The loop
    // then adds 4999 fetched rows to reach 5000.
    int rows = 1;
    while (lib().OCIStmtFetch(query, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT) == OCI_SUCCESS)
        ++rows;
    EXPECT_EQ(rows, 5000);
    EXPECT_EQ(state(), "idle");
    // or with its closing, when the rest is not wanted
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, query, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(state(), "idle in transaction");
    // A fetch of 0 rows cancels the cursor. It gives the caller a way to say that the remaining
    // rows are not wanted, and here it must also end the query's transaction on the server.
    EXPECT_EQ(lib().OCIStmtFetch(query, db->err, 0, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(state(), "idle");
    // a change meanwhile goes on a server connection of its own, its transaction kept until
    // commit, while the query's still ends with its last row
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, query, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS);
    // Removes 4990 of the 5000 rows while the query still has most of them to deliver. The reader
    // must go on seeing its own snapshot, which the check that `id` ends at 5000 confirms. The ten
    // rows that remain are what the serializable part below counts.
    exec("delete from oci_idle where id > 10");
    // Asked after the change, the session answers with a different process. The open query has
    // kept the first connection and the session's work has moved to a second one, so the two
    // transactions can end independently.
    const std::string changing = db->rows("select pg_backend_pid() from dual").at(0).at(0);
    EXPECT_NE(changing, pid);
    EXPECT_EQ(stateOf(changing), "idle in transaction");
    EXPECT_EQ(state(), "idle in transaction");
    while (lib().OCIStmtFetch(query, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT) == OCI_SUCCESS) {}
    EXPECT_EQ(id, 5000) << "the rows as they were when the query ran";
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(stateOf(changing), "idle in transaction");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    EXPECT_EQ(stateOf(changing), "idle");
    lib().OCIHandleFree(query, OCI_HTYPE_STMT);
    // From here on the session lives on the connection that took the change, so `state()` has to
    // watch that process. Without this line the remaining checks would look at the former reader's
    // connection.
    pid = changing;

    // a serializable transaction reads from one snapshot, begun by its first query
    ASSERT_EQ(lib().OCITransStart(db->svc, db->err, 0, OCI_TRANS_SERIALIZABLE), OCI_SUCCESS);
    EXPECT_EQ(db->rows("select count(*) from oci_idle"), (Rows{{"10"}}));
    EXPECT_EQ(state(), "idle in transaction");
    testkit::execSql(kDatabase, "insert into developer.oci_idle values (11)");
    EXPECT_EQ(db->rows("select count(*) from oci_idle"), (Rows{{"10"}}));
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    EXPECT_EQ(db->rows("select count(*) from oci_idle"), (Rows{{"11"}}));
    EXPECT_EQ(state(), "idle");
    // a transaction the program starts (as its manager does on connecting) holds nothing by itself
    ASSERT_EQ(lib().OCITransStart(db->svc, db->err, 0, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(db->rows("select count(*) from oci_idle"), (Rows{{"11"}}));
    EXPECT_EQ(state(), "idle");
}

TEST_F(OciTest, ACursorSurvivesCommitAndRollback)
{
    exec("create table oci_many (id numeric(10))");
    exec("insert into oci_many select generate_series(1, 1000)");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    // One round ends the transaction by commit, the other by rollback. PostgreSQL closes an
    // ordinary cursor when its transaction ends, so in both cases the library must keep the
    // remaining rows within reach.
    for (bool commit : {true, false}) {
        OCIStmt *query = nullptr;
        lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&query), OCI_HTYPE_STMT, 0, nullptr);
        const std::string sql = "select id from oci_many where id <= 1000 order by id";
        lib().OCIStmtPrepare(query, db->err, reinterpret_cast<const OraText *>(sql.c_str()),
                             static_cast<ub4>(sql.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
        // Rows come ten at a time into these arrays. The query gives 1000 rows, a multiple of ten,
        // so each fetch that succeeds fills the whole array and the end shows as a separate
        // OCI_NO_DATA. With another row count the last, partly filled batch would be missed by the
        // loop.
        int ids[10];
        sb2 nulls[10];
        OCIDefine *d = nullptr;
        lib().OCIDefineByPos(query, &d, db->err, 1, ids, sizeof(int), SQLT_INT, nulls, nullptr, nullptr, OCI_DEFAULT);
        ASSERT_EQ(lib().OCIStmtExecute(db->svc, query, db->err, 10, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS)
            << db->error();
        // Gives the commit or rollback something to end. The id 5000 lies outside the query's `id
        // <= 1000`, so the row committed in the first round does not disturb the sums of the
        // second.
        exec("insert into oci_many values (5000)");
        ASSERT_EQ(commit ? db->commit() : db->rollback(), OCI_SUCCESS) << db->error();
        // The execute has already delivered the first ten rows, so the count starts at 10 and
        // their ids are added before the loop. The ids from 1 to 1000 add up to 1000 * 1001 / 2 =
        // 500500, which would come out wrong if a row were lost or repeated.
        long sum = 0, rows = 10;
        for (int i = 0; i < 10; ++i)
            sum += ids[i];
        sword r;
        while ((r = lib().OCIStmtFetch(query, db->err, 10, OCI_FETCH_NEXT, OCI_DEFAULT)) != OCI_NO_DATA) {
            ASSERT_EQ(r, OCI_SUCCESS) << db->error();
            for (int i = 0; i < 10; ++i)
                sum += ids[i];
            rows += 10;
        }
        EXPECT_EQ(rows, 1000) << (commit ? "after commit" : "after rollback");
        EXPECT_EQ(sum, 500500) << (commit ? "after commit" : "after rollback");
        ub4 count = 0;
        lib().OCIAttrGet(query, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, db->err);
        EXPECT_EQ(count, 1000u);
        lib().OCIHandleFree(query, OCI_HTYPE_STMT);
    }
    // The thousand original rows and the one insert that was committed. The insert of the second
    // round went with its rollback.
    EXPECT_EQ(committed("select count(*) from oci_many"), (Rows{{"1001"}}));
}

// A clerk accepts a registration while a pick still has most of its rows on the server: the
// commit (or rollback) does not make the rest of them, and they are all there afterwards, each
// made once. A row counts itself as the server makes it, through a sequence. A change of a
// table's shape then does not wait for the pick either.
TEST_F(OciTest, ACommitBesideAnOpenCursorLeavesItsRowsUnmade)
{
    constexpr int kRows = 100000;
    exec("create table oci_pick (id numeric(10))");
    exec("insert into oci_pick select generate_series(1, " + std::to_string(kRows) + ")");
    exec("create table oci_accepted (id numeric(10))");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    // Makes a statement handle of its own for the text, so the pick stays open while `exec` and
    // `rows` work on the session. Whoever calls it frees the handle.
    auto prepared = [&](const std::string &sql) {
        OCIStmt *s = nullptr;
        lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&s), OCI_HTYPE_STMT, 0, nullptr);
        lib().OCIStmtPrepare(s, db->err, reinterpret_cast<const OraText *>(sql.c_str()), ub4(sql.size()),
                             OCI_NTV_SYNTAX, OCI_DEFAULT);
        return s;
    };
    // Tells how many rows of the pick the server has made so far. Sequence steps are not
    // transactional in PostgreSQL, so another connection sees them at once, even while the query
    // that takes them is still open.
    auto made = [] { return std::stol(testkit::scalarSql(kDatabase, "select last_value from developer.oci_made")); };
    auto backend = [&] { return db->rows("select pg_backend_pid() from dual").at(0).at(0); };
    const std::string first = backend();
    std::vector<std::string> changing;
    for (bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        // The sequence is made anew in each round so that its numbers start again at 1. Both the
        // sum check and the reading of `made()` depend on that. The grant is needed because the
        // test kit creates it under another login than the session's.
        testkit::execSql(kDatabase, "drop sequence if exists developer.oci_made; "
                                    "create sequence developer.oci_made; grant all on developer.oci_made to public");
        OCIStmt *pick = prepared("select id, oci_made.nextval from oci_pick");
        int row[2] = {};
        OCIDefine *d = nullptr;
        lib().OCIDefineByPos(pick, &d, db->err, 1, &row[0], sizeof(int), SQLT_INT, nullptr, nullptr, nullptr,
                             OCI_DEFAULT);
        lib().OCIDefineByPos(pick, &d, db->err, 2, &row[1], sizeof(int), SQLT_INT, nullptr, nullptr, nullptr,
                             OCI_DEFAULT);
        ASSERT_EQ(lib().OCIStmtExecute(db->svc, pick, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS)
            << db->error();
        // The sums start with the first row, which came with the execute. They are longs because
        // the total for 100000 ids is 5000050000, more than an int can hold.
        long rows = 1, ids = row[0], sequence = row[1];
        for (; rows < 300; ++rows) {  // what the grid shows, and a little scrolling
            ASSERT_EQ(lib().OCIStmtFetch(pick, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
            ids += row[0];
            sequence += row[1];
        }
        // Taken after 300 rows have been read, but it may be higher, because the server can make
        // rows ahead of the caller. The bound of a tenth of the table, 10000 rows, shows that most
        // of the pick is still unmade when the change ends.
        const long before = made();
        exec("insert into oci_accepted values (1)");
        // Notes which server process serves the session once the change is pending. The two
        // rounds' entries are compared with `first` after the loop.
        changing.push_back(backend());
        ASSERT_EQ(commit ? db->commit() : db->rollback(), OCI_SUCCESS) << db->error();
        EXPECT_EQ(made(), before) << "the pick's rows are not made by the change's end";
        EXPECT_LT(before, kRows / 10);
        while (lib().OCIStmtFetch(pick, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT) == OCI_SUCCESS) {
            ++rows;
            ids += row[0];
            sequence += row[1];
        }
        EXPECT_EQ(rows, kRows);
        EXPECT_EQ(ids, long(kRows) * (kRows + 1) / 2);
        // If the server made each row once, the sequence gave out the numbers from 1 to 100000,
        // which have the same sum as the ids. Running the query again for the remaining rows would
        // draw further numbers and raise this sum.
        EXPECT_EQ(sequence, ids) << "each row made once";
        lib().OCIHandleFree(pick, OCI_HTYPE_STMT);
    }
    EXPECT_EQ(committed("select count(*) from oci_accepted"), (Rows{{"1"}}));
    EXPECT_NE(changing.at(0), first);
    EXPECT_EQ(changing.at(1), first) << "the second hand-over takes the server connection the first reader left";

    OCIStmt *pick = prepared("select id from oci_pick");
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, pick, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS);
    exec("insert into oci_accepted values (2)");
    // ALTER TABLE needs an exclusive lock in PostgreSQL, which conflicts even with a plain
    // reader's lock. Had the open pick kept such a lock, this line would wait for a reader that
    // the same thread is to advance later, and the test would hang.
    exec("alter table oci_pick add note varchar2(10)");  // waits for no lock of the pick's
    EXPECT_EQ(db->rows("select count(*) from oci_pick where note is null"), (Rows{{std::to_string(kRows)}}));
    int rows = 1;
    // Read after the table has changed shape: the rows not yet delivered must still arrive, all
    // 100000 together with the one from the execute.
    while (lib().OCIStmtFetch(pick, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT) == OCI_SUCCESS)
        ++rows;
    EXPECT_EQ(rows, kRows);
    lib().OCIHandleFree(pick, OCI_HTYPE_STMT);
}

// In non-blocking mode a query runs aside: its execution answers "still executing" while the
// session's connection serves other statements, and then hands over its rows. A query that must
// see the session's pending change runs in place; one dropped while it runs stops on the server.
TEST_F(OciTest, AQueryInNonBlockingModeRunsAsideOfTheSession)
{
    exec("create table oci_aside (id numeric(10))");
    exec("insert into oci_aside select generate_series(1, 1000)");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    // Creates a function that sleeps for the given seconds and returns the same number. It makes a
    // query slow without much load, and its name in the query text lets `running` find the query
    // on the server.
    testkit::execSql(kDatabase,
                     "create function developer.oci_pause(s numeric) returns numeric language sql"
                     " as 'select s from pg_sleep(s)'; grant execute on function developer.oci_pause to public");
    // Flips the mode, so the calls have to be counted. Below it is switched on, off for one
    // ordinary query, on again, and off at the end. Leaving out one call would invert what each
    // later statement expects.
    const auto nonBlocking = [&] {
        lib().OCIAttrSet(db->svc, OCI_HTYPE_SVCCTX, nullptr, 0, OCI_ATTR_NONBLOCKING_MODE, db->err);
    };
    const auto prepared = [&](const std::string &sql, int *count) {
        OCIStmt *s = nullptr;
        lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&s), OCI_HTYPE_STMT, 0, nullptr);
        lib().OCIStmtPrepare(s, db->err, reinterpret_cast<const OraText *>(sql.c_str()), ub4(sql.size()),
                             OCI_NTV_SYNTAX, OCI_DEFAULT);
        OCIDefine *d = nullptr;
        lib().OCIDefineByPos(s, &d, db->err, 1, count, sizeof(int), SQLT_INT, nullptr, nullptr, nullptr, OCI_DEFAULT);
        return s;
    };
    const auto execute = [&](OCIStmt *s) {
        return lib().OCIStmtExecute(db->svc, s, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT);
    };
    // Counts the active server queries that mention the pausing function. The second condition
    // excludes this very query, whose text contains the name too and which is active while it
    // looks.
    const auto running = [] {
        return testkit::scalarSql(kDatabase, "select count(*) from pg_stat_activity where state = 'active'"
                                             " and query like '%oci_pause%' and query not like '%pg_stat_activity%'");
    };

    int count = 0;
    // The pause returns 0.5, so the condition reads id > -0.5 and holds for all 1000 rows. The
    // subquery thus delays the answer without changing it.
    OCIStmt *aside =
        prepared("select count(*) from oci_aside where id > (select oci_pause(0.5) from dual) - 1", &count);
    nonBlocking();
    ASSERT_EQ(execute(aside), OCI_STILL_EXECUTING) << db->error();
    // The status is not OCI_ERROR, yet an error record is left as well: 3123 says that the call
    // would block. A caller that looks at the code alone can therefore recognise the state.
    EXPECT_EQ(db->errorCode(), 3123);
    EXPECT_EQ(lib().OCIStmtFetch(aside, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR) << "not yet executed";
    // Back to blocking for one statement, because `rows` does not repeat a call that answers
    // "still executing". The query aside goes on in the meantime, and the next call restores the
    // mode for it.
    nonBlocking();
    EXPECT_EQ(db->rows("select count(*) from oci_aside"), (Rows{{"1000"}})) << "the session goes on meanwhile";
    nonBlocking();
    // Called again until it has run: on busy cores that may take long, so only a generous bound
    // ends the wait, and says so.
    const auto untilRun = [&](OCIStmt *s) {
        // The steady clock does not jump when the system time is set, so the two minutes are real
        // ones.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        sword status = execute(s);
        while (status == OCI_STILL_EXECUTING && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // Executing the same handle again asks how the running query is doing and does not
            // start another. Once the query has finished, this call returns its result and fills
            // the define, as `count` shows afterwards.
            status = execute(s);
        }
        EXPECT_NE(status, OCI_STILL_EXECUTING) << "the query still runs after two minutes";
        return status;
    };
    ASSERT_EQ(untilRun(aside), OCI_SUCCESS) << db->error();
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(lib().OCIStmtFetch(aside, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NO_DATA);

    // This change is pending on the session's own connection, where no other connection can see
    // it. The next query therefore has to run there and answers at once, with 1001 rows, even
    // though the mode is non-blocking.
    exec("insert into oci_aside values (1001)");
    OCIStmt *inPlace = prepared("select count(*) from oci_aside", &count);
    ASSERT_EQ(execute(inPlace), OCI_SUCCESS) << "it sees the change pending";
    EXPECT_EQ(count, 1001);
    // With the change gone, queries may run aside again. Without this rollback the next execute
    // would run in place and not answer "still executing".
    ASSERT_EQ(db->rollback(), OCI_SUCCESS);

    ASSERT_EQ(execute(aside), OCI_STILL_EXECUTING) << db->error();
    // The handle is freed while its query sleeps on the server. The check that follows comes
    // without a wait, so the free itself must see to it that the server has stopped the query.
    lib().OCIHandleFree(aside, OCI_HTYPE_STMT);
    EXPECT_EQ(running(), "0") << "a query dropped while it runs is cancelled";
    // Divides by zero for each row. The first call can answer no more than that the query is
    // running, so the failure has to be kept and given out by a later call on the same handle,
    // with its proper code.
    OCIStmt *failing = prepared("select count(*) from oci_aside where 1 / (id - id) > 0", &count);
    ASSERT_EQ(execute(failing), OCI_STILL_EXECUTING);
    EXPECT_EQ(untilRun(failing), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1476) << db->error();
    nonBlocking();
    lib().OCIHandleFree(inPlace, OCI_HTYPE_STMT);
    lib().OCIHandleFree(failing, OCI_HTYPE_STMT);
}

// A query dropped while its own logon is still under way gives the logon up: the drop does not
// wait for the server, and no thread of the library runs on after it (one would still be running
// the TLS library's code as the process ends, or the library's once unloaded).
TEST(OciAside, AQueryDroppedWhileItLogsOnLeavesNoThreadBehind)
{
    // Linux lists one directory per thread under /proc/self/task, so the number of entries is the
    // number of threads in this process, those of the library included.
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator());
    };
    // The port is declared before the session that logs on through it, so it is destroyed after
    // it, and the session can still reach the server while it logs off.
    HoldingPort port;
    Session db(kUser, kPassword, port.server());
    ASSERT_TRUE(db.ok()) << db.error();
    // Called after the session has logged on. Held any earlier, the first logon would wait too,
    // and the test would not get as far as the query.
    port.hold();  // the session's further logons wait there

    // Counted once the port and the session exist, so the threads they may have are part of the
    // base. What is added later belongs to the logon aside.
    const auto before = threads();
    OCIStmt *s = nullptr;
    lib().OCIHandleAlloc(db.env, reinterpret_cast<void **>(&s), OCI_HTYPE_STMT, 0, nullptr);
    const std::string sql = "select 1 from dual";
    lib().OCIStmtPrepare(s, db.err, reinterpret_cast<const OraText *>(sql.c_str()), ub4(sql.size()), OCI_NTV_SYNTAX,
                         OCI_DEFAULT);
    lib().OCIAttrSet(db.svc, OCI_HTYPE_SVCCTX, nullptr, 0, OCI_ATTR_NONBLOCKING_MODE, db.err);
    ASSERT_EQ(lib().OCIStmtExecute(db.svc, s, db.err, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_STILL_EXECUTING)
        << db.error();
    EXPECT_EQ(threads(), before + 1) << "the logon runs in a thread of its own";
    lib().OCIHandleFree(s, OCI_HTYPE_STMT);
    // The count is read right after the free, with no wait in between. It passes only if the free
    // returns after the thread has ended, not if the thread is merely told to stop.
    EXPECT_EQ(threads(), before) << "the logon was given up, its thread gone, while the server still keeps it waiting";
    lib().OCIAttrSet(db.svc, OCI_HTYPE_SVCCTX, nullptr, 0, OCI_ATTR_NONBLOCKING_MODE, db.err);
    // The session itself logged on before the port was held, so it must still work. The mode is
    // switched back first, because a non-blocking query would start another logon aside, and that
    // one would wait as well.
    EXPECT_EQ(db.rows("select 1 from dual"), (Rows{{"1"}}));
}

// A program may end with a query's statement never freed while its logon aside still waits for
// the server: the library stops that thread before the program's libraries are torn down.
TEST(OciAside, AProgramEndingWhileAQueryLogsOnLeavesNoThreadBehind)
{
    // What happens when a process ends can be seen only from outside it, so a separate program
    // plays the case. Its path comes from the build, and the login is passed as arguments.
    const std::string probe = std::string(ZEPIK_OCI_EXIT_PROBE) + " " + kUser + " " + kPassword;
    // std::system returns a wait status, not an exit code. It has to be taken apart first: a crash
    // at the end shows as a signal, and the program's own verdict is in the exit code.
    const int status = std::system(probe.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the case could not be set up; 3: the logon's thread ran on";
}

// A fetch fills the arrays its defines name at that moment: a define moved to other arrays, one
// added, one with arrays of structures and one turned piecewise between two fetches.
TEST_F(OciTest, EachFetchFillsTheDefinesAsTheyAreThen)
{
    exec("create table oci_redefine (id numeric(10), name varchar2(10))");
    exec("insert into oci_redefine select n, 'n' || n from generate_series(1, 9) n");
    const std::string sql = "select id, name from oci_redefine order by id";
    // The statement stays prepared and executed throughout, and just the defines change. The name
    // column has none at first, which is allowed: its values are then not delivered.
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(sql.c_str()),
                         static_cast<ub4>(sql.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    int first[2] = {}, second[2] = {};
    OCIDefine *id = nullptr, *name = nullptr;
    lib().OCIDefineByPos(db->stmt, &id, db->err, 1, first, sizeof(int), SQLT_INT, nullptr, nullptr, nullptr,
                         OCI_DEFAULT);
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 2, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS)
        << db->error();
    EXPECT_EQ(first[1], 2);

    char names[2][10] = {};
    ub2 lengths[2] = {};
    // Position 1 is defined again with another array. The rows of the next fetch must land in
    // `second`, and `first` must keep what it has, although a library that remembered the
    // addresses at execution would write there again.
    lib().OCIDefineByPos(db->stmt, &id, db->err, 1, second, sizeof(int), SQLT_INT, nullptr, nullptr, nullptr,
                         OCI_DEFAULT);
    // SQLT_CHR writes no terminator, so the text is read back through `lengths`. The define is
    // added halfway and begins with row 3, not with the rows already delivered.
    lib().OCIDefineByPos(db->stmt, &name, db->err, 2, names, 10, SQLT_CHR, nullptr, lengths, nullptr, OCI_DEFAULT);
    ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 2, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS) << db->error();
    EXPECT_EQ(first[1], 2);
    EXPECT_EQ(second[0], 3);
    EXPECT_EQ(second[1], 4);
    EXPECT_EQ(std::string(names[1], lengths[1]), "n4");

    // `pad` puts other bytes between two ids, so the distance between them is sizeof(Row), 8 bytes
    // here, and not the 4 of an int.
    struct Row {
        int id;
        char pad[4];
    } rows[2] = {};
    lib().OCIDefineByPos(db->stmt, &id, db->err, 1, &rows[0].id, sizeof(int), SQLT_INT, nullptr, nullptr, nullptr,
                         OCI_DEFAULT);
    // Tells the library the step from one row's value to the next. Without it the second id would
    // be written into the first structure's padding. The steps for indicators, lengths and return
    // codes stay 0, since this define has none of those arrays.
    lib().OCIDefineArrayOfStruct(id, db->err, sizeof(Row), 0, 0, 0);
    ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 2, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS) << db->error();
    EXPECT_EQ(rows[0].id, 5);
    EXPECT_EQ(rows[1].id, 6);
    EXPECT_EQ(std::string(names[0], lengths[0]), "n5");

    // the name now comes in pieces: the fetch asks for it
    lib().OCIDefineByPos(db->stmt, &name, db->err, 2, nullptr, 10, SQLT_CHR, nullptr, nullptr, nullptr,
                         OCI_DYNAMIC_FETCH);
    EXPECT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NEED_DATA);
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_EQ(std::string(names[0], lengths[0]), "n5");
}

TEST_F(OciTest, RowidIsStableAndHidden)
{
    exec("create table oci_rows (id numeric(5), name varchar(20))");
    exec("insert into oci_rows values (1, 'prvi')");
    const auto before = db->rows("select r.rowid, r.name from oci_rows r");
    ASSERT_EQ(before.size(), 1u);
    // The address read before the changes is used for both updates. PostgreSQL gives a row a new
    // ctid each time it is updated, so an address made from that would miss the row the second
    // time.
    std::vector<Bind> binds{Bind::text(":R", before[0][0])};
    exec("update oci_rows set name = 'drugi' where rowid = :r", &binds);
    exec("update oci_rows set name = 'treći' where rowid = :r", &binds);
    EXPECT_EQ(db->rows("select r.rowid, r.name from oci_rows r"), (Rows{{before[0][0], "treći"}}));

    // Describe-only gives the columns without running the query. The count must be 2, so whatever
    // column carries the row address must not show up through the star.
    ASSERT_EQ(db->run("select * from oci_rows", nullptr, 0, OCI_DESCRIBE_ONLY), OCI_SUCCESS);
    ub4 columns = 0;
    lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &columns, nullptr, OCI_ATTR_PARAM_COUNT, db->err);
    EXPECT_EQ(columns, 2u) << "select * shows no row address";
    EXPECT_EQ(db->rows("select * from oci_rows"), (Rows{{"1", "treći"}}));

    // Asked for by name, the address is a column like others. It must be described as Oracle's
    // ROWID type with 18 characters, the size callers reserve for it.
    ASSERT_EQ(db->run("select r.rowid from oci_rows r", nullptr, 0), OCI_SUCCESS);
    OCIParam *p = nullptr;
    ASSERT_EQ(lib().OCIParamGet(db->stmt, OCI_HTYPE_STMT, db->err, reinterpret_cast<void **>(&p), 1), OCI_SUCCESS);
    ub4 type = 0, size = 0;
    lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &type, nullptr, OCI_ATTR_DATA_TYPE, db->err);
    lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &size, nullptr, OCI_ATTR_DATA_SIZE, db->err);
    EXPECT_EQ(type, SQLT_RID);
    EXPECT_EQ(size, 18u);
}

TEST_F(OciTest, DescribeReportsOracleTypes)
{
    // PostgreSQL's own DDL: the column types are what counts here
    testkit::execSql(kDatabase,
                     "create table developer.oci_types (ime varchar(20) not null, iznos numeric(12,2), "
                     "broj numeric, datum oracle.date, opis text, sifra char(3), slika bytea, dokument clob, "
                     "desetice numeric(12,-1)); "
                     "grant select on developer.oci_types to \"OCI_T_CLERK\"");
    // The last two columns are not plain ones of the table. The sum has no name, so PostgreSQL's
    // own "?column?" appears in upper case, while the quoted alias keeps its letters and still
    // reports that the column beneath it may not be empty.
    ASSERT_EQ(db->run("select t.*, 1 + 1, ime as \"Naziv\" from oci_types t", nullptr, 0, OCI_DESCRIBE_ONLY),
              OCI_SUCCESS)
        << db->error();
    // Sizes and scales are as Oracle describes them: 22 bytes for a NUMBER and 7 for a DATE. A
    // number without declared precision has precision 0 and scale -127, and a character column
    // gives its declared length.
    struct Expected {
        const char *name;
        ub4 type, size, precision;
        sb4 scale;
        ub1 nullable;
    } expected[] = {
        {"IME", SQLT_CHR, 20, 0, 0, 0},        {"IZNOS", SQLT_NUM, 22, 12, 2, 1},
        {"BROJ", SQLT_NUM, 22, 0, -127, 1},    {"DATUM", SQLT_DAT, 7, 0, 0, 1},
        {"OPIS", SQLT_LNG, 0, 0, 0, 1},        {"SIFRA", SQLT_AFC, 3, 0, 0, 1},
        {"SLIKA", SQLT_LBI, 0, 0, 0, 1},       {"DOKUMENT", SQLT_CLOB, 4000, 0, 0, 1},
        {"DESETICE", SQLT_NUM, 22, 12, -1, 1}, {"?COLUMN?", SQLT_NUM, 22, 10, 0, 1},
        {"Naziv", SQLT_CHR, 20, 0, 0, 0},
    };
    ub4 count = 0;
    lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_PARAM_COUNT, db->err);
    // An ASSERT, because the loop uses the described count as index into `expected`. More columns
    // than entries would read past the table.
    ASSERT_EQ(count, std::size(expected));
    for (ub4 i = 0; i < count; ++i) {
        OCIParam *p = nullptr;
        lib().OCIParamGet(db->stmt, OCI_HTYPE_STMT, db->err, reinterpret_cast<void **>(&p), i + 1);
        OraText *name = nullptr;
        ub4 length = 0, type = 0, size = 0, precision = 0;
        sb4 scale = 0;
        // Set to 9, which is neither yes nor no, so that an attribute call that writes nothing
        // does not pass for "not null".
        ub1 nullable = 9;
        lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &name, &length, OCI_ATTR_NAME, db->err);
        lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &type, nullptr, OCI_ATTR_DATA_TYPE, db->err);
        lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &size, nullptr, OCI_ATTR_DATA_SIZE, db->err);
        lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &precision, nullptr, OCI_ATTR_PRECISION, db->err);
        lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &scale, nullptr, OCI_ATTR_SCALE, db->err);
        lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &nullable, nullptr, OCI_ATTR_IS_NULL, db->err);
        const auto &e = expected[i];
        // The name is built from pointer and length, since the attribute does not promise a
        // terminator. It stays the library's memory and is copied here.
        EXPECT_EQ(std::string(reinterpret_cast<char *>(name), length), e.name);
        EXPECT_EQ(type, e.type) << e.name;
        EXPECT_EQ(size, e.size) << e.name;
        EXPECT_EQ(precision, e.precision) << e.name;
        EXPECT_EQ(scale, e.scale) << e.name;
        EXPECT_EQ(nullable, e.nullable) << e.name;
    }
}

TEST_F(OciTest, ValuesTravelWithOracleSemantics)
{
    exec("create table oci_values (id numeric(5), name varchar(20), d date)");
    // '' binds as NULL; a DATE travels as its 7 bytes both ways
    const std::vector<unsigned char> date{119, 199, 12, 31, 24, 60, 59};
    std::vector<Bind> binds{Bind::integer(":ID", 1), Bind::text(":NAME", ""), Bind::date(":D", date)};
    exec("insert into oci_values values (:id, :name, :d)", &binds);
    EXPECT_EQ(db->rows("select count(*) from oci_values where name is null"), (Rows{{"1"}}));
    EXPECT_EQ(db->rows("select to_char(d, 'YYYY-MM-DD HH24:MI:SS') from oci_values"), (Rows{{"1999-12-31 23:59:58"}}));
    // Executed with 0 iterations, the query is open but no row has been taken. The define may
    // therefore follow the execute, as long as it comes before the fetch.
    ASSERT_EQ(db->run("select d from oci_values", nullptr, 0), OCI_SUCCESS);
    unsigned char fetched[7] = {};
    sb2 indicator = 0;
    lib().OCIDefineByPos(db->stmt, nullptr, db->err, 1, fetched, 7, SQLT_DAT, &indicator, nullptr, nullptr,
                         OCI_DEFAULT);
    ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(std::vector<unsigned char>(fetched, fetched + 7), date);

    // quoted names keep their case, unquoted ones do not; positions count placeholders
    std::vector<Bind> named{Bind::text(":\"Mixed\"", "a"), Bind::text(":lower", "b")};
    EXPECT_EQ(db->rows("select :\"Mixed\" || :LOWER from dual", &named), (Rows{{"ab"}}));
    // An empty name makes the value go by position. Positions count from 1, and the names in the
    // statement then play no part.
    std::vector<Bind> positional{Bind::text("", "x"), Bind::text("", "y")};
    positional[0].position = 1;
    positional[1].position = 2;
    EXPECT_EQ(db->rows("select :a || :b from dual", &positional), (Rows{{"xy"}}));
    // Four rules of Oracle in one row: joining a text with NULL keeps the text, a number loses its
    // trailing zeros, a truth value comes as 1, and an empty string is NULL.
    EXPECT_EQ(db->rows("select 'a' || null, 12.50, 1 = 1, '' from dual"), (Rows{{"a", "12.5", "1", "<NULL>"}}));
}

TEST_F(OciTest, DatesArriveFromEveryTextTheServerWrites)
{
    // Each value travels once into a 7-byte DATE and once into a character buffer.
    struct Case {
        // An SQL expression, put into a query as it stands. Its type matters as much as its value,
        // because the server writes a date, a timestamp, a timestamp with zone and a plain text
        // differently, and each form has to be read.
        const char *value;
        std::vector<unsigned char> date;  // empty: ORA-01861
        // What a character buffer receives. Date types are written day first, with the time left
        // out at midnight and fractions of a second cut off, not rounded: 30.999 stays 30. A value
        // that is already text arrives unchanged, even if it is no date.
        const char *text;
    } cases[] = {
        {"date '2024-02-29'", {120, 124, 2, 29, 1, 1, 1}, "29.02.2024"},
        {"timestamp '1999-12-31 23:59:58'", {119, 199, 12, 31, 24, 60, 59}, "31.12.1999 23:59:58"},
        {"'1999-12-31 23:59:58'::oracle.date", {119, 199, 12, 31, 24, 60, 59}, "31.12.1999 23:59:58"},
        {"timestamp '2024-02-29 10:20:30.999'", {120, 124, 2, 29, 11, 21, 31}, "29.02.2024 10:20:30"},
        {"timestamptz '2024-02-29 10:20:30.5'", {120, 124, 2, 29, 11, 21, 31}, "29.02.2024 10:20:30"},
        {"timestamp '2024-02-29 00:00:00'", {120, 124, 2, 29, 1, 1, 1}, "29.02.2024"},
        {"'31.12.1999'::text", {119, 199, 12, 31, 1, 1, 1}, "31.12.1999"},
        {"'31.12.1999 23:59:58'::text", {119, 199, 12, 31, 24, 60, 59}, "31.12.1999 23:59:58"},
        {"'1999-12-31'::text", {119, 199, 12, 31, 1, 1, 1}, "1999-12-31"},
        {"' 1999-1-5 7:08'::text", {119, 199, 1, 5, 8, 9, 1}, " 1999-1-5 7:08"},
        {"timestamp '2024-02-29 10:20:30.000001'", {120, 124, 2, 29, 11, 21, 31}, "29.02.2024 10:20:30"},
        {"date '1899-12-30'", {118, 199, 12, 30, 1, 1, 1}, "30.12.1899"},
        {"date '0001-01-01'", {100, 101, 1, 1, 1, 1, 1}, "01.01.0001"},
        {"date '10000-01-01'", {}, "10000-01-01 00:00:00"},
        {"timestamp 'infinity'", {}, "infinity"},
        {"'1999-13-01'::text", {}, "1999-13-01"},
        {"'nije datum'::text", {}, "nije datum"},
    };
    for (const int rows : kBatchRows) {
        for (const auto &c : cases) {
            const std::string label = c.value + (" in row " + std::to_string(rows));
            // generate_series repeats the same value `rows` times, so the value under test is also
            // the last row of a longer result. Rows that arrive in a later batch thus go through
            // the same check as the first one.
            const std::string sql =
                std::string("select ") + c.value + " from generate_series(1, " + std::to_string(rows) + ")";
            EXPECT_EQ(db->rows(sql), Rows(size_t(rows), {c.text})) << label;
            unsigned char fetched[7] = {};
            sb2 indicator = 0;
            const sword status = fetchLast(c.value, rows, fetched, 7, SQLT_DAT, &indicator);
            // An empty expectation marks values with no 7-byte form, such as the year 10000 or
            // infinity, and texts that are no date. They must fail with 1861 and not deliver some
            // bytes.
            if (c.date.empty()) {
                EXPECT_EQ(status, OCI_ERROR) << label;
                EXPECT_EQ(db->errorCode(), 1861) << label;
                continue;
            }
            ASSERT_EQ(status, OCI_SUCCESS) << label << ": " << db->error();
            EXPECT_EQ(std::vector<unsigned char>(fetched, fetched + 7), c.date) << label;
        }
    }
}

TEST_F(OciTest, BoundDatesReachTheServerWithEveryDigit)
{
    // leading zeros of the year, the last second of a day, midnight and the last year
    const std::pair<std::vector<unsigned char>, const char *> cases[] = {
        {{100, 101, 1, 1, 1, 1, 1}, "0001-01-01 00:00:00"},
        {{109, 199, 7, 5, 10, 10, 10}, "0999-07-05 09:09:09"},
        {{120, 124, 2, 29, 24, 60, 60}, "2024-02-29 23:59:59"},
        {{199, 199, 12, 31, 13, 31, 1}, "9999-12-31 12:30:00"},
    };
    // Each value goes in as 7 bytes and comes back as text made by the server, so an error in
    // packing cannot be hidden by the same error in unpacking. For the second case (109 - 100) *
    // 100 + (199 - 100) = 999, which must be sent as 0999, and the time bytes of 10 each mean 9.
    for (const auto &[date, text] : cases) {
        std::vector<Bind> binds{Bind::date(":D", date)};
        EXPECT_EQ(db->rows("select to_char(:d, 'YYYY-MM-DD HH24:MI:SS') from dual", &binds), (Rows{{text}})) << text;
    }
}

TEST_F(OciTest, ABindTestedForNullBeforeItsOtherUsesTravelsAsText)
{
    exec("create table oci_search (name varchar(20))");
    exec("insert into oci_search values ('dva'), ('deset'), ('tri')");
    // inside the open transaction (the statement's savepoint) and on its own, select and update
    for (int round = 0; round < 2; ++round) {
        // a text of its own each round: the first run of each learns the type afresh
        const std::string where = " where ((:p IS NULL) or (name LIKE :p||'%'))" + std::string(round, ' ');
        // An empty value binds as NULL, so the first half of the condition holds and all three
        // names count. Otherwise the prefix decides: "d" finds dva and deset, "de" finds deset
        // alone and "x" nothing. In this form PostgreSQL sees the IS NULL test first, which says
        // nothing about the placeholder's type.
        for (const auto &[value, count] : {std::pair{"", "3"}, {"d", "2"}, {"de", "1"}, {"x", "0"}}) {
            std::vector<Bind> p{Bind::text(":P", value)};
            EXPECT_EQ(db->rows("select count(*) from oci_search" + where, &p), (Rows{{count}})) << value;
        }
        std::vector<Bind> p{Bind::text(":P", "t")};
        // In the first round this turns "tri" into "TRI". In the second no name starts with a
        // small t any more, so the update touches nothing, must still succeed, and the names stay
        // as they are.
        ASSERT_EQ(db->run("update oci_search set name = upper(name)" + where, &p), OCI_SUCCESS) << db->error();
        ASSERT_EQ(db->commit(), OCI_SUCCESS);
    }
    EXPECT_EQ(committed("select name from oci_search order by name"), (Rows{{"deset"}, {"dva"}, {"TRI"}}));
}

TEST_F(OciTest, NumbersArriveFromEveryTextTheServerWrites)
{
    struct Case {
        const char *value;
        // NaN stands for "this must fail". It is not equal to anything, itself included, so the
        // loop asks with isnan and never compares it.
        double number;  // NaN: ORA-01722
    } cases[] = {
        {"12.50::numeric(12,2)", 12.5},
        {"-7", -7},
        {"9007199254740993::bigint", 9007199254740992.0},  // the nearest double
        {"0.1::numeric", 0.1},
        {"-0.05::numeric", -0.05},
        {"99999999999.99::numeric(13,2)", 99999999999.99},
        {"123456789012345.67::numeric", 123456789012345.67},  // more digits than a double holds
        {"1.5e300::float8", 1.5e300},
        {"12345678901234.5::numeric", 12345678901234.5},
        {"-1234567890123456.7::numeric", -1234567890123456.7},
        {"1e-20::numeric", 1e-20},
        {"10000::numeric", 10000},
        {"0.00::numeric(5,2)", 0},
        {"'-32768'::smallint", -32768},
        {"1 = 1", 1},
        {"'3,25'::text", 3.25},  // a decimal comma, as the clerks write numbers
        {"' +4 '::text", 4},
        {"'abc'::text", std::nan("")},
    };
    for (const int rows : kBatchRows) {
        for (const auto &c : cases) {
            const std::string label = c.value + (" in row " + std::to_string(rows));
            double fetched = 0;
            sb2 indicator = 0;
            const sword status = fetchLast(c.value, rows, &fetched, sizeof fetched, SQLT_FLT, &indicator);
            if (std::isnan(c.number)) {
                EXPECT_EQ(status, OCI_ERROR) << label;
                EXPECT_EQ(db->errorCode(), 1722) << label;
                continue;
            }
            ASSERT_EQ(status, OCI_SUCCESS) << label << ": " << db->error();
            // Compared for equality, not within a tolerance: the double must be the one nearest to
            // the decimal text. Adding up digits with rounding at each step could miss it in the
            // last bit for the longer values.
            EXPECT_EQ(fetched, c.number) << label;
        }
    }
}

TEST_F(OciTest, BadInputGivesOracleErrors)
{
    // A bind whose name is not in the statement (1036) and a placeholder without a bind (1008) are
    // different mistakes by the caller and must keep different codes.
    std::vector<Bind> unknown{Bind::text(":NEMA", "x")};
    EXPECT_EQ(db->run("select :a from dual", &unknown), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1036);
    EXPECT_EQ(db->run("select :a from dual"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1008) << "an unbound placeholder";

    ASSERT_EQ(db->run("select 1 from dual", nullptr, 0), OCI_SUCCESS);
    int value = 0;
    // The query has one column, so defining a second fails with 1007. The cursor is not harmed by
    // this and is used on.
    EXPECT_EQ(lib().OCIDefineByPos(db->stmt, nullptr, db->err, 2, &value, 4, SQLT_INT, nullptr, nullptr, nullptr,
                                   OCI_DEFAULT),
              OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1007);
    // The fetch of 0 rows succeeds and cancels the cursor. The next fetch then finds no open
    // cursor and fails with 1002, rather than report the end of the rows.
    EXPECT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 0, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1002) << "fetch on a cancelled cursor";
    // Without a statement handle the call answers with its own status, OCI_INVALID_HANDLE, and not
    // with OCI_ERROR, so no error code is read here.
    EXPECT_EQ(lib().OCIStmtExecute(db->svc, nullptr, db->err, 1, 0, nullptr, nullptr, 0), OCI_INVALID_HANDLE);
}

TEST_F(OciTest, ANulByteInStatementTextReachesNoServer)
{
    exec("create table oci_nul (id numeric(5))");
    exec("insert into oci_nul values (5)");
    exec("insert into oci_nul values (6)");
    // Prepared with its length: the server would have read "DELETE FROM oci_nul " alone.
    EXPECT_EQ(db->run(std::string("DELETE FROM oci_nul \0WHERE id = 5", 33)), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 911);
    EXPECT_EQ(db->rows("select id from oci_nul order by id"), (Rows{{"5"}, {"6"}}));
}

TEST_F(OciTest, ExecuteFetchesTheFirstRowsAndCounts)
{
    exec("create table oci_small (id numeric(5))");
    std::vector<Bind> ids{Bind::integer(":ID", 0)};
    // The bind's buffer is widened by hand to three ints, because the factory makes room for one
    // value.
    ids[0].buffer.resize(3 * sizeof(int));
    const int values[3] = {10, 20, 30};
    std::memcpy(ids[0].buffer.data(), values, sizeof values);
    ids[0].type = SQLT_INT;
    // an array insert: one bind of three elements, three iterations
    OCIBind *b = nullptr;
    const std::string insert = "insert into oci_small values (:id)";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(insert.c_str()),
                         static_cast<ub4>(insert.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    // The size given is that of one element. With three iterations the library reads the next int
    // for each, so the buffer must hold at least as many elements as the execute asks for.
    lib().OCIBindByName(db->stmt, &b, db->err, reinterpret_cast<const OraText *>(":ID"), 3, ids[0].buffer.data(),
                        sizeof(int), SQLT_INT, nullptr, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 3, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS)
        << db->error();
    ub4 count = 0;
    lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, db->err);
    EXPECT_EQ(count, 3u);

    const std::string select = "select id from oci_small order by id";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(select.c_str()),
                         static_cast<ub4>(select.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    int fetched[10] = {};
    lib().OCIDefineByPos(db->stmt, nullptr, db->err, 1, fetched, sizeof(int), SQLT_INT, nullptr, nullptr, nullptr,
                         OCI_DEFAULT);
    // Ten rows are asked for and three exist. OCI_NO_DATA is then no failure: the three rows are
    // in the array, and the row count tells how many entries are valid.
    EXPECT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 10, 0, nullptr, nullptr, OCI_DEFAULT), OCI_NO_DATA);
    lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, db->err);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(fetched[2], 30);
    // An exact fetch expects the query to give no more than the rows asked for. Two are asked for
    // and three exist, hence 1422.
    EXPECT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 2, 0, nullptr, nullptr, OCI_EXACT_FETCH), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1422);
}

TEST_F(OciTest, AnArrayInsertGoesAsOneStatementAndAFailingElementKeepsTheOnesBefore)
{
    exec("create table oci_array (id numeric(5) primary key)");
    // Row 3 is there beforehand, so that a later array can collide with it in its middle. The
    // first array leaves 3 out and goes in whole.
    exec("insert into oci_array values (3)");
    const std::string insert = "insert into oci_array values (:id)";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(insert.c_str()),
                         static_cast<ub4>(insert.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    int values[4] = {1, 2, 4, 5};
    OCIBind *b = nullptr;
    lib().OCIBindByName(db->stmt, &b, db->err, reinterpret_cast<const OraText *>(":ID"), 3, values, sizeof(int),
                        SQLT_INT, nullptr, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 4, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS)
        << db->error();
    ub4 count = 0;
    lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, db->err);
    EXPECT_EQ(count, 4u);

    // the third element is taken already: the two before it stay, the statement fails
    const int again[4] = {6, 7, 3, 8};
    // Overwrites the array in place. The bind keeps the address and not the values, so the next
    // execute sends the new numbers without binding again.
    std::memcpy(values, again, sizeof values);
    EXPECT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 4, 0, nullptr, nullptr, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1);
    lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, db->err);
    // The row count tells the caller how far the array got: 6 and 7 went in, so element 2, counted
    // from 0, is the one refused. In the table 8 is missing, since nothing after the failing
    // element may be inserted.
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(db->rows("select id from oci_array order by id"),
              (Rows{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}}));
}

// A thousand rows go to the server in statements of many rows. One refused, wherever it is:
// the rows before it stay, the count and the error say which it was, and only it is undone, so
// that the transaction goes on.
TEST_F(OciTest, AnArrayInsertRefusedAtAnyRowKeepsTheRowsBeforeItAndTheTransaction)
{
    exec("create table oci_array_refused (id numeric(5) primary key, name varchar(10))");
    // The quoted text contains $1, which is also how PostgreSQL writes a parameter. Where one
    // statement carries many rows, the parameters are numbered anew, and the text must not be
    // taken for one of them.
    const std::string insert = "insert into oci_array_refused values (:id, 'a$1')";
    // The first row, one in the middle and the last. The ends are where counting is most easily
    // off by one, and the middle falls inside a statement that carries many rows.
    for (const int refused : {1, 500, 1000}) {
        SCOPED_TRACE("row " + std::to_string(refused) + " refused");
        exec("delete from oci_array_refused");
        exec("insert into oci_array_refused values (-1, 'taken')");
        lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(insert.c_str()),
                             static_cast<ub4>(insert.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
        std::vector<int> ids(1000);
        // Row i + 1 gets the id i, except that the refused row gets -1, which the row planted
        // before already holds. The ids are otherwise distinct, so no other row can collide.
        for (int i = 0; i < 1000; ++i)
            ids[size_t(i)] = i + 1 == refused ? -1 : i;
        OCIBind *b = nullptr;
        lib().OCIBindByName(db->stmt, &b, db->err, reinterpret_cast<const OraText *>(":ID"), 3, ids.data(), sizeof(int),
                            SQLT_INT, nullptr, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
        EXPECT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 1000, 0, nullptr, nullptr, OCI_DEFAULT), OCI_ERROR);
        EXPECT_EQ(db->errorCode(), 1) << db->error();
        ub4 count = 0;
        lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, db->err);
        EXPECT_EQ(count, ub4(refused - 1)) << "the index of the refused row";
        exec("insert into oci_array_refused values (5000, 'after')");
        ASSERT_EQ(db->commit(), OCI_SUCCESS);
        // The rows left are the planted one, the refused - 1 rows before the refusal and the one
        // inserted afterwards: refused + 1 in all. The highest id below 5000 is refused - 2. For
        // 500 that means 501 rows and 498, and for 1 only the planted -1 is left, which is again
        // refused - 2.
        EXPECT_EQ(committed("select count(*), coalesce(max(id) filter (where id < 5000), -1) from oci_array_refused"),
                  (Rows{{std::to_string(refused + 1), std::to_string(refused - 2)}}));
    }
    EXPECT_EQ(committed("select count(*) from oci_array_refused where name = 'a$1'"), (Rows{{"999"}}))
        << "quoted text as written in every row";
}

// The rows' values are made while the server inserts the ones before them: a value that cannot
// be made halfway keeps the rows before it, and nothing after it, as a refused row does.
TEST_F(OciTest, AnArrayInsertWithAValueThatCannotBeMadeKeepsTheRowsBeforeIt)
{
    exec("create table oci_array_dates (id numeric(5), day date)");
    const std::string insert = "insert into oci_array_dates values (:id, :day)";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(insert.c_str()),
                         static_cast<ub4>(insert.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    std::vector<int> ids(1000);
    std::vector<std::array<unsigned char, 7>> days(1000, {120, 126, 12, 13, 1, 1, 1});  // 13.12.2026
    for (int i = 0; i < 1000; ++i)
        ids[size_t(i)] = i;
    // Row 601 gets an impossible month. This comes to light when the library turns the bytes into
    // a value, not on the server, and the 600 rows before it must be inserted nevertheless.
    days[600][2] = 13;  // no thirteenth month
    OCIBind *id = nullptr, *day = nullptr;
    lib().OCIBindByName(db->stmt, &id, db->err, reinterpret_cast<const OraText *>(":ID"), 3, ids.data(), sizeof(int),
                        SQLT_INT, nullptr, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
    // The arrays lie in the vector one after another, 7 bytes each, so the element size is also
    // the step from one date to the next.
    lib().OCIBindByName(db->stmt, &day, db->err, reinterpret_cast<const OraText *>(":DAY"), 4, days.data(), 7, SQLT_DAT,
                        nullptr, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
    EXPECT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 1000, 0, nullptr, nullptr, OCI_DEFAULT), OCI_ERROR);
    ub4 count = 0;
    lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, db->err);
    EXPECT_EQ(count, 600u) << db->error();
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    // Counts 600 rows with ids from 0 to 599. The smallest date shows that the good dates arrived
    // whole: 126 - 100 = 26, so 13.12.2026.
    EXPECT_EQ(committed("select count(*), max(id), to_char(min(day), 'DD.MM.YYYY') from oci_array_dates"),
              (Rows{{"600", "599", "13.12.2026"}}));
}

TEST_F(OciTest, LongValuesTravelInPieces)
{
    exec("create table oci_long (id numeric(5), body text)");
    const std::string body = std::string(8000, 'x') + "0123456789";
    // in: one piece at execution time
    const std::string insert = "insert into oci_long values (1, :body)";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(insert.c_str()),
                         static_cast<ub4>(insert.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    OCIBind *b = nullptr;
    // A null buffer with OCI_DATA_AT_EXEC announces that the value is handed over during
    // execution. The size is then an upper limit and not the length of anything.
    lib().OCIBindByName(db->stmt, &b, db->err, reinterpret_cast<const OraText *>(":BODY"), 5, nullptr, 0x7FFFFFFF,
                        SQLT_LNG, nullptr, nullptr, nullptr, 0, nullptr, OCI_DATA_AT_EXEC);
    sword r = lib().OCIStmtExecute(db->svc, db->stmt, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT);
    ASSERT_EQ(r, OCI_NEED_DATA) << db->error();
    dvoid *handle = nullptr;
    ub4 type = 0, iteration = 0, index = 0;
    ub1 inOut = 0, piece = 0;
    // Says which bind is waiting and in which direction. With several such binds this is how the
    // caller knows whose data to supply.
    lib().OCIStmtGetPieceInfo(db->stmt, db->err, &handle, &type, &inOut, &iteration, &index, &piece);
    EXPECT_EQ(handle, b);
    EXPECT_EQ(inOut, OCI_PARAM_IN);
    ub4 length = static_cast<ub4>(body.size());
    sb2 indicator = 0;
    // The whole value goes in one piece, marked as the last one. The execute after it does not
    // start the statement again but goes on where it stopped for data.
    lib().OCIStmtSetPieceInfo(b, OCI_HTYPE_BIND, db->err, body.data(), &length, OCI_LAST_PIECE, &indicator, nullptr);
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS)
        << db->error();

    // out: pieces of 4000 bytes, asked for one by one
    const std::string select = "select body from oci_long";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(select.c_str()),
                         static_cast<ub4>(select.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    OCIDefine *d = nullptr;
    lib().OCIDefineByPos(db->stmt, &d, db->err, 1, nullptr, 0x7FFFFFFF, SQLT_LNG, nullptr, nullptr, nullptr,
                         OCI_DYNAMIC_FETCH);
    // Executes, giving `target` a buffer of 4000 bytes for each piece it is asked for; the sizes
    // of the pieces and the value they make.
    const auto receive = [&](dvoid *target, ub4 targetType) {
        std::string got;
        std::vector<ub4> pieces;
        char buffer[4000];
        ub4 received = 0;
        sword status = lib().OCIStmtExecute(db->svc, db->stmt, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT);
        // `waiting` is false at the first stop, when no buffer has been given yet. At each later
        // stop the buffer holds the piece filled by the execute before, which must be saved before
        // the same buffer is offered again. The final piece comes with OCI_SUCCESS, so it is added
        // after the loop.
        for (bool waiting = false; status == OCI_NEED_DATA; waiting = true) {
            if (waiting) {
                got.append(buffer, received);
                pieces.push_back(received);
            }
            lib().OCIStmtGetPieceInfo(db->stmt, db->err, &handle, &type, &inOut, &iteration, &index, &piece);
            EXPECT_EQ(handle, target);
            EXPECT_EQ(inOut, OCI_PARAM_OUT);
            EXPECT_EQ(piece, pieces.empty() ? OCI_FIRST_PIECE : OCI_NEXT_PIECE);
            // The length goes both ways: before the call it is the room in the buffer, and
            // afterwards the bytes written. It has to be reset for each piece, or a short one
            // would shrink the room for the next.
            received = sizeof buffer;
            lib().OCIStmtSetPieceInfo(target, targetType, db->err, buffer, &received, piece, &indicator, nullptr);
            status = lib().OCIStmtExecute(db->svc, db->stmt, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT);
        }
        EXPECT_EQ(status, OCI_SUCCESS) << db->error();
        EXPECT_EQ(indicator, 0);
        got.append(buffer, received);
        pieces.push_back(received);
        return std::pair{pieces, got};
    };
    auto [pieces, got] = receive(d, OCI_HTYPE_DEFINE);
    EXPECT_EQ(pieces, (std::vector<ub4>{4000, 4000, 10}));
    // Compared inside EXPECT_TRUE, so that a failure prints the length and not two texts of 8010
    // characters. The pieces are 4000, 4000 and the remaining 10.
    EXPECT_TRUE(got == body) << got.size() << " bytes";

    // out of a bind given at execution: asked for piece by piece once the statement has run
    const std::string block = "begin select body into :body from oci_long where id = 1; end;";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(block.c_str()),
                         static_cast<ub4>(block.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    lib().OCIBindByName(db->stmt, &b, db->err, reinterpret_cast<const OraText *>(":BODY"), 5, nullptr, 0x7FFFFFFF,
                        SQLT_LNG, nullptr, nullptr, nullptr, 0, nullptr, OCI_DATA_AT_EXEC);
    // The same steps serve an output bind of a block. What differs is the handle that waits and
    // its type, which `receive` takes as arguments and checks at each stop.
    std::tie(pieces, got) = receive(b, OCI_HTYPE_BIND);
    EXPECT_EQ(pieces, (std::vector<ub4>{4000, 4000, 10}));
    EXPECT_TRUE(got == body) << got.size() << " bytes";
}

// A caller's callback is asked for a row's value once, however many places the bind has.
TEST_F(OciTest, ACallbackGivesARowsValueOnce)
{
    exec("create table oci_povratni (a varchar(5), b varchar(5))");
    // One name stands in two places. For two rows there are four places to fill but just two
    // values to ask for, and a second call for the same row would hand out the next value.
    const std::string insert = "insert into oci_povratni values (:v, :v)";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(insert.c_str()),
                         static_cast<ub4>(insert.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    OCIBind *b = nullptr;
    lib().OCIBindByName(db->stmt, &b, db->err, reinterpret_cast<const OraText *>(":V"), 2, nullptr, 5, SQLT_CHR,
                        nullptr, nullptr, nullptr, 0, nullptr, OCI_DATA_AT_EXEC);
    // each call hands out the next value, as a caller reading a stream does
    struct Stream {
        int calls = 0;
        std::string value;
    } stream;
    const OCICallbackInBind next = [](dvoid *context, OCIBind *, ub4, ub4, dvoid **buffer, ub4 *length, ub1 *piece,
                                      dvoid **indicator) -> sb4 {
        auto *s = static_cast<Stream *>(context);
        // The text is kept in the stream object, because the library reads it through the returned
        // pointer after the callback has ended. A local string would be gone by then.
        s->value = "v" + std::to_string(++s->calls);
        *buffer = s->value.data();
        *length = static_cast<ub4>(s->value.size());
        *piece = OCI_ONE_PIECE;
        *indicator = nullptr;
        return OCI_CONTINUE;
    };
    lib().OCIBindDynamic(b, db->err, &stream, next, nullptr, nullptr);
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 2, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS)
        << db->error();
    // Two calls for two rows. Both columns of a row must hold the same value: v1 twice, then v2
    // twice. With one call per place the first row would read v1, v2.
    EXPECT_EQ(stream.calls, 2);
    EXPECT_EQ(db->rows("select a, b from oci_povratni order by a"), (Rows{{"v1", "v1"}, {"v2", "v2"}}));
}

TEST_F(OciTest, LobLocatorsReadAndWriteTheRow)
{
    exec("create table oci_lob (id numeric(5), doc clob)");
    // One locator serves the whole test. Each fetch makes it stand for the row just read, so it
    // must be allocated before the first define and freed after the last use.
    OCILobLocator *lob = nullptr;
    lib().OCIDescriptorAlloc(db->env, reinterpret_cast<void **>(&lob), OCI_DTYPE_LOB, 0, nullptr);
    sb2 indicator = 0;
    ub4 amount = 0;
    // the row of the last one written, read first and after the first hundred
    for (const int rows : kBatchRows) {
        SCOPED_TRACE("row " + std::to_string(rows));
        exec("delete from oci_lob");
        exec("insert into oci_lob select g, 'početak' from generate_series(1, " + std::to_string(rows) + ") g");
        ASSERT_EQ(db->run("select * from oci_lob order by id", nullptr, 0), OCI_SUCCESS);
        // The define takes the address of the locator pointer, not the locator. The first column
        // is left undefined, as the test needs just the document.
        lib().OCIDefineByPos(db->stmt, nullptr, db->err, 2, &lob, sizeof lob, SQLT_CLOB, &indicator, nullptr, nullptr,
                             OCI_DEFAULT);
        // Fetches row by row up to the last. The locator then belongs to that row, and the reads
        // and writes below must reach it and not the first.
        for (int i = 0; i < rows; ++i)
            ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS)
                << db->error();
        // a CLOB counts characters, which cross whole as UTF-8
        ub4 length = 0;
        ASSERT_EQ(lib().OCILobGetLength(db->svc, db->err, lob, &length), OCI_SUCCESS);
        EXPECT_EQ(length, 7u);
        // An amount of 0 reads as far as the value or the buffer goes. From character 4, nine are
        // asked for and four are left. With 4 bytes of room "poč" fits, because its last letter
        // takes two. With 3 bytes just "po" is given, as half a letter must not be written.
        const struct {
            ub4 offset, amount, room;
            const char *text;
            ub4 characters;
        } reads[] = {{1, 0, 64, "početak", 7},
                     {3, 3, 64, "čet", 3},
                     {4, 9, 64, "etak", 4},
                     {1, 0, 4, "poč", 3},
                     {1, 0, 3, "po", 2}};
        for (const auto &r : reads) {
            char text[64] = {};
            amount = r.amount;
            lib().OCILobRead(db->svc, db->err, lob, &amount, r.offset, text, r.room, nullptr, nullptr, 0,
                             SQLCS_IMPLICIT);
            EXPECT_STREQ(text, r.text) << "from " << r.offset << " into " << r.room << " bytes";
            EXPECT_EQ(amount, r.characters) << r.text;
        }
        // in place of the third letter, and four characters of five past the end
        amount = 1;
        ASSERT_EQ(lib().OCILobWrite(db->svc, db->err, lob, &amount, 3, const_cast<char *>("ć"), 2, OCI_ONE_PIECE,
                                    nullptr, nullptr, 0, SQLCS_IMPLICIT),
                  OCI_SUCCESS)
            << db->error();
        // Four characters are written from a buffer of five, starting just behind the end, so "
        // kra" is added and the j is left out. With the letter replaced before, the row reads
        // "poćetak kra".
        amount = 4;
        ASSERT_EQ(lib().OCILobWrite(db->svc, db->err, lob, &amount, length + 1, const_cast<char *>(" kraj"), 5,
                                    OCI_ONE_PIECE, nullptr, nullptr, 0, SQLCS_IMPLICIT),
                  OCI_SUCCESS)
            << db->error();
        EXPECT_EQ(amount, 4u);
        EXPECT_EQ(db->rows("select doc from oci_lob where id = " + std::to_string(rows)), (Rows{{"poćetak kra"}}));
        // Trimming keeps the first three characters, not bytes. The value is read back with an
        // ordinary query, so the row itself must have changed and not just the locator's copy.
        ASSERT_EQ(lib().OCILobTrim(db->svc, db->err, lob, 3), OCI_SUCCESS) << db->error();
        EXPECT_EQ(db->rows("select doc from oci_lob where id = " + std::to_string(rows)), (Rows{{"poć"}}));
    }

    // a BLOB over bytea, trimmed through its locator
    exec("create table oci_blob (id numeric(5), pic bytea)");
    exec("insert into oci_blob values (1, '\\x00ff10'::bytea)");
    ASSERT_EQ(db->run("select * from oci_blob", nullptr, 0), OCI_SUCCESS);
    lib().OCIDefineByPos(db->stmt, nullptr, db->err, 2, &lob, sizeof lob, SQLT_BLOB, &indicator, nullptr, nullptr,
                         OCI_DEFAULT);
    ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    unsigned char bytes[8] = {};
    // For a BLOB the amount is in bytes. It goes in as the room available and comes back as the 3
    // bytes read. The first of them is 0, so the result is compared as bytes and not as a C
    // string.
    amount = sizeof bytes;
    lib().OCILobRead(db->svc, db->err, lob, &amount, 1, bytes, sizeof bytes, nullptr, nullptr, 0, SQLCS_IMPLICIT);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + amount), (std::vector<unsigned char>{0, 255, 16}));
    ASSERT_EQ(lib().OCILobTrim(db->svc, db->err, lob, 1), OCI_SUCCESS) << db->error();
    EXPECT_EQ(db->rows("select pic from oci_blob"), (Rows{{"00"}}));
    lib().OCIDescriptorFree(lob, OCI_DTYPE_LOB);
}

namespace {

// A LOB locator of a session.
struct Locator {
    // Allocated from the session's environment, and freed by the destructor also when an ASSERT
    // leaves the test early. Copies are ruled out, since two owners would free the same descriptor
    // twice.
    explicit Locator(const Session &s)
    {
        lib().OCIDescriptorAlloc(s.env, reinterpret_cast<void **>(&lob), OCI_DTYPE_LOB, 0, nullptr);
    }
    ~Locator() { lib().OCIDescriptorFree(lob, OCI_DTYPE_LOB); }
    Locator(const Locator &) = delete;
    OCILobLocator *lob = nullptr;
};

// Writes `value` from the first position as a single piece. The same number is given as amount and
// as buffer length, so for a CLOB the text must consist of one-byte characters, because the amount
// counts characters there.
sword writeLob(Session &s, OCILobLocator *lob, const std::string &value)
{
    ub4 amount = ub4(value.size());
    return lib().OCILobWrite(s.svc, s.err, lob, &amount, 1, const_cast<char *>(value.data()), ub4(value.size()),
                             OCI_ONE_PIECE, nullptr, nullptr, 0, SQLCS_IMPLICIT);
}

// The value of column `position` of the only row of `sql`, read through a locator, and the
// length the locator gives.
std::pair<std::string, ub4> readLob(Session &s, const std::string &sql, ub4 position, ub2 type)
{
    // The locator lives just for this call, so the value is copied into a string before it is
    // freed. The query runs on the session's own statement handle and replaces whatever was open
    // on it.
    Locator l(s);
    sb2 indicator = 0;
    EXPECT_EQ(s.run(sql, nullptr, 0), OCI_SUCCESS) << s.error();
    lib().OCIDefineByPos(s.stmt, nullptr, s.err, position, &l.lob, sizeof l.lob, type, &indicator, nullptr, nullptr,
                         OCI_DEFAULT);
    EXPECT_EQ(lib().OCIStmtFetch(s.stmt, s.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS) << s.error();
    ub4 length = 0;
    lib().OCILobGetLength(s.svc, s.err, l.lob, &length);
    // Sized by the locator's length and then cut to what was really read. That is enough for bytes
    // and one-byte text. An empty value skips the read, leaves the amount at 0 and gives an empty
    // string.
    std::string value(length, '\0');
    ub4 amount = length;
    if (length)
        lib().OCILobRead(s.svc, s.err, l.lob, &amount, 1, value.data(), length, nullptr, nullptr, 0, SQLCS_IMPLICIT);
    value.resize(amount);
    return {value, length};
}

}  // namespace

// Every locator Oracle lets a program write through reaches the row: one returned by an INSERT,
// one of a SELECT ... FOR UPDATE with or without ROWID. A locator that stands for no locked row
// refuses the write, as Oracle does, rather than keep it in the client.
TEST_F(OciTest, LobWritesReachTheRowByEveryRoute)
{
    exec("create table oci_lobs (id numeric(5), c clob, b blob)");
    std::string text(1 << 20, ' '), bytes(1 << 20, '\0');
    // A megabyte each, filled with patterns that change from one position to the next, so that a
    // piece that is lost, doubled or moved is likely to show. The text stays within a to z, and
    // the bytes run through all values, zero included.
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = char('a' + i * 7 % 26);
        bytes[i] = char(i * 31 % 256);
    }
    struct Route {
        const char *what;
        int id;
        std::string sql;  // :c and :b come back through RETURNING; else columns 1 and 2 are fetched
    } routes[] = {
        {"insert ... returning into", 1,
         "insert into oci_lobs (id, c, b) values (1, EMPTY_CLOB(), EMPTY_BLOB()) returning c, b into :c, :b"},
        {"select ... for update", 2, "select c, b from oci_lobs where id = 2 for update"},
        {"select with rowid ... for update", 3, "select c, b, rowid from oci_lobs where id = 3 for update"},
    };
    exec("insert into oci_lobs values (2, EMPTY_CLOB(), EMPTY_BLOB())");
    exec("insert into oci_lobs values (3, 'staro', '\\x01')");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    for (const auto &r : routes) {
        Locator c(*db), b(*db);
        sb2 ci = 0, bi = 0;
        ASSERT_EQ(lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(r.sql.c_str()),
                                       ub4(r.sql.size()), OCI_NTV_SYNTAX, OCI_DEFAULT),
                  OCI_SUCCESS);
        // The route is told from its text: a ":c" means that the locators come back as output
        // binds. Otherwise they are defined as columns, and a fetch is needed before they stand
        // for a row.
        const bool returning = r.sql.find(":c") != std::string::npos;
        OCIBind *bind = nullptr;
        if (returning) {
            lib().OCIBindByName(db->stmt, &bind, db->err, reinterpret_cast<const OraText *>(":c"), 2, &c.lob,
                                sizeof c.lob, SQLT_CLOB, &ci, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
            lib().OCIBindByName(db->stmt, &bind, db->err, reinterpret_cast<const OraText *>(":b"), 2, &b.lob,
                                sizeof b.lob, SQLT_BLOB, &bi, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
        } else {
            OCIDefine *define = nullptr;
            lib().OCIDefineByPos(db->stmt, &define, db->err, 1, &c.lob, sizeof c.lob, SQLT_CLOB, &ci, nullptr, nullptr,
                                 OCI_DEFAULT);
            lib().OCIDefineByPos(db->stmt, &define, db->err, 2, &b.lob, sizeof b.lob, SQLT_BLOB, &bi, nullptr, nullptr,
                                 OCI_DEFAULT);
        }
        ASSERT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, returning ? 1 : 0, 0, nullptr, nullptr, OCI_DEFAULT),
                  OCI_SUCCESS)
            << r.what << ": " << db->error();
        if (!returning) {
            ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS)
                << r.what << ": " << db->error();
        }
        // The writes come before the commit, because the row lock that allows them ends with the
        // transaction.
        ASSERT_EQ(writeLob(*db, c.lob, text), OCI_SUCCESS) << r.what << ": " << db->error();
        ASSERT_EQ(writeLob(*db, b.lob, bytes), OCI_SUCCESS) << r.what << ": " << db->error();
        ub4 length = 0;
        lib().OCILobGetLength(db->svc, db->err, c.lob, &length);
        EXPECT_EQ(length, text.size()) << r.what;
        ASSERT_EQ(db->commit(), OCI_SUCCESS) << r.what << ": " << db->error();

        // A second session reads the result, so what it finds must have come from the server and
        // cannot be a value that the first session still holds.
        Session other(kUser, kPassword, server());
        const std::string row = " from oci_lobs where id = " + std::to_string(r.id);
        const auto [storedText, textLength] = readLob(other, "select c" + row, 1, SQLT_CLOB);
        const auto [storedBytes, bytesLength] = readLob(other, "select b" + row, 1, SQLT_BLOB);
        EXPECT_TRUE(storedText == text) << r.what << ": " << storedText.size() << " characters";
        EXPECT_TRUE(storedBytes == bytes) << r.what << ": " << storedBytes.size() << " bytes";
        // The server's own lengths are set against those given by the locators. A value stored
        // wrongly but read back with the same mistake would be found out here.
        EXPECT_EQ(other.rows("select length(c), length(b)" + row),
                  (Rows{{std::to_string(textLength), std::to_string(bytesLength)}}))
            << r.what;
    }

    // a locator of a plain select that names no row address stands for no locked row; the
    // changes it refuses leave it holding the row's value
    Locator c(*db);
    sb2 indicator = 0;
    ASSERT_EQ(db->run("select c from oci_lobs where id = 1", nullptr, 0), OCI_SUCCESS);
    lib().OCIDefineByPos(db->stmt, nullptr, db->err, 1, &c.lob, sizeof c.lob, SQLT_CLOB, &indicator, nullptr, nullptr,
                         OCI_DEFAULT);
    ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    // 22920 is Oracle's answer when the LOB's row is not locked. A success would be worse than an
    // error, since the caller would take the text for stored.
    EXPECT_EQ(writeLob(*db, c.lob, "izgubljeno"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 22920) << db->error();
    EXPECT_EQ(lib().OCILobTrim(db->svc, db->err, c.lob, 0), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 22920) << db->error();
    ub4 length = 0;
    // The refused write and trim must not touch what the locator holds either. Row 1 received the
    // long text by the first route, so its full length and its first ten characters must still be
    // there.
    lib().OCILobGetLength(db->svc, db->err, c.lob, &length);
    EXPECT_EQ(length, text.size());
    char start[10] = {};
    ub4 amount = sizeof start;
    lib().OCILobRead(db->svc, db->err, c.lob, &amount, 1, start, sizeof start, nullptr, nullptr, 0, SQLCS_IMPLICIT);
    EXPECT_EQ(std::string(start, amount), text.substr(0, sizeof start));
}

TEST_F(OciTest, PasswordChangeAndLostConnection)
{
    {
        Session other("oci_t_other", "stara", server());
        ASSERT_TRUE(other.ok()) << other.error();
        // Name and passwords are passed by pointer and length. The strings must live until the
        // call returns, which is why they are named variables.
        const std::string user = "oci_t_other", old = "stara", fresh = "nova";
        ASSERT_EQ(lib().OCIPasswordChange(other.svc, other.err, reinterpret_cast<const OraText *>(user.data()),
                                          static_cast<ub4>(user.size()), reinterpret_cast<const OraText *>(old.data()),
                                          static_cast<ub4>(old.size()), reinterpret_cast<const OraText *>(fresh.data()),
                                          static_cast<ub4>(fresh.size()), OCI_DEFAULT),
                  OCI_SUCCESS)
            << other.error();
    }
    // The change is tried with new logons, in the other letter case as well: the new password is
    // accepted and the old one refused with 1017. The sessions are temporaries and log off at the
    // end of their statement.
    EXPECT_TRUE(Session("OCI_T_OTHER", "NOVA", server()).ok());
    EXPECT_EQ(Session("OCI_T_OTHER", "STARA", server()).errorCode(), 1017);

    // Ends the clerk's server processes from outside, picked by login and application name, so the
    // test kit's own connection is spared.
    testkit::execSql(kDatabase, "select pg_terminate_backend(pid) from pg_stat_activity "
                                "where usename = 'OCI_T_CLERK' and application_name = 'zepik'");
    EXPECT_EQ(db->run("select 1 from dual"), OCI_ERROR);
    // The first call after the loss finds the connection broken and says so with 3113. Later ones
    // know that there is none and answer 3114 without becoming usable again by themselves.
    EXPECT_EQ(db->errorCode(), 3113);
    EXPECT_EQ(db->run("select 1 from dual"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 3114);
}

TEST_F(OciTest, DescribeAnyFindsProceduresOfASchemaPackage)
{
    testkit::execSql(kDatabase,
                     "create or replace procedure developer.oci_t_obracun(p_godina numeric, inout p_broj numeric) "
                     "language plpgsql as $$ begin p_broj := p_godina; end $$");
    OCIDescribe *d = nullptr;
    lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&d), OCI_HTYPE_DESCRIBE, 0, nullptr);
    // The answer of each call is kept in the same describe handle. Parameters read from it belong
    // to that answer, so they are used before the next name is described.
    auto describe = [&](const std::string &name) {
        return lib().OCIDescribeAny(db->svc, db->err, const_cast<char *>(name.data()), static_cast<ub4>(name.size()),
                                    OCI_OTYPE_NAME, 0, OCI_PTYPE_UNK, d);
    };
    auto text = [&](void *p, ub4 attribute) {
        OraText *s = nullptr;
        ub4 n = 0;
        lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &s, &n, attribute, db->err);
        return std::string(reinterpret_cast<char *>(s), n);
    };
    // A schema name alone is described as a package whose subprograms are the schema's procedures.
    // PostgreSQL has no packages, and callers ask for them in this way.
    ASSERT_EQ(describe("DEVELOPER"), OCI_SUCCESS) << db->error();
    void *package = nullptr, *subprograms = nullptr;
    lib().OCIAttrGet(d, OCI_HTYPE_DESCRIBE, &package, nullptr, OCI_ATTR_PARAM, db->err);
    ub1 ptype = 0;
    lib().OCIAttrGet(package, OCI_DTYPE_PARAM, &ptype, nullptr, OCI_ATTR_PTYPE, db->err);
    EXPECT_EQ(ptype, OCI_PTYPE_PKG);
    lib().OCIAttrGet(package, OCI_DTYPE_PARAM, &subprograms, nullptr, OCI_ATTR_LIST_SUBPROGRAMS, db->err);
    ub2 count = 0;
    lib().OCIAttrGet(subprograms, OCI_DTYPE_PARAM, &count, nullptr, OCI_ATTR_NUM_PARAMS, db->err);
    void *procedure = nullptr;
    // The list of subprograms counts from 0, unlike the argument list below, which counts from 1.
    // The search stops at the first match, as other tests may have left further procedures in the
    // schema.
    for (ub2 i = 0; i < count && !procedure; ++i) {
        void *p = nullptr;
        lib().OCIParamGet(subprograms, OCI_DTYPE_PARAM, db->err, &p, i);
        if (text(p, OCI_ATTR_NAME) == "OCI_T_OBRACUN")
            procedure = p;
    }
    ASSERT_NE(procedure, nullptr);
    void *arguments = nullptr;
    lib().OCIAttrGet(procedure, OCI_DTYPE_PARAM, &arguments, nullptr, OCI_ATTR_LIST_ARGUMENTS, db->err);
    lib().OCIAttrGet(arguments, OCI_DTYPE_PARAM, &count, nullptr, OCI_ATTR_NUM_PARAMS, db->err);
    ASSERT_EQ(count, 2);
    const char *names[] = {"P_GODINA", "P_BROJ"};
    const ub1 modes[] = {OCI_TYPEPARAM_IN, OCI_TYPEPARAM_INOUT};
    for (ub4 i = 1; i <= 2; ++i) {
        void *a = nullptr;
        ASSERT_EQ(lib().OCIParamGet(arguments, OCI_DTYPE_PARAM, db->err, &a, i), OCI_SUCCESS);
        ub1 mode = 9;
        ub4 type = 0;
        lib().OCIAttrGet(a, OCI_DTYPE_PARAM, &mode, nullptr, OCI_ATTR_IOMODE, db->err);
        lib().OCIAttrGet(a, OCI_DTYPE_PARAM, &type, nullptr, OCI_ATTR_DATA_TYPE, db->err);
        EXPECT_EQ(text(a, OCI_ATTR_NAME), names[i - 1]);
        EXPECT_EQ(mode, modes[i - 1]);
        EXPECT_EQ(type, SQLT_NUM);
    }
    // A name that belongs to no object must give 4043. The answers for the schema above are no
    // longer used at this point.
    EXPECT_EQ(describe("DEVELOPER.NEMA_TOGA"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 4043);
    lib().OCIHandleFree(d, OCI_HTYPE_DESCRIBE);
}

// Each argument of a procedure or function, and a function's result (position 0), with Oracle's
// mode and type.
TEST_F(OciTest, DescribeAnyGivesEachArgumentsOracleType)
{
    struct Argument {
        std::string name;
        ub1 mode;
        ub4 type;  // read as the data-access layer reads it
        bool operator==(const Argument &o) const { return name == o.name && mode == o.mode && type == o.type; }
    };
    // Between them the cases cover the three modes, a function beside procedures and the types a
    // caller has to tell apart. The function is named without its schema, so finding it also tests
    // how the library resolves a bare name.
    const struct {
        const char *create, *name;
        ub1 ptype;
        std::vector<Argument> arguments;
    } cases[] = {
        {"create procedure developer.oci_t_p(a numeric, b oracle.date, out c varchar) "
         "language plpgsql as $$ begin c := a::text || b::text; end $$",
         "DEVELOPER.OCI_T_P",
         OCI_PTYPE_PROC,
         {{"A", OCI_TYPEPARAM_IN, SQLT_NUM}, {"B", OCI_TYPEPARAM_IN, SQLT_DAT}, {"C", OCI_TYPEPARAM_OUT, SQLT_CHR}}},
        {"create function developer.oci_t_f(x oracle.date) returns numeric "
         "language sql as $$ select 1::numeric $$",
         "OCI_T_F",
         OCI_PTYPE_FUNC,
         {{"", OCI_TYPEPARAM_OUT, SQLT_NUM}, {"X", OCI_TYPEPARAM_IN, SQLT_DAT}}},
        {"create procedure developer.oci_t_io(inout d oracle.date, inout v varchar, n numeric, inout c clob) "
         "language plpgsql as $$ begin null; end $$",
         "DEVELOPER.OCI_T_IO",
         OCI_PTYPE_PROC,
         {{"D", OCI_TYPEPARAM_INOUT, SQLT_DAT},
          {"V", OCI_TYPEPARAM_INOUT, SQLT_CHR},
          {"N", OCI_TYPEPARAM_IN, SQLT_NUM},
          {"C", OCI_TYPEPARAM_INOUT, SQLT_CLOB}}},
    };
    OCIDescribe *d = nullptr;
    lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&d), OCI_HTYPE_DESCRIBE, 0, nullptr);
    for (const auto &c : cases) {
        testkit::execSql(kDatabase, c.create);
        const std::string name = c.name;
        ASSERT_EQ(lib().OCIDescribeAny(db->svc, db->err, const_cast<char *>(name.data()), ub4(name.size()),
                                       OCI_OTYPE_NAME, 0, OCI_PTYPE_UNK, d),
                  OCI_SUCCESS)
            << name << ": " << db->error();
        void *object = nullptr, *list = nullptr;
        lib().OCIAttrGet(d, OCI_HTYPE_DESCRIBE, &object, nullptr, OCI_ATTR_PARAM, db->err);
        ub1 ptype = 0;
        lib().OCIAttrGet(object, OCI_DTYPE_PARAM, &ptype, nullptr, OCI_ATTR_PTYPE, db->err);
        EXPECT_EQ(ptype, c.ptype) << name;
        lib().OCIAttrGet(object, OCI_DTYPE_PARAM, &list, nullptr, OCI_ATTR_LIST_ARGUMENTS, db->err);
        ub2 count = 0;
        lib().OCIAttrGet(list, OCI_DTYPE_PARAM, &count, nullptr, OCI_ATTR_NUM_PARAMS, db->err);
        std::vector<Argument> got;
        // A function's result comes first, at position 0 with an empty name, and is included in
        // the count. For OCI_T_F the count is 2 and the positions are 0 and 1. A procedure has no
        // result and starts at 1.
        const ub4 first = ptype == OCI_PTYPE_FUNC ? 0 : 1;
        for (ub4 i = first; i < first + count; ++i) {
            void *a = nullptr;
            ASSERT_EQ(lib().OCIParamGet(list, OCI_DTYPE_PARAM, db->err, &a, i), OCI_SUCCESS) << name << " " << i;
            OraText *text = nullptr;
            ub4 length = 0;
            // Cleared first, so that the mode and type are 0 in all their bytes before the
            // attribute calls write into them.
            Argument arg{};
            lib().OCIAttrGet(a, OCI_DTYPE_PARAM, &text, &length, OCI_ATTR_NAME, db->err);
            lib().OCIAttrGet(a, OCI_DTYPE_PARAM, &arg.mode, nullptr, OCI_ATTR_IOMODE, db->err);
            lib().OCIAttrGet(a, OCI_DTYPE_PARAM, &arg.type, nullptr, OCI_ATTR_DATA_TYPE, db->err);
            arg.name.assign(reinterpret_cast<char *>(text), length);
            got.push_back(arg);
        }
        EXPECT_TRUE(got == c.arguments) << name;
    }
    lib().OCIHandleFree(d, OCI_HTYPE_DESCRIBE);
}

TEST_F(OciTest, BreakCancelsARunningStatement)
{
    // The break comes once the statement sleeps on the server (a break before it would find
    // nothing to cancel), however long the busy cores take to get it there.
    std::thread breaker([&] {
        // A bound on the wait, so that a statement that fails before it sleeps does not keep this
        // thread, and with it the join below, waiting forever.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (testkit::scalarSql(kDatabase, "select count(*) from pg_stat_activity where wait_event = 'PgSleep'"
                                             " and datname = current_database()") == "0" &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The call comes from another thread while the main one is blocked inside `run` on the
        // same session. That is the purpose of a break, and the cancelled call then returns with
        // 1013.
        lib().OCIBreak(db->svc, db->err);
    });
    EXPECT_EQ(db->run("select pg_sleep(20) from dual"), OCI_ERROR);
    // Joined before the error is read, because both threads work with the same error handle. The
    // check before it is an EXPECT and not an ASSERT: leaving the test with the thread unjoined
    // would end the whole program.
    breaker.join();
    EXPECT_EQ(db->errorCode(), 1013) << db->error();
    exec("select 1 from dual");  // the session goes on
}

TEST_F(OciTest, LocksAndPrivilegesGiveOracleErrors)
{
    exec("create table oci_locks (id numeric(5))");
    exec("insert into oci_locks values (1)");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    // Takes the row lock and keeps it, as there is no commit afterwards. The other session asks
    // with NOWAIT and must be told at once that the row is busy, or the test would wait for a lock
    // that its own thread holds.
    exec("select id from oci_locks for update");
    Session other(kUser, kPassword, server());
    EXPECT_EQ(other.run("select id from oci_locks for update nowait"), OCI_ERROR);
    EXPECT_EQ(other.error(), "ORA-00054: resource busy and acquire with NOWAIT specified");
    // Roles belong to the whole cluster and outlive the test's tables, so the role is made just
    // the first time. It gets no rights on the table.
    testkit::execSql(kDatabase, "do $$ begin if not exists (select from pg_roles where rolname = "
                                "'OCI_T_LOCKSMITH') then create role \"OCI_T_LOCKSMITH\" login "
                                "password 'X'; end if; end $$");
    Session outsider("OCI_T_LOCKSMITH", "X", server());
    ASSERT_TRUE(outsider.ok()) << outsider.error();
    // The table exists but may not be read. The answer is 1031, so the lack of rights is not
    // disguised as a missing table.
    EXPECT_EQ(outsider.run("select * from developer.oci_locks"), OCI_ERROR);
    EXPECT_EQ(outsider.error(), "ORA-01031: insufficient privileges");
}

TEST_F(OciTest, ValuesComeBackThroughReturningAndCursorVariables)
{
    exec("create table oci_back (id numeric(5), name varchar(10))");
    // The second bind receives the new row's address, so it needs room without a value: 18
    // characters and the terminator make 19. Its length is set to 0 because nothing goes in.
    std::vector<Bind> binds{Bind::integer(":ID", 7), Bind::text(":\"NEW_ROWID\"", "", 19)};
    binds[1].length = 0;
    exec("insert into oci_back (id) values (:id) returning \"ROWID\" into :\"NEW_ROWID\"", &binds);
    EXPECT_EQ(db->rows("select t.rowid from oci_back t"), (Rows{{binds[1].textValue()}}));

    testkit::execSql(kDatabase,
                     "create or replace procedure developer.oci_t_kursor(inout c refcursor) language plpgsql as "
                     "$$ begin open c for select g as broj from generate_series(1, 3) g; end $$");
    OCIStmt *rows = nullptr;
    lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&rows), OCI_HTYPE_STMT, 0, nullptr);
    const std::string call = "begin developer.oci_t_kursor(:c); end;";
    lib().OCIStmtPrepare(db->stmt, db->err, reinterpret_cast<const OraText *>(call.c_str()),
                         static_cast<ub4>(call.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
    // The bind gives the library the address of a statement handle that the caller has allocated
    // but not prepared. After the call that handle is an open query, to be defined and fetched
    // like any other.
    lib().OCIBindByName(db->stmt, nullptr, db->err, reinterpret_cast<const OraText *>(":C"), 2, &rows, 0, SQLT_RSET,
                        nullptr, nullptr, nullptr, 0, nullptr, OCI_DEFAULT);
    // The call commits at once, and the rows are read only afterwards. PostgreSQL closes a
    // procedure's cursor with its transaction, so the library must have the rows within reach
    // before it commits.
    ASSERT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 1, 0, nullptr, nullptr, OCI_COMMIT_ON_SUCCESS),
              OCI_SUCCESS)
        << db->error();
    int numbers[5] = {};
    lib().OCIDefineByPos(rows, nullptr, db->err, 1, numbers, sizeof(int), SQLT_INT, nullptr, nullptr, nullptr,
                         OCI_DEFAULT);
    // Five rows are asked for and three come, hence OCI_NO_DATA with three numbers filled in. The
    // last two stay as they were.
    EXPECT_EQ(lib().OCIStmtFetch(rows, db->err, 5, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NO_DATA);
    EXPECT_EQ(std::vector<int>(numbers, numbers + 3), (std::vector<int>{1, 2, 3}));
    lib().OCIHandleFree(rows, OCI_HTYPE_STMT);
}

// The catalogs the library reads it names with their schema: views of the same names in the schema
// a session finds first (the schema owner's) mislead none of its reads, of a table's columns and
// whether they may be empty, of a procedure's arguments, of a call's outputs.
TEST_F(OciTest, ViewsNamedAsTheCatalogsMisleadNoneOfItsReads)
{
    testkit::execSql(kDatabase, "create table developer.oci_t_katalog (id numeric(5) not null, naziv varchar(20)); "
                                "grant select on developer.oci_t_katalog to \"OCI_T_CLERK\"; "
                                "create procedure developer.oci_t_kat(a numeric, out c varchar) "
                                "language plpgsql as $$ begin c := 'kat ' || a; end $$");
    // Each view has the columns of its catalog but no rows. A read that named the catalog without
    // its schema would find nothing, and the columns, arguments and outputs expected below would
    // be missing.
    std::string plants = "create view developer.pg_attribute as select attrelid, attname, atttypid, atttypmod, "
                         "attnum, attnotnull, attisdropped from pg_catalog.pg_attribute where false; ";
    for (const std::string catalog : {"pg_class", "pg_namespace", "pg_proc", "pg_type"})
        plants += "create view developer." + catalog + " as select * from pg_catalog." + catalog + " where false; ";
    testkit::execSql(kDatabase, plants);

    OCIDescribe *d = nullptr;
    lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&d), OCI_HTYPE_DESCRIBE, 0, nullptr);
    // Returns -1 when the describe fails instead of stopping the test. The views must be dropped
    // whatever happens, since they would mislead other tests in the same database.
    const auto count = [&](const std::string &name, ub4 list) {
        if (lib().OCIDescribeAny(db->svc, db->err, const_cast<char *>(name.data()), ub4(name.size()), OCI_OTYPE_NAME, 0,
                                 OCI_PTYPE_UNK, d) != OCI_SUCCESS)
            return -1;
        void *object = nullptr, *items = nullptr;
        ub2 n = 0;
        lib().OCIAttrGet(d, OCI_HTYPE_DESCRIBE, &object, nullptr, OCI_ATTR_PARAM, db->err);
        lib().OCIAttrGet(object, OCI_DTYPE_PARAM, &items, nullptr, list, db->err);
        lib().OCIAttrGet(items, OCI_DTYPE_PARAM, &n, nullptr, OCI_ATTR_NUM_PARAMS, db->err);
        return int(n);
    };
    const int columns = count("DEVELOPER.OCI_T_KATALOG", OCI_ATTR_LIST_COLUMNS);
    const int arguments = count("DEVELOPER.OCI_T_KAT", OCI_ATTR_LIST_ARGUMENTS);
    lib().OCIHandleFree(d, OCI_HTYPE_DESCRIBE);
    ub1 nullable = 9;
    // An ordinary `if` for the same reason: a failed describe leaves 9 in `nullable`, and the
    // check after the clean-up reports it.
    if (db->run("select id from oci_t_katalog", nullptr, 0, OCI_DESCRIBE_ONLY) == OCI_SUCCESS) {
        OCIParam *p = nullptr;
        lib().OCIParamGet(db->stmt, OCI_HTYPE_STMT, db->err, reinterpret_cast<void **>(&p), 1);
        lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &nullable, nullptr, OCI_ATTR_IS_NULL, db->err);
    }
    std::vector<Bind> binds{Bind::integer("", 7), Bind::text("", "", 20)};
    for (ub4 i = 0; i < binds.size(); ++i)
        binds[i].position = i + 1;
    const sword called = db->run("begin developer.oci_t_kat(:1, :2); end;", &binds);
    // All results are collected before this line and checked after it, so no failing ASSERT can
    // leave the views behind.
    testkit::execSql(kDatabase, "drop view developer.pg_attribute, developer.pg_class, developer.pg_namespace, "
                                "developer.pg_proc, developer.pg_type");

    EXPECT_EQ(columns, 2);
    EXPECT_EQ(arguments, 2);
    EXPECT_EQ(nullable, 0);
    ASSERT_EQ(called, OCI_SUCCESS) << db->error();
    EXPECT_EQ(binds[1].textValue(), "kat 7");
}

TEST_F(OciTest, ProcedureOutArgumentsReachTheirOwnBinds)
{
    testkit::execSql(kDatabase,
                     "create or replace procedure developer.oci_t_zbir(a numeric, inout b numeric, out c varchar) "
                     "language plpgsql as $$ begin b := a + b; c := 'zbir ' || b; end $$; "
                     // an overload with other outputs must not lend its argument order
                     "create or replace procedure developer.oci_t_zbir(out c varchar, a numeric) "
                     "language plpgsql as $$ begin c := 'druga'; end $$");
    // The buffer is an array of chars with no promise of an int's alignment, so the value is
    // copied out and not read through a cast pointer.
    auto value = [](const Bind &b) {
        int v = 0;
        std::memcpy(&v, b.buffer.data(), sizeof v);
        return v;
    };
    // The same call written in four ways: names in order, positions, named arguments in reverse,
    // and a mixture. The binds are made in the order A, B, C each time, so the outputs must find
    // their places by argument and not by the order of binding.
    struct Case {
        const char *call;
        bool byPosition;
    } cases[] = {
        {"begin developer.oci_t_zbir(:a, :b, :c); end;", false},
        {"begin developer.oci_t_zbir(:1, :2, :3); end;", true},
        {"begin developer.oci_t_zbir(c => :c, b => :b, a => :a); end;", false},
        {"begin developer.oci_t_zbir(:a, c => :c, b => :b); end;", false},
    };
    for (const auto &c : cases) {
        std::vector<Bind> binds{Bind::integer(":A", 2), Bind::integer(":B", 40), Bind::text(":C", "", 20)};
        // Clearing the name is what turns a bind into a positional one. The positions follow the
        // order in the vector and start at 1.
        if (c.byPosition)
            for (ub4 i = 0; i < binds.size(); ++i) {
                binds[i].name.clear();
                binds[i].position = i + 1;
            }
        exec(c.call, &binds);
        EXPECT_EQ(value(binds[0]), 2) << c.call << ": an IN argument is left alone";
        EXPECT_EQ(value(binds[1]), 42) << c.call;
        EXPECT_EQ(binds[2].textValue(), "zbir 42") << c.call;
        // executed again, the IN OUT value goes in as it came back
        ASSERT_EQ(lib().OCIStmtExecute(db->svc, db->stmt, db->err, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS)
            << db->error();
        EXPECT_EQ(value(binds[1]), 44) << c.call;
        EXPECT_EQ(binds[2].textValue(), "zbir 44") << c.call;
    }
}

TEST_F(OciTest, AFetchThatFailsLeavesTheTransactionUsable)
{
    exec("create table oci_fails (id numeric(5))");
    exec("insert into oci_fails select generate_series(1, 300)");
    // Row 250 divides by zero, so the query opens without trouble and fails during a fetch. The
    // insert before it is still uncommitted, and that is what the failure must not take along.
    ASSERT_EQ(db->run("select 1 / (id - 250) from oci_fails", nullptr, 0), OCI_SUCCESS);
    double values[100];
    lib().OCIDefineByPos(db->stmt, nullptr, db->err, 1, values, sizeof(double), SQLT_FLT, nullptr, nullptr, nullptr,
                         OCI_DEFAULT);
    sword r = OCI_SUCCESS;
    // Runs until a fetch does not succeed. Should the division not fail, the end of the rows would
    // stop the loop as well, and the next check would report it.
    while (r == OCI_SUCCESS)
        r = lib().OCIStmtFetch(db->stmt, db->err, 100, OCI_FETCH_NEXT, OCI_DEFAULT);
    EXPECT_EQ(r, OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1476) << db->error();
    // The failed cursor is closed. A further fetch gives 1002 and neither repeats the division
    // error nor goes on behind the bad row.
    EXPECT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 100, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1002);
    ASSERT_EQ(db->commit(), OCI_SUCCESS) << "the insert before the query still commits";
    EXPECT_EQ(committed("select count(*) from oci_fails"), (Rows{{"300"}}));
}

// Past its first batch a cursor asks for the next batch while the caller reads the one it has.
// Whatever runs between two fetches, the caller gets every row once and in order, and a batch
// that fails reports its error only when its rows are reached.
class FetchAheadTest : public OciTest {
protected:
    void SetUp() override
    {
        OciTest::SetUp();
        // Uses `run` and ignores the answer, because in the first test the table does not exist
        // yet and the drop fails. `exec` is used for the steps that have to succeed.
        db->run("drop table oci_ahead");  // left by the test before
        exec("create table oci_ahead (id numeric(10))");
        exec("insert into oci_ahead select generate_series(1, 5000)");
        ASSERT_EQ(db->commit(), OCI_SUCCESS);
    }
    // Frees the query also when an ASSERT has left the test early. A test that frees it itself
    // must set `query` back to null, or it would be freed twice.
    void TearDown() override
    {
        if (query)
            lib().OCIHandleFree(query, OCI_HTYPE_STMT);
    }
    // Opens `sql` (ids, and a second number that may be NULL) in batches of 50 rows.
    void open(const std::string &sql)
    {
        lib().OCIHandleAlloc(db->env, reinterpret_cast<void **>(&query), OCI_HTYPE_STMT, 0, nullptr);
        lib().OCIStmtPrepare(query, db->err, reinterpret_cast<const OraText *>(sql.c_str()),
                             static_cast<ub4>(sql.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
        OCIDefine *d = nullptr;
        lib().OCIDefineByPos(query, &d, db->err, 1, ids, sizeof(int), SQLT_INT, nullptr, nullptr, nullptr, OCI_DEFAULT);
        lib().OCIDefineByPos(query, &d, db->err, 2, quotients, sizeof(double), SQLT_FLT, nulls, nullptr, nullptr,
                             OCI_DEFAULT);
        // Executes and takes the first 50 rows in one call, so the cursor is already past its
        // first batch request when the test begins to fetch. The number must not exceed the size
        // of the arrays.
        last = lib().OCIStmtExecute(db->svc, query, db->err, 50, 0, nullptr, nullptr, OCI_DEFAULT);
        take();
    }
    // Fetches until `count` rows came, the rows end or a fetch fails.
    void readTo(int count)
    {
        // Goes in whole batches of 50, so `rows` can end above `count` when that is not a multiple
        // of 50. Once `last` is no longer OCI_SUCCESS, further calls do nothing, which lets a test
        // ask for more rows than there are.
        while (rows < count && last == OCI_SUCCESS) {
            last = lib().OCIStmtFetch(query, db->err, 50, OCI_FETCH_NEXT, OCI_DEFAULT);
            take();
        }
    }
    // Counts the rows of the last call, checking that each is the next id.
    void take()
    {
        // After an error the arrays hold no new rows, so nothing is counted. OCI_NO_DATA is let
        // through, because the last batch may be short and still bring rows.
        if (last != OCI_SUCCESS && last != OCI_NO_DATA)
            return;
        ub4 count = 0;  // rows fetched so far
        lib().OCIAttrGet(query, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_ROW_COUNT, db->err);
        for (int i = 0; rows < int(count); ++i)
            inOrder = inOrder && ids[i] == ++rows;
    }

    OCIStmt *query = nullptr;
    int ids[50];
    double quotients[50];
    sb2 nulls[50];
    sword last = OCI_SUCCESS;
    int rows = 0;
    bool inOrder = true;
};

TEST_F(FetchAheadTest, EveryRowArrivesOnceAndInOrder)
{
    // Four things that may happen while a batch is on its way: nothing, a commit, a rollback, and
    // other statements with the change left pending. None of them may lose, repeat or reorder a
    // row.
    for (const std::string between : {"nothing", "commit", "rollback", "statements"}) {
        SCOPED_TRACE(between);
        rows = 0;
        open("select id, null from oci_ahead where id <= 5000 order by id");
        readTo(350);  // the second batch came when asked for, the third was asked for with it
        ASSERT_EQ(last, OCI_SUCCESS) << db->error();
        if (between != "nothing")
            exec("insert into oci_ahead values (9000)");
        if (between == "commit") {
            ASSERT_EQ(db->commit(), OCI_SUCCESS) << db->error();
        } else if (between == "rollback") {
            ASSERT_EQ(db->rollback(), OCI_SUCCESS) << db->error();
        } else if (between == "statements") {
            // Two rows lie above 5000: the one committed in the second round and the one just
            // inserted. The rollback round left none, and the open query stops at 5000 and sees
            // neither.
            EXPECT_EQ(db->rows("select count(*) from oci_ahead where id > 5000"), (Rows{{"2"}}));
        }
        // Asks for more rows than exist, so the loop runs to the end and `last` shows OCI_NO_DATA
        // and not just a full count.
        readTo(6000);
        EXPECT_EQ(last, OCI_NO_DATA) << db->error();
        EXPECT_EQ(rows, 5000);
        EXPECT_TRUE(inOrder);
        lib().OCIHandleFree(query, OCI_HTYPE_STMT);
        query = nullptr;
    }
    // Drops the insert left pending by the last round. What stays is the 5000 rows and the one
    // from the commit round.
    ASSERT_EQ(db->rollback(), OCI_SUCCESS);
    EXPECT_EQ(committed("select count(*) from oci_ahead"), (Rows{{"5001"}}));
}

TEST_F(FetchAheadTest, ABatchThatFailsAheadFailsWhenReached)
{
    // The division fails at id 5000, the very last row. Sorting in the inner query lets the outer
    // one compute the quotient row by row in that order, so the earlier batches are good.
    open("select id, 1 / (5000 - id) from (select id from oci_ahead order by id) t");
    // far enough that the batch holding row 5000 is asked for before the insert
    readTo(2000);
    ASSERT_EQ(last, OCI_SUCCESS) << db->error();
    // A change comes between the fetches while batches are being asked for ahead. The later
    // failure must hit the query alone and leave this insert to be committed.
    exec("insert into oci_ahead values (9000)");
    readTo(6000);
    EXPECT_EQ(last, OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1476) << db->error();
    EXPECT_TRUE(inOrder);
    // The batch with the failing row delivers nothing, so the count ends below 5000, and the rows
    // before it have arrived in order.
    EXPECT_LT(rows, 5000);
    EXPECT_EQ(lib().OCIStmtFetch(query, db->err, 50, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1002);
    ASSERT_EQ(db->commit(), OCI_SUCCESS) << "the insert between the fetches still commits";
    EXPECT_EQ(committed("select count(*) from oci_ahead"), (Rows{{"5001"}}));
}

TEST_F(OciTest, RawValuesAndStridedArraysTravelIntact)
{
    exec("create table oci_raw (id numeric(5), data bytea, code char(4))");
    // Has zero bytes at the start and the end and one byte above 127, so treating it as text would
    // cut or change it.
    const std::vector<char> bytes{0, 1, 2, static_cast<char>(255), 0};
    Bind raw;
    raw.name = ":DATA";
    // There is no factory for raw bytes, so the bind is filled in by hand. The length is set from
    // the data, since no terminator could mark its end.
    raw.type = SQLT_BIN;
    raw.buffer = bytes;
    raw.length = static_cast<ub2>(bytes.size());
    std::vector<Bind> binds{Bind::integer(":ID", 1), raw, Bind::text(":CODE", "ab")};
    exec("insert into oci_raw values (:id, :data, :code)", &binds);
    exec("insert into oci_raw values (2, null, 'cd')");

    ASSERT_EQ(db->run("select id, data, code from oci_raw order by id", nullptr, 0), OCI_SUCCESS);
    // Value, indicator and length of each row lie together in one structure. The defines name the
    // fields of the first row, and the step added below leads to the second.
    struct Row {
        int id;
        sb2 idNull;
        char data[8];
        ub2 dataLength;
        sb2 dataNull;
        char code[4];
    } rows[2] = {};
    OCIDefine *d[3] = {};
    lib().OCIDefineByPos(db->stmt, &d[0], db->err, 1, &rows[0].id, sizeof(int), SQLT_INT, &rows[0].idNull, nullptr,
                         nullptr, OCI_DEFAULT);
    lib().OCIDefineByPos(db->stmt, &d[1], db->err, 2, rows[0].data, sizeof rows[0].data, SQLT_BIN, &rows[0].dataNull,
                         &rows[0].dataLength, nullptr, OCI_DEFAULT);
    lib().OCIDefineByPos(db->stmt, &d[2], db->err, 3, rows[0].code, sizeof rows[0].code, SQLT_AFC, nullptr, nullptr,
                         nullptr, OCI_DEFAULT);
    // The three steps are for value, indicator and length. All are the size of the structure,
    // because all three lie inside it. The last step, for return codes, stays 0 as no define here
    // has such an array.
    for (auto *define : d)
        lib().OCIDefineArrayOfStruct(define, db->err, sizeof(Row), sizeof(Row), sizeof(Row), 0);
    ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 2, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS) << db->error();
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(std::vector<char>(rows[0].data, rows[0].data + rows[0].dataLength), bytes);
    EXPECT_EQ(std::string(rows[0].code, 4), "ab  ") << "CHAR is padded with blanks";
    EXPECT_EQ(rows[1].id, 2);
    // An indicator of -1 marks a NULL. It must be set in the second structure, which also shows
    // that the indicator's own step was used.
    EXPECT_EQ(rows[1].dataNull, -1);
    EXPECT_EQ(std::string(rows[1].code, 4), "cd  ");
}

TEST_F(OciTest, OracleDdlAndDateArithmeticRunThroughTheTranslator)
{
    exec("create table oci_oracle (id number(5) primary key, name varchar2(20), born date)");
    std::vector<Bind> binds{Bind::integer(":ID", 1), Bind::text(":NAME", "Šaćir"),
                            Bind::date(":BORN", {119, 199, 12, 31, 1, 1, 1})};
    exec("insert into oci_oracle values (:id, :name, :born)", &binds);
    // The bytes mean 1 January 2000 at 12:00, since 120 and 100 give the year 2000 and 13 gives
    // hour 12. The stored date is 31 December 1999 at midnight, so the difference is one and a
    // half days.
    std::vector<Bind> dates{Bind::date(":LATER", {120, 100, 1, 1, 13, 1, 1})};
    EXPECT_EQ(db->rows("select :later - born, name from oci_oracle", &dates), (Rows{{"1.5", "Šaćir"}}))
        << "DATE minus DATE is days";
    EXPECT_EQ(db->rows("select to_char(born, 'DD.MM.YYYY') from oci_oracle where born < sysdate"),
              (Rows{{"31.12.1999"}}));
}

// The unknown language -1 of the bilingual lookups: a negative whole number keeps its sign in
// every width, and an unsigned one is never read as negative.
TEST_F(OciTest, WholeNumbersOfEveryWidthKeepTheirSign)
{
    // Copies exactly `size` bytes of the value into the bind. The width is passed on as the
    // length, and from that the library must know how many bytes to read and where the sign is.
    const auto bind = [](ub2 type, const void *value, size_t size) {
        Bind b;
        b.name = ":P";
        b.type = type;
        b.buffer.assign(static_cast<const char *>(value), static_cast<const char *>(value) + size);
        b.length = static_cast<ub2>(size);
        return b;
    };
    const signed char i1 = -1;
    const short i2 = -300;
    const int i4 = -1;
    // Needs more than 32 bits, so a library that read just an int would give another number and
    // not merely lose the sign.
    const long long i8 = -5000000000;
    // The unsigned values have all their bits set. Read as signed numbers of the same width each
    // of them would be -1, so a mistaken type cannot go unnoticed.
    const unsigned char u1 = 255;
    const unsigned short u2 = 65535;
    const unsigned u4 = 4294967295u;
    const unsigned long long u8 = 18446744073709551615ull;
    const struct {
        Bind value;
        const char *text;
    } cases[] = {
        {bind(SQLT_INT, &i1, 1), "-1"},         {bind(SQLT_INT, &i2, 2), "-300"},
        {bind(SQLT_INT, &i4, 4), "-1"},         {bind(SQLT_INT, &i8, 8), "-5000000000"},
        {bind(SQLT_UIN, &u1, 1), "255"},        {bind(SQLT_UIN, &u2, 2), "65535"},
        {bind(SQLT_UIN, &u4, 4), "4294967295"}, {bind(SQLT_UIN, &u8, 8), "18446744073709551615"},
    };
    for (const auto &c : cases) {
        std::vector<Bind> b{c.value};
        EXPECT_EQ(db->rows("select :p from dual", &b), (Rows{{c.text}})) << c.text << db->error();
    }
    // the bilingual lookups' decode: only 1 chooses the Croatian text
    for (const int jezik : {-1, 0, 1, 2}) {
        std::vector<Bind> b{Bind::integer(":PARJEZIK", jezik)};
        // The placeholder is written in mixed case and bound in upper case. A language of -1 must
        // take the default "b" like 0 and 2, which fails if the number loses its sign or its type
        // on the way into the decode.
        EXPECT_EQ(db->rows("select decode(:parJezik, 1, 'h', 'b') from dual", &b), (Rows{{jezik == 1 ? "h" : "b"}}))
            << jezik << db->error();
    }
}
