#pragma once
// A query executed on a service context in non-blocking mode: it runs in a thread of its own on
// a server connection of its own of the session, while the caller goes on and calls again until
// it has run. Meanwhile the caller touches nothing the query reads or fills (its statement, its
// binds' values); the session's own connection stays free for everything else.

#include "oci/connection.h"

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace oci {

class Aside {
public:
    // Runs `work` in the thread on `ready`, or when none on the connection `connect` gives there.
    Aside(std::unique_ptr<Connection> ready, std::function<std::unique_ptr<Connection>()> connect,
          std::function<void(Connection &)> work);
    ~Aside() { stop(); }
    Aside(const Aside &) = delete;

    bool done() const { return run_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Once done: the connection it ran on (none when it could not log on), and its error.
    std::unique_ptr<Connection> finish(std::exception_ptr &error);
    // Cancels what still runs on the server and waits for the thread.
    void stop();

private:
    std::mutex mutex_;
    std::unique_ptr<Connection> connection_;  // once the thread has one
    bool stopped_ = false;
    std::future<void> run_;
};

}  // namespace oci
