/*
 * Checks what a successful start-up leaves behind: the global module pointers set, each component
 * named like its pointer and owned by the application, and the component indexes rising in the
 * order of one table. That table of names and pointers drives the checks in a single loop. A
 * code-list query is then opened to show that it uses the shared database component and finds
 * data.
 */
#include "program.h"

#include "codelists/DMLijecnici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMNomenklature.h"
#include "codelists/DMObv.h"
#include "codelists/DMZdrUstanove.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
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
#include "shell/ModulSaQueryima.h"

#include <gtest/gtest.h>

// A connected program gets the main window and every process-wide module, each owned by the
// application, in the order their create handlers rely on; the code-list module's queries run
// on the program's one session.
TEST(StartUp, EveryModuleInOrderOnTheSession)
{
    // Must come before the table, which copies the global pointers at the moment it is built.
    ASSERT_TRUE(startedProgram());

    // The row order is the expected creation order, so a new module belongs where start-up creates
    // it. Converting a pointer to TComponent * needs the module's full class, hence the many
    // headers.
    const std::pair<const char *, TComponent *> order[] = {
        {"GlavnaApForm", GlavnaApForm},
        {"Localisation", Localisation},
        {"DDUpitModul", DDUpitModul},
        {"DMFinance", DMFinance},
        {"DMNomenkl", DMNomenkl},
        {"DMNaziviSifri", DMNaziviSifri},
        {"DMOsiguranaLica", DMOsiguranaLica},
        {"DMZaPrijavuOsiguranja", DMZaPrijavuOsiguranja},
        {"DMZaPrijavuInoOsiguranja", DMZaPrijavuInoOsiguranja},
        {"DMKartonInoOsiguranika", DMKartonInoOsiguranika},
        {"DMKartonSaBolListom", DMKartonSaBolListom},
        {"DMObv", DMObv},
        {"DMOrgJed", DMOrgJed},
        {"DMKrankKase", DMKrankKase},
        {"DMZdrUstanove", DMZdrUstanove},
        {"DMLijecnici", DMLijecnici},
        {"DMIndikatori", DMIndikatori},
        {"DMZrRacun", DMZrRacun},
        {"DMBolovanja", DMBolovanja},
        {"DMInoKarton", DMInoKarton},
        {"DMUnosInoOsiguranika", DMUnosInoOsiguranika},
        {"DMFakture", DMFakture},
        {"DMMedEvid", DMMedEvid},
        {"DMKorisnici", DMKorisnici},
        {"DMPrijavaLicaSBolesnickimListom", DMPrijavaLicaSBolesnickimListom},
        {"DMPromjeneOsigLica", DMPromjeneOsigLica},
        {"DMPromjID", DMPromjID},
        {"DMZaPrijavuOsiguranja_Detas", DMZaPrijavuOsiguranja_Detas},
        {"DMPromjeneOsigLica_Detas", DMPromjeneOsigLica_Detas},
    };
    // One below the lowest index, so the first entry passes at 0.
    int previous = -1;
    for (const auto &[name, module] : order) {
        // Stops the test on a null pointer, since the checks below dereference it.
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(module->Name(), String(name));
        EXPECT_EQ(module->Owner(), Application) << name;
        // Only relative order counts: indexes 0, 2, 5 pass although other components lie between
        // them, while 0, 5, 2 fail at the third entry.
        EXPECT_GT(module->ComponentIndex(), previous) << name;
        previous = module->ComponentIndex();
    }
    EXPECT_EQ(Application->MainForm(), GlavnaApForm);

    DMNomenkl->QueryStatOsig->Open();
    EXPECT_EQ(DMNomenkl->QueryStatOsig->Database(), DataModule1->DBZozizoviv);
    // Eof right after opening would mean an empty result, so the code list needs at least one row.
    EXPECT_FALSE(DMNomenkl->QueryStatOsig->Eof());
    // The module outlives this test, so its query is not left open for others.
    DMNomenkl->QueryStatOsig->Close();
}
