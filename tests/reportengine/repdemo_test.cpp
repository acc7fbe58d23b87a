// The developer's tool: measures in every unit and text in lines, from the command line.
#include "commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

TEST(Repdemo, PrintsAGroupedReportToPdf)
{
    const auto folder = std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine";
    std::filesystem::create_directories(folder);
    const Result result = repdemo("report " + (folder / "report").string());
    ASSERT_EQ(result.code, 0);
    // Three cantons over three pages; the canton that goes on over a page is named again there.
    EXPECT_NE(result.output.find("--- page 3 of 3\n"), std::string::npos);
    EXPECT_NE(result.output.find("--- page 2 of 3\nOpćina\nPrezime i ime\nDoprinos\nTuzlanski kanton\n"),
              std::string::npos);
    // Each canton ends with its count of persons and sum of contributions, each page with its number.
    EXPECT_NE(result.output.find("Kraj grupe:\nKanton Sarajevo\n24\n3060\n"), std::string::npos);
    EXPECT_NE(result.output.find("\nPage 2 of 3\n"), std::string::npos);
    EXPECT_NE(result.output.find("Kraj izvještaja\n"), std::string::npos);
    std::ifstream pdf(folder / "report.pdf", std::ios::binary);
    std::string signature(4, '\0');
    pdf.read(signature.data(), 4);
    EXPECT_EQ(signature, "%PDF");
}

TEST(Repdemo, RefusesWhatItDoesNotKnow)
{
    for (const char *arguments : {"", "print", "units 12 furlongs", "wrap --width", "page", "page --dpi 5 x", "report",
                                  "report x --preview", "report --group OPCINA x"})
        EXPECT_EQ(repdemo(arguments).code, 2) << arguments;
}

}  // namespace
