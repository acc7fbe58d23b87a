/*
 * Starts a bash child that sources the project's shell library, calls one of its functions with
 * the test cluster's connection settings in the environment, and waits for it; a small SQL helper
 * empties the table of applied scripts.
 */
#include "platform/testkit/testloader.h"

#include "platform/testkit/testdb.h"

#include <cstdlib>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit {

void runLoader(const std::vector<std::string> &command)
{
    const char *source = std::getenv("ZEPIK_SOURCE_DIR");
    if (!source)
        throw std::runtime_error("ZEPIK_SOURCE_DIR is not set");
    // bash -c takes the first word after the script as $0 and the rest as "$@": {"js_bootstrap",
    // "db1"} sources the library, then runs js_bootstrap db1.
    std::vector<std::string> args = {"bash", "-c", "set -euo pipefail; source \"$0\"; \"$@\"",
                                     std::string(source) + "/scripts/lib/pgcluster.sh"};
    args.insert(args.end(), command.begin(), command.end());
    // the cluster as the loader's functions expect it
    const TestCluster &c = cluster();
    std::vector<std::string> env = {"SOCK=" + c.host, "PORT=" + c.port, "PW=" + c.password};
    // Inherited values of these three are dropped, so that only the cluster's reach bash.
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("SOCK=", 0) != 0 && entry.rfind("PORT=", 0) != 0 && entry.rfind("PW=", 0) != 0)
            env.push_back(entry);
    }
    // The pointers lead into the strings, which must stay unchanged until the spawn.
    const auto pointers = [](std::vector<std::string> &strings) {
        std::vector<char *> p;
        for (auto &s : strings)
            p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    auto argv = pointers(args), envp = pointers(env);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, "bash", nullptr, nullptr, argv.data(), envp.data()) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string what = "the loader failed:";
        for (const auto &word : command)
            what += " " + word;
        throw std::runtime_error(what);
    }
}

void forgetAppliedScripts(const std::string &database) { execSql(database, "delete from zepik_oci.applied_scripts"); }

}  // namespace testkit
