#pragma once
// Answers each showing of the program's login dialog ("Identifikacija korisnika") with the next
// attempt, as an operator types it; Cancel once the attempts are used up.

#include "platform/ui/misc.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace programclient {

struct Attempt {
    const char *user, *password, *server;
    bool ok = true;  // false: the dialog is cancelled
};

class LoginScript {
public:
    // With a screenshot name, each filled-in dialog is saved under it.
    explicit LoginScript(std::vector<Attempt> attempts, const char *screenshot = nullptr);
    int shown = 0;

private:
    std::vector<Attempt> attempts_;
    std::size_t next_ = 0;
    TTimer timer_{nullptr};
};

}  // namespace programclient
