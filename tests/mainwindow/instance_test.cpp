#include "platform/core/files.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/misc.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program's lock and socket live in the user's data folder: these tests give the user one
// of their own (XDG_DATA_HOME, which the program started below reads too), so that neither a
// copy the developer runs nor another test run meets them.
class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        const char *previous = std::getenv("XDG_DATA_HOME");
        previousXdg_ = previous ? previous : "";
        hadXdg_ = previous != nullptr;
        ::setenv("XDG_DATA_HOME", testkit::scratchFolder("instance").c_str(), 1);
        previousData_ = SetDataFolder("");
    }
    void TearDown() override
    {
        SetDataFolder(previousData_);
        if (hadXdg_)
            ::setenv("XDG_DATA_HOME", previousXdg_.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    std::string previousXdg_;
    bool hadXdg_ = false;
    String previousData_;
};

}  // namespace

// A second program started while this process holds the program's lock asks it to come to the
// front and ends by itself, without a window.
TEST_F(SingleInstance, SecondCopyRestoresTheFirstAndEnds)
{
    TSingleInstance first("ZEPIK_glavna_aplikacija", "ZEPIK_restore_main");
    ASSERT_TRUE(first.Acquire(200));
    int restores = 0;
    first.OnMessage = [&](TObject *) { ++restores; };

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(ZEPIK_APP, ZEPIK_APP, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    for (int i = 0; i < 500 && ::waitpid(child, &status, WNOHANG) == 0; ++i)
        testkit::pump(10);
    testkit::pump(50);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(restores, 1);
}

// Another user's copy (another data folder) takes a lock of its own and signals nobody; a
// later copy of the first user still finds the first.
TEST_F(SingleInstance, CopiesOfOtherUsersNeverMeet)
{
    TSingleInstance first("ZEPIK_glavna_aplikacija", "ZEPIK_restore_main");
    ASSERT_TRUE(first.Acquire(200));
    int restores = 0;
    first.OnMessage = [&](TObject *) { ++restores; };
    const String firstUser = DataFolder();

    SetDataFolder(String(testkit::scratchFolder("instance-other")));
    TSingleInstance otherUser("ZEPIK_glavna_aplikacija", "ZEPIK_restore_main");
    EXPECT_TRUE(otherUser.Acquire(200));
    testkit::pump(50);
    EXPECT_EQ(restores, 0);

    SetDataFolder(firstUser);
    TSingleInstance again("ZEPIK_glavna_aplikacija", "ZEPIK_restore_main");
    EXPECT_FALSE(again.Acquire(200));
    for (int i = 0; i < 50 && restores == 0; ++i)
        testkit::pump(10);
    EXPECT_EQ(restores, 1);
}

// A copy that ends without tidying up (killed, crashed) frees the lock as it ends, and what was
// left in the lock file (here the text of an older lock naming a process that still runs) stops
// no later copy.
TEST_F(SingleInstance, ACopyThatWasKilledStopsNoLaterCopy)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TSingleInstance held("ZEPIK_glavna_aplikacija", "ZEPIK_restore_main");
        const char took = held.Acquire(200) ? 'y' : 'n';
        if (::write(ready[1], &took, 1) == 1)
            ::pause();  // until killed
        ::_exit(0);
    }
    ::close(ready[1]);
    char took = 0;
    EXPECT_EQ(::read(ready[0], &took, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(took, 'y');
    {
        TSingleInstance meanwhile("ZEPIK_glavna_aplikacija", "ZEPIK_restore_main");
        EXPECT_FALSE(meanwhile.Acquire(50));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    std::ofstream(GetTempPath().toUtf8() + "ZEPIK_glavna_aplikacija.lock") << ::getpid() << "\nzepik\n";
    TSingleInstance next("ZEPIK_glavna_aplikacija", "ZEPIK_restore_main");
    EXPECT_TRUE(next.Acquire(200));
}
