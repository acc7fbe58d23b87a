/*
 * Puts a process of its own between a client and the test cluster's Unix socket. The constructor
 * binds and listens, then forks; the child accepts connections in serve() and forks again for each
 * one, which relay() then copies in both directions. The only word from the object to the child is
 * the signal hold() sends, and the destructor ends the child by killing it.
 */
#include "tests/oci/holdingport.h"

#include "platform/testkit/testdb.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace ocitest {

namespace {

// Set by the signal handler and read by the accept loop, in the child; the process that calls
// hold() never sees it change.
volatile sig_atomic_t holding = 0;

// Copies what the two ends send each other until either closes.
[[noreturn]] void relay(int client, const std::string &serverPath)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, serverPath.c_str(), sizeof a.sun_path - 1);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(server, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
        _exit(1);
    pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    char buffer[8192];
    for (;;) {
        if (poll(ends, 2, -1) < 0 && errno != EINTR)
            _exit(1);
        for (int i : {0, 1}) {
            // A hang-up or error counts as readiness too: the read then returns zero or less,
            // which ends the relay.
            if (!(ends[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = read(ends[i].fd, buffer, sizeof buffer);
            // 1 - i is the opposite end. Exiting closes both sockets, so when one side closes the
            // other sees it as well.
            if (n <= 0 || write(ends[1 - i].fd, buffer, size_t(n)) != n)
                _exit(0);
        }
    }
}

// The child's life: each connection relayed by a child of its own, until told to hold; a
// connection taken after that is kept open and never read. A signal that came before a
// connection has been handled by the time its accept returns.
[[noreturn]] void serve(int listening, const std::string &serverPath)
{
    signal(SIGUSR1, [](int) { holding = 1; });
    for (;;) {
        const int taken = accept(listening, nullptr, nullptr);
        if (taken < 0) {
            if (errno == EINTR)
                continue;
            _exit(1);
        }
        // Tested after accept returns, because the signal may arrive during the wait. The
        // descriptor is left open on purpose: closing it would give the client an error at once
        // instead of a wait.
        if (holding)
            continue;
        if (fork() == 0) {
            // A fork clears this setting, so each relay asks for it again. Killing the accepting
            // process thereby ends its relays, which the destructor does not know by id.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            relay(taken, serverPath);
        }
        // The relay has its own copy; if this one stayed open, the client would not see the
        // connection close when the relay exits.
        close(taken);
    }
}

}  // namespace

HoldingPort::HoldingPort()
{
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x7f000002);
    socklen_t size = sizeof a;
    // The port was left at zero, so the system picks a free one and getsockname reads it back.
    // Listening before the fork means a client can connect as soon as the constructor returns.
    if (bind(listening, reinterpret_cast<sockaddr *>(&a), size) != 0 || listen(listening, 8) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr *>(&a), &size) != 0)
        throw std::runtime_error(std::string("127.0.0.2: ") + std::strerror(errno));
    port_ = ntohs(a.sin_port);
    const auto &c = testkit::cluster();
    const std::string serverPath = c.host + "/.s.PGSQL." + c.port;
    relay_ = fork();
    if (relay_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        serve(listening, serverPath);
    }
    // The child's copy keeps the port open, so the port goes away with the child.
    close(listening);
    if (relay_ < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
}

HoldingPort::~HoldingPort()
{
    kill(relay_, SIGKILL);
    // Collects the killed child so that no zombie process stays behind.
    waitpid(relay_, nullptr, 0);
}

void HoldingPort::hold() { kill(relay_, SIGUSR1); }

std::string HoldingPort::server() const
{
    return "(DESCRIPTION=(ADDRESS=(HOST=127.0.0.2)(PORT=" + std::to_string(port_) +
           "))(CONNECT_DATA=(SERVICE_NAME=OCI_TEST)))";
}

}  // namespace ocitest
