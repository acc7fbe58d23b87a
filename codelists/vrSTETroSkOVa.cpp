#include "codelists/vrSTETroSkOVa.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TVrsteTroskovaForm *VrsteTroskovaForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TVrsteTroskovaForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Vrste Troskova";
        o.Tabela = "vrstetroskova";
        o.StatusPolje = "trov_status";
        o.Upit = &TDMNomenkl::QueryVrsteTroskova;
        o.Brojac = &TDMNomenkl::QueryVrsteTroskovaBrojac;
        o.TabelaPrava = "VRSTETROSKOVA";
        o.MinSirina = 630;
        o.MinVisina = 380;
        o.Sifra = {"trov_id", "SifraEdBox", "Šifra: *", "Šifra", "Morate unijeti šifru vrste troška !", 3};
        o.NazivB = {"trov_opis_b", "NazivBosanskiEdBox", "Opis (bosanski) *", "Opis(bosanski)", "Morate unijeti opis vrste troška na bosanskom jeziku !", 0};
        o.NazivH = {"trov_opis_h", "NAzivHrvatskiEdBox", "Opis (hrvatski) *", "Opis(hrvatski)", "Morate unijeti opis vrste troška na hrvatskom jeziku !"};
        o.PorukaDuplikat = "Unešena šifra vea postoji. Unesite drugu šifru !!";
        return o;
    }();
    return opis;
}

TVrsteTroskovaForm::TVrsteTroskovaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TVrsteTroskovaForm::~TVrsteTroskovaForm()
{
    if (VrsteTroskovaForm == this)
        VrsteTroskovaForm = nullptr;
}

bool VrsteTroskovaAzuriranje()
{
    return AzuriranjeSifarnika(VrsteTroskovaForm);
}

bool VrsteTroskovaIzbor(int &trov_id, String &trov_opis_b, String &trov_opis_h, TDateTime &sysdatum)
{
    return IzborSifarnika(VrsteTroskovaForm, [&](TDataSet *red) {
        trov_id = red->FieldByName("trov_id")->AsInteger();
        trov_opis_b = red->FieldByName("trov_opis_b")->AsString();
        trov_opis_h = red->FieldByName("trov_opis_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
