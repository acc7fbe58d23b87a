/*
 * Gives a master-data window its common frame around one data set: a data source, the command
 * panel with the navigator, a panel for the fields and a focus highlight. The constructor routes
 * the form's events to the handlers here, and the building helpers bind edits and check boxes to
 * the same source. Snimanje and DugmeAltT are read only when an event arrives, so a derived window
 * can fill them after this constructor has run. OtvoriSlog loads the rows, and PrebaciUredjivanje
 * brings the controls in line with the data set's state.
 */
#include "healthcare/MaticniProzor.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

TMaticniProzor::TMaticniProzor(TComponent *AOwner, TDataSet *slog, const char *izvor) : TForm(AOwner), slog_(slog)
{
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    // The form sees each key before the focused control does, which lets Alt+T work from inside an
    // edit.
    KeyPreview = true;

    Izvor = NoviIzvor(this, izvor, slog, false);
    const TKomandniPanel komande = NoviKomandniPanel(this, this, Izvor);
    DBNavigator = komande.Navigator;
    ImageStanje = komande.Stanje;
    PodaciPanel = NoviPanel(this, this, alClient, 0);
    isticanje_ = new TIsticanjeFokusa(this);

    DBNavigator->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigatorBeforeAction(s, b); };
    // FormCreate is pure virtual here, so it is only hooked up; calling it from this constructor
    // would come before the derived part of the window exists.
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// Covers a window destroyed without being closed. After an ordinary close the highlight has
// already been removed, so Ukloni has to bear repeated calls.
TMaticniProzor::~TMaticniProzor() { isticanje_->Ukloni(); }

// With caFree the form is freed once it has closed, so a caller must not use its pointer
// afterwards. An override that does not call this one has to take off the highlight, close the
// data sets and set the action itself.
void TMaticniProzor::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    ZatvoriDataSetove(this);
    Action = caFree;
}

void TMaticniProzor::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TMaticniProzor::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TMaticniProzor::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key == 'T' && Shift.Contains(ssAlt) && DugmeAltT && DugmeAltT->Showing() && DugmeAltT->Enabled()) {
        // Zeroing the key keeps the focused control from handling the same keystroke.
        Key = 0;
        DugmeAltT->Click();
    }
}

void TMaticniProzor::DBNavigatorBeforeAction(TObject *, TNavigateBtn Button) { SnimiMaticniSlog(Snimanje, Button); }

void TMaticniProzor::OtvoriSlog(const String &tabelaPrava)
{
    // Without a connection the data set stays as it is, but the navigator's buttons are still set
    // below.
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected()) {
        slog_->Close();
        slog_->Open();
    }
    DBNavigator->SetVisibleButtons(GumbiPoPravima(tabelaPrava));
}

void TMaticniProzor::PrebaciUredjivanje()
{
    PokaziStanje(ImageStanje, slog_);
    if (uUnosu(Slog()))
        OmoguciUredjivanje(this, Izvor);
    else
        OnemoguciUredjivanje(this, Izvor);
    DBNavigator->SetEnabled(true);  // the switch to read-only takes it along
}

void TMaticniProzor::OsvjeziIsticanje()
{
    // The highlight is installed only while this window is active, so a state change that arrives
    // while another window is in front has nothing to refresh.
    if (Screen->ActiveForm() == this)
        isticanje_->ActiveControlChange(this);
}

bool TMaticniProzor::Izbor(const std::function<bool()> &izbor) { return isticanje_->UzIzbor(izbor); }

void TMaticniProzor::PrikaziNaziv(TEdit *naziv, TOCIQuery *lookup, std::initializer_list<Variant> vrijednosti,
                                  const char *kolona)
{
    String tekst;
    ProcitajNazive(lookup, vrijednosti, {{kolona, &tekst}});
    naziv->SetText(tekst);
}

TDBEdit *TMaticniProzor::Polje(TWinControl *parent, const char *labela, const char *ime, const char *kolona, int top,
                               int width)
{
    // With the default LijeviRub of 136 the label starts at 8 and is 124 wide, ending at 132, four
    // pixels before the field. A null label leaves the field without one.
    if (labela)
        NovaLabela(this, parent, labela, 8, top + 3, LijeviRub - 12);
    return NovoPolje(this, parent, ime, Izvor, kolona, LijeviRub, top, width);
}

TDBEdit *TMaticniProzor::Sifra(TWinControl *parent, const char *labela, const char *ime, const char *kolona, int top,
                               int width, int tag, const char *hint, TSpeedButton *&dugme)
{
    TDBEdit *sifra = Polje(parent, labela, ime, kolona, top, width);
    sifra->Tag = tag;
    // A code 60 wide at the default margin gets its button at 136 + 60 + 2 = 198.
    dugme = DugmeIzbora(this, parent, hint, LijeviRub + width + 2, top, tag);
    return sifra;
}

TDBCheckBox *TMaticniProzor::Status(TWinControl *parent, const char *naslov, const char *kolona, int left)
{
    auto *status = new TDBCheckBox(this);
    // The name is fixed, so a second call in the same window would give two components the same
    // name.
    status->SetName("dbcbStatus");
    status->SetParent(parent);
    status->SetBounds(left, 10, 110, 17);
    status->SetCaption(naslov);
    status->SetDataSource(Izvor);
    status->SetDataField(kolona);
    status->SetValueChecked("1");
    status->SetValueUnchecked("0");
    return status;
}

TEdit *TMaticniProzor::Prikaz(TWinControl *parent, int left, int top, int width)
{
    auto *e = new TEdit(this);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 21);
    return SamoPrikaz(e);
}

TEdit *TMaticniProzor::NazivDesno(TSpeedButton *dugme)
{
    // The width is worked out once, so the parent needs its final size by now. A button at 198
    // that is 21 wide puts the box at 223; in a parent 600 wide it gets 600 - 223 - 8 = 369 and
    // ends at 592.
    const int left = dugme->Left() + dugme->Width() + 4;
    return Prikaz(dugme->Parent(), left, dugme->Top(), dugme->Parent()->ClientWidth() - left - 8);
}

TDBLookupComboBox *TMaticniProzor::Popis(TWinControl *parent, const char *labela, const char *ime, TDataSource *izvor,
                                         const char *kljuc, const char *lista, int top, int tag, const char *hint,
                                         TSpeedButton *&dugme)
{
    NovaLabela(this, parent, labela, 8, top + 3, LijeviRub - 12);
    auto *popis = new TDBLookupComboBox(this);
    popis->SetName(ime);
    popis->SetParent(parent);
    popis->SetBounds(LijeviRub, top, 320, 21);
    popis->SetListSource(izvor);
    popis->SetKeyField(kljuc);
    popis->SetListField(lista);
    popis->Tag = tag;
    dugme = DugmeIzbora(this, parent, hint, LijeviRub + 322, top, tag);
    // The latest list built takes Alt+T; a window with several lists that wants another button has
    // to set DugmeAltT afterwards.
    DugmeAltT = dugme;
    return popis;
}

void TMaticniProzor::PrikaziPrvi(TDBLookupComboBox *popis, TOCIQuery *upit, const String &vrijednost)
{
    OtvoriZa(upit, {vrijednost});
    // The Null key clears the choice when the query has no rows; otherwise the list would keep the
    // key of the row shown before.
    popis->SetKeyValue(upit->IsEmpty() ? Variant(Null) : upit->FieldByName(popis->KeyField())->AsVariant());
}

TDBGrid *TMaticniProzor::Tabela(TWinControl *parent, TDataSource *izvor, std::initializer_list<TKolona> kolone)
{
    auto *grid = new TDBGrid(this);
    grid->SetParent(parent);
    grid->SetAlign(alClient);
    grid->SetReadOnly(true);
    grid->SetOptions(
        {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgAlwaysShowSelection});
    grid->SetColor(SivaPozadina);
    grid->SetDataSource(izvor);
    for (const TKolona &k : kolone) {
        TColumn *column = grid->Columns()->Add();
        column->SetFieldName(k.Polje);
        column->Title()->SetCaption(k.Naslov);
        column->SetWidth(k.Sirina);
    }
    return grid;
}
