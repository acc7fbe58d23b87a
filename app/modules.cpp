/*
 * Builds what a connected program works with: the registered entry points, the main window, the
 * localisation window with its language callback, then the data modules one after another. Both
 * the program's start-up and the language-file tool come through here, and both have made
 * DataModule1 by then. A new data module goes in after those its create handler uses.
 */
#include "app/modules.h"

#include "codelists/DMLijecnici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMNomenklature.h"
#include "codelists/DMObv.h"
#include "codelists/DMZdrUstanove.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "healthcare/DMBolovanje.h"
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
#include "medevid/DMMedEvidencije.h"
#include "payers/DMKKase.h"
#include "payers/DMZiroRacun.h"
#include "platform/ui/app.h"
#include "reports/DDUpiti.h"
#include "reports/DMIndik.h"
#include "shell/DMKorisnik.h"
#include "shell/DMOrgJedinice.h"
#include "shell/DMPromjeneID.h"
#include "shell/Localise.h"
#include "shell/Main.h"
#include "shell/ZajednickeFje.h"

void CreateModules()
{
    RegisterEntryPoints();
    Application->CreateForm(GlavnaApForm);
    Application->CreateForm(Localisation);
    // a language chosen in the localisation window becomes the operator's, dialogs included
    Localisation->StoreLanguage = [](int index) {
        // A negative result means the choice was not stored: the callback reports false, and the
        // running program keeps its language and its dialogs' language.
        if (ZapisiJezik(index) < 0)
            return false;
        // The localisation window counts languages from 0, JezikKorisnika from 1: index 1 becomes
        // 2. StartUp adds the same 1 to the stored index that it reads, so the two must change
        // together.
        JezikKorisnika = index + 1;
        PostaviJezikDijaloga(JezikKorisnika);
        return true;
    };
    Application->CreateForm(DDUpitModul);
    Application->CreateForm(DMFinance);
    Application->CreateForm(DMNomenkl);
    Application->CreateForm(DMNaziviSifri);
    Application->CreateForm(DMOsiguranaLica);
    Application->CreateForm(DMZaPrijavuOsiguranja);
    Application->CreateForm(DMZaPrijavuInoOsiguranja);
    Application->CreateForm(DMKartonInoOsiguranika);
    Application->CreateForm(DMKartonSaBolListom);
    Application->CreateForm(DMObv);
    Application->CreateForm(DMOrgJed);
    Application->CreateForm(DMKrankKase);
    Application->CreateForm(DMZdrUstanove);
    Application->CreateForm(DMLijecnici);
    Application->CreateForm(DMIndikatori);
    Application->CreateForm(DMZrRacun);
    Application->CreateForm(DMBolovanja);
    Application->CreateForm(DMInoKarton);
    Application->CreateForm(DMUnosInoOsiguranika);
    Application->CreateForm(DMFakture);
    Application->CreateForm(DMMedEvid);
    Application->CreateForm(DMKorisnici);
    Application->CreateForm(DMPrijavaLicaSBolesnickimListom);
    Application->CreateForm(DMPromjeneOsigLica);
    Application->CreateForm(DMPromjID);
    Application->CreateForm(DMZaPrijavuOsiguranja_Detas);
    Application->CreateForm(DMPromjeneOsigLica_Detas);
}
