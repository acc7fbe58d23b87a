/*
 * Shows statement items for one kind of client or for all kinds, and lets a caller pick a
 * statement from them. The table Vrste, the entries of the combo box and skupovi_ share one order,
 * so the index of the chosen text selects the query. PrikaziSkup points the window at that query
 * and reads it afresh, after CBVrstaKomitentaChange has closed the others. A first window works on
 * the data modules' own queries, and a further one on copies.
 */
#include "payers/PregledZR.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "payers/DMZiroRacun.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

TPregledZRForm *PregledZRForm = nullptr;

namespace {

// The entries of the kind of client, and the data set each shows.
const struct {
    // Skup is a function rather than a stored pointer because this table is initialised at program
    // start; the data module pointer is read only when a window is constructed.
    const char *Naslov;
    TOCIQuery *(*Skup)();
} Vrste[] = {
    {"Zdravstvena ustanova", [] { return DMZrRacun->QueryPZRZdrustanova; }},
    {"Obveznik", [] { return DMZrRacun->QueryPZRObveznici; }},
    {"Organizaciona jedinica", [] { return DMZrRacun->QueryPZROrgJedinice; }},
    {"Komitent", [] { return DMZrRacun->QueryPZRKomitent; }},
    {"Osiguranik", [] { return DMZrRacun->QueryPZROsiguranici; }},
    {"Prikazi sve", [] { return DMFinance->QueryPregledZR; }},
};
// Index of "Prikazi sve" in Vrste, counted from 0. It must be changed together with the table,
// since the constructor, FormCreate and PrikaziSve use it to find the full list.
constexpr int SveVrste = 5;

// The window asking is skipped, because it may already be among the screen's forms while its
// constructor runs and would otherwise count itself as the other one.
bool drugiProzor(const TPregledZRForm *ovaj)
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto *form = dynamic_cast<TPregledZRForm *>(Screen->Forms(i)); form && form != ovaj)
            return true;
    return false;
}

}  // namespace

const TOpisPregledaSFilterom &TPregledZRForm::OpisPregleda()
{
    static const TOpisPregledaSFilterom opis{
        .Prozor =
            {
                .Ime = "PregledZRForm",
                .Naslov = "Pregled stanja žiro računa",
                .Kolone = {{"izv_broj", "Broj izvoda", 90},
                           {"Datum_uplate", "Datum uplate", 112},
                           {"Racun_Org_jed", "Račun organizacione jedinice", 120},
                           {"Vrsta_dokumenta", "Vrsta dokumenta", 60},
                           {"nazivDok", "Naziv vrste dokumenta", 180},
                           {"Komitent", "Šifra komitenta", 100},
                           {"Zdr_ustanova", "Naziv komitenta", 200},
                           {"Racun_komitenta", "Žiro račun komitenta", 120},
                           {"Opis", "Opis dokumenta", 160},
                           {"Dugovno", "Dugovno", 90},
                           {"Potrazno", "Potrazno", 90},
                           {"broj_dokumenta", "Broj dokumenta", 90}},
                .Sirina = 800,
                .Visina = 480,
                .MinSirina = 582,
                .MinVisina = 320,
                .Izlaz = true,
                .OslobodiPriZatvaranju = true,
                .DvoklikPrihvata = false,
            },
        .Upit = [](TComponent *) { return DMFinance->QueryPregledZR; },
        .ImeIzvora = "DSPregledZR",
        .Tekst = TPoredjenjeTeksta::SVelicinomSlova,
        // A date field takes its day from the calendar; a period is not offered here.
        .PeriodDatuma = false,
    };
    return opis;
}

TPregledZRForm::TPregledZRForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda())
{
    // The choice between shared queries and copies is made once, here, and holds for the life of
    // the window. Entries are appended in the order of Vrste, which the lookup by index relies on.
    const bool drugi = drugiProzor(this);
    for (const auto &vrsta : Vrste) {
        TOCIQuery *skup = vrsta.Skup();
        skupovi_.push_back(drugi ? KopijaUpita(this, skup->Name().toUtf8().c_str(), skup) : skup);
    }
    // The description names the shared QueryPregledZR, so both the query and the source are
    // redirected here; otherwise a second window would start on the first one's rows.
    Upit = skupovi_[SveVrste];
    Izvor->SetDataSet(Upit);

    PanelVrsta = NoviPanel(this, this, alTop, 34);
    PanelVrsta->SetName("PanelVrsta");
    // Panels aligned to the top stack by their Top, so 34, the height of the new panel, puts the
    // filter beneath it.
    FilterPanel->SetTop(PanelVrsta->Height());  // below the choice of kind
    NovaLabela(this, PanelVrsta, "Prikaz po vrsti komitenta", 8, 9, 150);
    CBVrstaKomitenta = new TComboBox(this);
    CBVrstaKomitenta->SetName("CBVrstaKomitenta");
    CBVrstaKomitenta->SetParent(PanelVrsta);
    CBVrstaKomitenta->SetBounds(160, 6, 220, 22);
    for (const auto &vrsta : Vrste)
        CBVrstaKomitenta->Items()->Add(vrsta.Naslov);
    // The prompt is set before OnChange is attached, so it cannot start a reading. It matches no
    // entry of Vrste.
    CBVrstaKomitenta->SetText("Izaberi vrstu");
    CBVrstaKomitenta->OnChange = [this](TObject *s) { CBVrstaKomitentaChange(s); };
    PanelVrsta->SetTabOrder(0);
}

void TPregledZRForm::FormCreate(TObject *Sender)
{
    TPregledSFilteromForm::FormCreate(Sender);
    if (Spojeno())
        PrikaziSkup(skupovi_[SveVrste]);
}

void TPregledZRForm::PrikaziSkup(TOCIQuery *skup)
{
    Upit = skup;
    // The count mode is set before Open because the rows are counted at that moment. The filter is
    // switched off while the data set is closed, so a filter left from an earlier use does not
    // hide rows of the new reading.
    skup->RecordCountMode = cmExactOnOpen;  // the counter counts the rows the filter lets through
    Izvor->SetDataSet(skup);
    skup->Close();
    skup->SetFiltered(false);
    skup->Open();
}

void TPregledZRForm::PrikaziSve()
{
    // The text is set first because the handler called next finds the kind by that text, not by an
    // argument.
    CBVrstaKomitenta->SetText(Vrste[SveVrste].Naslov);
    CBVrstaKomitentaChange(CBVrstaKomitenta);
}

// A text that names no kind leaves every list closed.
void TPregledZRForm::CBVrstaKomitentaChange(TObject *)
{
    if (!Spojeno())
        return;
    // Closing the whole set first leaves at most one of the window's queries open.
    for (TOCIQuery *skup : skupovi_)
        skup->Close();
    // "Obveznik" gives 1 and so QueryPZRObveznici, while the prompt "Izaberi vrstu" gives -1 and
    // opens nothing.
    const int i = CBVrstaKomitenta->Items()->IndexOf(CBVrstaKomitenta->Text());
    if (i >= 0)
        PrikaziSkup(skupovi_[size_t(i)]);
}

bool IzvodIzbor(double &izv_id)
{
    // The full list is loaded before the pick, and izv_id is assigned only from an accepted row;
    // otherwise the caller's value is left alone.
    return pregled::izaberi<TPregledZRForm>(
        PregledZRForm, [](TPregledZRForm *forma) { forma->PrikaziSve(); }, "izv_id", "",
        [&izv_id](TDataSet *red) {
            izv_id = red->FieldByName("izv_id")->AsFloat();
            return true;
        });
}
