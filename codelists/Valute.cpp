/*
 * Defines the currency code list and opens it to maintain or to pick from. The description from
 * OpisListe drives the inherited window, which adds no checks of its own here, and ValuteIzbor
 * copies the row it is given into the caller's variables.
 */
#include "codelists/Valute.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TValuteForm *ValuteForm = nullptr;

int TValuteForm::ModIzbora = 0;

const TOpisSifarnika &TValuteForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Valute";
        o.Tabela = "valute";
        o.StatusPolje = "val_status";
        o.Upit = &TDMNomenkl::QueryValute;
        o.Brojac = &TDMNomenkl::QueryValuteBrojac;
        o.TabelaPrava = "VALUTE";
        o.MinSirina = 542;
        o.MinVisina = 480;
        // A currency has one name only, so no field takes the role upNazivHrvatski. The short name
        // has no role, but does have a Poruka and a limit of 3 characters.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "val_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru valute !",
             .MaxDuzina = 4},
            {.Uloga = upNazivBosanski,
             .Polje = "val_naziv",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv valute *",
             .NaslovKolone = "Naziv valute",
             .Poruka = "Morate unijeti opis valute !"},
            {.Polje = "val_skrn",
             .ImeKontrole = "NAzivSkraceniEdBox",
             .Labela = "Skraćeni naziv *",
             .NaslovKolone = "Skr. naziv",
             .Poruka = "Morate unijeti skracenu oznaku valute !",
             .MaxDuzina = 3},
        };
        // Set explicitly here; lists such as "Vrsta dokumenta" leave Pretraga at the default of
        // TOpisSifarnika.
        o.Pretraga = vpPocetak;
        return o;
    }();
    return opis;
}

TValuteForm::TValuteForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TValuteForm::~TValuteForm()
{
    // The pointer is cleared only if it still names this window, so destroying one window cannot
    // wipe the pointer to another.
    if (ValuteForm == this)
        ValuteForm = nullptr;
}

bool ValuteAzuriranje() { return AzuriranjeSifarnika(ValuteForm); }

bool ValuteIzbor(int &val_id, String &val_naziv, String &val_skrn, TDateTime &sysdatum)
{
    // The code is returned as a number, so leading zeros are not kept: 01 arrives as 1.
    return IzborSifarnika(ValuteForm, [&](TDataSet *red) {
        val_id = red->FieldByName("val_id")->AsInteger();
        val_naziv = red->FieldByName("val_naziv")->AsString();
        val_skrn = red->FieldByName("val_skrn")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
