// scripts/setup on machines it has not set up yet: dpkg-query answers as Debian's does for the
// packages the machine lacks, and apt-get and sudo only note what they are asked.
#include "platform/testkit/testdb.h"
#include "tests/scripts/bash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using scripttest::Ran;

// A machine as dpkg-query describes it: every package installed but those named in FAKE_MISSING
// ("*" for all of them, as on a fresh machine) and those removed with their configuration left
// (FAKE_CONFIG_LEFT); FAKE_DPKG_FAILS makes the query fail as a locked or damaged database does.
const char *const DpkgQuery = R"(#!/bin/bash
if [ -n "${FAKE_DPKG_FAILS:-}" ]; then echo "dpkg-query: error: $FAKE_DPKG_FAILS" >&2; exit 2; fi
status=0
for p; do
  case $p in -*) continue ;; esac
  if [ "$FAKE_MISSING" = "*" ] || [[ " $FAKE_MISSING " == *" $p "* ]]; then
    echo "dpkg-query: no packages found matching $p" >&2
    status=1
  elif [[ " $FAKE_CONFIG_LEFT " == *" $p "* ]]; then
    echo "config-files $p"
  else
    echo "installed $p"
  fi
done
exit $status
)";

// apt-get notes each call; FAKE_APT_FAILS makes the installation fail as an unknown package does.
const char *const AptGet = R"(#!/bin/bash
echo "apt-get $*" >>"$FAKE_LOG"
if [ "$1" = install ] && [ -n "${FAKE_APT_FAILS:-}" ]; then echo "E: Unable to locate package $FAKE_APT_FAILS" >&2; exit 100; fi
exit 0
)";

const char *const Sudo = R"(#!/bin/bash
echo "sudo $*" >>"$FAKE_LOG"
exec "$@"
)";

class FakeMachine {
public:
    FakeMachine() : folder_(testkit::scratchFolder("setup")), log_(folder_ + "/asked")
    {
        scripttest::writeProgram(folder_ + "/dpkg-query", DpkgQuery);
        scripttest::writeProgram(folder_ + "/apt-get", AptGet);
        scripttest::writeProgram(folder_ + "/sudo", Sudo);
    }

    // scripts/setup ARGS on this machine, with the fakes' settings (NAME=value) given.
    Ran setup(const std::vector<std::string> &args, std::vector<std::string> settings)
    {
        std::ofstream(log_, std::ios::trunc).flush();
        settings.push_back("PATH=" + folder_ + ":" + std::getenv("PATH"));
        settings.push_back("FAKE_LOG=" + log_);
        for (const char *name : {"FAKE_MISSING=", "FAKE_CONFIG_LEFT="})
            if (std::none_of(settings.begin(), settings.end(),
                             [&](const std::string &s) { return s.rfind(name, 0) == 0; }))
                settings.emplace_back(name);
        return scripttest::runBash(scripttest::sourcePath("scripts/setup"), args, settings);
    }

    // The calls apt-get saw, one a line, each with sudo before it when it came through sudo.
    std::vector<std::string> asked() const
    {
        std::ifstream in(log_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The packages apt-get was asked to install.
    std::set<std::string> installed() const
    {
        std::set<std::string> packages;
        for (const auto &line : asked()) {
            if (line.rfind("apt-get install ", 0) != 0)
                continue;
            std::istringstream words(line.substr(16));
            for (std::string word; words >> word;)
                if (word[0] != '-')
                    packages.insert(word);
        }
        return packages;
    }

private:
    std::string folder_, log_;
};

// On a machine that has every package it says nothing, asks for nothing and ends well.
TEST(Setup, IsQuietWhereEverythingIsInstalled)
{
    FakeMachine machine;
    for (const auto &args : {std::vector<std::string>{}, std::vector<std::string>{"clang"}}) {
        const Ran ran = machine.setup(args, {});
        EXPECT_EQ(ran.status, 0) << ran.said;
        EXPECT_EQ(ran.said, "");
        EXPECT_TRUE(machine.asked().empty()) << testing::PrintToString(machine.asked());
    }
}

// A fresh machine knows none of the packages: every one is installed, after the package lists
// are brought up to date, through sudo where the user is not root.
TEST(Setup, InstallsAFreshMachine)
{
    FakeMachine machine;
    const std::set<std::string> named = {
        "qt6-base-dev", "postgresql-15", "postgresql-15-orafce", "postgresql-server-dev-15",
        "xvfb",         "cups-daemon",   "libgtest-dev",         "hunspell",
        "hunspell-bs",  "hunspell-en-us"};
    for (const bool clang : {false, true}) {
        SCOPED_TRACE(clang ? "with clang" : "without clang");
        const Ran ran =
            machine.setup(clang ? std::vector<std::string>{"clang"} : std::vector<std::string>{}, {"FAKE_MISSING=*"});
        EXPECT_EQ(ran.status, 0) << ran.said;
        const std::set<std::string> installed = machine.installed();
        for (const auto &package : named)
            EXPECT_EQ(installed.count(package), 1u) << package;
        EXPECT_EQ(installed.count("clang"), clang ? 1u : 0u);
        const std::string sudo = ::geteuid() == 0 ? "" : "sudo ";
        const std::vector<std::string> asked = machine.asked();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), sudo + "apt-get update -qq");
        const auto calls = std::count_if(asked.begin(), asked.end(),
                                         [](const std::string &line) { return line.rfind("apt-get", 0) == 0; });
        EXPECT_EQ(calls, 2) << testing::PrintToString(asked);
    }
}

// On a machine set up but for one package, only that one is asked for: one never installed, or one
// removed with its configuration left, which dpkg-query still knows.
TEST(Setup, InstallsOnlyWhatIsMissing)
{
    FakeMachine machine;
    struct Case {
        const char *what;
        std::vector<std::string> args, settings;
        std::set<std::string> installed;
    } const cases[] = {
        {"one never installed", {}, {"FAKE_MISSING=xvfb"}, {"xvfb"}},
        {"one removed, its configuration left",
         {},
         {"FAKE_CONFIG_LEFT=postgresql-15-orafce"},
         {"postgresql-15-orafce"}},
        {"the compiler", {"clang"}, {"FAKE_MISSING=clang"}, {"clang"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Ran ran = machine.setup(c.args, c.settings);
        EXPECT_EQ(ran.status, 0) << ran.said;
        EXPECT_EQ(machine.installed(), c.installed);
    }
}

// A step that fails ends the set-up saying which step and how it ended.
TEST(Setup, SaysWhichStepFailed)
{
    FakeMachine machine;
    struct Case {
        const char *what;
        std::vector<std::string> settings;
        std::vector<std::string> says;
    } const cases[] = {
        {"the query",
         {"FAKE_DPKG_FAILS=the package database is locked"},
         {"dpkg-query", "exit status 2", "the package database is locked"}},
        {"the installation",
         {"FAKE_MISSING=xvfb", "FAKE_APT_FAILS=xvfb"},
         {"apt-get install", "exit status 100", "Unable to locate package xvfb"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Ran ran = machine.setup({}, c.settings);
        EXPECT_NE(ran.status, 0);
        for (const auto &words : c.says)
            EXPECT_NE(ran.said.find(words), std::string::npos) << words << " in:\n" << ran.said;
    }
}

}  // namespace
