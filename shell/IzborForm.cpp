/*
 * Builds a pick window from a TOpisIzbora description and runs a pick on it. The constructor lays
 * out the buttons, the navigator and the grid and then wires the events; Prikazi later binds grid
 * and navigator to one data source, from which Prikazano and Izabrano find the rows. The free
 * function izaberi sets the order of a pick: uncover the buttons, fill the grid, find the starting
 * row, show the window, hand over the current row. The description is held by reference, so it
 * must outlive the window.
 */
#include "shell/IzborForm.h"

#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"

namespace {

TBitBtn *dugme(TComponent *owner, TWinControl *parent, const char *name, const char *caption, const char *hint,
               int left, int result)
{
    TBitBtn *button = NovoDugme(owner, parent, caption, left);
    button->SetName(name);
    button->SetModalResult(result);
    button->SetHint(hint);
    button->SetShowHint(true);
    return button;
}

// A second window of the class beside one the clerk keeps open is named as the platform names a
// form's further instances: "<name>_1", "<name>_2" ...
String imeProzora(TComponent *owner, const char *ime)
{
    String name = ime;
    // With "X" and "X_1" already taken under this owner the loop stops at "X_2"; without an owner
    // the plain name stays.
    for (int i = 1; owner && owner->FindComponent(name); ++i)
        name = String(ime) + "_" + IntToStr(i);
    return name;
}

}  // namespace

TIzborForm::TIzborForm(TComponent *AOwner, const TOpisIzbora &opis) : TForm(AOwner), opis_(opis)
{
    SetName(imeProzora(AOwner, opis.Ime));
    SetCaption(opis.Naslov);
    SetPosition(opis.Pozicija);
    SetBorderStyle(opis.Okvir);
    SetClientWidth(opis.Sirina);
    SetClientHeight(opis.Visina);

    // Both builders run before the events are wired, because the handlers are attached to DBGrid1.
    gradiDno();
    gradiTabelu();

    // With ipBez isticanje_ stays null, which istici() takes as nothing to do.
    if (opis.Isticanje != ipBez) {
        isticanje_ = new TIsticanjeFokusa(this);
        isticanje_->BojeZaUnos = opis.Isticanje == ipKaoZaUnos;
    }

    if (opis.DvoklikPrihvata)
        DBGrid1->OnDblClick = [this](TObject *s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnResize = [this](TObject *s) { FormResize(s); };
}

// Bottom to top: OK and Cancel, then the navigator.
void TIzborForm::gradiDno()
{
    OKCancelPanel = NoviPanel(this, this, alBottom, 38);
    OKCancelPanel->SetName("OKCancelPanel");
    LeteciPanel = NoviPanel(this, OKCancelPanel, alNone, 34);
    LeteciPanel->SetName("LeteciPanel");
    LeteciPanel->SetBevelOuter(bvNone);
    // Not aligned to an edge, so that FormResize can move the pair of buttons as one block.
    LeteciPanel->SetBounds(0, 2, 196, 34);
    btnOK = dugme(this, LeteciPanel, "btnOK", "Prihvati", opis_.HintPrihvati, 4, mrOk);
    btnOK->SetDefault(true);
    btnCancel = dugme(this, LeteciPanel, "btnCancel", "Poništi", opis_.HintPonisti, 100, mrCancel);
    btnCancel->SetCancel(true);
    if (opis_.Izlaz) {
        Panel1 = NoviPanel(this, LeteciPanel, alNone, 34);
        Panel1->SetName("Panel1");
        Panel1->SetBevelOuter(bvNone);
        // Covers the whole of LeteciPanel, so both buttons lie hidden under "Izlaz" until
        // SakrijIzlaz takes the panel away.
        Panel1->SetBounds(0, 0, LeteciPanel->Width(), 34);
        Button1 = NovoDugme(this, Panel1, "Izlaz", 52);
        Button1->SetName("Button1");
        Button1->OnClick = [this](TObject *) { Close(); };
        // Escape is the button the clerk sees: "Poništi" under it would end no window
        Button1->SetCancel(true);
        btnCancel->SetCancel(false);
    }

    NavigatorPanel = NoviPanel(this, this, alBottom, 44);
    NavigatorPanel->SetName("NavigatorPanel");
    DBNavigator1 = new TFSDBNavigator(this);
    DBNavigator1->SetName("DBNavigator1");
    DBNavigator1->SetParent(NavigatorPanel);
    DBNavigator1->SetBounds(4, 2, 290, 40);
    DBNavigator1->SetFlat(true);
    DBNavigator1->SetLayout(blGlyphTop);
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
}

void TIzborForm::gradiTabelu()
{
    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    // The grid takes the area that the two bottom panels leave.
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(
        {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection});
    DBGrid1->SetColor(SivaPozadina);
    for (const TKolonaPregleda &k : opis_.Kolone) {
        TColumn *column = DBGrid1->Columns()->Add();
        column->SetFieldName(k.Polje);
        column->Title()->SetCaption(k.Naslov);
        column->SetWidth(k.Sirina);
    }
}

void TIzborForm::Prikazi(TDataSource *izvor)
{
    DBGrid1->SetDataSource(izvor);
    DBNavigator1->SetDataSource(izvor);
}

TDataSet *TIzborForm::Prikazano() const { return DBGrid1->DataSource() ? DBGrid1->DataSource()->DataSet() : nullptr; }

TDataSet *TIzborForm::Izabrano() const
{
    TDataSet *list = Prikazano();
    // An empty or closed list gives null, so accepting without a row ends in izaberi as no pick.
    return list && list->Active() && !list->IsEmpty() ? list : nullptr;
}

void TIzborForm::SakrijIzlaz()
{
    // A window built without "Izlaz" has no Panel1 and already has Escape on btnCancel, so there
    // is nothing to change.
    if (Panel1) {
        Panel1->SetVisible(false);
        btnCancel->SetCancel(true);
    }
}

void TIzborForm::FormCreate(TObject *)
{
    SetMinTrackSize(opis_.MinSirina, opis_.MinVisina);
    zapisiULog("FormCreate", "kreirana", opis_.Kreirana);
}

void TIzborForm::FormShow(TObject *) { FormResize(this); }

void TIzborForm::FormActivate(TObject *) { istici(true); }

void TIzborForm::FormDeactivate(TObject *) { istici(false); }

void TIzborForm::FormClose(TObject *, TCloseAction &Action)
{
    istici(false);
    Screen->OnActiveControlChange = nullptr;
    zapisiULog("FormClose", "zatvorena", opis_.Zatvorena);
    // A modal window is hidden, never freed here: after ShowModal returns, izaberi still reads the
    // chosen row from it. Freeing needs both the flag and a window that is not modal.
    Action = opis_.OslobodiPriZatvaranju && !Modal() ? caFree : caHide;
}

// Half of the spare width goes to the left: in a panel 500 wide the 196 wide block starts at (500
// - 196) / 2 = 152.
void TIzborForm::FormResize(TObject *) { LeteciPanel->SetLeft((OKCancelPanel->Width() - LeteciPanel->Width()) / 2); }

// Setting the modal result ends ShowModal with mrOk, the same way btnOK does.
void TIzborForm::DBGrid1DblClick(TObject *) { SetModalResult(mrOk); }

void TIzborForm::DBGrid1KeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key != VK_TAB || !opis_.TabIzTabele)
        return;
    // Shift turns the direction round, so Shift+Tab goes to the previous control.
    SelectNext(DBGrid1, !Shift.Contains(ssShift), true);
    // Zero marks the key as used; otherwise the grid would act on the same Tab as well.
    Key = 0;
}

void TIzborForm::istici(bool ukljuci)
{
    if (!isticanje_)
        return;
    if (ukljuci)
        isticanje_->Instaliraj();
    else
        isticanje_->Ukloni();
}

void TIzborForm::zapisiULog(const char *procedure, const char *event, const char *tekst)
{
    // An empty unit name switches the trace off. A given text replaces the whole standard
    // sentence, not just the event word.
    if (opis_.JedinicaLoga[0])
        ZapisiPodatkeULog(opis_.JedinicaLoga, procedure,
                          tekst ? String(tekst) : "Forma " + ClassName() + " je " + event + ".");
}

namespace pregled {

bool izaberi(TIzborForm *forma, const std::function<void()> &pripremi, const char *kljuc, const String &sifra,
             const std::function<bool(TDataSet *red)> &prihvati)
{
    forma->SakrijIzlaz();
    pripremi();
    // Must follow pripremi, since Locate needs an open data set. Its result is not used: when no
    // key matches, the window still opens and the operator chooses by hand.
    if (TDataSet *list = forma->Prikazano(); list && list->Active() && !sifra.IsEmpty())
        list->Locate(kljuc, sifra, {loCaseInsensitive, loPartialKey});
    if (forma->ShowModal() != mrOk)
        return false;
    // Read only after the window has closed with mrOk. Izabrano is virtual, so a derived window
    // may answer with a data set other than the one in the grid.
    TDataSet *red = forma->Izabrano();
    return red && prihvati(red);
}

}  // namespace pregled
