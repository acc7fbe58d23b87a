/*
 * Builds and runs the window in which a client is viewed, entered and changed. The client's row
 * belongs to the data module's query, and the window's own queries follow it: a change in the code
 * or country edit reopens the accounts or the country's name, and a change of state recounts the
 * clients. Saving goes through DBNavigator1BeforeAction, which checks, posts and commits the row
 * before the pressed button acts. The focus highlight in isticanje_ is on while the window is
 * active and is taken off around the country and account windows.
 */
#include "finance/Komitenti.h"

#include "codelists/Drzave.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "shell/KomandniPanel.h"
#include "finance/PregledKomitenata.h"
#include "finance/TransRacuni.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/OdbijenoSnimanje.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"

namespace {

constexpr int PoljeNaziva = 95;  // the country's name beside its code is never highlighted

TDataSource *izvor(TComponent *owner, const char *ime, TDataSet *skup)
{
    auto *s = new TDataSource(owner);
    s->SetName(ime);
    s->SetDataSet(skup);
    return s;
}

}  // namespace

// The controls are built first and the handlers attached last, as the handlers use several
// controls at once: DBESifraKomChange, for one, needs the account list, which is made long after
// the code's edit.
TKontoKomitent::TKontoKomitent(TComponent *AOwner) : TForm(AOwner)
{
    SetName("KontoKomitent");
    SetCaption("Komitenti");
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(620);
    SetHeight(330);
    // The form must see keys before the focused control does, or Alt+T would not reach
    // FormKeyDown.
    KeyPreview = true;

    // The outer join keeps an account whose bank is not found in banka; its text is then the
    // account number followed by two spaces.
    QueryTransRacun = NoviUpit(
        this, "QueryTransRacun",
        {"select racun.komtr_id,", "       racun.komtr_racun || '  ' || banka.ban_naziv ziro_racun,",
         "       racun.banke_ban_id", "from komtransracuni racun, banke banka",
         "where racun.komitenti_kom_id = :parKomitent and ", "           banka.ban_id (+)= racun.banke_ban_id"},
        {{"parKomitent"}});
    QueryDrzave =
        NoviUpit(this, "QueryDrzave", {"select drz_naziv ", "from drzave ", "where drz_id = :drzava"}, {{"drzava"}});
    QueryKomitent = NoviUpit(this, "QueryKomitent", {"select count(1) as brojslogova", "from komitenti"});

    // This query is shared through the data module, so DMFinance must exist before the window is
    // built, and a move or edit here is seen by whatever else uses it.
    DSKomitent = izvor(this, "DSKomitent", DMFinance->QueryKomitent);
    DSKomitent->SetAutoEdit(false);  // a client is changed only after Edit or Insert
    DSBrojSlogova = izvor(this, "DSBrojSlogova", QueryKomitent);
    DSTransRacun = izvor(this, "DSTransRacun", QueryTransRacun);
    DSDrzave = izvor(this, "DSDrzave", QueryDrzave);

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSKomitent);
    DBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;

    TPanel *brojPanel = NoviPanel(this, this, alBottom, 20);
    auto *broj = new TLabel(this);
    broj->SetParent(brojPanel);
    broj->SetBounds(8, 3, 84, 14);
    broj->SetCaption("Broj slogova: ");
    auto *brojSlogova = new TDBText(this);
    brojSlogova->SetParent(brojPanel);
    brojSlogova->SetBounds(94, 3, 80, 14);
    brojSlogova->SetDataSource(DSBrojSlogova);
    brojSlogova->SetDataField("brojslogova");

    // A client-aligned panel takes the space that the other aligned panels leave, so the height of
    // 0 has no effect.
    PodaciPanel = NoviPanel(this, this, alClient, 0);
    DBESifraKom = polje("Šifra komitenta *", "DBESifraKom", "kom_id", 10, 110);
    // A field and its button carry the same Tag: 1 for the client's code, 2 for the country, 3 for
    // the account. Change them together.
    DBESifraKom->Tag = 1;
    SpdBtnKomit = dugme("SpdBtnKomit", "Izbor već unesenog komitenta", 264, 10, 1);
    DBCheckBox1 = new TDBCheckBox(this);
    DBCheckBox1->SetName("DBCheckBox1");
    DBCheckBox1->SetParent(PodaciPanel);
    DBCheckBox1->SetBounds(460, 12, 110, 17);
    DBCheckBox1->SetCaption("Slog aktivan");
    DBCheckBox1->SetDataSource(DSKomitent);
    DBCheckBox1->SetDataField("kom_status");
    DBCheckBox1->SetValueChecked("1");
    DBCheckBox1->SetValueUnchecked("0");
    DBENaziv = polje("Naziv komitenta *", "DBENaziv", "kom_opis", 36, 420);
    DBEAdresa = polje("Adresa", "DBEAdresa", "kom_adresa", 62, 420);
    DBEGrad = polje("Grad", "DBEGrad", "kom_grad", 88, 240);
    DBESifDrzave = polje("Drzava", "DBESifDrzave", "drzave_drz_id", 114, 50);
    DBESifDrzave->Tag = 2;
    SpeedButton8 = dugme("SpeedButton8", "Izbor iz šifarnika država", 204, 114, 2);
    DBEDrzava = polje(nullptr, "DBEDrzava", "drz_naziv", 114, 340, 230);
    // The helper binds its edits to the client's row, but this name comes from the country query,
    // so the source is replaced. The name only follows the country's code, hence read-only and
    // skipped by Tab.
    DBEDrzava->SetDataSource(DSDrzave);
    DBEDrzava->SetReadOnly(true);
    DBEDrzava->SetTabStop(false);
    DBEDrzava->Tag = PoljeNaziva;

    auto *racun = new TLabel(this);
    racun->SetParent(PodaciPanel);
    racun->SetBounds(8, 143, 138, 14);
    racun->SetCaption("Transakcioni račun");
    DBLCBTransRacun = new TDBLookupComboBox(this);
    DBLCBTransRacun->SetName("DBLCBTransRacun");
    DBLCBTransRacun->SetParent(PodaciPanel);
    DBLCBTransRacun->SetBounds(150, 140, 390, 21);
    // The list has a source but no field of the client behind it: choosing an account changes
    // nothing in the row, and DBESifraKomChange sets what is selected.
    DBLCBTransRacun->SetListSource(DSTransRacun);
    DBLCBTransRacun->SetKeyField("komtr_id");
    DBLCBTransRacun->SetListField("ziro_racun");
    DBLCBTransRacun->Tag = 3;
    racun->SetFocusControl(DBLCBTransRacun);
    SpeedButton1 = dugme("SpeedButton1", "Unos novog transakcionog računa komitenta", 544, 140, 3);
    SpeedButton1->SetCaption("+");
    DBETelefon = polje("Broj telefona", "DBETelefon", "KOM_BRTELEFONA", 166, 240);

    isticanje_ = new TIsticanjeFokusa(this);

    DBESifraKom->OnChange = [this](TObject *s) { DBESifraKomChange(s); };
    DBESifDrzave->OnChange = [this](TObject *s) { DBESifDrzaveChange(s); };
    SpdBtnKomit->OnClick = [this](TObject *s) { SpdBtnKomitClick(s); };
    SpeedButton8->OnClick = [this](TObject *s) { SpeedButton8Click(s); };
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator1Click(s, b); };
    DSKomitent->OnStateChange = [this](TObject *s) { DSKomitentStateChange(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

TKontoKomitent::~TKontoKomitent() = default;

// Makes an edit on the client's row and, if a text is given, its label. The label spans 8 to 146
// and so ends before the default left of 150; it sits 3 pixels lower to line up with the text in
// the edit, as 39 for an edit at 36.
TDBEdit *TKontoKomitent::polje(const char *labela, const char *ime, const char *kolona, int top, int width, int left)
{
    auto *e = new TDBEdit(this);
    e->SetName(ime);
    e->SetParent(PodaciPanel);
    e->SetBounds(left, top, width, 21);
    e->SetDataSource(DSKomitent);
    e->SetDataField(kolona);
    if (labela) {
        auto *l = new TLabel(this);
        l->SetParent(PodaciPanel);
        l->SetBounds(8, top + 3, 138, 14);
        l->SetCaption(labela);
        l->SetFocusControl(e);
    }
    return e;
}

TSpeedButton *TKontoKomitent::dugme(const char *ime, const char *hint, int left, int top, int tag)
{
    TSpeedButton *b = DugmeIzbora(this, PodaciPanel, hint, left, top, tag);
    b->SetName(ime);
    return b;
}

TDataSet *TKontoKomitent::Komitenti() const { return DMFinance->QueryKomitent; }

void TKontoKomitent::FormCreate(TObject *)
{
    SetMinTrackSize(595, 314);
    // Without a connection the queries stay closed and the navigator keeps the buttons it was
    // built with.
    if (spojeno()) {
        for (TDataSet *skup : {Komitenti(), static_cast<TDataSet *>(QueryKomitent)}) {
            // The shared client query may be open already, and opening an open data set does
            // nothing; closing it first fetches the rows anew.
            skup->Close();
            skup->Open();
        }
        DBNavigator1->SetVisibleButtons(GumbiPoPravima("KOMITENTI"));
    }
    // Called by hand so that the state picture and the account button are right even if nothing
    // was opened and no state event came.
    DSKomitentStateChange(DSKomitent);
}

void TKontoKomitent::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TKontoKomitent::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TKontoKomitent::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    // An MDI child is by default only minimized when closed; caFree destroys it.
    Action = caFree;
}

void TKontoKomitent::FormDestroy(TObject *) { ZatvoriDataSetove(this); }

// Alt+T opens a new account while the button may.
void TKontoKomitent::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key == 'T' && Shift.Contains(ssAlt) && SpeedButton1->Enabled()) {
        // A zeroed key counts as handled and does not go on to the focused control.
        Key = 0;
        SpeedButton1Click(SpeedButton1);
    }
}

void TKontoKomitent::DSKomitentStateChange(TObject *)
{
    PokaziStanje(ImageStanje, Komitenti());
    if (spojeno()) {
        // Entering a row and saving it both change the state, so reopening the count here keeps
        // the number current without a call from each place that saves.
        QueryKomitent->Close();
        QueryKomitent->Open();
    }
    const bool unos = uUnosu(Komitenti());
    // An account refers to its client by code, and the code of a client still being entered may
    // not be in the database yet.
    SpeedButton1->SetEnabled(!unos);
    if (unos && DBESifraKom->CanFocus())
        DBESifraKom->SetFocus();
    // The state can change while the focus stays put, so the highlight is refreshed by hand, but
    // not when another window is the active one.
    if (Screen->ActiveForm() == this)
        isticanje_->ActiveControlChange(this);
}

// Typing never starts an edit, so the code can be typed only into a new client.
void TKontoKomitent::DBNavigator1Click(TObject *, TNavigateBtn Button) { DBESifraKom->SetReadOnly(Button == nbEdit); }

// Runs whenever the text of the code changes, be it by moving to another client or by typing, so
// the accounts always follow the code shown.
void TKontoKomitent::DBESifraKomChange(TObject *)
{
    QueryTransRacun->Close();
    QueryTransRacun->ParamByName("parKomitent")->SetAsString(DBESifraKom->Text());
    QueryTransRacun->Open();
    // A client without accounts clears the selection, or the previous client's account would stay
    // selected. Otherwise the first row fetched is shown; the query sets no order, so do not rely
    // on which account that is.
    DBLCBTransRacun->SetKeyValue(QueryTransRacun->IsEmpty() ? Variant(Null)
                                                            : QueryTransRacun->FieldByName("komtr_id")->Value());
}

// A code not found in drzave returns no row, and the name beside it goes blank.
void TKontoKomitent::DBESifDrzaveChange(TObject *)
{
    QueryDrzave->Close();
    QueryDrzave->ParamByName("drzava")->SetAsString(DBESifDrzave->Text());
    QueryDrzave->Open();
}

void TKontoKomitent::SpeedButton8Click(TObject *)
{
    // AutoEdit is off, so the country can be set only in a row already opened by Edit or Insert.
    if (!uUnosu(Komitenti()))
        return;
    String sifra, naziv, a2, a3;
    TDateTime datum;
    isticanje_->Ukloni();
    const bool izabrano = DrzaveIzbor(sifra, naziv, a2, a3, datum);
    // The highlight comes back whether or not a country was picked, so this stands before the test
    // of the result.
    isticanje_->Instaliraj();
    // Setting the field changes the text of the edit, and DBESifDrzaveChange then fetches the
    // country's name.
    if (izabrano)
        Komitenti()->FieldByName("drzave_drz_id")->SetAsString(sifra);
}

void TKontoKomitent::SpdBtnKomitClick(TObject *)
{
    // The reverse of the country's button: picking a client moves to another row, which would save
    // the one being entered without CheckFields.
    if (uUnosu(Komitenti()))
        return;
    String sifra, naziv, adresa, grad, drzava;
    if (KomitentIzbor(sifra, naziv, adresa, grad, drzava))
        Komitenti()->Locate("kom_id", sifra, {loCaseInsensitive});
}

void TKontoKomitent::SpeedButton1Click(TObject *)
{
    if (uUnosu(Komitenti()))
        return;  // F9 in the account list presses the button also while it is disabled
    isticanje_->Ukloni();
    PrikaziTransRacuneKomitenta(DBESifraKom->Text());
    isticanje_->Instaliraj();
    // The code has not changed, so no change event comes; the handler is called directly to bring
    // in an account just added.
    DBESifraKomChange(DBESifraKom);
}

// Stops at the first empty field, the code before the name, so the operator gets one message at a
// time.
bool TKontoKomitent::CheckFields()
{
    for (const auto &[edit, naziv] :
         {std::pair{DBESifraKom, "ŠIFRA KOMITENTA"}, std::pair{DBENaziv, "NAZIV KOMITENTA"}}) {
        if (!prazno(edit->Text()))
            continue;
        // The focus moves before the message, so the operator is in the empty field once it is
        // closed.
        if (edit->CanFocus())
            edit->SetFocus();
        String poruka = "Polje %s mora imati vrijednost";
        // The placeholder is replaced within poruka itself, which for an empty code becomes "Polje
        // ŠIFRA KOMITENTA mora imati vrijednost".
        ZamijeniTekst(poruka, "%s", naziv, 0);
        MessageDlg(poruka, mtError, {mbOK});
        return false;
    }
    return true;
}

// A client being entered is checked, saved and committed here before any button but Cancel, as
// any other leaving the row would have the data set save it unchecked; then the navigator's Post
// is stopped, the row being saved already.
void TKontoKomitent::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    // Cancel must get through without a check, or an incomplete row could not be given up. When
    // nothing is being entered there is nothing to save.
    if (Button == nbCancel || !uUnosu(Komitenti()))
        return;
    if (!CheckFields())
        Abort();
    try {
        // Post sends the row to the database and Commit makes it permanent, so the order matters.
        // An error in either lands in the handlers below, and each of them ends the button's
        // action.
        Komitenti()->Post();
        DataModule1->TMZozizoviv->Commit();
    } catch (const EOCINativeError &e) {
        PrikaziOdbijenoSnimanje(e, "Dupli ključ kod unosa komitenta !! ", Komitenti());
        Abort();
    } catch (const EAbort &) {
        // EAbort is itself an Exception, so it has to be caught before the general handler, which
        // would otherwise show a message for a silent stop.
        throw;
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
        Abort();
    }
    // Other buttons go on from the saved row: Insert, for example, first saves the client being
    // entered and then opens a new one.
    if (Button == nbPost)
        Abort();
}
