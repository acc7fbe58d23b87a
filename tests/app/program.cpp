/*
 * Runs start-up inside the initialiser of a local static, so later calls return the first outcome,
 * even a failure, without trying again.
 */
#include "program.h"

#include "app/startup.h"
#include "platform/testkit/uiapp.h"
#include "tests/programdb/loginscript.h"
#include "tests/programdb/programclient.h"

bool startedProgram()
{
    static const bool started = [] {
        testkit::uiApplication();
        programclient::client();
        programclient::clearSettings();
        programclient::writeCompleteSettings();
        // Stays in scope until StartUp returns.
        programclient::LoginScript login({{"OPERATER", "OPERATER", "localhost"}});
        return StartUp();
    }();
    return started;
}
