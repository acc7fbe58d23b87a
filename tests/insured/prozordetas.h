/*
 * Runs the shared window tests against the detached workers' window: the suite set-up adds two
 * more service modules to those of ProzorPrijave, and otvori, called from the inherited SetUp,
 * hands the same window to f and to d.
 */
#pragma once
// The detached workers' registration window over the registration windows' fixture; its
// foreign institution is prijavedb::KrankKasa.

#include "prozorprijave.h"

#include "insured/DMZaPrijavuInoOsigLica.h"
#include "insured/DMZaPrijavuOsigLica_Detas.h"
#include "insured/PrijavaDetasiranihLica.h"
#include "shell/ZajednickeFje.h"

namespace prozor {

class ProzorDetasPrijave : public ProzorPrijave {
protected:
    static void SetUpTestSuite()
    {
        ProzorPrijave::SetUpTestSuite();
        // These globals outlive a suite, so a later one in the same program keeps the modules.
        if (!DMZaPrijavuInoOsiguranja)
            DMZaPrijavuInoOsiguranja = new TDMZaPrijavuInoOsiguranja(nullptr);
        if (!DMZaPrijavuOsiguranja_Detas)
            DMZaPrijavuOsiguranja_Detas = new TDMZaPrijavuOsiguranja_Detas(nullptr);
    }
    TPrijavaOsigLicaForm *otvori() override
    {
        d = PrikaziFormu<TPrijavaDetasiranihLicaForm>("", false);
        return d;
    }

    TPrijavaDetasiranihLicaForm *d = nullptr;
};

}  // namespace prozor
