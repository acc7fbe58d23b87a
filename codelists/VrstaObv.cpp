/*
 * Defines the code list of contribution payer types and opens it to maintain or to pick from; the
 * inherited window does the work from the description in OpisListe, and the pick copies one row
 * out.
 */
#include "codelists/VrstaObv.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TVrstaObvForm *VrstaObvForm = nullptr;

int TVrstaObvForm::ModIzbora = 0;

const TOpisSifarnika &TVrstaObvForm::OpisListe()
{
    // Built once, on the first call. OpisListe is static because the constructor needs its result
    // as an argument for the base class, before the window object exists.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Vrsta obveznika";
        o.Tabela = "vrsteobv";
        o.StatusPolje = "vob_status";
        o.Upit = &TDMNomenkl::QueryVrstaObv;
        o.Brojac = &TDMNomenkl::QueryVrstaObvBrojac;
        o.TabelaPrava = "VRSTEOBV";
        o.MinSirina = 586;
        o.MinVisina = 412;
        // All three fields carry a Poruka and a starred label. None sets MaxDuzina, so their
        // lengths follow the struct's default.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "vob_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru  !"},
            {.Uloga = upNazivBosanski,
             .Polje = "vob_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski) *",
             .NaslovKolone = "Naziv(bosanski)",
             .Poruka = "Morate unijeti Vrstu obveznika na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "vob_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv(hrvatski)",
             .Poruka = "Morate unijeti Vrstu obveznika na hrvatskom jeziku !"},
        };
        return o;
    }();
    return opis;
}

TVrstaObvForm::TVrstaObvForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TVrstaObvForm::~TVrstaObvForm()
{
    // Without this the global would go on pointing at a destroyed window, and the two functions
    // below pass it on.
    if (VrstaObvForm == this)
        VrstaObvForm = nullptr;
}

bool VrstaObveznikaAzuriranje() { return AzuriranjeSifarnika(VrstaObvForm); }

bool VrstaObveznikaIzbor(String &vob_id, String &vob_naziv_b, String &vob_naziv_h, TDateTime &sysdatum)
{
    // sysdatum is read from the row although Polja does not list it, so the list's query has to
    // deliver that column too.
    return IzborSifarnika(VrstaObvForm, [&](TDataSet *red) {
        vob_id = red->FieldByName("vob_id")->AsString();
        vob_naziv_b = red->FieldByName("vob_naziv_b")->AsString();
        vob_naziv_h = red->FieldByName("vob_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
