#include "codelists/VrstePot.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TVrstePotForm *VrstePotForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TVrstePotForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Vrste Potvrda i Odobrenja";
        o.Tabela = "vrstepot";
        o.StatusPolje = "potv_status";
        o.Upit = &TDMNomenkl::QueryVrstePot;
        o.Brojac = &TDMNomenkl::QueryVrstePotBrojac;
        o.TabelaPrava = "VRSTEPOT";
        o.MinSirina = 630;
        o.MinVisina = 380;
        o.Sifra = {"potv_id", "SifraEdBox", "Šifra: *", "Šifra", "Morate unijeti šifru za vrstu potvrde !", 2};
        o.NazivB = {"potv_naziv_b", "NazivBosanskiEdBox", "Naziv (bosanski) *", "Naziv(bosanski)", "Morate unijeti naziv potvrde na bosanskom jeziku !", 0};
        o.NazivH = {"potv_naziv_h", "NAzivHrvatskiEdBox", "Naziv (hrvatski) *", "Naziv(hrvatski)", "Morate unijeti naziv potvrde na hrvatskom jeziku !"};
        o.UredjivanjeSkrivaSamoTabelu = true;
        return o;
    }();
    return opis;
}

TVrstePotForm::TVrstePotForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TVrstePotForm::~TVrstePotForm()
{
    if (VrstePotForm == this)
        VrstePotForm = nullptr;
}

bool VrstePotvrdaAzuriranje()
{
    return AzuriranjeSifarnika(VrstePotForm);
}

bool VrstePotvrdaIzbor(String &potv_id, String &potv_naziv_b, String &potv_naziv_h, TDateTime &sysdatum)
{
    return IzborSifarnika(VrstePotForm, [&](TDataSet *red) {
        potv_id = red->FieldByName("potv_id")->AsString();
        potv_naziv_b = red->FieldByName("potv_naziv_b")->AsString();
        potv_naziv_h = red->FieldByName("potv_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
