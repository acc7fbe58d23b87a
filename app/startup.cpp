#include "app/startup.h"

#include "app/modules.h"
#include "dataaccess/OciBreakFrm.h"
#include "platform/ui/app.h"
#include "shell/DMUpdate.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

namespace {

// The object an error escaped from, by its name or else its class.
String senderOf(TObject *sender)
{
    if (!sender)
        return String();
    const auto *component = dynamic_cast<TComponent *>(sender);
    return "Sender = " + (component && !component->Name().IsEmpty() ? component->Name() : sender->ClassName());
}

// Logs the error as the forms' handlers log theirs, then hands it to the handler the session's
// connect installed: the Oracle error dialog, which passes every other error to the platform's
// error box. It goes in front once the connect has installed the dialog, which stays.
void logApplicationErrors()
{
    Application->OnException = [shown = Application->OnException](TObject *sender, Exception &e) {
        ZapisiGreskuULog("ZEPIK", "Application.OnException", e.Message, senderOf(sender));
        if (shown)
            shown(sender, e);
        else
            Application->ShowException(e);
    };
}

}  // namespace

bool StartUp()
{
    Application->SetTitle("Zdravstveno osiguranje u Dolmark");
    // until the login tells the operator's, the dialogs speak the language stored last
    PostaviJezikDijaloga(UcitajJezik() + 1);
    // the connection shows Oracle errors in the layer's own dialog from its first connect
    InstallOCIDialogs();
    Application->CreateForm(DataModule1);
    logApplicationErrors();
    Application->CreateForm(DMUpdateBaze);
    if (DataModule1->DBZozizoviv->GetConnected()) {
        CreateModules();
        return true;
    }
    delete DataModule1;
    DataModule1 = nullptr;
    return false;
}
