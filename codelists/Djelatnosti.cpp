/*
 * Builds the description of the activity list and feeds it to the generic code-list window, which
 * can be opened to maintain the table or to pick one row from it. The constructor passes the
 * description and ModIzbora to TSifarnikForm; both free functions work through the global
 * DjelatnostiForm, which the destructor resets. A pick hands the chosen row back through a lambda
 * that copies its fields into the caller's variables.
 */
#include "codelists/Djelatnosti.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "shell/StringFje.h"

TDjelatnostiForm *DjelatnostiForm = nullptr;

int TDjelatnostiForm::ModIzbora = 0;

const TOpisSifarnika &TDjelatnostiForm::OpisListe()
{
    // The lambda runs on the first call; later calls return the same constant object, so the
    // reference outlives every window built from it.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Djelatnosti";
        o.Tabela = "djelatnosti";
        o.StatusPolje = "dje_status";
        o.Upit = &TDMNomenkl::QueryDjelatnosti;
        o.Brojac = &TDMNomenkl::QueryDjelatnostiBrojac;
        o.TabelaPrava = "DJELATNOSTI";
        o.MinSirina = 0;  // only the system's smallest window size applies
        o.MinVisina = 0;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "dje_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Šifra djelatnosti nije ispravno unešena!",
             .MaxDuzina = 5},
            {.Uloga = upNazivBosanski,
             .Polje = "dje_naziv_b",
             .ImeKontrole = "NazivEdBoxBos",
             .Labela = "Naziv djelatnosti (bosanski) *",
             .NaslovKolone = "Djelatnost (bosanski)",
             .Poruka = "Morate unijeti naziv djelatnosti na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "dje_naziv_h",
             .ImeKontrole = "NazivEdBoxHrv",
             .Labela = "Naziv djelatnosti (hrvatski) *",
             .NaslovKolone = "Djelatnost (hrvatski)",
             .Poruka = "Morate unijeti naziv djelatnosti na hrvatskom jeziku !"},
        };
        o.Pretraga = vpSadrzi;
        o.PretragaBezDatuma = true;
        // Each level below the top names the parameter its query takes: ParNivo1 for the second,
        // ParNivo2 for the third. The top level has none, as nothing stands above it. A renamed
        // query parameter has to be renamed here as well.
        o.Nivoi = {
            .ImePanela = "SifraPanel",
            .Sifra = "dje_id",
            .NazivBosanski = "dje_naziv_b",
            .NazivHrvatski = "dje_naziv_h",
            .HintSifre = "Pozicioniranje na šifru djelatnosti",
            .Nivoi =
                {
                    {.Naslov = "Osnovna grupa:",
                     .Upit = &TDMNomenkl::QueryDjelatnostiNivo1,
                     .HintNaziva = "Pozicioniranje na djelatnost"},
                    {.Naslov = "Prva podgrupa:", .Upit = &TDMNomenkl::QueryDjelatnostiNivo2, .Parametar = "ParNivo1"},
                    {.Naslov = "Djelatnost:",
                     .Upit = &TDMNomenkl::QueryDjelatnostiNivo3,
                     .Parametar = "ParNivo2",
                     .HintNaziva = "Lociranje na djelatnost"},
                },
        };
        o.TabIzTabele = true;
        o.PorukaNeaktivan = "Izabrani slog je proglašen neaktivnim i ne može se odabrati !";
        o.KursorPriZatvaranju = true;
        return o;
    }();
    return opis;
}

TDjelatnostiForm::TDjelatnostiForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
    SetHeight(540);
    SetWidth(640);
}

TDjelatnostiForm::~TDjelatnostiForm()
{
    // The global is cleared only by the window it points to, so destroying a different instance
    // does not lose the registered one.
    if (DjelatnostiForm == this)
        DjelatnostiForm = nullptr;
}

// The length is tested first: "0111" fails on its four characters and no conversion is tried,
// while "011" goes on to TekstUCijeliBroj. The number itself is thrown away; the code stays text,
// so leading zeros count towards its length.
bool TDjelatnostiForm::SifraIspravna(const String &sifra) const
{
    const int duzina = sifra.Length();
    int broj = 0;
    return (duzina == 2 || duzina == 3 || duzina == 5) && TekstUCijeliBroj(sifra, broj);
}

bool DjelatnostiAzuriranje() { return AzuriranjeSifarnika(DjelatnostiForm); }

bool DjelatnostiIzbor(String &dje_id, String &dje_naziv_b, String &dje_naziv_h, TDateTime &sysdatum)
{
    // The caller's variables are written nowhere but in this lambda, so they keep their values
    // when IzborSifarnika does not run it.
    return IzborSifarnika(DjelatnostiForm, [&](TDataSet *red) {
        dje_id = red->FieldByName("dje_id")->AsString();
        dje_naziv_b = red->FieldByName("dje_naziv_b")->AsString();
        dje_naziv_h = red->FieldByName("dje_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
