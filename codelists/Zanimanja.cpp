/*
 * Supplies what the occupations list adds to the shared code-list window: its description, its
 * starting size and its rule for valid codes. The constructor hands the description and ModIzbora
 * to TSifarnikForm, which does the rest of the work. Callers come in through two functions:
 * ZanimanjaAzuriranje to maintain the list and ZanimanjaIzbor to pick one row. Both pass the
 * global ZanimanjaForm to a shared helper, and the destructor clears that pointer.
 */
#include "codelists/Zanimanja.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "shell/StringFje.h"

TZanimanjaForm *ZanimanjaForm = nullptr;

int TZanimanjaForm::ModIzbora = 0;

const TOpisSifarnika &TZanimanjaForm::OpisListe()
{
    // Built by the lambda on the first call and kept until the program ends, so the reference
    // returned stays valid for every window. The queries are stored as pointers to members, so
    // building this needs no data module yet.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Zanimanja";
        o.Tabela = "zanimanja";
        o.StatusPolje = "zan_status";
        o.Upit = &TDMNomenkl::QueryZanimanja;
        o.Brojac = &TDMNomenkl::QueryZanimanjaBrojac;
        o.TabelaPrava = "ZANIMANJA";
        o.MinSirina = 628;
        o.MinVisina = 484;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "zan_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra zanimanja *",
             .NaslovKolone = "Šifra",
             .Poruka = "Šifra zanimanja nije ispravno unešena!",
             .MaxDuzina = 8},
            {.Uloga = upNazivBosanski,
             .Polje = "zan_naziv_b",
             .ImeKontrole = "NazivEdBoxBos",
             .Labela = "Naziv zanimanja (bosanski)*",
             .NaslovKolone = "Naziv zanimanja (bosanski)",
             .Poruka = "Morate unijeti opis zanimanja na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "zan_naziv_h",
             .ImeKontrole = "NazivEdBoxHrv",
             .Labela = "Naziv zanimanja (hrvatski) *",
             .NaslovKolone = "Naziv zanimanja (hrvatski)",
             .Poruka = "Morate unijeti opis zanimanja na hrvatskom jeziku !"},
        };
        o.Pretraga = vpSadrzi;
        o.PretragaBezDatuma = true;
        const String hint = "Pozicioniranje na naziv zanimanja";
        // Each level after the first names a parameter numbered after the level above it: the
        // query of level 3 uses ParNivo2. The first level has no parent and so no Parametar.
        o.Nivoi = {
            .ImePanela = "SifraPanel",
            .Sifra = "zan_id",
            .NazivBosanski = "zan_naziv_b",
            .NazivHrvatski = "zan_naziv_h",
            .HintSifre = "Pozicioniranje na šifru zanimanja",
            .Nivoi =
                {
                    {.Naslov = "Grupa:", .Upit = &TDMNomenkl::QueryZanimanjaNivo1, .HintNaziva = hint},
                    {.Naslov = "1. podgrupa:",
                     .Upit = &TDMNomenkl::QueryZanimanjaNivo2,
                     .Parametar = "ParNivo1",
                     .HintNaziva = hint},
                    {.Naslov = "2. podgrupa:",
                     .Upit = &TDMNomenkl::QueryZanimanjaNivo3,
                     .Parametar = "ParNivo2",
                     .HintNaziva = hint},
                    {.Naslov = "3. podgrupa:",
                     .Upit = &TDMNomenkl::QueryZanimanjaNivo4,
                     .Parametar = "ParNivo3",
                     .HintNaziva = hint},
                    {.Naslov = "4. podgrupa:",
                     .Upit = &TDMNomenkl::QueryZanimanjaNivo5,
                     .Parametar = "ParNivo4",
                     .HintNaziva = hint},
                },
        };
        o.TabIzTabele = true;
        o.KursorPriZatvaranju = true;
        return o;
    }();
    return opis;
}

TZanimanjaForm::TZanimanjaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
    SetHeight(600);
    SetWidth(680);
}

TZanimanjaForm::~TZanimanjaForm()
{
    // A window that is not the registered one must leave the pointer alone, or the registered
    // window would be lost to the callers.
    if (ZanimanjaForm == this)
        ZanimanjaForm = nullptr;
}

bool TZanimanjaForm::SifraIspravna(const String &sifra) const
{
    // The length chooses the rule: "2221" goes to the number conversion, while "2221.01" has 7
    // characters and needs its point at position 5, counted from 1. Lengths 5 and 6, and anything
    // above 8, are refused. Testing the length first also ensures that position 5 exists before it
    // is read.
    const int duzina = sifra.Length();
    int broj = 0;
    if (duzina <= 4)
        return TekstUCijeliBroj(sifra, broj);
    return (duzina == 7 || duzina == 8) && sifra[5] == u'.';
}

bool ZanimanjaAzuriranje() { return AzuriranjeSifarnika(ZanimanjaForm); }

bool ZanimanjaIzbor(String &zan_id, String &zan_naziv_b, String &zan_naziv_h, TDateTime &sysdatum)
{
    // The lambda writes straight into the caller's variables through references, so it may only
    // run while this call is still active.
    return IzborSifarnika(ZanimanjaForm, [&](TDataSet *red) {
        zan_id = red->FieldByName("zan_id")->AsString();
        zan_naziv_b = red->FieldByName("zan_naziv_b")->AsString();
        zan_naziv_h = red->FieldByName("zan_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
