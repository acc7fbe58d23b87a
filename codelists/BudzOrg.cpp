#include "codelists/BudzOrg.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TBudzOrgForm *BudzOrgForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TBudzOrgForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Budžetske organizacije";
        o.Tabela = "budzorg";
        o.StatusPolje = "budz_status";
        o.Upit = &TDMNomenkl::QueryBudzOrg;
        o.Brojac = &TDMNomenkl::QueryBudzOrgBrojac;
        o.TabelaPrava = "BUDZORG";
        o.MinSirina = 648;
        o.MinVisina = 424;
        o.Sifra = {"budz_id", "SifraEdBox", "Šifra: *", "Šifra", "Morate unijeti šifru !", 0};
        o.NazivB = {"budz_vrsta_b", "NazivBosanskiEdBox", "Naziv (bosanski) *", "Naziv(bosanski)", "Morate unijeti naziv budžetske organizacije na bosanskom jeziku !", 0};
        o.NazivH = {"budz_vrsta_h", "NAzivHrvatskiEdBox", "Naziv (hrvatski) *", "Naziv(hrvatski)", "Morate unijeti naziv budžetske organizacije na hrvatskom jeziku !"};
        o.BrojacAktivni = "select count(*) as brojac from budzorg where budz_status = '1'";
        o.BrojacSvi = "select count(*) as brojac from budzorg";
        o.OsvjeziOdbacuje = false;
        o.UredjivanjeUPregledu = true;
        return o;
    }();
    return opis;
}

TBudzOrgForm::TBudzOrgForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TBudzOrgForm::~TBudzOrgForm()
{
    if (BudzOrgForm == this)
        BudzOrgForm = nullptr;
}

bool BudzetskeOrganizacijeAzuriranje()
{
    return AzuriranjeSifarnika(BudzOrgForm);
}

bool BudzetskeOrganizacijeIzbor(String &budz_id, String &budz_vrsta_b, String &budz_vrsta_h, TDateTime &sysdatum)
{
    return IzborSifarnika(BudzOrgForm, [&](TDataSet *red) {
        budz_id = red->FieldByName("budz_id")->AsString();
        budz_vrsta_b = red->FieldByName("budz_vrsta_b")->AsString();
        budz_vrsta_h = red->FieldByName("budz_vrsta_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
