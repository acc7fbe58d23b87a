/*
 * Finds this process's own windows by title through polling, and builds and shows the main form
 * once the operator's globals are set.
 */
#include "ownwindows.h"

#include "platform/core/text.h"
#include "platform/testkit/uiapp.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"

#include <unistd.h>

namespace e2e {

Window waitForOwnWindow(const std::string &title, std::chrono::milliseconds timeout)
{
    Window found;
    pumpUntil(
        [&] {
            const std::vector<Window> all = windows(::getpid(), title);
            // Assigned anew at each poll, so a time-out leaves it empty.
            found = all.empty() ? Window{} : all.front();
            return bool(found);
        },
        timeout);
    return found;
}

Window showOwnMainWindow()
{
    // These globals are set before the form is created, so its construction already sees this
    // operator.
    KorisnickoIme = "OPERATER";
    OpcijeMenija = StringOfChar(u'1', 200);
    JezikKorisnika = 1;
    SifraOrgJedinice = "10101";
    CreateComponent(GlavnaApForm, Application);
    GlavnaApForm->SetWindowState(wsNormal);
    GlavnaApForm->SetBounds(0, 0, 1000, 760);
    GlavnaApForm->Show();
    const Window main = waitForOwnWindow("Zdravstveno osiguranje");
    if (main) {
        focus(main);
        testkit::pump(300);
    }
    return main;
}

}  // namespace e2e
