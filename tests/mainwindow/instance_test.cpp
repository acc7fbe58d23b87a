#include "platform/testkit/uiapp.h"
#include "platform/ui/misc.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

// A second program started while this process holds the program's lock asks it to come to the
// front and ends by itself, without a window.
TEST(SingleInstance, SecondCopyRestoresTheFirstAndEnds)
{
    testkit::uiApplication();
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
