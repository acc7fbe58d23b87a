// The program block: one running copy per desktop, the login through the shared data module,
// then the main window and the process-wide data modules; shut-down in reverse.
#include "app/startup.h"
#include "dataaccess/Oci.h"
#include "dataaccess/OciErrorFrm.h"
#include "platform/ui/app.h"
#include "platform/ui/misc.h"
#include "shell/Main.h"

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
            StartUp();
            Application->Run();
        }
    }
    RemoveErrorDialog();
    TApplication::Finalize();
    // the data modules, and with them the session, are gone: the client library may go too
    FreeOCILibrary();
    return 0;
}
