/*
 * Shows the operator accounts with their personal data, granted roles and permitted options on
 * three pages of one MDI child window. The current row of DSUsers leads everything:
 * DSUsersDataChange fills the plain edits and reopens the role and personal data queries for that
 * name, and their own change events then set the revoke buttons and the options tree. The list
 * queries belong to the shared DMKorisnici, which must exist before the window, while the four
 * statement queries are the window's own. Mod tells whether an action is open; FormShow starts
 * with none, and FormClose gives up one that is.
 */
#include "shell/Korisnici.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/gfx/imagelist.h"
#include "platform/gfx/pen_brush.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/DMKorisnik.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NovaKontrola.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

// Texts the localisation leaves alone.
constexpr intptr_t BezPrevoda = -7;
// The navigators of this window only move between rows; they offer no Insert, Edit or Delete.
constexpr TButtonSet Kretanje{nbFirst, nbPrior, nbNext, nbLast};
constexpr int KolonaPolja = 330;  // the left edge of the first page's edits

TLabel *labela(TComponent *owner, TWinControl *parent, const char *name, const char *caption, int top,
               TWinControl *focus = nullptr)
{
    // Starts at 172 and is 330 - 176 = 154 wide, so it ends at 326, 4 pixels short of the edits.
    // The 3 pixels down centre its 16 pixel height roughly against a 21 pixel edit.
    auto *label = NovaKontrola<TLabel>(owner, parent, name, 172, top + 3, KolonaPolja - 176, 16);
    label->SetCaption(caption);
    label->SetFocusControl(focus);
    return label;
}

TEdit *lozinka(TComponent *owner, TWinControl *parent, const char *name, int top)
{
    auto *edit = NovaKontrola<TEdit>(owner, parent, name, KolonaPolja, top, 180, 21);
    edit->SetMaxLength(25);
    edit->SetPasswordChar(u'*');
    // Starts read-only, since the window opens for viewing and the edit shows the current row.
    edit->SetReadOnly(true);
    return edit;
}

TDBEdit *poljeTabele(TComponent *owner, TWinControl *parent, const char *name, TDataSource *source, const char *field,
                     int left, int top, int width)
{
    auto *edit = NovaKontrola<TDBEdit>(owner, parent, name, left, top, width, 21);
    edit->SetDataSource(source);
    edit->SetDataField(field);
    return edit;
}

TBitBtn *dugme(TComponent *owner, TWinControl *parent, const char *name, const char *caption, int left, int top,
               int width = 92)
{
    auto *button = NovaKontrola<TBitBtn>(owner, parent, name, left, top, width, 26);
    button->SetCaption(caption);
    return button;
}

TFSDBNavigator *navigator(TComponent *owner, TWinControl *parent, const char *name, TDataSource *source, int left,
                          int top)
{
    auto *nav = NovaKontrola<TFSDBNavigator>(owner, parent, name, left, top, 200, 36);
    nav->SetVisibleButtons(Kretanje);
    nav->SetFlat(true);
    nav->SetDataSource(source);
    return nav;
}

// A statement query of the window, run with the program's transaction manager.
TOCIQuery *naredba(TComponent *owner, const char *name)
{
    TOCIQuery *query = NoviUpit(owner, name);
    // DataModule1 must exist by the time the window is built, because the manager is taken from it
    // here.
    query->SetTransactionManager(DataModule1->TMZozizoviv);
    return query;
}

// The tree's two marks: a red cross (not allowed) and a green tick (allowed).
void nacrtajOznake(TImageList *list)
{
    // The list numbers pictures in the order they are added, so the cross becomes 0 and the tick
    // 1. Turning the order round would swap the meaning of the two numbers.
    for (const bool dozvoljeno : {false, true}) {
        TBitmap picture;
        picture.SetSize(list->Width(), list->Height());
        TCanvas *canvas = picture.Canvas();
        canvas->Brush()->SetColor(clWhite);
        canvas->FillRect(TRect(0, 0, list->Width(), list->Height()));
        canvas->Pen()->SetWidth(2);
        canvas->Pen()->SetColor(dozvoljeno ? RGB(0, 140, 0) : RGB(200, 0, 0));
        if (dozvoljeno) {
            canvas->MoveTo(3, 8);
            // The tick is one bent line through (3,8), (6,12) and (13,3), the cross two separate
            // strokes. The points are fixed while the picture's size comes from the list, so a
            // list with much smaller pictures would cut the marks off.
            canvas->LineTo(6, 12);
            canvas->LineTo(13, 3);
        } else {
            canvas->MoveTo(4, 4);
            canvas->LineTo(12, 12);
            canvas->MoveTo(12, 4);
            canvas->LineTo(4, 12);
        }
        list->Add(&picture);
    }
}

}  // namespace

// Works in three stages: data sources and statement queries, then the pages with their controls,
// then the event handlers. The order matters, as the controls bind to the sources and the handlers
// write to the controls.
TKorisniciForm::TKorisniciForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("KorisniciForm");
    SetCaption("Administrator operatera");
    Tag = BezPrevoda;
    SetFormStyle(fsMDIChild);
    SetBorderStyle(bsSingle);
    SetBorderIcons({biSystemMenu, biMinimize});
    SetPosition(poScreenCenter);
    // Equal minimum and maximum fix the window at 608 by 419, which the fixed coordinates on the
    // pages rely on.
    SetMinTrackSize(608, 419);
    SetMaxTrackSize(608, 419);
    SetWidth(608);
    SetHeight(419);

    // The three sources stand over queries of the shared module, so whatever moves or closes those
    // queries also shows in this window.
    DSUsers = NoviIzvor(this, "DSUsers", DMKorisnici->QueryUser, false);
    DSPodaci = NoviIzvor(this, "DSPodaci", DMKorisnici->QueryPodaci, false);
    DSPridRole = NoviIzvor(this, "DSPridRole", DMKorisnici->QueryPridRole, true);
    QueryProm = naredba(this, "QueryProm");
    QueryDropUser = naredba(this, "QueryDropUser");
    QueryGrant = naredba(this, "QueryGrant");
    QueryRevoke = naredba(this, "QueryRevoke");

    PageControl1 = new TPageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetAlign(alClient);
    // The tabs appear in the order of the calls to this helper, and PageControl1 must already
    // exist when it runs.
    auto stranica = [this](const char *name, const char *caption) {
        auto *page = new TTabSheet(this);
        page->SetName(name);
        page->SetPageControl(PageControl1);
        page->SetCaption(caption);
        return page;
    };

    TabSheet1 = stranica("TabSheet1", "Operateri");
    TabSheet1->Tag = BezPrevoda;
    DBGrid1 = NovaKontrola<TDBGrid>(this, TabSheet1, "DBGrid1", 8, 8, 160, 262);
    DBGrid1->SetDataSource(DSUsers);
    DBGrid1->SetReadOnly(true);
    DBGrid1->Columns()->Add()->SetFieldName("USERNAME");
    DBGrid1->Columns()->Items(0)->Title()->SetCaption("Operater");
    DBGrid1->Columns()->Items(0)->SetWidth(125);
    DBNavigator2 = navigator(this, TabSheet1, "DBNavigator2", DSUsers, 8, 276);
    // The name and the two password boxes are plain edits, not bound to a field: DSUsersDataChange
    // writes their text when the row changes.
    EKorisnici = NovaKontrola<TEdit>(this, TabSheet1, "EKorisnici", KolonaPolja, 8, 180, 21);
    EKorisnici->SetMaxLength(25);
    EKorisnici->SetReadOnly(true);
    EKorisnici->SetHint("Korisnik");
    LabelKorisnik = labela(this, TabSheet1, "LabelKorisnik", "Ime operatera", 8, EKorisnici);
    LabelKorisnik->Tag = BezPrevoda;
    EPassword = lozinka(this, TabSheet1, "EPassword", 34);
    LabelLozinka = labela(this, TabSheet1, "LabelLozinka", "Lozinka", 34, EPassword);
    EConPassword = lozinka(this, TabSheet1, "EConPassword", 60);
    LabelPotvrda = labela(this, TabSheet1, "LabelPotvrda", "Potvrda lozinke", 60, EConPassword);
    PanelRada = NovaKontrola<TPanel>(this, TabSheet1, "PanelRada", 168, 86, 416, 30);
    PanelRada->SetBevelOuter(bvNone);
    PanelRada->SetCaption("");
    RadioButton1 = NovaKontrola<TRadioButton>(this, PanelRada, "RadioButton1", 4, 6, 112, 17);
    RadioButton1->SetCaption("Rad dozvoljen");
    RadioButton2 = NovaKontrola<TRadioButton>(this, PanelRada, "RadioButton2", 118, 6, 112, 17);
    RadioButton2->SetCaption("Rad zabranjen");
    Button1 = NovaKontrola<TButton>(this, PanelRada, "Button1", 236, 2, 176, 26);
    Button1->SetCaption("Zabrani rad operatera");
    // The casts give the list one element type; three different pointer types would not let the
    // compiler deduce it.
    for (TControl *c : {static_cast<TControl *>(RadioButton1), static_cast<TControl *>(RadioButton2),
                        static_cast<TControl *>(Button1)})
        c->Tag = BezPrevoda;
    // The two radio buttons only display the account's state. The operator acts through Button1.
    RadioButton1->SetEnabled(false);
    RadioButton2->SetEnabled(false);
    DBEdit2 = poljeTabele(this, TabSheet1, "DBEdit2", DSPodaci, "KOR_PREZIMEIME", KolonaPolja, 122, 250);
    LabelImeIPrezime = labela(this, TabSheet1, "LabelImeIPrezime", "Ime i prezime operatera", 122, DBEdit2);
    LabelImeIPrezime->Tag = BezPrevoda;
    DBEdit5 = poljeTabele(this, TabSheet1, "DBEdit5", DSPodaci, "ORGJEDINICE_ORGJED_ID", KolonaPolja, 148, 60);
    LabelOrgJedinica = labela(this, TabSheet1, "LabelOrgJedinica", "Organizaciona jedinica", 148, DBEdit5);
    // Shows the name of the unit whose code stands in DBEdit5, written by DBEdit5Change. With 64
    // pixels for the code and the gap, 330 + 64 + 186 = 580, the same right edge as the 250 wide
    // edits have.
    Edit1 = NovaKontrola<TEdit>(this, TabSheet1, "Edit1", KolonaPolja + 64, 148, 186, 21);
    Edit1->SetReadOnly(true);
    Edit1->SetTabStop(false);
    DBRadioGroup1 = NovaKontrola<TDBRadioGroup>(this, TabSheet1, "DBRadioGroup1", 168, 174, 412, 40);
    DBRadioGroup1->SetCaption("Jezik");
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->Items()->Add("Bosanski");
    DBRadioGroup1->Items()->Add("Hrvatski");
    // Values pair with Items by position: "Bosanski" is stored in KOR_JEZIK as "0" and "Hrvatski"
    // as "1". A language added to one list needs its partner at the same place in the other.
    DBRadioGroup1->Values()->Add("0");
    DBRadioGroup1->Values()->Add("1");
    DBRadioGroup1->SetDataSource(DSPodaci);
    DBRadioGroup1->SetDataField("KOR_JEZIK");
    DBEdit3 = poljeTabele(this, TabSheet1, "DBEdit3", DSPodaci, "KOR_NAPOMENA", KolonaPolja, 222, 250);
    LabelNapomena = labela(this, TabSheet1, "LabelNapomena", "Napomena", 222, DBEdit3);
    DBEdit4 = poljeTabele(this, TabSheet1, "DBEdit4", DSPodaci, "SYSDATUM", KolonaPolja, 248, 150);
    DBEdit4->SetReadOnly(true);
    DBEdit4->SetTabStop(false);
    LabelDatum = labela(this, TabSheet1, "LabelDatum", "Datum kreiranja", 248, DBEdit4);
    BtnNewUser = dugme(this, TabSheet1, "BtnNewUser", "&Novi operater", 8, 322);
    BtnPromjenaLoz = dugme(this, TabSheet1, "BtnPromjenaLoz", "Promjena &lozinke", 104, 322);
    BtnPromjenaPodat = dugme(this, TabSheet1, "BtnPromjenaPodat", "Promjena poda&taka", 200, 322, 100);
    BtnBrisanjeKorisnika = dugme(this, TabSheet1, "BtnBrisanjeKorisnika", "&Brisanje operatera", 304, 322, 100);
    BtnNewUser->Tag = BtnBrisanjeKorisnika->Tag = BezPrevoda;
    BtnPrihvati = dugme(this, TabSheet1, "BtnPrihvati", "P&rihvati", 412, 322, 82);
    BtnOdustani = dugme(this, TabSheet1, "BtnOdustani", "&Odustani", 498, 322, 82);
    // No action is under way when the window opens, so there is nothing yet to accept or give up.
    BtnPrihvati->SetEnabled(false);
    BtnOdustani->SetEnabled(false);

    TabSheet2 = stranica("TabSheet2", "Pridružena prava");
    // Bound to the same source as the list on the first page, like the navigator beside it and the
    // pair on the third page. Moving on one page therefore changes the operator on the others too.
    DBEdit1 = poljeTabele(this, TabSheet2, "DBEdit1", DSUsers, "USERNAME", 8, 10, 150);
    DBEdit1->SetReadOnly(true);
    FSDBNavigator1 = navigator(this, TabSheet2, "FSDBNavigator1", DSUsers, 166, 2);
    DBGrid2 = NovaKontrola<TDBGrid>(this, TabSheet2, "DBGrid2", 8, 42, 300, 272);
    DBGrid2->SetDataSource(DSPridRole);
    DBGrid2->SetReadOnly(true);
    DBGrid2->Columns()->Add()->SetFieldName("GRANTEE");
    DBGrid2->Columns()->Items(0)->Title()->SetCaption("Operater");
    DBGrid2->Columns()->Items(0)->SetWidth(130);
    DBGrid2->Columns()->Add()->SetFieldName("GRANTED_ROLE");
    DBGrid2->Columns()->Items(1)->Title()->SetCaption("Pridružena prava");
    DBGrid2->Columns()->Items(1)->SetWidth(130);
    LBRole = NovaKontrola<TListBox>(this, TabSheet2, "LBRole", 320, 60, 260, 254);
    // Several roles can be marked at once; FormShow fills the list.
    LBRole->SetMultiSelect(true);
    LBRole->Tag = BezPrevoda;
    LabelRole = NovaKontrola<TLabel>(this, TabSheet2, "LabelRole", 320, 42, 260, 16);
    LabelRole->SetCaption("Prava koja se mogu pridružiti");
    LabelRole->SetFocusControl(LBRole);
    BtnDodajPravo = dugme(this, TabSheet2, "BtnDodajPravo", "Dodaj pravo", 320, 322, 110);
    BtnOduzmiPravo = dugme(this, TabSheet2, "BtnOduzmiPravo", "Oduzmi pravo", 8, 322, 110);
    BtnOduzmiSvaPrava = dugme(this, TabSheet2, "BtnOduzmiSvaPrava", "Oduzmi sva prava", 124, 322, 120);

    TabSheet3 = stranica("TabSheet3", "Dozvoljene opcije");
    DBEdit6 = poljeTabele(this, TabSheet3, "DBEdit6", DSUsers, "USERNAME", 8, 10, 150);
    DBEdit6->SetReadOnly(true);
    FSDBNavigator2 = navigator(this, TabSheet3, "FSDBNavigator2", DSUsers, 166, 2);
    ImageList1 = new TImageList(this);
    ImageList1->SetName("ImageList1");
    // The marks take their size from the list, so a change of that size must come before this
    // call.
    nacrtajOznake(ImageList1);
    tvOpcije = NovaKontrola<TTreeView>(this, TabSheet3, "tvOpcije", 8, 42, 572, 272);
    tvOpcije->SetImages(ImageList1);
    tvOpcije->SetReadOnly(true);
    btnLoad = dugme(this, TabSheet3, "btnLoad", "Početno stanje", 8, 322, 110);
    btnSave = dugme(this, TabSheet3, "btnSave", "Sačuvaj stanje", 124, 322, 110);
    PageControl1->SetActivePage(TabSheet1);

    // The screen has one hook for all windows, so this MDI child holds it only while it is the
    // active one.
    Isticanje = new TIsticanjeFokusa(this);
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *) { Isticanje->Instaliraj(); };
    OnDeactivate = [this](TObject *) { Isticanje->Ukloni(); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    // Attached only now that the controls exist: a change reported during construction would
    // otherwise reach edits and buttons that have not been created yet.
    DSUsers->OnDataChange = [this](TObject *s, TField *f) { DSUsersDataChange(s, f); };
    DSPodaci->OnDataChange = [this](TObject *s, TField *f) { DSPodaciDataChange(s, f); };
    DSPridRole->OnDataChange = [this](TObject *s, TField *f) { DSPridRoleDataChange(s, f); };
    // Opening or closing the role query changes its state without a particular field, hence the
    // null; the handler looks at neither argument.
    DSPridRole->OnStateChange = [this](TObject *s) { DSPridRoleDataChange(s, nullptr); };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    // Runs whenever the text changes, whether it was typed or came with another row, so the name
    // in Edit1 follows the code.
    DBEdit5->OnChange = [this](TObject *s) { DBEdit5Change(s); };
    BtnNewUser->OnClick = [this](TObject *s) { BtnNewUserClick(s); };
    BtnPromjenaLoz->OnClick = [this](TObject *s) { BtnPromjenaLozClick(s); };
    BtnPromjenaPodat->OnClick = [this](TObject *s) { BtnPromjenaPodatClick(s); };
    BtnPrihvati->OnClick = [this](TObject *s) { BtnPrihvatiClick(s); };
    BtnOdustani->OnClick = [this](TObject *s) { BtnOdustaniClick(s); };
    BtnBrisanjeKorisnika->OnClick = [this](TObject *s) { BtnBrisanjeKorisnikaClick(s); };
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    BtnDodajPravo->OnClick = [this](TObject *s) { BtnDodajPravoClick(s); };
    BtnOduzmiPravo->OnClick = [this](TObject *s) { BtnOduzmiPravoClick(s); };
    BtnOduzmiSvaPrava->OnClick = [this](TObject *s) { BtnOduzmiSvaPravaClick(s); };
    tvOpcije->OnClick = [this](TObject *s) { tvOpcijeClick(s); };
    btnLoad->OnClick = [this](TObject *s) { btnLoadClick(s); };
    btnSave->OnClick = [this](TObject *s) { btnSaveClick(s); };
}

void TKorisniciForm::FormShow(TObject *)
{
    // A second showing would otherwise add the same roles to the list again.
    LBRole->Clear();
    try {
        // Closing first makes Open read the accounts afresh even if the shared query was already
        // open. The change reported through DSUsers then fills the rest of the window.
        DMKorisnici->QueryUser->Close();
        DMKorisnici->QueryUser->Open();
    } catch (const Exception &) {
        // the list stays empty
    }
    // Kept apart from the reading of accounts, so that a failure in one does not cost the other.
    // The name goes in upper case because Oracle stores unquoted names that way.
    try {
        // the roles the logged-in operator may pass on
        if (OtvoriZa(DMKorisnici->QueryRole, {AnsiUpperCase(KorisnickoIme)}))
            for (TOCIQuery *q = DMKorisnici->QueryRole; !q->Eof(); q->Next())
                LBRole->Items()->Add(q->FieldByName("GRANTED_ROLE")->AsString());
        // The names have been copied into LBRole, so the query need not stay open.
        DMKorisnici->QueryRole->Close();
    } catch (const Exception &) {
        // nothing to pass on
    }
    Mod = mPregled;
}

void TKorisniciForm::FormClose(TObject *, TCloseAction &Action)
{
    for (TOCIQuery *q : {QueryProm, QueryDropUser, QueryGrant, QueryRevoke})
        q->Close();
    // an action left open is given up, so the shared row of korisnici is not left half-edited
    if (Mod != mPregled)
        BtnOdustaniClick(BtnOdustani);
    // Comes after the open action has been given up, so the highlight is still in place while that
    // runs. The control gets its own colours back before the window is freed.
    Isticanje->Ukloni();
    Screen->SetCursor(crDefault);
    // The window is destroyed after closing, not hidden, so the next opening needs a new object.
    Action = caFree;
}

// Locks the buttons that start an action, together with the listed grid and navigators, while an
// action is open, and unlocks them afterwards. BtnPrihvati and BtnOdustani are not in the list and
// have to be switched separately.
void TKorisniciForm::PostaviDugmad(bool editing)
{
    // The element type is spelled out because the list mixes buttons, a grid and navigators.
    for (TControl *c : std::initializer_list<TControl *>{BtnNewUser, BtnPromjenaLoz, BtnPromjenaPodat,
                                                         BtnBrisanjeKorisnika, DBGrid1, DBNavigator2, FSDBNavigator1})
        c->SetEnabled(!editing);
}

void TKorisniciForm::DSUsersDataChange(TObject *, TField *Field)
{
    if (Field)
        return;  // a field of the list changed, not its row
    // The list may be closed when the event comes. Each value then becomes an empty text, since
    // reading a field of a closed data set would raise an exception.
    TOCIQuery *users = DMKorisnici->QueryUser;
    const bool aktivan = users->Active();
    const String korisnik = aktivan ? users->FieldByName("USERNAME")->AsString() : String();
    // In this method the name means the text and hides the helper function lozinka, which cannot
    // be called here by its plain name.
    const String lozinka = aktivan ? users->FieldByName("PASSWORD")->AsString() : String();
    EKorisnici->SetText(korisnik);
    EPassword->SetText(lozinka);
    // The confirmation gets the same text as the password, so the two agree until somebody types.
    EConPassword->SetText(lozinka);
    // Reopening both queries sets off their own change events, which refresh the revoke buttons
    // and the options tree. With the list closed they are opened for an empty name.
    OtvoriZa(DMKorisnici->QueryPridRole, {korisnik});
    OtvoriZa(DMKorisnici->QueryPodaci, {korisnik});
    const String status = aktivan ? users->FieldByName("ACCOUNT_STATUS")->AsString() : String();
    // The caption offers the opposite of the present state: a LOCKED account marks "Rad zabranjen"
    // and the button offers to allow work, an OPEN one marks "Rad dozvoljen" and the button offers
    // to forbid it.
    if (status == String("LOCKED")) {
        RadioButton2->SetChecked(true);
        Button1->SetCaption("Dozvoli rad operatera");
    } else if (status == String("OPEN")) {
        RadioButton1->SetChecked(true);
        Button1->SetCaption("Zabrani rad operatera");
    }
}

void TKorisniciForm::DSPodaciDataChange(TObject *, TField *)
{
    TOCIQuery *podaci = DMKorisnici->QueryPodaci;
    // Only a data set at rest renews the mask. A closed one has no row to read, and while a row is
    // being edited or inserted, each changed field would otherwise load the mask and the tree
    // again.
    if (podaci->State() != dsBrowse)
        return;
    RadnaMaska = podaci->FieldByName("KOR_OPCIJE1")->AsString();
    PopuniStabloOpcija();
}

void TKorisniciForm::DSPridRoleDataChange(TObject *, TField *)
{
    // IsEmpty is asked only of an open query. With it closed, or with no role granted, there is
    // nothing to take away and both buttons go grey.
    const bool imaRola = DMKorisnici->QueryPridRole->Active() && !DMKorisnici->QueryPridRole->IsEmpty();
    BtnOduzmiPravo->SetEnabled(imaRola);
    BtnOduzmiSvaPrava->SetEnabled(imaRola);
}

void TKorisniciForm::PageControl1Change(TObject *)
{
    // The tree is filled again on each entry to the options page; the other two pages need nothing
    // here.
    if (PageControl1->ActivePage() == TabSheet3)
        PopuniStabloOpcija();
}

void TKorisniciForm::DBEdit5Change(TObject *)
{
    String naziv;
    // The name comes back through the last argument, which starts empty, so Edit1 goes blank if
    // the call leaves it untouched. As this runs while the operator types, unfinished codes are
    // looked up as well.
    EntryPoints::VratiNazivOrgJedinice(DBEdit5->Text(), ModRada(DMKorisnici->QueryPodaci), naziv);
    Edit1->SetText(naziv);
}
