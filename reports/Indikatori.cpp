/*
 * Shows the stored indicator values and, in a second panel of the same window, generates new ones.
 * Generation runs each kind's SQL and keeps the results as cached updates in IndGen; accepting
 * them writes the kinds and the value rows in one transaction, and going back closes IndGen and
 * drops them. The flags GenerisanjeUToku and ZahtjevZaPrekid link the running loop to the buttons
 * and the close request, which reach the window while the loop processes messages. The value list
 * and transaction manager belong to DMIndikatori, which must exist before this window.
 */
#include "reports/Indikatori.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/cursors.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/progressbar.h"
#include "platform/ui/std_controls.h"
#include "reports/DMIndik.h"
#include "reports/UpitIndikatora.h"
#include "reports/Vrste_Ind.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/UvjetFiltera.h"
#include "shell/ZajednickeFje.h"

#include <cmath>

namespace {

// The unit name written with each logged error.
const char *const Jedinica = "Indikatori";

// NovoDugme is given neither a name nor a width, so both are set here after the button is made.
TBitBtn *dugme(TComponent *owner, TWinControl *parent, const char *ime, const char *caption, int left, int width)
{
    TBitBtn *b = NovoDugme(owner, parent, caption, left);
    b->SetName(ime);
    b->SetWidth(width);
    return b;
}

}  // namespace

TIndikatoriForm::TIndikatoriForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("IndikatoriForm");
    SetCaption("Indikatori");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(740);
    SetHeight(430);

    // Kinds that share a name and differ by item collapse into one entry whose key is their lowest
    // id: kinds 4 and 7 of one name give a single row with INDV_ID 4. The key therefore does not
    // stand for the whole group, and filtering goes by name.
    VInd = NoviUpit(this, "VInd",
                    {"select min(VI.indv_id) as INDV_ID, VI.indv_naziv as INDV_NAZIV", "from vrsteindikatora VI",
                     "group by VI.indv_naziv", "order by VI.indv_naziv"});
    IndGen = NoviUpit(this, "IndGen",
                      {"select VI.INDV_ID, VI.INDV_NAZIV, VI.INDV_STAVKA, VI.INDV_TVRIJ, VI.INDV_SQLUPIT,",
                       "       VI.KORISNIK, VI.SYSDATUM, VI.rowid", "from vrsteindikatora VI", "order by VI.indv_id"});
    IndGen->SetUpdateObject(NoviUpdateSQL(this, "UpdateIndGen", "vrsteindikatora"));
    IndGen->DataFormat().SetEnableLongString(true);
    // The exact count becomes the progress bar's maximum in Button2Click.
    IndGen->RecordCountMode = cmExactOnOpen;
    // Posted rows stay in memory until upisi applies them, which is what lets a generated run be
    // discarded without touching the table.
    IndGen->SetCachedUpdates(true);
    TempGen = NoviUpit(this, "TempGen");
    // An aggregate without grouping gives one row even when nothing matches, with ZADNJI null. A
    // parSVI of 1 makes the name condition true for any kind; 0 limits the search to parNAZIV.
    ZadnjaGeneracija =
        NoviUpit(this, "ZadnjaGeneracija",
                 {"select max(I.ind_datum) as ZADNJI", "from indikatori I, vrsteindikatora VI",
                  "where I.vrsteindikatora_indv_id = VI.indv_id", "and I.orgjedinice_org_id = :parORGJED",
                  "and ((upper(VI.indv_naziv) = upper(:parNAZIV)) or (1 = :parSVI))"},
                 {{"parORGJED"}, {"parNAZIV"}, {"parSVI", ftInteger}});
    for (TOCIQuery *q : {VInd, IndGen, TempGen, ZadnjaGeneracija})
        q->SetTransactionManager(DMIndikatori->TMIndikatori);
    DSIndik = NoviIzvor(this, "DSIndik", DMIndikatori->IndikQuery, false);
    DSVInd = NoviIzvor(this, "DSVInd", VInd, false);
    DSIndGen = NoviIzvor(this, "DSIndGen", IndGen, false);

    ListaPanel = NoviPanel(this, this, alClient, 0);
    TPanel *izbor = NoviPanel(this, ListaPanel, alTop, 34);
    CheckBox2 = new TCheckBox(this);
    CheckBox2->SetName("CheckBox2");
    CheckBox2->SetParent(izbor);
    CheckBox2->SetBounds(8, 9, 160, 17);
    CheckBox2->SetCaption("Samo &zadnja vrijednost");
    // Agrees with the parSVI value '0' that FormCreate sets. The click handler is attached further
    // down, so this assignment does not reopen the list.
    CheckBox2->SetChecked(true);
    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetName("CheckBox1");
    CheckBox1->SetParent(izbor);
    CheckBox1->SetBounds(190, 9, 120, 17);
    CheckBox1->SetCaption("&Izaberi indikator");
    dbcboVInd = new TDBLookupComboBox(this);
    dbcboVInd->SetName("dbcboVInd");
    dbcboVInd->SetParent(izbor);
    dbcboVInd->SetBounds(316, 6, 260, 21);
    dbcboVInd->SetHint("Indikator");
    dbcboVInd->SetShowHint(true);
    dbcboVInd->SetListSource(DSVInd);
    dbcboVInd->SetKeyField("INDV_ID");
    dbcboVInd->SetListField("INDV_NAZIV");
    TPanel *komande = NoviPanel(this, ListaPanel, alBottom, 34);
    btnGenerisi = dugme(this, komande, "btnGenerisi", "&Nove vrijednosti", 8, 120);
    btnVrsteind = dugme(this, komande, "btnVrsteind", "&Vrste indikatora", 136, 120);
    DBGrid1 = NovaTabela(this, ListaPanel, DSIndik,
                         {{"ORGJEDINICE_ORG_ID", "Org.jedinica VOZ", 100},
                          {"INDV_NAZIV", "Indikator", 180},
                          {"INDV_STAVKA", "Stavka indikatora", 180},
                          {"IND_VRIJEDNOST", "Vrijednost indikatora", 130},
                          {"IND_DATUM", "Datum", 80}});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetHint("Podaci o indikatorima");
    DBGrid1->SetShowHint(true);

    // Fills the same client area as ListaPanel, so just one of the two panels may be visible at a
    // time; btnGenerisiClick and naListu swap them.
    GenPanel = NoviPanel(this, this, alClient, 0);
    GenPanel->SetVisible(false);
    TPanel *tok = NoviPanel(this, GenPanel, alBottom, 34);
    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->SetName("ProgressBar1");
    ProgressBar1->SetParent(tok);
    ProgressBar1->SetBounds(8, 9, 250, 16);
    Button2 = dugme(this, tok, "Button2", "&Generiši", 270, 92);
    btnPrekini = dugme(this, tok, "btnPrekini", "Prek&ini", 366, 92);
    btnPrihvat = dugme(this, tok, "btnPrihvat", "&Prihvati", 462, 92);
    Button1 = dugme(this, tok, "Button1", "P&oništi", 558, 92);
    DBGrid2 = NovaTabela(this, GenPanel, DSIndGen,
                         {{"INDV_ID", "Indikator", 60},
                          {"INDV_NAZIV", "Naziv indikatora", 200},
                          {"INDV_STAVKA", "Stavka indikatora", 200},
                          {"INDV_TVRIJ", "Vrijednost", 130}});
    DBGrid2->SetName("DBGrid2");
    DBGrid2->SetAlign(alClient);
    DBGrid2->SetHint("Vrste indikatora i zadnje vrijednosti");
    DBGrid2->SetShowHint(true);

    isticanje_ = new TIsticanjeFokusa(this);

    CheckBox1->OnClick = [this](TObject *s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](TObject *s) { CheckBox2Click(s); };
    dbcboVInd->OnKeyUp = [this](TObject *s, WORD &k, TShiftState sh) { dbcboVIndKeyUp(s, k, sh); };
    // a choice made with the mouse is followed as one made with the keys
    dbcboVInd->OnClick = [this](TObject *s) { CheckBox1Click(s); };
    btnGenerisi->OnClick = [this](TObject *s) { btnGenerisiClick(s); };
    btnVrsteind->OnClick = [this](TObject *s) { btnVrsteindClick(s); };
    Button2->OnClick = [this](TObject *s) { Button2Click(s); };
    btnPrekini->OnClick = [this](TObject *s) { btnPrekiniClick(s); };
    btnPrihvat->OnClick = [this](TObject *s) { btnPrihvatClick(s); };
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// Covers a window freed without passing through FormClose. The highlighting may thus be removed
// more than once, after deactivation and after closing too.
TIndikatoriForm::~TIndikatoriForm() { isticanje_->Ukloni(); }

// Opens the list with the latest values and the choice of names, then enables the commands by the
// user's rights. An error in opening is logged and passed on, so the rest of the set-up is not
// reached.
void TIndikatoriForm::FormCreate(TObject *)
{
    SetMinTrackSize(724, 388);
    try {
        TOCIQuery *lista = DMIndikatori->IndikQuery;
        lista->Close();
        lista->ParamByName("parSVI")->SetAsString("0");
        lista->Open();
        VInd->Close();
        VInd->Open();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "FormCreate", e.Message, "");
        throw;
    }
    // With no kinds there is no key to select and the combo stays as it was.
    if (!VInd->IsEmpty())
        dbcboVInd->SetKeyValue(VInd->FieldByName("INDV_ID")->AsVariant());
    // The rights start as false, so the buttons are enabled just for what ProvjeriPrava grants.
    // Inserting or changing is enough for both; the right to delete plays no part.
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, "indikatori", unos, izmjena, brisanje);
    btnGenerisi->SetEnabled(unos || izmjena);
    btnVrsteind->SetEnabled(unos || izmjena);
}

void TIndikatoriForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TIndikatoriForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

// Closing during generation would free the window under the loop that is still using it, so the
// request becomes a request to stop and the user closes again afterwards.
void TIndikatoriForm::FormCloseQuery(TObject *, bool &CanClose)
{
    if (!GenerisanjeUToku)
        return;
    ZahtjevZaPrekid = true;  // the loop stops before its next kind; the window stays
    CanClose = false;
}

void TIndikatoriForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    ZatvoriDataSetove(this);  // the value list and the kinds with any new values not stored
    Action = caFree;
}

// Serves the value list and IndGen alike, as both have INDV_NAZIV. The filter text is renewed even
// when "Izaberi indikator" is off; SetFiltered alone decides whether it applies. Controls are
// disabled meanwhile so that the grid does not redraw between the two changes.
void TIndikatoriForm::filtriraj(TDataSet *dataSet)
{
    dataSet->DisableControls();
    // The name stands between quotation marks in the expression, hence the call to
    // TekstZaNavodnike; upper case on both sides makes the match ignore letter case.
    dataSet->SetFilter("UPPER(INDV_NAZIV) = UPPER('" + TekstZaNavodnike(dbcboVInd->Text()) + "')");
    dataSet->SetFiltered(CheckBox1->Checked());
    dataSet->EnableControls();
}

void TIndikatoriForm::CheckBox1Click(TObject *) { filtriraj(DMIndikatori->IndikQuery); }

void TIndikatoriForm::dbcboVIndKeyUp(TObject *, WORD &, TShiftState) { filtriraj(DMIndikatori->IndikQuery); }

// The parameter is read when the query opens, so the list is closed first. Ticked gives '0', the
// latest value of each kind; unticked gives '1', the whole history.
void TIndikatoriForm::CheckBox2Click(TObject *)
{
    TOCIQuery *lista = DMIndikatori->IndikQuery;
    lista->Close();
    lista->ParamByName("parSVI")->SetAsString(CheckBox2->Checked() ? "0" : "1");
    lista->Open();
}

void TIndikatoriForm::btnVrsteindClick(TObject *) { PrikaziFormu<TVrstIndikForm>("", true); }

// Looks up the last generation for this organisational unit, for the chosen name or, with the
// check box off, for all kinds. The three values go in the order of the query's parameters:
// parORGJED, parNAZIV, parSVI.
bool TIndikatoriForm::generisanoDanas()
{
    OtvoriZa(ZadnjaGeneracija, {SifraOrgJedinice, dbcboVInd->Text(), CheckBox1->Checked() ? 0 : 1});
    TField *zadnji = ZadnjaGeneracija->FieldByName("ZADNJI");
    // Null means nothing was generated yet. Otherwise the time of day is cut off: a value stored
    // on 14 May at 10:30 becomes 14 May 0:00, which still blocks generation on the 14th and no
    // longer on the 15th.
    const bool danas = !zadnji->IsNull() && Date() <= TDateTime(std::floor(double(zadnji->AsDateTime())));
    ZadnjaGeneracija->Close();
    return danas;
}

// Switches to the generation panel, unless today's values already exist. Nothing is computed here;
// that waits for Button2Click.
void TIndikatoriForm::btnGenerisiClick(TObject *)
{
    try {
        if (generisanoDanas()) {
            MessageDlg("Indikator(e) možete generisati najviše jednom dnevno !", mtWarning, {mbOK});
            return;
        }
        // Closing first drops values left from an earlier run, and filtering before opening limits
        // the run to the chosen name.
        IndGen->Close();
        filtriraj(IndGen);
        IndGen->Open();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "btnGenerisiClick", e.Message, "");
        throw;
    }
    btnPrekini->Hide();
    btnPrihvat->Hide();
    Button1->Show();
    ProgressBar1->SetPosition(0);
    ListaPanel->Hide();
    GenPanel->Show();
}

// Runs a generation from confirmation to result. The buttons, cursor and flag are restored after
// the catch, so they return to their idle state whether generisi finishes, is interrupted or
// fails.
void TIndikatoriForm::Button2Click(TObject *)
{
    btnPrihvat->Hide();
    // Cleared before each run; a request left from an interrupted one would otherwise end the new
    // loop before its first kind.
    ZahtjevZaPrekid = false;
    if (MessageDlg("Generisanje indikatora može potrajati. Jeste li sigurni da želite nastaviti?", mtConfirmation,
                   {mbYes, mbNo}) != mrYes)
        return;
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(IndGen->RecordCount());
    ProgressBar1->SetPosition(0);
    Button1->Hide();
    // The loop processes messages, so an enabled button could start a second run inside the first.
    Button2->SetEnabled(false);
    btnPrekini->Show();
    GenerisanjeUToku = true;
    Screen->SetCursor(crHourGlass);
    // Holds the error until the window is usable again; the message is shown as the last step,
    // after the new values are cancelled.
    String greska;
    try {
        generisi();
    } catch (const Exception &e) {
        greska = e.Message;
        ZapisiGreskuULog(Jedinica, "Button2Click", greska, TempGen->Name());
    }
    Screen->SetCursor(crDefault);
    GenerisanjeUToku = false;
    btnPrekini->Hide();
    Button2->SetEnabled(true);
    Button1->Show();
    ProgressBar1->SetPosition(0);
    // The flag is tested here and not just in the loop: a stop requested during the last kind also
    // discards the run, although every row was computed.
    if (ZahtjevZaPrekid || !greska.IsEmpty())
        IndGen->CancelUpdates();  // an unfinished run keeps none of its values
    else
        btnPrihvat->Show();
    // "&Generiši" lost the keyboard while it was disabled: the next step takes it
    TBitBtn *dalje = btnPrihvat->Visible() ? btnPrihvat : Button2;
    if (dalje->CanFocus())
        dalje->SetFocus();
    if (!greska.IsEmpty())
        MessageDlg(greska, mtError, {mbOK});
}

// Goes through the filtered kinds and stores each result in the cached row. An error in one kind's
// SQL leaves the loop at once and is handled by Button2Click.
void TIndikatoriForm::generisi()
{
    IndGen->First();
    while (!IndGen->Eof() && !ZahtjevZaPrekid) {
        // The kind's own SQL text is run through TempGen, and its result is kept as text.
        const String vrijednost = VrijednostUpita(TempGen, IndGen->FieldByName("INDV_SQLUPIT")->AsString());
        IndGen->Edit();
        IndGen->FieldByName("INDV_TVRIJ")->SetAsString(vrijednost);
        IndGen->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        // The date without time; upisi copies it to IND_DATUM, the column generisanoDanas later
        // checks.
        IndGen->FieldByName("SYSDATUM")->SetAsDateTime(Date());
        IndGen->Post();
        IndGen->Next();
        ProgressBar1->SetPosition(ProgressBar1->Position() + 1);
        Application->ProcessMessages();  // "Prek&ini" and a request to close are seen here
    }
}

// Sets the flag alone: the query being run is finished first, and the loop ends at its next test.
void TIndikatoriForm::btnPrekiniClick(TObject *) { ZahtjevZaPrekid = true; }

// Stores the accepted values and returns to the list. On failure the window returns there too,
// which closes IndGen with its cached values, and then the error goes on to the caller.
void TIndikatoriForm::btnPrihvatClick(TObject *)
{
    try {
        upisi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "btnPrihvatClick", e.Message, "");
        naListu();
        throw;
    }
    // Reopened to show the new rows; parSVI and the filter are not changed here.
    TOCIQuery *lista = DMIndikatori->IndikQuery;
    lista->Close();
    lista->Open();
    btnPrihvat->Hide();
    naListu();
}

// Writes the cached kinds and adds one value row per kind, all under one transaction. Database
// errors on a single row are reported and the loop continues, so one refused kind does not hold
// back the others.
void TIndikatoriForm::upisi()
{
    TDMIndikatori *dm = DMIndikatori;
    TOCIQuery *vrijednosti = dm->IndikatoriQuery;
    TJednaTransakcija transakcija(dm->TMIndikatori);
    // Sends the cached changes to the database within the open transaction; they become permanent
    // at Potvrdi.
    IndGen->ApplyUpdates();
    vrijednosti->Close();
    vrijednosti->Open();
    for (IndGen->First(); !IndGen->Eof(); IndGen->Next()) {
        try {
            vrijednosti->Append();
            vrijednosti->FieldByName("IND_ID")->SetAsFloat(dm->SIndik->GetNextValue());
            vrijednosti->FieldByName("ORGJEDINICE_ORG_ID")->SetAsString(SifraOrgJedinice);
            vrijednosti->FieldByName("VRSTEINDIKATORA_INDV_ID")
                ->SetAsVariant(IndGen->FieldByName("INDV_ID")->AsVariant());
            vrijednosti->FieldByName("IND_VRIJEDNOST")->SetAsVariant(IndGen->FieldByName("INDV_TVRIJ")->AsVariant());
            vrijednosti->FieldByName("IND_DATUM")->SetAsVariant(IndGen->FieldByName("SYSDATUM")->AsVariant());
            vrijednosti->FieldByName("SYSDATUM")->SetAsDateTime(Now());
            vrijednosti->Post();
            dm->SIndik->Refresh();
        } catch (const EOCINativeError &e) {
            // Drops the row that could not be posted, so the next Append starts from a new one.
            // ORA-00001 is Oracle's unique constraint error, here reported as a value already
            // generated.
            vrijednosti->Cancel();
            if (Pos("ORA-00001", e.Message) > 0)
                MessageDlg(
                    Format("Indikator %s je već generisan !! ", {IndGen->FieldByName("INDV_NAZIV")->AsString() + "-" +
                                                                 IndGen->FieldByName("INDV_STAVKA")->AsString()}),
                    mtWarning, {mbOK});
            else
                MessageDlg("Upis podatka u tabelu INDIKATORI nije moguć !! ", mtError, {mbOK});
        } catch (const EAbort &) {
            // EAbort is caught ahead of Exception, its base class, so that an abort leaves the
            // method before Potvrdi instead of being logged as a row's error.
            throw;
        } catch (const Exception &e) {
            vrijednosti->Cancel();
            ZapisiGreskuULog(Jedinica, "btnPrihvatClick", e.Message, "DataSet = " + vrijednosti->Name());
        }
    }
    // Reached after the whole loop, so the rows that were accepted are confirmed together with the
    // kinds' new values.
    transakcija.Potvrdi();
    // The cache is cleared after the commit; if the commit raises an error, the cached changes
    // have not yet been marked as stored.
    IndGen->CommitUpdates();
    vrijednosti->Close();
}

void TIndikatoriForm::Button1Click(TObject *) { naListu(); }

// The common way back from generation, used by "Poništi" and by both outcomes of accepting.
void TIndikatoriForm::naListu()
{
    IndGen->Close();  // with any new values not stored
    GenPanel->Hide();
    ListaPanel->Show();
}
