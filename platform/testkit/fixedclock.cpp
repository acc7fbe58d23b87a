/*
 * The installed clock shares the moment with the object, so Set and Advance show at its next
 * reading.
 */
#include "platform/testkit/fixedclock.h"

namespace testkit {

FixedClock::FixedClock(TDateTime moment) : moment_(std::make_shared<TDateTime>(moment))
{
    previous_ = SetClock([moment = moment_] { return *moment; });
}

FixedClock::~FixedClock() { SetClock(std::move(previous_)); }

}  // namespace testkit
