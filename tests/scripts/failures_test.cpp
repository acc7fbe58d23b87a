// What a script of scripts/ says when a step fails (scripts/lib/failures.sh, which each sources
// first): the step, its exit status and where it is, once, wherever in the script it failed.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>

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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        scripttest::writeProgram(script, head + c.body);
        const scripttest::Ran ran = scripttest::runBash(script);
        EXPECT_EQ(ran.status, c.status) << ran.said;
        for (const auto &words : c.says)
            EXPECT_NE(ran.said.find(words), std::string::npos) << words << " in:\n" << ran.said;
        EXPECT_EQ(occurrences(ran.said, "failed with"), 1u) << ran.said;
        EXPECT_EQ(ran.said.find("reached"), std::string::npos) << ran.said;
    }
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
