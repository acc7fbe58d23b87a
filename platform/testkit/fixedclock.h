#pragma once
// Fixes Date, Now and Time at a moment for the life of the object, then restores the clock
// that was there before.

#include "platform/core/datetime.h"

#include <memory>

namespace testkit {

class FixedClock {
public:
    explicit FixedClock(TDateTime moment);
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void Set(TDateTime moment) { *moment_ = moment; }
    void Advance(double days) { *moment_ += days; }
    TDateTime Moment() const { return *moment_; }

private:
    std::shared_ptr<TDateTime> moment_;
    TClock previous_;
};

}  // namespace testkit
