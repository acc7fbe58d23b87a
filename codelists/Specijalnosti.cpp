/*
 * Defines the commissions list as data and leaves the window's behaviour to TSifarnikForm. Both
 * operations run through the family's templates, which create the window into SpecijalnostiForm,
 * and its constructor hands the base the description and ModIzbora by reference. Opening to
 * maintain returns with the window left on screen, while picking returns once the choice is
 * settled and copies an accepted row into the caller's variables.
 */
#include "codelists/Specijalnosti.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TSpecijalnostiForm *SpecijalnostiForm = nullptr;

int TSpecijalnostiForm::ModIzbora = 0;

const TOpisSifarnika &TSpecijalnostiForm::OpisListe()
{
    // Built on the first call and shared by later windows. The base keeps only a reference to it,
    // so it has to outlive them, which a non-static local would not.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Komisije";
        o.Tabela = "specijalnosti";
        o.StatusPolje = "spe_status";
        o.Upit = &TDMNomenkl::QuerySpecijalnosti;
        o.Brojac = &TDMNomenkl::QuerySpecijalnostiBrojac;
        o.TabelaPrava = "SPECIJALNOSTI";
        o.MinSirina = 556;
        o.MinVisina = 384;
        // The designated initialisers must keep the member order of TPoljeSifarnika, or this does
        // not compile.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "spe_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru komisije !",
             .MaxDuzina = 3},
            {.Uloga = upNazivBosanski,
             .Polje = "spe_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv komisije:(bosanski) *",
             .NaslovKolone = "Naziv komisije (bosanski)",
             .Poruka = "Morate unijeti naziv komisije na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "spe_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv komisije (hrvatski) *",
             .NaslovKolone = "Naziv komisije (hrvatski)",
             .Poruka = "Morate unijeti naziv komisije na hrvatskom jeziku !"},
        };
        o.ProvjeraPriUpisu = true;
        return o;
    }();
    return opis;
}

TSpecijalnostiForm::TSpecijalnostiForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TSpecijalnostiForm::~TSpecijalnostiForm()
{
    // The global is cleared only while it still names this window, so destroying an old one can
    // not wipe the pointer to a newer one.
    if (SpecijalnostiForm == this)
        SpecijalnostiForm = nullptr;
}

bool SpecijalnostiAzuriranje() { return AzuriranjeSifarnika(SpecijalnostiForm); }

bool SpecijalnostiIzbor(int &spe_id, String &spe_naziv_b, String &spe_naziv_h, TDateTime &sysdatum)
{
    // The lambda writes through the caller's references; without an accepted row it does not run
    // and they keep their old values.
    return IzborSifarnika(SpecijalnostiForm, [&](TDataSet *red) {
        spe_id = red->FieldByName("spe_id")->AsInteger();
        spe_naziv_b = red->FieldByName("spe_naziv_b")->AsString();
        spe_naziv_h = red->FieldByName("spe_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
