// The disputed payments' window: its controls, the payments following the current header, and
// the names and banks beside the codes and accounts.
#include "payers/UplatDop1.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

constexpr int L = 150;  // the boxes of the left column, right of their labels
constexpr int D = 470;  // the boxes of the right column

// The bank of a fund's account (QueryBanka1) or of a payer's (QueryBankaObv).
String bankaRacuna(TOCIQuery *upit, const String &racun)
{
    String banka;
    // One key goes in and one column comes out: the ban_naziv found for the account is written
    // through the pointer into `banka`, which starts empty.
    ProcitajNazive(upit, {racun}, {{"ban_naziv", &banka}});
    return banka;
}

}  // namespace

// The order matters: the sources come first because the boxes bind to them, then the controls, and
// the handlers last because they use the controls.
TUplatDop1Form::TUplatDop1Form(TComponent *AOwner) : TForm(AOwner)
{
    SetName("UplatDop1Form");
    SetCaption("Sporne uplate doprinosa");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(800);
    SetHeight(620);

    // Both sources stand over queries of DMFinance, so that module has to exist before the window
    // is created.
    DSIzvodHead = NoviIzvor(this, "DSIzvodHead", Zaglavlje(), false);
    DSStavkeIzvod = NoviIzvor(this, "DSStavkeIzvod", Stavke(), false);
    gradiZaglavlje();
    gradiStavke();
    isticanje_ = new TIsticanjeFokusa(this);

    // Nothing is hooked up until here, so a change fired while the window is being built cannot
    // reach a handler whose label or name box does not exist yet.
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *) { isticanje_->Instaliraj(); };
    OnDeactivate = [this](TObject *) { isticanje_->Ukloni(); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    DSStavkeIzvod->OnDataChange = [this](TObject *s, TField *f) { DSStavkeIzvodDataChange(s, f); };
    // This box doubles as the signal that the header moved: a new statement number in it makes the
    // handler read that statement's payments.
    DBEBrIzvoda->OnChange = [this](TObject *s) { DBEBrIzvodaChange(s); };
    DBSifOrgJed->OnChange = [this](TObject *s) { DBSifOrgJedChange(s); };
    DBEUplatniRacun->OnChange = [this](TObject *s) { DBEUplatniRacunChange(s); };
    DBSifObv->OnChange = [this](TObject *s) { DBSifObvChange(s); };
    DBESifOpcina->OnChange = [this](TObject *s) { DBESifOpcinaChange(s); };
    DBERacunObv->OnChange = [this](TObject *s) { DBERacunObvChange(s); };
}

TUplatDop1Form::~TUplatDop1Form() = default;

// The query belongs to the data module, not to the window: opening, closing or moving it here does
// so for any other user of it too.
TOCIQuery *TUplatDop1Form::Zaglavlje() const { return DMFinance->QueryIzvodHead; }

TOCIQuery *TUplatDop1Form::Stavke() const { return DMFinance->QueryUplataDoprinosa; }

// --- building ---------------------------------------------------------------------------------

// The boxes show only: typing starts no edit, but they stay in the tab order for reading.
TDBEdit *TUplatDop1Form::polje(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
                               const char *kolona, int left, int top, int width)
{
    TDBEdit *e = NovoPolje(this, parent, ime, izvor, kolona, left, top, width);
    e->SetReadOnly(true);
    // The label's place follows from the column. A box at L = 150 gets a label from 8, 140 wide,
    // ending at 148; one at D = 470 gets it from 330, 136 wide, ending at 466. A box at another
    // position is treated as right column.
    if (labela)
        NovaLabela(this, parent, labela, left == L ? 8 : left - 140, top + 3, left == L ? 140 : 136)
            ->SetFocusControl(e);
    return e;
}

TEdit *TUplatDop1Form::naziv(TWinControl *parent, const char *ime, int left, int top, int width)
{
    // Not bound to a field: the text is set by the change handler of the code or account box
    // beside it.
    auto *e = new TEdit(this);
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 21);
    return SamoPrikaz(e);
}

void TUplatDop1Form::gradiZaglavlje()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSIzvodHead, "DBNavigator3", "ImageZaglavlje");
    DBNavigator3 = komande.Navigator;

    TPanel *panel = NoviPanel(this, this, alTop, 140, 44);
    TGroupBox *g = NovaGrupa(this, panel, "Zaglavlje izvoda ", 4, 2, 784, 134);
    DBSifOrgJed = polje(g, DSIzvodHead, "Organizaciona jedinica", "DBSifOrgJed", "orgjedinice_orgjed_id", L, 18, 60);
    EditOrgJed = naziv(g, "EditOrgJed", L + 66, 18, 250);
    DBEBrIzvoda = polje(g, DSIzvodHead, "Br.izvoda / naziv datoteke", "DBEBrIzvoda", "izv_broj", L, 44, 120);
    DBEDatumIzvoda = polje(g, DSIzvodHead, "Datum izvoda / datoteke", "DBEDatumIzvoda", "izv_izvoddatum", D, 44, 84);
    DBEUplatniRacun = polje(g, DSIzvodHead, "Uplatni račun", "DBEUplatniRacun", "IZV_TRANSRACUNZZO", L, 70, 150);
    EditBanka = naziv(g, "EditBanka", L + 156, 70, 160);
    DBENaTeret = polje(g, DSIzvodHead, "Na teret", "DBENaTeret", "izv_iznosdug", L, 96, 120);
    DBEUKorist = polje(g, DSIzvodHead, "U korist", "DBEUKorist", "izv_iznospot", D, 96, 120);

    // The three counts pass no label and place their own, since two of them share a line. By the
    // rule in polje, the label of the box at D + 240 = 710 would start at 570 and cover the Uplate
    // box, which runs from 580 to 620.
    DBEStavUkupno = polje(g, DSIzvodHead, nullptr, "DBEStavUkupno", "izv_brojstavki", D + 110, 18, 40);
    NovaLabela(this, g, "Broj stavki: ukupno", D, 21, 108)->SetFocusControl(DBEStavUkupno);
    DBEStavUplate = polje(g, DSIzvodHead, nullptr, "DBEStavUplate", "izv_brojpot", D + 110, 70, 40);
    NovaLabela(this, g, "Uplate", D + 66, 73, 42)->SetFocusControl(DBEStavUplate);
    DBEStavIsplate = polje(g, DSIzvodHead, nullptr, "DBEStavIsplate", "izv_brojdug", D + 240, 70, 40);
    NovaLabela(this, g, "Isplate", D + 196, 73, 42)->SetFocusControl(DBEStavIsplate);
}

void TUplatDop1Form::gradiStavke()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSStavkeIzvod, "DBNStavke2", "ImageStavke");
    // Panels aligned to the top stack by their Top. The header panel starts at 44 and is 140 high,
    // so it ends at 184, where this one belongs; the payments panel follows at 184 + 44 = 228.
    // Change one height and the later positions have to move with it.
    komande.Panel->SetTop(184);
    DBNStavke2 = komande.Navigator;
    DBNStavke2->Tag = 1;  // Shift with the F keys

    TPanel *panel = NoviPanel(this, this, alTop, 190, 228);
    TGroupBox *g = NovaGrupa(this, panel, "Stavke izvoda", 4, 2, 784, 184);
    DBSifObv = polje(g, DSStavkeIzvod, "Komitent", "DBSifObv", "komitenti_kom_id", L, 18, 110);
    EditObveznik = naziv(g, "EditObveznik", L + 116, 18, 340);
    DBENazivObv = polje(g, DSStavkeIzvod, "Naziv obveznika", "DBENazivObv", "STAV_NAZIVOBV", L, 44, 300);
    DBEPeriodOd = polje(g, DSStavkeIzvod, "Period plaćanja od", "DBEPeriodOd", "stav_periodod", L, 70, 84);
    DBEPeriodDo = polje(g, DSStavkeIzvod, "do", "DBEPeriodDo", "stav_perioddo", D, 70, 84);
    DBEPotrazuje = polje(g, DSStavkeIzvod, "Potražuje", "DBEPotrazuje", "stav_iznospot", L, 96, 120);
    DBEDuguje = polje(g, DSStavkeIzvod, "Duguje", "DBEDuguje", "stav_iznosdug", D, 96, 120);
    DBEPozNaBroj = polje(g, DSStavkeIzvod, "Poziv na broj ", "DBEPozNaBroj", "stav_pozivnabroj", L, 122, 120);
    DBEVrstaPrihoda = polje(g, DSStavkeIzvod, "Vrsta prihoda", "DBEVrstaPrihoda", "vrsteprihoda_id", D, 122, 60);
    DBESifOpcina = polje(g, DSStavkeIzvod, "Općina", "DBESifOpcina", "opcine_opc_id", L, 148, 40);
    EditOpcina = naziv(g, "EditOpcina", L + 46, 148, 110);
    DBEBudzOrgan = polje(g, DSStavkeIzvod, "Budzetska organizacija", "DBEBudzOrgan", "budzorg_budz_id", D, 148, 70);

    TPanel *dno = NoviPanel(this, this, alBottom, 32);
    DBERacunObv = polje(dno, DSStavkeIzvod, "Uplatni racun posiljaoca", "DBERacunObv", "STAV_TRANSRACUNKOM", L, 5, 150);
    EditBankaObv = naziv(dno, "EditBankaObv", L + 156, 5, 250);
    // Created without text; DSStavkeIzvodDataChange writes the count.
    LabelBrojStavki = NovaLabela(this, dno, "", D + 150, 8, 150);
    LabelBrojStavki->SetName("LabelBrojStavki");

    DBGrid1 = NovaTabela(this, this, DSStavkeIzvod,
                         {{"komitenti_kom_id", "Komitent", 100},
                          {"STAV_TRANSRACUNKOM", "Račun", 120},
                          {"stav_opis", "Svrha doznake", 150},
                          {"stav_iznosdug", "Duguje", 80},
                          {"stav_iznospot", "Potražuje", 90},
                          {"vrsteprihoda_id", "Vrsta prihoda", 70},
                          {"stav_periodod", "Period od", 75},
                          {"stav_perioddo", "Period do", 75},
                          {"opcine_opc_id", "Općina", 50},
                          {"budzorg_budz_id", "Budž. org.", 70},
                          {"stav_pozivnabroj", "Poziv na broj", 90}});
    DBGrid1->SetName("DBGrid1");
    // Takes whatever the panels at the top and bottom leave free, so the grid is the part that
    // grows with the window.
    DBGrid1->SetAlign(alClient);
}

// --- life -------------------------------------------------------------------------------------

void TUplatDop1Form::FormCreate(TObject *)
{
    SetMinTrackSize(706, 423);
    const TButtonSet samoKretanje{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    DBNavigator3->SetVisibleButtons(samoKretanje);
    DBNStavke2->SetVisibleButtons(samoKretanje);
    // Without a connection the window still opens, with neither query touched.
    if (!DataModule1 || !DataModule1->DBZozizoviv->GetConnected())
        return;
    try {
        // The shared query may still be open from earlier use; closing it first makes Open read
        // the headers afresh.
        Zaglavlje()->Close();
        Zaglavlje()->Open();
    } catch (const Exception &e) {
        // A failed read is reported and the window stays. The call below then finds the header
        // query inactive and returns.
        MessageDlg(e.Message, mtError, {mbOK});
    }
    // Called outright because the box reports only a change of its text: if it already showed the
    // first header's number, no event would come and the payments would not be read.
    DBEBrIzvodaChange(this);
}

void TUplatDop1Form::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    // An MDI child is by default only minimised when closed; caFree has it destroyed, which leads
    // to FormDestroy.
    Action = caFree;
}

// The header's source is disabled first, so that closing it reads no payments again.
void TUplatDop1Form::FormDestroy(TObject *)
{
    DSIzvodHead->SetEnabled(false);
    // Disabled as well, so that the boxes, the grid and the count no longer follow the payments
    // while they are being closed.
    DSStavkeIzvod->SetEnabled(false);
    ZatvoriDataSetove(this);
}

// --- the payments of the current header -------------------------------------------------------

void TUplatDop1Form::DBEBrIzvodaChange(TObject *)
{
    TOCIQuery *z = Zaglavlje(), *s = Stavke();
    // The box also changes when the headers are closed, and then there is no current number to
    // read.
    if (!z->Active())
        return;
    s->Close();
    // The parameter is set by position, so the statement number has to stay the first one in the
    // payments query. Moving from statement 12 to 13 closes the payments of 12, binds "13" and
    // opens again.
    s->Params()[0]->SetAsString(z->FieldByName("IZV_BROJ")->AsString());
    s->Open();
}

void TUplatDop1Form::DSStavkeIzvodDataChange(TObject *, TField *)
{
    TOCIQuery *s = Stavke();
    // Runs on moves between rows as well as on opening and closing. The count is asked for only
    // while the query is open; otherwise the label is blank.
    LabelBrojStavki->SetCaption(s->Active() ? "Broj stavki: " + IntToStr(s->RecordCount()) : String());
}

// --- names beside the codes -------------------------------------------------------------------

void TUplatDop1Form::DBSifOrgJedChange(TObject *)
{
    String ime;
    // `ime` starts empty, so a code that yields no name clears the box instead of leaving the
    // previous name there. The mode comes from the query the code belongs to: the headers here,
    // the payments for payer and municipality.
    VratiNazivOrgJedinice(DBSifOrgJed->Text(), ModRada(Zaglavlje()), ime);
    EditOrgJed->SetText(ime);
}

void TUplatDop1Form::DBEUplatniRacunChange(TObject *)
{
    EditBanka->SetText(bankaRacuna(DMFakture->QueryBanka1, DBEUplatniRacun->Text()));
}

void TUplatDop1Form::DBSifObvChange(TObject *)
{
    String ime;
    VratiNazivObveznika(DBSifObv->Text(), ModRada(Stavke()), ime);
    EditObveznik->SetText(ime);
}

void TUplatDop1Form::DBESifOpcinaChange(TObject *)
{
    String ime;
    VratiNazivOpcine(DBESifOpcina->Text(), ModRada(Stavke()), ime);
    EditOpcina->SetText(ime);
}

void TUplatDop1Form::DBERacunObvChange(TObject *)
{
    // One of three lookups hanging on the current payment, with payer and municipality. Each runs
    // when its own box changes, so a move to a payment with the same account does not ask for the
    // bank again.
    EditBankaObv->SetText(bankaRacuna(DMFakture->QueryBankaObv, DBERacunObv->Text()));
}
