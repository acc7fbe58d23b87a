/*
 * Describes the list of disease groups to the generic code-list window and opens it for
 * maintenance or for picking a group. The window adds no behaviour of its own: everything
 * particular to the list is in the description that the constructor passes to TSifarnikForm. The
 * two opening functions share the global GrupeBolForm, which the destructor resets.
 */
#include "codelists/GrupeBol.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TGrupeBolForm *GrupeBolForm = nullptr;

int TGrupeBolForm::ModIzbora = 0;

const TOpisSifarnika &TGrupeBolForm::OpisListe()
{
    // Initialised on the first call and kept until the program ends, so windows opened later reuse
    // it.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Grupe bolesti";
        o.Tabela = "grupebol";
        o.StatusPolje = "gbol_status";
        o.Upit = &TDMNomenkl::QueryGrupeBol;
        o.Brojac = &TDMNomenkl::QueryGrupeBolBrojac;
        o.TabelaPrava = "GRUPEBOL";
        o.MinSirina = 638;
        o.MinVisina = 418;
        // The range, gbol_opseg, is an ordinary text field without a role, and nothing here checks
        // its form against the group's code.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "gbol_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru grupe bolesti !",
             .MaxDuzina = 5},
            {.Uloga = upNazivBosanski,
             .Polje = "gbol_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Opis (bosanski) *",
             .NaslovKolone = "Opis grupe bolesti (bosanski)",
             .Poruka = "Morate unijeti opis grupa bolesti na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "gbol_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Opis (hrvatski) *",
             .NaslovKolone = "Opis grupe bolesti (hrvatski)",
             .Poruka = "Morate unijeti opis grupa bolesti na hrvatskom jeziku !"},
            {.Polje = "gbol_opseg",
             .ImeKontrole = "OpsegEdBox",
             .Labela = "Opseg *",
             .NaslovKolone = "Opseg",
             .Poruka = "Morate unijeti opseg grupe bolesti !"},
        };
        o.StanjeIstice = false;
        o.ProvjeraPriUpisu = true;
        return o;
    }();
    return opis;
}

TGrupeBolForm::TGrupeBolForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TGrupeBolForm::~TGrupeBolForm()
{
    // Leaves the global alone when it already points to a different window.
    if (GrupeBolForm == this)
        GrupeBolForm = nullptr;
}

bool GrupeBolestiAzuriranje() { return AzuriranjeSifarnika(GrupeBolForm); }

bool GrupeBolestiIzbor(String &gbol_id, String &gbol_naziv_b, String &gbol_naziv_h, String &gbol_opseg,
                       TDateTime &sysdatum)
{
    // Field names are repeated here as text and must follow those in OpisListe; a mismatch shows
    // up only at run time, when a row is picked. The change date sysdatum is not among the
    // described fields, yet the query has to return it.
    return IzborSifarnika(GrupeBolForm, [&](TDataSet *red) {
        gbol_id = red->FieldByName("gbol_id")->AsString();
        gbol_naziv_b = red->FieldByName("gbol_naziv_b")->AsString();
        gbol_naziv_h = red->FieldByName("gbol_naziv_h")->AsString();
        gbol_opseg = red->FieldByName("gbol_opseg")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
