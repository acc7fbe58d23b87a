#include "codelists/SrodOsig.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TSrodstvoForm *SrodstvoForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TSrodstvoForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Srodstvo sa nosiocem osiguranja";
        o.Tabela = "srodstva";
        o.StatusPolje = "sro_status";
        o.Upit = &TDMNomenkl::QuerySrodstva;
        o.Brojac = &TDMNomenkl::QuerySrodstvaBrojac;
        o.TabelaPrava = "SRODSTVA";
        o.MinSirina = 532;
        o.MinVisina = 440;
        o.Sifra = {"sro_id", "SifraSrodstvaEdBox", "Šifra: *", "Šifra", "Šifra srodstva nije korektna !", 2};
        o.NazivB = {"sro_naziv_b", "NazivBosanskiEdBox", "Naziv (bosanski) *", "Naziv(bosanski)", "Morate unijeti vrstu srodstva na bosanskom jeziku !", 0};
        o.NazivH = {"sro_naziv_h", "NAzivHrvatskiEdBox", "Naziv (hrvatski) *", "Naziv(hrvatski)", "Morate unijeti vrstu srodstva na hrvatskom jeziku !"};
        return o;
    }();
    return opis;
}

TSrodstvoForm::TSrodstvoForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TSrodstvoForm::~TSrodstvoForm()
{
    if (SrodstvoForm == this)
        SrodstvoForm = nullptr;
}

bool SrodstvoAzuriranje()
{
    return AzuriranjeSifarnika(SrodstvoForm);
}

bool SrodstvoIzbor(int &sro_id, String &sro_naziv_b, String &sro_naziv_h, TDateTime &sysdatum)
{
    return IzborSifarnika(SrodstvoForm, [&](TDataSet *red) {
        sro_id = red->FieldByName("sro_id")->AsInteger();
        sro_naziv_b = red->FieldByName("sro_naziv_b")->AsString();
        sro_naziv_h = red->FieldByName("sro_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
