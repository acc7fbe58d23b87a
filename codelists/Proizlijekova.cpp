/*
 * Describes the list of drug manufacturers and opens it to maintain or to pick from. OpisListe
 * gives the table, queries, fields and texts, and TSifarnikForm builds and runs the window from
 * them. The two free functions hand on the global ProizlijekovaForm, and a pick copies the chosen
 * row into the caller's variables.
 */
#include "codelists/Proizlijekova.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TProizlijekovaForm *ProizlijekovaForm = nullptr;

int TProizlijekovaForm::ModIzbora = 0;

const TOpisSifarnika &TProizlijekovaForm::OpisListe()
{
    // Built once, on first use, and kept until the program ends: the window remembers addresses of
    // these fields, so a temporary description would leave it with dangling pointers.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Šifarnik Proizvođača Lijekova";
        o.Tabela = "proizlijekova";
        o.StatusPolje = "pro_status";
        o.Upit = &TDMNomenkl::QueryProizLijekova;
        o.Brojac = &TDMNomenkl::QueryProizLijekovaBrojac;
        o.TabelaPrava = "PROIZLIJEKOVA";
        o.MinSirina = 560;
        o.MinVisina = 308;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "pro_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra proizv. *",
             .NaslovKolone = "Šifra ",
             .Poruka = "Morate unijeti šifru proizvođača lijekova !",
             .MaxDuzina = 3},
            {.Uloga = upNazivBosanski,
             .Polje = "pro_naziv",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv *",
             .NaslovKolone = "Naziv proizvođača lijeka",
             .Poruka = "Morate unijeti Naziv proizvođača lijekova !"},
        };
        o.NaslovDatuma = "Zadnja promjena";
        o.Pretraga = vpSadrzi;
        o.TekstIzboraPolja = "- Izaberi polje za pretragu -";
        o.AutoEdit = false;  // the controls stay editable while browsing
        return o;
    }();
    return opis;
}

TProizlijekovaForm::TProizlijekovaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TProizlijekovaForm::~TProizlijekovaForm()
{
    // The pointer is cleared only if it still means this window, so that another window stored
    // there is not lost.
    if (ProizlijekovaForm == this)
        ProizlijekovaForm = nullptr;
}

bool ProizvodjaciLijekovaAzuriranje() { return AzuriranjeSifarnika(ProizlijekovaForm); }

bool ProizvodjaciLijekovaIzbor(int &pro_id, String &pro_naziv, TDateTime &sysdatum)
{
    return IzborSifarnika(ProizlijekovaForm, [&](TDataSet *red) {
        pro_id = red->FieldByName("pro_id")->AsInteger();
        pro_naziv = red->FieldByName("pro_naziv")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
