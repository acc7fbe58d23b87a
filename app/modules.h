#pragma once
// The main window and the process-wide data modules of a connected program, each owned by the
// application and reached through its global, created in the order their create handlers rely
// on (the code lists' module before the modules that look codes up).

void CreateModules();
