#pragma once
// The program started as its program block starts it (StartUp, app/startup.h), the login
// answered as the demo operator types it, with complete settings so that the first-run form stays
// away. Once per test program; true when the session connected and the modules are there.

#include <string>

bool startedProgram();
// The program's log as far as it is written.
std::string programLog();
