#include "codelists/VrstePrihoda.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TVrstePrihodaForm *VrstePrihodaForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TVrstePrihodaForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Vrste Prihoda";
        o.Tabela = "vrsteprihoda";
        o.StatusPolje = "prv_status";
        o.Upit = &TDMNomenkl::QueryVrstePrihoda;
        o.Brojac = &TDMNomenkl::QueryVrstePrihodaBrojac;
        o.TabelaPrava = "VRSTEPRIHODA";
        o.MinSirina = 532;
        o.MinVisina = 440;
        o.Sifra = {"prv_id", "SifraEdBox", "Šifra: *", "Šifra", "Šifra vrste prihoda nije korektna !", 0};
        o.NazivB = {"prv_opis_b", "NazivBosanskiEdBox", "Opis (bosanski) *", "Opis(bosanski)", "Morate unijeti naziv prihoda na bosanskom jeziku !", 0};
        o.NazivH = {"prv_opis_h", "NAzivHrvatskiEdBox", "Opis (hrvatski) *", "Opis(hrvatski)", "Morate unijeti naziv prihoda na hrvatskom jeziku !"};
        o.Dodatna.push_back({"prv_javni", "DBCheckJavni", "Javni prihod", "Javni prihod", "", 0, TPoljeSifarnika::Kvacica});
        o.BrojacSvi = "select count(1) as brojac from VrstePrihoda";
        o.IzborSamoCitanje = true;
        o.AzuriranjeOtvaraBrojac = false;
        return o;
    }();
    return opis;
}

TVrstePrihodaForm::TVrstePrihodaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TVrstePrihodaForm::~TVrstePrihodaForm()
{
    if (VrstePrihodaForm == this)
        VrstePrihodaForm = nullptr;
}

bool VrstePrihodaAzuriranje()
{
    return AzuriranjeSifarnika(VrstePrihodaForm);
}

bool VrstePrihodaIzbor(String &prv_id, String &prv_opis_b, String &prv_opis_h, String &prv_javni, TDateTime &sysdatum)
{
    return IzborSifarnika(VrstePrihodaForm, [&](TDataSet *red) {
        prv_id = red->FieldByName("prv_id")->AsString();
        prv_opis_b = red->FieldByName("prv_opis_b")->AsString();
        prv_opis_h = red->FieldByName("prv_opis_h")->AsString();
        prv_javni = red->FieldByName("prv_javni")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
