// The main() of every test program: widgets always run offscreen, and printing goes to the
// test scheduler when the program runs beside it.
#include "platform/testkit/testcups.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::useTestScheduler();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
