// The local database (scripts/db) where the machine around it decides: lock files its server left
// when the machine restarted, which name another process, and an operator's lock on a table the
// start reads. One demo database, in a data folder of the test's own on a port of its own, serves
// them all.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

using std::chrono::minutes;

// bash with the loader's functions sourced; $1... are ARGS.
scripttest::Ran script(const std::string &text, const std::vector<std::string> &args = {})
{
    std::vector<std::string> arguments = {"source \"$ZEPIK_SOURCE_DIR/scripts/lib/pgcluster.sh\" || exit 99\n" + text,
                                          "script"};
    arguments.insert(arguments.end(), args.begin(), args.end());
    return scripttest::runBash("-c", arguments);
}

bool says(const scripttest::Ran &ran, const std::string &words) { return ran.said.find(words) != std::string::npos; }

std::string firstLine(const std::string &text) { return text.substr(0, text.find('\n')); }

struct Connection {
    explicit Connection(const std::string &conninfo) : pq(PQconnectdb(conninfo.c_str()), PQfinish) {}
    std::unique_ptr<PGconn, decltype(&PQfinish)> pq;
    bool ok() const { return PQstatus(pq.get()) == CONNECTION_OK; }
    std::string error() const { return PQerrorMessage(pq.get()); }
    bool run(const std::string &sql) const
    {
        std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(pq.get(), sql.c_str()), PQclear);
        return PQresultStatus(result.get()) == PGRES_COMMAND_OK || PQresultStatus(result.get()) == PGRES_TUPLES_OK;
    }
};

class LocalDatabase : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        data_ = testkit::scratchFolder("localdb");
        port_ = firstLine(script("pick_free_port").said);
        started_ = db("start");
        folder_ = firstLine(db("folder").said);
    }

    static void TearDownTestSuite()
    {
        db("stop");
        script("rm -rf \"$1\"", {folder_});
    }

    void SetUp() override { ASSERT_EQ(started_.status, 0) << started_.said; }

    // scripts/db COMMAND for the test's data folder and port
    static scripttest::Ran db(const std::string &command)
    {
        return scripttest::runBash(scripttest::sourcePath("scripts/db"), {command},
                                   {"XDG_DATA_HOME=" + data_, "ZEPIK_DB_PORT=" + port_});
    }

    static std::string conninfo(const std::string &user, const std::string &password)
    {
        return "host='" + folder_ + "/run' port='" + port_ + "' dbname='zepik' user='" + user + "' password='" +
               password + "'";
    }

    static inline std::string data_, port_, folder_;
    static inline scripttest::Ran started_;
};

// The server's processes end unawares, as a restart of the machine ends them, and the number its
// lock files name (postmaster.pid, and the one beside the socket) is taken by another process of
// the server's user: the local database is not running, a stop signals no one, a start removes the
// files and starts the server, and the stop after stops it. The other process is a program that
// tells each signal it gets, or another cluster's server (here a session of the tests' own cluster,
// busy in a statement a stop signal would cancel).
TEST_F(LocalDatabase, LockFilesThatNameAnotherProcessAreStale)
{
    // a program of the server's user, which tells each signal it gets and, for SIGUSR1, that it was probed
    scripttest::Bash program({"-c", R"sh(standin='for s in HUP INT QUIT TERM USR2; do trap "echo got SIG$s" $s; done
      trap "echo probed" USR1; echo "stand-in $$"; while :; do sleep 600 & wait $!; done'
      source "$ZEPIK_SOURCE_DIR/scripts/lib/pgcluster.sh"
      if ((EUID == 0)); then exec setpriv --reuid="$PG_OS_USER" --regid="$PG_OS_USER" --init-groups bash -c "$standin"; fi
      exec bash -c "$standin")sh"});
    ASSERT_TRUE(program.waitToSay("\n", minutes(2))) << program.said();
    const std::string programPid = firstLine(program.said()).substr(std::string("stand-in ").size());

    // a session of the tests' own cluster, in a statement that a stop signal would cancel
    const testkit::TestCluster &cluster = testkit::cluster();
    Connection other(cluster.conninfo("postgres"));
    ASSERT_TRUE(other.ok()) << other.error();
    ASSERT_EQ(PQsendQuery(other.pq.get(), "select pg_sleep(600)"), 1);

    struct StandIn {
        std::string pid;
        std::function<void()> unsignalled;
    } const standIns[] = {
        {programPid,
         [&] {
             // the probe comes last, after any signal a stop sent it (bash runs its traps in the
             // order of their signals' numbers, INT, QUIT and TERM before USR1)
             ASSERT_EQ(::kill(std::stoi(programPid), SIGUSR1), 0);
             EXPECT_TRUE(program.waitToSay("probed", minutes(2))) << program.said();
             EXPECT_EQ(program.said().find("got SIG"), std::string::npos) << program.said();
         }},
        {std::to_string(PQbackendPID(other.pq.get())),
         [&] {
             ASSERT_EQ(PQconsumeInput(other.pq.get()), 1);
             EXPECT_EQ(PQisBusy(other.pq.get()), 1) << "the session's statement ended";
         }},
    };
    for (const StandIn &standIn : standIns) {
        SCOPED_TRACE("the files name process " + standIn.pid);
        ASSERT_EQ(db("start").status, 0);
        const scripttest::Ran killed = script(R"sh(data=$1/pgdata
# the server's processes, held still so that none starts another, end at once
pm=$(head -n 1 "$data/postmaster.pid")
kill -STOP "$pm"
pids="$pm $(ps --ppid "$pm" -o pid=)"
kill -KILL $pids
for pid in $pids; do
  for ((i = 0; i < 2400; ++i)); do
    state=Z
    { read -r _ _ state _ <"/proc/$pid/stat"; } 2>/dev/null || :
    [ "$state" != Z ] || break
    sleep 0.05
  done
done
as_server_user sed -i "1s/.*/$2/" "$data/postmaster.pid" "$1/run/.s.PGSQL.$3.lock")sh",
                                              {folder_, standIn.pid, port_});
        ASSERT_EQ(killed.status, 0) << killed.said;

        const scripttest::Ran status = db("status"), stopped = db("stop"), started = db("start"),
                              running = db("status"), stoppedAgain = db("stop");
        EXPECT_EQ(status.status, 3) << status.said;
        EXPECT_TRUE(says(status, "db: not running\ndb: postmaster.pid names process " + standIn.pid)) << status.said;
        EXPECT_EQ(stopped.status, 0) << stopped.said;
        EXPECT_TRUE(says(stopped, "that process gets no signal")) << stopped.said;
        EXPECT_EQ(started.status, 0) << started.said;
        EXPECT_TRUE(says(started, "db: postmaster.pid names process " + standIn.pid)) << started.said;
        EXPECT_TRUE(says(started, "db: .s.PGSQL." + port_ + ".lock names process " + standIn.pid)) << started.said;
        EXPECT_TRUE(says(started, "db: running on port " + port_)) << started.said;
        EXPECT_EQ(running.status, 0) << running.said;
        EXPECT_EQ(stoppedAgain.said, "db: stopped\n");
        standIn.unsignalled();
    }
    std::unique_ptr<PGcancel, decltype(&PQfreeCancel)> cancel(PQgetCancel(other.pq.get()), PQfreeCancel);
    char error[256];
    PQcancel(cancel.get(), error, sizeof error);
}

// An operator holds a table the start reads locked in an open transaction: the start says, while it
// waits, who holds which table, then gives up and says so, leaving no load's login behind; once the
// lock is gone a start completes.
TEST_F(LocalDatabase, AStartBehindAnOperatorsLockSaysWhatItWaitsFor)
{
    ASSERT_EQ(db("start").status, 0);
    {
        Connection operater(conninfo("OPERATER", "OPERATER"));
        ASSERT_TRUE(operater.ok()) << operater.error();
        ASSERT_TRUE(operater.run("begin"));
        ASSERT_TRUE(operater.run("lock table developer.osiguranici in access exclusive mode"))
            << PQerrorMessage(operater.pq.get());

        scripttest::Bash start({scripttest::sourcePath("scripts/db"), "start"},
                               {"XDG_DATA_HOME=" + data_, "ZEPIK_DB_PORT=" + port_});
        const bool waits = start.waitToSay("db: waiting to read the schema owner's tables (", minutes(2)) &&
                           start.waitToSay(" s): developer.osiguranici is locked by OPERATER (process " +
                                               std::to_string(PQbackendPID(operater.pq.get())),
                                           minutes(2));
        EXPECT_TRUE(waits) << start.said();
        const bool gaveUp = waits && start.waitToSay("db: gave up after ", minutes(3));
        EXPECT_TRUE(gaveUp) << start.said();
        if (!gaveUp)
            start.kill();
        EXPECT_NE(start.finish(), 0) << start.said();
        EXPECT_NE(start.said().find("nothing was loaded"), std::string::npos) << start.said();
        EXPECT_EQ(start.said().find("running on port"), std::string::npos) << start.said();
    }
    const scripttest::Ran logins = script(R"sh(SOCK=$1/run PORT=$2 PW=$(<"$3/zepik/superuser.password")
su_psql -d postgres -tAc "select count(*) from pg_catalog.pg_roles where rolname like 'zepik\_load\_%'")sh",
                                          {folder_, port_, data_});
    EXPECT_EQ(logins.said, "0\n") << "a load's login left behind";
    const scripttest::Ran again = db("start");
    EXPECT_EQ(again.status, 0) << again.said;
    EXPECT_TRUE(says(again, "db: running on port " + port_)) << again.said;
}

}  // namespace
