/*
 * Runs a command through popen, reads its output until end of file, then takes the exit code from
 * what pclose returns.
 */
#pragma once
// Runs a command line and collects its standard output and exit code.

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

struct CommandResult {
    std::string output;
    int code;
};

inline CommandResult runCommand(const std::string &command)
{
    FILE *pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return {"", -1};
    std::string output;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A child ended by a signal has no exit code, so it gives -1, as a failed popen does.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

#ifdef ZEPIK_TEST_REPDEMO
inline CommandResult repdemo(const std::string &arguments)
{
    return runCommand(std::string(ZEPIK_TEST_REPDEMO) + " " + arguments);
}
#endif
