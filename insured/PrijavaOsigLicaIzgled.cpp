// The controls of the domestic registration window and the handlers they are bound to.
#include "insured/PrijavaOsigLica.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/GradnjaPolja.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"

namespace {

// The Tags that pair a field with its pick button (F9 in the field clicks it).
enum TTag {
    // Numbering starts at 1 so that 0, which spbtnGoTo gets, stays for a button without a paired
    // field. The values run on from here to tagDatumOdjave = 14. A field and its button must carry
    // the same value, and two pairs must not share one.
    tagJMBG = 1,
    tagObveznik,
    tagZipSjedista,
    tagDjelatnost,
    tagZip,
    tagZanimanje,
    tagDrzava,
    tagOsnov,
    tagOrgJedinica,
    tagDatumRodjenja,
    tagStupanjeNaRad,
    tagPrestanakRada,
    tagDatumPrijave,
    tagDatumOdjave,
    // Set apart from the running values and distinct from tagDrzava: both country fields are bound
    // to a column named DRZAVE_DRZ_ID, one in the holder's data set and one in the payer's, so a
    // shared tag would make the two pairs indistinguishable.
    tagDrzavaKrankKase = 20
};

using polja::datum;
using polja::dbPolje;
using polja::natpis;
using polja::naziv;

// The caller passes the same tag it gave the field, since nothing here checks that a field with
// that tag exists. The defaults give the small "..." pick button of 22 by 21; spbtnGoTo passes its
// own caption and a width of 54.
TSpeedButton *dugme(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int tag,
                    const String &hint = "", const String &natpis = "...", int width = 22)
{
    TSpeedButton *button = NovoBrzoDugme(owner, parent, ime, natpis, hint, left, top, width, 21);
    button->Tag = tag;
    return button;
}

// The source belongs to the owner and is freed with it, while the data set is merely pointed at
// and stays with the data module.
TDataSource *izvor(TComponent *owner, const char *ime, TDataSet *dataSet)
{
    auto *source = new TDataSource(owner);
    source->SetName(ime);
    source->SetDataSet(dataSet);
    return source;
}

// Captions are set only when the caller gives some, so a navigator without them keeps the look it
// was created with. All navigators stand 2 pixels from the top of their panel and are 40 high; the
// caller chooses the left edge, the width and the buttons.
TFSDBNavigator *navigator(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *source,
                          TButtonSet gumbi, int left, int width, std::initializer_list<const char *> natpisi = {})
{
    auto *nav = new TFSDBNavigator(owner);
    nav->SetName(ime);
    nav->SetParent(parent);
    nav->SetFlat(true);
    nav->SetLayout(blGlyphTop);
    nav->SetDataSource(source);
    nav->SetVisibleButtons(gumbi);
    nav->SetBounds(left, 2, width, 40);
    if (natpisi.size() > 0)
        nav->SetCaptions(natpisi);
    return nav;
}

// A caption of the header's right column, where the column's captions stand; a longer one
// reaches further left, so that it ends clear of its field.
TLabel *natpisDesno(TComponent *owner, TWinControl *parent, const String &tekst, int left, int top, TWinControl *polje)
{
    constexpr int razmak = 6;
    // The width given first is the room between the column and the field: for dbeJMBG at 482 and a
    // column at 392 it is 482 - 6 - 392 = 84.
    TLabel *label = natpis(owner, parent, tekst, left, top, polje->Left() - razmak - left, polje);
    label->SetAutoSize(true);
    // The label must size itself to its text before its width is read here. With a field at 482
    // the caption may reach 476: one 100 wide at 392 would end at 492, so it moves to 376, while
    // one 70 wide ends at 462 and stays in the column.
    const int kraj = polje->Left() - razmak;
    if (label->Left() + label->Width() > kraj)
        label->SetLeft(kraj - label->Width());
    return label;
}

// The width is fixed at 90, so callers space the buttons themselves: 452, 548 and 644 leave 6
// pixels between neighbours.
TBitBtn *modDugme(TComponent *owner, TWinControl *parent, const char *ime, const char *natpis, const char *hint,
                  int left)
{
    auto *button = new TBitBtn(owner);
    button->SetName(ime);
    button->SetParent(parent);
    button->SetBounds(left, 8, 90, 28);
    button->SetCaption(natpis);
    button->SetHint(hint);
    button->SetShowHint(true);
    return button;
}

}  // namespace

TPrijavaOsigLicaForm::TPrijavaOsigLicaForm(TComponent *AOwner) : TPrijavaOsigLicaForm(AOwner, OpisDomacePrijaveForme)
{
    // Set after the delegated constructor has built the whole window. That constructor leaves the
    // global alone, so a window built directly through it from another description does not
    // replace this pointer.
    PrijavaOsigLicaForm = this;
}

// Builds the window for one kind of registration, described by Opis. dm_ is obtained before the
// body runs, because the data sources and the column names of many fields come from it. The two
// completion objects hold lambdas that look dm_ up when called; their edit fields do not exist yet
// and are attached near the end of the body.
TPrijavaOsigLicaForm::TPrijavaOsigLicaForm(TComponent *AOwner, const TOpisPrijave &Opis)
    : TForm(AOwner), opis_(Opis), dm_(Opis.Modul()), servis_(Opis.Servis()),
      dopunaJMBG_([this](const String &p) { return dm_->PrviOsiguranik(p); }),
      dopunaObveznika_([this](const String &p) { return dm_->PrviObveznik(p); })
{
    SetName(Opis.Ime);
    SetCaption(Opis.Naslov);
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(770);
    SetHeight(626);
    KeyPreview = true;

    // The sources come before any panel, since the builders below hand these pointers to every
    // bound field, navigator and grid. Built later, the controls would be bound to pointers not
    // yet set.
    DSUnosPrijave = izvor(this, "DSUnosPrijave", dm_->AktivnePrijaveQuery);
    DSPrivOsigLice = izvor(this, "DSPrivOsigLice", dm_->NosiocOsiguranjaQuery);
    DSPrivObveznik = izvor(this, "DSPrivObveznik", dm_->ObveznikOsiguranjaQuery);
    DSPrikazClanova = izvor(this, "DSPrikazClanova", dm_->PrikazClanovaQuery);
    DSUnosClanova = izvor(this, "DSUnosClanova", dm_->UnosClanovaQuery);

    // The order matters. The edge panels come first and the pages then fill what is left between
    // them; gradiNosioca needs both PageControl1 and GlavaPanel, because the basis of insurance
    // may stand in the header.
    gradiKomande();
    gradiGlavu();
    gradiDno();
    PageControl1 = new TPageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetAlign(alClient);
    // the holder's details and the family come before the remark at the bottom
    PageControl1->SetTabOrder(DnoPanel->TabOrder());
    gradiNosioca();
    gradiClanove();
    PageControl1->SetActivePage(TabSheet1);
    prikazPrijava_ = new TTimer(this);
    // The timer works as a one-shot and starts disabled. dbeJMBGExit enables it after refusing a
    // holder, and prikaziOdbijenogNosioca switches it off before doing anything else. The list
    // thus opens after the exit event has been aborted and not from inside it.
    prikazPrijava_->SetEnabled(false);
    prikazPrijava_->SetInterval(1);
    prikazPrijava_->OnTimer = [this](TObject *) { prikaziOdbijenogNosioca(); };
    dopunaJMBG_.PostaviPolje(dbeJMBG);
    dopunaObveznika_.PostaviPolje(dbeMBObveznika);
    // Handlers are bound last because they reach across panels and tabs: a change of the holder's
    // postal id, for example, writes to two other boxes. Binding earlier could run them while some
    // of those controls are still missing.
    poveziDogadjaje();
}

void TPrijavaOsigLicaForm::gradiKomande()
{
    KomandePanel = NoviPanel(this, this, alTop, 46);
    // Insert, delete and edit are left out on purpose of this set: the navigator moves, posts,
    // cancels and refreshes, while a new registration, a change and a deregistration start from
    // the three buttons beside it, each with its own handler.
    DBNavigator1 = navigator(this, KomandePanel, "DBNavigator1", DSUnosPrijave,
                             {nbFirst, nbPrior, nbNext, nbLast, nbPost, nbCancel, nbRefresh}, 4, 360);
    ImageStanje = new TImage(this);
    ImageStanje->SetName("ImageStanje");
    ImageStanje->SetParent(KomandePanel);
    ImageStanje->SetBounds(372, 9, 64, 28);
    // The ampersands give the keys Alt+P, Alt+R and Alt+O. "Promjena" uses its second letter
    // because "Prijava" already has the P; a new button here needs a letter still free.
    bitbtnPrijava = modDugme(this, KomandePanel, "bitbtnPrijava", "&Prijava", "Nova prijava - M1ZO", 452);
    bitbtnPromjena = modDugme(this, KomandePanel, "bitbtnPromjena", "P&romjena", "Promjena - M3ZO", 548);
    bitbtnOdjava = modDugme(this, KomandePanel, "bitbtnOdjava", "&Odjava", "Odjava sa osiguranja - M2ZO", 644);
}

void TPrijavaOsigLicaForm::gradiGlavu()
{
    GlavaPanel = NoviPanel(this, this, alTop, 182, 46);
    TWinControl *p = GlavaPanel;
    dbeSifraorgjedinice =
        dbPolje(this, p, "dbeSifraorgjedinice", DSUnosPrijave, "ORGJEDINICE_ORGJED_ID", 136, 6, 56, tagOrgJedinica);
    natpis(this, p, "Org. jedinica *", 8, 6, 124, dbeSifraorgjedinice);
    spbtnSifraorgjedinice = dugme(this, p, "spbtnSifraorgjedinice", 194, 6, tagOrgJedinica);
    editNazivOrgJedinice = naziv(this, p, "editNazivOrgJedinice", 218, 6, 160);

    // This panel and pnlBrojOdjave take the same rectangle (392, 4, 260 by 25), so one of them has
    // to be hidden whenever the other shows. The window starts with the registration number. Each
    // label sits inside its panel and is hidden together with the field.
    pnlBrojPrijave = NoviPanel(this, p, alNone, 25);
    pnlBrojPrijave->SetName("pnlBrojPrijave");
    pnlBrojPrijave->SetBevelOuter(bvNone);
    pnlBrojPrijave->SetBounds(392, 4, 260, 25);
    dbeBrojPrijave = dbPolje(this, pnlBrojPrijave, "dbeBrojPrijave", DSUnosPrijave, dm_->Kolone().Broj, 88, 2, 110);
    natpis(this, pnlBrojPrijave, "Broj prijave", 0, 2, 84, dbeBrojPrijave);
    pnlBrojOdjave = NoviPanel(this, p, alNone, 25);
    pnlBrojOdjave->SetName("pnlBrojOdjave");
    pnlBrojOdjave->SetBevelOuter(bvNone);
    pnlBrojOdjave->SetBounds(392, 4, 260, 25);
    dbeBrojOdjave = dbPolje(this, pnlBrojOdjave, "dbeBrojOdjave", DSUnosPrijave, "TRA_OSIG_BROJODJAVE", 88, 2, 110);
    natpis(this, pnlBrojOdjave, "Broj odjave", 0, 2, 84, dbeBrojOdjave);
    pnlBrojOdjave->SetVisible(false);

    // The payer on the left ...
    dbeMBObveznika =
        dbPolje(this, p, "dbeMBObveznika", DSUnosPrijave, dm_->Kolone().Obveznik, 136, 34, 110, tagObveznik);
    natpis(this, p, opis_.NatpisObveznika, 8, 34, 126, dbeMBObveznika);
    spbbtnRegbrobveznika = dugme(this, p, "spbbtnRegbrobveznika", 248, 34, tagObveznik);
    // First free row of the payer's column, handed out in steps of 24. With SjedisteObveznika the
    // rows are 58 register number, 82 name, 106 street and 130 place. Without it they are 58 name
    // and 82 street, which leaves 106 and 130 for dodajSjedisteKrankKase. The activity stands
    // fixed at 154, so the column has room for four such rows.
    redObveznika_ = 58;
    int y = 0;
    // For a kind without this flag the register number and the postal controls of the seat are not
    // created. Code that touches them has to test the flag or the pointer first, as
    // poveziDogadjaje and DSPrivObveznikStateChange do.
    if (opis_.SjedisteObveznika) {
        y = sljedeciRedObveznika();
        dbeRegBrObveznika = dbPolje(this, p, "dbeRegBrObveznika", DSPrivObveznik, "OBV_RB", 136, y, 110);
        natpis(this, p, "Registarski broj", 8, y, 124, dbeRegBrObveznika);
    }
    y = sljedeciRedObveznika();
    dbeNazivObveznika = dbPolje(this, p, "dbeNazivObveznika", DSPrivObveznik, "OBV_NAZIV", 136, y, 242);
    natpis(this, p, opis_.NatpisNaziva, 8, y, 124, dbeNazivObveznika);
    y = sljedeciRedObveznika();
    dbeUlicaSjedista = dbPolje(this, p, "dbeUlicaSjedista", DSPrivObveznik, "OBV_ULICAIBR", 136, y, 242);
    natpis(this, p, opis_.NatpisUliceSjedista, 8, y, 124, dbeUlicaSjedista);
    if (opis_.SjedisteObveznika) {
        y = sljedeciRedObveznika();
        editZIPkodSjedista = naziv(this, p, "editZIPkodSjedista", 136, y, 56);
        // Unlike the other name boxes this one is typed into, so it needs a tab stop, and its tag
        // is set by hand to pair it with the button. It is bound to no column: zipPoKodu looks the
        // typed code up and writes the id found into ZIP_ZIP_ID.
        editZIPkodSjedista->SetTabStop(true);
        editZIPkodSjedista->Tag = tagZipSjedista;
        natpis(this, p, "Mjesto (sjedište)", 8, y, 124, editZIPkodSjedista);
        spbtnMjestoSjedista = dugme(this, p, "spbtnMjestoSjedista", 194, y, tagZipSjedista);
        editMjestoSjedista = naziv(this, p, "editMjestoSjedista", 218, y, 160);
        // Invisible but needed: this field is bound to the stored postal id, and its change event
        // is what makes zipPoId fill the visible code and place when another payer is shown.
        dbeZIPIDSjedista = dbPolje(this, p, "dbeZIPIDSjedista", DSPrivObveznik, "ZIP_ZIP_ID", 0, 0, 10);
        dbeZIPIDSjedista->SetVisible(false);
        zipovi_.push_back({DSPrivObveznik, editZIPkodSjedista, editMjestoSjedista});
    }
    // the activity closes the column, below the rows a kind adds
    dbeSifraDjelatnosti =
        dbPolje(this, p, "dbeSifraDjelatnosti", DSPrivObveznik, "DJELATNOSTI_DJE_ID", 136, 154, 56, tagDjelatnost);
    natpis(this, p, "Djelatnost *", 8, 154, 124, dbeSifraDjelatnosti);
    SpeedButton6 = dugme(this, p, "SpeedButton6", 194, 154, tagDjelatnost);
    editNazivDjelatnosti = naziv(this, p, "editNazivDjelatnosti", 218, 154, 160);

    // ... the holder on the right.
    dbeJMBG = dbPolje(this, p, "dbeJMBG", DSUnosPrijave, dm_->Kolone().Nosilac, 482, 34, 110, tagJMBG);
    natpisDesno(this, p, opis_.NatpisNosioca, 392, 34, dbeJMBG);
    spbtnJMBG = dugme(this, p, "spbtnJMBG", 594, 34, tagJMBG);
    spbtnGoTo = dugme(this, p, "spbtnGoTo", 620, 34, 0, "Traži nosioca", "Traži", 54);
    dbePrezime = dbPolje(this, p, "dbePrezime", DSPrivOsigLice, "OSIG_PREZIME", 482, 58, 264);
    natpis(this, p, "Prezime *", 392, 58, 86, dbePrezime);
    dbeIme = dbPolje(this, p, "dbeIme", DSPrivOsigLice, "OSIG_IME", 482, 82, 264);
    natpis(this, p, "Ime *", 392, 82, 86, dbeIme);
    dbeImeRoditelja = dbPolje(this, p, "dbeImeRoditelja", DSPrivOsigLice, "OSIG_IMERODITELJA", 482, 106, 264);
    natpis(this, p, "Ime roditelja", 392, 106, 86, dbeImeRoditelja);
}

// Returns the current free row and moves the counter on, so the order of the calls is the order of
// the rows on the screen. The first call gives 58, the second 82. Nothing stops it from running
// into the activity's row at 154.
int TPrijavaOsigLicaForm::sljedeciRedObveznika()
{
    const int y = redObveznika_;
    redObveznika_ += 24;
    return y;
}

// Adds the city and country of a foreign institution to the payer's column. It needs the finished
// header, as it uses GlavaPanel, the row counter and the tab position of dbeUlicaSjedista. It
// takes two rows and binds its own events, so poveziDogadjaje knows nothing of these controls. The
// caller supplies the component names and keeps the returned pointers.
TPrijavaOsigLicaForm::TSjedisteKrankKase TPrijavaOsigLicaForm::dodajSjedisteKrankKase(const char *grad,
                                                                                      const char *drzava,
                                                                                      const char *nazivDrzave,
                                                                                      const char *dugmeDrzave)
{
    TWinControl *p = GlavaPanel;
    TSjedisteKrankKase s{};
    int y = sljedeciRedObveznika();
    s.Grad = dbPolje(this, p, grad, DSPrivObveznik, "ATRIBUT1", 136, y, 242);
    s.Grad->SetHint("Grad u kojem je smještena ino osig.ustanova");
    s.Grad->SetShowHint(true);
    natpis(this, p, opis_.NatpisGradaSjedista, 8, y, 124, s.Grad);
    y = sljedeciRedObveznika();
    s.Drzava = dbPolje(this, p, drzava, DSPrivObveznik, "DRZAVE_DRZ_ID", 136, y, 40, tagDrzavaKrankKase);
    natpis(this, p, "Država", 8, y, 124, s.Drzava);
    s.Dugme = dugme(this, p, dugmeDrzave, 178, y, tagDrzavaKrankKase);
    s.NazivDrzave = naziv(this, p, nazivDrzave, 202, y, 176);
    // the clerk types the institution's data in the order they stand
    s.Grad->SetTabOrder(dbeUlicaSjedista->TabOrder() + 1);
    // Read after the city has been moved, so that the country follows the city's new position and
    // not its old one.
    s.Drzava->SetTabOrder(s.Grad->TabOrder() + 1);
    // Registering the pair also puts it into sifre_, so the country's name is refreshed by
    // prikaziNaziveIzvora when the payer's data set changes state, and not just when the code
    // itself is changed.
    dodajSifru(
        s.Drzava, s.NazivDrzave, [] { return DMNaziviSifri->DrzavaQuery; }, "DRZ_NAZIV", false);
    naKlik(s.Dugme, [this] { izaberiDrzavu(DSPrivObveznik); });
    return s;
}

void TPrijavaOsigLicaForm::dodajSjedisteInoUstanove(TSjedisteInoUstanove &sjediste)
{
    const TSjedisteKrankKase s =
        dodajSjedisteKrankKase("dbeMjesto", "dbeSifraDrzave", "dbeNazivDrzave", "spbtnDrzavaKrankKase");
    // The braces fill the members by position, with the name box before the button, whereas the
    // source is read by member name. Grad and Drzava are built by the same function, so swapping
    // them would compile and mix up city and country.
    sjediste = {s.Grad, s.Drzava, s.NazivDrzave, s.Dugme};
}

void TPrijavaOsigLicaForm::gradiNosioca()
{
    TabSheet1 = new TTabSheet(this);
    TabSheet1->SetName("TabSheet1");
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption("&1 - Podaci o nosiocu");
    TWinControl *p = TabSheet1;
    dbeDjevPrezime = dbPolje(this, p, "dbeDjevPrezime", DSPrivOsigLice, "OSIG_DJEVPREZIME", 130, 8, 220);
    natpis(this, p, "Djevojačko prezime", 8, 8, 118, dbeDjevPrezime);
    dbeUlica = dbPolje(this, p, "dbeUlica", DSPrivOsigLice, "OSIG_ULICAIBR", 130, 32, 220);
    natpis(this, p, "Ulica i broj", 8, 32, 118, dbeUlica);
    editZIPkod = naziv(this, p, "editZIPkod", 130, 56, 56);
    editZIPkod->SetTabStop(true);
    editZIPkod->Tag = tagZip;
    natpis(this, p, "Mjesto", 8, 56, 118, editZIPkod);
    spbtnMjesto = dugme(this, p, "spbtnMjesto", 188, 56, tagZip);
    editMjesto = naziv(this, p, "editMjesto", 212, 56, 138);
    dbeZIPid = dbPolje(this, p, "dbeZIPid", DSPrivOsigLice, "ZIP_ZIP_ID", 0, 0, 10);
    dbeZIPid->SetVisible(false);
    // Put at the front because the header was built earlier and may already have added the payer's
    // seat: the holder's entry is first in the list with or without that one.
    zipovi_.insert(zipovi_.begin(), {DSPrivOsigLice, editZIPkod, editMjesto});
    dbeSifraanimanja =
        dbPolje(this, p, "dbeSifraanimanja", DSPrivOsigLice, "ZANIMANJA_ZAN_ID", 130, 80, 64, tagZanimanje);
    natpis(this, p, "Zanimanje", 8, 80, 118, dbeSifraanimanja);
    spbtnZanimanja = dugme(this, p, "spbtnZanimanja", 196, 80, tagZanimanje);
    editNazivZanimanja = naziv(this, p, "editNazivZanimanja", 220, 80, 130);
    dbeDatumRodjenja =
        datum(this, p, "dbeDatumRodjenja", DSPrivOsigLice, "OSIG_DATRODJENJA", 130, 104, tagDatumRodjenja);
    natpis(this, p, "Datum rođenja", 8, 104, 118, dbeDatumRodjenja);
    spbtnDatumRodjenja = dugme(this, p, "spbtnDatumRodjenja", 222, 104, tagDatumRodjenja);
    rgSpol = polja::spol(this, p, "Spol", DSPrivOsigLice, 130, 128, 220, 38);

    constexpr int L = 560;  // the right column's fields
    dbeDrzava = dbPolje(this, p, "dbeDrzava", DSPrivOsigLice, "DRZAVE_DRZ_ID", L, 8, 40, tagDrzava);
    natpis(this, p, "Državljanstvo", 372, 8, 184, dbeDrzava);
    spbtnDrzava = dugme(this, p, "spbtnDrzava", L + 42, 8, tagDrzava);
    editNazivDrzave = naziv(this, p, "editNazivDrzave", L + 66, 8, 118);
    // Created for every kind, even one that hides it below, so that poveziDogadjaje can bind its
    // key handler without testing for a missing control.
    dbeBrsati = dbPolje(this, p, "dbeBrsati", DSUnosPrijave, "TRA_OSIG_BROJRADSATI", L, 32, 64);
    TLabel *natpisSati = natpis(this, p, "Broj radnih sati sedmično", 372, 32, 184, dbeBrsati);
    // a kind without weekly hours leaves their place empty
    dbeBrsati->SetVisible(opis_.RadniSati);
    natpisSati->SetVisible(opis_.RadniSati);
    // the basis on the holder's tab, or in the header below the holder's names
    TWinControl *osnov = opis_.OsnovUGlavi ? static_cast<TWinControl *>(GlavaPanel) : p;
    // In the header the basis takes the row at 130, one step below the parent's name at 106. Its
    // button is then at 524 and its name at 548 with width 198, ending at 746 like the holder's
    // names (482 + 264). On the tab the same offsets from 560 give 602 and 626, and the width of
    // 118 ends at 744.
    const int xOsnova = opis_.OsnovUGlavi ? 482 : L, yOsnova = opis_.OsnovUGlavi ? 130 : 56;
    dbeOsnov = dbPolje(this, osnov, "dbeOsnov", DSUnosPrijave, "OSNOVEZDRO_OSN_ID", xOsnova, yOsnova, 40, tagOsnov);
    dbeOsnov->SetCharCase(ecUpperCase);
    if (opis_.OsnovUGlavi)
        natpisDesno(this, osnov, opis_.NatpisOsnova, 392, yOsnova, dbeOsnov);
    else
        natpis(this, osnov, opis_.NatpisOsnova, 372, yOsnova, 184, dbeOsnov);
    spbtnOsnovosiguranja = dugme(this, osnov, "spbtnOsnovosiguranja", xOsnova + 42, yOsnova, tagOsnov);
    editNazivOsnova = naziv(this, osnov, "editNazivOsnova", xOsnova + 66, yOsnova, opis_.OsnovUGlavi ? 198 : 118);
    // The columns for the start and the end come from the module, and their captions from the
    // description, because both differ with the kind of registration. Writing a column name here
    // would tie the window to one table layout.
    dbeDatumStupanjaNaRad =
        datum(this, p, "dbeDatumStupanjaNaRad", DSUnosPrijave, dm_->Kolone().Pocetak, L, 80, tagStupanjeNaRad);
    natpis(this, p, opis_.NatpisPocetka, 372, 80, 184, dbeDatumStupanjaNaRad);
    spbtnDatumStupanjaNaRad = dugme(this, p, "spbtnDatumStupanjaNaRad", L + 92, 80, tagStupanjeNaRad);
    dbeDatumPrestankaRada =
        datum(this, p, "dbeDatumPrestankaRada", DSUnosPrijave, dm_->Kolone().Kraj, L, 104, tagPrestanakRada);
    natpis(this, p, opis_.NatpisKraja, 372, 104, 184, dbeDatumPrestankaRada);
    spbtnDatumPrestankaRada = dugme(this, p, "spbtnDatumPrestankaRada", L + 92, 104, tagPrestanakRada);
}

void TPrijavaOsigLicaForm::gradiClanove()
{
    TabSheet2 = new TTabSheet(this);
    TabSheet2->SetName("TabSheet2");
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption("&2 - Članovi porodice");
    TPanel *dugmad = NoviPanel(this, TabSheet2, alBottom, 44);
    // The captions are matched to the navigator's full button order, not to the visible buttons,
    // hence four empty ones for first, prior, next and last before insert and delete. The three
    // navigators work on DSUnosClanova, whereas the grid below shows DSPrikazClanova: entry and
    // display are two separate queries.
    FSDBNavigator2 = navigator(this, dugmad, "FSDBNavigator2", DSUnosClanova, {nbInsert, nbDelete}, 4, 150,
                               {"", "", "", "", "Novi član", "Odjavi člana"});
    FSDBNavigator3 = navigator(this, dugmad, "FSDBNavigator3", DSUnosClanova, {nbEdit, nbPost}, 164, 120);
    FSDBNavigator4 = navigator(this, dugmad, "FSDBNavigator4", DSUnosClanova, {nbCancel}, 294, 64);
    ImageStanjeClanova = new TImage(this);
    ImageStanjeClanova->SetName("ImageStanjeClanova");
    ImageStanjeClanova->SetParent(dugmad);
    ImageStanjeClanova->SetBounds(372, 8, 64, 28);
    // The main window's F-keys are for the registration's navigator; the members have theirs
    // with Shift (the form's own keys).
    FSDBNavigator2->Tag = 4;
    FSDBNavigator3->Tag = 5;
    FSDBNavigator4->Tag = 6;

    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(TabSheet2);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DSPrikazClanova);
    // Without dgConfirmDelete the grid asks no question of its own before a delete. Without
    // dgCancelOnExit a newly inserted row that is still untouched is not dropped when the focus
    // leaves the grid, for example to reach a button in the panel below.
    DBGrid1->SetOptions(DBGrid1->Options() - TDBGridOptions{dgConfirmDelete, dgCancelOnExit});
    struct Kolona {
        const char *Polje;
        const char *Naslov;
        int Sirina;
        bool Dugme;
    };
    // The last value of each entry says whether the cell gets a "..." button, whose click arrives
    // in DBGrid1EditButtonClick. The order here is the order on the screen, and the pick list
    // below relies on it.
    for (const Kolona &k : {Kolona{"CLA_JMBG", "JMBG *", 110, true}, Kolona{"CLA_PREZIME", "Prezime *", 150, false},
                            Kolona{"CLA_IME", "Ime *", 120, false}, Kolona{"SRODSTVA_SRO_ID", "Srod. *", 50, true},
                            Kolona{"CLA_OD", "Od", 84, true}, Kolona{"CLA_DO", "Do", 84, true},
                            Kolona{"POTVRDA", opis_.NatpisPotvrde, 70, false}}) {
        TColumn *column = DBGrid1->Columns()->Add();
        column->SetFieldName(k.Polje);
        column->Title()->SetCaption(k.Naslov);
        column->SetWidth(k.Sirina);
        if (k.Dugme)
            column->SetButtonStyle(cbsEllipsis);
    }
    // Index 6 is POTVRDA, the seventh entry above. A column added or removed before it shifts the
    // index, and the NE/DA choice would then land on another column.
    DBGrid1->Columns()->Items(6)->PickList()->Add("NE");
    DBGrid1->Columns()->Items(6)->PickList()->Add("DA");
}

void TPrijavaOsigLicaForm::gradiDno()
{
    DnoPanel = NoviPanel(this, this, alBottom, 62);
    TWinControl *p = DnoPanel;
    // The remark is stored with the holder (DSPrivOsigLice), although the dates and the signature
    // next to it belong to the registration row. It is therefore the same for all registrations of
    // that person.
    dbeNapomena = dbPolje(this, p, "dbeNapomena", DSPrivOsigLice, "OSIG_NAPOMENA", 136, 6, 376);
    natpis(this, p, "Napomena", 8, 6, 124, dbeNapomena);
    dbeDatumPrijave =
        datum(this, p, "dbeDatumPrijave", DSUnosPrijave, dm_->Kolone().DatumPrijema, 136, 34, tagDatumPrijave);
    Label21 = natpis(this, p, opis_.NatpisDatumaPrijave, 8, 34, 124, dbeDatumPrijave);
    Label21->SetName("Label21");
    spbtnDatumPrijave = dugme(this, p, "spbtnDatumPrijave", 228, 34, tagDatumPrijave);
    dbePotpis = dbPolje(this, p, "dbePotpis", DSUnosPrijave, dm_->Kolone().Unio, 336, 34, 96);
    LabelPotpis = natpis(this, p, opis_.NatpisUnio, 256, 34, 78, dbePotpis);  // "Promjenu unio" whole
    LabelPotpis->SetName("LabelPotpis");
    dbePotpis->SetTabStop(false);

    // Date, button and signature of the deregistration share one panel, so a single SetVisible
    // shows or hides them all. It starts hidden. Its left edge at 520 clears the remark field,
    // which ends at 136 + 376 = 512.
    pnlOdjava = NoviPanel(this, p, alNone, 58);
    pnlOdjava->SetName("pnlOdjava");
    pnlOdjava->SetBevelOuter(bvNone);
    pnlOdjava->SetBounds(520, 2, 236, 58);
    dbeDatumOdjave =
        datum(this, pnlOdjava, "dbeDatumOdjave", DSUnosPrijave, "TRA_OSIG_ODJAVADATUM", 116, 4, tagDatumOdjave);
    natpis(this, pnlOdjava, "Datum prijema odjave *", 4, 4, 110, dbeDatumOdjave);
    spbtnDatumOdjave = dugme(this, pnlOdjava, "spbtnDatumOdjave", 208, 4, tagDatumOdjave);
    // A kind that stores who deregistered names the column and gets a bound field. With a null
    // name the same member holds a plain box of the same size, whose text goes to no column. Code
    // using editPotpisOdjave must therefore treat it as an ordinary edit.
    if (opis_.KolonaOdjavio) {
        editPotpisOdjave =
            dbPolje(this, pnlOdjava, "editPotpisOdjave", DSUnosPrijave, opis_.KolonaOdjavio, 116, 32, 90);
        editPotpisOdjave->SetTabStop(false);
    } else {
        editPotpisOdjave = naziv(this, pnlOdjava, "editPotpisOdjave", 116, 32, 90);
    }
    natpis(this, pnlOdjava, opis_.NatpisOdjavio, 4, 32, 110, editPotpisOdjave);
    pnlOdjava->SetVisible(false);
}

void TPrijavaOsigLicaForm::poveziDogadjaje()
{
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };

    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    bitbtnPrijava->OnClick = [this](TObject *s) { NovaPrijava(s); };
    bitbtnPromjena->OnClick = [this](TObject *s) { PromjenaPodataka(s); };
    bitbtnOdjava->OnClick = [this](TObject *s) { Odjava(s); };
    spbtnGoTo->OnClick = [this](TObject *s) { spbtnGoToClick(s); };

    DSUnosPrijave->OnStateChange = [this](TObject *s) { DSUnosPrijaveStateChange(s); };
    DSUnosPrijave->OnDataChange = [this](TObject *s, TField *f) { DSUnosPrijaveDataChange(s, f); };
    DSPrivOsigLice->OnStateChange = [this](TObject *s) { DSPrivOsigLiceStateChange(s); };
    DSPrivObveznik->OnStateChange = [this](TObject *s) { DSPrivObveznikStateChange(s); };
    // Runs just before the payer's record is written and sets OBV_MZZO to "0" while that record is
    // being entered, so the value does not depend on any control of the window.
    DSPrivObveznik->OnUpdateData = [this](TObject *s) { DSPrivObveznikUpdateData(s); };
    DSUnosClanova->OnStateChange = [this](TObject *s) { DSUnosClanovaStateChange(s); };

    // The three events of the number share the work. The key handler feeds the completion while a
    // registration is inserted, the change handler looks the number up and locks or opens the
    // holder's fields, and the exit handler decides whether the person may be registered and
    // starts a new holder. The payer's number below follows the same division.
    dbeJMBG->OnChange = [this](TObject *s) { dbeJMBGChange(s); };
    dbeJMBG->OnExit = [this](TObject *s) { dbeJMBGExit(s); };
    dbeJMBG->OnKeyPress = [this](TObject *s, char16_t &k) { dbeJMBGKeyPress(s, k); };
    dbeMBObveznika->OnChange = [this](TObject *s) { dbeMBObveznikaChange(s); };
    dbeMBObveznika->OnExit = [this](TObject *s) { dbeMBObveznikaExit(s); };
    dbeMBObveznika->OnKeyPress = [this](TObject *s, char16_t &k) { dbeMBObveznikaKeyPress(s, k); };
    dbeBrsati->OnKeyPress = [this](TObject *s, char16_t &k) { dbeBrsatiKeyPress(s, k); };
    // These two handlers feed each other: the id fills the code box, and the code sets the id. The
    // flag zip_, raised around each such write, makes the other one return at once; without it one
    // change would set off the next.
    dbeZIPid->OnChange = [this](TObject *s) { dbeZIPidChange(s); };
    editZIPkod->OnChange = [this](TObject *s) { editZIPkodChange(s); };
    if (opis_.SjedisteObveznika) {
        dbeZIPIDSjedista->OnChange = [this](TObject *s) { dbeZIPIDSjedistaChange(s); };
        editZIPkodSjedista->OnChange = [this](TObject *s) { editZIPkodSjedistaChange(s); };
        naKlik(spbtnMjestoSjedista, [this] { spbtnMjestoSjedistaClick(spbtnMjestoSjedista); });
    }

    // The last argument tells whether the query takes the user's language as its first parameter;
    // a wrong value shifts all the parameters by one place. The query is passed as a function, so
    // DMNaziviSifri is read when a name is needed and not while the window is built.
    dodajSifru(
        dbeOsnov, editNazivOsnova, [] { return DMNaziviSifri->OsnovOsigQuery; }, "NAZIV", true);
    dodajSifru(
        dbeDrzava, editNazivDrzave, [] { return DMNaziviSifri->DrzavaQuery; }, "DRZ_NAZIV", false);
    dodajSifru(
        dbeSifraanimanja, editNazivZanimanja, [] { return DMNaziviSifri->NazivZanimanjaQuery; }, "NAZIV", true);
    dodajSifru(
        dbeSifraDjelatnosti, editNazivDjelatnosti, [] { return DMNaziviSifri->DjelatnostQuery; }, "DJE_NAZIV", true);
    dodajSifru(
        dbeSifraorgjedinice, editNazivOrgJedinice, [] { return DMNaziviSifri->OrgjedNazivQuery; }, "ORGJED_NAZIV",
        false);

    naKlik(spbtnJMBG, [this] { spbtnJMBGClick(spbtnJMBG); });
    naKlik(spbbtnRegbrobveznika, [this] { spbbtnRegbrobveznikaClick(spbbtnRegbrobveznika); });
    naKlik(SpeedButton6, [this] { SpeedButton6Click(SpeedButton6); });
    naKlik(spbtnMjesto, [this] { spbtnMjestoClick(spbtnMjesto); });
    naKlik(spbtnZanimanja, [this] { spbtnZanimanjaClick(spbtnZanimanja); });
    naKlik(spbtnDrzava, [this] { spbtnDrzavaClick(spbtnDrzava); });
    naKlik(spbtnOsnovosiguranja, [this] { spbtnOsnovosiguranjaClick(spbtnOsnovosiguranja); });
    naKlik(spbtnSifraorgjedinice, [this] { spbtnSifraorgjediniceClick(spbtnSifraorgjedinice); });
    // With this flag set, the calendars for the birth date and the start open only during an
    // insert; otherwise they also open while an existing record is edited. It is captured by
    // value, as the handlers outlive this function.
    const bool samoNovi = opis_.KalendarSamoZaNovu;
    naKlik(spbtnDatumRodjenja, [this, samoNovi] { izaberiDatum(DSPrivOsigLice, "OSIG_DATRODJENJA", samoNovi); });
    naKlik(spbtnDatumStupanjaNaRad, [this, samoNovi] { izaberiDatum(DSUnosPrijave, dm_->Kolone().Pocetak, samoNovi); });
    kalendar(spbtnDatumPrestankaRada, DSUnosPrijave, dm_->Kolone().Kraj);
    kalendar(spbtnDatumOdjave, DSUnosPrijave, "TRA_OSIG_ODJAVADATUM");
    // the date received, or the date of the change while one is made
    naKlik(spbtnDatumPrijave, [this] {
        // mod_ is read at the click, so the one button follows the mode the window is in at that
        // moment: SYSDATUM during a change, the receipt date's column otherwise.
        izaberiDatum(DSUnosPrijave, mod_ == mrPromjena ? "SYSDATUM" : dm_->Kolone().DatumPrijema,
                     opis_.KalendarPrijemaSamoZaNovu);
    });

    FSDBNavigator2->BeforeAction = [this](TObject *s, TNavigateBtn b) { FSDBNavigator2BeforeAction(s, b); };
    FSDBNavigator3->BeforeAction = [this](TObject *s, TNavigateBtn b) { FSDBNavigator3BeforeAction(s, b); };
    FSDBNavigator4->BeforeAction = [this](TObject *s, TNavigateBtn b) { FSDBNavigator4BeforeAction(s, b); };
    DBGrid1->OnColExit = [this](TObject *s) { DBGrid1ColExit(s); };
    DBGrid1->OnEditButtonClick = [this](TObject *s) { DBGrid1EditButtonClick(s); };
    DBGrid1->OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    // With default drawing off the grid leaves the contents of the data cells to OnDrawColumnCell,
    // so the handler bound next has to paint every one of them; without it they would stay blank.
    DBGrid1->DefaultDrawing = false;
    DBGrid1->OnDrawColumnCell = [this](TObject *s, const TRect &r, int c, TColumn *col, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, c, col, st);
    };
}

void TPrijavaOsigLicaForm::dodajSifru(TDBEdit *sifra, TEdit *naziv, TOCIQuery *(*upit)(), const char *kolona,
                                      bool jezik)
{
    const TSifraINaziv s{sifra, naziv, upit, kolona, jezik};
    sifre_.push_back(s);
    // The handler keeps its own copy of the pair: s is a local, and a reference into sifre_ would
    // break when the vector grows. The assignment replaces any earlier OnChange of the field, so a
    // code field can have no second change handler.
    sifra->OnChange = [this, s](TObject *) { prikaziNaziv(s); };
}

// Gives the class's other code the button builder that is local to this unit, with the default
// caption and size and no hint. The click still has to be bound, for instance with naKlik.
TSpeedButton *TPrijavaOsigLicaForm::dugmeIzbora(TWinControl *parent, const char *ime, int left, int top, int tag)
{
    return dugme(this, parent, ime, left, top, tag);
}

void TPrijavaOsigLicaForm::kalendar(TSpeedButton *dugme, TDataSource *izvor, const char *polje)
{
    // The pointer to the column name is kept, not the text, so the name must live as long as the
    // button. String literals do; a temporary string's buffer would not.
    naKlik(dugme, [this, izvor, polje] { izaberiDatum(izvor, polje); });
}

// F9 in a field presses its button also while the button is disabled (its field read-only in
// the mode): then the pick does nothing.
void TPrijavaOsigLicaForm::naKlik(TSpeedButton *dugme, const std::function<void()> &izbor)
{
    // The choice is copied into the handler, because the parameter is a reference to an object
    // that usually ends with the caller's statement. The button is tested at each click, so
    // enabling or disabling it later needs no new binding.
    dugme->OnClick = [dugme, izbor](TObject *) {
        if (dugme->Enabled())
            izbor();
    };
}
