/*
 * Tries the system functions on the running process itself, with a second thread, joined at once,
 * wherever the answer depends on who is calling.
 */
#include "platform/core/system.h"
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(System, ProcessAndMachine)
{
    EXPECT_NE(Pos("test_platform_core", ParamStr(0)), 0);
    // An index one past the last argument gives an empty string, not an error.
    EXPECT_EQ(ParamStr(ParamCount() + 1), String());
    EXPECT_TRUE(SetEnvironmentVariable("ZEPIK_TEST_NLS", "CROATIAN_CROATIA.EE8MSWIN1250"));
    EXPECT_EQ(GetEnvironmentVariable("ZEPIK_TEST_NLS"), String("CROATIAN_CROATIA.EE8MSWIN1250"));
    EXPECT_EQ(GetEnvironmentVariable("ZEPIK_TEST_UNSET"), String());
    EXPECT_FALSE(GetHostName().IsEmpty());
    const String ip = GetLocalIPv4Address();
    // The address differs from machine to machine, so only its three dots are checked.
    int parts = 0;
    for (char16_t c : ip.utf16())
        parts += c == u'.';
    EXPECT_EQ(parts, 3) << ip;

    const auto before = GetTickCount();
    Sleep(20);
    EXPECT_GE(GetTickCount() - before, 20u);
}

TEST(System, MainThreadAndCriticalSection)
{
    EXPECT_TRUE(IsMainThread());
    // Starts as true so that the check fails unless the thread really stores false.
    bool other = true;
    std::thread([&] { other = IsMainThread(); }).join();
    EXPECT_FALSE(other);

    TCriticalSection section;
    section.Enter();
    section.Enter();  // the same thread may enter again
    // TryEnter has to come from another thread, since the owner would simply get in again.
    bool entered = true;
    std::thread([&] { entered = section.TryEnter(); }).join();
    EXPECT_FALSE(entered);
    // Each Enter needs its own Leave, so two are due.
    section.Leave();
    section.Leave();
}

}  // namespace
