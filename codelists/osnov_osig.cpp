/*
 * Describes the list of insurance bases to the shared code-list window and opens it for
 * maintenance or for a pick. The class adds only the description and the handling of its global
 * pointer; editing and choosing are left to TSifarnikForm and the two shared helpers.
 */
#include "codelists/osnov_osig.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TFRMOsnovOsig *FRMOsnovOsig = nullptr;

int TFRMOsnovOsig::ModIzbora = 0;

const TOpisSifarnika &TFRMOsnovOsig::OpisListe()
{
    // The lambda fills this once, on the first call, and later windows share it. Settings not
    // assigned here keep the defaults of TOpisSifarnika, so a change to those defaults also
    // reaches this list.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Osnov osiguranja";
        o.Tabela = "osnovezdro";
        o.StatusPolje = "osn_status";
        o.Upit = &TDMNomenkl::QueryOsnovOsig;
        o.Brojac = &TDMNomenkl::QueryOsnoveZdrOBrojac;
        o.TabelaPrava = "OSNOVEZDRO";
        o.MinSirina = 684;
        o.MinVisina = 422;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "osn_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru !"},
            {.Uloga = upNazivBosanski,
             .Polje = "osn_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski) *",
             .NaslovKolone = "Naziv(bosanski)",
             .Poruka = "Morate unijeti Osnov osiguranja na bosanskom jeziku !",
             .MaxDuzina = 96},
            {.Uloga = upNazivHrvatski,
             .Polje = "osn_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv(hrvatski)",
             .Poruka = "Morate unijeti Osnov osiguranja na hrvatskom jeziku !"},
        };
        return o;
    }();
    return opis;
}

TFRMOsnovOsig::TFRMOsnovOsig(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TFRMOsnovOsig::~TFRMOsnovOsig()
{
    // The pointer is reset only if it refers to this window, so a registered window survives the
    // destruction of another.
    if (FRMOsnovOsig == this)
        FRMOsnovOsig = nullptr;
}

bool OsnovOsiguranjaAzuriranje() { return AzuriranjeSifarnika(FRMOsnovOsig); }

bool OsnovOsiguranjaIzbor(String &osn_id, String &osn_naziv_b, String &osn_naziv_h, TDateTime &sysdatum)
{
    // The caller's variables are captured by reference and filled from the row the helper
    // supplies; without such a call they stay unchanged.
    return IzborSifarnika(FRMOsnovOsig, [&](TDataSet *red) {
        osn_id = red->FieldByName("osn_id")->AsString();
        osn_naziv_b = red->FieldByName("osn_naziv_b")->AsString();
        osn_naziv_h = red->FieldByName("osn_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
