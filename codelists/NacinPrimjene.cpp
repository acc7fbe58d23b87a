/*
 * Describes the code list of ways a medicine is administered to the shared list form and opens it
 * in two modes. OpisListe supplies the table, queries, captions and required-field messages, and
 * the constructor passes them to the base form. The two free functions open the window through the
 * global form pointer, one to maintain the list and one to return a chosen row.
 */
#include "codelists/NacinPrimjene.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TNacinPrimjeneForm *NacinPrimjeneForm = nullptr;

int TNacinPrimjeneForm::ModIzbora = 0;

const TOpisSifarnika &TNacinPrimjeneForm::OpisListe()
{
    // Built by the lambda on the first call and kept until the program ends, so the returned
    // reference stays valid. The queries are stored as member pointers, so building it needs no
    // data module object.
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
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "nacp_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru !"},
            {.Uloga = upNazivBosanski,
             .Polje = "nacp_opis_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Opis (bosanski) *",
             .NaslovKolone = "Opis(bosanski)",
             .Poruka = "Morate unijeti način primjene lijeka na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "nacp_opis_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Opis (hrvatski) *",
             .NaslovKolone = "Opis(hrvatski)",
             .Poruka = "Morate unijeti način primjene lijeka na hrvatskom jeziku !"},
        };
        o.BrojacSvi = "select count(1) as brojac from NacinPrimjene";
        o.KursorPriZatvaranju = true;
        return o;
    }();
    return opis;
}

TNacinPrimjeneForm::TNacinPrimjeneForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TNacinPrimjeneForm::~TNacinPrimjeneForm()
{
    // Destroying some other instance must not clear the pointer to the current one.
    if (NacinPrimjeneForm == this)
        NacinPrimjeneForm = nullptr;
}

bool NaciniPrimjeneAzuriranje() { return AzuriranjeSifarnika(NacinPrimjeneForm); }

bool NaciniPrimjeneIzbor(String &nacp_id, String &nacp_opis_b, String &nacp_opis_h, TDateTime &sysdatum)
{
    // The arguments are written only when this callback runs. The row must also carry sysdatum,
    // which is not among the described fields.
    return IzborSifarnika(NacinPrimjeneForm, [&](TDataSet *red) {
        nacp_id = red->FieldByName("nacp_id")->AsString();
        nacp_opis_b = red->FieldByName("nacp_opis_b")->AsString();
        nacp_opis_h = red->FieldByName("nacp_opis_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
