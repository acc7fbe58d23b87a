/*
 * Describes the list of points to the shared code-list window and opens it for maintenance or for
 * a pick. Beside the code and the two descriptions, each row carries a numeric value, which the
 * pick returns as a double. The window adds no checks or controls of its own: the limits and
 * messages all stand in the description given to TSifarnikForm.
 */
#include "codelists/bodovi.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TBodoviForm *BodoviForm = nullptr;

int TBodoviForm::ModIzbora = 0;

const TOpisSifarnika &TBodoviForm::OpisListe()
{
    // One description serves every window of this class: the lambda runs once, on the first call,
    // and later calls return the same object. Since it is const, a setting for a single window
    // cannot be changed here at run time.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Bodovi";
        o.Tabela = "bodovi";
        o.StatusPolje = "bod_status";
        o.Upit = &TDMNomenkl::QueryBodovi;
        o.Brojac = &TDMNomenkl::QueryBodoviBrojac;
        o.TabelaPrava = "BODOVI";
        o.MinSirina = 700;
        o.MinVisina = 388;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "bod_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru boda !"},
            {.Uloga = upNazivBosanski,
             .Polje = "bod_opis_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Opis (bosanski) *",
             .NaslovKolone = "Opis(bosanski)",
             .Poruka = "Morate unijeti opis vrste boda na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "bod_opis_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Opis (hrvatski) *",
             .NaslovKolone = "Opis(hrvatski)",
             .Poruka = "Morate unijeti opis vrste boda na hrvatskom jeziku !"},
            {.Polje = "bod_vri",
             .ImeKontrole = "VrijednostEdBox",
             .Labela = "Vrijednost boda *",
             .NaslovKolone = "Vrijednost ",
             .Poruka = "Morate unijeti vrijednost boda !",
             .MaxDuzina = 8,
             .NajvecaDuzinaTeksta = 10,
             .PorukaPredugo = "Unešena je prevelika vrijednost za vrijednost boda !"},
        };
        // These three switches are set explicitly to false, so this list does not depend on the
        // values a new TOpisSifarnika starts with.
        o.OsvjeziOdbacuje = false;
        o.NoviSlogUvijekAktivan = false;
        o.StanjeIstice = false;
        return o;
    }();
    return opis;
}

TBodoviForm::TBodoviForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TBodoviForm::~TBodoviForm()
{
    // The comparison keeps a second instance from clearing the pointer to the registered window.
    if (BodoviForm == this)
        BodoviForm = nullptr;
}

bool BodoviAzuriranje() { return AzuriranjeSifarnika(BodoviForm); }

bool BodoviIzbor(String &bod_id, String &bod_opis_b, String &bod_opis_h, double &bod_vri, TDateTime &sysdatum)
{
    // BodoviForm goes to the helper together with this lambda, which copies the row it is given.
    // The value is read as a number and not as text, so the caller has no decimal separator to
    // parse.
    return IzborSifarnika(BodoviForm, [&](TDataSet *red) {
        bod_id = red->FieldByName("bod_id")->AsString();
        bod_opis_b = red->FieldByName("bod_opis_b")->AsString();
        bod_opis_h = red->FieldByName("bod_opis_h")->AsString();
        bod_vri = red->FieldByName("bod_vri")->AsFloat();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
