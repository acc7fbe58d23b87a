/*
 * Lets the operator pick a doctors' commission from a list query and shows a record count from a
 * second query. Both queries live in the shared module DMLijecnici and keep their state between
 * openings, so each pick first resets the filter and the counter's SQL. The list is narrowed
 * through the named filter ORGJEDFilter, the counter by an extra SQL line. Whoever changes either
 * must reopen the query for the change to show.
 */
#include "codelists/PregledLijecTimova.h"

#include "codelists/DMLijecnici.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/std_controls.h"
#include "shell/UvjetFiltera.h"

TLijeTimForm *LijeTimForm = nullptr;

namespace {

// The counter's statement without a restriction has this many lines.
constexpr int RedoviBrojacaSvih = 3;

TOCIFilter *filterOrgJedinice() { return DMLijecnici->ZaPregledQuery->Filters().FindFilter("ORGJEDFilter"); }

// Counts every commission, or with `kanton` those of its units.
void postaviBrojac(const String &kanton = {})
{
    TOCIQuery *counter = DMLijecnici->BrojSlogovaZaPregled;
    counter->Close();
    // The counter is left closed after the change; the caller opens it.
    TStrings &sql = counter->SQL();
    sql.BeginUpdate();
    // Removing index 3 until three lines remain drops whatever an earlier call added, so
    // restrictions never pile up.
    while (sql.Count() > RedoviBrojacaSvih)
        sql.Delete(RedoviBrojacaSvih);
    // The added line begins with "and", so the fixed lines must already contain a where clause.
    if (!kanton.IsEmpty())
        sql.Add("and LIJTIM.ORGJEDINICE_ORGJED_ID LIKE '" + TekstZaNavodnike(kanton) + "%'");
    sql.EndUpdate();
}

}  // namespace

TLijeTimForm::TLijeTimForm(TComponent *AOwner) : TPregledZaIzborForm(AOwner, OpisPregleda()) {}

const TOpisPregleda &TLijeTimForm::OpisPregleda()
{
    static const TOpisPregleda opis{
        .Prozor =
            {
                .Ime = "LijeTimForm",
                .Naslov = "Pregled ljekarskih komisija",
                .Kolone = {{"LTIM_ID", "Šifra", 80},
                           {"ORGJEDINICE_ORGJED_ID", "Org.jedinica", 70},
                           {"LTIM_OPIS", "Opis", 260},
                           {"SPECIJALNOSTI_SPE_ID", "Vrsta komisije", 80},
                           {"LTIM_STATUS", "Status sloga", 70},
                           {"SYSDATUM", "Datum unosa", 120},
                           {"KORISNIK", "Operater", 80}},
                .Sirina = 660,
                .Visina = 420,
                .MinSirina = 424,
                .MinVisina = 360,
                .Pozicija = poDefault,
                .Isticanje = ipKaoZaUnos,
                .JedinicaLoga = "PregledLijecTimova",
            },
        .Lista = [] { return DMLijecnici->ZaPregledQuery; },
        .Brojac = [] { return DMLijecnici->BrojSlogovaZaPregled; },
        .NaslovBrojaca = "Broj slogova: ",
        .NaslovKvacice = "Samo za moj kanton/županiju",
        .HintKvacice = "",
        .FokusNaPoljeIzvorDokJeAktivan = false,
    };
    return opis;
}

void TLijeTimForm::CheckBox1Click(TObject *)
{
    TOCIFilter *filter = filterOrgJedinice();
    if (CheckBox1->Checked()) {
        // Copy counts from 1, so this takes the first three characters: unit "10203" gives "102"
        // and the pattern '102%'. The list and the counter get the same prefix and therefore
        // agree.
        const String kanton = Copy(SifraOrgJedinice, 1, 3);
        filter->SetText("ORGJEDINICE_ORGJED_ID LIKE '" + TekstZaNavodnike(kanton) + "%'");
        filter->SetActive(true);
        postaviBrojac(kanton);
    } else {
        filter->SetActive(false);
        postaviBrojac();
    }
    // The list has to run again to take up the new filter; the counter was already closed by
    // postaviBrojac.
    DMLijecnici->ZaPregledQuery->Close();
    DMLijecnici->ZaPregledQuery->Open();
    DMLijecnici->BrojSlogovaZaPregled->Open();
}

bool LjekarskeKomisijeIzbor(String &sifra, String &orgJedinica, String &opis, int &vrsta)
{
    const auto pripremi = [](TLijeTimForm *) {
        TOCIQuery *list = DMLijecnici->ZaPregledQuery;
        list->Close();
        // Drops the separate data-set filtering an earlier use may have left switched on.
        list->SetFiltered(false);
        TOCIFilter *filter = filterOrgJedinice();
        // Equality, not a prefix: units below the operator's own are left out until the check box
        // is clicked.
        filter->SetText("ORGJEDINICE_ORGJED_ID = '" + TekstZaNavodnike(SifraOrgJedinice) + "'");
        filter->SetActive(true);
        list->Open();
        // The counter counts every commission, whatever a previous pick left in it.
        postaviBrojac();
        DMLijecnici->BrojSlogovaZaPregled->Open();
    };
    // The code serves twice: its incoming value positions the list, and the chosen row then
    // overwrites it.
    return pregled::izaberi<TLijeTimForm>(LijeTimForm, pripremi, "LTIM_ID", sifra, [&](TDataSet *red) {
        sifra = red->FieldByName("ltim_id")->AsString();
        orgJedinica = red->FieldByName("orgjedinice_orgjed_id")->AsString();
        opis = red->FieldByName("ltim_opis")->AsString();
        vrsta = red->FieldByName("specijalnosti_spe_id")->AsInteger();
        return true;
    });
}
