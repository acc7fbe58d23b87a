/*
 * The window that browses and edits organizational units, working on the data sets of the shared
 * module DMOrgJed. A change of row or state reaches it through DSOrgJed, whose handlers switch the
 * inputs between browsing and editing and reload the unit's accounts. Code boxes look up their
 * names as their text changes, and CheckFields later takes an empty name as the sign of an unknown
 * code. Saving happens in DBNavigatorBeforeAction, before the navigator does its own work, so
 * moving to another row also saves the edited one. The postal place is kept as an id but typed as
 * a number, with one handler for each direction.
 */
#include "shell/Orgjedinica.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/DMOrgJedinice.h"
#include "shell/KomandniPanel.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ModulSaQueryima.h"
#include "shell/OdbijenoSnimanje.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/pergledorgjed.h"

namespace {

// The name under which this window writes its log lines.
const char *const Jedinica = "OrgJedinica";
constexpr int L = 150;  // the left edge of the input column

// The data set belongs to the module, so DMOrgJed must exist before the window is made.
TOCIQuery *OrgJed() { return DMOrgJed->OrgJed; }

// A grey box that only shows (a code's name, the operator); never highlighted.
template <typename Edit>
Edit *prikaz(Edit *e)
{
    e->SetReadOnly(true);
    e->SetTabStop(false);
    e->SetColor(SivaPozadina);
    e->Tag = 99;
    return e;
}

}  // namespace

// Builds the data sources first, then the controls bound to them, and connects the handlers last.
// FormCreate opens the units only afterwards.
Torgjed::Torgjed(TComponent *AOwner) : TForm(AOwner)
{
    SetName("orgjed");
    SetCaption("Organizacione jedinice");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(560);
    SetHeight(520);
    KeyPreview = true;

    DSOrgJed = NoviIzvor(this, "DSOrgJed", OrgJed(), true);
    DSOrgJed->SetEnabled(false);  // until the creation has read the units
    DSNazivopcine = NoviIzvor(this, "DSNazivopcine", DMOrgJed->OpcinaQuery, true);
    DSNazivdjelatnosti = NoviIzvor(this, "DSNazivdjelatnosti", DMOrgJed->DjelatnostQuery, true);
    DSTrRacOrgJed = NoviIzvor(this, "DSTrRacOrgJed", DMOrgJed->RacunJedneOrgJedQuery, true);

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSOrgJed);
    DBNavigator = komande.Navigator;
    DBNavigator->SetName("DBNavigator");
    ImageStanje = komande.Stanje;
    DBNavigator->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigatorBeforeAction(s, b); };

    PodaciPanel = NoviPanel(this, this, alClient, 0);
    auto polje = [this](TWinControl *parent, const char *ime, const char *kolona, int left, int top, int width) {
        auto *e = new TDBEdit(this);
        e->SetName(ime);
        e->SetParent(parent);
        e->SetBounds(left, top, width, 21);
        e->SetDataSource(DSOrgJed);
        e->SetDataField(kolona);
        return e;
    };
    auto naziv = [this](TControl *lijevo, const char *ime, TDataSource *s, const char *kolona) {
        auto *e = new TDBEdit(this);
        e->SetName(ime);
        e->SetParent(lijevo->Parent());
        // The name box starts 4 pixels after the button on its left and ends 8 pixels before the
        // parent's right edge, so it must be made after that button.
        const int left = lijevo->Left() + lijevo->Width() + 4;
        e->SetBounds(left, lijevo->Top(), lijevo->Parent()->ClientWidth() - left - 8, 21);
        e->SetDataSource(s);
        e->SetDataField(kolona);
        return prikaz(e);
    };

    NovaLabela(this, PodaciPanel, "Šifra *", 8, 11, 136);
    dbeSifraorgjed = polje(PodaciPanel, "dbeSifraorgjed", "ORGJED_ID", L, 8, 70);
    // An input and the button that chooses for it share a number: 1 the unit, 2 the municipality,
    // 3 the postal place, 4 the accounts, 5 the activity.
    dbeSifraorgjed->Tag = 1;
    spbtnSifraOrgjed = DugmeIzbora(this, PodaciPanel, "Izbor iz šifarnika organizacionih jedinica VOZ", L + 72, 8, 1,
                                   "spbtnSifraOrgjed");
    dbcboStatussloga = new TDBCheckBox(this);
    dbcboStatussloga->SetName("dbcboStatussloga");
    dbcboStatussloga->SetParent(PodaciPanel);
    dbcboStatussloga->SetBounds(L + 250, 10, 110, 17);
    dbcboStatussloga->SetCaption("Slog aktivan");
    dbcboStatussloga->SetDataSource(DSOrgJed);
    dbcboStatussloga->SetDataField("ORGJED_STATUS");
    dbcboStatussloga->SetValueChecked("1");
    dbcboStatussloga->SetValueUnchecked("0");
    NovaLabela(this, PodaciPanel, "Naziv org.jedinice *", 8, 37, 136);
    dbeNazivorgjed = polje(PodaciPanel, "dbeNazivorgjed", "ORGJED_NAZIV", L, 34, 386);
    NovaLabela(this, PodaciPanel, "Skraćeni naziv", 8, 63, 136);
    dbeSkraceninaziv = polje(PodaciPanel, "dbeSkraceninaziv", "ORGJED_SKRN", L, 60, 200);
    NovaLabela(this, PodaciPanel, "Matični/poreski broj", 8, 89, 136);
    dbeMaticnoBroj = polje(PodaciPanel, "dbeMaticnoBroj", "ORGJED_MATICNIBROJ", L, 86, 120);
    NovaLabela(this, PodaciPanel, "Općina *", 8, 115, 136);
    dbeSifraopcine = polje(PodaciPanel, "dbeSifraopcine", "OPCINE_OPC_ID", L, 112, 60);
    dbeSifraopcine->Tag = 2;
    spbtnSifraopcine = DugmeIzbora(this, PodaciPanel, "Izbor iz šifarnika općina", L + 62, 112, 2, "spbtnSifraopcine");
    dbeNazivopcine = naziv(spbtnSifraopcine, "dbeNazivopcine", DSNazivopcine, "OPC_NAZIV");
    NovaLabela(this, PodaciPanel, "Djelatnost", 8, 141, 136);
    dbeSIfradjelatnosti = polje(PodaciPanel, "dbeSIfradjelatnosti", "DJELATNOSTI_DJE_ID", L, 138, 60);
    dbeSIfradjelatnosti->Tag = 5;
    spbtnSifradjelatnosti =
        DugmeIzbora(this, PodaciPanel, "Izbor iz šifarnika djelatnosti", L + 62, 138, 5, "spbtnSifradjelatnosti");
    dbeDjelatnost = naziv(spbtnSifradjelatnosti, "dbeDjelatnost", DSNazivdjelatnosti, "DJE_NAZIV");
    NovaLabela(this, PodaciPanel, "Transakcioni računi", 8, 167, 136);
    dbcboTrRacuniOrgjed = new TDBLookupComboBox(this);
    dbcboTrRacuniOrgjed->SetName("dbcboTrRacuniOrgjed");
    dbcboTrRacuniOrgjed->SetParent(PodaciPanel);
    dbcboTrRacuniOrgjed->SetBounds(L, 164, 360, 21);
    // The box has a list source but no data field: choosing an account here only shows it and
    // changes nothing in the unit.
    dbcboTrRacuniOrgjed->SetListSource(DSTrRacOrgJed);
    dbcboTrRacuniOrgjed->SetKeyField("ZAVTR_ID");
    dbcboTrRacuniOrgjed->SetListField("RACUN");
    dbcboTrRacuniOrgjed->Tag = 4;
    spbtnDodajTrRacOrgJed = DugmeIzbora(this, PodaciPanel, "Ažuriranje podataka o trans.računima", L + 362, 164, 4,
                                        "spbtnDodajTrRacOrgJed");

    AdresaGroupBox = NovaGrupa(this, PodaciPanel, "Adresa", 4, 192, 536, 104);
    // The groups stand 4 pixels inside the panel, so 146 in a group falls on 150 in the panel, in
    // line with the inputs outside.
    constexpr int G = L - 4;  // the input column inside a group
    NovaLabela(this, AdresaGroupBox, "Ulica i broj", 4, 23, 136);
    dbeUlicaibroj = polje(AdresaGroupBox, "dbeUlicaibroj", "ORGJED_ULICAIBR", G, 20, 386);
    NovaLabela(this, AdresaGroupBox, "Mjesto", 4, 49, 136);
    // Not bound to the data set, since the unit stores the place's id and not its number. The
    // handlers below must therefore fill and clear this box and dbeNaselje themselves.
    editZIPkod = new TEdit(this);
    editZIPkod->SetName("editZIPkod");
    editZIPkod->SetParent(AdresaGroupBox);
    editZIPkod->SetBounds(G, 46, 60, 21);
    editZIPkod->SetText("");
    editZIPkod->SetMaxLength(5);
    editZIPkod->Tag = 3;
    spbtnZIPkod = DugmeIzbora(this, AdresaGroupBox, "Izbor iz šifarnika PTT brojeva", G + 62, 46, 3, "spbtnZIPkod");
    dbeNaselje = new TEdit(this);
    dbeNaselje->SetName("dbeNaselje");
    dbeNaselje->SetParent(AdresaGroupBox);
    dbeNaselje->SetBounds(G + 89, 46, 297, 21);
    dbeNaselje->SetText("");
    prikaz(dbeNaselje);
    // Lies unseen under editZIPkod. Being bound to the id, it changes with the row, and its
    // OnChange is what refreshes the visible number and place.
    dbeZipid = polje(AdresaGroupBox, "dbeZipid", "ZIP_ZIP_ID", G, 46, 60);
    dbeZipid->Tag = 3;
    dbeZipid->SetVisible(false);
    NovaLabela(this, AdresaGroupBox, "Telefon", 4, 75, 136);
    dbeBrojTelefona = polje(AdresaGroupBox, "dbeBrojTelefona", "ORGJED_BRTELEFONA", G, 72, 200);

    ServerGroupBox = NovaGrupa(this, PodaciPanel, "Parametri Oracle servera", 4, 302, 536, 78);
    NovaLabela(this, ServerGroupBox, "IP adresa", 4, 23, 136);
    dbeIPadr = polje(ServerGroupBox, "dbeIPadr", "ORGJED_IP_ADRESA", G, 20, 130);
    NovaLabela(this, ServerGroupBox, "Username", G + 140, 23, 70);
    dbeUsername = polje(ServerGroupBox, "dbeUsername", "ORGJED_USER_NAME", G + 214, 20, 172);
    NovaLabela(this, ServerGroupBox, "Domen", 4, 49, 136);
    dbeDomain = polje(ServerGroupBox, "dbeDomain", "ORGJED_DOMAIN", G, 46, 130);
    NovaLabela(this, ServerGroupBox, "Telefon", G + 140, 49, 70);
    dbeTelefon = polje(ServerGroupBox, "dbeTelefon", "ORGJED_TEL", G + 214, 46, 172);

    NovaLabela(this, PodaciPanel, "Operater", 8, 393, 136);
    dbeKorisnik = prikaz(polje(PodaciPanel, "dbeKorisnik", "KORISNIK", L, 390, 120));

    isticanje_ = new TIsticanjeFokusa(this);
    // Connected only now because the handlers use controls made all over this constructor; the
    // empty texts set above must not start a lookup either.
    dbeSifraopcine->OnChange = [this](TObject *s) { dbeSifraopcineChange(s); };
    dbeSIfradjelatnosti->OnChange = [this](TObject *s) { dbeSIfradjelatnostiChange(s); };
    dbeZipid->OnChange = [this](TObject *s) { dbeZipidChange(s); };
    editZIPkod->OnChange = [this](TObject *s) { editZIPkodChange(s); };
    spbtnSifraOrgjed->OnClick = [this](TObject *s) { spbtnSifraOrgjedClick(s); };
    spbtnSifraopcine->OnClick = [this](TObject *s) { spbtnSifraopcineClick(s); };
    spbtnZIPkod->OnClick = [this](TObject *s) { spbtnZIPkodClick(s); };
    spbtnSifradjelatnosti->OnClick = [this](TObject *s) { spbtnSifradjelatnostiClick(s); };
    spbtnDodajTrRacOrgJed->OnClick = [this](TObject *s) { spbtnDodajTrRacOrgJedClick(s); };
    DSOrgJed->OnStateChange = [this](TObject *s) { DSOrgJedStateChange(s); };
    DSOrgJed->OnDataChange = [this](TObject *s, TField *f) { DSOrgJedDataChange(s, f); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// Takes the highlighting off while the controls still exist: this body runs before the base class
// is destroyed.
Torgjed::~Torgjed() { isticanje_->Ukloni(); }

// Without an open connection the window still comes up, but with DSOrgJed disabled and no units
// read.
void Torgjed::FormCreate(TObject *)
{
    SetMinTrackSize(520, 450);
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected()) {
        try {
            // The module's data set may still be open from earlier use; closing it first makes
            // sure the units are read afresh.
            OrgJed()->Close();
            OrgJed()->Open();
        } catch (const Exception &e) {
            ZapisiGreskuULog(Jedinica, "FormCreate", e.Message, "DataSet = " + OrgJed()->Name());
            throw;
        }
        DSOrgJed->SetEnabled(true);
    }
    // no Delete: a unit is deactivated with "Slog aktivan"
    DBNavigator->SetVisibleButtons(GumbiPoPravima("orgjedinice", false));
}

// Keeps the cursor for FormClose to restore, and runs the state handler once by hand so that
// buttons and inputs match the state from the start.
void Torgjed::FormShow(TObject *)
{
    kursor_ = Screen->Cursor();
    DSOrgJedStateChange(DSOrgJed);
}

// Highlighting works only while this window is the active one, so that it doesn't follow the focus
// in other windows.
void Torgjed::FormActivate(TObject *) { isticanje_->Instaliraj(); }
void Torgjed::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void Torgjed::FormClose(TObject *, TCloseAction &Action)
{
    // An unfinished edit is dropped, not saved: DBNavigatorBeforeAction lets Cancel through
    // without checks. It comes before the data sets are closed, while there is still a row to
    // cancel.
    if (uUnosu(OrgJed()))
        DBNavigator->BtnClick(nbCancel);
    Screen->SetCursor(kursor_);
    isticanje_->Ukloni();
    ZatvoriDataSetove(this);
    Action = caFree;
}

// Alt+T opens the accounts while their button can be used.
void Torgjed::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key == 'T' && Shift.Contains(ssAlt) && spbtnDodajTrRacOrgJed->Enabled()) {
        // A zeroed key counts as handled, so Alt+T isn't processed further.
        Key = 0;
        spbtnDodajTrRacOrgJed->Click();
    }
}

// Applies the general switch of the inputs first and then sets the exceptions to it. The order
// matters, as the general call would otherwise override them.
void Torgjed::DSOrgJedStateChange(TObject *)
{
    PokaziStanje(ImageStanje, OrgJed());
    const bool unos = uUnosu(OrgJed());
    if (unos)
        OmoguciUredjivanje(this, DSOrgJed);
    else
        OnemoguciUredjivanje(this, DSOrgJed);
    // Choosing another unit and opening the accounts both need a row at rest, so these two buttons
    // work opposite to the inputs. Their click handlers test for the browse state again.
    spbtnSifraOrgjed->SetEnabled(!unos);
    editZIPkod->SetReadOnly(!unos);
    spbtnDodajTrRacOrgJed->SetEnabled(!unos);
    // The operator is written by the save itself and must not become typable with the other
    // inputs.
    dbeKorisnik->SetReadOnly(true);
    if (unos) {
        if (OrgJed()->State() == dsInsert) {
            // A new unit has no place and no accounts yet. Neither is bound to the unit's row, so
            // both would go on showing those of the unit seen before.
            editZIPkod->SetText("");
            DMOrgJed->RacunJedneOrgJedQuery->Close();
        }
        // The code is the unit's key: it can be typed for a new unit but not changed on an
        // existing one.
        dbeSifraorgjed->SetReadOnly(OrgJed()->State() != dsInsert);
        if (dbeSifraorgjed->CanFocus())
            dbeSifraorgjed->SetFocus();
    }
    // The navigator is needed in both states, while editing for Post and Cancel.
    DBNavigator->SetEnabled(true);
    isticanje_->ActiveControlChange(this);
}

// Runs for changes of row and of field alike. The browse test keeps the accounts from being
// queried again at each edited field, and an empty code means there is no unit to ask for.
void Torgjed::DSOrgJedDataChange(TObject *, TField *)
{
    if (OrgJed()->State() == dsBrowse && !prazno(dbeSifraorgjed->Text()))
        prikaziRacune();
}

// The unit's accounts, the newest shown.
void Torgjed::prikaziRacune()
{
    TOCIQuery *racuni = DMOrgJed->RacunJedneOrgJedQuery;
    // The parameter takes effect at the next opening, hence the close and reopen for each unit.
    racuni->Close();
    racuni->ParamByName("parZAVID")->SetAsString(OrgJed()->FieldByName("ORGJED_ID")->AsString());
    racuni->Open();
    // Selects the first row of the result. Null empties the box when the unit has no accounts,
    // instead of leaving the previous unit's key selected.
    dbcboTrRacuniOrgjed->SetKeyValue(racuni->IsEmpty() ? Variant(Null) : racuni->FieldByName("ZAVTR_ID")->AsVariant());
}

// Reopens a name query whose own parameter the caller has already set. The query must also have a
// parameter MODRADA, which gets 0 while a unit is edited and 1 otherwise. It stays open on
// success: the bound name boxes show its row, while the postal handlers read it and close it. An
// error is logged under the given procedure name and passed on.
void Torgjed::otvoriNaziv(TOCIQuery *upit, const char *procedura)
{
    try {
        upit->ParamByName("MODRADA")->SetAsInteger(uUnosu(OrgJed()) ? 0 : 1);
        upit->Close();
        upit->Open();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, procedura, e.Message, "DataSet = " + upit->Name());
        throw;
    }
}

// Runs on every change of the code, typed, chosen or brought by a new row. An unknown code gives
// no row and so an empty name, which CheckFields relies on.
void Torgjed::dbeSifraopcineChange(TObject *)
{
    DMOrgJed->OpcinaQuery->ParamByName("PAROPCID")->SetAsString(dbeSifraopcine->Text());
    otvoriNaziv(DMOrgJed->OpcinaQuery, "dbeSifraopcine");
}

void Torgjed::dbeSIfradjelatnostiChange(TObject *)
{
    TOCIQuery *upit = DMOrgJed->DjelatnostQuery;
    // The activity's name depends on the operator's language, so this query takes one parameter
    // more than the municipality's.
    upit->ParamByName("parJEZIK")->SetAsInteger(JezikKorisnika);
    upit->ParamByName("PARDJEID")->SetAsString(dbeSIfradjelatnosti->Text());
    otvoriNaziv(upit, "dbeSIfradjelatnostiChange");
}

// While browsing the hidden postal-code id shows its postal number and place.
void Torgjed::dbeZipidChange(TObject *)
{
    // This handler works only while browsing and editZIPkodChange only while editing. Each changes
    // what the other listens to, so without the two tests they would set each other off.
    if (uUnosu(OrgJed()))
        return;
    String kod, mjesto;
    const String id = Trim(dbeZipid->Text());
    // With no id, or with the units closed, both texts stay empty and the boxes are cleared below.
    if (!id.IsEmpty() && OrgJed()->Active()) {
        TOCIQuery *upit = DMOrgJed->ZIPbyIDQuery;
        upit->ParamByName("PARZIPID")->SetAsFloat(OrgJed()->FieldByName("ZIP_ZIP_ID")->AsFloat());
        otvoriNaziv(upit, "dbeZipidChange");
        if (!upit->IsEmpty()) {
            kod = upit->FieldByName("ZIP_KOD")->AsString();
            mjesto = upit->FieldByName("ZIP_POSTA")->AsString();
        }
        upit->Close();
    }
    editZIPkod->SetText(kod);
    dbeNaselje->SetText(mjesto);
}

// While editing the typed postal number finds its place; the unit keeps the place's id.
void Torgjed::editZIPkodChange(TObject *)
{
    if (!uUnosu(OrgJed()))
        return;
    // Starts as Null so that an emptied or unknown number also removes the stored id; otherwise
    // the unit would keep its old place under a new number. A half-typed number that finds nothing
    // does the same until the rest is typed.
    Variant id = Null;
    String mjesto;
    if (!prazno(editZIPkod->Text())) {
        TOCIQuery *upit = DMOrgJed->ZipByKODQuery;
        upit->ParamByName("PARZIPKOD")->SetAsString(editZIPkod->Text());
        otvoriNaziv(upit, "editZIPkodChange");
        if (!upit->IsEmpty()) {
            id = upit->FieldByName("ZIP_ID")->AsVariant();
            mjesto = upit->FieldByName("ZIP_POSTA")->AsString();
        }
        upit->Close();
    }
    // The first row found decides when several places share the number; spbtnZIPkodClick is the
    // way to a particular one.
    OrgJed()->FieldByName("ZIP_ZIP_ID")->SetAsVariant(id);
    dbeNaselje->SetText(mjesto);
}

void Torgjed::spbtnSifraOrgjedClick(TObject *)
{
    // Locate moves to another unit, which must not happen in the middle of an edit.
    if (OrgJed()->State() != dsBrowse)
        return;
    String sifra = dbeSifraorgjed->Text(), naziv, skraceno;
    if (isticanje_->UzIzbor([&] { return IzaberiOrgJedinicu(sifra, naziv, skraceno); }))
        OrgJed()->Locate("ORGJED_ID", sifra, {loPartialKey});
}

void Torgjed::spbtnSifraopcineClick(TObject *)
{
    if (!uUnosu(OrgJed()))
        return;
    String sifra, naziv, kanton, nazivKantona;
    TDateTime datum;
    // Only the code is written. The bound box then changes and dbeSifraopcineChange fetches the
    // name, so the other values returned aren't needed.
    if (isticanje_->UzIzbor([&] { return EntryPoints::OpcineIzbor(sifra, naziv, kanton, nazivKantona, datum); }))
        OrgJed()->FieldByName("OPCINE_OPC_ID")->SetAsString(sifra);
}

// The chosen place itself, not the first place with its postal number: several share one.
void Torgjed::spbtnZIPkodClick(TObject *)
{
    if (!uUnosu(OrgJed()))
        return;
    int id = 0;
    String kod, mjesto, opcina, nazivOpcine;
    TDateTime datum;
    if (!isticanje_->UzIzbor([&] { return EntryPoints::ZipKodoviIzbor(id, kod, mjesto, opcina, nazivOpcine, datum); }))
        return;
    // The text must be set first: it sets off editZIPkodChange, which stores the first place with
    // that number. The two lines after it then replace that id and name with the chosen ones.
    editZIPkod->SetText(kod);
    OrgJed()->FieldByName("ZIP_ZIP_ID")->SetAsInteger(id);
    dbeNaselje->SetText(mjesto);
}

void Torgjed::spbtnSifradjelatnostiClick(TObject *)
{
    if (!uUnosu(OrgJed()))
        return;
    String sifra, bosanski, hrvatski;
    TDateTime datum;
    // As with the municipality, writing the code is enough: the name follows through
    // dbeSIfradjelatnostiChange.
    if (isticanje_->UzIzbor([&] { return EntryPoints::DjelatnostiIzbor(sifra, bosanski, hrvatski, datum); }))
        OrgJed()->FieldByName("DJELATNOSTI_DJE_ID")->SetAsString(sifra);
}

// Needs a saved unit, because the accounts are opened by its code.
void Torgjed::spbtnDodajTrRacOrgJedClick(TObject *)
{
    if (OrgJed()->State() != dsBrowse || OrgJed()->IsEmpty())
        return;
    const String sifra = OrgJed()->FieldByName("ORGJED_ID")->AsString();
    if (!isticanje_->UzIzbor([&] { return EntryPoints::PrikaziTransRacuneOrgJedinice(sifra, String()); }))
        return;
    // The refresh passes through DBNavigatorBeforeAction, which does nothing while browsing. The
    // accounts are then read again to show what was changed in their window.
    DBNavigator->BtnClick(nbRefresh);
    prikaziRacune();
}

// Stops at the first rule that fails and hands the input concerned to Odbij. Code, name and
// municipality are required; place and activity may be empty, but if given they must exist.
bool Torgjed::CheckFields()
{
    if (prazno(dbeSifraorgjed->Text()))
        return Odbij(dbeSifraorgjed, obavezno("ŠIFRA"));
    if (prazno(dbeNazivorgjed->Text()))
        return Odbij(dbeNazivorgjed, obavezno("NAZIV ORG.JEDINICE"));
    if (prazno(dbeSifraopcine->Text()))
        return Odbij(dbeSifraopcine, obavezno("OPĆINA"));
    // A code is judged by its name box: text in the code and none in the name means that the
    // lookup found no row. The test for an empty code comes first, so that a missing municipality
    // isn't reported as a wrong one.
    if (prazno(dbeNazivopcine->Text()))
        return Odbij(dbeSifraopcine, neispravno("OPĆINA"));
    if (!prazno(editZIPkod->Text()) && prazno(dbeNaselje->Text()))
        return Odbij(editZIPkod, neispravno("MJESTO"));
    if (!prazno(dbeSIfradjelatnosti->Text()) && prazno(dbeDjelatnost->Text()))
        return Odbij(dbeSIfradjelatnosti, neispravno("DJELATNOST"));
    return true;
}

// Saves the edited unit before any button but Cancel acts. Next, for example, first checks, posts
// and commits the row and then moves on; if the save fails, Abort stops the move and the window
// stays on the unit.
void Torgjed::DBNavigatorBeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *d = OrgJed();
    // Cancel has to pass unchecked, or a half-filled unit could never be abandoned.
    if (Button == nbCancel || !uUnosu(d))
        return;
    if (!CheckFields())
        Abort();
    const String sifra = dbeSifraorgjed->Text();
    try {
        // Brings text still waiting in the focused box into the record. Without it Modified could
        // miss the last typed change.
        d->UpdateRecord();
        // Operator and time are stamped only on a real change, so opening a unit for editing and
        // posting it untouched keeps the earlier ones.
        if (d->Modified()) {
            d->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
            d->FieldByName("SYSDATUM")->SetAsDateTime(Now());
        }
        d->Post();
        // Post only sends the row within the transaction; the commit makes it permanent and
        // visible to other sessions.
        DMOrgJed->TMOrgJed->Commit();
    } catch (const EAbort &) {
        // Caught ahead of the general handler, which would otherwise report a deliberate silent
        // stop as a failed save.
        throw;
    } catch (const EOCINativeError &e) {
        PrikaziOdbijenoSnimanje(e, "Organizaciona jedinica " + sifra + " već postoji u bazi !!");
        // A taken code is the operator's to correct and gets only the message; other refusals are
        // also logged with the unit's code.
        if (!DupliKljuc(e))
            ZapisiGreskuULog(Jedinica, "DBNavigatorBeforeAction", e.Message, "ORGJED_ID = " + sifra);
        Abort();
    } catch (const Exception &e) {
        MessageDlg("Dodavanje podataka za org.jedinicu " + sifra + " nije izvršeno !!", mtError, {mbOK});
        ZapisiGreskuULog(Jedinica, "DBNavigatorBeforeAction", e.Message, "ORGJED_ID = " + sifra);
        Abort();
    }
    // Other buttons still have their own action to do after the save, so only Post is stopped
    // here.
    if (Button == nbPost)
        Abort();  // the unit is saved already
}
