#include "codelists/bodovi.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TBodoviForm *BodoviForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TBodoviForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Bodovi";
        o.Tabela = "bodovi";
        o.StatusPolje = "bod_status";
        o.Upit = &TDMNomenkl::QueryBodovi;
        o.Brojac = &TDMNomenkl::QueryBodoviBrojac;
        o.TabelaPrava = "BODOVI";
        o.MinSirina = 700;
        o.MinVisina = 388;
        o.Sifra = {"bod_id", "SifraEdBox", "Šifra: *", "Šifra", "Morate unijeti šifru boda !", 0};
        o.NazivB = {"bod_opis_b", "NazivBosanskiEdBox", "Opis (bosanski) *", "Opis(bosanski)", "Morate unijeti opis vrste boda na bosanskom jeziku !", 0};
        o.NazivH = {"bod_opis_h", "NAzivHrvatskiEdBox", "Opis (hrvatski) *", "Opis(hrvatski)", "Morate unijeti opis vrste boda na hrvatskom jeziku !"};
        o.Dodatna.push_back({"bod_vri", "VrijednostEdBox", "Vrijednost boda *", "Vrijednost ", "Morate unijeti vrijednost boda !", 8,
                             TPoljeSifarnika::Unos, 10, "Unešena je prevelika vrijednost za vrijednost boda !"});
        o.OsvjeziOdbacuje = false;
        o.NoviSlogUvijekAktivan = false;
        o.StanjeIstice = false;
        return o;
    }();
    return opis;
}

TBodoviForm::TBodoviForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TBodoviForm::~TBodoviForm()
{
    if (BodoviForm == this)
        BodoviForm = nullptr;
}

bool BodoviAzuriranje()
{
    return AzuriranjeSifarnika(BodoviForm);
}

bool BodoviIzbor(String &bod_id, String &bod_opis_b, String &bod_opis_h, double &bod_vri, TDateTime &sysdatum)
{
    return IzborSifarnika(BodoviForm, [&](TDataSet *red) {
        bod_id = red->FieldByName("bod_id")->AsString();
        bod_opis_b = red->FieldByName("bod_opis_b")->AsString();
        bod_opis_h = red->FieldByName("bod_opis_h")->AsString();
        bod_vri = red->FieldByName("bod_vri")->AsFloat();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
