// The main() of every test program: widgets always run offscreen, and printing goes to the
// test scheduler when the program runs beside it.
#include "platform/testkit/testcups.h"
#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    testkit::dropMadeDatabasesAtExit();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::useTestScheduler();
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // a failed test's data stays for a look until the run's cluster is removed
    if (failed)
        testkit::keepMadeDatabases();
    return failed;
}
