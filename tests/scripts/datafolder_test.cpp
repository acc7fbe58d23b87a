// The data folder scripts/db takes ($XDG_DATA_HOME/zepik): the user's alone, on a way no one else
// can change.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Root's data folder in a folder anyone may write (as /tmp), where user nobody made it first, with
// a superuser password of his and a link of the demo's shares to a folder of root's, or a way to
// it that nobody made or may change: the start says why and stops, makes no cluster for it, and
// changes nothing there (the folders' listing, with each entry's owner, mode, size and time, stays
// as it was).
TEST(DataFolder, RootTakesNoneAnotherUserMadeOrCanChange)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's folders are made as root";
    const std::string place = testkit::scratchFolder("datafolder");
    fs::permissions(place, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::replace);
    const scripttest::Ran made = scripttest::runBash("-c", {R"sh(set -e; cd "$0"
mkdir -m 1777 open && mkdir -m 777 wide && mkdir -m 700 roots
runuser -u nobody -- bash -c 'set -e; umask 022
  mkdir -p open/share/zepik/net
  echo nobodys >open/share/zepik/superuser.password
  ln -s "$PWD/roots" open/share/zepik/net/localhost
  cp -a open/share/zepik open/zepik
  ln -s "$PWD/roots" open/link')sh",
                                                            place});
    ASSERT_EQ(made.status, 0) << made.said;
    const auto listing = [&] {
        return scripttest::runBash("-c", {"find \"$0\" -printf '%p %u %m %s %T@ %l\\n' | sort", place}).said;
    };
    const std::string before = listing();
    struct Case {
        std::string home, says;
    } const cases[] = {
        {place + "/open", place + "/open/zepik belongs to nobody"},
        {place + "/open/share", place + "/open/share belongs to nobody"},
        {place + "/open/link", place + "/open/link is a link of nobody's (to " + place + "/roots)"},
        {place + "/wide", "others may write " + place + "/wide;"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.home);
        const scripttest::Ran start =
            scripttest::runBash("-c", {R"sh(source "$ZEPIK_SOURCE_DIR/scripts/lib/pgcluster.sh"
export XDG_DATA_HOME=$0 ZEPIK_DB_PORT=$(pick_free_port)
server=$("$ZEPIK_SOURCE_DIR/scripts/db" folder)
trap '"$ZEPIK_SOURCE_DIR/scripts/db" stop >/dev/null; rm -rf "$server"' EXIT
"$ZEPIK_SOURCE_DIR/scripts/db" start
echo "start: $?"
[ -e "$server" ] && echo "a cluster's folder: $server")sh",
                                       c.home});
        EXPECT_TRUE(start.said.find("db: the data folder " + c.home + "/zepik is not yours alone: " + c.says) !=
                    std::string::npos)
            << start.said;
        EXPECT_NE(start.said.find("start: 1\n"), std::string::npos) << start.said;
        EXPECT_EQ(start.said.find("a cluster's folder"), std::string::npos) << start.said;
        EXPECT_EQ(listing(), before);
    }
}

}  // namespace
