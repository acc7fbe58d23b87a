/*
 * Starts bash with both its output streams on one pipe and gathers what it prints in said_.
 * waitToSay and finish read the same pipe and append to the same text, so a test can wait for a
 * phrase, kill the session and still collect the rest. finish comes last: it reaps the process and
 * sets pid_ to -1, which tells the destructor that nothing is left to kill.
 */
#include "tests/scripts/bash.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scripttest {

namespace {

// The pointers lead into the strings, so the vector must stay unchanged until the spawn; the
// closing null marks the end of the list.
std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> p;
    for (auto &s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

Bash::Bash(const std::vector<std::string> &arguments, const std::vector<std::string> &environment)
{
    std::vector<std::string> argv = {"bash"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = environment;
    // The name is compared with its "=", so a given PATH= does not hide a variable such as PATHS=.
    const auto given = [&](const std::string &entry) {
        const std::string name = entry.substr(0, entry.find('=') + 1);
        return std::any_of(environment.begin(), environment.end(),
                           [&](const std::string &e) { return e.rfind(name, 0) == 0; });
    };
    for (char **e = environ; *e; ++e)
        if (!given(*e))
            env.emplace_back(*e);
    // The parent closes its write end after the spawn, or reading would never reach the end of the
    // output.
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    auto argp = pointers(argv), envp = pointers(env);
    const int failed = posix_spawnp(&pid_, "bash", &actions, &attributes, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out[1]);
    output_ = out[0];
    if (failed)
        throw std::runtime_error("cannot run bash");
}

Bash::~Bash()
{
    if (pid_ > 0) {
        kill();
        finish();
    }
    ::close(output_);
}

// A negative number addresses a process group; POSIX_SPAWN_SETSID made bash the leader of one
// numbered by its pid. Call it before finish, while pid_ is still set.
void Bash::kill() { ::kill(-pid_, SIGKILL); }

bool Bash::waitToSay(const std::string &text, std::chrono::milliseconds bound)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    char buffer[512];
    while (said_.find(text) == std::string::npos) {
        // Worked out anew each round, so interruptions and small pieces of output do not stretch
        // the bound.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd output{output_, POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&output, 1, int(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n <= 0)  // it ended without saying it
            return false;
        said_.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// Reads to the end before waiting: bash could otherwise block on a full pipe and never exit.
int Bash::finish()
{
    char buffer[512];
    for (ssize_t n; (n = ::read(output_, buffer, sizeof buffer)) > 0;)
        said_.append(buffer, static_cast<size_t>(n));
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Ran runBash(const std::string &file, const std::vector<std::string> &args, const std::vector<std::string> &environment)
{
    std::vector<std::string> arguments = {file};
    arguments.insert(arguments.end(), args.begin(), args.end());
    Bash bash(arguments, environment);
    const int status = bash.finish();
    return {status, bash.said()};
}

std::string sourcePath(const std::string &relative)
{
    return std::string(std::getenv("ZEPIK_SOURCE_DIR")) + "/" + relative;
}

void writeProgram(const std::string &path, const std::string &text)
{
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the program can be run.
    std::ofstream(path) << text;
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
}

}  // namespace scripttest
