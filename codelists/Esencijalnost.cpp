#include "codelists/Esencijalnost.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TEsencijalnostForm *EsencijalnostForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TEsencijalnostForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Esencijalnost davanja lijeka";
        o.Tabela = "esencijalnost";
        o.StatusPolje = "ese_status";
        o.Upit = &TDMNomenkl::QueryEsencijalnost;
        o.Brojac = &TDMNomenkl::QueryEsencijalnostBrojac;
        o.TabelaPrava = "ESENCIJALNOST";
        o.MinSirina = 730;
        o.MinVisina = 432;
        o.Sifra = {"ese_id", "SifraEdBox", "Šifra: *", "Šifra", "Morate unijeti šifru !", 0};
        o.NazivB = {"ese_opis_b", "NazivBosanskiEdBox", "Opis (bosanski) *", "Opis(bosanski)", "Morate unijeti vid zdravstvene zaštite na koji se odnosi obaveza davanja lijeka - na bosanskom jeziku !", 0};
        o.NazivH = {"ese_opis_h", "NAzivHrvatskiEdBox", "Opis (hrvatski) *", "Opis(hrvatski)", "Morate unijeti vid zdravstvene zaštite na koji se odnosi obaveza davanja lijeka - na hrvatskom jeziku !"};
        o.Dodatna.push_back({"ese_skrn", "SkrnEdBox", "Kratka oznaka * ", "Oznaka", "Morate unijeti kratku oznaku esencijalnosti !"});
        o.BrojacSvi = "select count(1) as brojac from Esencijalnost";
        o.PrikazPostavljaIsticanje = false;
        o.StanjeIstice = false;
        return o;
    }();
    return opis;
}

TEsencijalnostForm::TEsencijalnostForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TEsencijalnostForm::~TEsencijalnostForm()
{
    if (EsencijalnostForm == this)
        EsencijalnostForm = nullptr;
}

bool EsencijalnostAzuriranje()
{
    return AzuriranjeSifarnika(EsencijalnostForm);
}

bool EsencijalnostIzbor(String &ese_id, String &ese_opis_b, String &ese_opis_h, String &ese_skrn, TDateTime &sysdatum)
{
    return IzborSifarnika(EsencijalnostForm, [&](TDataSet *red) {
        ese_id = red->FieldByName("ese_id")->AsString();
        ese_opis_b = red->FieldByName("ese_opis_b")->AsString();
        ese_opis_h = red->FieldByName("ese_opis_h")->AsString();
        ese_skrn = red->FieldByName("ese_skrn")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
