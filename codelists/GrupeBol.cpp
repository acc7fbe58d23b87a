#include "codelists/GrupeBol.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TGrupeBolForm *GrupeBolForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TGrupeBolForm::OpisListe()
{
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
        o.Sifra = {"gbol_id", "SifraEdBox", "Šifra *", "Šifra", "Morate unijeti šifru grupe bolesti !", 5};
        o.NazivB = {"gbol_naziv_b", "NazivBosanskiEdBox", "Opis (bosanski) *",
                  "Opis grupe bolesti (bosanski)", "Morate unijeti opis grupa bolesti na bosanskom jeziku !"};
        o.NazivH = {"gbol_naziv_h", "NAzivHrvatskiEdBox", "Opis (hrvatski) *",
                  "Opis grupe bolesti (hrvatski)", "Morate unijeti opis grupa bolesti na hrvatskom jeziku !"};
        o.Dodatna = {
            {"gbol_opseg", "OpsegEdBox", "Opseg *", "Opseg", "Morate unijeti opseg grupe bolesti !"},
        };
        o.StanjeIstice = false;
        return o;
    }();
    return opis;
}

TGrupeBolForm::TGrupeBolForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TGrupeBolForm::~TGrupeBolForm()
{
    if (GrupeBolForm == this)
        GrupeBolForm = nullptr;
}

bool GrupeBolestiAzuriranje()
{
    return AzuriranjeSifarnika(GrupeBolForm);
}

bool GrupeBolestiIzbor(String &gbol_id, String &gbol_naziv_b, String &gbol_naziv_h, String &gbol_opseg, TDateTime &sysdatum)
{
    return IzborSifarnika(GrupeBolForm, [&](TDataSet *red) {
        gbol_id = red->FieldByName("gbol_id")->AsString();
        gbol_naziv_b = red->FieldByName("gbol_naziv_b")->AsString();
        gbol_naziv_h = red->FieldByName("gbol_naziv_h")->AsString();
        gbol_opseg = red->FieldByName("gbol_opseg")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
