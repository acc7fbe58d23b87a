// The program block: one running copy per desktop, the login through the shared data module,
// then the main window and the process-wide data modules; shut-down in reverse.
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "healthcare/DMBolovanje.h"
#include "healthcare/DMMedEvidencije.h"
#include "insured/DMInoOsiguranici.h"
#include "insured/DMKartonInoOsigLica.h"
#include "insured/DMKartonLicaSaBolListom.h"
#include "insured/DMOsigLica.h"
#include "insured/DMPrijavaLicaSaBolListom.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMPromjeneOsig_Detas.h"
#include "insured/DMZaKartonInoOsiguranika.h"
#include "insured/DMZaPrijavuInoOsigLica.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/DMZaPrijavuOsigLica_Detas.h"
#include "payers/DMKKase.h"
#include "payers/DMZiroRacun.h"
#include "platform/ui/app.h"
#include "platform/ui/misc.h"
#include "reports/DDUpiti.h"
#include "reports/DMIndik.h"
#include "shell/DMUpdate.h"
#include "shell/Localise.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"

namespace {

// The process-wide windows and data modules, in the order their create handlers rely on.
void createModules()
{
    Application->CreateForm(GlavnaApForm);
    Application->CreateForm(Localisation);
    Application->CreateForm(DDUpitModul);
    Application->CreateForm(DMFinance);
    Application->CreateForm(DMOsiguranaLica);
    Application->CreateForm(DMZaPrijavuOsiguranja);
    Application->CreateForm(DMZaPrijavuInoOsiguranja);
    Application->CreateForm(DMKartonInoOsiguranika);
    Application->CreateForm(DMKartonSaBolListom);
    Application->CreateForm(DMKrankKase);
    Application->CreateForm(DMIndikatori);
    Application->CreateForm(DMZrRacun);
    Application->CreateForm(DMBolovanja);
    Application->CreateForm(DMInoKarton);
    Application->CreateForm(DMUnosInoOsiguranika);
    Application->CreateForm(DMFakture);
    Application->CreateForm(DMMedEvid);
    Application->CreateForm(DMPrijavaLicaSBolesnickimListom);
    Application->CreateForm(DMPromjeneOsigLica);
    Application->CreateForm(DMZaPrijavuOsiguranja_Detas);
    Application->CreateForm(DMPromjeneOsigLica_Detas);
}

}  // namespace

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
            Application->CreateForm(DMUpdateBaze);
            if (DataModule1->DBZozizoviv->GetConnected()) {
                createModules();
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
