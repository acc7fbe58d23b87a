/*
 * Describes one code list, the table budzorg, to the shared TSifarnikForm and offers two ways in:
 * one to maintain the list, one to pick a row. The base class works from the columns, queries and
 * messages in OpisListe, and both entry functions go through the pointer BudzOrgForm, which the
 * destructor resets.
 */
#include "codelists/BudzOrg.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TBudzOrgForm *BudzOrgForm = nullptr;

int TBudzOrgForm::ModIzbora = 0;

const TOpisSifarnika &TBudzOrgForm::OpisListe()
{
    // The lambda fills the description once, on the first call; later calls return the same
    // object.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Budžetske organizacije";
        o.Tabela = "budzorg";
        o.StatusPolje = "budz_status";
        // Pointers to members of TDMNomenkl, so the description can name its queries without
        // needing an instance of that module.
        o.Upit = &TDMNomenkl::QueryBudzOrg;
        o.Brojac = &TDMNomenkl::QueryBudzOrgBrojac;
        o.TabelaPrava = "BUDZORG";
        o.MinSirina = 648;
        o.MinVisina = 424;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "budz_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru !",
             .MaxDuzina = 7},
            {.Uloga = upNazivBosanski,
             .Polje = "budz_vrsta_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski) *",
             .NaslovKolone = "Naziv(bosanski)",
             .Poruka = "Morate unijeti naziv budžetske organizacije na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "budz_vrsta_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv(hrvatski)",
             .Poruka = "Morate unijeti naziv budžetske organizacije na hrvatskom jeziku !"},
        };
        // The condition uses the column named in StatusPolje; keep the two in step.
        o.BrojacAktivni = "select count(*) as brojac from budzorg where budz_status = '1'";
        o.BrojacSvi = "select count(*) as brojac from budzorg";
        o.OsvjeziOdbacuje = false;
        return o;
    }();
    return opis;
}

// Being static, ModIzbora is already usable while the base is under construction, which a member
// of this class would not be.
TBudzOrgForm::TBudzOrgForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TBudzOrgForm::~TBudzOrgForm()
{
    // Destroying some other instance must not clear the pointer to the one in use.
    if (BudzOrgForm == this)
        BudzOrgForm = nullptr;
}

bool BudzetskeOrganizacijeAzuriranje() { return AzuriranjeSifarnika(BudzOrgForm); }

bool BudzetskeOrganizacijeIzbor(String &budz_id, String &budz_vrsta_b, String &budz_vrsta_h, TDateTime &sysdatum)
{
    return IzborSifarnika(BudzOrgForm, [&](TDataSet *red) {
        budz_id = red->FieldByName("budz_id")->AsString();
        budz_vrsta_b = red->FieldByName("budz_vrsta_b")->AsString();
        budz_vrsta_h = red->FieldByName("budz_vrsta_h")->AsString();
        // Not among the fields in Polja, so the list query has to return this column itself.
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
