#include "codelists/osnov_osig.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TFRMOsnovOsig *FRMOsnovOsig = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TFRMOsnovOsig::OpisListe()
{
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
        o.Sifra = {"osn_id", "SifraEdBox", "Šifra: *", "Šifra", "Morate unijeti šifru !", 0};
        o.NazivB = {"osn_naziv_b", "NazivBosanskiEdBox", "Naziv (bosanski) *", "Naziv(bosanski)", "Morate unijeti Osnov osiguranja na bosanskom jeziku !", 96};
        o.NazivH = {"osn_naziv_h", "NAzivHrvatskiEdBox", "Naziv (hrvatski) *", "Naziv(hrvatski)", "Morate unijeti Osnov osiguranja na hrvatskom jeziku !"};
        return o;
    }();
    return opis;
}

TFRMOsnovOsig::TFRMOsnovOsig(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TFRMOsnovOsig::~TFRMOsnovOsig()
{
    if (FRMOsnovOsig == this)
        FRMOsnovOsig = nullptr;
}

bool OsnovOsiguranjaAzuriranje()
{
    return AzuriranjeSifarnika(FRMOsnovOsig);
}

bool OsnovOsiguranjaIzbor(String &osn_id, String &osn_naziv_b, String &osn_naziv_h, TDateTime &sysdatum)
{
    return IzborSifarnika(FRMOsnovOsig, [&](TDataSet *red) {
        osn_id = red->FieldByName("osn_id")->AsString();
        osn_naziv_b = red->FieldByName("osn_naziv_b")->AsString();
        osn_naziv_h = red->FieldByName("osn_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
