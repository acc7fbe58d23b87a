/*
 * Defines the code list of certificate and approval types and opens it to maintain or to pick
 * from. The description from OpisListe sets up the inherited window, and the pick copies one row
 * into the caller's variables. The one behaviour changed from the base class is which control is
 * hidden during editing.
 */
#include "codelists/VrstePot.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"

TVrstePotForm *VrstePotForm = nullptr;

int TVrstePotForm::ModIzbora = 0;

const TOpisSifarnika &TVrstePotForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Vrste Potvrda i Odobrenja";
        o.Tabela = "vrstepot";
        o.StatusPolje = "potv_status";
        o.Upit = &TDMNomenkl::QueryVrstePot;
        o.Brojac = &TDMNomenkl::QueryVrstePotBrojac;
        o.TabelaPrava = "VRSTEPOT";
        o.MinSirina = 630;
        o.MinVisina = 380;
        // The code is limited to 2 characters and is handled as text throughout, the pick
        // included.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "potv_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru za vrstu potvrde !",
             .MaxDuzina = 2},
            {.Uloga = upNazivBosanski,
             .Polje = "potv_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski) *",
             .NaslovKolone = "Naziv(bosanski)",
             .Poruka = "Morate unijeti naziv potvrde na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "potv_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv(hrvatski)",
             .Poruka = "Morate unijeti naziv potvrde na hrvatskom jeziku !"},
        };
        return o;
    }();
    return opis;
}

TVrstePotForm::TVrstePotForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

// DBGrid1 is inherited. Returning it as a TControl needs the full grid type, which is why
// db_grid.h is included above.
TControl *TVrstePotForm::SkrivenoPriUredjivanju() { return DBGrid1; }

TVrstePotForm::~TVrstePotForm()
{
    // A window that the global no longer points at leaves it untouched when destroyed.
    if (VrstePotForm == this)
        VrstePotForm = nullptr;
}

bool VrstePotvrdaAzuriranje() { return AzuriranjeSifarnika(VrstePotForm); }

bool VrstePotvrdaIzbor(String &potv_id, String &potv_naziv_b, String &potv_naziv_h, TDateTime &sysdatum)
{
    // The references captured here are valid only during this call, so the lambda must not be
    // stored and run later.
    return IzborSifarnika(VrstePotForm, [&](TDataSet *red) {
        potv_id = red->FieldByName("potv_id")->AsString();
        potv_naziv_b = red->FieldByName("potv_naziv_b")->AsString();
        potv_naziv_h = red->FieldByName("potv_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
