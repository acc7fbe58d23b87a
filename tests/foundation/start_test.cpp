// A cluster's start by scripts/lib/pgcluster.sh and scripts/db, on clusters of the tests' own: a
// start killed in the middle, a library the server cannot load or read, the load logins a killed
// load left, and, run as root, the links the server's user may plant where root acts.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string source() { return std::getenv("ZEPIK_SOURCE_DIR"); }

// A bash script run in a session of its own with the loader's functions sourced; $1... are its
// arguments.
class Script : public scripttest::Bash {
public:
    Script(const std::string &text, const std::vector<std::string> &args) : Bash(arguments(text, args)) {}

private:
    static std::vector<std::string> arguments(const std::string &text, const std::vector<std::string> &args)
    {
        std::vector<std::string> arguments = {"-c", "source \"$0\" || exit 99\n" + text,
                                              source() + "/scripts/lib/pgcluster.sh"};
        arguments.insert(arguments.end(), args.begin(), args.end());
        return arguments;
    }
};

// Runs a script to its end; what it said goes into the failure of a check that uses it.
bool run(const std::string &text, const std::vector<std::string> &args, std::string *said = nullptr)
{
    Script script(text, args);
    const bool ok = script.finish() == 0;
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

std::string builtLibrary() { return std::string(std::getenv("ZEPIK_BINARY_DIR")) + "/db/zepik_oci.so"; }

// A library the server loads as it loads the built one, but another file: the built one with bytes
// after its end, which a start takes for a new build to check.
std::string changedLibrary()
{
    const std::string library = testkit::scratchFolder("changedlibrary") + "/zepik_oci.so";
    fs::copy_file(builtLibrary(), library);
    std::ofstream(library, std::ios::app) << "changed";
    return library;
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
    scripttest::writeProgram(bin + "/initdb", R"(#!/bin/bash
# initdb that writes the version file, as initdb does first, and waits to be killed
marks=$(dirname "$0")/../marks
for a; do case $a in --pwfile=*) echo "${a#--pwfile=}" >"$marks/pwfile" ;; esac; done
while [ "$1" != -D ]; do shift; done
mkdir -p "$2" && echo 15 >"$2/PG_VERSION" && touch "$marks/killhere" && exec sleep 300
)");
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
    const std::string built = builtLibrary();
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

// A copy of the library the server can no longer read, or that no longer is the build's, is put
// right by the next start, whose new sessions load it again.
TEST_F(OwnCluster, PutsRightACopyTheServerCannotUse)
{
    const std::string lib = folder_ + "/lib", copy = lib + "/zepik_oci.so";
    struct Case {
        const char *what;
        std::function<void()> spoil;
    } const cases[] = {
        {"a copy no one may read", [&] { fs::permissions(copy, fs::perms::none, fs::perm_options::replace); }},
        {"a folder only its owner may enter",
         [&] { fs::permissions(lib, fs::perms::owner_all, fs::perm_options::replace); }},
        // put in its place: cut short where it lies, it would bring down a session that has it loaded
        {"a copy cut short",
         [&] {
             fs::copy_file(copy, copy + ".cut");
             fs::resize_file(copy + ".cut", 4096);
             fs::rename(copy + ".cut", copy);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        EXPECT_TRUE(script("install_server_library \"$DATA\""));
        EXPECT_TRUE(script("su_psql -d postgres -c \"load 'zepik_oci'\"")) << "a new session loads the server's copy";
    }
}

// A start killed while a throwaway process of the server loads the new library leaves what the
// next start removes, and nothing in the caller's temporary folder.
TEST_F(OwnCluster, NothingOfAKilledLibraryCheckStays)
{
    const std::string bin = folder_ + "/bin", marks = folder_ + "/marks", temporary = folder_ + "/tmp";
    for (const auto &made : {bin, marks, temporary})
        fs::create_directory(made);
    fs::permissions(marks, fs::perms::all);
    fs::permissions(temporary, fs::perms::all | fs::perms::sticky_bit);
    // the server's program, which marks that the check has begun and waits to be killed
    scripttest::writeProgram(bin + "/postgres",
                             "#!/bin/bash\ntouch \"$(dirname \"$0\")/../marks/killhere\" && exec sleep 300\n");
    {
        Script killed(std::string(Cluster) + "PGBIN=$4 SERVER_LIBRARY=$5 TMPDIR=$6 install_server_library \"$DATA\"",
                      {folder_, port_, password_, bin, changedLibrary(), temporary});
        ASSERT_TRUE(waitFor(marks + "/killhere")) << "the start never reached the check";
        killed.kill();
        killed.finish();
    }
    EXPECT_TRUE(script("install_server_library \"$DATA\""));
    EXPECT_FALSE(fs::exists(folder_ + "/data.check"));
    EXPECT_FALSE(fs::exists(folder_ + "/lib/zepik_oci.so.new"));
    EXPECT_TRUE(fs::is_empty(temporary));
    fs::remove_all(bin);
}

// The superuser's password that no longer matches the cluster's is said to be the failure, where a
// new library is checked, and not the library.
TEST_F(OwnCluster, APasswordThatDoesNotMatchIsNotTheLibrarysFault)
{
    std::string said;
    EXPECT_FALSE(run(std::string(Cluster) + "SERVER_LIBRARY=$4 install_server_library \"$DATA\"",
                     {folder_, port_, "not" + password_, changedLibrary()}, &said));
    EXPECT_NE(said.find("password authentication failed"), std::string::npos) << said;
    EXPECT_EQ(said.find("cannot use the library"), std::string::npos) << said;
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

// A first start that cannot give the server its library (here an empty file) says so and leaves
// no server running.
TEST(Start, AServerThatCannotHaveTheLibraryIsNotLeftRunning)
{
    const std::string folder = clusterFolder("nolibrary"),
                      empty = testkit::scratchFolder("emptylibrary") + "/zepik_oci.so";
    std::ofstream(empty).flush();
    std::string said;
    EXPECT_FALSE(run(std::string(Cluster) +
                         "cluster_init \"$DATA\" \"$SOCK\" \"$PW\" --no-sync >/dev/null || exit 99\n"
                         "SERVER_LIBRARY=$4 cluster_start \"$DATA\" \"$SOCK\" \"$(pick_free_port)\" \"$1/log\"\n"
                         "status=$?\n"
                         "if cluster_running \"$DATA\"; then echo left running; cluster_stop \"$DATA\" immediate; fi\n"
                         "exit $status",
                     {folder, "", randomPassword(), empty}, &said));
    EXPECT_NE(said.find("cannot use the library " + empty), std::string::npos) << said;
    EXPECT_EQ(said.find("left running"), std::string::npos) << said;
}

// scripts/db as a user meets it: a first start, from a shell whose temporary folder is the
// user's alone (the server's user, where root starts it, may not enter it), makes the database
// with the demo and the server's division, and leaves no FATAL line in the server's log. Every
// scripts/run starts the database again, over the server the first start left running, which
// must hold nothing that keeps the next start waiting. A start whose kept superuser password no
// longer matches the cluster's says so.
TEST(Start, TheLocalDatabaseFromItsFirstStart)
{
    const std::string folder = clusterFolder("again"), home = folder + "/home", temporary = folder + "/tmp";
    fs::create_directory(home);
    fs::create_directory(temporary);
    fs::permissions(temporary, fs::perms::owner_all, fs::perm_options::replace);
    std::string said;
    run(R"sh(export HOME=$1 TMPDIR=$2; unset XDG_DATA_HOME
db() { "$ZEPIK_ROOT/scripts/db" "$@"; }
server=$(db folder)
trap 'db stop >/dev/null; rm -rf "$server"' EXIT
export ZEPIK_DB_PORT=$(pick_free_port)
db start >/dev/null || exit 1
DATA=$server/pgdata SOCK=$server/run PORT=$ZEPIK_DB_PORT PW=$(<"$HOME/.local/share/zepik/superuser.password")
su_psql -d zepik -tAc "select 'persons ' || count(*) from developer.osiguranici"
su_psql -d zepik -tAc "select 'a third is ' || (1 operator(zepik_oci./) 3)"
echo "FATAL lines: $(grep -c FATAL "$server/postgresql.log")"
# a start that waits for something the first left holding would wait for ever: bounded well
# past what a start over an up-to-date database takes on busy cores, and named when it ends so
if timeout 200 "$ZEPIK_ROOT/scripts/db" start >/dev/null; then echo "started again"
elif [ $? = 124 ]; then echo "the second start still waited after 200 s"; fi
echo "not$PW" >"$HOME/.local/share/zepik/superuser.password"
db start
echo "with another password: $?")sh",
        {home, temporary}, &said);
    const auto says = [&](const std::string &words) { return said.find(words) != std::string::npos; };
    EXPECT_FALSE(says("persons 0")) << said;
    EXPECT_TRUE(says("persons ")) << said;
    EXPECT_TRUE(says("a third is 0.3333333333333333333333333333333333333333\n")) << said;
    EXPECT_TRUE(says("FATAL lines: 0\n")) << said;
    EXPECT_TRUE(says("started again\n")) << said;
    EXPECT_TRUE(says("password authentication failed")) << said;
    EXPECT_FALSE(says("with another password: 0")) << said;
    EXPECT_FALSE(says("restarting")) << said;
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
