/*
 * Shows imported RAS files on three levels: files (T), their summaries (S) and the payments (P) of
 * a summary. A new current record on one level reaches the next through the data source's
 * OnDataChange, which closes the lower query and opens it again for the new key, so one move in T
 * runs down to P and the payer's name. The three level queries belong to DMFinance; the sums and
 * code lookups are the form's own. The checks compare a record's codes with the code lists and its
 * stated totals with the computed ones as displayed, so the sum queries must be open before a
 * check runs. A record that passes goes from flag 1 to flag 2 and is committed at once.
 */
#include "payers/PregledRas.h"

#include "codelists/DMObv.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/TransRacuni.h"
#include "payers/Obveznici.h"
#include "payers/RasFormat.h"
#include "payers/RasUvoz.h"
#include "platform/core/formatsettings.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

// The buttons that change nothing. navigator() gives a level these, and editing or deleting is
// added where it is wanted.
constexpr TButtonSet Kretanje{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};

// The level queries are fetched from the data module at each use and not kept in the form.
// DMFinance must therefore exist before the form is constructed, because the constructor already
// binds data sources to them.
TOCIQuery *TTip() { return DMFinance->QueryTTip; }
TOCIQuery *STip() { return DMFinance->QuerySTip; }
TOCIQuery *PTip() { return DMFinance->QueryPTip; }

// A closed data set counts as empty. Active is tested first, so IsEmpty is not asked of a closed
// one, and after a false result the caller may read fields of the current record.
bool prazan(TDataSet *d) { return !d->Active() || d->IsEmpty(); }

// A row or total that failed its check.
constexpr TColor BojaGreske = RGB(255, 225, 225);

// A sum or count of the file or of a summary record, the amounts shown as the rows' are.
void prikaziKaoIznos(TDataSet *d, const char *polje)
{
    // Runs from AfterOpen, when the result's fields exist. The amount has to print in the same
    // form as the record's own total, since promjenaS and the checks compare the two as text:
    // "1500" against "1.500,00 KM" would count as a difference.
    FormatSettings().CurrencyString = "KM";
    if (auto *iznos = dynamic_cast<TFloatField *>(d->FieldByName(polje)))
        iznos->SetCurrency(true);
}

// Builds a navigator limited to the movement buttons; a caller that allows more calls
// SetVisibleButtons again afterwards.
TFSDBNavigator *navigator(TComponent *owner, TWinControl *parent, TDataSource *izvor, int top)
{
    auto *n = new TFSDBNavigator(owner);
    n->SetParent(parent);
    n->SetBounds(8, top, 320, 40);
    n->SetFlat(true);
    n->SetCaptions(
        {"Prvi", "Preth.", "Naredni", "Zadnji", "Novi", "Briši", "Izmjene", "Prihvati", "Poništi", "Osvježi"});
    n->SetDataSource(izvor);
    n->SetVisibleButtons(Kretanje);
    return n;
}

// Builds a read-only field bound to one column. The label goes 15 pixels above it, so a field at
// top 62 has its label at 47; a null label makes none. The owner frees the control, so a caller
// with no later use for it can drop the pointer.
TDBEdit *polje(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor, const char *kolona,
               const char *labela, int left, int top, int width)
{
    if (labela)
        NovaLabela(owner, parent, labela, left, top - 15, width + 20);
    auto *e = new TDBEdit(owner);
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 21);
    e->SetDataSource(izvor);
    e->SetDataField(kolona);
    e->SetReadOnly(true);
    return e;
}

// The width follows the first character of the caption: "..." gives a 22 pixel button to stand
// beside a field, "Provjera" an 80 pixel one.
TSpeedButton *dugmeRas(TComponent *owner, TWinControl *parent, const char *ime, const char *natpis, const char *hint,
                       int left, int top)
{
    return NovoBrzoDugme(owner, parent, ime, natpis, hint, left, top, natpis[0] == '.' ? 22 : 80, 23);
}

// The colours of a row by its flag: 1 light red, 2 light blue, any other light green.
void obojiPoGresci(TDBGrid *grid, const char *polje, const TRect &rect, int kolona, TColumn *column,
                   TGridDrawState state)
{
    // Focused and selected cells keep the brush the grid has set, otherwise the flag colour would
    // hide the cursor.
    if (!state.Contains(gdFocused) && !state.Contains(gdSelected)) {
        // While a grid paints, its data set stands on the row being drawn, so this is that row's
        // flag and not the selected one's.
        const String greska = grid->DataSource()->DataSet()->FieldByName(polje)->AsString();
        grid->Canvas()->Brush()->SetColor(greska == String("1")   ? BojaGreske
                                          : greska == String("2") ? RGB(170, 213, 255)
                                                                  : RGB(223, 244, 215));
    }
    // Has to run for each cell, coloured or not: with DefaultDrawing off the grid leaves the
    // contents to this handler.
    grid->DefaultDrawColumnCell(rect, kolona, column, state);
}

}  // namespace

// Builds in order of dependence: queries, then data sources, then the controls bound to them. The
// data events are connected near the end because their handlers use the buttons, labels and sum
// fields made before them.
TRASFileForm::TRASFileForm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Pregled privremenih RAS tabela");
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(760);
    SetHeight(650);

    // A sum without grouping returns one row even for a file with no summaries, with count 0 and
    // an empty sum, so BROJS can be read after opening without a test for emptiness.
    QuerySumaT = NoviUpit(this, "QuerySumaT",
                          {"select sum(rass_iznosUkupno) as ukupnoS, count(*) as brojS from ras_file_s",
                           "where ras_file_t_rast_datotekaime = :imedat"},
                          {{"imedat"}});
    QuerySumaT->AfterOpen = [](TDataSet *d) { prikaziKaoIznos(d, "ukupnoS"); };
    // A summary is found by file name and sequence number together, so both parameters must come
    // from the same current T and S records.
    QuerySumaS = NoviUpit(this, "QuerySumaS",
                          {"select sum(rasp_uplataiznos) as ukupnoP, count(*) as brojP from ras_file_p",
                           "where ras_file_t_rast_datotekaime = :imedat and ras_file_s_rassredbroj = :redBroj"},
                          {{"imedat"}, {"redBroj", ftInteger}});
    QuerySumaS->AfterOpen = [](TDataSet *d) { prikaziKaoIznos(d, "ukupnoP"); };
    QueryObveznik =
        NoviUpit(this, "QueryObveznik", {"select obv_naziv from obveznici where obv_id = :obveznik"}, {{"obveznik"}});
    NoveProvjereSifaraRas(this, QuerySifBanke, QuerySifKantona, QuerySifOpcine, QueryVrstaPrihoda);
    // Payer and account are matched together, so an account registered to a different payer is not
    // found.
    QueryTRObv = NoviUpit(this, "QueryTRObv",
                          {"select obvtr_id, obvtr_racun, banke_ban_id from obvtransracuni",
                           "where obveznici_obv_id = :obveznik and obvtr_racun = :racun"},
                          {{"obveznik"}, {"racun"}});
    // the organisation's kind in one language, whatever the operator's
    QueryBudzOrg = NoviUpit(this, "QueryBudzOrg", {"select budz_vrsta_h as jezik from budzorg where budz_id = :organ"},
                            {{"organ"}});
    // Marks the payments of the file that share this payer and account, whichever summary they
    // belong to. If three payments have the same pair, one successful recheck sets flag 2 on all
    // three.
    UpdateRasP = NoviUpit(this, "UpdateRasP",
                          {"update ras_file_p set rasp_greska = 2", "where ras_file_t_rast_datotekaime = :parDatoteka",
                           "and rasp_obveznici_id = :parObveznik and rasp_transracunpos = :parRacun"},
                          {{"parDatoteka"}, {"parObveznik"}, {"parRacun"}});
    // Puts the update under the same transaction manager that TihaProvjeraP commits, so that
    // commit covers it.
    UpdateRasP->SetTransactionManager(DataModule1->TMZozizoviv);

    DSTTip = NoviIzvor(this, "DSTTip", TTip(), false);
    DSSTip = NoviIzvor(this, "DSSTip", STip(), false);
    DSPTip = NoviIzvor(this, "DSPTip", PTip(), false);
    DSSumaT = NoviIzvor(this, "DSSumaT", QuerySumaT, false);
    DSSumaS = NoviIzvor(this, "DSSumaS", QuerySumaS, false);

    // --- the file ---
    TPanel *t = NoviPanel(this, this, alTop, 122);
    DBNavigatorT = navigator(this, t, DSTTip, 4);
    // the main window's plain F keys act on the payments, the one level that is edited; Shift
    // with them on the summaries, Ctrl on the files
    DBNavigatorT->Tag = 2;
    polje(this, t, "dbeDatoteka", DSTTip, "RAST_DATOTEKAIME", "Datoteka", 8, 62, 100);
    polje(this, t, "dbeTipZapisa", DSTTip, "RAST_TIPZAPISA", "Tip", 116, 62, 30);
    dbeBanka = polje(this, t, "dbeBanka", DSTTip, "RAST_BANKE_ID", "Banka", 154, 62, 50);
    dbeKanton = polje(this, t, "dbeKanton", DSTTip, "RAST_KANTONI_ID", "Kanton", 212, 62, 50);
    GroupBoxT = NovaGrupa(this, t, "Ukupno prikupljeno za importovanu datoteku", 336, 4, 404, 112);
    dbeUkupnoT = polje(this, GroupBoxT, "dbeUkupnoT", DSTTip, "RAST_IZNOSUKUPNO", "Prema zapisu", 10, 40, 180);
    dbeIzracunatoT = polje(this, GroupBoxT, "dbeIzracunatoT", DSSumaT, "UKUPNOS", "Izracunato", 210, 40, 180);
    dbeBrojS = polje(this, GroupBoxT, "dbeBrojS", DSTTip, "RAST_BROJSUMZAPISA", "Broj S zapisa", 10, 82, 60);
    dbeIzracunatBrojS = polje(this, GroupBoxT, "dbeIzracunatBrojS", DSSumaT, "BROJS", nullptr, 210, 82, 60);
    SpdBtnProvjeri = dugmeRas(this, t, "SpdBtnProvjeri", "Provjera", "Provjera ispravnosti podataka", 8, 92);

    // --- the summaries ---
    TPanel *s = NoviPanel(this, this, alTop, 186, 122);
    DBNavigatorS = navigator(this, s, DSSTip, 4);
    DBNavigatorS->Tag = 1;
    DBGridS = NovaTabela(this, s, DSSTip,
                         {{"RASS_REDBROJ", "R.br.", 36},
                          {"RASS_OPCINE_ID", "Općina", 46},
                          {"RASS_VRSTEPRIHODA_ID", "Vrsta prihoda", 80},
                          {"RASS_IZNOSUKUPNO", "Ukupno", 110},
                          {"RASS_BROJDETZAPISA", "Broj P", 46},
                          {"RASS_GRESKA", "Greška", 44}});
    DBGridS->SetBounds(8, 48, 420, 132);
    lblBrojS = NovaLabela(this, s, "", 440, 8, 120);
    dbeOpcina = polje(this, s, "dbeOpcina", DSSTip, "RASS_OPCINE_ID", "Općina", 440, 48, 50);
    dbeVrstaPrihoda = polje(this, s, "dbeVrstaPrihoda", DSSTip, "RASS_VRSTEPRIHODA_ID", "Vrsta prihoda", 500, 48, 70);
    GroupBoxS = NovaGrupa(this, s, "Ukupno primljeno za Sumarni zapis S", 436, 76, 304, 104);
    dbeUkupnoS = polje(this, GroupBoxS, "dbeUkupnoS", DSSTip, "RASS_IZNOSUKUPNO", "Prema zapisu", 10, 36, 130);
    dbeIzracunatoS = polje(this, GroupBoxS, "dbeIzracunatoS", DSSumaS, "UKUPNOP", "Izracunato", 150, 36, 130);
    dbeBrojP = polje(this, GroupBoxS, "dbeBrojP", DSSTip, "RASS_BROJDETZAPISA", "Broj P zapisa", 10, 76, 60);
    dbeIzracunatBrojP = polje(this, GroupBoxS, "dbeIzracunatBrojP", DSSumaS, "BROJP", nullptr, 150, 76, 60);
    SpdBtnProvjeriS = dugmeRas(this, s, "SpdBtnProvjeriS", "Provjera", "Provjera ispravnosti podataka", 660, 4);

    // --- the payments ---
    TPanel *p = NoviPanel(this, this, alClient, 0);
    DBNavigatorP = navigator(this, p, DSPTip, 4);
    // Payments can be corrected but not added or deleted here, which leaves the number of P
    // records as imported.
    DBNavigatorP->SetVisibleButtons(Kretanje + TButtonSet{nbEdit, nbPost, nbCancel});
    DBGridP = NovaTabela(this, p, DSPTip,
                         {{"RASP_REDBROJ", "R.br.", 36},
                          {"RASP_OBVEZNICI_ID", "Obveznik", 100},
                          {"RASP_POSILJAOCIME", "Pošiljalac", 150},
                          {"RASP_UPLATAIZNOS", "Iznos", 100},
                          {"RASP_TRANSRACUNPOS", "Račun pošiljaoca", 120},
                          {"RASP_UPLATADATUM", "Datum uplate", 80},
                          {"RASP_BUDZETSKAORG", "Budž. org.", 60},
                          {"RASP_GRESKA", "Greška", 44}});
    DBGridP->SetBounds(8, 48, 732, 150);
    dbeObveznik = polje(this, p, "dbeObveznik", DSPTip, "RASP_OBVEZNICI_ID", "Obveznik", 8, 220, 110);
    // Undoes the read-only setting made by polje(), so that the clerk can correct the payer's
    // number in the payment.
    dbeObveznik->SetReadOnly(false);
    SpeedButton6 = dugmeRas(this, p, "SpeedButton6", "...", "Unos obveznika iz uplate", 120, 219);
    editNazivObveznika = new TEdit(this);
    editNazivObveznika->SetName("editNazivObveznika");
    editNazivObveznika->SetParent(p);
    editNazivObveznika->SetBounds(146, 220, 260, 21);
    editNazivObveznika->SetReadOnly(true);
    editNazivObveznika->SetTabStop(false);
    dbeRacunPosiljaoca =
        polje(this, p, "dbeRacunPosiljaoca", DSPTip, "RASP_TRANSRACUNPOS", "Račun pošiljaoca", 420, 220, 130);
    SpeedButton17 = dugmeRas(this, p, "SpeedButton17", "...", "Unos računa obveznika iz uplate", 552, 219);
    dbeUplatniRacun = polje(this, p, "dbeUplatniRacun", DSPTip, "RASP_UPLATNIRACUN", "Uplatni račun", 8, 262, 130);
    dbeBudzetskaOrg = polje(this, p, "dbeBudzetskaOrg", DSPTip, "RASP_BUDZETSKAORG", "Budžetska org.", 150, 262, 70);
    SpdBtnProvjeriP = dugmeRas(this, p, "SpdBtnProvjeriP", "Provjera", "Provjera ispravnosti podataka", 660, 4);

    // Default drawing is switched off so that the handler can set the row colour before the cell
    // is painted.
    DBGridS->DefaultDrawing = false;
    DBGridS->OnDrawColumnCell = [this](TObject *, const TRect &r, int k, TColumn *c, TGridDrawState st) {
        obojiPoGresci(DBGridS, "RASS_GRESKA", r, k, c, st);
    };
    DBGridP->DefaultDrawing = false;
    DBGridP->OnDrawColumnCell = [this](TObject *, const TRect &r, int k, TColumn *c, TGridDrawState st) {
        obojiPoGresci(DBGridP, "RASP_GRESKA", r, k, c, st);
    };
    // A null field means the record as a whole may have changed; a field is passed when just its
    // value was edited. Without this test, an edit in one field would close and reopen the lower
    // levels. The same holds for the next two handlers.
    DSTTip->OnDataChange = [this](TObject *, TField *f) {
        if (!f)
            promjenaT();
    };
    DSSTip->OnDataChange = [this](TObject *, TField *f) {
        if (!f)
            promjenaS();
    };
    DSPTip->OnDataChange = [this](TObject *, TField *f) {
        if (!f)
            promjenaP();
    };
    // Typing a payer's number does not pass the null-field test above, so the name is looked up
    // from the field's own change event.
    dbeObveznik->OnChange = [this](TObject *) { nazivObveznika(); };
    SpdBtnProvjeri->OnClick = [this](TObject *s) { SpdBtnProvjeriClick(s); };
    SpdBtnProvjeriS->OnClick = [this](TObject *s) { SpdBtnProvjeriSClick(s); };
    SpdBtnProvjeriP->OnClick = [this](TObject *s) { SpdBtnProvjeriPClick(s); };
    SpeedButton6->OnClick = [this](TObject *s) { SpeedButton6Click(s); };
    SpeedButton17->OnClick = [this](TObject *s) { SpeedButton17Click(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
}

// The key of the current file, which the queries of the lower levels take as their file parameter.
// TTip must be open and standing on a record.
String TRASFileForm::kljuc() const { return TTip()->FieldByName("RAST_DATOTEKAIME")->AsString(); }

void TRASFileForm::FormCreate(TObject *)
{
    SetMinTrackSize(719, 538);
    // Without a connection the window stays empty: nothing is opened, and the data handlers treat
    // closed queries as empty.
    if (!DataModule1 || !DataModule1->DBZozizoviv->GetConnected())
        return;
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, "RAS_FILE_T", unos, izmjena, brisanje);
    // The right to delete adds the delete, post and cancel buttons for files; without it the
    // navigator keeps to movement.
    if (brisanje)
        DBNavigatorT->SetVisibleButtons(Kretanje + TButtonSet{nbDelete, nbPost, nbCancel});
    // The query is shared and may still be open from earlier use, so it is closed first to read
    // the files afresh. Opening it starts the chain: promjenaT opens the summaries, and promjenaS
    // the payments.
    TTip()->Close();
    TTip()->Open();
    ZapisiPodatkeULog(JedinicaRas, "FormCreate", "Forma TRASFileForm je kreirana.");
}

void TRASFileForm::FormActivate(TObject *)
{
    // The clerk may be coming back from the payer window, where the missing payer has just been
    // saved. A payment still flagged 1 is therefore checked again without messages.
    if (prazan(PTip()))
        return;
    if (PTip()->FieldByName("RASP_GRESKA")->AsString() == String("1"))
        TihaProvjeraP();
    // TihaProvjeraP writes by a separate SQL statement, which the open query does not notice; the
    // refresh brings the new flags and colours into the grid.
    PTip()->Refresh();
}

void TRASFileForm::FormClose(TObject *, TCloseAction &Action)
{
    ZapisiPodatkeULog(JedinicaRas, "FormClose", "Forma TRASFileForm je zatvorena.");
    // Closing destroys the form, and that in turn runs FormDestroy.
    Action = caFree;
}

void TRASFileForm::FormDestroy(TObject *)
{
    // These three can stay open between events. The other lookups are closed by the checks right
    // after each use.
    for (TOCIQuery *q : {QuerySumaT, QuerySumaS, QueryObveznik})
        q->Close();
    ZatvoriDataSetove(this);
}

void TRASFileForm::Pozicioniraj(const String &k)
{
    // With a partial key and case ignored, the first name that begins with the key is taken: "ab1"
    // would also stop at "AB12". When nothing matches, the current record stays as it was.
    if (TTip()->Active())
        TTip()->Locate("RAST_DATOTEKAIME", Variant(k), {loCaseInsensitive, loPartialKey});
}

// T moved: its summaries.
void TRASFileForm::promjenaT()
{
    // The summaries are closed before anything else, so with no current file the list does not go
    // on showing those of the previous one.
    TOCIQuery *s = STip();
    s->Close();
    const bool imaT = !prazan(TTip());
    // The check is offered just for a record flagged 1; setting the flag to 2 takes the button
    // away again.
    SpdBtnProvjeri->SetVisible(imaT && TTip()->FieldByName("RAST_GRESKA")->AsString() == String("1"));
    if (!imaT)
        return;
    // The key is set while the query is closed, and opening it then brings promjenaS into play.
    s->ParamByName("IMEDAT")->SetAsString(kljuc());
    s->Open();
}

// S moved: its payments and the file's sums.
void TRASFileForm::promjenaS()
{
    // Payments of the previous summary are dropped first; they are opened again at the end if
    // there is a current summary.
    TOCIQuery *p = PTip();
    p->Close();
    QuerySumaT->Close();
    const bool imaS = !prazan(STip());
    SpdBtnProvjeriS->SetVisible(imaS && STip()->FieldByName("RASS_GRESKA")->AsString() == String("1"));
    if (prazan(TTip()))
        return;
    // Has to come before the label and the comparison below, which read the count and the computed
    // fields from this query.
    OtvoriZa(QuerySumaT, {kljuc()});
    // Reads as position and count: the third of twelve summaries gives "3 od 12", the number being
    // the record's own sequence number.
    lblBrojS->SetCaption(imaS ? STip()->FieldByName("RASS_REDBROJ")->AsString() + " od " +
                                    QuerySumaT->FieldByName("BROJS")->AsString()
                              : String());
    // Compares displayed text, so amounts are equal when they print alike. Both the total and the
    // number of summaries must agree, or the box is coloured.
    const bool slaze = dbeUkupnoT->Text() == dbeIzracunatoT->Text() && dbeBrojS->Text() == dbeIzracunatBrojS->Text();
    // a mismatch takes the colour of a failed row: the desk's inactive caption text is a button face
    GroupBoxT->SetColor(slaze ? clBtnFace : BojaGreske);
    // A file without summaries still has its sums computed and its box coloured; it just has no
    // payments to open.
    if (!imaS)
        return;
    p->ParamByName("IMEDAT")->SetAsString(kljuc());
    p->ParamByName("REDBROJ")->SetAsInteger(STip()->FieldByName("RASS_REDBROJ")->AsInteger());
    p->Open();
}

// P moved: the summary's sums, and the payment's payer.
void TRASFileForm::promjenaP()
{
    QuerySumaS->Close();
    const bool imaP = !prazan(PTip());
    SpdBtnProvjeriP->SetVisible(imaP && PTip()->FieldByName("RASP_GRESKA")->AsString() == String("1"));
    // Depends on the summary and not on the payment, so a summary with no payments still shows a
    // computed count of 0 beside the stated one.
    if (!prazan(STip()))
        OtvoriZa(QuerySumaS, {kljuc(), STip()->FieldByName("RASS_REDBROJ")->AsInteger()});
    nazivObveznika();
}

void TRASFileForm::nazivObveznika()
{
    String naziv;
    // Takes the number from the edit field and not from the record, so the name follows the typing
    // before the payment is posted.
    if (!prazan(PTip()))
        ProcitajNazive(QueryObveznik, {dbeObveznik->Text()}, {{"OBV_NAZIV", &naziv}});
    editNazivObveznika->SetText(naziv);
    // An empty name means the payer was not found. Accounts can be entered only for a payer that
    // exists, so the button waits for a name.
    SpeedButton17->SetEnabled(!naziv.IsEmpty());
}

// Returns false in both modes, so that a check can report and fail in one return statement. In
// silent mode neither the focus nor the screen is touched.
bool TRASFileForm::greskaSifre(bool sPorukama, TDBEdit *polje, const char *naziv)
{
    if (sPorukama) {
        // SetFocus raises an error on a control that cannot take the focus, for example in a
        // hidden or disabled parent.
        if (polje->CanFocus())
            polje->SetFocus();
        MessageDlg(Format("Greska - vrijednost u polju %s je neispravna!", {String(naziv)}), mtError, {mbOK});
    }
    return false;
}

// The two codes of a T or S record in their lists, then its total and count against those of its
// items (S or P), as the window shows them; the first failure ends the check.
bool TRASFileForm::provjeraZbirnog(bool sPorukama, std::initializer_list<TSifraZapisa> sifre, TDBEdit *ukupno,
                                   TDBEdit *izracunato, TDBEdit *broj, TDBEdit *izracunatBroj, const char *zapis,
                                   const char *stavke)
{
    // Codes are tested in the order given, so for a file a wrong bank is reported before a wrong
    // canton, and the totals are not looked at until both codes are found.
    for (const TSifraZapisa &sifra : sifre) {
        const bool postoji = OtvoriZa(sifra.Upit, {sifra.Polje->Text()});
        sifra.Upit->Close();
        if (!postoji)
            return greskaSifre(sPorukama, sifra.Polje, sifra.Naziv);
    }
    // Puts the cursor in the stated value, the one read from the record, and returns false for the
    // caller to pass on.
    const auto razlika = [&](TDBEdit *polje, const char *format) {
        if (polje->CanFocus())
            polje->SetFocus();
        MessageDlg(Format(format, {String(zapis), String(stavke)}), mtError, {mbOK});
        return false;
    };
    // Both sides are the texts on screen, so the result holds for the current record only while
    // its sum query is open. An amount difference is reported before a difference in the number of
    // items.
    if (ukupno->Text() != izracunato->Text())
        return razlika(ukupno, "Iznos u sumarnom zapisu %s nije jednak sumi iznosa stavki %s");
    if (broj->Text() != izracunatBroj->Text())
        return razlika(broj, "Broj stavki u sumarnom zapisu %s nije jednak ukupnom broju stavki %s");
    return true;
}

// Relies on promjenaS having opened QuerySumaT for the current file, which fills the computed
// total and count.
bool TRASFileForm::ProvjeraT(bool sPorukama)
{
    return provjeraZbirnog(sPorukama,
                           {{QuerySifBanke, dbeBanka, "SIFRA BANKE"}, {QuerySifKantona, dbeKanton, "SIFRA KANTONA"}},
                           dbeUkupnoT, dbeIzracunatoT, dbeBrojS, dbeIzracunatBrojS, "T", "S");
}

// Relies on promjenaP having opened QuerySumaS for the current summary.
bool TRASFileForm::ProvjeraS(bool sPorukama)
{
    return provjeraZbirnog(
        sPorukama, {{QuerySifOpcine, dbeOpcina, "SIFRA OPCINE"}, {QueryVrstaPrihoda, dbeVrstaPrihoda, "VRSTA PRIHODA"}},
        dbeUkupnoS, dbeIzracunatoS, dbeBrojP, dbeIzracunatBrojP, "S", "P");
}

// Checks the payer, then the account, then the budget organisation, and stops at the first
// failure. It reads the record's fields and not the edits, so the caller must make sure there is a
// current payment.
bool TRASFileForm::ProvjeraP(bool sPorukama)
{
    const String obveznik = PTip()->FieldByName("RASP_OBVEZNICI_ID")->AsString();
    const String racun = PTip()->FieldByName("RASP_TRANSRACUNPOS")->AsString();
    const String organ = Trim(PTip()->FieldByName("RASP_BUDZETSKAORG")->AsString());
    const bool postoji = OtvoriZa(QueryObveznik, {obveznik});
    QueryObveznik->Close();
    if (!postoji)
        return greskaSifre(sPorukama, dbeObveznik, "JMB OBVEZNIKA");
    // An account of sixteen zeros is passed over without a lookup. Such a payment, with a known
    // payer and no organisation, passes the check.
    if (racun != String("0000000000000000")) {
        const bool njegov = OtvoriZa(QueryTRObv, {obveznik, racun});
        QueryTRObv->Close();
        if (!njegov)
            return greskaSifre(sPorukama, dbeRacunPosiljaoca, "RAČUN POŠILJAOCA");
    }
    // The organisation is optional. The value was trimmed above, so a field holding just spaces
    // counts as not given.
    if (!organ.IsEmpty()) {
        const bool ima = OtvoriZa(QueryBudzOrg, {organ});
        QueryBudzOrg->Close();
        if (!ima)
            return greskaSifre(sPorukama, dbeBudzetskaOrg, "BUDŽETSKA ORGANIZACIJA");
    }
    return true;
}

// A row that passed its check again: flag 2, posted and committed at once.
void TRASFileForm::oznaciIspravan(TDataSet *red, const char *polje)
{
    MessageDlg("Podaci u slogu su ispravni", mtInformation, {mbOK});
    red->Edit();
    // Flag 2 turns the row light blue in the summary and payment grids, and its check button is
    // hidden.
    red->FieldByName(polje)->SetAsInteger(2);
    red->Post();
    DataModule1->TMZozizoviv->Commit();
}

void TRASFileForm::SpdBtnProvjeriClick(TObject *)
{
    if (!prazan(TTip()) && ProvjeraT(true))
        oznaciIspravan(TTip(), "RAST_GRESKA");
}

void TRASFileForm::SpdBtnProvjeriSClick(TObject *)
{
    if (!prazan(STip()) && ProvjeraS(true))
        oznaciIspravan(STip(), "RASS_GRESKA");
}

void TRASFileForm::SpdBtnProvjeriPClick(TObject *)
{
    // The emptiness test must stay first, since ProvjeraP reads the fields of the current payment.
    if (!prazan(PTip()) && ProvjeraP(true))
        oznaciIspravan(PTip(), "RASP_GRESKA");
}

// Rechecks the current payment without messages; on failure the flag stays at 1. Both callers
// first make sure that a payment exists and is flagged 1, and refresh PTip afterwards, because the
// update goes past the open query.
void TRASFileForm::TihaProvjeraP()
{
    if (!ProvjeraP(false))
        return;
    UpdateRasP->ParamByName("parDatoteka")->SetAsString(kljuc());
    UpdateRasP->ParamByName("parObveznik")->SetAsString(PTip()->FieldByName("RASP_OBVEZNICI_ID")->AsString());
    UpdateRasP->ParamByName("parRacun")->SetAsString(PTip()->FieldByName("RASP_TRANSRACUNPOS")->AsString());
    UpdateRasP->ExecSQL();
    DataModule1->TMZozizoviv->Commit();
}

// A new payer from the payment, completed and saved by the clerk in the payer window.
void TRASFileForm::SpeedButton6Click(TObject *)
{
    if (prazan(PTip()))
        return;
    const String obveznik = PTip()->FieldByName("RASP_OBVEZNICI_ID")->AsString();
    const String ime = PTip()->FieldByName("RASP_POSILJAOCIME")->AsString();
    TObvezniciForm *forma = PrikaziFormu<TObvezniciForm>("", true);
    forma->DBNavigator1->BtnClick(nbInsert);
    TDataSet *d = DMObv->ObvezniciQuery;
    // The insert may not have taken place. Assigning fields outside an edit state raises an error,
    // so nothing is filled in then.
    if (d->State() != dsInsert)
        return;
    // The number and name come from the payment; the rest are fixed starting values for the clerk
    // to complete. Nothing is posted here, so cancelling in the payer window discards the record.
    for (auto [polje, vrijednost] : {std::pair<const char *, String>{"OBV_ID", obveznik},
                                     {"OBV_NAZIV", ime},
                                     {"OBV_MZZO", "1"},
                                     {"OBV_RB", "0000000000"},
                                     {"VRSTEOBV_VOB_ID", "NN"},
                                     {"OBV_SKRN", "XXXXXX"},
                                     {"DJELATNOSTI_DJE_ID", "00"}})
        d->FieldByName(polje)->SetAsString(vrijednost);
}

void TRASFileForm::SpeedButton17Click(TObject *)
{
    if (prazan(PTip()))
        return;
    PrikaziTransRacuneObveznika(PTip()->FieldByName("RASP_OBVEZNICI_ID")->AsString(),
                                PTip()->FieldByName("RASP_TRANSRACUNPOS")->AsString());
    // The payment may have failed just because its account was not registered to the payer, so it
    // is checked again once the accounts window has been called.
    if (PTip()->FieldByName("RASP_GRESKA")->AsString() == String("1"))
        TihaProvjeraP();
    PTip()->Refresh();
}

// Shows the window and then moves it to the given file. The order matters: FormCreate has to have
// opened the files before Pozicioniraj can search them, and without a connection the search is
// left out.
void PrikaziRasDatoteku(const String &datoteka)
{
    TRASFileForm *forma = PrikaziFormu<TRASFileForm>("", true);
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected())
        forma->Pozicioniraj(KljucDatoteke(datoteka));
}
