// The controls of the insured-person card and the handlers they are bound to.
#include "insured/Karton.h"

#include "dataaccess/OciQuery.h"
#include "insured/GradnjaPolja.h"
#include "insured/IzgledKartona.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/gfx/font.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

namespace {

// The Tags that pair a code with its pick button (F9 in the code presses it).
enum TTag { tagJMBG = 1, tagOrgJedinica, tagDatumRodjenja, tagZip, tagDrzava, tagZanimanje, tagStatus };

// The button and its code field must carry the same Tag: dbeDrzava and spbtnDrzava both get
// tagDrzava, which is 5, counting from tagJMBG = 1.
TSpeedButton *dugme(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int tag)
{
    TSpeedButton *button = DugmeIzbora(owner, parent, "", left, top, tag);
    button->SetName(ime);
    button->SetShowHint(false);
    return button;
}

}  // namespace

// opis.Upiti() is called in the initializer list, so the data module behind the description has to
// exist before the form does. The steps in the body depend on one another: the data sources come
// first because the fields are bound to them, then the header, then the pages, and the events
// last, when the controls they are set on have been made.
TKartonForm::TKartonForm(TComponent *AOwner, const TOpisKartona &opis)
    : TForm(AOwner), opis_(opis), upiti_(opis.Upiti()), dopunaJMBG_([this](const String &pocetak) {
          // Runs when the completion asks for a number, not while the form is being built. broj
          // starts empty and is returned that way if no OSIG_ID is read into it.
          TOCIQuery *prvi = upiti_.NadjiPrviQuery;
          String broj;
          ProcitajNazive(prvi, {pocetak}, {{"OSIG_ID", &broj}});
          return broj;
      })
{
    SetName(opis.Ime);
    SetCaption(opis.Naslov);
    SetFormStyle(fsMDIChild);
    SetWindowState(wsMaximized);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(opis.MinSirina);
    SetHeight(opis.MinVisina);
    KeyPreview = true;

    DSOsigLica = NoviIzvor(this, "DSOsigLica", upiti_.OsigLicaQuery, false);
    DSAktTrajOsig = NoviIzvor(this, "DSAktTrajOsig", upiti_.TrajOsigQuery, false);
    gradiGlavu();
    gradiStranice();
    dopunaJMBG_.PostaviPolje(dbeJMBG);
    poveziDogadjaje();
}

void TKartonForm::gradiGlavu()
{
    GlavaPanel = NoviPanel(this, this, alTop, 68);
    TWinControl *p = GlavaPanel;
    // A plain edit, not bound to DSOsigLica: typing a number here does not change OSIG_ID of the
    // person shown. What happens with the text is up to the handlers set in poveziDogadjaje. The
    // limit of 13 is the length of a JMBG.
    dbeJMBG = new TEdit(this);
    dbeJMBG->SetName("dbeJMBG");
    dbeJMBG->SetParent(p);
    dbeJMBG->SetBounds(46, 8, 100, 21);
    dbeJMBG->SetMaxLength(13);
    dbeJMBG->Tag = tagJMBG;
    polja::natpis(this, p, "&JMBG", 8, 8, 36, dbeJMBG);
    spbtnJMBG = dugme(this, p, "spbtnJMBG", 148, 8, tagJMBG);
    dbePrezimeosiglica =
        PoljeSaNatpisom(this, p, "Prezime *", 180, "dbePrezimeosiglica", DSOsigLica, "OSIG_PREZIME", 236, 8, 150);
    dbeImeosiglica = PoljeSaNatpisom(this, p, "Ime *", 396, "dbeImeosiglica", DSOsigLica, "OSIG_IME", 430, 8, 120);
    // A card whose description gives no NaslovBroja gets no such field, so code that uses dbeBroj
    // must allow for its absence.
    if (opis_.NaslovBroja)
        dbeBroj =
            PoljeSaNatpisom(this, p, opis_.NaslovBroja, 558, "dbeBroj", DSOsigLica, opis_.KolonaBroja, 628, 8, 98);

    ImageStanje = new TImage(this);
    ImageStanje->SetName("ImageStanje");
    ImageStanje->SetParent(p);
    ImageStanje->SetBounds(8, 35, 64, 28);
    LabelStarost = NovaLabela(this, p, "", 80, 42, 140);
    LabelStarost->SetName("LabelStarost");
    LabelStarost->SetVisible(opis_.Starost);
    // a basis of a registration abroad names its country too: the banner stands clear of it
    lblOsnov = NovaLabela(this, p, "", 226, 42, 320);
    lblOsnov->SetName("lblOsnov");
    // lblOsnov ends at 226 + 320 = 546, so this label starts 12 pixels after it; its own end, 558
    // + 190 = 748, fits a card 750 wide.
    lblTrebaPotvrdu = NovaLabela(this, p, "", 558, 42, 190);
    lblTrebaPotvrdu->SetName("lblTrebaPotvrdu");
    lblTrebaPotvrdu->Font()->SetColor(clRed);
    lblTrebaPotvrdu->Font()->SetStyle({fsBold});
    // a person saved only while every field is as read can be refused: "Osvježi" reads him again
    const bool osvjezi = upiti_.OsigLicaQuery->UpdateMode() == upWhereAll;
    TButtonSet gumbi{nbPost, nbCancel};
    if (osvjezi)
        gumbi.Include(nbRefresh);
    // This comes to 60 pixels a button: 120 for save and cancel, 180 when refresh is added.
    DBNavigator1 = NavigatorKartona(this, p, "DBNavigator1", DSOsigLica, gumbi, 626, 30, osvjezi ? 180 : 120);
    DBNavigator1->SetVisible(false);
}

// Works in three steps: the tabs in the description's order, then the fixed contents of the first
// two, then the choice of the opening tab. A description needs at least two pages, since
// gradiOsobu and gradiPrijave are given Pages(0) and Pages(1).
void TKartonForm::gradiStranice()
{
    PageControl1 = new TPageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetAlign(alClient);
    for (const TStranicaKartona &opisStranice : opis_.Stranice) {
        auto *stranica = new TTabSheet(this);
        stranica->SetName("TabSheet" + IntToStr(PageControl1->PageCount() + 1));
        stranica->SetParent(PageControl1);
        stranica->SetCaption(opisStranice.Naslov);
        stranica->SetEnabled(!opisStranice.Onemogucena);
        // One entry is added per page, null where there is no part, so that an index into
        // dijelovi_ is also a page index; code going through the list has to expect nulls. A part
        // is built while the card's own constructor is still running: the header is ready, but the
        // fields of the first two pages are made after the loop, so a part's constructor must not
        // reach for them.
        dijelovi_.push_back(opisStranice.Dio ? opisStranice.Dio(*this, stranica) : nullptr);
    }
    gradiOsobu(StranicaOsobe());
    gradiPrijave(StranicaPrijava());
    // With no page marked the first one opens; with several marked the last of them wins, because
    // the loop runs to the end.
    int pocetna = 0;
    for (size_t i = 0; i < opis_.Stranice.size(); ++i)
        if (opis_.Stranice[i].Pocetna)
            pocetna = int(i);
    PageControl1->SetActivePageIndex(pocetna);
}

// The description's first two pages.
TTabSheet *TKartonForm::StranicaOsobe() const { return PageControl1->Pages(0); }

TTabSheet *TKartonForm::StranicaPrijava() const { return PageControl1->Pages(1); }

// Coded values follow one pattern: caption, code field, pick button, name. In the first row the
// field covers 140 to 200, the button starts at 202 and the name at 227. red(i) gives the top of a
// row, so red(3) = 10 + 3 * 26 = 88; a row put in between means renumbering those below it.
void TKartonForm::gradiOsobu(TTabSheet *p)
{
    constexpr int N = 8, L = 140, R = 26;  // captions, fields, rows
    const auto red = [](int i) { return 10 + i * R; };
    dbeSifraorgjedinice = PoljeSaNatpisom(this, p, "Organizaciona jedinica *", N, "dbeSifraorgjedinice", DSOsigLica,
                                          "ORGJEDINICE_ORGJED_ID", L, red(0), 60, tagOrgJedinica);
    spbtnSifraorgjedinice = dugme(this, p, "spbtnSifraorgjedinice", L + 62, red(0), tagOrgJedinica);
    editNazivOrgJedinice = NazivKartona(this, p, "editNazivOrgJedinice", L + 87, red(0), 220);
    dbeImeroditelja = PoljeSaNatpisom(this, p, "Ime roditelja", N, "dbeImeroditelja", DSOsigLica, "OSIG_IMERODITELJA",
                                      L, red(1), 180);
    dbeDatumRodjenja =
        polja::datum(this, p, "dbeDatumRodjenja", DSOsigLica, "OSIG_DATRODJENJA", L, red(2), tagDatumRodjenja);
    polja::natpis(this, p, "Datum rođenja", N, red(2), L - N - 4, dbeDatumRodjenja);
    spbtnDatRodjenja = dugme(this, p, "spbtnDatRodjenja", L + 92, red(2), tagDatumRodjenja);
    dbeDjevPrezime =
        PoljeSaNatpisom(this, p, "Djev. prezime", N, "dbeDjevPrezime", DSOsigLica, "OSIG_DJEVPREZIME", L, red(3), 180);
    dbeUlica = PoljeSaNatpisom(this, p, "Ulica i broj", N, "dbeUlica", DSOsigLica, "OSIG_ULICAIBR", L, red(4), 250);
    // The record keeps the place as ZIP_ZIP_ID, not as the code seen here. That code sits in this
    // unbound field and the key in the hidden dbeZIPid, and both have their own change handler.
    // Unlike the name fields built the same way, this one is given a tab stop and a Tag.
    editZIPkod = NazivKartona(this, p, "editZIPkod", L, red(5), 60);
    editZIPkod->SetTabStop(true);
    editZIPkod->Tag = tagZip;
    polja::natpis(this, p, "Mjesto", N, red(5), L - N - 4, editZIPkod);
    spbtnMjesto = dugme(this, p, "spbtnMjesto", L + 62, red(5), tagZip);
    editMjesto = NazivKartona(this, p, "editMjesto", L + 87, red(5), 180);
    dbeZIPid = polja::dbPolje(this, p, "dbeZIPid", DSOsigLica, "ZIP_ZIP_ID", L + 270, red(5), 40);
    dbeZIPid->SetVisible(false);
    dbeDrzava = PoljeSaNatpisom(this, p, "Državljanstvo", N, "dbeDrzava", DSOsigLica, "DRZAVE_DRZ_ID", L, red(6), 40,
                                tagDrzava);
    spbtnDrzava = dugme(this, p, "spbtnDrzava", L + 42, red(6), tagDrzava);
    editNazivDrzave = NazivKartona(this, p, "editNazivDrzave", L + 67, red(6), 200);
    dbeSifraanimanja = PoljeSaNatpisom(this, p, "Zanimanje", N, "dbeSifraanimanja", DSOsigLica, "ZANIMANJA_ZAN_ID", L,
                                       red(7), 70, tagZanimanje);
    spbtnZanimanja = dugme(this, p, "spbtnZanimanja", L + 72, red(7), tagZanimanje);
    editNazivZanimanja = NazivKartona(this, p, "editNazivZanimanja", L + 97, red(7), 220);
    // The same split as for the place: the key is in a hidden bound field, and the two fields the
    // clerk sees are unbound.
    editSifraSS = NazivKartona(this, p, "editSifraSS", L, red(8), 40);
    TLabel *natpisSS = polja::natpis(this, p, "Struč.sprema", N, red(8), L - N - 4, editSifraSS);
    editNazivSS = NazivKartona(this, p, "editNazivSS", L + 42, red(8), 220);
    dbeStrucnaSprema =
        polja::dbPolje(this, p, "dbeStrucnaSprema", DSOsigLica, "STRUCNE_SPREME_ID", L + 270, red(8), 40);
    dbeStrucnaSprema->SetVisible(false);
    // what the card does not keep stays out of sight
    const auto prikazi = [](bool cuva, std::initializer_list<TControl *> kontrole) {
        for (TControl *c : kontrole)
            c->SetVisible(cuva);
    };
    // Controls a card does not use are hidden and not left out, so poveziDogadjaje can set
    // dbeStrucnaSprema->OnChange without a null test. That bound field is missing from this list
    // because it stays hidden in any case.
    prikazi(opis_.StrucnaSprema, {editSifraSS, editNazivSS, natpisSS});
    dbeStatus =
        PoljeSaNatpisom(this, p, "Status *", N, "dbeStatus", DSOsigLica, "OSIG_STATUS", L, red(9), 30, tagStatus);
    spbtnStatus = dugme(this, p, "spbtnStatus", L + 32, red(9), tagStatus);
    editNazivStatusa = NazivKartona(this, p, "editNazivStatusa", L + 57, red(9), 200);
    dbeNapomena = PoljeSaNatpisom(this, p, "Napomena", N, "dbeNapomena", DSOsigLica, "OSIG_NAPOMENA", L, red(10), 480);
    dbeNapomena2 = polja::dbPolje(this, p, "dbeNapomena2", DSOsigLica, "ATRIBUT1", L, red(11), 480);
    prikazi(opis_.Napomena2, {dbeNapomena2, polja::natpis(this, p, "Napomena 2", N, red(11), L - N - 4, dbeNapomena2)});

    constexpr int D = 520;  // the right column
    rgSpol = polja::spol(this, p, " Spol * ", DSOsigLica, D, 4, 200, 42);
    TGroupBox *kontakt = NovaGrupa(this, p, "Kontakt podaci:", D, 56, 330, 132);
    // Hiding the group also hides the fields placed in it below, whose positions count from the
    // group's corner and not from the page's.
    prikazi(opis_.Kontakt, {kontakt});
    constexpr int K = 130;
    dbeKontaktUlica = PoljeSaNatpisom(this, kontakt, "Adresa (ulica i br.)", 8, "dbeKontaktUlica", DSOsigLica,
                                      "KONTAKT_ADRESA_ULICA", K, 20, 190);
    dbeKontaktBroj =
        PoljeSaNatpisom(this, kontakt, "Broj pošte", 8, "dbeKontaktBroj", DSOsigLica, "KONTAKT_ADRESA_BROJ", K, 46, 60);
    dbeKontaktMjesto = PoljeSaNatpisom(this, kontakt, "Mjesto", 8, "dbeKontaktMjesto", DSOsigLica,
                                       "KONTAKT_ADRESA_MJESTO", K, 72, 190);
    dbeEmail = PoljeSaNatpisom(this, kontakt, "Telefon , e-mail", 8, "dbeEmail", DSOsigLica, "EMAIL", K, 98, 190);
    dbeOperater =
        PoljeSaNatpisom(this, p, "Operater", D, "dbeOperater", DSOsigLica, "KORISNIK", D + 60, 198, 120, TagPrikaza);
}

// Holds what the cards have in common; a derived class such as TKartonSaInoPrijavom adds the
// registration's own fields to the same page in its constructor, after this has run.
void TKartonForm::gradiPrijave(TTabSheet *p)
{
    stxtBrojPrijava = NovaLabela(this, p, "0", 184, 12, 40);
    stxtBrojPrijava->SetName("stxtBrojPrijava");
    stxtBrojPrijava->Font()->SetStyle({fsBold});
    NovaLabela(this, p, "Broj važećih prijava za osobu:", 8, 12, 172);
    // Offers moving and refreshing but no insert, edit or delete, so this bar does not change the
    // registrations.
    DBNavigator2 = NavigatorKartona(this, p, "DBNavigator2", DSAktTrajOsig,
                                    {nbFirst, nbPrior, nbNext, nbLast, nbRefresh}, 240, 2, 250);
    DBNavigator2->SetVisible(false);
    lblUkupnoSati = NovaLabela(this, p, "", 8, 330, 300);
    lblUkupnoSati->SetName("lblUkupnoSati");
    lblUkupnoSati->Font()->SetStyle({fsBold});
}

void TKartonForm::poveziDogadjaje()
{
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };

    // f is null when the whole record has changed, for instance after a move to another row, and
    // names the field when a single value has.
    DSOsigLica->OnDataChange = [this](TObject *s, TField *f) { DSOsigLicaDataChange(s, f); };
    DSOsigLica->OnStateChange = [this](TObject *s) { DSOsigLicaStateChange(s); };
    DSAktTrajOsig->OnDataChange = [this](TObject *s, TField *f) { DSAktTrajOsigDataChange(s, f); };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };

    dbeJMBG->OnChange = [this](TObject *s) { dbeJMBGChange(s); };
    dbeJMBG->OnKeyPress = [this](TObject *s, char16_t &k) { dbeJMBGKeyPress(s, k); };
    dbeJMBG->OnEnter = [this](TObject *s) { dbeJMBGEnter(s); };
    dbeJMBG->OnDblClick = [this](TObject *s) { dbeJMBGEnter(s); };
    dbeJMBG->OnExit = [this](TObject *s) { dbeJMBGExit(s); };
    spbtnJMBG->OnClick = [this](TObject *s) { spbtnJMBGClick(s); };

    dbeSifraorgjedinice->OnChange = [this](TObject *s) { dbeSifraorgjediniceChange(s); };
    dbeDrzava->OnChange = [this](TObject *s) { dbeDrzavaChange(s); };
    dbeSifraanimanja->OnChange = [this](TObject *s) { dbeSifraanimanjaChange(s); };
    dbeStrucnaSprema->OnChange = [this](TObject *s) { dbeStrucnaSpremaChange(s); };
    dbeStatus->OnChange = [this](TObject *s) { dbeStatusChange(s); };
    dbeZIPid->OnChange = [this](TObject *s) { dbeZIPidChange(s); };
    editZIPkod->OnChange = [this](TObject *s) { editZIPkodChange(s); };

    spbtnSifraorgjedinice->OnClick = [this](TObject *s) { spbtnSifraorgjediniceClick(s); };
    spbtnDrzava->OnClick = [this](TObject *s) { spbtnDrzavaClick(s); };
    spbtnZanimanja->OnClick = [this](TObject *s) { spbtnZanimanjaClick(s); };
    spbtnStatus->OnClick = [this](TObject *s) { spbtnStatusClick(s); };
    spbtnMjesto->OnClick = [this](TObject *s) { spbtnMjestoClick(s); };
    spbtnDatRodjenja->OnClick = [this](TObject *s) { spbtnDatRodjenjaClick(s); };
}
