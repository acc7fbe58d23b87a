/*
 * Describes the list of drug-essentiality grades to the generic code-list window and opens it to
 * maintain the grades or to pick one. The constructor gives the description to TSifarnikForm, and
 * the global EsencijalnostForm is what both opening functions work on. The pick is also used by
 * the medicines window, which keeps the chosen ese_id as a linked code.
 */
#include "codelists/Esencijalnost.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

TEsencijalnostForm *EsencijalnostForm = nullptr;

int TEsencijalnostForm::ModIzbora = 0;

const TOpisSifarnika &TEsencijalnostForm::OpisListe()
{
    // Built once, on first use, and shared afterwards; a change made to the description at run
    // time is ruled out by the const.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Esencijalnost davanja lijeka";
        o.Tabela = "esencijalnost";
        o.StatusPolje = "ese_status";
        o.Upit = &TDMNomenkl::QueryEsencijalnost;
        o.Brojac = &TDMNomenkl::QueryEsencijalnostBrojac;
        o.TabelaPrava = "ESENCIJALNOST";
        o.MinSirina = 730;
        o.MinVisina = 432;
        // The short mark has no role of its own, unlike the code and the two descriptions. The
        // control names are plain text, including the unusual capitals in NAzivHrvatskiEdBox, so
        // code that looks a control up by name must use the same spelling.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "ese_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru !"},
            {.Uloga = upNazivBosanski,
             .Polje = "ese_opis_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Opis (bosanski) *",
             .NaslovKolone = "Opis(bosanski)",
             .Poruka =
                 "Morate unijeti vid zdravstvene zaštite na koji se odnosi obaveza davanja lijeka - na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "ese_opis_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Opis (hrvatski) *",
             .NaslovKolone = "Opis(hrvatski)",
             .Poruka =
                 "Morate unijeti vid zdravstvene zaštite na koji se odnosi obaveza davanja lijeka - na hrvatskom jeziku !"},
            {.Polje = "ese_skrn",
             .ImeKontrole = "SkrnEdBox",
             .Labela = "Kratka oznaka * ",
             .NaslovKolone = "Oznaka",
             .Poruka = "Morate unijeti kratku oznaku esencijalnosti !"},
        };
        // Counts the whole table with no condition on ese_status, so inactive rows are included.
        // The result column is named brojac.
        o.BrojacSvi = "select count(1) as brojac from Esencijalnost";
        o.StanjeIstice = false;
        return o;
    }();
    return opis;
}

TEsencijalnostForm::TEsencijalnostForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TEsencijalnostForm::~TEsencijalnostForm()
{
    // Guards against a second instance clearing the pointer that belongs to the first.
    if (EsencijalnostForm == this)
        EsencijalnostForm = nullptr;
}

bool EsencijalnostAzuriranje() { return AzuriranjeSifarnika(EsencijalnostForm); }

bool EsencijalnostIzbor(String &ese_id, String &ese_opis_b, String &ese_opis_h, String &ese_skrn, TDateTime &sysdatum)
{
    // Copies the chosen row field by field while the dataset stands on it; the caller gets plain
    // values and holds no reference to the query.
    return IzborSifarnika(EsencijalnostForm, [&](TDataSet *red) {
        ese_id = red->FieldByName("ese_id")->AsString();
        ese_opis_b = red->FieldByName("ese_opis_b")->AsString();
        ese_opis_h = red->FieldByName("ese_opis_h")->AsString();
        ese_skrn = red->FieldByName("ese_skrn")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
