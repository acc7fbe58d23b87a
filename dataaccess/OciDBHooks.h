#pragma once
// What a connection asks of the user interface: the login dialog, the wait cursor, the cancel
// dialog and the message loop. The layer knows no widgets; the dialogs' module installs these
// when the program starts. Unset hooks do nothing (a login prompt without a dialog tries the
// properties as they are).

#include <functional>

class String;
class TStrings;

class TOCIDatabase;

enum TOCILoginMode { lmLogin, lmChangePassword };

struct TOCIDatabaseHooks {
    // Shows the login dialog; false when the user cancelled. In password-change mode the
    // dialog calls ChangePassword itself.
    std::function<bool(TOCIDatabase *database, TOCILoginMode mode)> LoginDialog;
    // Installs the Oracle error dialog as the application's exception handler.
    std::function<void()> InstallErrorDialog;
    std::function<void(int cursor)> SetScreenCursor;
    std::function<void()> ProcessMessages;
    std::function<bool()> CancelDialogVisible;
    std::function<void(TOCIDatabase *database)> ShowCancelDialog;
    std::function<void()> HideCancelDialog;
    // The catalog module's lists for GetNamesList kinds 2 to 6 (name: a package for kind 4, a
    // table for kind 6).
    std::function<void(int kind, const String &databaseName, TStrings *list, bool withSystem, const String &name)>
        CatalogList;
};

// Read at the start and the end of every wait, that is for nearly every row a data set reads.
inline TOCIDatabaseHooks &OCIDatabaseHooks()
{
    static TOCIDatabaseHooks hooks;
    return hooks;
}
