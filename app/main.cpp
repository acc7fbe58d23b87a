// The program block: one running copy per desktop, the login through the shared data module,
// then the main window and the process-wide data modules; shut-down in reverse.
#include "platform/ui/app.h"
#include "platform/ui/misc.h"
#include "shell/Localise.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"

int main(int argc, char **argv)
{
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
            Application->CreateForm(DataModule1);
            if (DataModule1->DBZozizoviv->GetConnected()) {
                Application->CreateForm(GlavnaApForm);
                Application->CreateForm(Localisation);
            } else {
                delete DataModule1;
                DataModule1 = nullptr;
            }
            Application->Run();
        }
    }
    TApplication::Finalize();
    return 0;
}
