#include "codelists/NacinPrimjene.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TNacinPrimjeneForm *NacinPrimjeneForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TNacinPrimjeneForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Načini primjene lijekova";
        o.Tabela = "nacinprimjene";
        o.StatusPolje = "nacp_status";
        o.Upit = &TDMNomenkl::QueryNacinPrimjene;
        o.Brojac = &TDMNomenkl::QueryNacinPrimjeneBrojac;
        o.TabelaPrava = "NACINPRIMJENE";
        o.MinSirina = 526;
        o.MinVisina = 358;
        o.Sifra = {"nacp_id", "SifraEdBox", "Šifra: *", "Šifra", "Morate unijeti šifru !", 0};
        o.NazivB = {"nacp_opis_b", "NazivBosanskiEdBox", "Opis (bosanski) *", "Opis(bosanski)", "Morate unijeti način primjene lijeka na bosanskom jeziku !", 0};
        o.NazivH = {"nacp_opis_h", "NAzivHrvatskiEdBox", "Opis (hrvatski) *", "Opis(hrvatski)", "Morate unijeti način primjene lijeka na hrvatskom jeziku !"};
        o.BrojacSvi = "select count(1) as brojac from NacinPrimjene";
        o.IzborPrikazujeAktivne = false;
        o.ZatvaranjeVracaKursor = true;
        return o;
    }();
    return opis;
}

TNacinPrimjeneForm::TNacinPrimjeneForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TNacinPrimjeneForm::~TNacinPrimjeneForm()
{
    if (NacinPrimjeneForm == this)
        NacinPrimjeneForm = nullptr;
}

bool NaciniPrimjeneAzuriranje()
{
    return AzuriranjeSifarnika(NacinPrimjeneForm);
}

bool NaciniPrimjeneIzbor(String &nacp_id, String &nacp_opis_b, String &nacp_opis_h, TDateTime &sysdatum)
{
    return IzborSifarnika(NacinPrimjeneForm, [&](TDataSet *red) {
        nacp_id = red->FieldByName("nacp_id")->AsString();
        nacp_opis_b = red->FieldByName("nacp_opis_b")->AsString();
        nacp_opis_h = red->FieldByName("nacp_opis_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
