#pragma once
// Event handler types. An event is a std::function member; an empty one is "not assigned"
// and is not fired. The sender comes first, as with the platform's method pointers.

#include <functional>

class TObject;
class String;

using TNotifyEvent = std::function<void(TObject *Sender)>;

// Fires an event when it is assigned.
template <typename Event, typename... Args>
void fire(const Event &event, Args &&...args)
{
    if (event)
        event(std::forward<Args>(args)...);
}
