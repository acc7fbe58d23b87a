#include "oci/aside.h"
#include "oci/oraerror.h"

namespace oci {

Aside::Aside(std::unique_ptr<Connection> ready, std::function<std::unique_ptr<Connection>(const LogonAbort &)> connect,
             std::function<void(Connection &)> work)
{
    state_->connection = std::move(ready);
    std::promise<void> finished;
    done_ = finished.get_future();
    thread_ = std::thread([state = state_, finished = std::move(finished), connect = std::move(connect),
                           work = std::move(work)]() mutable {
        try {
            Connection *on = nullptr;
            {
                const std::lock_guard lock(state->mutex);
                on = state->connection.get();
            }
            if (!on) {
                std::unique_ptr<Connection> c = connect(state->logon);  // a logon takes long: not under the lock
                const std::lock_guard lock(state->mutex);
                on = (state->connection = std::move(c)).get();
            }
            {
                const std::lock_guard lock(state->mutex);
                if (state->stopped)
                    raise(Ora::UserRequestedCancel);
                state->working = true;
            }
            work(*on);
            finished.set_value();
        } catch (...) {
            finished.set_exception(std::current_exception());
        }
    });
}

std::unique_ptr<Connection> Aside::finish(std::exception_ptr &error)
{
    try {
        done_.get();
    } catch (...) {
        error = std::current_exception();
    }
    thread_.join();
    const std::lock_guard lock(state_->mutex);
    return std::move(state_->connection);
}

void Aside::stop()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopped = true;
        if (!state_->working)
            state_->logon.abort();
        else if (state_->connection)
            state_->connection->interrupt();
    }
    thread_.join();
}

}  // namespace oci
