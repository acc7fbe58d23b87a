// The demo server's reports, as every scripts/db start puts them into its shares
// (scripts/lib/demofolders.sh): what a start cut short left is written again, what an operator
// changed is kept.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string content(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DemoFolders, AReportCutShortIsWrittenAgainAndAnOperatorsIsKept)
{
    const std::string base = testkit::scratchFolder("demofolders");
    const std::string start = base + "/start.sh";
    scripttest::writeProgram(start, "source " + scripttest::sourcePath("scripts/lib/failures.sh") + "\nsource " +
                                        scripttest::sourcePath("scripts/lib/demofolders.sh") +
                                        "\ndemo_folders \"$1\"\n");
    ASSERT_EQ(scripttest::runBash(start, {base}).status, 0);

    const std::string demo = scripttest::sourcePath("db/demo/izvjestaji"), reports = base + "/net/localhost/Izvjestaji";
    struct Case {
        const char *what, *report;
        std::string left;  // what the report holds before the next start
        bool written;      // whether that start writes the demo's again
    } const cases[] = {
        {"empty", "Kartice GK/Kartica komitenta.izv", "", true},
        {"cut short", "Doznake o bolovanjima/Bolovanja.izv",
         content(demo + "/Doznake o bolovanjima/Bolovanja.izv").substr(0, 300), true},
        {"missing", "Ostali dokumenti/Dokumenti po vrstama.izv", "", true},
        {"an operator's", "Izvjestaji o obveznicima/Spisak obveznika po opcinama.izv", "[VESK]\r\nmoj izvjestaj\r\n",
         false},
    };
    for (const auto &c : cases) {
        if (std::string(c.what) == "missing")
            fs::remove(reports + "/" + c.report);
        else
            std::ofstream(reports + "/" + c.report, std::ios::binary | std::ios::trunc) << c.left;
    }
    const scripttest::Ran again = scripttest::runBash(start, {base});
    EXPECT_EQ(again.status, 0) << again.said;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(content(reports + "/" + c.report), c.written ? content(demo + "/" + c.report) : c.left);
    }
}

}  // namespace
