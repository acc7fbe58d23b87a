/*
 * Describes the table srodstva to the code-list family and binds that description to a window
 * class with its own global and mode flag. The openers pass the global to the shared templates,
 * which check for an open window, re-read the list and then create the window. A pick ends by
 * copying four columns of the accepted row to the caller.
 */
#include "codelists/SrodOsig.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TSrodstvoForm *SrodstvoForm = nullptr;

int TSrodstvoForm::ModIzbora = 0;

const TOpisSifarnika &TSrodstvoForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Srodstvo sa nosiocem osiguranja";
        o.Tabela = "srodstva";
        o.StatusPolje = "sro_status";
        // Pointers to members of TDMNomenkl, applied to a data module only later, so building the
        // description touches no query.
        o.Upit = &TDMNomenkl::QuerySrodstva;
        o.Brojac = &TDMNomenkl::QuerySrodstvaBrojac;
        o.TabelaPrava = "SRODSTVA";
        o.MinSirina = 532;
        o.MinVisina = 440;
        // No field sets Red, so it stays -1 and the input panel gives each its own line, in this
        // order.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "sro_id",
             .ImeKontrole = "SifraSrodstvaEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Šifra srodstva nije korektna !",
             .MaxDuzina = 2},
            {.Uloga = upNazivBosanski,
             .Polje = "sro_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski) *",
             .NaslovKolone = "Naziv(bosanski)",
             .Poruka = "Morate unijeti vrstu srodstva na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "sro_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv(hrvatski)",
             .Poruka = "Morate unijeti vrstu srodstva na hrvatskom jeziku !"},
        };
        return o;
    }();
    return opis;
}

// OpisListe() can be called in the base's initialiser because it is static and needs nothing of
// the window still under construction.
TSrodstvoForm::TSrodstvoForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TSrodstvoForm::~TSrodstvoForm()
{
    if (SrodstvoForm == this)
        SrodstvoForm = nullptr;
}

bool SrodstvoAzuriranje() { return AzuriranjeSifarnika(SrodstvoForm); }

bool SrodstvoIzbor(int &sro_id, String &sro_naziv_b, String &sro_naziv_h, TDateTime &sysdatum)
{
    // The columns are read by name, so the list's query has to keep returning all four, including
    // sysdatum, which the fields above do not mention.
    return IzborSifarnika(SrodstvoForm, [&](TDataSet *red) {
        sro_id = red->FieldByName("sro_id")->AsInteger();
        sro_naziv_b = red->FieldByName("sro_naziv_b")->AsString();
        sro_naziv_h = red->FieldByName("sro_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
