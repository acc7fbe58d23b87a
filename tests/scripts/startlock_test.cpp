// Two starts of the local database for one data folder (scripts/db start): the second waits for the
// first's lock, and says so while it waits.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The test holds the lock a start takes, as the first start does: the second says at once what it
// waits for, and again while it still waits. It is ended before the lock goes.
TEST(StartLock, AStartWaitingForAnothersLockSaysSoWhileItWaits)
{
    const std::string data = testkit::scratchFolder("startlock"), base = data + "/zepik";
    std::filesystem::create_directory(base);
    const int lock = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    {
        scripttest::Bash second({scripttest::sourcePath("scripts/db"), "start"}, {"XDG_DATA_HOME=" + data});
        EXPECT_TRUE(
            second.waitToSay("db: waiting for another start of the local database in " + base, std::chrono::minutes(2)))
            << second.said();
        EXPECT_TRUE(second.waitToSay("db: still waiting for the other start of " + base, std::chrono::minutes(2)))
            << second.said();
    }
    ::close(lock);
}

}  // namespace
