#pragma once
// The program started as its program block starts it (StartUp, app/startup.h), the login
// answered as the demo operator types it, with complete settings so that the first-run form stays
// away. Once per test program; true when the session connected and the modules are there.

bool startedProgram();
