/*
 * Describes the list of countries to the generic code-list window and opens it for maintenance or
 * for picking a country. The description goes to TSifarnikForm in the constructor, and both free
 * functions share the global drzavaform. The one behaviour added to the base window is that
 * editing a row turns the search off.
 */
#include "codelists/Drzave.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

Tdrzavaform *drzavaform = nullptr;

int Tdrzavaform::ModIzbora = 0;

const TOpisSifarnika &Tdrzavaform::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Države";
        o.Tabela = "drzave";
        o.StatusPolje = "drz_status";
        o.Upit = &TDMNomenkl::QueryDrzave;
        o.Brojac = &TDMNomenkl::QueryDrzaveBrojac;
        o.TabelaPrava = "DRZAVE";
        o.MinSirina = 554;
        o.MinVisina = 436;
        // The two letter marks carry no role; only the code and the name do. The table holds a
        // single name, which takes the Bosnian role and has no Croatian counterpart.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "drz_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru države !",
             .MaxDuzina = 3},
            {.Polje = "drz_kod_a3",
             .ImeKontrole = "KodA3EdBox",
             .Labela = "Troslovna oznaka*",
             .NaslovKolone = "Oznaka-3",
             .Poruka = "Morate unijeti troslovnu oznaku države !",
             .MaxDuzina = 3},
            {.Polje = "drz_kod_a2",
             .ImeKontrole = "KodA2EdBox",
             .Labela = "Dvoslovna oznaka*",
             .NaslovKolone = "Oznaka-2",
             .Poruka = "Morate unijeti dvoslovnu oznaku države !",
             .MaxDuzina = 2},
            {.Uloga = upNazivBosanski,
             .Polje = "drz_naziv",
             .ImeKontrole = "NazivEdBox",
             .Labela = "Naziv države *",
             .NaslovKolone = "Država",
             .Poruka = "Morate unijeti naziv države !"},
        };
        o.NaslovDatuma = "Ažurirano";
        o.OsvjeziOdbacuje = false;
        o.StanjeIstice = false;
        o.Pretraga = vpPocetak;
        return o;
    }();
    return opis;
}

Tdrzavaform::Tdrzavaform(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

void Tdrzavaform::PriPromjeniStanja(TDataSetState stanje)
{
    // Other states are ignored: going back to browsing does not switch the search on again from
    // here.
    if (stanje == dsEdit || stanje == dsInsert)
        Pretrazivanje->IskljuciPretrazivanje();
}

Tdrzavaform::~Tdrzavaform()
{
    // Another instance being destroyed must not wipe the pointer to the registered window.
    if (drzavaform == this)
        drzavaform = nullptr;
}

bool DrzaveAzuriranje() { return AzuriranjeSifarnika(drzavaform); }

// The two-letter mark comes before the three-letter one here, the reverse of their order in
// OpisListe. Both are String, so swapped arguments would still compile.
bool DrzaveIzbor(String &drz_id, String &drz_naziv, String &drz_kod_a2, String &drz_kod_a3, TDateTime &sysdatum)
{
    return IzborSifarnika(drzavaform, [&](TDataSet *red) {
        drz_id = red->FieldByName("drz_id")->AsString();
        drz_naziv = red->FieldByName("drz_naziv")->AsString();
        drz_kod_a2 = red->FieldByName("drz_kod_a2")->AsString();
        drz_kod_a3 = red->FieldByName("drz_kod_a3")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
