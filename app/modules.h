#pragma once
// The main window and the process-wide data modules of a connected program, each owned by the
// application and reached through its global, created in the order their create handlers rely
// on (the code lists' module before the modules that look codes up).

// Registers the entry points first, which the main window's menu opens.
void CreateModules();

// Makes the windows and routines of every subsystem reachable by name for the main menu.
void RegisterEntryPoints();
