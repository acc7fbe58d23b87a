#pragma once
// A logon: a server connection with the session's settings that the program and this library
// rely on, and none that the login stored for its own role.

#include "oci/address.h"

#include <libpq-fe.h>

#include <atomic>
#include <string>

namespace oci {

// Lets another thread give up a logon under way: every wait of the logon (for the server's next
// step, for an answer) also watches this, and ends the logon with ORA-01013 once it is given up.
class LogonAbort {
public:
    LogonAbort();
    ~LogonAbort();
    LogonAbort(const LogonAbort &) = delete;
    LogonAbort &operator=(const LogonAbort &) = delete;

    void abort();  // from any thread
    bool aborted() const { return aborted_; }
    int fd() const { return fd_; }  // readable once given up

private:
    int fd_;
    std::atomic<bool> aborted_{false};
};

// Connects `user` to the server at `address`; throws the OraError of a refused logon, or
// ORA-01013 once `abort` (if any) was given up.
PGconn *openSession(const ServerAddress &address, const std::string &user, const std::string &password,
                    const LogonAbort *abort = nullptr);

}  // namespace oci
