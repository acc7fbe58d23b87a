#include "oci/aside.h"
#include "oci/oraerror.h"

namespace oci {

Aside::Aside(std::unique_ptr<Connection> ready, std::function<std::unique_ptr<Connection>()> connect,
             std::function<void(Connection &)> work)
    : connection_(std::move(ready))
{
    run_ = std::async(std::launch::async, [this, connect = std::move(connect), work = std::move(work)] {
        Connection *on = nullptr;
        {
            const std::lock_guard lock(mutex_);
            on = connection_.get();
        }
        if (!on) {
            std::unique_ptr<Connection> c = connect();  // a logon takes long: not under the lock
            const std::lock_guard lock(mutex_);
            on = (connection_ = std::move(c)).get();
        }
        {
            const std::lock_guard lock(mutex_);
            if (stopped_)
                raise(Ora::UserRequestedCancel);
        }
        work(*on);
    });
}

std::unique_ptr<Connection> Aside::finish(std::exception_ptr &error)
{
    try {
        run_.get();
    } catch (...) {
        error = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    return std::move(connection_);
}

void Aside::stop()
{
    if (!run_.valid())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        if (connection_)
            connection_->interrupt();
    }
    run_.wait();
}

}  // namespace oci
