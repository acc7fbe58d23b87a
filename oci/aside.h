#pragma once
// A query executed on a service context in non-blocking mode: it runs in a thread of its own on
// a server connection of its own of the session, while the caller goes on and calls again until
// it has run. Meanwhile the caller touches nothing the query reads or fills (its statement, its
// binds' values); the session's own connection stays free for everything else.

#include "oci/connection.h"
#include "oci/logon.h"

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace oci {

class Aside {
public:
    // Runs `work` in the thread on `ready`, or when none on the connection `connect` gives there.
    Aside(std::unique_ptr<Connection> ready, std::function<std::unique_ptr<Connection>(const LogonAbort &)> connect,
          std::function<void(Connection &)> work);
    ~Aside();
    Aside(const Aside &) = delete;

    bool done() const { return done_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Once done: the connection it ran on (none when it could not log on), and its error.
    std::unique_ptr<Connection> finish(std::exception_ptr &error);
    // Cancels what still runs on the server, or gives up the logon still under way, so that a
    // query stopped at once costs the caller no logon; then waits for the thread, which runs
    // nothing of this library after that (the process may end, or the library be unloaded).
    void stop();

private:
    // Shared with the thread.
    struct State {
        std::mutex mutex;
        std::unique_ptr<Connection> connection;  // once the thread has one
        bool stopped = false;
        bool working = false;  // `work` has begun: it is cancelled on the server
        LogonAbort logon;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::future<void> done_;
    std::thread thread_;
};

}  // namespace oci
