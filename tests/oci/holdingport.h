#pragma once
// A TCP port of 127.0.0.2 that passes the connections made to it on to the test cluster's server
// until it is told to hold: from then on it takes every new connection and never answers, so a
// logon made through it waits until it gives up. Served by a child process (no thread of the
// caller's), which ends with this object or with its parent.

#include <string>

#include <sys/types.h>

namespace ocitest {

class HoldingPort {
public:
    HoldingPort();
    ~HoldingPort();
    HoldingPort(const HoldingPort &) = delete;
    HoldingPort &operator=(const HoldingPort &) = delete;

    // A connect descriptor of the test database through this port.
    std::string server() const;
    // Connections made from now on are held.
    void hold();

private:
    int port_ = 0;
    pid_t relay_ = -1;
};

}  // namespace ocitest
