// The developer's tool: measures in every unit and text in lines, from the command line.
#include "commands.h"

#include <gtest/gtest.h>

namespace {

using Result = CommandResult;

TEST(Repdemo, ShowsAMeasureInEveryUnit)
{
    const Result result = repdemo("units 25400 thousandths");
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.output, "thousandths     25400\n"
                          "inches          1.0000\n"
                          "millimetres     25.400\n"
                          "screen pixels   96\n"
                          "printer pixels  96\n");
    EXPECT_NE(repdemo("units 1.5 inches").output.find("thousandths     38100\n"), std::string::npos);
}

TEST(Repdemo, WrapsTextIntoPages)
{
    const Result result = repdemo("wrap --width 20 --height 10 'one two three four five six seven eight nine ten'");
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.output.rfind("--- page 1\n", 0), 0u);
    EXPECT_NE(result.output.find("--- page 2\n"), std::string::npos);
    EXPECT_NE(result.output.find("ten\n"), std::string::npos);
}

TEST(Repdemo, RefusesWhatItDoesNotKnow)
{
    for (const char *arguments : {"", "print", "units 12 furlongs", "wrap --width", "page", "page --dpi 5 x"})
        EXPECT_EQ(repdemo(arguments).code, 2) << arguments;
}

}  // namespace
