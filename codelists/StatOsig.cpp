/*
 * Sets up the insured person's status list: one shared description, a window class that passes it
 * to TSifarnikForm, and the maintain and pick entry points. StatusosigForm names the current
 * window; the templates fill it, a finished pick sets it to null and the destructor does so for a
 * window closed in any other way. ModIzbora is static, so the mode outlasts the window.
 */
#include "codelists/StatOsig.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TStatusosigForm *StatusosigForm = nullptr;

int TStatusosigForm::ModIzbora = 0;

const TOpisSifarnika &TStatusosigForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Status osiguranika";
        o.Tabela = "statusosig";
        o.StatusPolje = "sta_status";
        // The query and its counter belong together although their names are shortened differently
        // (StatOsig, StatusOsig).
        o.Upit = &TDMNomenkl::QueryStatOsig;
        o.Brojac = &TDMNomenkl::QueryStatusOsigBrojac;
        o.TabelaPrava = "STATUSOSIG";
        // These two equal the defaults in TOpisSifarnika and are written out so that the list does
        // not depend on them.
        o.MinSirina = 550;
        o.MinVisina = 356;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "sta_id",
             .ImeKontrole = "SifraStatusaEdBox",
             .Labela = "Šifra statusa: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru statusa !",
             .MaxDuzina = 2},
            {.Uloga = upNazivBosanski,
             .Polje = "sta_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Status (bosanski) *",
             .NaslovKolone = "Status(bosanski)",
             .Poruka = "Morate unijeti naziv statusa na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "sta_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Status (hrvatski) *",
             .NaslovKolone = "Status(hrvatski)",
             .Poruka = "Morate unijeti naziv statusa na hrvatskom jeziku !"},
        };
        return o;
    }();
    return opis;
}

TStatusosigForm::TStatusosigForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TStatusosigForm::~TStatusosigForm()
{
    // A pick's template may already have set the global to null; the comparison then fails and
    // nothing is touched.
    if (StatusosigForm == this)
        StatusosigForm = nullptr;
}

bool StatusOsiguranikaAzuriranje() { return AzuriranjeSifarnika(StatusosigForm); }

bool StatusOsiguranikaIzbor(int &sta_id, String &sta_naziv_b, String &sta_naziv_h, TDateTime &sysdatum)
{
    // Capturing by reference is sound because the template calls this before it returns, while the
    // caller's variables still exist.
    return IzborSifarnika(StatusosigForm, [&](TDataSet *red) {
        sta_id = red->FieldByName("sta_id")->AsInteger();
        sta_naziv_b = red->FieldByName("sta_naziv_b")->AsString();
        sta_naziv_h = red->FieldByName("sta_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
