/*
 * Builds and runs a code-list window from a TOpisSifarnika. The constructor creates the controls;
 * PripremiAzuriranje or PripremiIzbor then sets the window up to maintain rows or to pick one, and
 * modIzbora_ tells the handlers which. DataSource1StateChange follows the state of the query,
 * provjera guards a save, and prikazi switches between active and all rows and counts them again.
 * The queries belong to DMNomenkl, so ponovoOtvori can reload them without a window. Screen has
 * one slot for focus changes, taken by the active window so that DoActiveControl can colour the
 * focused field.
 */
#include "codelists/Sifarnik.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/OdbijenoSnimanje.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>
#include <memory>

namespace {

// An edit box is 21 pixels high, so 26 leaves 5 between rows; novoPolje puts row 2 at 8 + 2 * 26 =
// 60.
constexpr int VisinaRedaUnosa = 26;

// The grid column of a field: a code as wide as its longest value, a name 120 pixels, the status
// flag 45, any other field no wider than its title or its longest value need (at most 80), so
// that a window with room for the list shows every column, its date last.
int sirinaKolone(const TPoljeSifarnika &polje, const String &statusPolje)
{
    // A character counts 7 pixels and the margin 10: a code of 3 gives 31 and is raised to 40, a
    // code of 6 gives 52. For another field of 5 characters with a title of 6, 45 wins over 44;
    // one of 20 characters would need 150 and is cut to 80.
    const int vrijednost = polje.MaxDuzina * 7 + 10;
    if (polje.Uloga == upSifra)
        return std::max(40, vrijednost);
    if (polje.Uloga == upNazivBosanski || polje.Uloga == upNazivHrvatski)
        return 120;
    if (polje.Polje == statusPolje)
        return 45;
    if (polje.MaxDuzina == 0)
        return 80;
    return std::min(80, std::max(vrijednost, polje.NaslovKolone.Length() * 6 + 8));
}

TBitBtn *novoDugme(TComponent *form, TWinControl *parent, const char *name, const char *caption, const char *hint,
                   int left)
{
    TBitBtn *button = NovoDugme(form, parent, caption, left);
    button->SetName(name);
    button->SetHint(hint);
    button->SetShowHint(true);
    return button;
}

}  // namespace

// The mode is kept by reference, so what the two preparations set lands in the list class's own
// variable. The fields are remembered by address in unosi_, so opis must outlive the window.
TSifarnikForm::TSifarnikForm(TComponent *AOwner, const TOpisSifarnika &opis, int &modIzbora)
    : TForm(AOwner), opis_(opis), modIzbora_(modIzbora)
{
    SetCaption(opis.Naslov);
    SetPosition(poScreenCenter);
    SetBorderIcons({biSystemMenu, biMinimize});
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(551);
    SetHeight(434);

    DataSource1 = new TDataSource(this);
    DataSource1->SetName("DataSource1");
    DataSource1->SetDataSet(Upit());
    DataSource1->SetAutoEdit(opis.AutoEdit);
    DataSource3 = new TDataSource(this);
    DataSource3->SetName("DataSource3");
    DataSource3->SetDataSet(Brojac());

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DataSource1);
    KomandePanel = komande.Panel;
    KomandePanel->SetName("KomandePanel");
    ImageStanje = komande.Stanje;
    DBNavigator1 = komande.Navigator;
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };

    PrikazPanel = NoviPanel(this, this, alTop, 26, 40);
    PrikazPanel->SetBorderStyle(bsSingle);
    RadioButton1 = new TRadioButton(this);
    RadioButton2 = new TRadioButton(this);
    const bool imaStatus = !opis.StatusPolje.IsEmpty();
    int left = 300;
    for (auto [button, name, caption, hint] :
         {std::tuple{RadioButton1, "RadioButton1", "Aktivni podaci", "Prikaz aktivnih podataka"},
          std::tuple{RadioButton2, "RadioButton2", "Svi podaci", "Prikaz svih podataka"}}) {
        button->SetName(name);
        button->SetParent(PrikazPanel);
        button->SetBounds(left, 4, 110, 17);
        button->SetCaption(caption);
        button->SetHint(hint);
        button->SetShowHint(true);
        button->Font()->SetColor(clRed);
        button->SetVisible(imaStatus);
        left += 116;
    }
    // Checked before OnClick is assigned, so that this can not start prikazi while the other
    // panels and the grid do not exist yet.
    RadioButton1->SetChecked(true);
    RadioButton1->OnClick = [this](TObject *s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](TObject *s) { RadioButton2Click(s); };

    UnosPanel = NoviPanel(this, this, alTop, 0, 80);
    UnosPanel->SetName("UnosPanel");
    int top = 8;
    // the fields laid out in rows come first, row by row, so that Tab follows the rows
    std::vector<const TPoljeSifarnika *> poRedovima;
    for (const TPoljeSifarnika &polje : opis.Polja)
        poRedovima.push_back(&polje);
    // Red counts first, then Lijevo: row 0 at 400 gives 400, row 1 at 20 gives 10020. Lijevo must
    // stay below 10000, or a field would sort among those of the next row. A negative Red sorts
    // last, and equal keys keep the order of the description.
    std::stable_sort(poRedovima.begin(), poRedovima.end(), [](auto *a, auto *b) {
        return std::pair(a->Red < 0, a->Red * 10000 + a->Lijevo) < std::pair(b->Red < 0, b->Red * 10000 + b->Lijevo);
    });
    for (const TPoljeSifarnika *polje : poRedovima)
        novoPolje(*polje, top);
    // Stays null for a list without StatusPolje, so it is tested before use.
    DBCheckSlogAktivan = nullptr;
    if (imaStatus) {
        OkvirAktivan = new TBevel(this);
        OkvirAktivan->SetParent(UnosPanel);
        OkvirAktivan->SetBounds(154, top, 120, 24);
        DBCheckSlogAktivan = new TDBCheckBox(this);
        DBCheckSlogAktivan->SetName("DBCheckSlogAktivan");
        DBCheckSlogAktivan->SetParent(UnosPanel);
        DBCheckSlogAktivan->SetBounds(160, top + 4, 108, 17);
        DBCheckSlogAktivan->SetCaption("Slog aktivan");
        DBCheckSlogAktivan->SetDataSource(DataSource1);
        DBCheckSlogAktivan->SetDataField(opis.StatusPolje);
        // The same 1 is what prikazi filters and counts by and what a new row is given.
        DBCheckSlogAktivan->SetValueChecked("1");
        DBCheckSlogAktivan->SetValueUnchecked("0");
        top += 28;
    }
    UnosPanel->SetHeight(top + 4);

    OKCancelPanel = NoviPanel(this, this, alBottom, 38);
    OKCancelPanel->SetName("OKCancelPanel");
    LeteciPanel = NoviPanel(this, OKCancelPanel, alNone, 34);
    LeteciPanel->SetName("LeteciPanel");
    LeteciPanel->SetBevelOuter(bvNone);
    LeteciPanel->SetBounds(0, 2, 196, 34);
    btnOK = novoDugme(this, LeteciPanel, "btnOK", "Prihvati", "Prihvati izabrani podatak", 4);
    btnOK->SetDefault(true);
    // The modal result closes the modal window; izbor goes on only when it is mrOk.
    btnOK->SetModalResult(mrOk);
    btnCancel = novoDugme(this, LeteciPanel, "btnCancel", "Poništi", "Odustani od izbora podatka", 100);
    btnCancel->SetModalResult(mrCancel);
    btnCancel->OnClick = [this](TObject *s) { btnCancelClick(s); };
    PanelIzlaz = NoviPanel(this, OKCancelPanel, alNone, 34);
    PanelIzlaz->SetName("PanelIzlaz");
    PanelIzlaz->SetBevelOuter(bvNone);
    PanelIzlaz->SetBounds(0, 2, 100, 34);
    ButtonIzlaz = novoDugme(this, PanelIzlaz, "ButtonIzlaz", "Izlaz", "Zatvori masku", 4);
    ButtonIzlaz->OnClick = [this](TObject *s) { ButtonIzlazClick(s); };

    TabelaPanel = NoviPanel(this, this, alClient, 0);
    TabelaPanel->SetName("TabelaPanel");
    auto *brojPanel = NoviPanel(this, TabelaPanel, alBottom, 20);
    brojPanel->SetBevelOuter(bvNone);
    BrojSlogovaNaslov = new TLabel(this);
    BrojSlogovaNaslov->SetParent(brojPanel);
    BrojSlogovaNaslov->SetBounds(8, 3, 80, 14);
    BrojSlogovaNaslov->SetCaption("Broj slogova: ");
    BrojSlogovaLbl = new TDBText(this);
    BrojSlogovaLbl->SetName("BrojSlogovaLbl");
    BrojSlogovaLbl->SetParent(brojPanel);
    BrojSlogovaLbl->SetBounds(90, 3, 80, 14);
    BrojSlogovaLbl->SetDataSource(DataSource3);
    BrojSlogovaLbl->SetDataField("brojac");
    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(TabelaPanel);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(
        {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgAlwaysShowSelection});
    DBGrid1->SetColor(SivaPozadina);
    DBGrid1->SetDataSource(DataSource1);
    DBGrid1->OnDblClick = [this](TObject *s) { DBGrid1DblClick(s); };
    auto kolona = [this](const String &polje, const String &naslov, int sirina, TAlignment poravnanje = taLeftJustify) {
        TColumn *column = DBGrid1->Columns()->Add();
        column->SetWidth(sirina);
        column->SetFieldName(polje);
        column->Title()->SetCaption(naslov);
        column->SetAlignment(poravnanje);
    };
    // A vkSamoUnos field has an input control but no column, so kolonaPolja finds nothing for it.
    for (const TPoljeSifarnika &polje : opis.Polja)
        if (polje.Vrsta != vkSamoUnos)
            kolona(polje.Polje, polje.NaslovKolone, sirinaKolone(polje, opis.StatusPolje),
                   polje.Uloga == upSifra ? taRightJustify : taLeftJustify);
    // the status column closes the list's own columns unless the list places it itself
    const bool statusMedjuPoljima = std::any_of(opis.Polja.begin(), opis.Polja.end(),
                                                [&](const TPoljeSifarnika &p) { return p.Polje == opis.StatusPolje; });
    // For proizlijekova, whose fields do not include pro_status, the flag comes after pro_naziv
    // and before korisnik and sysdatum.
    if (imaStatus && !statusMedjuPoljima)
        kolona(opis.StatusPolje, "Aktivan", 45);
    kolona("korisnik", "Ažurirao", 70);
    kolona("sysdatum", opis.NaslovDatuma, 110);

    // Needs the finished grid and view panel: the filter bar is placed in the panel and takes its
    // field list from the columns.
    if (opis.Pretraga != vpBezPretrage)
        Pretrazivanje = std::make_unique<TPretrazivanje>(*this);
    if (!opis.Nivoi.Nivoi.empty())
        Nivoi = std::make_unique<TNivoiSifarnika>(*this);
    if (opis.TabIzTabele)
        DBGrid1->OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { GridKeyDown(s, k, sh); };

    // Attached only after the controls are built, because DataSource1StateChange uses the panels,
    // SifraEdBox and the status box, and an earlier change of state would find them missing.
    DataSource1->OnStateChange = [this](TObject *s) { DataSource1StateChange(s); };
    if (opis.ProvjeraPriUpisu)
        DataSource1->OnUpdateData = [this](TObject *s) { DataSource1UpdateData(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    OnResize = [this](TObject *s) { FormResize(s); };
}

TSifarnikForm::~TSifarnikForm()
{
    // The handler on Screen captures this window, so it is taken away when the window goes while
    // one of its controls is still highlighted.
    if (Screen && Screen->OnActiveControlChange && istaknuta_)
        Screen->OnActiveControlChange = nullptr;
}

// The window owns no query; windows described with the same one share its rows, state and filter.
TDataSet *TSifarnikForm::Upit() const { return DMNomenkl->*opis_.Upit; }
TDataSet *TSifarnikForm::Brojac() const { return DMNomenkl->*opis_.Brojac; }

// The field's control in the input panel: on its row, or at `top`, which then moves on below it.
void TSifarnikForm::novoPolje(const TPoljeSifarnika &polje, int &top)
{
    // A field on a row moves top below the lowest row so far: after rows 0 and 2 it is 8 + 2 * 26
    // + 26 = 86, where the fields without a row begin. This relies on the constructor passing the
    // rows first.
    const bool uRedu = polje.Red >= 0;
    const int gore = uRedu ? 8 + polje.Red * VisinaRedaUnosa : top;
    if (uRedu)
        top = std::max(top, gore + VisinaRedaUnosa);
    if (polje.Vrsta == vkKvacica) {
        auto *check = new TDBCheckBox(this);
        check->SetName(polje.ImeKontrole);
        check->SetParent(UnosPanel);
        check->SetBounds(uRedu ? polje.Lijevo : 160, gore + 2, uRedu ? polje.Sirina : 200, 17);
        check->SetCaption(polje.Labela);
        check->SetDataSource(DataSource1);
        check->SetDataField(polje.Polje);
        check->SetValueChecked("1");
        check->SetValueUnchecked("0");
        if (!uRedu)
            top += 24;
        // A check box is not entered in unosi_, so provjera does not check it and EdBoxPolja does
        // not find it.
        return;
    }
    // Other kinds get no input control, though the constructor still gives them a grid column.
    if (polje.Vrsta != vkUnos && polje.Vrsta != vkSamoUnos)
        return;
    auto *label = new TLabel(this);
    label->SetParent(UnosPanel);
    if (uRedu)
        label->SetBounds(polje.Lijevo, gore + 3, polje.SirinaLabele - 4, 14);
    else
        label->SetBounds(8, top + 3, 146, 14);
    label->SetCaption(polje.Labela);
    // Without a row and a Sirina the longest value decides the width: 1 to 10 characters get 60
    // pixels, a longer or unlimited one 360. A code of 3 therefore gets 60.
    auto *edit = new TDBEdit(this);
    edit->SetName(polje.ImeKontrole);
    edit->SetParent(UnosPanel);
    if (uRedu)
        edit->SetBounds(polje.Lijevo + polje.SirinaLabele, gore, polje.Sirina, 21);
    else
        edit->SetBounds(160, top,
                        polje.Sirina                                   ? polje.Sirina
                        : polje.MaxDuzina > 0 && polje.MaxDuzina <= 10 ? 60
                                                                       : 360,
                        21);
    edit->SetDataSource(DataSource1);
    edit->SetDataField(polje.Polje);
    edit->SetMaxLength(polje.MaxDuzina);
    label->SetFocusControl(edit);
    unosi_.push_back({edit, &polje});
    // DataSource1StateChange uses SifraEdBox without a test, so a list needs an upSifra field of a
    // kind that gets an edit box. If a role occurs twice, the later box takes the pointer.
    switch (polje.Uloga) {
    case upSifra: SifraEdBox = edit; break;
    case upNazivBosanski: NazivBosanskiEdBox = edit; break;
    case upNazivHrvatski: NAzivHrvatskiEdBox = edit; break;
    case upDodatno: break;
    }
    if (!uRedu)
        top += 28;
}

// Null for an unknown field and for one without an edit box, such as a check box.
TDBEdit *TSifarnikForm::EdBoxPolja(const String &polje) const
{
    for (const TUnos &unos : unosi_)
        if (unos.Polje->Polje == polje)
            return unos.EdBox;
    return nullptr;
}

// The button is placed by the present bounds of the edit box, so the box must be laid out first:
// at 160 and 60 wide, it puts the button at 222. Both carry the same tag, which must stay below 90
// if the box is to be highlighted, see DoActiveControl.
TSpeedButton *TSifarnikForm::NovoDugmeIzbora(TDBEdit *sifra, int tag, const String &ime, const String &hint)
{
    sifra->Tag = tag;
    TSpeedButton *dugme = NovoBrzoDugme(this, sifra->Parent(), ime, "...", hint, sifra->Left() + sifra->Width() + 2,
                                        sifra->Top(), 22, sifra->Height());
    dugme->Tag = tag;
    dugme->SetEnabled(false);  // until the row is edited
    return dugme;
}

// Takes its place from the control on its left: after a button at 222 that is 22 wide, the name
// starts at 248. It can be neither typed in nor reached with Tab.
TDBEdit *TSifarnikForm::NoviPrikazNaziva(TControl *lijevo, TDataSource *izvor, const String &ime, const String &polje,
                                         int sirina)
{
    auto *prikaz = new TDBEdit(this);
    prikaz->SetName(ime);
    prikaz->SetParent(lijevo->Parent());
    prikaz->SetBounds(lijevo->Left() + lijevo->Width() + 4, lijevo->Top(), sirina, 21);
    prikaz->SetDataSource(izvor);
    prikaz->SetDataField(polje);
    prikaz->SetReadOnly(true);
    prikaz->SetTabStop(false);
    prikaz->SetColor(SivaPozadina);
    prikaz->Tag = 99;  // never highlighted
    return prikaz;
}

// The query is closed first so that Open runs it with the new code. The code goes into the first
// parameter, so the lookup must have one.
void TSifarnikForm::OsvjeziNaziv(TOCIQuery *lookup, const String &sifra)
{
    lookup->Close();
    lookup->Params()[0]->SetAsString(sifra);
    lookup->Open();
}

// When izbor returns false the field keeps its value; when uUnosu does not accept the query's
// state, izbor is not called at all.
void TSifarnikForm::VezaniIzbor(const String &polje, const std::function<bool(String &sifra)> &izbor)
{
    ZaUredjivaniRed([&] {
        String sifra;
        if (izbor(sifra))
            Upit()->FieldByName(polje)->SetAsString(sifra);
    });
}

void TSifarnikForm::ZaUredjivaniRed(const std::function<void()> &korak)
{
    // The state is asked first because the step may write to the row's fields, which a data set
    // accepts only during an edit or insert.
    BezIsticanja([&] {
        if (uUnosu(Upit()))
            korak();
    });
}

// A code-list window opened by the step installs its own focus handler and clears it on closing.
// This window's handler is therefore put back afterwards, also when the step throws; otherwise the
// highlighting would stop until the next activation.
void TSifarnikForm::BezIsticanja(const std::function<void()> &korak)
{
    Screen->OnActiveControlChange = nullptr;
    try {
        korak();
    } catch (...) {
        Screen->OnActiveControlChange = [this](TObject *s) { DoActiveControl(s); };
        throw;
    }
    Screen->OnActiveControlChange = [this](TObject *s) { DoActiveControl(s); };
}

// Null when the grid has no such column; PripremiIzbor uses the result without a test.
TColumn *TSifarnikForm::kolonaPolja(const String &polje) const
{
    for (int i = 0; i < DBGrid1->Columns()->Count(); ++i)
        if (DBGrid1->Columns()->Items(i)->FieldName() == polje)
            return DBGrid1->Columns()->Items(i);
    return nullptr;
}

void TSifarnikForm::FormCreate(TObject *)
{
    SetMinTrackSize(opis_.MinSirina, opis_.MinVisina);
    SetMaxTrackSize(0, 0);
    FormResize(this);
    AkcijaZatvaranja = caFree;
}

void TSifarnikForm::FormShow(TObject *)
{
    IsticanjePriPrikazu();
    FormResize(this);
    // Called by hand because the query may have been opened before the handler was attached, and
    // the mode may have changed since the last change of state.
    DataSource1StateChange(DataSource1);
}

void TSifarnikForm::FormActivate(TObject *)
{
    // Screen holds a single handler, so the activated window takes the slot and FormDeactivate
    // empties it.
    Screen->OnActiveControlChange = [this](TObject *s) { DoActiveControl(s); };
}

void TSifarnikForm::FormDeactivate(TObject *) { Screen->OnActiveControlChange = nullptr; }

void TSifarnikForm::FormClose(TObject *, TCloseAction &Action)
{
    Screen->OnActiveControlChange = nullptr;
    // Closing drops an unsaved edit without asking.
    if (Upit()->Active())
        Upit()->Cancel();
    if (opis_.KursorPriZatvaranju)
        Screen->SetCursor(crDefault);
    // After a pick, caHide keeps the window alive for izbor, which still reads its query and
    // status box and then deletes it. With caFree a maintenance window deletes itself.
    Action = AkcijaZatvaranja;
}

void TSifarnikForm::FormDestroy(TObject *)
{
    // the window's data sets stay closed until the next opening reads them afresh
    ZatvoriDataSetove(this);
}

void TSifarnikForm::FormResize(TObject *)
{
    LeteciPanel->SetLeft((OKCancelPanel->Width() - LeteciPanel->Width()) / 2);
    PanelIzlaz->SetLeft((OKCancelPanel->Width() - PanelIzlaz->Width()) / 2);
    rasporediNazive();
}

// The names shown share the grid's width that the other columns leave, so that the last column
// shows wherever the window has room for every column; a name is never narrower than 80 pixels.
void TSifarnikForm::rasporediNazive()
{
    std::vector<TColumn *> nazivi;
    int ostale = TDBGrid::IndicatorWidth + 1;  // and its line
    for (int i = 0; i < DBGrid1->Columns()->Count(); ++i) {
        TColumn *kolona = DBGrid1->Columns()->Items(i);
        if (!kolona->Showing())
            continue;
        const bool naziv = std::any_of(opis_.Polja.begin(), opis_.Polja.end(), [&](const TPoljeSifarnika &p) {
            return (p.Uloga == upNazivBosanski || p.Uloga == upNazivHrvatski) && p.Polje == kolona->FieldName();
        });
        if (naziv)
            nazivi.push_back(kolona);
        else
            ostale += kolona->Width() + 1;  // and its line
    }
    // Must leave here, since the width is divided by the number of names.
    if (nazivi.empty())
        return;
    const int n = int(nazivi.size());
    // Each name also needs 1 pixel for its line: a width of 600 with 240 taken leaves 360, so two
    // names get 360 / 2 - 1 = 179. With only 100 left they would get 49 and are raised to 80.
    const int sirina = std::max(80, (DBGrid1->ClientWidth() - ostale) / n - 1);
    for (TColumn *kolona : nazivi)
        kolona->SetWidth(sirina);
}

void TSifarnikForm::DataSource1StateChange(TObject *)
{
    TDataSet *upit = Upit();
    PokaziStanje(ImageStanje, upit);
    // A pick works from the grid alone. The status box on the hidden panel still follows the
    // current row, and izbor reads it.
    UnosPanel->SetVisible(modIzbora_ == 0);
    switch (upit->State()) {
    case dsEdit:
        SkrivenoPriUredjivanju()->Hide();
        // Comes before the code is locked, because it opens the input controls for editing.
        OmoguciUredjivanje(this, DataSource1);
        SifraEdBox->SetReadOnly(true);  // the code of an existing row never changes
        if (TDBEdit *fokus = FokusPriIzmjeni(); fokus && fokus->CanFocus())
            fokus->SetFocus();
        break;
    case dsBrowse:
        SkrivenoPriUredjivanju()->Show();
        UnosPriPregledu();
        DBNavigator1->SetEnabled(true);
        break;
    case dsInsert:
        SkrivenoPriUredjivanju()->Hide();
        OmoguciUredjivanje(this, DataSource1);
        if (SifraEdBox->CanFocus())
            SifraEdBox->SetFocus();
        if (DBCheckSlogAktivan) {
            // With NoviSlogUvijekAktivan the user can not clear the flag while entering a new row.
            DBCheckSlogAktivan->SetReadOnly(opis_.NoviSlogUvijekAktivan);
            upit->FieldByName(opis_.StatusPolje)->SetAsString("1");
        }
        upit->FieldByName("sysdatum")->SetAsDateTime(Now());
        // Runs after the fixed values, so a NaUnosu given for the status or for sysdatum wins over
        // them.
        for (const TPoljeSifarnika &polje : opis_.Polja)
            if (!polje.NaUnosu.IsEmpty())
                upit->FieldByName(polje.Polje)->SetAsString(polje.NaUnosu);
        break;
    default: return;  // closing, also while the window is destroyed: no hook may run
    }
    // The list's own step comes last and can still change what was set above.
    PriPromjeniStanja(upit->State());
    // A change of state can make the focused box read-only or editable without moving the focus,
    // so its colours are chosen again.
    if (opis_.StanjeIstice)
        DoActiveControl(this);
}

// A post that comes another way than the navigator's Post (moving off an edited row) is checked
// all the same.
void TSifarnikForm::DataSource1UpdateData(TObject *)
{
    // Abort raises EAbort, which stops the post without a message of its own.
    if (!provjera())
        Abort();
}

void TSifarnikForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *upit = Upit();
    // Only the edit is dropped here; the navigator then carries on with the refresh itself.
    if (Button == nbRefresh && opis_.OsvjeziOdbacuje)
        upit->Cancel();
    if (Button != nbPost)
        return;
    // A row that fails the checks is neither stamped with the user nor sent to the database. The
    // count is refreshed only after the post has succeeded.
    if (provjera()) {
        try {
            upit->FieldByName("korisnik")->SetAsString(KorisnickoIme);
            upit->Post();
            Brojac()->Refresh();
        } catch (const EOCINativeError &e) {
            PrikaziOdbijenoSnimanje(e, PorukaDuplikata(), upit);
        } catch (const EAbort &) {
            // EAbort is a silent stop, for instance from DataSource1UpdateData. The next handler
            // would show and log it as an error.
            throw;
        } catch (const Exception &e) {
            MessageDlg(e.Message, mtWarning, {mbOK});
            ZapisiGreskuSlogaULog(upit, e.Message);
        }
    }
    Abort();  // the navigator never posts by itself
}

bool TSifarnikForm::provjera()
{
    // the code and the names first, then the other fields, each in the panel's order
    for (const TUlogaPolja uloga : {upSifra, upNazivBosanski, upNazivHrvatski, upDodatno}) {
        // The boxes are walked once for each role and the first refusal ends the check: with the
        // code and a name both empty, only the message for the code appears.
        for (auto [edit, polje] : unosi_) {
            if (polje->Uloga != uloga)
                continue;
            String poruka;
            const String tekst = Trim(edit->Text());
            // Without a Poruka the field may stay empty, and a code is not tested by SifraIspravna
            // either. Blanks alone count as empty, but the length is measured with its blanks: a
            // limit of 30 accepts 30 characters and refuses 31, and 0 sets no limit.
            if (!polje->Poruka.IsEmpty() && (tekst.IsEmpty() || (uloga == upSifra && !SifraIspravna(tekst))))
                poruka = polje->Poruka;
            else if (polje->NajvecaDuzinaTeksta > 0 && edit->Text().Length() > polje->NajvecaDuzinaTeksta)
                poruka = polje->PorukaPredugo;
            if (!poruka.IsEmpty())
                return Odbij(edit, poruka, mtWarning);
        }
    }
    return ProvjeraListe();
}

void TSifarnikForm::prikazi(bool aktivni)
{
    TDataSet *upit = Upit();
    // An unsaved edit is dropped before the filter can take its row away. The controls are then
    // detached until the filter is set, so that they do not follow the steps in between.
    upit->Cancel();
    upit->DisableControls();
    if (Pretrazivanje)
        Pretrazivanje->IskljuciPretrazivanje();
    if (aktivni) {
        // a list without a status column keeps every row: no filter text
        if (!opis_.StatusPolje.IsEmpty())
            upit->SetFilter(opis_.StatusPolje + " = '1'");
        upit->SetFiltered(true);
    } else {
        upit->SetFiltered(false);
    }
    upit->EnableControls();
    if (Nivoi)
        Nivoi->Filtriraj(aktivni ? opis_.StatusPolje + " = '1'" : String());

    // The count comes from the database, so the field filter does not change it.
    TDataSet *brojac = Brojac();
    brojac->Close();
    String tekst = aktivni ? opis_.BrojacAktivni : opis_.BrojacSvi;
    // A count text supplied by the list must name its result brojac, the field BrojSlogovaLbl
    // shows. For proizlijekova, which supplies none, the active view runs: select count(1) as
    // brojac from proizlijekova where pro_status = '1'.
    if (tekst.IsEmpty()) {
        tekst = "select count(1) as brojac from " + opis_.Tabela;
        if (aktivni && !opis_.StatusPolje.IsEmpty())
            tekst += " where " + opis_.StatusPolje + " = '1'";
    }
    TOCIQuery *tekstBrojaca = DMNomenkl->*opis_.Brojac;
    tekstBrojaca->SQL().Clear();
    tekstBrojaca->SQL().Add(tekst);
    brojac->Open();
}

void TSifarnikForm::RadioButton1Click(TObject *) { prikazi(true); }
void TSifarnikForm::RadioButton2Click(TObject *) { prikazi(false); }

void TSifarnikForm::DBGrid1DblClick(TObject *)
{
    // In a pick a double click stands for btnOK; while maintaining it does nothing.
    if (modIzbora_ == 1)
        btnOK->Click();
}

void TSifarnikForm::GridKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key != VK_TAB)
        return;
    // A zeroed key keeps the grid from handling Tab itself; the focus goes on to the next control,
    // or back with Shift.
    Key = 0;
    PostNextDlgCtl(Shift.Contains(ssShift));
}

void TSifarnikForm::btnCancelClick(TObject *) { Close(); }
void TSifarnikForm::ButtonIzlazClick(TObject *) { Close(); }

void TSifarnikForm::DoActiveControl(TObject *)
{
    // The old colours go back first. When the same control is handled again, this keeps the
    // highlight from being saved as its own colours.
    if (istaknuta_) {
        istaknuta_->SetColor(sacuvanaBoja_);
        istaknuta_->Font()->SetColor(sacuvanaBojaSlova_);
        istaknuta_ = nullptr;
    }
    TWinControl *control = Screen->ActiveControl();
    if (!control || control->Tag >= 90)
        return;
    bool samoCitanje = false;
    // Edits and the two kinds of combo box are coloured, a combo box as an editable field. With
    // the focus on another control, such as the grid, nothing is highlighted.
    if (auto *dbEdit = dynamic_cast<TDBEdit *>(control))
        samoCitanje = dbEdit->ReadOnly();
    else if (auto *edit = dynamic_cast<TCustomEdit *>(control))
        samoCitanje = edit->ReadOnly();
    else if (!dynamic_cast<TComboBox *>(control) && !dynamic_cast<TDBLookupComboBox *>(control))
        return;
    sacuvanaBoja_ = control->Color();
    sacuvanaBojaSlova_ = control->Font()->Color();
    control->SetColor(samoCitanje ? BojaPoljaSamoZaCitanje : BojaAktivnogPolja);
    control->Font()->SetColor(samoCitanje ? BojaSlovaPoljaSamoZaCitanje : BojaSlovaAktivnogPolja);
    istaknuta_ = control;
}

void TSifarnikForm::PripremiIzbor()
{
    AkcijaZatvaranja = caHide;
    // the grid shows the name in the operator's language only
    const int jezik = JezikKorisnika;
    // Language 1 hides the upNazivHrvatski column and 2 the upNazivBosanski one; another value
    // hides neither. For language 2 a list with upNazivHrvatski must also have upNazivBosanski,
    // and the hidden field must have a column.
    if (opis_.PoljeUloge(upNazivHrvatski) && (jezik == 1 || jezik == 2))
        kolonaPolja(opis_.PoljeUloge(jezik == 1 ? upNazivHrvatski : upNazivBosanski)->Polje)->SetWidth(0);
    DataSource1->SetEnabled(true);
    PrikazZaIzbor();
    modIzbora_ = 1;
    // ShowModal, called next by izbor, refuses an MDI child and a window that is already visible.
    SetFormStyle(fsNormal);
    SetVisible(false);
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    OKCancelPanel->Show();
    PanelIzlaz->Hide();
    DBGrid1->SetReadOnly(true);
    for (const TUnos &unos : unosi_) {
        if (opis_.IzborSamoCitanje)
            unos.EdBox->SetReadOnly(true);
        else
            unos.EdBox->SetEnabled(false);
    }
    pripremiPrikaz();
}

// The last step of both preparations; the levels are brought into line after the list's own
// opening step.
void TSifarnikForm::pripremiPrikaz()
{
    PriOtvaranju();
    if (Nivoi)
        Nivoi->Uskladi();
}

void TSifarnikForm::PripremiAzuriranje()
{
    AkcijaZatvaranja = caFree;
    DataSource1->SetEnabled(true);
    RadioButton1->SetChecked(true);
    // Called directly, since checking a button that is already checked need not fire its click.
    prikazi(true);
    DBNavigator1->SetVisibleButtons(GumbiPoPravima(opis_.TabelaPrava, false));  // rows are deactivated, not deleted
    // Must be set before the window is shown, because FormShow leads to the choice of whether the
    // input panel is visible.
    modIzbora_ = 0;
    btnOK->Hide();
    btnCancel->Hide();
    PanelIzlaz->Show();
    pripremiPrikaz();
    SetFormStyle(fsMDIChild);
    SetVisible(true);
    Show();
}

void TSifarnikForm::OtvoriZaAzuriranje(const TOpisSifarnika &opis) { sifarnik::ponovoOtvori(opis, true); }

void TSifarnikForm::OtvoriZaIzbor(const TOpisSifarnika &opis)
{
    // The text is replaced while the query is closed, and ponovoOtvori opens it. An empty
    // UpitIzbora keeps the text the query already has.
    if (!opis.UpitIzbora.IsEmpty()) {
        TOCIQuery *upit = DMNomenkl->*opis.Upit;
        upit->Close();
        upit->SQL().Clear();
        upit->SQL().Add(opis.UpitIzbora);
    }
    sifarnik::ponovoOtvori(opis, true);
}

void TSifarnikForm::IsticanjePriPrikazu()
{
    Screen->OnActiveControlChange = [this](TObject *s) { DoActiveControl(s); };
}

void TSifarnikForm::PrikazZaIzbor()
{
    RadioButton1->SetChecked(true);
    prikazi(true);
}

// With the grid hidden, the user can not leave an edited row by clicking another one.
TControl *TSifarnikForm::SkrivenoPriUredjivanju() { return TabelaPanel; }

void TSifarnikForm::UnosPriPregledu() { OnemoguciUredjivanje(this, DataSource1); }

String TSifarnikForm::PorukaDuplikata() const { return "Unešena šifra već postoji. Unesite drugu šifru !!"; }

// Null when no field has the role, by which PripremiIzbor recognises a list without a second name.
// The pointer leads into Polja, so it lasts only as long as the description.
const TPoljeSifarnika *TOpisSifarnika::PoljeUloge(TUlogaPolja uloga) const
{
    for (const TPoljeSifarnika &polje : Polja)
        if (polje.Uloga == uloga)
            return &polje;
    return nullptr;
}

namespace sifarnik {

// A missing DataModule1 counts as not connected, so this may be asked before the module exists.
bool sesijaPovezana() { return DataModule1 && DataModule1->DBZozizoviv->GetConnected(); }

void ponovoOtvori(const TOpisSifarnika &opis, bool brojac)
{
    std::vector<TOCIQuery *> upiti{DMNomenkl->*opis.Upit};
    // the levels below the first open with the parent code they still hold; the window reads
    // them afresh from the top
    for (const TNivoSifarnika &nivo : opis.Nivoi.Nivoi)
        upiti.push_back(DMNomenkl->*nivo.Upit);
    if (brojac)
        upiti.push_back(DMNomenkl->*opis.Brojac);
    // Closing first forces a fresh read even of a query that was left open.
    for (TOCIQuery *upit : upiti) {
        upit->Close();
        upit->Open();
    }
}

bool izbor(TSifarnikForm *forma, const TKopirajRed &kopiraj)
{
    // Deletes the window on every way out, also on an exception, so forma must come from new and
    // must not be used after the call.
    std::unique_ptr<TSifarnikForm> vlasnik(forma);
    forma->PripremiIzbor();
    // The window is only hidden when ShowModal returns, so the query still stands on the chosen
    // row. An empty list has no row to copy, even after mrOk.
    if (forma->ShowModal() != mrOk || forma->Upit()->IsEmpty() || !forma->DBCheckSlogAktivan)
        return false;
    // An inactive row can be reached by showing all rows, but it is not handed out; without a
    // PorukaNeaktivan the refusal is silent.
    if (!forma->DBCheckSlogAktivan->Checked()) {
        if (!forma->Opis().PorukaNeaktivan.IsEmpty())
            MessageDlg(forma->Opis().PorukaNeaktivan, mtInformation, {mbOK});
        return false;
    }
    // The row is copied before vlasnik deletes the window, since FormDestroy closes its data sets.
    // After a refusal above kopiraj does not run, so the caller's values stay as they were.
    kopiraj(forma->Upit());
    return true;
}

}  // namespace sifarnik
