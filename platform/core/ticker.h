#pragma once
// A callback the event loop runs every few milliseconds until it is stopped or destroyed: for
// work that waits on something outside the program without holding the clerk up.

#include <functional>
#include <memory>

class TTicker {
public:
    TTicker(int ms, std::function<void()> tick);
    ~TTicker();
    TTicker(const TTicker &) = delete;
    TTicker &operator=(const TTicker &) = delete;

    void Stop();

private:
    struct Private;
    std::unique_ptr<Private> d_;
};
