/*
 * Defines the code list of income types and opens it to maintain or to pick from. Besides the code
 * and two names it carries a public income mark, shown as a check box and returned by the pick as
 * text. It departs from the plainer lists with its own count query, the IzborSamoCitanje setting
 * and its own way of opening for maintenance.
 */
#include "codelists/VrstePrihoda.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TVrstePrihodaForm *VrstePrihodaForm = nullptr;

int TVrstePrihodaForm::ModIzbora = 0;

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
        o.MinSirina = 900;  // both names of a kind whole
        o.MinVisina = 440;
        // The check box field has no Poruka, unlike the code and both names.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "prv_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Šifra vrste prihoda nije korektna !"},
            {.Uloga = upNazivBosanski,
             .Polje = "prv_opis_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Opis (bosanski) *",
             .NaslovKolone = "Opis(bosanski)",
             .Poruka = "Morate unijeti naziv prihoda na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "prv_opis_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Opis (hrvatski) *",
             .NaslovKolone = "Opis(hrvatski)",
             .Poruka = "Morate unijeti naziv prihoda na hrvatskom jeziku !"},
            {.Polje = "prv_javni",
             .ImeKontrole = "DBCheckJavni",
             .Labela = "Javni prihod",
             .NaslovKolone = "Javni prihod",
             .Vrsta = vkKvacica},
        };
        // Counts every row of the table, as there is no condition on prv_status. The result column
        // is named brojac.
        o.BrojacSvi = "select count(1) as brojac from VrstePrihoda";
        o.IzborSamoCitanje = true;
        return o;
    }();
    return opis;
}

TVrstePrihodaForm::TVrstePrihodaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

// The false leaves the counter query out of the reopening. Being static, this function overrides
// nothing by virtual call: it applies only where it is called through TVrstePrihodaForm, so the
// type of the pointer passed below matters.
void TVrstePrihodaForm::OtvoriZaAzuriranje(const TOpisSifarnika &opis) { sifarnik::ponovoOtvori(opis, false); }

TVrstePrihodaForm::~TVrstePrihodaForm()
{
    if (VrstePrihodaForm == this)
        VrstePrihodaForm = nullptr;
}

bool VrstePrihodaAzuriranje() { return AzuriranjeSifarnika(VrstePrihodaForm); }

bool VrstePrihodaIzbor(String &prv_id, String &prv_opis_b, String &prv_opis_h, String &prv_javni, TDateTime &sysdatum)
{
    return IzborSifarnika(VrstePrihodaForm, [&](TDataSet *red) {
        prv_id = red->FieldByName("prv_id")->AsString();
        prv_opis_b = red->FieldByName("prv_opis_b")->AsString();
        prv_opis_h = red->FieldByName("prv_opis_h")->AsString();
        // Passed on as the field's raw text; turning it into yes or no is left to the caller.
        prv_javni = red->FieldByName("prv_javni")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
