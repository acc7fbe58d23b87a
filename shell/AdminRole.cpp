/*
 * Shows roles, tables and the rights of the current role side by side, and turns the operator's
 * buttons into SQL statements. The data comes from queries of the shared module DMKorisnici;
 * moving to another role fires DSSveRoleDataChange, which reopens the rights list for it, and that
 * list's own events switch the revoke button. The statements run on two queries owned by the
 * window, with their text built by the Naredba functions. The handlers commit through TMZozizoviv
 * and then refresh the lists, because the grids do not learn of a role or right changed by a
 * separate statement.
 */
#include "shell/AdminRole.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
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
#include "shell/DMKorisnik.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NaredbeKorisnika.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <cmath>

namespace {

// One grid column: the dataset field it reads, its heading and its width in pixels.
struct TKolona {
    const char *Polje, *Naslov;
    int Sirina;
};

// Builds a browse-only grid whose whole row is selected, since the handlers work on the dataset's
// current record and not on a cell. It takes the space its parent has left, so the parent's other
// aligned controls decide its size.
TDBGrid *tabela(TComponent *owner, TWinControl *parent, const char *name, TDataSource *source,
                std::initializer_list<TKolona> kolone)
{
    auto *grid = new TDBGrid(owner);
    grid->SetName(name);
    grid->SetParent(parent);
    grid->SetAlign(alClient);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    grid->SetOptions(
        {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgAlwaysShowSelection});
    for (const TKolona &k : kolone) {
        TColumn *kolona = grid->Columns()->Add();
        kolona->SetFieldName(k.Polje);
        kolona->Title()->SetCaption(k.Naslov);
        kolona->SetWidth(k.Sirina);
    }
    return grid;
}

TBitBtn *dugme(TComponent *owner, TWinControl *parent, const char *name, const char *caption, int left)
{
    TBitBtn *button = NovoDugme(owner, parent, caption, left);
    button->SetName(name);
    button->SetWidth(110);
    return button;
}

// The message of a refused CREATE ROLE: the first rule whose error the text carries.
String porukaNoveRole(const String &greska)
{
    const struct {
        const char *kod, *poruka;
    } pravila[] = {
        {"ORA-01921", "Dupli korisnik ili rola u bazi !! "},
        {"ORA-00922", "U nazivu role ne smije biti praznina ni specijalnih znakova!! "},
        {"ORA-01937", "Naziv role ne smije počinjati brojem !! "},
        {"ORA-00911", "U nazivu role ne smije biti praznina ni specijalnih znakova!!"},
    };
    // The codes are searched for anywhere in the text, because the server's message carries more
    // than the code. For example, a text containing ORA-01937 skips the first two rules and
    // returns the message about a leading digit.
    for (const auto &p : pravila)
        if (Pos(p.kod, greska) > 0)
            return p.poruka;
    // An error with no rule is shown in the server's own words.
    return greska;
}

void greska(const String &poruka) { MessageDlg(poruka, mtError, {mbOK}); }

}  // namespace

TAdminRole::TAdminRole(TComponent *AOwner) : TForm(AOwner)
{
    SetName("AdminRole");
    SetCaption("Administrator privilegija nad tabelama");
    SetFormStyle(fsMDIChild);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetWidth(708);
    SetHeight(534);

    // The three sources hang on queries of DMKorisnici, so that module must exist before this
    // window is created. The queries are not owned by the window and outlive it.
    DSSveRole = NoviIzvor(this, "DSSveRole", DMKorisnici->QuerySveRole, false);
    DSobjekti = NoviIzvor(this, "DSobjekti", DMKorisnici->QueryObjekti, false);
    DSPridPriv = NoviIzvor(this, "DSPridPriv", DMKorisnici->QueryPridRole1, false);
    QueryPridruzivanje = NoviUpit(this, "QueryPridruzivanje");
    // The grants and revokes run under the same transaction manager that the handlers commit.
    QueryPridruzivanje->SetTransactionManager(DataModule1->TMZozizoviv);
    QueryNewRole = NoviUpit(this, "QueryNewRole");

    // The panels aligned to the top are stacked by their starting positions, each the sum of the
    // heights above it: 44, then 44 + 220 = 264, then 264 + 40 = 304. A changed height means
    // changing the tops that follow. DBGrid2 fills what is left.
    PanelRola = NoviPanel(this, this, alTop, 44);
    LabelRola = new TLabel(this);
    LabelRola->SetParent(PanelRola);
    LabelRola->SetBounds(8, 14, 34, 16);
    LabelRola->SetCaption("Rola");
    DBEdit1 = new TDBEdit(this);
    DBEdit1->SetName("DBEdit1");
    DBEdit1->SetParent(PanelRola);
    DBEdit1->SetBounds(44, 11, 150, 21);
    DBEdit1->SetDataSource(DSSveRole);
    DBEdit1->SetDataField("GRANTED_ROLE");
    DBEdit1->SetReadOnly(true);
    FSDBNavigator1 = new TFSDBNavigator(this);
    FSDBNavigator1->SetName("FSDBNavigator1");
    FSDBNavigator1->SetParent(PanelRola);
    FSDBNavigator1->SetBounds(202, 4, 262, 36);
    FSDBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    FSDBNavigator1->SetFlat(true);
    FSDBNavigator1->SetDataSource(DSSveRole);
    BtnNovRola = dugme(this, PanelRola, "BtnNovRola", "Nova rola", 470);
    BtnNovRola->SetTop(9);
    BtnObrisiRolu = dugme(this, PanelRola, "BtnObrisiRolu", "Obriši rolu", 586);
    BtnObrisiRolu->SetTop(9);

    PanelTabele = NoviPanel(this, this, alTop, 220, 44);
    PanelPrivilegija = NoviPanel(this, PanelTabele, alRight, 0);
    PanelPrivilegija->SetWidth(180);
    PanelPrivilegija->SetBevelOuter(bvNone);
    LabelPrivilegija = new TLabel(this);
    LabelPrivilegija->SetParent(PanelPrivilegija);
    LabelPrivilegija->SetBounds(12, 8, 160, 16);
    LabelPrivilegija->SetCaption("Privilegija");
    LBPrivilegija = new TListBox(this);
    LBPrivilegija->SetName("LBPrivilegija");
    LBPrivilegija->SetParent(PanelPrivilegija);
    LBPrivilegija->SetBounds(12, 28, 156, 60);
    // These entries are more than captions: the chosen text is passed as the privilege into the
    // grant statement, so they must stay valid SQL words.
    for (const char *p : {"INSERT", "DELETE", "UPDATE"})
        LBPrivilegija->Items()->Add(p);
    LabelPrivilegija->SetFocusControl(LBPrivilegija);
    DBGrid1 = tabela(this, PanelTabele, "DBGrid1", DSobjekti, {{"OBJECT_NAME", "Tabela", 300}});

    Panel9 = NoviPanel(this, this, alTop, 40, 264);
    Panel9->SetName("Panel9");
    // Left unaligned so that FormResize can move it; an aligned panel would be put back by the
    // layout.
    PDugmadi = NoviPanel(this, Panel9, alNone, 34);
    PDugmadi->SetName("PDugmadi");
    PDugmadi->SetBevelOuter(bvNone);
    PDugmadi->SetBounds(0, 3, 228, 34);
    BtnDodajPravo = dugme(this, PDugmadi, "BtnDodajPravo", "Dodaj pravo", 0);
    BtnOduzmiPravo = dugme(this, PDugmadi, "BtnOduzmiPravo", "Oduzmi pravo", 118);

    PanelPridruzene = NoviPanel(this, this, alTop, 22, 304);
    PanelPridruzene->SetCaption("Pridružene privilegije nad tabelama");
    DBGrid2 = tabela(this, this, "DBGrid2", DSPridPriv,
                     {{"ROLE", "Rola", 220}, {"TABLE_NAME", "Tabela", 220}, {"PRIVILEGE", "Privilegija", 120}});

    Isticanje = new TIsticanjeFokusa(this);
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnResize = [this](TObject *s) { FormResize(s); };
    // The focus highlighting is put in while this window is active and taken out when it loses
    // activation, so it does not act on the other MDI children.
    OnActivate = [this](TObject *) { Isticanje->Instaliraj(); };
    OnDeactivate = [this](TObject *) { Isticanje->Ukloni(); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    DSSveRole->OnDataChange = [this](TObject *s, TField *f) { DSSveRoleDataChange(s, f); };
    DSPridPriv->OnDataChange = [this](TObject *s, TField *f) { DSPridPrivDataChange(s, f); };
    // Opening or closing the rights query changes its state, which must also switch the revoke
    // button. The handler ignores both arguments, so null will do for the field.
    DSPridPriv->OnStateChange = [this](TObject *s) { DSPridPrivDataChange(s, nullptr); };
    BtnNovRola->OnClick = [this](TObject *s) { BtnNovRolaClick(s); };
    BtnObrisiRolu->OnClick = [this](TObject *s) { BtnObrisiRoluClick(s); };
    BtnDodajPravo->OnClick = [this](TObject *s) { BtnDodajPravoClick(s); };
    BtnOduzmiPravo->OnClick = [this](TObject *s) { BtnOduzmiPravoClick(s); };
}

void TAdminRole::FormCreate(TObject *)
{
    SetMinTrackSize(708, 534);
    // Called directly so that the buttons are centred from the start, without waiting for a first
    // resize.
    FormResize(this);
    // Both lists are opened under one try: when the tables cannot be read, the roles are not
    // queried either. Closing the table query before opening it makes it run again, in case it was
    // left open with older rows.
    try {
        DMKorisnici->QueryObjekti->Close();
        DMKorisnici->QueryObjekti->Open();
        // the roles the logged-in operator holds with the admin option
        OtvoriZa(DMKorisnici->QuerySveRole, {AnsiUpperCase(KorisnickoIme)});
    } catch (const Exception &) {
        // the lists stay empty
    }
}

// Keeps the pair of buttons in the middle of Panel9. With the row 228 wide, a panel of 709 gives
// 240.5 and the left edge 240, while 711 gives 241.5 and 242.
void TAdminRole::FormResize(TObject *)
{
    // half the difference, to the even neighbour when it ends in a half
    PDugmadi->SetLeft(int(std::nearbyint((Panel9->Width() - PDugmadi->Width()) / 2.0)));
}

// The window frees itself after closing, so no pointer to it may be used afterwards. The
// highlighting is removed here as well as on deactivation, so that nothing of it remains attached
// to a window about to be freed.
void TAdminRole::FormClose(TObject *, TCloseAction &Action)
{
    Isticanje->Ukloni();
    Screen->SetCursor(crDefault);
    Action = caFree;
}

String TAdminRole::tekucaRola() const { return DMKorisnici->QuerySveRole->FieldByName("GRANTED_ROLE")->AsString(); }

// A non-null Field reports a change within one field of the same record, which leaves the role as
// it was. Null means that the record moved or the data was reloaded, and then the rights are
// queried again. Dropping and granting need a current role, so both buttons follow it; revoking
// depends on the rights list and is handled by DSPridPrivDataChange.
void TAdminRole::DSSveRoleDataChange(TObject *, TField *Field)
{
    if (Field)
        return;
    const bool imaRola = !DMKorisnici->QuerySveRole->IsEmpty();
    OtvoriZa(DMKorisnici->QueryPridRole1, {imaRola ? tekucaRola() : String()});
    BtnObrisiRolu->SetEnabled(imaRola);
    BtnDodajPravo->SetEnabled(imaRola);
}

void TAdminRole::DSPridPrivDataChange(TObject *, TField *)
{
    // Active is tested first because a closed query has no rows to ask about. A role without
    // rights leaves this button off while granting stays possible.
    BtnOduzmiPravo->SetEnabled(DMKorisnici->QueryPridRole1->Active() && !DMKorisnici->QueryPridRole1->IsEmpty());
}

void TAdminRole::BtnNovRolaClick(TObject *)
{
    // Oracle keeps unquoted names in upper case, so the name is raised once here and the same text
    // serves the statements and the later search.
    const String naziv = AnsiUpperCase(InputBox("Administrator rola", "Unesite ime role", ""));
    if (naziv.IsEmpty()) {
        greska("Naziv role mora imati vrijednost!");
        return;
    }
    // Refused before it reaches a statement, with the server's words for such names.
    if (!IspravanNaziv(naziv)) {
        // Strings count from 1, and the empty name has already been turned away, so the first
        // character exists. A name such as 1ROLA gets the message about digits; any other refused
        // name gets the one about blanks and special characters.
        greska(naziv[1] >= u'0' && naziv[1] <= u'9' ? "Naziv role ne smije počinjati brojem !! "
                                                    : "U nazivu role ne smije biti praznina ni specijalnih znakova!! ");
        return;
    }
    try {
        IzvrsiNaredbu(QueryNewRole, NaredbaNoveRole(naziv));
    } catch (const EOCINativeError &e) {
        // A refusal by the server ends the work here, before the second statement, the commit and
        // the refresh.
        greska(porukaNoveRole(e.Message));
        return;
    } catch (const Exception &e) {
        greska(e.Message);
    }
    // A failure of the second statement is reported without taking the new role back: Oracle
    // commits CREATE ROLE by itself, so the lists are still brought up to date below.
    try {
        IzvrsiNaredbu(QueryNewRole, NaredbaRoleVlasniku(naziv));
    } catch (const Exception &e) {
        greska("Greska - " + e.Message);
    }
    DataModule1->TMZozizoviv->Commit();
    // The role list must be read again before the search, or the new role would not be among its
    // rows. Finding it makes it current, which loads its rights through DSSveRoleDataChange.
    FSDBNavigator1->BtnClick(nbRefresh);
    DMKorisnici->QuerySveRole->Locate("GRANTED_ROLE", naziv, {loCaseInsensitive, loPartialKey});
    DMKorisnici->QueryPridRole1->Refresh();
}

void TAdminRole::BtnObrisiRoluClick(TObject *)
{
    if (MessageDlg("Da li zaista želite da obrišete rolu", mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    try {
        // The role is the list's current record, so its name has to be read before the refresh
        // below moves the list to another one.
        IzvrsiNaredbu(QueryNewRole, NaredbaBrisanjaRole(tekucaRola()));
    } catch (const Exception &e) {
        greska("Greska - " + e.Message);
    }
    DataModule1->TMZozizoviv->Commit();
    DMKorisnici->QueryPridRole1->Refresh();
    FSDBNavigator1->BtnClick(nbRefresh);
}

// Combines three selections into one grant: the privilege from the list box, the table from the
// current row of QueryObjekti and the role from tekucaRola.
void TAdminRole::BtnDodajPravoClick(TObject *)
{
    // ItemIndex is -1 while nothing is chosen, and 0 stands for INSERT, so the test must be for
    // less than zero.
    const int izbor = LBPrivilegija->ItemIndex();
    if (izbor < 0) {
        MessageDlg("Morate prvo izabrati privilegiju koju zelite dodijeliti nad zeljenom tabelom", mtInformation,
                   {mbOK});
    } else {
        try {
            IzvrsiNaredbu(QueryPridruzivanje,
                          NaredbaDodjelePrivilegije(LBPrivilegija->Items()->Strings(izbor),
                                                    DMKorisnici->QueryObjekti->FieldByName("OBJECT_NAME")->AsString(),
                                                    tekucaRola()));
            DataModule1->TMZozizoviv->Commit();
        } catch (const EOCINativeError &e) {
            // ORA-01031 is Oracle's error for insufficient privileges; it gets a plain
            // explanation, and other server errors are shown with their text.
            greska(Pos("ORA-01031", e.Message) > 0 ? String("Nemate pravo dodati željenu privilegiju!")
                                                   : "Greska - " + e.Message);
        } catch (const Exception &e) {
            greska("Greska - " + e.Message);
            DataModule1->TMZozizoviv->Commit();
        }
    }
    DMKorisnici->QueryPridRole1->Refresh();
}

void TAdminRole::BtnOduzmiPravoClick(TObject *)
{
    TOCIQuery *prava = DMKorisnici->QueryPridRole1;
    try {
        // All three names come from the selected row of rights, not from the role box or the table
        // grid, so what is revoked is exactly the row the operator sees marked. The button is
        // enabled only while such a row exists.
        IzvrsiNaredbu(QueryPridruzivanje, NaredbaOduzimanjaPrivilegije(prava->FieldByName("PRIVILEGE")->AsString(),
                                                                       prava->FieldByName("TABLE_NAME")->AsString(),
                                                                       prava->FieldByName("ROLE")->AsString()));
    } catch (const Exception &e) {
        greska("Greska - " + e.Message);
    }
    DataModule1->TMZozizoviv->Commit();
    prava->Refresh();
}
