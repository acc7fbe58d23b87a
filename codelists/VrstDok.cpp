/*
 * Defines the code list of document types and opens it to maintain or to pick from. One shared
 * description feeds the inherited window, and the pick returns the code, both names and the row's
 * sysdatum. The income type linked to a document type is described as a column but is not among
 * the values returned.
 */
#include "codelists/VrstDok.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TVrstadokForm *VrstadokForm = nullptr;

int TVrstadokForm::ModIzbora = 0;

const TOpisSifarnika &TVrstadokForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Vrsta dokumenta";
        o.Tabela = "vrstedok";
        o.StatusPolje = "dokv_status";
        // Upit and Brojac are pointers to members: they say which queries of the data module to
        // use without needing an instance while the description is built.
        o.Upit = &TDMNomenkl::QueryVrstaDok;
        o.Brojac = &TDMNomenkl::QueryVrstaDokBrojac;
        o.TabelaPrava = "VRSTEDOK";
        o.MinSirina = 654;
        o.MinVisina = 454;
        // The vrsteprihoda_id entry names no control and no label, only a column heading, in line
        // with vkSamoTabela. The code has no MaxDuzina and so keeps the struct's default.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "dokv_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru !"},
            {.Uloga = upNazivBosanski,
             .Polje = "dokv_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski) *",
             .NaslovKolone = "Naziv(bosanski)",
             .Poruka = "Morate unijeti opis vrste dokumenta na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "dokv_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv(hrvatski)",
             .Poruka = "Morate unijeti opis vrste dokumenta na hrvatskom jeziku !"},
            {.Polje = "vrsteprihoda_id", .NaslovKolone = "Vrsta prihoda", .Vrsta = vkSamoTabela},
        };
        return o;
    }();
    return opis;
}

TVrstadokForm::TVrstadokForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TVrstadokForm::~TVrstadokForm()
{
    if (VrstadokForm == this)
        VrstadokForm = nullptr;
}

bool VrstaDokumentaAzuriranje() { return AzuriranjeSifarnika(VrstadokForm); }

bool VrstaDokumentaIzbor(String &dokv_id, String &dokv_naziv_b, String &dokv_naziv_h, TDateTime &sysdatum)
{
    return IzborSifarnika(VrstadokForm, [&](TDataSet *red) {
        // Read as text, unlike the numeric code of "Valute", so a code stored as "01" would keep
        // its zero.
        dokv_id = red->FieldByName("dokv_id")->AsString();
        dokv_naziv_b = red->FieldByName("dokv_naziv_b")->AsString();
        dokv_naziv_h = red->FieldByName("dokv_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
