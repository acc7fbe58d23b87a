#include "codelists/Odjeljenja.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TOdjeljenjaForm *OdjeljenjaForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TOdjeljenjaForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Odjeljenja";
        o.Tabela = "odjeljenja";
        o.StatusPolje = "odj_status";
        o.Upit = &TDMNomenkl::QueryOdjeljenja;
        o.Brojac = &TDMNomenkl::QueryOdjeljenjaBrojac;
        o.TabelaPrava = "ODJELJENJA";
        o.MinSirina = 542;
        o.MinVisina = 350;
        o.Sifra = {"odj_id", "SifraEdBox", "Šifra: *", "Šifra", "Šifra odjeljenja nije korektna !", 2};
        o.NazivB = {"odj_naziv_b", "NazivBosanskiEdBox", "Naziv (bosanski) *", "Naziv(bosanski)", "Morate unijeti naziv odjeljenja na bosanskom jeziku !", 0};
        o.NazivH = {"odj_naziv_h", "NazivHrvatskiEdBox", "Naziv (hrvatski) *", "Naziv(hrvatski)", "Morate unijeti naziv odjeljenja na hrvatskom jeziku !"};
        o.BrojacSvi = "select count(1) as brojac from Odjeljenja";
        return o;
    }();
    return opis;
}

TOdjeljenjaForm::TOdjeljenjaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TOdjeljenjaForm::~TOdjeljenjaForm()
{
    if (OdjeljenjaForm == this)
        OdjeljenjaForm = nullptr;
}

bool OdjeljenjaAzuriranje()
{
    return AzuriranjeSifarnika(OdjeljenjaForm);
}

bool OdjeljenjaIzbor(int &odj_id, String &odj_naziv_b, String &odj_naziv_h, TDateTime &sysdatum)
{
    return IzborSifarnika(OdjeljenjaForm, [&](TDataSet *red) {
        odj_id = red->FieldByName("odj_id")->AsInteger();
        odj_naziv_b = red->FieldByName("odj_naziv_b")->AsString();
        odj_naziv_h = red->FieldByName("odj_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
