// A cluster's start by scripts/lib/pgcluster.sh and scripts/db, on clusters of the tests' own: a
// start killed in the middle, a library the server cannot load, the load logins a killed load
// left, and, run as root, the links the server's user may plant where root acts.
#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string source() { return std::getenv("ZEPIK_SOURCE_DIR"); }

// A bash script run in a session of its own with the loader's functions sourced; $1... are its
// arguments.
class Script {
public:
    Script(const std::string &text, const std::vector<std::string> &args)
    {
        std::vector<std::string> argv = {"bash", "-c", "source \"$0\" || exit 99\n" + text,
                                         source() + "/scripts/lib/pgcluster.sh"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char *> pointers;
        for (auto &a : argv)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        const int failed = posix_spawnp(&pid_, "bash", &actions, &attributes, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(out[1]);
        output_ = out[0];
        if (failed)
            throw std::runtime_error("cannot run bash");
    }
    Script(const Script &) = delete;
    Script &operator=(const Script &) = delete;
    ~Script()
    {
        if (pid_ > 0) {
            kill();
            finish();
        }
        ::close(output_);
    }

    // SIGKILL to the whole session, as a closed terminal sends it.
    void kill() { ::kill(-pid_, SIGKILL); }

    // Waits for the end; true when it ended with status 0.
    bool finish()
    {
        char buffer[512];
        for (ssize_t n; (n = ::read(output_, buffer, sizeof buffer)) > 0;)
            said_.append(buffer, static_cast<size_t>(n));
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    const std::string &said() const { return said_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string said_;
};

// Runs a script to its end; what it said goes into the failure of a check that uses it.
bool run(const std::string &text, const std::vector<std::string> &args, std::string *said = nullptr)
{
    Script script(text, args);
    const bool ok = script.finish();
    if (said)
        *said = script.said();
    else if (!ok)
        ADD_FAILURE() << script.said();
    return ok;
}

std::string randomPassword()
{
    std::random_device random;
    return "t" + std::to_string(random()) + std::to_string(random());
}

// A folder of root's that the server's user may pass through, as scripts/testdb makes one.
std::string clusterFolder(const std::string &prefix)
{
    const std::string folder = testkit::scratchFolder(prefix);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::replace);
    return folder;
}

bool waitFor(const std::string &path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!fs::exists(path))
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return true;
}

// The loader's view of a cluster in FOLDER: $1 the folder, $2 its port, $3 its password.
const char *const Cluster = "DATA=$1/data SOCK=$1/run PORT=$2 PW=$3\n";

// A start killed while initdb fills the cluster (here once it has written the version file,
// which an earlier start took for a whole cluster) leaves nothing the next start takes for one,
// nor the superuser's password in a file.
TEST(Start, KilledInInitdbTheNextStartMakesTheClusterWhole)
{
    const std::string folder = clusterFolder("killedinitdb"), marks = folder + "/marks";
    fs::create_directory(marks);
    fs::permissions(marks, fs::perms::all);
    const std::string bin = folder + "/bin";
    fs::create_directory(bin);
    std::ofstream(bin + "/initdb") << R"(#!/bin/bash
# initdb that writes the version file, as initdb does first, and waits to be killed
marks=$(dirname "$0")/../marks
for a; do case $a in --pwfile=*) echo "${a#--pwfile=}" >"$marks/pwfile" ;; esac; done
while [ "$1" != -D ]; do shift; done
mkdir -p "$2" && echo 15 >"$2/PG_VERSION" && touch "$marks/killhere" && exec sleep 300
)";
    fs::permissions(bin + "/initdb", fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
    const std::string password = randomPassword();
    {
        Script killed(std::string(Cluster) + "PGBIN=$4 cluster_init \"$DATA\" \"$SOCK\" \"$PW\"",
                      {folder, "0", password, bin});
        ASSERT_TRUE(waitFor(marks + "/killhere")) << "the start never reached initdb";
        killed.kill();
        killed.finish();
    }
    std::string pwfile;
    std::getline(std::ifstream(marks + "/pwfile"), pwfile);
    EXPECT_FALSE(fs::is_regular_file(pwfile)) << pwfile << ": the superuser's password stays in a file";

    EXPECT_TRUE(run(std::string(Cluster) +
                        "cluster_init \"$DATA\" \"$SOCK\" \"$PW\" --no-sync && PORT=$(pick_free_port) && "
                        "cluster_start \"$DATA\" \"$SOCK\" \"$PORT\" \"$1/log\" && su_psql -d postgres -c 'select 1'; "
                        "status=$?; cluster_stop \"$DATA\" immediate; exit $status",
                    {folder, "", password}));
}

// A cluster of the tests' own, started once for the tests that follow: they do what the fixture's
// cluster, shared by every test program, must not see done.
class OwnCluster : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = clusterFolder("owncluster");
        password_ = randomPassword();
        std::string said;
        if (run(std::string(Cluster) + "cluster_init \"$DATA\" \"$SOCK\" \"$PW\" --no-sync >/dev/null && "
                                       "PORT=$(pick_free_port) && cluster_start \"$DATA\" \"$SOCK\" \"$PORT\" "
                                       "\"$1/log\" && echo \"$PORT\"",
                {folder_, "", password_}, &said))
            port_ = said.substr(0, said.find('\n'));
        else
            std::fprintf(stderr, "%s", said.c_str());
    }
    static void TearDownTestSuite() { run("cluster_stop \"$1/data\" immediate", {folder_}); }
    void SetUp() override { ASSERT_FALSE(port_.empty()) << "the tests' own cluster did not start"; }

    // Runs a script with the loader's view of this cluster.
    static bool script(const std::string &text, std::string *said = nullptr)
    {
        return run(Cluster + text, {folder_, port_, password_}, said);
    }
    static std::string sql(const std::string &database, const std::string &query)
    {
        std::string said;
        script("su_psql -d " + database + " -tA <<'SQL'\n" + query + "\nSQL", &said);
        return said.substr(0, said.find_last_not_of('\n') + 1);
    }

    static inline std::string folder_, password_, port_;
};

// A library the server cannot load is refused with what the server says of it, and the running
// server keeps its copy: a new session still loads it. Nor does the trial touch the server's
// sessions, which a library cut short would have brought down with the session it was loaded in.
TEST_F(OwnCluster, RefusesALibraryTheServerCannotLoad)
{
    const std::string built = std::string(std::getenv("ZEPIK_BINARY_DIR")) + "/db/zepik_oci.so";
    const std::string broken = testkit::scratchFolder("brokenlibrary");
    std::unique_ptr<PGconn, decltype(&PQfinish)> session(
        PQconnectdb(("host='" + folder_ + "/run' port='" + port_ + "' user='postgres' password='" + password_ +
                     "' dbname='postgres'")
                        .c_str()),
        &PQfinish);
    ASSERT_EQ(PQstatus(session.get()), CONNECTION_OK) << PQerrorMessage(session.get());
    struct Case {
        const char *what;
        std::size_t bytes;  // of the built library's
        const char *says;
    } const cases[] = {{"an empty file", 0, "file too short"}, {"a file cut short", 4096, "zepik_oci.so"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string library = broken + "/zepik_oci.so";
        fs::copy_file(built, library, fs::copy_options::overwrite_existing);
        fs::resize_file(library, c.bytes);
        std::string said;
        EXPECT_FALSE(script("SERVER_LIBRARY=" + library + " install_server_library \"$DATA\"", &said));
        EXPECT_NE(said.find("cannot use the library " + library + ", and keeps the copy it has: "), std::string::npos)
            << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_TRUE(script("su_psql -d postgres -c \"load 'zepik_oci'\"")) << "a new session loads the server's copy";
        EXPECT_FALSE(fs::exists(folder_ + "/lib/zepik_oci.so.new"));
        std::unique_ptr<PGresult, decltype(&PQclear)> alive(PQexec(session.get(), "select 1"), &PQclear);
        EXPECT_EQ(PQresultStatus(alive.get()), PGRES_TUPLES_OK) << PQerrorMessage(session.get());
    }
}

// A load killed before it dropped its login (on either database) leaves the login; the next
// start drops it, with what it made handed to the schema owner.
TEST_F(OwnCluster, AStartDropsTheLoadLoginsThatKilledLoadsLeft)
{
    const char *const databases[] = {"owncluster_a", "owncluster_b"};
    ASSERT_TRUE(script(R"(su_psql -d postgres -c 'create role "DEVELOPER"; create role "UVOZ_DNEVNIKA"')"));
    for (const std::string database : databases) {
        ASSERT_TRUE(script("su_psql -d postgres -c 'create database " + database + "' && su_psql -d " + database +
                           " -c 'create schema developer authorization \"DEVELOPER\"'"));
        // the load makes a table and is killed before it drops its login
        Script killed(std::string(Cluster) + R"(killed_load() {
  data_psql -d "$DATA_DB" -c 'create table developer.left_behind (a int)' && kill -9 0
}
with_data_login "$4" --demo killed_load)",
                      {folder_, port_, password_, database});
        killed.finish();
    }
    ASSERT_EQ(sql("postgres", "select count(*) from pg_roles where rolname like 'zepik_load_%'"), "2")
        << "each killed load left its login";

    EXPECT_TRUE(script("drop_stale_load_logins"));

    EXPECT_EQ(sql("postgres", "select count(*) from pg_roles where rolname like 'zepik_load_%'"), "0");
    for (const std::string database : databases)
        EXPECT_EQ(sql(database, "select tableowner from pg_tables where tablename = 'left_behind'"), "DEVELOPER")
            << database;
}

// Every scripts/run starts the database again, over the server the first start left running,
// which must hold nothing that keeps the next start waiting.
TEST(Start, AStartOverTheRunningServerGoesThrough)
{
    const std::string folder = clusterFolder("again"), home = folder + "/home";
    fs::create_directory(home);
    EXPECT_TRUE(run(R"(export HOME=$1; unset XDG_DATA_HOME
server=$("$ZEPIK_ROOT/scripts/db" folder)
trap '"$ZEPIK_ROOT/scripts/db" stop >/dev/null; rm -rf "$server"' EXIT
export ZEPIK_DB_PORT=$(pick_free_port)
"$ZEPIK_ROOT/scripts/db" start >/dev/null && timeout 120 "$ZEPIK_ROOT/scripts/db" start)",
                    {home}));
}

// Run as root from a folder the server's user may not enter (root's home), a cluster is made,
// started and stopped without a word of that folder in what the start prints: its callers read
// the port from it.
TEST(Start, AsRootFromAFolderTheServersUserCannotEnter)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the server runs as another user only when root starts it";
    const std::string folder = clusterFolder("closed"), closed = folder + "/closed";
    fs::create_directory(closed);
    fs::permissions(closed, fs::perms::owner_all, fs::perm_options::replace);
    std::string said;
    EXPECT_TRUE(
        run(std::string("cd \"$4\" && ") + Cluster +
                "cluster_init \"$DATA\" \"$SOCK\" \"$PW\" --no-sync >/dev/null && PORT=$(pick_free_port) && "
                "cluster_start \"$DATA\" \"$SOCK\" \"$PORT\" \"$1/log\" && su_psql -d postgres -tAc 'select 1'; "
                "status=$?; cluster_stop \"$DATA\" immediate; exit $status",
            {folder, "", randomPassword(), closed}, &said))
        << said;
    EXPECT_EQ(said, "1\n");
}

// Run as root, scripts/db finds the cluster's folder of an earlier version, which the server's
// user owned, and in it a link that user put in place of a folder or file root acts on, to a
// folder or file of root's. The start says so and stops; nothing of root's changes.
TEST(Start, AsRootFollowsNoLinkTheServersUserPlants)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "scripts/db acts as root only when run as root";
    const std::string folder = clusterFolder("links"), home = folder + "/home";
    fs::create_directory(home);
    for (const char *planted : {"lib", "run", "postgresql.log"}) {
        SCOPED_TRACE(planted);
        const bool file = std::string(planted) == "postgresql.log";
        // root's own, which the link leads to
        const std::string target = folder + "/roots" + (file ? ".txt" : "");
        if (file) {
            std::ofstream(target) << "root's\n";
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        } else {
            fs::create_directory(target);
            fs::permissions(target, fs::perms::owner_all, fs::perm_options::replace);
        }
        struct stat before {};
        ::lstat(target.c_str(), &before);
        std::string said;
        const bool started = run(R"(export HOME=$1; unset XDG_DATA_HOME
server=$("$ZEPIK_ROOT/scripts/db" folder)
trap '"$ZEPIK_ROOT/scripts/db" stop >/dev/null; rm -rf "$server"' EXIT
mkdir -p "$server" && chown "$PG_OS_USER": "$server" && chmod 700 "$server" &&
  runuser -u "$PG_OS_USER" -- ln -s "$3" "$server/$2" &&
  ZEPIK_DB_PORT=$(pick_free_port) "$ZEPIK_ROOT/scripts/db" start)",
                                 {home, planted, target}, &said);
        EXPECT_FALSE(started) << said;
        EXPECT_NE(said.find(std::string(planted) + " is a link (to " + target + ")"), std::string::npos) << said;
        struct stat after {};
        ::lstat(target.c_str(), &after);
        EXPECT_EQ(after.st_uid, 0u);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (file) {
            std::string text;
            std::getline(std::ifstream(target), text);
            EXPECT_EQ(text, "root's");
        } else {
            EXPECT_TRUE(fs::is_empty(target));
        }
        fs::remove_all(target);
    }
}

}  // namespace
