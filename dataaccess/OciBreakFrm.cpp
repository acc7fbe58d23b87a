/*
 * Provides a small window whose button or Escape key breaks a running database call, and connects
 * it and the other dialogs to the hooks of the data access layer. InstallOCIDialogs fills those
 * hooks, and the layer then shows and hides the window through them. A single form is made on the
 * first show and reused, pointed each time at the database whose call may be broken.
 */
#include "dataaccess/OciBreakFrm.h"

#include "dataaccess/OciDBHooks.h"
#include "dataaccess/OciDM.h"
#include "dataaccess/OciErrorFrm.h"
#include "dataaccess/OciLoginFrm.h"
#include "dataaccess/OciShowException.h"
#include "platform/ui/app.h"
#include "platform/ui/keyboard.h"

namespace {

TOciBreakFrm *breakForm = nullptr;

}  // namespace

TOciBreakFrm::TOciBreakFrm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Izvršavanje upita");
    SetPosition(poScreenCenter);
    SetBorderIcons({});
    SetBorderStyle(bsDialog);
    SetClientWidth(220);
    SetClientHeight(60);
    // The form sees keys before the focused control does, so Escape works while the button has the
    // focus.
    KeyPreview = true;
    BreakBtn = new TButton(this);
    BreakBtn->SetParent(this);
    BreakBtn->SetBounds(50, 16, 120, 28);
    BreakBtn->SetCaption("  Prekini !");
    BreakBtn->OnClick = [this](TObject *) { breakCall(); };
    OnKeyDown = [this](TObject *, WORD &key, TShiftState) {
        if (key == VK_ESCAPE) {
            key = 0;
            breakCall();
        }
    };
}

void TOciBreakFrm::breakCall()
{
    // Database is the one given to the latest ShowCancelDialog. The window is not closed here;
    // hiding it is left to HideCancelDialog.
    if (Database)
        Database->Break();
}

void ShowCancelDialog(TOCIDatabase *database)
{
    if (!breakForm)
        breakForm = Construct<TOciBreakFrm>(Application);
    breakForm->Database = database;
    breakForm->Show();
    // Show does not wait for the user, so pending messages are handled here to let the window be
    // drawn before the caller goes on with its work.
    Application->ProcessMessages();
}

void HideCancelDialog()
{
    if (breakForm)
        breakForm->Hide();
}

TOciBreakFrm *OciBreakFrm() { return breakForm; }

void InstallOCIDialogs()
{
    TOCIDatabaseHooks &hooks = OCIDatabaseHooks();
    hooks.LoginDialog = [](TOCIDatabase *database, TOCILoginMode mode) {
        // Every mode other than lmLogin reaches the dialog as false.
        return ShowLoginDialog(database, mode == lmLogin);
    };
    hooks.InstallErrorDialog = InstallErrorDialog;
    // What the layer shows instead of raising goes where every other error goes: to the
    // application's handler, which the first connect makes the Oracle error dialog. The handlers
    // only read the exception.
    SetOCIExceptionHandler(
        [](const Exception &error) { Application->HandleException(nullptr, const_cast<Exception &>(error)); });
    hooks.ShowCancelDialog = ShowCancelDialog;
    hooks.HideCancelDialog = HideCancelDialog;
    // Before the first show there is no form, and the answer is false.
    hooks.CancelDialogVisible = [] { return breakForm && breakForm->Visible(); };
    hooks.ProcessMessages = [] { Application->ProcessMessages(); };
    hooks.CatalogList = [](int kind, const String &databaseName, TStrings *list, bool withSystem, const String &name) {
        switch (kind) {
        case 2: ListTablesAndViews(databaseName, list, withSystem); break;
        case 3: ListPackages(databaseName, list, withSystem); break;
        case 4:
            // An empty name lists the procedures on their own; otherwise name is the package whose
            // procedures are listed, and withSystem is not used.
            name.IsEmpty() ? ListProcedures(databaseName, list, withSystem)
                           : ListPackageProcedures(databaseName, name, list);
            break;
        case 5: ListSequences(databaseName, list, withSystem); break;
        // Any kind outside 2 to 5 ends here and lists the fields of the table given in name.
        default: ListTableFields(databaseName, name, list, withSystem); break;
        }
    };
}
