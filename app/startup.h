#pragma once
// The program block's start-up, up to its message loop: the title, the dialogs' language, the
// login through the shared data module with the data-access layer's dialogs ready for its
// connect, the database-update module, then the modules of a connected program. From the login
// on, every error that reaches the application's exception handler is written to the log before
// it is shown.

// True when the session connected; otherwise the shared data module is gone again and the
// message loop, having no main window, returns at once.
bool StartUp();
