/*
 * Describes the vrstetroskova code list as data (table, queries, smallest window size, three
 * fields) and hands that description to the shared TSifarnikForm base, which the form is built on.
 * Two free functions open the window through the family's helpers, one to maintain the list and
 * one to pick a row and copy its columns into the caller's variables. Both work through the global
 * form pointer, which the destructor clears.
 */
#include "codelists/vrSTETroSkOVa.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TVrsteTroskovaForm *VrsteTroskovaForm = nullptr;

int TVrsteTroskovaForm::ModIzbora = 0;

const TOpisSifarnika &TVrsteTroskovaForm::OpisListe()
{
    // Built once, on the first call, and kept until the program ends, so the reference given to
    // the base constructor stays valid for every window opened later.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Vrste Troskova";
        o.Tabela = "vrstetroskova";
        o.StatusPolje = "trov_status";
        o.Upit = &TDMNomenkl::QueryVrsteTroskova;
        o.Brojac = &TDMNomenkl::QueryVrsteTroskovaBrojac;
        o.TabelaPrava = "VRSTETROSKOVA";
        o.MinSirina = 630;
        o.MinVisina = 380;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "trov_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru vrste troška !",
             .MaxDuzina = 3},
            {.Uloga = upNazivBosanski,
             .Polje = "trov_opis_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Opis (bosanski) *",
             .NaslovKolone = "Opis(bosanski)",
             .Poruka = "Morate unijeti opis vrste troška na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "trov_opis_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Opis (hrvatski) *",
             .NaslovKolone = "Opis(hrvatski)",
             .Poruka = "Morate unijeti opis vrste troška na hrvatskom jeziku !"},
        };
        return o;
    }();
    return opis;
}

TVrsteTroskovaForm::TVrsteTroskovaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

// The list's own wording, as its users know it.
String TVrsteTroskovaForm::PorukaDuplikata() const { return "Unešena šifra već postoji. Unesite drugu šifru !!"; }

TVrsteTroskovaForm::~TVrsteTroskovaForm()
{
    // The pointer is cleared only while it still names this object; destroying another instance
    // must not disconnect the current window.
    if (VrsteTroskovaForm == this)
        VrsteTroskovaForm = nullptr;
}

bool VrsteTroskovaAzuriranje() { return AzuriranjeSifarnika(VrsteTroskovaForm); }

bool VrsteTroskovaIzbor(int &trov_id, String &trov_opis_b, String &trov_opis_h, TDateTime &sysdatum)
{
    // The outputs are written only inside this callback, so a call in which it does not run leaves
    // the caller's variables as they were.
    return IzborSifarnika(VrsteTroskovaForm, [&](TDataSet *red) {
        trov_id = red->FieldByName("trov_id")->AsInteger();
        trov_opis_b = red->FieldByName("trov_opis_b")->AsString();
        trov_opis_h = red->FieldByName("trov_opis_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
