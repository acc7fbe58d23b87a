/*
 * Describes the qualifications table and offers only the maintain operation, so ModIzbora has no
 * pick opener here to serve. It departs from the family in having no status column, a single name,
 * and a short code kept apart from the row's id. The window itself adds nothing to TSifarnikForm
 * beyond registering in and clearing Strucne_SpremeForm.
 */
#include "codelists/Strucne_Spreme.h"

TStrucne_SpremeForm *Strucne_SpremeForm = nullptr;

int TStrucne_SpremeForm::ModIzbora = 0;

const TOpisSifarnika &TStrucne_SpremeForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Šifarnik stručnih sprema";
        o.Tabela = "Strucne_Spreme";
        // StatusPolje is left empty before this, which makes every row count as active.
        o.Upit = &TDMNomenkl::QueryStrucne_Spreme;
        o.Brojac = &TDMNomenkl::QueryStrucne_SpremeBrojac;
        o.TabelaPrava = "Strucne_Spreme";
        o.MinSirina = 542;
        o.MinVisina = 480;
        // The role of code belongs to id; sifra sets no Uloga and so is an ordinary additional
        // field. With no upNazivHrvatski entry, the base's NAzivHrvatskiEdBox stays null.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "ID stručne spreme *",
             .NaslovKolone = "ID",
             .Poruka = "Morate unijeti šifru stručne spreme !"},
            {.Polje = "sifra",
             .ImeKontrole = "SifraSSEdBox",
             .Labela = "Šifra stručne spreme *",
             .NaslovKolone = "Šifra"},
            {.Uloga = upNazivBosanski,
             .Polje = "naziv",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv stručne spreme *",
             .NaslovKolone = "Naziv stručne spreme",
             .Poruka = "Morate unijeti naziv stručne spreme !"},
        };
        // Given in full, so the counter of all rows is not built from the table name.
        o.BrojacSvi = "select count(*) as brojac from Strucne_Spreme";
        o.NaslovDatuma = "Zadnja promjena";
        // Refresh leaves a pending edit alone here, where the family's default would discard it.
        o.OsvjeziOdbacuje = false;
        return o;
    }();
    return opis;
}

TStrucne_SpremeForm::TStrucne_SpremeForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TStrucne_SpremeForm::~TStrucne_SpremeForm()
{
    if (Strucne_SpremeForm == this)
        Strucne_SpremeForm = nullptr;
}

bool StrucneSpremeAzuriranje() { return AzuriranjeSifarnika(Strucne_SpremeForm); }
