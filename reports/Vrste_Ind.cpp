/*
 * Runs the window in which kinds of indicators, each with the SQL query that produces it, are
 * listed, entered and changed. The rows come from a query of the data module DMIndikatori, which
 * must exist before the window is built; the window opens, filters and cancels that dataset, and
 * keeps its own query for the row count. Changes of the dataset's state lock or unlock the
 * controls. Saving happens in the navigator's before-action handler, which checks the fields,
 * test-runs the SQL, assigns the key, posts and commits.
 */
#include "reports/Vrste_Ind.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "reports/DMIndik.h"
#include "reports/UpitIndikatora.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

#include <memory>
#include <tuple>

namespace {

const char *const Jedinica = "Vrste_Ind";

// Where the edits start, right of their labels.
constexpr int LijeviRub = 150;

}  // namespace

// Creates the controls first and connects the handlers last, so that setting up a control does not
// call a handler while others are still missing.
TVrstIndikForm::TVrstIndikForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("VrstIndikForm");
    SetCaption("Vrste indikatora");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(600);
    SetHeight(470);

    DSVrsteIndik = NoviIzvor(this, "DSVrsteIndik", DMIndikatori->VrsteIndikQuery, false);
    // Has no SQL yet; prikazi writes it for the chosen view and opens it.
    BrojSlogova = NoviUpit(this, "BrojSlogova");
    DSBrojSlogova = NoviIzvor(this, "DSBrojSlogova", BrojSlogova, false);

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSVrsteIndik);
    DBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;

    TPanel *prikaz = NoviPanel(this, this, alTop, 26, 44);
    prikaz->SetBorderStyle(bsSingle);
    RadioButton1 = new TRadioButton(this);
    RadioButton2 = new TRadioButton(this);
    int left = 300;
    // The buttons are 110 wide and 116 apart, so they start at 300 and 416.
    for (auto [button, caption, hint] : {std::tuple{RadioButton1, "Aktivni podaci", "Prikaz aktivnih podataka"},
                                         std::tuple{RadioButton2, "Svi podaci", "Prikaz svih podataka"}}) {
        button->SetParent(prikaz);
        button->SetBounds(left, 4, 110, 17);
        button->SetCaption(caption);
        button->SetHint(hint);
        button->SetShowHint(true);
        button->Font()->SetColor(clRed);
        left += 116;
    }
    // OnClick is not connected yet, so this does not load anything; FormShow finds the button
    // checked and calls prikazi itself.
    RadioButton1->SetChecked(true);

    UnosPanel = NoviPanel(this, this, alTop, 196, 70);
    // Places a label and its edit on one row. The label sits 3 lower than the edit, to line up
    // with the text inside it, and ends before LijeviRub.
    auto polje = [this](const char *labela, const char *ime, const char *kolona, int top, int width) {
        NovaLabela(this, UnosPanel, labela, 8, top + 3, LijeviRub - 12);
        return NovoPolje(this, UnosPanel, ime, DSVrsteIndik, kolona, LijeviRub, top, width);
    };
    DBEditSifra = polje("Šifra vrste indikatora", "DBEditSifra", "INDV_ID", 8, 80);
    DBCheckSlogAktivan = new TDBCheckBox(this);
    DBCheckSlogAktivan->SetName("DBCheckSlogAktivan");
    DBCheckSlogAktivan->SetParent(UnosPanel);
    DBCheckSlogAktivan->SetBounds(LijeviRub + 120, 10, 110, 17);
    DBCheckSlogAktivan->SetCaption("Slog aktivan");
    DBCheckSlogAktivan->SetDataSource(DSVrsteIndik);
    DBCheckSlogAktivan->SetDataField("INDV_STATUS");
    // The same '1' that prikazi filters and counts by; changing the stored values means changing
    // both places.
    DBCheckSlogAktivan->SetValueChecked("1");
    DBCheckSlogAktivan->SetValueUnchecked("0");
    DBEditNaziv = polje("Naziv indikatora", "DBEditNaziv", "INDV_NAZIV", 34, 420);
    DBEditNaziv->SetMaxLength(100);
    DBEditStavka = polje("Stavka indikatora", "DBEditStavka", "INDV_STAVKA", 60, 420);
    DBEditStavka->SetMaxLength(100);
    NovaLabela(this, UnosPanel, "SQL upit kojim se", 8, 89, LijeviRub - 12);
    NovaLabela(this, UnosPanel, "indikator generiše", 8, 103, LijeviRub - 12);
    DBMemoUpit = new TDBMemo(this);
    DBMemoUpit->SetName("DBMemoUpit");
    DBMemoUpit->SetParent(UnosPanel);
    DBMemoUpit->SetBounds(LijeviRub, 86, 420, 72);
    DBMemoUpit->SetDataSource(DSVrsteIndik);
    DBMemoUpit->SetDataField("INDV_SQLUPIT");
    btnTest = NovoDugme(this, UnosPanel, "Test", LijeviRub);
    btnTest->SetName("btnTest");
    btnTest->SetTop(164);
    btnTest->SetHint("Provjera ispravnosti upita");
    btnTest->SetShowHint(true);

    TPanel *brojPanel = NoviPanel(this, this, alBottom, 20);
    brojPanel->SetBevelOuter(bvNone);
    NovaLabela(this, brojPanel, "Broj slogova: ", 8, 3, 80);
    BrojSlogovaLbl = new TDBText(this);
    BrojSlogovaLbl->SetParent(brojPanel);
    BrojSlogovaLbl->SetBounds(90, 3, 80, 14);
    BrojSlogovaLbl->SetDataSource(DSBrojSlogova);
    // The alias that both count statements in prikazi must give their result.
    BrojSlogovaLbl->SetDataField("brojac");

    DBGrid1 = NovaTabela(this, this, DSVrsteIndik,
                         {{"INDV_ID", "Šifra", 50},
                          {"INDV_NAZIV", "Naziv indikatora", 170},
                          {"INDV_STAVKA", "Stavka indikatora", 150},
                          {"SYSDATUM", "Datum ažuriranja", 110},
                          {"KORISNIK", "Kreirao", 80}});
    // Takes the space left between the panels aligned to the top and the bottom.
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetColor(SivaPozadina);

    isticanje_ = new TIsticanjeFokusa(this);

    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DSVrsteIndik->OnStateChange = [this](TObject *s) { DSVrsteIndikStateChange(s); };
    RadioButton1->OnClick = [this](TObject *s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](TObject *s) { RadioButton2Click(s); };
    btnTest->OnClick = [this](TObject *s) { btnTestClick(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// Covers a window destroyed without FormClose. After a normal close the removal has already run,
// so Ukloni has to bear repeated calls.
TVrstIndikForm::~TVrstIndikForm() { isticanje_->Ukloni(); }

TDataSet *TVrstIndikForm::Vrste() const { return DMIndikatori->VrsteIndikQuery; }

void TVrstIndikForm::FormCreate(TObject *)
{
    SetMinTrackSize(584, 430);
    // The dataset belongs to the data module and may still be open from earlier use; closing it
    // makes Open read the rows anew.
    Vrste()->Close();
    try {
        Vrste()->Open();
    } catch (const EOCIDBError &) {
        // the window opens on an empty list; the navigator's Refresh reads it again
    }
    DBNavigator1->SetVisibleButtons(GumbiPoPravima("vrsteindikatora", false));  // kinds are deactivated
    ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TVrstIndikForm je kreirana.");
}

void TVrstIndikForm::FormShow(TObject *)
{
    if (RadioButton1->Checked())
        prikazi(true);
    else
        RadioButton1->SetChecked(true);  // its click shows the active kinds
    // Called directly because the dataset may have been opened before the window was shown, with
    // no further state change to set the controls.
    DSVrsteIndikStateChange(DSVrsteIndik);
}

void TVrstIndikForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TVrstIndikForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

// Drops an unsaved entry without asking, then closes the datasets. Cancel is limited to an active
// dataset, since FormCreate can leave it closed after a database error.
void TVrstIndikForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    if (Vrste()->Active())
        Vrste()->Cancel();
    ZatvoriDataSetove(this);
    ZapisiPodatkeULog(Jedinica, "FormClose", "Forma TVrstIndikForm je zatvorena.");
    Action = caFree;
}

void TVrstIndikForm::DSVrsteIndikStateChange(TObject *)
{
    const TDataSetState stanje = Vrste()->State();
    if (stanje == dsInactive)
        return;  // closing: the controls go with the window
    PokaziStanje(ImageStanje, Vrste());
    const bool unos = uUnosu(Vrste());
    if (unos) {
        OmoguciUredjivanje(this, DSVrsteIndik);
        // Must follow OmoguciUredjivanje, so that the key stays read-only whatever that call
        // unlocks.
        DBEditSifra->SetReadOnly(true);  // the key comes from the sequence
        // The state can change while the window is not visible, when the edit cannot take the
        // focus.
        if (DBEditNaziv->CanFocus())
            DBEditNaziv->SetFocus();
    } else {
        OnemoguciUredjivanje(this, DSVrsteIndik);
        // Follows the general locking so that the navigator stays usable for moving and for
        // starting an entry.
        DBNavigator1->SetEnabled(true);
    }
    btnTest->SetEnabled(unos);
    // The state can also change while another window is active, and the focus highlight is then
    // left alone.
    if (Screen->ActiveForm() == this)
        isticanje_->ActiveControlChange(this);
}

// Saves a pending entry before any navigator button but Cancel acts, so moving to another row also
// goes through the checks and the commit. An exception leaving this handler stops the button's own
// action.
void TVrstIndikForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *vrste = Vrste();
    // Kept from before Post, which ends the insert state; the test after Post still needs to know
    // that the row was new.
    const TDataSetState stanje = vrste->State();
    if (Button == nbCancel || !uUnosu(vrste))
        return;
    try {
        // Moves text still sitting in the controls into the fields, which CheckFields reads.
        vrste->UpdateRecord();
        if (!CheckFields())
            Abort();
        // Numbered after the checks, so a rejected entry does not use up a sequence value.
        if (stanje == dsInsert)
            vrste->FieldByName("INDV_ID")->SetAsFloat(DMIndikatori->SVrsteInd->GetNextValue());
        if (vrste->Modified()) {
            // stored on one line
            String upit = vrste->FieldByName("INDV_SQLUPIT")->AsString();
            // The pair goes first, so that a Windows line break becomes one space: "a\r\nb" gives
            // "a b", while replacing "\r" first would give two spaces.
            for (const char *prelom : {"\r\n", "\r", "\n"})
                ZamijeniTekst(upit, prelom, " ", ztSvaPojavljivanja);
            vrste->FieldByName("INDV_SQLUPIT")->SetAsString(upit);
            // User and time are written on changes as well as on new rows, so they describe the
            // last save.
            vrste->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
            vrste->FieldByName("SYSDATUM")->SetAsDateTime(Now());
        }
        vrste->Post();
        if (stanje == dsInsert)
            DMIndikatori->SVrsteInd->Refresh();
        DMIndikatori->TMIndikatori->Commit();
        // Counted again after the commit, because a new row or a changed status can alter the
        // number shown.
        BrojSlogova->Refresh();
    } catch (const EAbort &) {
        // A rejected field has already been reported to the user, so it is not logged as an error.
        throw;
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "DBNavigator1BeforeAction", e.Message, "DataSet = " + vrste->Name());
        throw;
    }
    // Other buttons go on with their own action after the save; Post would otherwise try to save a
    // second time.
    if (Button == nbPost)
        Abort();  // the row is saved already
}

// Stops at the first failure and points to its control. The SQL is run on each save, even when
// just the name was changed.
bool TVrstIndikForm::CheckFields()
{
    if (prazno(Vrste()->FieldByName("INDV_NAZIV")->AsString()))
        return Odbij(DBEditNaziv, obavezno("NAZIV VRSTE INDIKATORA"));
    if (!TestirajUpit(Vrste()->FieldByName("INDV_SQLUPIT")->AsString()))
        return Odbij(DBMemoUpit, "Upit kojim ste definirali indikator nije ispravan !!");
    return true;
}

// Tests a query by running it and discarding the value; a std::exception of any kind means it is
// not valid. Empty text fails without reaching the database.
bool TVrstIndikForm::TestirajUpit(const String &upit)
{
    if (prazno(upit))
        return false;
    // Without an owner the query belongs to the unique_ptr, which frees it on both ways out.
    const std::unique_ptr<TOCIQuery> test(NoviUpit(nullptr, "TestUpit"));
    // Uses the same transaction manager through which the window's saves are committed.
    test->SetTransactionManager(DMIndikatori->TMIndikatori);
    try {
        VrijednostUpita(test.get(), upit);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

void TVrstIndikForm::btnTestClick(TObject *)
{
    // Reads the memo, not the field, so text just typed is tested before it reaches the record.
    if (TestirajUpit(DBMemoUpit->Text()))
        MessageDlg("Upit koji ste unijeli je ispravan.", mtInformation, {mbOK});
    else
        MessageDlg("UPIT KOJI STE UNIJELI\r\nNIJE ISPRAVAN !!", mtError, {mbOK});
}

// Switches the grid and the count together. The grid is narrowed by a filter on the dataset and
// the count by its own WHERE, so the two conditions must stay the same.
void TVrstIndikForm::prikazi(bool aktivni)
{
    TDataSet *vrste = Vrste();
    // Switching the view discards an entry in progress, before the filter changes the set of
    // visible rows.
    vrste->Cancel();
    vrste->SetFilter(aktivni ? "INDV_STATUS = '1'" : "");
    vrste->SetFiltered(aktivni);
    // The count query is closed before its text is replaced, then opened with the new statement.
    BrojSlogova->Close();
    BrojSlogova->SQL().Clear();
    BrojSlogova->SQL().Add(aktivni ? "select count(1) as brojac from vrsteindikatora  where INDV_STATUS = '1'"
                                   : "select count(1) as brojac from vrsteindikatora ");
    BrojSlogova->Open();
}

void TVrstIndikForm::RadioButton1Click(TObject *) { prikazi(true); }
void TVrstIndikForm::RadioButton2Click(TObject *) { prikazi(false); }
