/*
 * Describes the table obliklijeka to the common code-list window and opens that window either to
 * maintain the list or to pick from it. The constructor hands the base class the description from
 * OpisListe together with ModIzbora. Both free functions work through the global window pointer,
 * which the destructor resets. A pick copies the chosen row into the caller's variables.
 */
#include "codelists/OblikLijeka.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TOblikLijekaForm *OblikLijekaForm = nullptr;

int TOblikLijekaForm::ModIzbora = 0;

const TOpisSifarnika &TOblikLijekaForm::OpisListe()
{
    // The lambda runs once, on the first call; later calls return the same object, so references
    // to it stay valid while windows come and go.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Oblik lijeka";
        o.Tabela = "obliklijeka";
        o.StatusPolje = "obl_status";
        o.Upit = &TDMNomenkl::QueryOblikLijeka;
        o.Brojac = &TDMNomenkl::QueryOblikLijekaBrojac;
        o.TabelaPrava = "OBLIKLIJEKA";
        o.MinSirina = 542;
        o.MinVisina = 346;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "obl_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru !",
             .MaxDuzina = 3},
            {.Uloga = upNazivBosanski,
             .Polje = "obl_opis_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Oblik lijeka: (bosanski) *",
             .NaslovKolone = "Oblik lijeka (bosanski)",
             .Poruka = "Morate unijeti oblik lijeka na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "obl_opis_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Oblik lijeka: (hrvatski) *",
             .NaslovKolone = "Oblik lijeka (hrvatski)",
             .Poruka = "Morate unijeti oblik lijeka na hrvatskom jeziku !"},
        };
        // With vpSadrzi the typed text may stand anywhere in the column: "tab" on obl_opis_b gives
        // UPPER(obl_opis_b) LIKE UPPER('%tab%').
        o.Pretraga = vpSadrzi;
        return o;
    }();
    return opis;
}

TOblikLijekaForm::TOblikLijekaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TOblikLijekaForm::~TOblikLijekaForm()
{
    // Another instance may be registered by now; clearing the pointer regardless would lose that
    // window.
    if (OblikLijekaForm == this)
        OblikLijekaForm = nullptr;
}

bool OblikLijekaAzuriranje() { return AzuriranjeSifarnika(OblikLijekaForm); }

bool OblikLijekaIzbor(String &obl_id, String &obl_opis_b, String &obl_opis_h, TDateTime &sysdatum)
{
    // The row is read by field name. The query must also return sysdatum, although it is not one
    // of the described input fields.
    return IzborSifarnika(OblikLijekaForm, [&](TDataSet *red) {
        obl_id = red->FieldByName("obl_id")->AsString();
        obl_opis_b = red->FieldByName("obl_opis_b")->AsString();
        obl_opis_h = red->FieldByName("obl_opis_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
