// The demo server's reports, as every scripts/db start puts them into its shares
// (scripts/lib/demofolders.sh): what a start cut short left is written again, what an operator
// changed is kept, and a start killed in the middle of it leaves what the next makes whole.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/utsname.h>

namespace {

namespace fs = std::filesystem;

std::string content(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A script that makes the demo folders under the data folder $1, as a start does.
std::string startScript(const std::string &folder)
{
    const std::string start = folder + "/start.sh";
    scripttest::writeProgram(start, "source " + scripttest::sourcePath("scripts/lib/failures.sh") + "\nsource " +
                                        scripttest::sourcePath("scripts/lib/demofolders.sh") +
                                        "\ndemo_folders \"$1\"\n");
    return start;
}

const std::string Demo = scripttest::sourcePath("db/demo/izvjestaji");

// The demo's reports that SHARE lacks or holds otherwise.
std::vector<std::string> notAsTheDemos(const std::string &share)
{
    std::vector<std::string> differ;
    for (const auto &entry : fs::recursive_directory_iterator(Demo))
        if (entry.is_regular_file()) {
            const std::string name = fs::relative(entry.path(), Demo).string();
            if (!fs::is_regular_file(share + "/" + name) || content(share + "/" + name) != content(entry.path()))
                differ.push_back(name);
        }
    return differ;
}

// What a copy left beside the reports or a share: a name that ends in ".part".
std::vector<std::string> leftBeside(const std::string &folder)
{
    std::vector<std::string> left;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().ends_with(".part"))
            left.push_back(entry.path().string());
    return left;
}

TEST(DemoFolders, AReportCutShortIsWrittenAgainAndAnOperatorsIsKept)
{
    const std::string base = testkit::scratchFolder("demofolders");
    const std::string start = startScript(base);
    ASSERT_EQ(scripttest::runBash(start, {base}).status, 0);

    const std::string reports = base + "/net/localhost/Izvjestaji";
    EXPECT_EQ(notAsTheDemos(reports), std::vector<std::string>());
    struct Case {
        const char *what, *report;
        std::string left;  // what the report holds before the next start
        bool written;      // whether that start writes the demo's again
    } const cases[] = {
        {"empty", "Kartice GK/Kartica komitenta.izv", "", true},
        {"cut short", "Doznake o bolovanjima/Bolovanja.izv",
         content(Demo + "/Doznake o bolovanjima/Bolovanja.izv").substr(0, 300), true},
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
    // what an earlier version left beside a report it was killed in writing, which it took for whole
    std::ofstream(reports + "/Izdate legitimacije/.Izdate legitimacije od datuma.izv.part") << "[VESK]";
    const scripttest::Ran again = scripttest::runBash(start, {base});
    EXPECT_EQ(again.status, 0) << again.said;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(content(reports + "/" + c.report), c.written ? content(Demo + "/" + c.report) : c.left);
    }
    EXPECT_EQ(leftBeside(base), std::vector<std::string>());
}

// A start killed after any of its copies (a share it lacked, a report a share owed, its link into
// place) leaves a copy beside, which the next start removes, and ends with every report whole.
TEST(DemoFolders, AStartKilledInTheMiddleLeavesWhatTheNextMakesWhole)
{
    utsname machine{};
    ::uname(&machine);
    for (const char *copies : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("killed after copy ") + copies);
        const std::string base = testkit::scratchFolder("demokilled"), bin = base + "/bin";
        const std::string start = startScript(base);
        ASSERT_EQ(scripttest::runBash(start, {base}).status, 0);
        // the host's share missing, a report of localhost's owed
        const std::string localhost = base + "/net/localhost/Izvjestaji",
                          host = base + "/net/" + machine.nodename + "/Izvjestaji";
        fs::remove_all(host);
        std::ofstream(localhost + "/Obrasci/Uputnice za lijecenje u inostranstvu.izv", std::ios::trunc);

        // cp that does its work and then, the given time it is run, waits to be killed
        fs::create_directory(bin);
        scripttest::writeProgram(bin + "/cp", R"sh(#!/bin/bash
count=$(dirname "$0")/count
echo x >>"$count"
/bin/cp "$@" || exit
if [ "$(wc -l <"$count")" = "$KILL_AFTER" ]; then echo "killed here"; exec sleep 600; fi
)sh");
        {
            scripttest::Bash killed({start, base},
                                    {"PATH=" + bin + ":" + std::getenv("PATH"), std::string("KILL_AFTER=") + copies});
            ASSERT_TRUE(killed.waitToSay("killed here", std::chrono::minutes(2)))
                << "the start never came to copy " << copies << ":\n"
                << killed.said();
            killed.kill();
            killed.finish();
        }
        EXPECT_NE(leftBeside(base), std::vector<std::string>()) << "the kill left nothing beside";

        const scripttest::Ran again = scripttest::runBash(start, {base});
        EXPECT_EQ(again.status, 0) << again.said;
        EXPECT_EQ(notAsTheDemos(localhost), std::vector<std::string>());
        EXPECT_EQ(notAsTheDemos(host), std::vector<std::string>());
        EXPECT_EQ(leftBeside(base), std::vector<std::string>());
    }
}

}  // namespace
