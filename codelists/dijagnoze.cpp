/*
 * Builds the diagnoses window on top of the shared code list and ties each diagnosis to a disease
 * group. Two group queries work side by side: the active groups feed the choosers above the grid
 * and the existence check, while a second query holds the group whose code stands in the entry
 * panel. Choosing a group filters the diagnoses; typing or picking a code only refreshes the
 * description shown beside it. The active groups' current row is shared state: the choosers, the
 * filter and the check all work through it.
 */
#include "codelists/dijagnoze.h"

#include "codelists/GrupeBol.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/ProvjerePolja.h"
#include "shell/UvjetFiltera.h"

TDijagnozeForm *DijagnozeForm = nullptr;

int TDijagnozeForm::ModIzbora = 0;

namespace {

// Asks the data module at each use instead of keeping a pointer, so the helpers and the window
// work on the same dataset and the same current row.
TOCIQuery *aktivneGrupe() { return DMNomenkl->QueryGrupeBolesti; }

void ponovoOtvoriGrupe()
{
    // Open on a dataset that is already open does nothing, so it has to be closed first for the
    // query to run again.
    aktivneGrupe()->Close();
    aktivneGrupe()->Open();
}

}  // namespace

const TOpisSifarnika &TDijagnozeForm::OpisListe()
{
    // Built once and shared by all windows of this class. The fields carry no Poruka, since
    // ProvjeraListe supplies its own messages.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Dijagnoze (bolesti)";
        o.Tabela = "bolesti";
        o.StatusPolje = "bol_status";
        o.Upit = &TDMNomenkl::QueryBolesti;
        o.Brojac = &TDMNomenkl::QueryBolestiBrojac;
        o.TabelaPrava = "BOLESTI";
        o.MinSirina = 638;
        o.MinVisina = 490;
        // the window's own check tests the code, the group and the names, in that order
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "bol_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra bolesti *",
             .NaslovKolone = "Šifra",
             .Sirina = 60},
            {.Polje = "grupebol_gbol_id",
             .ImeKontrole = "GrupaEdBox",
             .Labela = "Grupa *",
             .NaslovKolone = "Grupa",
             .MaxDuzina = 5},
            {.Uloga = upNazivBosanski,
             .Polje = "bol_naziv_b",
             .ImeKontrole = "NazivEdBoxBos",
             .Labela = "Naziv bolesti (bosanski) *",
             .NaslovKolone = "Naziv bolesti (bosanski)"},
            {.Uloga = upNazivHrvatski,
             .Polje = "bol_naziv_h",
             .ImeKontrole = "NazivEdBoxHrv",
             .Labela = "Naziv bolesti (hrvatski) *",
             .NaslovKolone = "Naziv bolesti (hrvatski)"},
            {.Polje = "bol_domen", .ImeKontrole = "DomenEdBox", .Labela = "Domen:", .NaslovKolone = "Domen"},
            {.Polje = "bol_napomena",
             .ImeKontrole = "NapomenaEdBox",
             .Labela = "Napomena:",
             .NaslovKolone = "Napomena"},
            {.Polje = "bol_ukljucuje",
             .ImeKontrole = "UkljucujeEdBox",
             .Labela = "Uključuje: ",
             .NaslovKolone = "Uključuje"},
            {.Polje = "bol_iskljucuje",
             .ImeKontrole = "IskljucujeEdBox",
             .Labela = "Isključuje: ",
             .NaslovKolone = "Isključuje"},
        };
        o.NaslovDatuma = "Zadnja izmjena";
        o.Pretraga = vpSadrzi;
        o.PretragaBezDatuma = true;
        o.TekstIzboraPolja = "- Izaberi polje za pretragu -";
        o.PorukaNeaktivan = "Izabrani slog je proglašen neaktivnim i ne može se odabrati !";
        o.KursorPriZatvaranju = true;
        return o;
    }();
    return opis;
}

// Static, so there is no virtual dispatch: this version runs only where the call names
// TDijagnozeForm, and a call through the base class would leave the groups as they were last read.
void TDijagnozeForm::OtvoriZaAzuriranje(const TOpisSifarnika &opis)
{
    TSifarnikForm::OtvoriZaAzuriranje(opis);
    ponovoOtvoriGrupe();
}

void TDijagnozeForm::OtvoriZaIzbor(const TOpisSifarnika &opis)
{
    // The shared opening comes first, and the groups are read again after it, so an exception
    // there leaves the group query untouched.
    TSifarnikForm::OtvoriZaIzbor(opis);
    ponovoOtvoriGrupe();
}

TDijagnozeForm::TDijagnozeForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
    SetBorderIcons({biSystemMenu, biMinimize, biHelp});
    SetBounds(Left(), Top(), 660, 610);  // room for the grid under the tall entry panel
    // Read once here, so the columns and choosers picked below stay with this language for as long
    // as the window lives.
    const int jezik = JezikKorisnika;
    // The sources and controls created here have the window as owner, which frees them; the
    // destructor therefore deletes nothing.
    DataSourceGrupe = new TDataSource(this);
    DataSourceGrupe->SetName("DataSourceGrupe");
    DataSourceGrupe->SetDataSet(aktivneGrupe());
    DataSourceGrBolesti = new TDataSource(this);
    DataSourceGrBolesti->SetName("DataSourceGrBolesti");
    DataSourceGrBolesti->SetDataSet(DMNomenkl->QueryGRBolIzbor);

    // The group in the entry panel: its code, its pick, its description and range.
    GrupaEdBox = EdBoxPolja("grupebol_gbol_id");
    // Each control is created from the one before it: the button from the code box, the
    // description from the button, the range from the description. The order of these calls cannot
    // be changed.
    SpeedButton1 = NovoDugmeIzbora(GrupaEdBox, 6, "SpeedButton1", "Izbor iz šifarnika grupa bolesti");
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    GrupaEdit = NoviPrikazNaziva(SpeedButton1, DataSourceGrBolesti, "GrupaEdit",
                                 jezik == 2 ? "gbol_naziv_h" : "gbol_naziv_b", 270);
    GrupaEdit->SetHint("OPis grupe bolesti");
    GrupaEdit->SetShowHint(true);
    OpsegEdit = NoviPrikazNaziva(GrupaEdit, DataSourceGrBolesti, "OpsegEdit", "gbol_opseg", 90);
    OpsegEdit->SetHint("Opseg bolesti koji obuhvata grupa");
    OpsegEdit->SetShowHint(true);
    // Attached only after the description and range boxes exist.
    GrupaEdBox->OnChange = [this](TObject *s) { GrupaEdBoxChange(s); };

    // The group bar above the grid: a chooser per language, the chosen group's code and range.
    GrupaPanel = NoviPanel(this, TabelaPanel, alTop, 54);
    // The last two parameters are references to the window's own members, so each call creates a
    // label with its chooser and also stores both. Both choosers list the same groups by the same
    // key and differ only in the name column.
    auto red = [this](const char *labela, const char *ime, const char *polje, int top, TLabel *&naslov,
                      TDBLookupComboBox *&izbor) {
        naslov = new TLabel(this);
        naslov->SetParent(GrupaPanel);
        naslov->SetBounds(8, top + 3, 140, 14);
        naslov->SetCaption(labela);
        izbor = new TDBLookupComboBox(this);
        izbor->SetName(ime);
        izbor->SetParent(GrupaPanel);
        izbor->SetBounds(150, top, 300, 21);
        izbor->SetListSource(DataSourceGrupe);
        izbor->SetKeyField("gbol_id");
        izbor->SetListField(polje);
        izbor->SetHint("Pozicioniranje na grupu bolesti");
        izbor->SetShowHint(true);
        naslov->SetFocusControl(izbor);
    };
    red("Grupa bolesti (bosanski):", "DBLookupComboBox1", "gbol_naziv_b", 4, LabelGrupaBosanski, DBLookupComboBox1);
    red("Grupa bolesti (hrvatski):", "DBLookupComboBox2", "gbol_naziv_h", 29, LabelGrupaHrvatski, DBLookupComboBox2);
    DBLookupComboBox1->OnClick = [this](TObject *s) { DBLookupComboBox1Click(s); };
    DBLookupComboBox2->OnClick = [this](TObject *s) { DBLookupComboBox2Click(s); };
    // These boxes are bound to the list of active groups, so they follow its current row without
    // any code of their own. They are read-only and skipped by the Tab key because they only
    // display.
    auto prikaz = [this](const char *ime, const char *polje, const char *hint, int left, int width) {
        auto *edit = new TDBEdit(this);
        edit->SetName(ime);
        edit->SetParent(GrupaPanel);
        edit->SetBounds(left, 4, width, 21);
        edit->SetDataSource(DataSourceGrupe);
        edit->SetDataField(polje);
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
        edit->SetColor(SivaPozadina);
        edit->SetHint(hint);
        edit->SetShowHint(true);
        return edit;
    };
    GrupaSearchEdBox = prikaz("GrupaSearchEdBox", "gbol_id", "Šifra grupe bolesti", 456, 50);
    OpsegBosEdBox = prikaz("OpsegBosEdBox", "gbol_opseg", "Opseg bolesti koji obuhvata grupa", 510, 100);
    // One language's chooser only, in the bar's first row.
    if (jezik == 1 || jezik == 2) {
        (jezik == 1 ? LabelGrupaHrvatski : LabelGrupaBosanski)->Hide();
        (jezik == 1 ? DBLookupComboBox2 : DBLookupComboBox1)->Hide();
        // With language 2 the Croatian row moves up from 29 to 4 into the place of the hidden
        // Bosnian one. With language 1 the move only affects hidden controls. The bar shrinks from
        // 54 to 29, the height of one row; any other language value keeps both rows.
        LabelGrupaHrvatski->SetTop(LabelGrupaBosanski->Top());
        DBLookupComboBox2->SetTop(DBLookupComboBox1->Top());
        GrupaPanel->SetHeight(29);
    }
    Pretrazivanje->UkljuciKalendar("Otvaranje kalendara za izbor datuma");
    // With diagnoses present, the choosers start on the first active group. This only sets their
    // display; no filter is applied to the list here.
    if (!Upit()->IsEmpty()) {
        aktivneGrupe()->First();
        pokaziGrupu();
    }
}

TDijagnozeForm::~TDijagnozeForm()
{
    // Cleared only by the window the pointer refers to.
    if (DijagnozeForm == this)
        DijagnozeForm = nullptr;
}

void TDijagnozeForm::pokaziGrupu()
{
    // Without active groups there is no key to show, and the choosers keep what they had.
    if (aktivneGrupe()->IsEmpty())
        return;
    // Takes whichever group is current and does not move the cursor, so the caller positions it
    // first: the constructor with First, the check with Locate.
    const Variant grupa = aktivneGrupe()->FieldByName("gbol_id")->AsVariant();
    DBLookupComboBox1->SetKeyValue(grupa);
    DBLookupComboBox2->SetKeyValue(grupa);
}

// Each handler passes the opposite chooser, the one that has to be brought into line.
void TDijagnozeForm::DBLookupComboBox1Click(TObject *) { izaberiGrupu(DBLookupComboBox2); }
void TDijagnozeForm::DBLookupComboBox2Click(TObject *) { izaberiGrupu(DBLookupComboBox1); }

// The group narrowing replaces the radio buttons' and the field filter's; the counter stays.
void TDijagnozeForm::izaberiGrupu(TDBLookupComboBox *drugi)
{
    // Runs before the new filter is set, so switching the search off cannot undo the narrowing
    // below.
    Pretrazivanje->IskljuciPretrazivanje();
    if (aktivneGrupe()->IsEmpty())
        return;
    // The code comes from the current row of the active groups and not from the chooser that was
    // clicked; choosing an entry has moved that row, as this dataset is the choosers' list source.
    const String grupa = aktivneGrupe()->FieldByName("gbol_id")->AsString();
    drugi->SetKeyValue(grupa);
    TDataSet *upit = Upit();
    // Drops an unsaved edit or a new row before the filter changes. Controls are then disabled so
    // that the grid redraws once, after both filter settings are in place.
    upit->Cancel();
    upit->DisableControls();
    // The code ends up between single quotes, hence TekstZaNavodnike. Group A00 gives
    // grupebol_gbol_id = 'A00'.
    upit->SetFilter("grupebol_gbol_id = '" + TekstZaNavodnike(grupa) + "'");
    upit->SetFiltered(true);
    upit->EnableControls();
}

// Uses the second group query, so typing a code does not move the active groups' row that the
// choosers and filter depend on.
void TDijagnozeForm::GrupaEdBoxChange(TObject *) { OsvjeziNaziv(DMNomenkl->QueryGRBolIzbor, GrupaEdBox->Text()); }

void TDijagnozeForm::SpeedButton1Click(TObject *)
{
    // Only the code is handed on. The names, range and date are required by GrupeBolestiIzbor but
    // dropped here, since the description boxes get theirs from the lookup on the code.
    VezaniIzbor("grupebol_gbol_id", [](String &sifra) {
        String b, h, opseg;
        TDateTime datum;
        return GrupeBolestiIzbor(sifra, b, h, opseg, datum);
    });
}

bool TDijagnozeForm::ProvjeraListe()
{
    const String sifra = SifraEdBox->Text();
    // "A00" and "A0012" have an accepted length, "A001" with 4 characters does not. The first
    // failing test ends the check, so one message appears at a time.
    if (prazno(sifra) || (sifra.Length() != 3 && sifra.Length() != 5))
        return Odbij(SifraEdBox, "Šifra bolesti nije ispravno unešena!", mtWarning);
    const String grupa = GrupaEdBox->Text();
    // A blank group skips the search. For a given one, Locate does two jobs: it tells whether a
    // group matches, and it moves the active groups to the match, which pokaziGrupu then shows.
    if (!prazno(grupa) && !aktivneGrupe()->Locate("gbol_id", grupa, {loCaseInsensitive, loPartialKey}))
        return Odbij(GrupaEdBox, "Unešena grupa bolesti ne postoji!", mtWarning);
    if (prazno(NazivBosanskiEdBox->Text()))
        return Odbij(NazivBosanskiEdBox, "Morate unijeti naziv bolesti na bosanskom jeziku !", mtWarning);
    if (prazno(NAzivHrvatskiEdBox->Text()))
        return Odbij(NAzivHrvatskiEdBox, "Morate unijeti naziv bolesti na hrvatskom jeziku !", mtWarning);
    // Reached only when all tests have passed, so a refused entry leaves the choosers unchanged.
    pokaziGrupu();
    return true;
}

bool DijagnozeAzuriranje()
{
    // An existing window of this class or a missing session ends the call here with the message
    // and false; the shared helper is not reached.
    if (NadjiFormu<TDijagnozeForm>() || !sifarnik::sesijaPovezana()) {
        MessageDlg("Morate prethodno zatvoriti traženi šifarnik, koji je otvoren za ažuriranje !", mtWarning, {mbOK});
        return false;
    }
    return AzuriranjeSifarnika(DijagnozeForm);
}

bool DijagnozeIzbor(String &bol_id, String &bol_naziv_b, String &bol_naziv_h, TDateTime &sysdatum)
{
    // The four results are written only when the helper runs this lambda with a row; until then
    // the caller's variables keep their values.
    return IzborSifarnika(DijagnozeForm, [&](TDataSet *red) {
        bol_id = red->FieldByName("bol_id")->AsString();
        bol_naziv_b = red->FieldByName("bol_naziv_b")->AsString();
        bol_naziv_h = red->FieldByName("bol_naziv_h")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
