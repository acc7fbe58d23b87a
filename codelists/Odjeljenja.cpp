/*
 * Supplies the common code-list window with the description of the table odjeljenja and gives the
 * program two entry points, one for maintenance and one for a pick. The window's behaviour comes
 * from the base class; this code adds the titles, the fields, the queries and the mode kept in
 * ModIzbora. The global pointer ties the entry points to the window and is reset when that window
 * is destroyed.
 */
#include "codelists/Odjeljenja.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TOdjeljenjaForm *OdjeljenjaForm = nullptr;

int TOdjeljenjaForm::ModIzbora = 0;

const TOpisSifarnika &TOdjeljenjaForm::OpisListe()
{
    // Filled on the first use and shared by all later windows, so a change made here applies to
    // each of them.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Odjeljenja";
        o.Tabela = "odjeljenja";
        o.StatusPolje = "odj_status";
        o.Upit = &TDMNomenkl::QueryOdjeljenja;
        o.Brojac = &TDMNomenkl::QueryOdjeljenjaBrojac;
        o.TabelaPrava = "ODJELJENJA";
        o.MinSirina = 542;
        o.MinVisina = 350;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "odj_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Šifra odjeljenja nije korektna !",
             .MaxDuzina = 2},
            {.Uloga = upNazivBosanski,
             .Polje = "odj_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski) *",
             .NaslovKolone = "Naziv(bosanski)",
             .Poruka = "Morate unijeti naziv odjeljenja na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "odj_naziv_h",
             .ImeKontrole = "NazivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv(hrvatski)",
             .Poruka = "Morate unijeti naziv odjeljenja na hrvatskom jeziku !"},
        };
        // Unlike a count limited by odj_status, this statement counts the rows of the table
        // whatever their status.
        o.BrojacSvi = "select count(1) as brojac from Odjeljenja";
        return o;
    }();
    return opis;
}

TOdjeljenjaForm::TOdjeljenjaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TOdjeljenjaForm::~TOdjeljenjaForm()
{
    // The comparison keeps the destruction of an unregistered instance from clearing the pointer
    // to a window still in use.
    if (OdjeljenjaForm == this)
        OdjeljenjaForm = nullptr;
}

bool OdjeljenjaAzuriranje() { return AzuriranjeSifarnika(OdjeljenjaForm); }

bool OdjeljenjaIzbor(int &odj_id, String &odj_naziv_b, String &odj_naziv_h, TDateTime &sysdatum)
{
    return IzborSifarnika(OdjeljenjaForm, [&](TDataSet *red) {
        // The code leaves as an integer, so odj_id has to hold a whole number; a leading zero
        // would not survive, "05" becoming 5.
        odj_id = red->FieldByName("odj_id")->AsInteger();
        odj_naziv_b = red->FieldByName("odj_naziv_b")->AsString();
        odj_naziv_h = red->FieldByName("odj_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
