#pragma once
// bash in a process of its own, as a user runs a script of scripts/ from a terminal.

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace scripttest {

// `bash ARGUMENTS...` started in a session of its own, with ENVIRONMENT (NAME=value) over the
// test's own; its output and errors are read together, as a terminal shows them.
class Bash {
public:
    explicit Bash(const std::vector<std::string> &arguments, const std::vector<std::string> &environment = {});
    Bash(const Bash &) = delete;
    Bash &operator=(const Bash &) = delete;
    ~Bash();

    // SIGKILL to the whole session, as a closed terminal sends it.
    void kill();
    // Reads what it says until TEXT shows, for at most BOUND (a generous one: on two loaded cores
    // anything may take seconds); whether it showed.
    bool waitToSay(const std::string &text, std::chrono::milliseconds bound);
    // Waits for the end: its exit status, -1 when it did not end by itself.
    int finish();
    const std::string &said() const { return said_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string said_;
};

struct Ran {
    int status = -1;
    std::string said;
};

// Runs `bash FILE ARGS...` to its end.
Ran runBash(const std::string &file, const std::vector<std::string> &args = {},
            const std::vector<std::string> &environment = {});

// The source folder's path of a file (ZEPIK_SOURCE_DIR).
std::string sourcePath(const std::string &relative);

// Writes TEXT to PATH, a program anyone may run (the server's user too, where root runs the test).
void writeProgram(const std::string &path, const std::string &text);

}  // namespace scripttest
