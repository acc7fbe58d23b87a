#pragma once
// Paths that run the program's windows in this test program itself, on its X server, where no
// clerk's keys reach a hidden menu item: the data modules made once, this program's windows found
// by their titles, and the program's main window shown for the operator.

#include "desktop.h"

#include "platform/ui/app.h"

#include <string>

namespace e2e {

// Makes the module, once for the test program.
template <typename T>
void makeOnce(T *&module)
{
    if (!module)
        CreateComponent(module, Application);
}

// Waits until this program shows a window with the title; an empty window after the time-out.
Window waitForOwnWindow(const std::string &title, std::chrono::milliseconds timeout = WaitLimit);

// The main window for the operator OPERATER with every menu option, of the unit 10101, shown at
// the screen's corner and given the keyboard; an empty window when it does not show.
Window showOwnMainWindow();

}  // namespace e2e
