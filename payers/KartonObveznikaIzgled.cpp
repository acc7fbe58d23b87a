// The controls of the payer card and the handlers they are bound to.
#include "payers/KartonObveznika.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMObv.h"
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
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

// Builds the card's controls in code, binds them to the shared queries and connects their events
// to the handlers. The constructor works in a fixed order: data sources, header, pages, page
// contents, and the events last, so that building the card runs none of its handlers. On the way
// it fills the two tables the handlers work from: sifre_, which ties a code column to its look-up
// and name boxes, and liste_, which ties a page index to its query. The form owns what it creates
// here, so the controls go when it does.
TMainForm1 *MainForm1 = nullptr;

namespace {

// The number and its pick share a Tag: F9 in the number opens the pick.
constexpr int TagBroja = 5;

// The order sets the page indexes, and the number of entries sets the number of pages. The page
// builders, liste_ and the Alt+digit keys all rely on these positions, so inserting a caption in
// the middle means renumbering them.
const char *const NasloviStranicaKartona[] = {
    "&1-Podaci o obvezniku",
    "&2-Uplate doprinosa",
    "&3-Uplate doprinosa iz PU",
    "&4-Promjene podataka",
    "&5-Sve prijave",
    "&6-Osiguranici - aktivni",
    "&7-Osiguranici - odjavljeni",
    "&8-Osiguranici unaprijed prijavljeni",
};

// A bound box that only shows, with its caption to the left.
TDBEdit *prikaz(TComponent *owner, TWinControl *parent, const char *natpis, int lijevoNatpisa, const char *ime,
                TDataSource *izvor, const char *kolona, int left, int top, int width)
{
    return SamoPrikaz(PoljeSaNatpisom(owner, parent, natpis, lijevoNatpisa, ime, izvor, kolona, left, top, width));
}

// An unbound number box with its caption above. The caption sits at top and the box 16 lower, so
// top 6 puts the box at 22, level with the date boxes of the check panel.
TEdit *broj(TComponent *owner, TWinControl *parent, const char *natpis, const char *ime, int left, int top)
{
    auto *e = new TEdit(owner);
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(left, top + 16, 96, 21);
    // Naming a new edit also puts its name into the text, so the text is emptied afterwards.
    e->SetText("");
    polja::natpis(owner, parent, natpis, left, top, 96, e);
    return e;
}

}  // namespace

TMainForm1::TMainForm1(TComponent *AOwner)
    : TForm(AOwner), dopuna_([](const String &pocetak) {
          // The look-up behind the completion takes the prefix typed and returns a payer's number.
          // The string starts empty, so a look-up that fills nothing yields an empty completion.
          String broj;
          ProcitajNazive(DMObv->NadjiPrvogObveznika, {pocetak}, {{"OBV_ID", &broj}});
          return broj;
      })
{
    MainForm1 = this;
    SetName("MainForm1");
    SetCaption("Karton obveznika plaćanja doprinosa");
    SetFormStyle(fsMDIChild);
    SetWindowState(wsMaximized);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(780);
    SetHeight(560);
    // The form must see keys before the focused control does; otherwise FormKeyDown would miss the
    // shortcuts while a box has the focus.
    KeyPreview = true;

    // The sources come before all controls because the bound boxes and the navigator receive them
    // as they are created.
    DSMB = NoviIzvor(this, "DSMB", DMObv->MBQuery, false);
    DSObv = NoviIzvor(this, "DSObv", DMObv->ObvPoMBQuery, false);
    DSBrojOsig = NoviIzvor(this, "DSBrojOsig", DMObv->Ukupan_broj_osig, false);
    DSBrojZaposlenih = NoviIzvor(this, "DSBrojZaposlenih", DMObv->Ukupan_broj_zaposlenih, false);

    gradiZaglavlje();
    PC = new TPageControl(this);
    PC->SetName("PC");
    PC->SetParent(this);
    PC->SetAlign(alClient);
    for (const char *naslov : NasloviStranicaKartona) {
        auto *stranica = new TTabSheet(this);
        stranica->SetParent(PC);
        // The name is taken after the page has joined the control, so the count already includes
        // it and the names run from TabSheet1 to TabSheet8.
        stranica->SetName("TabSheet" + IntToStr(PC->PageCount()));
        stranica->SetCaption(naslov);
    }
    // The header has to exist by now: the table of codes filled here also stores a pointer to the
    // payer type's name box, which is built in the header.
    gradiPodatke(PC->Pages(0));
    gradiUplate(PC->Pages(1));
    // Needs all the pages in place, since it sizes liste_ by the page count and puts each grid on
    // its page by index.
    gradiListe();
    // The page events are not bound yet, so choosing the first page opens no query.
    PC->SetActivePageIndex(0);
    // The completion was constructed in the initialiser list, before the number box existed, so
    // the box is handed over only here.
    dopuna_.PostaviPolje(dbeMaticniBroj);
    // Owned by the form, which is why the destructor does not delete it. It must exist before the
    // first show, where FormShow uses it without a check.
    isticanje_ = new TIsticanjeFokusa(this);
    poveziDogadjaje();
}

void TMainForm1::gradiZaglavlje()
{
    // Everything in the header has this panel as its parent, so disabling the panel freezes the
    // lot while the note is edited. The height of 142 leaves room for the lowest controls: the
    // name memo ends at 84 + 50 = 134 and the button at 110 + 25 = 135.
    Panel1 = NoviPanel(this, this, alTop, 142);
    Panel1->SetName("Panel1");
    TWinControl *p = Panel1;
    dbeMaticniBroj = new TEdit(this);
    dbeMaticniBroj->SetName("dbeMaticniBroj");
    dbeMaticniBroj->SetParent(p);
    dbeMaticniBroj->SetBounds(110, 8, 110, 21);
    // The limit equals the longer prefix length, so with the nine-digit box unticked the prefix is
    // the whole number.
    dbeMaticniBroj->SetMaxLength(13);
    dbeMaticniBroj->SetText("");
    dbeMaticniBroj->Tag = TagBroja;
    polja::natpis(this, p, "&Matični broj", 8, 8, 98, dbeMaticniBroj);
    SpeedButton4 = DugmeIzbora(this, p, "Izbor iz šifarnika obveznika", 222, 8, TagBroja);
    SpeedButton4->SetName("SpeedButton4");
    cmboxSviMBObveznika = new TComboBox(this);
    cmboxSviMBObveznika->SetName("cmboxSviMBObveznika");
    cmboxSviMBObveznika->SetParent(p);
    // A drop-down list takes no typed text, so the selection is either one of the chain's numbers
    // or nothing.
    cmboxSviMBObveznika->SetStyle(csDropDownList);
    cmboxSviMBObveznika->SetBounds(390, 8, 130, 21);
    polja::natpis(this, p, "&Raniji matični brojevi", 256, 8, 130, cmboxSviMBObveznika);
    // Starts unticked, which agrees with the initial prefix length of 13.
    chboxPrvih9cifara = new TCheckBox(this);
    chboxPrvih9cifara->SetName("chboxPrvih9cifara");
    chboxPrvih9cifara->SetParent(p);
    chboxPrvih9cifara->SetBounds(110, 34, 300, 17);
    chboxPrvih9cifara->SetCaption("traži podatke na osnovu prvih 9 cifara ID obveznika");
    // The navigator steps through the list of payers, not the payer row. It is given only the move
    // and refresh buttons, so nothing can be inserted, edited or deleted from it. Each step
    // reaches the card through DSMBDataChange.
    DBNavigator1 =
        NavigatorKartona(this, p, "DBNavigator1", DSMB, {nbFirst, nbPrior, nbNext, nbLast, nbRefresh}, 540, 2, 270);

    dbeSifraVrstobv = prikaz(this, p, "Vrsta obveznika", 8, "dbeSifraVrstobv", DSObv, "VRSTEOBV_VOB_ID", 110, 58, 50);
    // Not bound to a column: prikaziNazive writes the name here from the code shown in the box to
    // the left.
    editVrstaObveznika = NazivKartona(this, p, "editVrstaObveznika", 164, 58, 200);
    dbeRegBroj = prikaz(this, p, "Reg. broj", 374, "dbeRegBroj", DSObv, "OBV_RB", 430, 58, 90);
    dbmNazivObveznika = new TDBMemo(this);
    dbmNazivObveznika->SetName("dbmNazivObveznika");
    dbmNazivObveznika->SetParent(p);
    dbmNazivObveznika->SetBounds(110, 84, 410, 50);
    dbmNazivObveznika->SetDataSource(DSObv);
    dbmNazivObveznika->SetDataField("OBV_NAZIV");
    dbmNazivObveznika->SetMaxLength(150);
    SamoPrikaz(dbmNazivObveznika);
    NovaLabela(this, p, "Naziv", 8, 87, 98);

    // Each count has a source of its own, because the counts are separate queries that
    // otvoriBrojeve opens and closes apart from the payer row.
    dbeBrojOsig =
        prikaz(this, p, "Broj aktivnih prijava osiguranika", 540, "dbeBrojOsig", DSBrojOsig, "UKUPANBROJ", 750, 58, 60);
    dbeBrojZaposlenih = prikaz(this, p, "Broj zaposlenih prema podacima iz PU", 540, "dbeBrojZaposlenih",
                               DSBrojZaposlenih, "UKUPANBROJZAP", 750, 84, 60);
    bitbtnStanjeUplata = new TBitBtn(this);
    bitbtnStanjeUplata->SetName("bitbtnStanjeUplata");
    bitbtnStanjeUplata->SetParent(p);
    bitbtnStanjeUplata->SetBounds(540, 110, 270, 25);
    bitbtnStanjeUplata->SetCaption("STANJE UPLATA I DUGA");
    bitbtnStanjeUplata->Font()->SetColor(clRed);
    bitbtnStanjeUplata->Font()->SetStyle({fsBold});
}

void TMainForm1::gradiPodatke(TTabSheet *p)
{
    constexpr int N = 8, L = 200, R = 26;  // captions, fields, rows
    // Rows are 26 apart from 10, so red(3) is 88. A code box is 60 wide and its name box starts 4
    // further on, at 200 + 64 = 264; with a width of 302 it ends at 566, level with the full-width
    // boxes (200 + 366).
    const auto red = [](int i) { return 10 + i * R; };
    dbeKraciNaziv = prikaz(this, p, "Kraći naziv", N, "dbeKraciNaziv", DSObv, "OBV_SKRN", L, red(0), 160);
    dbeUlicaiBroj = prikaz(this, p, "Ulica i broj", N, "dbeUlicaiBroj", DSObv, "OBV_ULICAIBR", L, red(1), 366);
    // The postcode and the post office come from one look-up on ZIP_ZIP_ID, a key that is not
    // shown itself. Neither box is bound, so the caption is added separately, 3 lower to line up
    // with the text.
    editZIPkod = NazivKartona(this, p, "editZIPkod", L, red(2), 60);
    NovaLabela(this, p, "Mjesto", N, red(2) + 3, L - N - 4);
    editPosta = NazivKartona(this, p, "editPosta", L + 64, red(2), 302);
    dbeOpcina = prikaz(this, p, "Općina", N, "dbeOpcina", DSObv, "OPC_ID", L, red(3), 60);
    editNazivOpcine = NazivKartona(this, p, "editNazivOpcine", L + 64, red(3), 302);
    dbeNaselje = prikaz(this, p, "Naselje", N, "dbeNaselje", DSObv, "NASELJE", L, red(4), 366);
    dbeTelefon = prikaz(this, p, "Telefon", N, "dbeTelefon", DSObv, "TELEFON", L, red(5), 200);
    // The long caption needs the space to its right, so the box is moved 250 to the right; it
    // still ends at the common edge, 450 + 116 = 566.
    dbeDatumDjelatnosti = prikaz(this, p, "Datum početka, promjene ili završetka djelatnosti", N, "dbeDatumDjelatnosti",
                                 DSObv, "DATUM_DJELATNOSTI", L + 250, red(6), 116);
    dbeDrzava = prikaz(this, p, "Država", N, "dbeDrzava", DSObv, "DRZAVE_DRZ_ID", L, red(7), 60);
    editNazivDrzave = NazivKartona(this, p, "editNazivDrzave", L + 64, red(7), 302);
    // The list is filled in code by prikaziRacune, since a payer can have several accounts and the
    // row has no column for them.
    cmboTransRacun = PrikazRacuna(this, p, L, red(8), 366);
    polja::natpis(this, p, "Transakcioni računi", N, red(8), L - N - 4, cmboTransRacun);
    dbeZiroRacun = prikaz(this, p, "Žiro račun", N, "dbeZiroRacun", DSObv, "OBV_ZIRORN", L, red(9), 200);
    dbeSifraDjelatnosti =
        prikaz(this, p, "Djelatnost", N, "dbeSifraDjelatnosti", DSObv, "DJELATNOSTI_DJE_ID", L, red(10), 60);
    editNazivDjelatnosti = NazivKartona(this, p, "editNazivDjelatnosti", L + 64, red(10), 302);
    dbeOrgJedinica =
        prikaz(this, p, "Org. jedinica", N, "dbeOrgJedinica", DSObv, "ORGJEDINICE_ORGJED_ID", L, red(11), 60);
    editNazivOrgJedinice = NazivKartona(this, p, "editNazivOrgJedinice", L + 64, red(11), 302);
    dbeKorisnik = prikaz(this, p, "Operater", N, "dbeKorisnik", DSObv, "KORISNIK", L, red(12), 160);
    ckboxStatus = new TDBCheckBox(this);
    ckboxStatus->SetName("ckboxStatus");
    ckboxStatus->SetParent(p);
    ckboxStatus->SetBounds(L + 250, red(12) + 2, 116, 17);
    ckboxStatus->SetCaption("Slog aktivan");
    ckboxStatus->SetDataSource(DSObv);
    ckboxStatus->SetDataField("OBV_STATUS");
    // OBV_STATUS is compared with these two texts to decide the tick. The box is read-only, so a
    // click does not change the row.
    ckboxStatus->SetValueChecked("1");
    ckboxStatus->SetValueUnchecked("0");
    ckboxStatus->SetReadOnly(true);

    // Each entry gives the column with the code, the look-up, whether the look-up takes the
    // language, and the pairs of result column and box. The boxes are stored as pointers, so all
    // of them must be created before this point. To show another coded column, add an entry here;
    // prikaziNazive needs no change. The postcode entry shows that one look-up can fill two boxes.
    sifre_ = {
        {"VRSTEOBV_VOB_ID", &TDMNaziviSifri::VrstaObvQuery, true, {{"VOB_NAZIV", editVrstaObveznika}}},
        {"ZIP_ZIP_ID", &TDMNaziviSifri::ZIPByIDQuery, false, {{"ZIP_KOD", editZIPkod}, {"ZIP_POSTA", editPosta}}},
        {"OPC_ID", &TDMNaziviSifri::OpcinaQuery, false, {{"OPC_NAZIV", editNazivOpcine}}},
        {"DRZAVE_DRZ_ID", &TDMNaziviSifri::DrzavaQuery, false, {{"DRZ_NAZIV", editNazivDrzave}}},
        {"DJELATNOSTI_DJE_ID", &TDMNaziviSifri::DjelatnostQuery, true, {{"DJE_NAZIV", editNazivDjelatnosti}}},
        {"ORGJEDINICE_ORGJED_ID", &TDMNaziviSifri::OrgjedNazivQuery, false, {{"ORGJED_NAZIV", editNazivOrgJedinice}}}};
}

void TMainForm1::gradiUplate(TTabSheet *stranica)
{
    // The check keeps a fixed strip of 92 at the bottom, and the payments grid takes whatever
    // height is left.
    TPanel *provjera = NoviPanel(this, stranica, alBottom, 92);
    provjera->SetName("PanelProvjere");
    gradiProvjeru(provjera);
    // The source is created in place and has no member of its own; later code reaches it through
    // the grid. The IZNOS column is also the one that the cell drawing goes by.
    dbgUplate = NovaTabela(this, stranica, NoviIzvor(this, "DSUplate", DMObv->UplateDoprinosaObveznika, false),
                           {{"KOMITENTI_KOM_ID", "ID Obveznika", 96},
                            {"IZV_BROJ", "Broj izvoda", 90},
                            {"DATUM_KNJIZENJA", "Datum knjiženja", 80},
                            {"IZV_IZVODDATUM", "Datum uplate", 80},
                            {"STAV_PERIODOD", "Period od", 80},
                            {"STAV_PERIODDO", "Period do", 80},
                            {"IZNOS", "Iznos uplate", 100},
                            {"STAV_OPIS", "Opis", 160},
                            {"OPCINE_OPC_ID", "Općina", 50},
                            {"VRSTEPRIHODA_PRV_ID", "Vrsta prihoda", 80},
                            {"KORISNIK", "Operater", 90}});
    dbgUplate->SetName("dbgUplate");
    dbgUplate->SetAlign(alClient);
}

void TMainForm1::gradiProvjeru(TPanel *p)
{
    // Both date boxes must exist before the loop, because the table below copies their pointers.
    cdePeriodOd = new TCustomDateEdit(this);
    cdePeriodDo = new TCustomDateEdit(this);
    struct Datum {
        TCustomDateEdit *edit;
        const char *ime, *natpis, *dugme;
        // A reference to the form's member: the calendar button is created only in the loop, and
        // assigning through this field stores it in spbtnPeriodOd or spbtnPeriodDo.
        TSpeedButton *&kalendar;
        int left;
    };
    for (const Datum &d : {Datum{cdePeriodOd, "cdePeriodOd", "Period od", "spbtnPeriodOd", spbtnPeriodOd, 8},
                           Datum{cdePeriodDo, "cdePeriodDo", "do", "spbtnPeriodDo", spbtnPeriodDo, 124}}) {
        d.edit->SetName(d.ime);
        d.edit->SetParent(p);
        d.edit->SetBounds(d.left, 22, 82, 21);
        d.edit->CheckOnExit = true;
        polja::natpis(this, p, d.natpis, d.left, 6, 82, d.edit);
        // The button follows the 82 wide box after a gap of 2: for the first date 8 + 84 = 92,
        // which leaves room before the second box at 124.
        d.kalendar = DugmeIzbora(this, p, "Kalendar", d.left + 84, 22, 0);
        d.kalendar->SetName(d.dugme);
    }
    // The boxes are 96 wide and 102 apart, from 248 to 656, and the button carries on the same
    // step at 758. The first three accept typing, while the paid amount and the difference are for
    // display and are filled from code.
    editBrOsig = broj(this, p, "Broj osiguranika", "editBrOsig", 248, 6);
    editMjesPoOsig = broj(this, p, "Mjesečno po osig.", "editMjesPoOsig", 350, 6);
    editZaduzenje = broj(this, p, "Zaduženje", "editZaduzenje", 452, 6);
    editUplaceno = SamoPrikaz(broj(this, p, "Uplaćeno", "editUplaceno", 554, 6));
    editRazlika = SamoPrikaz(broj(this, p, "Razlika", "editRazlika", 656, 6));
    bitbtnRacZaduzenje = new TBitBtn(this);
    bitbtnRacZaduzenje->SetName("bitbtnRacZaduzenje");
    bitbtnRacZaduzenje->SetParent(p);
    bitbtnRacZaduzenje->SetBounds(758, 20, 80, 25);
    bitbtnRacZaduzenje->SetCaption("Računaj");

    // Built without the show-only helper, because this is the one bound box the clerk may edit. It
    // starts read-only, and DSObvStateChange opens it while the row is in edit.
    dbeKontrola = PoljeSaNatpisom(this, p, "Kontrola:", 8, "dbeKontrola", DSObv, "ATRIBUT1", 60, 58, 500);
    dbeKontrola->SetReadOnly(true);
    // The entry button and the accept button occupy the same place at 566, 57, so they must not be
    // visible together. DSObvStateChange swaps them.
    spbtnKontrola = NovoBrzoDugme(this, p, "spbtnKontrola", "Unos kontrole", "", 566, 57, 90, 23);
    spbtnKontrolaOK = NovoBrzoDugme(this, p, "spbtnKontrolaOK", "Prihvati", "", 566, 57, 70, 23);
    spbtnKontrolaOtkazi = NovoBrzoDugme(this, p, "spbtnKontrolaOtkazi", "Poništi", "", 640, 57, 70, 23);
    // Hidden from the start, to match a row that is not being edited.
    spbtnKontrolaOK->SetVisible(false);
    spbtnKontrolaOtkazi->SetVisible(false);
}

void TMainForm1::gradiListe()
{
    // Creates the grid for a page and records its query under the same index, so that PCChange can
    // find the query from the active page. A list added through this helper needs no change in
    // PCChange.
    const auto lista = [this](int stranica, const char *ime, const char *izvor, TOCIQuery *upit, bool jezik,
                              std::initializer_list<std::tuple<const char *, const char *, int>> kolone) {
        TDBGrid *g = NovaTabela(this, PC->Pages(stranica), NoviIzvor(this, izvor, upit, false), kolone);
        g->SetName(ime);
        g->SetAlign(alClient);
        liste_[size_t(stranica)] = {upit, jezik};
        return g;
    };
    // Must come before the first call of the helper, which writes into liste_ by index. Page 0
    // keeps its null query, and that tells PCChange to load nothing there.
    liste_.assign(PC->PageCount(), {nullptr, false});
    // The payments grid was built by gradiUplate, outside the helper, so its query is entered by
    // hand. It has to be the same query that the grid's source uses.
    liste_[1] = {DMObv->UplateDoprinosaObveznika, false};
    dbgUplatePU = lista(2, "dbgUplatePU", "DSUplatePU", DMObv->UplateDoprinosaObveznika1, false,
                        {{"DATUM_PODNOSENJA_PRIJAVE", "Datum podnošenja prijave MIP-1023", 110},
                         {"POREZNI_PERIOD", "Porezni period predaje obrasca MIP-1023", 110},
                         {"UKUPNI_PRIHOD", "Ukupni prihod", 100},
                         {"IZNOS_DOPRINOSA", "Iznos doprinosa za FZO", 100},
                         {"IZNOS_DODATNIH_DOPRINOSA", "Iznos dodatnih doprinosa za FZO", 100},
                         {"BARKOD", "Barkod (serijski broj) obrasca prijave", 140},
                         {"OBVEZNIK_UPLATE", "Obveznik uplate", 160},
                         {"ID", "ID", 60},
                         {"SYSDATUM", "Sysdatum", 110},
                         {"KORISNIK", "Korisnik", 90}});
    dbgPromjene = lista(3, "dbgPromjene", "DSPromjene", DMObv->PromjenePodatakaObveznika, false,
                        {{"OBV_STARI_ID", "Stari MB", 100},
                         {"OBV_NOVI_ID", "Novi MB", 100},
                         {"OBV_STARI_RB", "Stari reg.broj", 100},
                         {"OBV_OPISPROMJENE", "Opis promjene", 260},
                         {"SYSDATUM", "Datum promjene", 110},
                         {"KORISNIK", "Operater", 90}});
    // The drawing handler names TRA_OBV_POCDATUM and TRA_OBV_KRAJDATUM itself, so a change to
    // these two columns has to be made there as well.
    dbgSvePrijave = lista(4, "dbgSvePrijave", "DSSvePrijave", DMObv->SvePrijaveObveznika, false,
                          {{"OBVEZNICI_OBV_ID", "Matični broj", 100},
                           {"TRA_OBV_RB", "Reg.broj", 100},
                           {"TRA_OBV_PRIJAVADATUM", "Datum prijave", 90},
                           {"TRA_OBV_POCDATUM", "Početak rada", 90},
                           {"TRA_OBV_ODJAVADATUM", "Datum odjave", 90},
                           {"TRA_OBV_KRAJDATUM", "Prestanak rada", 90},
                           {"KORISNIK", "Operater", 90}});
    // The flag true makes PCChange bind the extra parameter ahead of the prefix. It must agree
    // with the parameters of the query, as must the false given for the lists above.
    dbgAktivni = lista(5, "dbgAktivni", "DSAktivni", DMObv->OsiguranaLicaObveznikaAktivna, true,
                       {{"OBVEZNICI_OBV_ID", "ID Obveznika", 100},
                        {"OSIG_ID", "JMBG", 100},
                        {"PUNOIME", "Prezime i ime", 180},
                        {"OSN_NAZIV", "Osnov osig.", 180},
                        {"TRA_OSIG_POCOSIGDATUM", "Poč.osiguranja", 90},
                        {"KORISNIK_PRIJAVA", "Operater", 90}});
    // The ended and the pre-registered lists have the same columns, so both go through this
    // wrapper, which passes true for the extra parameter. It captures by reference, which is fine
    // because it is used only within this method.
    const auto odjavljeni = [&](int stranica, const char *ime, const char *izvor, TOCIQuery *upit) {
        return lista(stranica, ime, izvor, upit, true,
                     {{"OBVEZNICI_OBV_ID", "ID Obveznika", 100},
                      {"OSIG_ID", "JMBG", 100},
                      {"PUNOIME", "Prezime i ime", 180},
                      {"OSN_NAZIV", "Osnov osig.", 180},
                      {"TRA_OSIG_POCOSIGDATUM", "Poč.osiguranja", 90},
                      {"TRA_OSIG_KRAJOSIGDATUM", "Kraj osiguranja", 90},
                      {"KORISNIK_ODJAVA", "Operater", 90}});
    };
    dbgOdjavljeni = odjavljeni(6, "dbgOdjavljeni", "DSOdjavljeni", DMObv->OsiguranaLicaObveznikaNeaktivna);
    dbgUnaprijed = odjavljeni(7, "dbgUnaprijed", "DSUnaprijed", DMObv->OsigLicaObveznikaUnaprPrijav);
}

void TMainForm1::poveziDogadjaje()
{
    // The handlers capture the form itself, and the controls holding them belong to the form, so
    // the pointer stays valid for as long as they can fire.
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };

    dbeMaticniBroj->OnChange = [this](TObject *s) { dbeMaticniBrojChange(s); };
    dbeMaticniBroj->OnKeyPress = [this](TObject *s, char16_t &k) { dbeMaticniBrojKeyPress(s, k); };
    dbeMaticniBroj->OnEnter = [this](TObject *s) { dbeMaticniBrojEnter(s); };
    dbeMaticniBroj->OnExit = [this](TObject *s) { dbeMaticniBrojExit(s); };
    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };
    // Has to be bound before FormCreate opens the list of payers, since the first payer is loaded
    // through this event.
    DSMB->OnDataChange = [this](TObject *s, TField *f) { DSMBDataChange(s, f); };
    DSObv->OnDataChange = [this](TObject *s, TField *f) { DSObvDataChange(s, f); };
    // Fires when the note's edit starts, is saved or is cancelled, so the click handlers leave the
    // buttons and the lock to this one place.
    DSObv->OnStateChange = [this](TObject *s) { DSObvStateChange(s); };
    cmboxSviMBObveznika->OnChange = [this](TObject *s) { cmboxSviMBObveznikaChange(s); };
    chboxPrvih9cifara->OnClick = [this](TObject *s) { chboxPrvih9cifaraClick(s); };
    bitbtnStanjeUplata->OnClick = [this](TObject *s) { bitbtnStanjeUplataClick(s); };

    // OnChanging can refuse the move and OnChange fills the new page. Both answer the clerk's
    // clicks on the tabs; the Alt+digit keys make the same check and call PCChange themselves.
    PC->OnChanging = [this](TObject *s, bool &dozvoli) { PCChanging(s, dozvoli); };
    PC->OnChange = [this](TObject *s) { PCChange(s); };
    // With default drawing off the grid paints no cell contents itself, so the handler has to draw
    // every cell, including those that get no special colour.
    dbgUplate->DefaultDrawing = false;
    dbgUplate->OnDrawColumnCell = [this](TObject *s, const TRect &r, int c, TColumn *k, TGridDrawState st) {
        dbgUplateDrawColumnCell(s, r, c, k, st);
    };
    dbgSvePrijave->DefaultDrawing = false;
    dbgSvePrijave->OnDrawColumnCell = [this](TObject *s, const TRect &r, int c, TColumn *k, TGridDrawState st) {
        dbgSvePrijaveDrawColumnCell(s, r, c, k, st);
    };
    // One handler serves the three lists of insured persons and finds the right one through
    // Sender.
    for (TDBGrid *g : {dbgAktivni, dbgOdjavljeni, dbgUnaprijed})
        g->OnDblClick = [this](TObject *s) { OsiguraniciDblClick(s); };
    // Set through the grid, as the source has no member. It fires when the payments are reopened
    // for another number and when the clerk moves to another row.
    dbgUplate->DataSource()->OnDataChange = [this](TObject *s, TField *f) { DSUplateDataChange(s, f); };

    spbtnKontrola->OnClick = [this](TObject *s) { spbtnKontrolaClick(s); };
    spbtnKontrolaOK->OnClick = [this](TObject *s) { spbtnKontrolaOKClick(s); };
    spbtnKontrolaOtkazi->OnClick = [this](TObject *s) { spbtnKontrolaOtkaziClick(s); };
    bitbtnRacZaduzenje->OnClick = [this](TObject *s) { bitbtnRacZaduzenjeClick(s); };
    // The number of insured and the monthly amount share a handler, so a change to either is
    // treated alike; the assessment and the paid amount are paired in the same way below.
    editBrOsig->OnChange = [this](TObject *s) { editBrOsigChange(s); };
    editMjesPoOsig->OnChange = [this](TObject *s) { editBrOsigChange(s); };
    editZaduzenje->OnChange = [this](TObject *s) { editZaduzenjeChange(s); };
    // The clerk cannot type in this box, but text written from code raises the change event too.
    editUplaceno->OnChange = [this](TObject *s) { editZaduzenjeChange(s); };
    // The key handler goes only on the boxes that accept typing.
    for (TEdit *e : {editBrOsig, editMjesPoOsig, editZaduzenje})
        e->OnKeyPress = [this](TObject *s, char16_t &k) { BrojKeyPress(s, k); };
    spbtnPeriodOd->OnClick = [this](TObject *s) { spbtnPeriodOdClick(s); };
    spbtnPeriodDo->OnClick = [this](TObject *s) { spbtnPeriodDoClick(s); };
}
