// The program block: one running copy per desktop, the login through the shared data module,
// then the main window and the process-wide data modules; shut-down in reverse.
#include "app/modules.h"
#include "dataaccess/Oci.h"
#include "dataaccess/OciBreakFrm.h"
#include "dataaccess/OciErrorFrm.h"
#include "platform/ui/app.h"
#include "platform/ui/misc.h"
#include "shell/DMUpdate.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <sys/stat.h>

int main(int argc, char **argv)
{
    // What the program writes (its log, settings, key-change logs, exports) holds personal data:
    // the folders and files it makes are the user's alone.
    umask(S_IRWXG | S_IRWXO);
    TApplication::Initialize(argc, argv);
    {
        TSingleInstance instance("ZEPIK_glavna_aplikacija", "ZEPIK_restore_main");
        if (instance.Acquire(200)) {
            // A later copy asks this one to come to the front.
            instance.OnMessage = [](TObject *) {
                Application->Restore();
                if (GlavnaApForm)
                    GlavnaApForm->BringToFront();
            };
            Application->SetTitle("Zdravstveno osiguranje u Dolmark");
            // until the login tells the operator's, the dialogs speak the language stored last
            PostaviJezikDijaloga(UcitajJezik() + 1);
            // the connection shows Oracle errors in the layer's own dialog from its first connect
            InstallOCIDialogs();
            Application->CreateForm(DataModule1);
            Application->CreateForm(DMUpdateBaze);
            if (DataModule1->DBZozizoviv->GetConnected()) {
                CreateModules();
            } else {
                delete DataModule1;
                DataModule1 = nullptr;
            }
            Application->Run();
        }
    }
    RemoveErrorDialog();
    TApplication::Finalize();
    // the data modules, and with them the session, are gone: the client library may go too
    FreeOCILibrary();
    return 0;
}
