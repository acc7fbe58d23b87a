// The tests' cluster of scripts/testdb kept for a folder, as scripts/bench keeps its own in its
// build folder.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Run as root, the server runs as another user, who may not enter root's folders: a cluster kept
// for a build folder in root's home (here a folder of root's alone) lives where that user may
// work, and starts.
TEST(TestCluster, AKeptClusterStartsForAFolderTheServersUserCannotEnter)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the server runs as another user only when root starts it";
    const std::string closed = testkit::scratchFolder("closedbuild"), state = closed + "/benchdb.env";
    const std::string testdb = scripttest::sourcePath("scripts/testdb");
    const scripttest::Ran started = scripttest::runBash(testdb, {"start", state, closed + "/benchdb"});
    const std::string kept = testkit::readKeyValueFile(state)["DIR"];
    const scripttest::Ran stopped = scripttest::runBash(testdb, {"stop", state});
    EXPECT_EQ(started.status, 0) << started.said;
    EXPECT_EQ(stopped.status, 0) << stopped.said;
    ASSERT_FALSE(kept.empty());
    std::filesystem::remove_all(kept);
}

}  // namespace
