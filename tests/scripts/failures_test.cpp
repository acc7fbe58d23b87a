// What a script of scripts/ says when a step fails (scripts/lib/failures.sh, which each sources
// first): the step, its exit status and where it is, once, wherever in the script it failed.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The report of a failure: its line and the line of where it is, to the end of what was said.
std::string report(const std::string &said)
{
    const auto line = said.rfind('\n', said.find("failed with"));
    return line == std::string::npos ? said : said.substr(line + 1);
}

// A command that says "reached", which no step after a failure may run.
const std::string Reached = "printf 'reach%s\\n' ed";

TEST(Failures, AScriptSaysWhichStepFailedAndHow)
{
    const std::string folder = testkit::scratchFolder("failures");
    // the script's first lines: the shared start, and a function of another file
    const std::string lib = folder + "/lib.sh";
    scripttest::writeProgram(lib, "count() {\n  grep -c x \"$1\"\n}\n");
    const std::string script = folder + "/script.sh";
    const std::string head = "source " + scripttest::sourcePath("scripts/lib/failures.sh") + "\nsource " + lib + "\n";
    struct Case {
        const char *what;
        std::string body;
        int status;
        std::vector<std::string> says;
    } const cases[] = {
        {"a command",
         "true\nmkdir /proc/no/such/folder\n" + Reached + "\n",
         1,
         {"script.sh: failed with exit status 1: mkdir /proc/no/such/folder", "(" + script + " line 4)"}},
        {"a pipeline",
         "true | false | cat\n",
         1,
         {"failed with exit status 1: true | false | cat (exit statuses 0 1 0)", "line 3"}},
        {"a command substitution", "x=$(echo a; exit 4)\n", 4, {"failed with exit status 4: x=$(echo a; exit 4)"}},
        {"a subshell in a subshell",
         "( ( exit 5 ); " + Reached + " )\n",
         5,
         {"failed with exit status 5: ( ( exit 5 ); " + Reached + " )"}},
        {"a function of another file",
         "f() {\n  count /proc/no/such/file\n}\nf\n",
         2,
         {"failed with exit status 2: grep -c x \"$1\"",
          "(" + lib + " line 2 in count, called from " + script + " line 4 in f, called from " + script + " line 6)"}},
        {"a function that returns a failure", "f() {\n  return 3\n}\nf\n", 3, {"failed with exit status 3: f"}},
        {"a subshell over several lines",
         "(\n  for x in a; do\n    false\n  done\n  " + Reached + "\n)\n",
         1,
         {"failed with exit status 1: ( for x in a; ...", "line 8)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        scripttest::writeProgram(script, head + c.body);
        const scripttest::Ran ran = scripttest::runBash(script);
        EXPECT_EQ(ran.status, c.status) << ran.said;
        for (const auto &words : c.says)
            EXPECT_NE(ran.said.find(words), std::string::npos) << words << " in:\n" << ran.said;
        EXPECT_EQ(occurrences(ran.said, "failed with"), 1u) << ran.said;
        EXPECT_EQ(occurrences(report(ran.said), "\n"), 2u) << "the step and where it is:\n" << ran.said;
        EXPECT_EQ(ran.said.find("reached"), std::string::npos) << ran.said;
    }
}

// A script started by a path from the folder it is run in (scripts/test from the sources' folder)
// and that has left that folder (for the build folder) when a step fails: the report is all it says.
TEST(Failures, AScriptThatLeftItsFolderSaysOnlyItsReport)
{
    const std::string folder = testkit::scratchFolder("leftfolder");
    std::filesystem::create_directories(folder + "/scripts/lib");
    std::filesystem::create_directory(folder + "/elsewhere");
    std::filesystem::copy_file(scripttest::sourcePath("scripts/lib/failures.sh"), folder + "/scripts/lib/failures.sh");
    scripttest::writeProgram(folder + "/scripts/script", "source \"${0%/*}/lib/failures.sh\"\ncd elsewhere\nfalse\n");
    scripttest::Bash bash({"-c", "unset ZEPIK_ROOT; cd \"$0\" && exec bash scripts/script", folder});
    EXPECT_EQ(bash.finish(), 1);
    EXPECT_EQ(bash.said(), "script: failed with exit status 1: false\n  (scripts/script line 3)\n");
}

// A script of db/ that fails, as a start applies them: the report names the script and what the
// server said of its statement, and the step of the loader it failed in in a line.
TEST(Failures, AFailingDatabaseScriptIsNamedWithItsError)
{
    const std::string folder = testkit::scratchFolder("failingscript");
    std::ofstream(folder + "/10_first_superuser.sql") << "select 1;\n";
    std::ofstream(folder + "/20_failing_superuser.sql") << "select 1;\nselect 1/0;\n";
    scripttest::writeProgram(folder + "/start.sh", "source " + scripttest::sourcePath("scripts/lib/failures.sh") +
                                                       "\nsource " +
                                                       scripttest::sourcePath("scripts/lib/pgcluster.sh") +
                                                       "\napply_scripts \"$1\" \"$2\"/*.sql\n");
    const testkit::TestCluster &cluster = testkit::cluster();
    const scripttest::Ran ran =
        scripttest::runBash(folder + "/start.sh", {testkit::freshDatabase("failingscript"), folder},
                            {"SOCK=" + cluster.host, "PORT=" + cluster.port, "PW=" + cluster.password});
    EXPECT_EQ(ran.status, 1);
    for (const std::string &words :
         std::vector<std::string>{"20_failing_superuser.sql:2: ERROR:  division by zero",
                                  "db: " + folder + "/20_failing_superuser.sql failed",
                                  "in apply_scripts, called from " + folder + "/start.sh line 3"})
        EXPECT_NE(ran.said.find(words), std::string::npos) << words << " in:\n" << ran.said;
    EXPECT_EQ(occurrences(ran.said, "failed with"), 1u) << ran.said;
    EXPECT_EQ(ran.said.find("while read"), std::string::npos) << "the loader's code as the step:\n" << ran.said;
}

// A failure the script tests for, or one inside a command substitution that still ends well, is
// none: a script that ends well says nothing.
TEST(Failures, AScriptThatEndsWellSaysNothing)
{
    const std::string folder = testkit::scratchFolder("nofailure");
    scripttest::writeProgram(folder + "/script.sh", "source " + scripttest::sourcePath("scripts/lib/failures.sh") + R"(
if ! false; then :; fi
false || true
x=$(false) || :
f() { local y=$(false; echo kept); }
f
)");
    const scripttest::Ran ran = scripttest::runBash(folder + "/script.sh");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.said, "");
}

}  // namespace
