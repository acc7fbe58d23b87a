#include "oci/aside.h"
#include "oci/oraerror.h"

#include <set>
#include <vector>

namespace oci {

namespace {

// The asides whose statements are still there: a program may end (or unload this library)
// with a statement of a query aside never freed, its thread still logging on or reading.
struct Alive {
    std::mutex mutex;
    std::set<Aside *> asides;
};

Alive &alive()
{
    static auto *const all = new Alive;  // never destroyed: an aside may go after the end below
    return *all;
}

// At the end of the process, or when this library is unloaded, every aside still there is
// stopped and its thread waited for, so that none runs on in what is torn down then: this
// library's code, and the TLS library a logon is in, which cleans up at exit. Made with the
// first aside, after the session's own logon started the TLS library, so it runs before that
// library's clean-up.
struct StopAllAtEnd {
    ~StopAllAtEnd()
    {
        std::vector<Aside *> still;
        {
            const std::lock_guard lock(alive().mutex);
            still.assign(alive().asides.begin(), alive().asides.end());
        }
        for (Aside *a : still)
            a->stop();
    }
};

}  // namespace

Aside::Aside(std::unique_ptr<Connection> ready, std::function<std::unique_ptr<Connection>(const LogonAbort &)> connect,
             std::function<void(Connection &)> work)
{
    static StopAllAtEnd atEnd;
    {
        const std::lock_guard lock(alive().mutex);
        alive().asides.insert(this);
    }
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

Aside::~Aside()
{
    stop();
    const std::lock_guard lock(alive().mutex);
    alive().asides.erase(this);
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
