/*
 * Builds the child window over the table osnovice and runs everything done in it. Entry boxes,
 * grid and navigator share QueryOsnovice through DataSource1, a second query counts the rows, and
 * a third finds the name belonging to the typed code. PrikaziAzuriranjeOsnovica creates the form,
 * has Pripremi open the queries and switch the sources on, and only then shows it. A save runs
 * from the navigator's BeforeAction through sacuvaj and the entry checks to Post, whose AfterPost
 * commits. What may be done depends on developer(): editing and the calculation for that user,
 * sorting by column title for the others.
 */
#include "payers/AzurirOsnoviZadu.h"

#include "codelists/osnov_osig.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciStoredProc.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/OdbijenoSnimanje.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

namespace {

const char *const JedinicaAzuriranja = "AzurirOsnoviZadu";
constexpr int LijevoUnosa = 130;  // the left edge of the entry column

// The list in each column title's order; the note has none.
const char *sortiranje(const String &polje)
{
    // Newest year first, then month and basis ascending within it: the rows of 2005 stand above
    // those of 2004.
    if (SameText(polje, "OSNOVICA_GOD"))
        return "select * from osnovice order by OSNOVICA_GOD desc,OSNOVICA_MJES,OSNOVEZDRO_OSN_ID";
    if (SameText(polje, "OSNOVICA_MJES"))
        return "select * from osnovice order by OSNOVICA_MJES,OSNOVEZDRO_OSN_ID,OSNOVICA_GOD desc";
    if (SameText(polje, "OSNOVEZDRO_OSN_ID"))
        return "select * from osnovice order by OSNOVEZDRO_OSN_ID,OSNOVICA_GOD desc, OSNOVICA_MJES";
    // Highest amount first. There is no second key, so rows with equal amounts come in no fixed
    // order.
    if (SameText(polje, "OSNOVICA_IZNOS"))
        return "select * from osnovice order by OSNOVICA_IZNOS  desc";
    // Reached for the note column. DBGrid1TitleClick takes null to mean that the click changes
    // nothing.
    return nullptr;
}

// `left` is counted from the parent panel, not from the window, so a button keeps its place in the
// panel when FormResize moves the panel.
TBitBtn *dugmeDna(TComponent *owner, TWinControl *parent, const char *ime, const char *natpis, int left)
{
    TBitBtn *b = NovoDugme(owner, parent, natpis, left);
    b->SetName(ime);
    return b;
}

}  // namespace

// Only builds controls and queries; no query is opened here. The data sources stay off until
// Pripremi has opened the lists, so the controls have nothing to show before that.
TAzurirOsnoviZaduForm::TAzurirOsnoviZaduForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("AzurirOsnoviZaduForm");
    SetCaption("Ažuriranje osnovica i obaveze uplate po min. osnovicama");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(700);
    SetHeight(590);

    // This select carries the rowid next to the columns. The statements in sortiranje do not, and
    // DBGrid1TitleClick puts them in its place only for operators who cannot edit.
    QueryOsnovice = NoviUpit(this, "QueryOsnovice", {"select osnovice.*,osnovice.rowid  from osnovice"});
    // Must be the same manager that QueryOsnoviceAfterPost commits; with another one a posted row
    // would stay uncommitted.
    QueryOsnovice->SetTransactionManager(DataModule1 ? DataModule1->TMZozizoviv : nullptr);
    // Counts the whole table. The search panel filters only the rows of QueryOsnovice, so this
    // number does not shrink with a search.
    QueryOsnoviceBrojac = NoviUpit(this, "QueryOsnoviceBrojac", {"select count (*) as brojac from osnovice"});
    // Only a basis with status 1 is found. A code with another status gives an empty result, which
    // ProvjeriUnosOsnovice refuses just like an unknown code.
    QueryOsnov = NoviUpit(this, "QueryOsnov",
                          {"select * from osnovezdro where ((osn_status =1) and (osn_id = :Param1) )"}, {{"Param1"}});
    PokreniProceduru = new TOCIStoredProc(this);
    PokreniProceduru->SetName("PokreniProceduru");
    PokreniProceduru->SetDatabaseName(BazaZozizoviv);
    DataSource1 = NoviIzvor(this, "DataSource1", QueryOsnovice, true);
    DataSource2 = NoviIzvor(this, "DataSource2", QueryOsnoviceBrojac, false);
    DataSource3 = NoviIzvor(this, "DataSource3", QueryOsnov, false);
    for (TDataSource *izvor : {DataSource1, DataSource2, DataSource3})
        izvor->SetEnabled(false);  // until the opening has read the lists

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DataSource1);
    KomandePanel = komande.Panel;
    DBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;

    UnosPanel = NoviPanel(this, this, alTop, 176, 44);
    // One labelled entry row. The label starts at 8 and is 130 - 12 = 118 wide, so it ends at 126,
    // just before the box at 130. `duzina` limits the typed text; for year and month it equals the
    // exact length the entry check demands.
    auto polje = [this](const char *ime, const char *kolona, const char *labela, int top, int width, int duzina) {
        NovaLabela(this, UnosPanel, labela, 8, top + 3, LijevoUnosa - 12);
        TDBEdit *e = NovoPolje(this, UnosPanel, ime, DataSource1, kolona, LijevoUnosa, top, width);
        e->SetMaxLength(duzina);
        return e;
    };
    GodinaEdBox = polje("GodinaEdBox", "OSNOVICA_GOD", "Godina: *", 8, 50, 4);
    MjesecEdBox = polje("MjesecEdBox", "OSNOVICA_MJES", "Mjesec: *", 34, 30, 2);
    OsnovEdBox = polje("OsnovEdBox", "OSNOVEZDRO_OSN_ID", "Osnov osiguranja: *", 60, 50, 3);
    OsnovEdBox->Tag = 1;
    // The code box covers 130 to 180, so the button at 182 stands right beside it and the name box
    // begins at 208. A change of the code box's width has to move both.
    spbtnOsnovosiguranja =
        DugmeIzbora(this, UnosPanel, "Izbor iz šifarnika osnova osiguranja", LijevoUnosa + 52, 60, 1);
    spbtnOsnovosiguranja->SetName("spbtnOsnovosiguranja");
    // its field is the name in the operator's language, chosen when the window opens
    NazivOsnovaEdBox =
        SamoPrikaz(NovoPolje(this, UnosPanel, "NazivOsnovaEdBox", DataSource3, "", LijevoUnosa + 78, 60, 440));
    IznosEdBox = polje("IznosEdBox", "OSNOVICA_IZNOS", "Iznos min. osnov.:", 86, 100, 12);
    NapomenaEdBox = polje("NapomenaEdBox", "OSNOVICA_NAPOM", "Napomena:", 112, 518, 50);
    Button1 = new TBitBtn(this);
    Button1->SetName("Button1");
    Button1->SetParent(UnosPanel);
    Button1->SetBounds(LijevoUnosa, 142, 200, 26);
    Button1->SetCaption("IZRAČUNAJ ZADUŽENJA ");
    Button1->SetHint("kLIKOM NA DUGME RADI SE OBRAČUN ZADUŽENJA ZA SVE PODATKE O PRIJAVAMA U BAZI");
    Button1->SetShowHint(true);

    PretragaPanel = NoviPanel(this, this, alTop, 28, 220);
    NovaLabela(this, PretragaPanel, "PRETRAGA->", 8, 7, 70);
    spbtnFilter = NovoBrzoDugme(this, PretragaPanel, "spbtnFilter", "F", "Uključivanje i isključivanje pretraživanja",
                                80, 3, 22, 22);
    // The group index with AllowAllUp makes this a button that stays down until clicked again.
    // spbtnFilterClick and primijeniKriterij read Down() to know whether the search is on.
    spbtnFilter->SetGroupIndex(1);
    spbtnFilter->SetAllowAllUp(true);
    spbtnFilter->Tag = 999;  // the main window's F2
    // Creates one criterion and hands both controls back through the reference parameters, so the
    // form's own members are set. They start disabled, and spbtnFilterClick enables them. The
    // first pair spans 110 to 364, which leaves room for the second at 380.
    auto kriterij = [this](const char *imePolja, const char *imeVrijednosti, int left, TComboBox *&lista,
                           TEdit *&vrijednost) {
        lista = new TComboBox(this);
        lista->SetName(imePolja);
        lista->SetParent(PretragaPanel);
        lista->SetBounds(left, 3, 130, 21);
        lista->SetStyle(csDropDown);  // shows "- Izaberi polje -" while no field is chosen
        lista->SetHint("Odabir polja za pretragu");
        lista->SetShowHint(true);
        lista->SetEnabled(false);
        vrijednost = new TEdit(this);
        vrijednost->SetName(imeVrijednosti);
        vrijednost->SetParent(PretragaPanel);
        vrijednost->SetBounds(left + 134, 3, 120, 21);
        vrijednost->SetHint("Unos vrijednosti za pretraživanje");
        vrijednost->SetShowHint(true);
        vrijednost->SetEnabled(false);
    };
    kriterij("CmboPolje", "editVrijednost", 110, CmboPolje, editVrijednost);
    kriterij("cmboPolje1", "editVrijednost1", 380, cmboPolje1, editVrijednost1);

    OKCancelPanel = NoviPanel(this, this, alBottom, 38);
    // LeteciPanel and PanelIzlaz lie over the same strip of the bottom panel, and FormResize
    // centres both. Pripremi hides the first, which leaves the exit button in view.
    LeteciPanel = NoviPanel(this, OKCancelPanel, alNone, 34);
    LeteciPanel->SetBevelOuter(bvNone);
    LeteciPanel->SetBounds(0, 2, 196, 34);
    btnOK = dugmeDna(this, LeteciPanel, "btnOK", "Prihvati", 4);
    btnOK->SetModalResult(mrOk);
    btnCancel = dugmeDna(this, LeteciPanel, "btnCancel", "Poništi", 100);
    btnCancel->SetModalResult(mrCancel);
    PanelIzlaz = NoviPanel(this, OKCancelPanel, alNone, 34);
    PanelIzlaz->SetBevelOuter(bvNone);
    PanelIzlaz->SetBounds(0, 2, 100, 34);
    ButtonIzlaz = dugmeDna(this, PanelIzlaz, "ButtonIzlaz", "Izlaz", 4);

    TabelaPanel = NoviPanel(this, this, alClient, 0);
    auto *brojPanel = NoviPanel(this, TabelaPanel, alBottom, 20);
    brojPanel->SetBevelOuter(bvNone);
    NovaLabela(this, brojPanel, "Broj slogova: ", 8, 3, 80);
    BrojSlogovaLbl = new TDBText(this);
    BrojSlogovaLbl->SetParent(brojPanel);
    BrojSlogovaLbl->SetBounds(90, 3, 80, 14);
    // Bound to the counting query, so the label changes when sacuvaj refreshes that query, not
    // when the grid is filtered.
    BrojSlogovaLbl->SetDataSource(DataSource2);
    BrojSlogovaLbl->SetDataField("brojac");
    // The order of the columns matters beyond the display: FormCreate copies the titles into the
    // search lists in this order, and primijeniKriterij uses the chosen index to find the column
    // again.
    DBGrid1 = NovaTabela(this, TabelaPanel, DataSource1,
                         {{"OSNOVICA_GOD", "GODINA", 60},
                          {"OSNOVICA_MJES", "MJESEC", 60},
                          {"OSNOVEZDRO_OSN_ID", "OSNOV ZDR. OSIG,", 110},
                          {"OSNOVICA_IZNOS", "IZNOS OSNOVICE", 110},
                          {"OSNOVICA_NAPOM", "NAPOMENA", 300}});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetColor(SivaPozadina);
    // The index counts from 0, so 3 is the amount column. It has to follow if a column is added
    // before it.
    DBGrid1->Columns()->Items(3)->SetAlignment(taRightJustify);

    // The test chooses the controls the helper deals with: edit boxes and combo lists, but not
    // buttons or the grid.
    isticanje_ = new TIsticanjeFokusa(this, [](TWinControl *c) {
        return dynamic_cast<TCustomEdit *>(c) != nullptr || dynamic_cast<TComboBox *>(c) != nullptr;
    });
    // The handlers go on last, when all they use exists. DataSource1StateChange, for one, needs
    // the state image, the grid's panel and isticanje_.
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DataSource1->OnStateChange = [this](TObject *s) { DataSource1StateChange(s); };
    QueryOsnovice->AfterPost = [this](TDataSet *d) { QueryOsnoviceAfterPost(d); };
    OsnovEdBox->OnChange = [this](TObject *s) { OsnovEdBoxChange(s); };
    spbtnOsnovosiguranja->OnClick = [this](TObject *s) { spbtnOsnovosiguranjaClick(s); };
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    DBGrid1->OnTitleClick = [this](TColumn *c) { DBGrid1TitleClick(c); };
    spbtnFilter->OnClick = [this](TObject *s) { spbtnFilterClick(s); };
    CmboPolje->OnChange = [this](TObject *s) { CmboPoljeChange(s); };
    cmboPolje1->OnChange = [this](TObject *s) { cmboPolje1Change(s); };
    editVrijednost->OnChange = [this](TObject *s) { editVrijednostChange(s); };
    editVrijednost1->OnChange = [this](TObject *s) { editVrijednost1Change(s); };
    ButtonIzlaz->OnClick = [this](TObject *s) { ButtonIzlazClick(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    OnResize = [this](TObject *s) { FormResize(s); };
}

// Covers a window destroyed without FormClose having run. After an ordinary closing this is a
// repeated call, as FormDeactivate and FormClose make it too.
TAzurirOsnoviZaduForm::~TAzurirOsnoviZaduForm() { isticanje_->Ukloni(); }

// The comparison is exact, so the name must be in capitals. Pripremi uses the answer to give out
// the editing buttons, and DBGrid1TitleClick uses its opposite to allow sorting.
bool TAzurirOsnoviZaduForm::developer() const { return KorisnickoIme == "DEVELOPER"; }

void TAzurirOsnoviZaduForm::FormCreate(TObject *)
{
    // Both lists get every grid title in column order, with nothing put before them, so that a
    // list's ItemIndex is also the index of the grid column.
    for (TComboBox *lista : {CmboPolje, cmboPolje1})
        for (int i = 0; i < DBGrid1->Columns()->Count(); ++i)
            lista->Items()->Add(DBGrid1->Columns()->Items(i)->Title()->Caption());
}

// Has to run after the form is localised and before it is shown. The queries are opened while the
// data sources are still off; once these go on, the boxes fill from a query that is already
// active, as OsnovEdBoxChange requires.
void TAzurirOsnoviZaduForm::Pripremi()
{
    bezPolja();  // the lists as localised, no field chosen
    // Language 2 reads the name from OSN_NAZIV_H, every other value from OSN_NAZIV_B. The
    // constructor left the field name empty, so without this line the box shows no name.
    NazivOsnovaEdBox->SetDataField(JezikKorisnika == 2 ? "OSN_NAZIV_H" : "OSN_NAZIV_B");
    for (TOCIQuery *upit : {QueryOsnovice, QueryOsnoviceBrojac, QueryOsnov}) {
        upit->Close();
        upit->Open();
    }
    for (TDataSource *izvor : {DataSource1, DataSource2, DataSource3})
        izvor->SetEnabled(true);
    if (developer()) {
        // Even this user gets only the buttons that the rights on OSNOVICE allow.
        DBNavigator1->SetVisibleButtons(GumbiPoPravima("OSNOVICE"));
    } else {
        // whatever the rights on the table, the others only look
        DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
        MessageDlg("Samo poseban operater (developer) može ažurirati osnovice - ostali mogu pregledati!", mtWarning,
                   {mbOK});
        Button1->SetEnabled(false);
    }
    LeteciPanel->SetVisible(false);
}

void TAzurirOsnoviZaduForm::FormShow(TObject *)
{
    SetMinTrackSize(695, 581);
    FormResize(this);
    isticanje_->Instaliraj();
    // Called by hand so that the state image, the editing controls and the grid match the query's
    // present state when the window appears, without waiting for the next change of state.
    DataSource1StateChange(DataSource1);
}

// The helper is in place only while this window is the active one. Activation installs it again
// after FormDeactivate has removed it.
void TAzurirOsnoviZaduForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }
void TAzurirOsnoviZaduForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

// Edits that could not be saved are dropped with the window.
void TAzurirOsnoviZaduForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    if (QueryOsnovice->Active())
        QueryOsnovice->Cancel();
    // The window is destroyed on closing, so the next PrikaziAzuriranjeOsnovica finds none open
    // and builds a new one.
    Action = caFree;
}

void TAzurirOsnoviZaduForm::FormDestroy(TObject *) { ZatvoriDataSetove(this); }

void TAzurirOsnoviZaduForm::FormResize(TObject *)
{
    // Centres by half the spare width: in a bottom panel 690 wide, the panel of 196 goes to (690 -
    // 196) / 2 = 247 and the exit panel of 100 to 295.
    LeteciPanel->SetLeft((OKCancelPanel->Width() - LeteciPanel->Width()) / 2);
    PanelIzlaz->SetLeft((OKCancelPanel->Width() - PanelIzlaz->Width()) / 2);
}

void TAzurirOsnoviZaduForm::ButtonIzlazClick(TObject *) { Close(); }

void TAzurirOsnoviZaduForm::DataSource1StateChange(TObject *)
{
    const TDataSetState stanje = QueryOsnovice->State();
    if (stanje != dsBrowse && stanje != dsEdit && stanje != dsInsert)
        return;  // closing, also while the window is destroyed
    PokaziStanje(ImageStanje, QueryOsnovice);
    OmoguciUredjivanje(this, DataSource1);
    // The grid is hidden during an entry, so the clerk cannot leave the row by clicking on another
    // one. The navigator's moves remain, and DBNavigator1BeforeAction checks those.
    TabelaPanel->SetVisible(stanje == dsBrowse);
    // A new row gets its time when the insert begins, not when it is saved. Editing an existing
    // row leaves SYSDATUM alone here.
    if (stanje == dsInsert)
        QueryOsnovice->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    // an edit begun by typing in an entry box keeps the focus there: the year would take the
    // rest of what the clerk types
    if (stanje == dsBrowse)
        DBNavigator1->SetEnabled(true);
    else if (ActiveControl() == nullptr || ActiveControl()->Parent() != UnosPanel)
        if (GodinaEdBox->CanFocus())
            GodinaEdBox->SetFocus();
    // Called directly because the state can change while the focus stays where it is, and then no
    // change of control would set the helper going.
    isticanje_->ActiveControlChange(this);
}

// Runs within Post, so the row is already committed when sacuvaj goes on to refresh the count.
// DataModule1 cannot be null for a window opened through PrikaziAzuriranjeOsnovica, which tests it
// first.
void TAzurirOsnoviZaduForm::QueryOsnoviceAfterPost(TDataSet *) { DataModule1->TMZozizoviv->Commit(); }

// Runs with every change of the text, so typing 101 looks up 1, then 10, then 101, and the name
// box follows. The query is closed before the parameter is set, because only a new opening reads
// with the new code.
void TAzurirOsnoviZaduForm::OsnovEdBoxChange(TObject *)
{
    if (!QueryOsnovice->Active())
        return;  // not read yet, or closed with the window
    QueryOsnov->Close();
    QueryOsnov->ParamByName("Param1")->SetAsString(OsnovEdBox->Text());
    QueryOsnov->Open();
}

// The entry fields stay editable while browsing: a picked basis begins the edit as typing does.
void TAzurirOsnoviZaduForm::spbtnOsnovosiguranjaClick(TObject *)
{
    // With a row in entry the choice may go ahead. While browsing there must be a row to edit, so
    // an empty list ends it here.
    if (!QueryOsnovice->Active() || (!uUnosu(QueryOsnovice) && QueryOsnovice->IsEmpty()))
        return;
    String sifra, bosanski, hrvatski;
    TDateTime datum;
    // The edit begins only after a basis has been chosen, so a choice given up leaves the list
    // browsing. Of the four values only the code goes into the row; the name shown comes from the
    // lookup in OsnovEdBoxChange.
    if (!isticanje_->UzIzbor([&] { return OsnovOsiguranjaIzbor(sifra, bosanski, hrvatski, datum); }))
        return;
    if (!uUnosu(QueryOsnovice))
        QueryOsnovice->Edit();
    QueryOsnovice->FieldByName("OSNOVEZDRO_OSN_ID")->SetAsString(sifra);
}

bool TAzurirOsnoviZaduForm::ProvjeriUnosOsnovice()
{
    int broj = 0;
    const String godina = GodinaEdBox->Text();
    // Exactly four characters and a number from 1900 to 2050, both ends included: 2004 passes,
    // while 204 and 2051 are refused.
    if (godina.Length() != 4 || !TekstUCijeliBroj(godina, broj) || broj < 1900 || broj > 2050)
        return Odbij(GodinaEdBox, "Morate unijeti godinu u obliku npr.: 2004 !", mtWarning);
    const String mjesec = MjesecEdBox->Text();
    // The leading zero is required: 06 passes, 6 fails on its length, and 00 and 13 fail on the
    // range.
    if (mjesec.Length() != 2 || !TekstUCijeliBroj(mjesec, broj) || broj <= 0 || broj >= 13)
        return Odbij(MjesecEdBox, "Morate unijeti mjesec u obliku(Npr.: 06)!", mtWarning);
    if (prazno(OsnovEdBox->Text()))
        return Odbij(OsnovEdBox, "Morate unijeti šifru osnova osiguranja !", mtWarning);
    // The amount may be left empty, and 0 passes; -5 is refused. An error raised by the conversion
    // is caught in sacuvaj, which shows its message and reports the save as refused.
    const String iznos = Trim(IznosEdBox->Text());
    // the test looks for the lower-case exponent only; StrToFloat raises for a text that is
    // no number
    if (!iznos.IsEmpty() && (Pos("e", iznos) > 0 || StrToFloat(iznos) < 0))
        return Odbij(IznosEdBox, "Iznos osnovice osiguranja nije korektno unešen !", mtWarning);
    // The lookup is run again here, so the test below judges the code now in the box and not the
    // result of an earlier change.
    OsnovEdBoxChange(OsnovEdBox);
    if (QueryOsnov->IsEmpty())
        return Odbij(OsnovEdBox, "Šifra osnova osiguranja nije korektno unešena !", mtWarning);
    return true;
}

bool TAzurirOsnoviZaduForm::sacuvaj()
{
    try {
        if (!ProvjeriUnosOsnovice())
            return false;
        // Set on every save, after the checks and before Post, so a changed row carries the name
        // of its last writer and a refused one is not touched.
        QueryOsnovice->FieldByName("ATRIBUT1")->SetAsString(KorisnickoIme);
        QueryOsnovice->FieldByName("OSNOVICA_STATUS")->SetAsString("1");
        QueryOsnovice->Post();
        QueryOsnoviceBrojac->Refresh();
        return true;
    } catch (const EAbort &) {
        // EAbort is itself an Exception, so it must be caught ahead of the general handler;
        // otherwise a silent abort would be shown and logged as an error.
        throw;
    } catch (const EOCINativeError &e) {
        // A refusal by the database. The text passed along is the one for a year, month and basis
        // that already exist together.
        PrikaziOdbijenoSnimanje(
            e, "Unešena kombinacija već postoji. Unesite drugu kombinaciju (godina,mjesec,osnov) !!", QueryOsnovice);
    } catch (const Exception &e) {
        // Everything else ends here, including an amount that is no number: the clerk sees the
        // message, and the row is logged with it.
        MessageDlg(e.Message, mtWarning, {mbOK});
        ZapisiGreskuSlogaULog(QueryOsnovice, e.Message);
    }
    return false;
}

// The navigator never posts by itself: Post saves through the checks, and so does a move off a
// row being entered, which would otherwise post it unchecked.
void TAzurirOsnoviZaduForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    // Refreshing drops an entry under way instead of saving it.
    if (Button == nbRefresh)
        QueryOsnovice->Cancel();
    const bool pomak = Button == nbFirst || Button == nbPrior || Button == nbNext || Button == nbLast;
    if (Button == nbPost || (pomak && uUnosu(QueryOsnovice))) {
        // Post is aborted in either case: sacuvaj has already posted the row, or has refused it. A
        // move is aborted only on a refusal, which keeps the clerk on the row; after a successful
        // save it goes on to the next row.
        if (!sacuvaj() || Button == nbPost)
            Abort();
    }
}

void TAzurirOsnoviZaduForm::Button1Click(TObject *)
{
    // The guard lives to the end of the method, so the early return after a failure gives the
    // cursor back too.
    TCursorGuard sat(crHourGlass);
    try {
        // The name is passed in capitals, as DEVELOPER.ZADUZENJE, and set anew with each click
        // before the procedure is prepared and run.
        PokreniProceduru->SetOProcedureName(UpperCase("developer.zaduzenje"));
        PokreniProceduru->Prepare();
        PokreniProceduru->ExecProc();
    } catch (const Exception &e) {
        MessageDlg("Procedura obračuna nije izvršena." + e.Message, mtError, {mbOK});
        ZapisiGreskuULog(JedinicaAzuriranja, "TAzurirOsnoviZaduForm.Button1Click", e.Message,
                         "Obračun zaduženja obveznika nije izvršen");
        // Without this return the message of success would follow the one of failure.
        return;
    }
    MessageDlg("Procedura obračuna je uspješno izvršena.", mtInformation, {mbOK});
}

void TAzurirOsnoviZaduForm::DBGrid1TitleClick(TColumn *Column)
{
    // The sorting is done by the database: the statement is replaced and the list read again. A
    // column without an order, or the developer's own session, leaves the list as it is.
    const char *sql = sortiranje(Column->FieldName());
    if (developer() || !sql)
        return;
    try {
        // The statement is exchanged while the query is closed. The handlers that closing may set
        // off, DataSource1StateChange and OsnovEdBoxChange, return early for a closed query.
        QueryOsnovice->Close();
        QueryOsnovice->SQL().Clear();
        QueryOsnovice->SQL().Add(sql);
        QueryOsnovice->Open();
    } catch (const Exception &) {
        // the list stays as the reopening left it
    }
}

bool PrikaziAzuriranjeOsnovica()
{
    // The order of the tests matters: DataModule1 is checked before its connection is asked for.
    // One window at a time is allowed, and a second request does not bring the open one forward.
    if (NadjiFormu<TAzurirOsnoviZaduForm>() || !DataModule1 || !DataModule1->DBZozizoviv->GetConnected())
        return false;
    TAzurirOsnoviZaduForm *form = nullptr;
    Localisation->CreateLocalisedForm(form);
    // Comes after localisation, because bezPolja has to work on the search lists as localised. No
    // pointer is kept afterwards; the window frees itself through FormClose.
    form->Pripremi();
    form->Show();
    return true;
}
