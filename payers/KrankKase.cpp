/*
 * Builds and runs the window where foreign insurance institutions are browsed, entered and picked,
 * with one tab of data and five tabs of lists. The query returned by KrankKase() drives it: its
 * record and state events refresh the code names, the period in force, the accounts and the open
 * list, and lock or unlock the fields. A save starts in the navigator's BeforeAction, passes
 * CheckFields and is written by snimi inside a transaction. Editing a registration period is a
 * separate mode on the first tab, and while it is open the navigator and the tab shortcuts hold
 * back. The queries belong to data modules and not to the window, so closing has to cancel what is
 * unfinished.
 */
#include "payers/KrankKase.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/Djelatnosti.h"
#include "codelists/Drzave.h"
#include "dataaccess/OciQuery.h"
#include "finance/TransRacuni.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/IzgledKartona.h"
#include "insured/KartonListe.h"
#include "insured/TransakcijaPrijave.h"
#include "payers/DMKKase.h"
#include "payers/SnimanjeObveznika.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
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
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

namespace {

constexpr int LijevoPolja = 150;  // the left edge of the input column

// The position here is the page index used elsewhere: gradiPodatke fills page 0, gradiListe pages
// 1 to 5, and FormKeyDown maps Alt+1 to Alt+6 onto them. A caption added or moved has to be
// followed in all three.
const char *const NasloviStranica[] = {"&1 - Podaci o bolesničkoj blagajni",
                                       "&2 - Uplate",
                                       "&3 - Promjene podataka",
                                       "&4 - Sve prijave",
                                       "&5 - Osiguranici aktivni",
                                       "&6 - Osiguranici odjavljeni"};

}  // namespace

TOCIQuery *TKrankKaseForm::KrankKase() { return DMKrankKase->KrankKaseQuery; }

TKrankKaseForm::TKrankKaseForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("KrankKaseForm");
    SetCaption("Osiguravajuće institucije iz inostranstva");
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(780);  // every tab's caption shown
    SetHeight(452);
    KeyPreview = true;

    DSKrankKase = NoviIzvor(this, "DSKrankKase", KrankKase(), true);
    DSTrajanje = NoviIzvor(this, "DSTrajanje", DMKrankKase->AktivnoTrajKKaseQuery, true);

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSKrankKase);
    ImageStanje = komande.Stanje;
    DBNavigator1 = komande.Navigator;
    // One caption for each of the navigator's ten buttons. "Brisanje" keeps its place in the row
    // although FormCreate never puts the delete button among the visible ones.
    DBNavigator1->SetCaptions(
        {"Prvi", "Preth...", "Naredni", "Zadnji", "Novi", "Brisanje", "Izmjene", "Prihvati", "Poništi", "Osvježi"});
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };

    PC = new TPageControl(this);
    PC->SetName("PC");
    PC->SetParent(this);
    PC->SetAlign(alClient);
    for (const char *naslov : NasloviStranica) {
        auto *stranica = new TTabSheet(this);
        stranica->SetParent(PC);
        // The page is already attached when the count is read, so numbering starts at 1: page
        // index 0 is TabSheet1.
        stranica->SetName("TabSheet" + IntToStr(PC->PageCount()));
        stranica->SetCaption(naslov);
    }
    gradiPodatke();
    gradiListe();
    PC->SetActivePageIndex(0);
    isticanje_ = new TIsticanjeFokusa(this);

    // Handlers are attached last, because they reach into the pages, the period panel and
    // isticanje_, which must all exist before the first event.
    DSKrankKase->OnDataChange = [this](TObject *s, TField *f) { DSKrankKaseDataChange(s, f); };
    DSKrankKase->OnStateChange = [this](TObject *s) { DSKrankKaseStateChange(s); };
    DSTrajanje->OnStateChange = [this](TObject *s) { DSTrajanjeStateChange(s); };
    PC->OnChange = [this](TObject *s) { PCChange(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// FormDeactivate and FormClose make the same call, so Ukloni has to stand being repeated.
TKrankKaseForm::~TKrankKaseForm() { isticanje_->Ukloni(); }

void TKrankKaseForm::gradiPodatke()
{
    TTabSheet *p = PC->Pages(0);
    // The last argument becomes the field's Tag, which dugmeIzbora copies to the pick button. The
    // field must therefore be created before its button.
    auto polje = [&](const char *natpis, const char *ime, const char *kolona, int top, int width, int tag = 0) {
        return PoljeSaNatpisom(this, p, natpis, 8, ime, DSKrankKase, kolona, LijevoPolja, top, width, tag);
    };
    dbeOrgJedinica = polje("Organizaciona jedinica *", "dbeOrgJedinica", "ORGJEDINICE_ORGJED_ID", 6, 60);
    dbeNazivOrgJedinice = naziv("dbeNazivOrgJedinice", LijevoPolja + 64, 6, 302);
    dbeIDBrojKrankKase = polje("&Identifikacioni broj *", "dbeIDBrojKrankKase", "OBV_ID", 30, 120, 5);
    SpeedButton4 = dugmeIzbora("SpeedButton4", "Izbor iz šifarnika bolesničkih blagajni", dbeIDBrojKrankKase);
    ckboxStatusSloga = NovaKvacica(this, p, DSKrankKase, "ckboxStatusSloga", "Slog aktivan", "OBV_STATUS", "1", "0",
                                   LijevoPolja + 256, 32, 110, TKvacica::ZaPrikaz);
    ckboxStatusSloga->SetEnabled(false);
    dbeNazivKrankKase = polje("Naziv bol. blagajne *", "dbeNazivKrankKase", "OBV_NAZIV", 54, 366);
    dbeSkraceniNazivKKase = polje("Skraćeni naziv *", "dbeSkraceniNazivKKase", "OBV_SKRN", 78, 160);
    dbeUlicaiBroj = polje("Ulica i broj", "dbeUlicaiBroj", "OBV_ULICAIBR", 102, 366);
    dbeGradSaZIPkodom = polje("Grad *", "dbeGradSaZIPkodom", "ATRIBUT1", 126, 240);
    dbeDrzava = polje("Konvencija *", "dbeDrzava", "DRZAVE_DRZ_ID", 150, 60, 55);
    spbtnDrzava = dugmeIzbora("spbtnDrzava", "Izbor iz šifarnika država", dbeDrzava);
    dbeNazivDrzave = naziv("dbeNazivDrzave", LijevoPolja + 86, 150, 240);
    lblKodDrzave = NovaLabela(this, p, "", LijevoPolja + 332, 153, 40);
    lblKodDrzave->SetName("lblKodDrzave");
    lblKodDrzave->Font()->SetColor(clRed);
    lblKodDrzave->Font()->SetStyle({fsBold});
    NovaLabela(this, p, "Transakcioni račun", 8, 177, 136);
    cmboTransRacun = PrikazRacuna(this, p, LijevoPolja, 174, 300);
    SpeedButton16 = NovoBrzoDugme(this, p, "SpeedButton16", "&Tr. računi",
                                  "Evidencija podataka o transakcionim računima bolesničke blagajne", LijevoPolja + 304,
                                  173, 62, 23);
    dbeSifraDjelatnosti = polje("Djelatnost *", "dbeSifraDjelatnosti", "DJELATNOSTI_DJE_ID", 198, 60, 8);
    SpeedButton6 = dugmeIzbora("SpeedButton6", "Izbor iz šifarnika djelatnosti", dbeSifraDjelatnosti);
    dbeNazivDjelatnosti = naziv("dbeNazivDjelatnosti", LijevoPolja + 86, 198, 280);
    dbePotpis = polje("Operater", "dbePotpis", "KORISNIK", 222, 120);
    dbePotpis->SetTabStop(false);

    bitbtnPrijava = NovoDugmeNa(this, p, "bitbtnPrijava", "&Prijava", nullptr, 16, 250, 92);
    bitbtnOdjava = NovoDugmeNa(this, p, "bitbtnOdjava", "&Odjava", nullptr, 112, 250, 92);
    Period = NoviPanelPerioda(
        this, p, 278, DSTrajanje, [this] { return PanelSeUredjuje(); }, DatumServera);

    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };
    SpeedButton16->OnClick = [this](TObject *s) { SpeedButton16Click(s); };
    // The button pointer is captured by value, since the loop variable is gone by the time of a
    // click. Both buttons share izaberiSifru, which tells them apart by that pointer.
    for (TSpeedButton *dugme : {spbtnDrzava, SpeedButton6})
        dugme->OnClick = [this, dugme](TObject *) { izaberiSifru(dugme); };
    bitbtnPrijava->OnClick = [this](TObject *s) { bitbtnPrijavaClick(s); };
    bitbtnOdjava->OnClick = [this](TObject *s) { bitbtnOdjavaClick(s); };
    Period.spbtnOK->OnClick = [this](TObject *s) { spbtnOKClick(s); };
    Period.spbtnOK2->OnClick = [this](TObject *s) { spbtnOK2Click(s); };
    Period.spbtnCancel->OnClick = [this](TObject *s) { spbtnCancelClick(s); };
    Period.BitBtn2->OnClick = [this](TObject *s) { spbtnCancelClick(s); };
    // the identification number takes keys only while a new institution is entered
    dbeIDBrojKrankKase->OnKeyPress = [this](TObject *, char16_t &) {
        dbeIDBrojKrankKase->SetReadOnly(KrankKase()->State() != dsInsert);
    };

    // Each row ties a code field to the box for its name, the lookup query with its parameter and
    // name column, and the procedure name written to the log when the lookup fails.
    sifre_ = {
        {dbeOrgJedinica, dbeNazivOrgJedinice, &TDMNaziviSifri::OrgjedNazivQuery, "parORGID", "ORGJED_NAZIV", false,
         "dbeOrgJedinicaChange"},
        {dbeSifraDjelatnosti, dbeNazivDjelatnosti, &TDMNaziviSifri::DjelatnostQuery, "parDJEID", "DJE_NAZIV", true,
         "dbeSifraDjelatnostiChange"},
        {dbeDrzava, dbeNazivDrzave, &TDMNaziviSifri::DrzavaQuery, "parDRZID", "DRZ_NAZIV", false, "dbeDrzavaChange"}};
    // The handlers keep references to the elements of sifre_, so the container must not be
    // refilled or grown after this loop.
    for (const TSifraINaziv &s : sifre_)
        s.Sifra->OnChange = [this, &s](TObject *) { prikaziNaziv(s); };
}

void TKrankKaseForm::gradiListe()
{
    const auto lista = [this](int stranica, const char *ime, const char *izvor, TOCIQuery *upit,
                              std::initializer_list<std::tuple<const char *, const char *, int>> kolone) {
        TDBGrid *g = NovaTabela(this, PC->Pages(stranica), NoviIzvor(this, izvor, upit, false), kolone);
        g->SetName(ime);
        g->SetAlign(alClient);
        liste_[size_t(stranica)] = upit;
        return g;
    };
    // The slots must exist before the first call of lista, which writes into them by page index.
    // Slot 0 stays null because the data tab has no list, and PCChange returns before reaching it.
    liste_.assign(size_t(PC->PageCount()), nullptr);
    dbgUplate = lista(1, "dbgUplate", "DSUplate", DMKrankKase->UplateKKQuery,
                      {{"IZV_IZVODDATUM", "Datum uplate", 90},
                       {"STAV_PERIODOD", "Period od:", 90},
                       {"STAV_PERIODDO", "Period do:", 90},
                       {"IZNOS", "Iznos uplate", 110},
                       {"KORISNIK", "Operater", 100}});
    dbgPromjene = lista(2, "dbgPromjene", "DSPromjene", DMKrankKase->PromjenePodatakaKrankase,
                        {{"OBV_NOVI_ID", "ID bol.blagajne", 100},
                         {"OBV_OPISPROMJENE", "Opis promjene", 300},
                         {"SYSDATUM", "Datum promjene", 120},
                         {"KORISNIK", "Operater", 100}});
    dbgSvePrijave = lista(3, "dbgSvePrijave", "DSSvePrijave", DMKrankKase->SvaTrajKKaseQuery,
                          {{"OBVEZNICI_OBV_ID", "Id bol.blagajne", 100},
                           {"TRA_OBV_PRIJAVADATUM", "Datum prijave", 90},
                           {"TRA_OBV_POCDATUM", "Početak rada", 90},
                           {"TRA_OBV_ODJAVADATUM", "Datum odjave", 90},
                           {"TRA_OBV_KRAJDATUM", "Prestanak rada", 90},
                           {"KORISNIK", "Operater", 100}});
    dbgAktivni = lista(4, "dbgAktivni", "DSAktivni", DMKrankKase->OsiguranaLicaObveznikaAktivna,
                       {{"OSIG_ID", "JMBG", 110},
                        {"PUNOIME", "Prezime i ime", 220},
                        {"POCOSIGDATUM", "Poč.osiguranja", 90},
                        {"OPERATER", "Operater", 100}});
    dbgOdjavljeni = lista(5, "dbgOdjavljeni", "DSOdjavljeni", DMKrankKase->OsiguranaLicaObveznikaNeaktivna,
                          {{"OSIG_ID", "JMBG", 110},
                           {"PUNOIME", "Prezime i ime", 220},
                           {"POCOSIGDATUM", "Poč.osiguranja", 90},
                           {"KRAJOSIGDATUM", "Kraj osiguranja", 90},
                           {"OPERATER", "Operater", 100}});
    // With default drawing off the grid paints no cell content itself, so the handler has to draw
    // the whole cell and not just its colour.
    dbgUplate->DefaultDrawing = false;
    dbgUplate->OnDrawColumnCell = [this](TObject *, const TRect &r, int c, TColumn *k, TGridDrawState st) {
        ObojiPoIznosu(dbgUplate, r, c, k, st, "IZNOS");
    };
    dbgSvePrijave->DefaultDrawing = false;
    dbgSvePrijave->OnDrawColumnCell = [this](TObject *, const TRect &r, int c, TColumn *k, TGridDrawState st) {
        ObojiPoPeriodu(dbgSvePrijave, r, c, k, st, "TRA_OBV_POCDATUM", "TRA_OBV_KRAJDATUM");
    };
}

// The box is bound to no data source; prikaziNaziv sets its text, and CheckFields reads it back as
// proof that the code was found.
TEdit *TKrankKaseForm::naziv(const char *ime, int left, int top, int width)
{
    return NazivKartona(this, PC->Pages(0), ime, left, top, width);
}

// A pick button right of its field, with the field's Tag: F9 in the field clicks it.
TSpeedButton *TKrankKaseForm::dugmeIzbora(const char *ime, const char *hint, TDBEdit *polje)
{
    // The position follows from the field: for dbeDrzava, left 150 plus width 60 plus 2 puts the
    // button at 212. The name box beside it starts at 236, so widening the field means moving that
    // box too.
    return DugmeIzbora(this, PC->Pages(0), hint, polje->Left() + polje->Width() + 2, polje->Top(), polje->Tag, ime);
}

// Reads the current record, not the edit box. During entry a number still being typed is missing
// until the control writes it to the record, which is why snimi calls UpdateRecord first.
String TKrankKaseForm::broj() const { return KrankKase()->FieldByName("OBV_ID")->AsString(); }

void TKrankKaseForm::prikaziNaziv(const TSifraINaziv &s)
{
    // Both texts start empty and are shown whatever happens, so an unknown code or a failed lookup
    // clears the previous name. CheckFields depends on this: a code without a name is refused.
    String naziv, kod;
    try {
        // an inactive code shows its name while browsing but cannot be chosen
        if (TOCIQuery *upit = NadjiSifru(s, uUnosu(KrankKase()) ? 0 : 1)) {
            naziv = upit->FieldByName(s.Kolona)->AsString();
            if (s.Sifra == dbeDrzava)
                kod = upit->FieldByName("DRZ_KOD_A3")->AsString();
            upit->Close();
        }
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, s.Procedura, e.Message, s.Sifra->Text());
    }
    s.Naziv->SetText(naziv);
    if (s.Sifra == dbeDrzava)
        lblKodDrzave->SetCaption(kod);
}

void TKrankKaseForm::prikaziNazive()
{
    // The OnChange handlers are not enough, because the same code can give a different result
    // after a change of state: an inactive one has a name while browsing and loses it when editing
    // starts.
    for (const TSifraINaziv &s : sifre_)
        prikaziNaziv(s);
}

void TKrankKaseForm::prikaziRacune()
{
    // Emptied before the query runs, so that a failed read does not leave the previous
    // institution's accounts on view. The error is only logged and the rest of the card still
    // shows.
    cmboTransRacun->Items()->Clear();
    try {
        TOCIQuery *racuni = DMKrankKase->TrRacunKrankKaseQuery;
        OtvoriZa(racuni, {broj()});
        for (; !racuni->Eof(); racuni->Next())
            cmboTransRacun->Items()->Add(racuni->FieldByName("NAZIV")->AsString());
        racuni->Close();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "DSKrankKaseDataChange", e.Message, "OBV_ID = " + broj());
    }
    if (cmboTransRacun->Items()->Count() > 0)
        cmboTransRacun->SetItemIndex(0);
}

// Showing an institution: its period in force, its accounts, and the shown tab for it.
void TKrankKaseForm::prikaziKrankKasu()
{
    TDataSet *d = KrankKase();
    // Entry is left alone here, otherwise changes to the record being typed would reread the
    // period and the accounts.
    if (!d->Active() || uUnosu(d) || d->IsEmpty())
        return;
    // Reopening the period query would discard a period being entered, so it is skipped while the
    // panel is edited. The accounts below are still refreshed.
    if (!PanelSeUredjuje()) {
        TOCIQuery *periodi = DMKrankKase->AktivnoTrajKKaseQuery;
        periodi->Close();
        // The number is taken by position, so the institution query must keep it as its first
        // column.
        periodi->ParamByName("PAROBVID")->SetAsString(d->Fields(0)->AsString());
        periodi->Open();
        stanjeDugmadi();
    }
    prikaziRacune();
    // The event also comes when the same institution is merely refreshed; the list on the open tab
    // is reread only if the number differs. The new number is stored before PCChange runs, and tab
    // 0 is left out because it has no list.
    const bool drugiBroj = broj() != prikazaniBroj_;
    prikazaniBroj_ = broj();
    if (drugiBroj && PC->ActivePageIndex() > 0)
        PCChange(PC);
}

void TKrankKaseForm::DSKrankKaseDataChange(TObject *, TField *Field)
{
    // A null Field means that the record as a whole changed, by a move or a refresh. A change to a
    // single field needs no reloading.
    if (!Field)
        prikaziKrankKasu();
}

void TKrankKaseForm::DSKrankKaseStateChange(TObject *)
{
    TDataSet *d = KrankKase();
    PokaziStanje(ImageStanje, d);
    if (d->State() == dsBrowse) {
        OnemoguciUredjivanje(this, DSKrankKase);
        // the switch disables the navigator too: with no institution yet, "Novi" must stay
        DBNavigator1->SetEnabled(!PanelSeUredjuje());
        SpeedButton4->SetEnabled(true);
        SpeedButton16->SetEnabled(pravoUnosa_);
        prikaziNazive();
        // Forgetting the last number makes prikaziKrankKasu take the record for a new one, so a
        // list tab on view is reread even for the same institution.
        prikazaniBroj_ = String();
        prikaziKrankKasu();
    } else if (uUnosu(d)) {
        // The editable fields are all on the first tab, and the focus set below needs that tab on
        // view.
        PC->SetActivePageIndex(0);
        OmoguciUredjivanje(this, DSKrankKase);
        // both only show: the unit is the clerk's own, the operator is written by the save
        dbeOrgJedinica->SetReadOnly(true);
        dbePotpis->SetReadOnly(true);
        // The number identifies the stored institution and its lists, so it can be typed only for
        // a new one.
        dbeIDBrojKrankKase->SetReadOnly(d->State() != dsInsert);
        SpeedButton4->SetEnabled(false);
        SpeedButton16->SetEnabled(false);
        // A new institution has no accounts yet, and prikaziKrankKasu, which would otherwise clear
        // the old ones, returns early during entry.
        if (d->State() == dsInsert)
            cmboTransRacun->Items()->Clear();
        prikaziNazive();
        // Focusing a control that is hidden or disabled raises an exception, hence the check.
        if (dbeIDBrojKrankKase->CanFocus())
            dbeIDBrojKrankKase->SetFocus();
    }
    stanjeDugmadi();
}

void TKrankKaseForm::PCChange(TObject *)
{
    const int stranica = PC->ActivePageIndex();
    // Covers both the data tab, index 0, and the -1 of a page control without an active page.
    if (stranica <= 0 || size_t(stranica) >= liste_.size())
        return;
    try {
        // With no institution the query is closed, so the tab does not go on showing rows of the
        // one viewed before.
        if (KrankKase()->Active() && !KrankKase()->IsEmpty())
            OtvoriZa(liste_[size_t(stranica)], {broj()});
        else
            liste_[size_t(stranica)]->Close();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "PCChange", e.Message, "tab " + IntToStr(stranica));
    }
}

void TKrankKaseForm::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    // Digit and letter keys arrive as the codes of '1' and 'T', so Alt+3 gives '3' - '1' = 2, the
    // tab of data changes. Shift must equal Alt alone; Alt with Ctrl or Shift passes through.
    if (Shift == TShiftState{ssAlt} && Key >= '1' && Key <= '6') {
        // A switch is refused during entry or while a period is edited, but the key is still
        // consumed below.
        if (!uUnosu(KrankKase()) && !PanelSeUredjuje()) {
            PC->SetActivePageIndex(Key - '1');
            // Setting the page from code does not raise OnChange, so the list has to be opened by
            // a direct call.
            PCChange(PC);
        }
        Key = 0;
    } else if (Shift == TShiftState{ssAlt} && Key == 'T' && SpeedButton16->Enabled()) {
        SpeedButton16Click(SpeedButton16);
        Key = 0;
    }
}

void TKrankKaseForm::izaberiSifru(TSpeedButton *dugme)
{
    // A field can be written only while the record is in entry, and the button or F9 may be used
    // outside it.
    if (!uUnosu(KrankKase()))
        return;
    String sifra, naziv, drugi, treci;
    TDateTime datum;
    if (dugme == SpeedButton6) {
        // Only the code is stored. The bound edit box then changes, and its OnChange looks up the
        // name through prikaziNaziv, so the name returned by the dialog is not used.
        if (isticanje_->UzIzbor([&] { return DjelatnostiIzbor(sifra, naziv, drugi, datum); }))
            KrankKase()->FieldByName("DJELATNOSTI_DJE_ID")->SetAsString(sifra);
    } else if (dugme == spbtnDrzava) {
        if (isticanje_->UzIzbor([&] { return DrzaveIzbor(sifra, naziv, drugi, treci, datum); }))
            KrankKase()->FieldByName("DRZAVE_DRZ_ID")->SetAsString(sifra);
    }
}

void TKrankKaseForm::SpeedButton4Click(TObject *)
{
    TDataSet *d = KrankKase();
    // The reverse of izaberiSifru: this button moves to another institution, which must not happen
    // in the middle of an entry.
    if (uUnosu(d))
        return;
    String id, rb, naziv, skraceni, vrsta = "IOS";
    if (!isticanje_->UzIzbor([&] { return ObvezniciIzbor(id, rb, naziv, skraceni, vrsta); }) || id.IsEmpty())
        return;
    // A successful Locate moves the record, and the data change event then shows the institution.
    // If the number is not in the open query, the current record stays.
    d->Locate("OBV_ID", Variant(id), {loCaseInsensitive});
}

void TKrankKaseForm::SpeedButton16Click(TObject *)
{
    TDataSet *d = KrankKase();
    if (uUnosu(d) || PanelSeUredjuje() || d->IsEmpty())
        return;
    if (!PrikaziTransRacuneObveznika(broj(), String()))
        return;
    // The click passes through DBNavigator1BeforeAction, which would abort it during a period edit
    // and start a save during entry. The check at the top of this method rules out both.
    DBNavigator1->BtnClick(nbRefresh);
    prikaziRacune();
}

bool TKrankKaseForm::CheckFields()
{
    // The checks stop at the first failing field, and the result of Odbij is returned to the
    // navigator handler, which then aborts the action.
    if (prazno(dbeOrgJedinica->Text()) || prazno(dbeNazivOrgJedinice->Text()))
        return Odbij(dbeOrgJedinica, obavezno("ORGANIZACIONA JEDINICA"));
    if (prazno(dbeIDBrojKrankKase->Text()))
        return Odbij(dbeIDBrojKrankKase, obavezno("IDENTIFIKACIONI BROJ"));
    if (prazno(dbeNazivKrankKase->Text()))
        return Odbij(dbeNazivKrankKase, obavezno("NAZIV KRANK KASE"));
    if (prazno(dbeGradSaZIPkodom->Text()))
        return Odbij(dbeGradSaZIPkodom, obavezno("GRAD"));
    if (prazno(dbeDrzava->Text()))
        return Odbij(dbeDrzava, obavezno("KONVENCIJA"));
    // A filled code with an empty name is one that prikaziNaziv could not find for entry, for
    // example an inactive country, so it is reported as invalid and not as missing.
    if (prazno(dbeNazivDrzave->Text()))
        return Odbij(dbeDrzava, neispravno("KONVENCIJA"));
    if (prazno(dbeSifraDjelatnosti->Text()))
        return Odbij(dbeSifraDjelatnosti, obavezno("DJELATNOST"));
    if (prazno(dbeNazivDjelatnosti->Text()))
        return Odbij(dbeSifraDjelatnosti, neispravno("DJELATNOST"));
    return true;
}

void TKrankKaseForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    // any navigator button first closes an open registration or deregistration, and does nothing else
    if (PanelSeUredjuje()) {
        InicijalizujPanelZaPrijavu();
        Abort();
    }
    // Cancel must get through without checks, or a half-filled record could never be abandoned.
    // Outside entry there is nothing to save.
    if (Button == nbCancel || !uUnosu(KrankKase()))
        return;
    // Abort raises a silent exception that leaves the handler and so stops the navigator's own
    // action.
    if (!CheckFields())
        Abort();
    // Any other button pressed during entry saves as well: "Naredni" writes the record first and
    // moves on only if snimi returns.
    snimi(Button);
}

// Saves the record in entry and decides whether the navigator may continue. After a successful
// save "Prihvati" still ends in Abort, because the row is already written and must not be posted
// again; other buttons go on with their own action.
void TKrankKaseForm::snimi(TNavigateBtn Button)
{
    TDataSet *d = KrankKase();
    // Moves the text of the control still being edited into the record, so that both the number
    // read next and the save see it.
    d->UpdateRecord();
    const String id = broj();
    bool upisan = false;  // the row reached the database; a rollback undoes it
    try {
        // The object lives only inside the try block, so on an exception it is destroyed before a
        // handler runs. Any rereading below therefore happens after the transaction has ended.
        TTransakcijaPrijave transakcija(DMKrankKase->TMKrankKase, DMPromjeneOsigLica);
        SnimiObveznika(d, TBrojPrijave::JeBrojKrankKase, upisan);
        transakcija.Potvrdi();
    } catch (const EAbort &) {
        // EAbort is itself an Exception, so it has to be caught ahead of the general handler. It
        // passes on without a message, a log entry or a reread.
        throw;
    } catch (const Exception &e) {
        // If the failure came before the row was written, nothing is reread and the typed values
        // stay available for correction.
        if (upisan)
            ponovoProcitaj(id);  // the list shows what the database holds again
        // ORA-00001 is Oracle's unique constraint error, here a number already in use. It must be
        // tested before the bare "ORA-", which would match it too.
        if (OracleGreska(e, "ORA-00001")) {
            MessageDlg(Format("Krank kasa %s već postoji u bazi !!", {id}), mtError, {mbOK});
        } else if (OracleGreska(e, "ORA-")) {
            PrikaziGreskuPrijave(e);
        } else {
            MessageDlg(Format("Dodavanje podataka za krank kasu %s nije izvršeno !!", {id}), mtError, {mbOK});
            ZapisiGreskuULog(Jedinica, "dbeJMBGChange", e.Message, "OBV_ID = " + id);
        }
        Abort();
    }
    // an unchanged record is neither posted nor cancelled: it stays in entry
    if (Button == nbPost || !upisan)
        Abort();
}

void TKrankKaseForm::ponovoProcitaj(const String &id)
{
    TDataSet *d = KrankKase();
    // Bound controls are held still while the query closes and reopens. Every way out must call
    // EnableControls exactly once, since the calls are counted and a missing one would leave the
    // window frozen.
    d->DisableControls();
    try {
        d->Close();
        d->Open();
        // After a rolled back insert the number is no longer there; Locate then finds nothing and
        // the query stays on its first row.
        d->Locate("OBV_ID", Variant(id), {});
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->EnableControls();
}

void TKrankKaseForm::FormCreate(TObject *)
{
    SetMinTrackSize(700, 452);
    // Without a connection the window is still built, only with no data loaded. A failed open is
    // logged and thrown on, so the rest of the setup is not reached.
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected()) {
        try {
            KrankKase()->Close();
            KrankKase()->Open();
        } catch (const Exception &e) {
            ZapisiGreskuULog(Jedinica, "FormCreate", e.Message, "KrankKaseQuery");
            throw;
        }
    }
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, "obveznici", unos, izmjena, brisanje);
    // Kept in a member because DSKrankKaseStateChange needs it each time browsing resumes, to
    // enable the accounts button again.
    pravoUnosa_ = unos || izmjena;
    TButtonSet gumbi{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    if (pravoUnosa_)
        gumbi = gumbi + TButtonSet{nbInsert, nbEdit, nbPost, nbCancel};
    DBNavigator1->SetVisibleButtons(gumbi);
    bitbtnPrijava->SetVisible(pravoUnosa_);
    bitbtnOdjava->SetVisible(pravoUnosa_);
    SpeedButton16->SetEnabled(pravoUnosa_);
    ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TKrankKaseForm je kreirana.");
}

void TKrankKaseForm::FormShow(TObject *)
{
    // Called by hand because opening the query in FormCreate raises the event before the rights
    // are known, and without a connection that open does not happen at all.
    DSKrankKaseStateChange(DSKrankKase);
    // The period fields start locked; they are for use only once a registration or deregistration
    // has been opened.
    OnemoguciUredjivanje(this, DSTrajanje);
}

// Paired with FormDeactivate, so that the focus highlighting is installed only while this window
// is the active one.
void TKrankKaseForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TKrankKaseForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TKrankKaseForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    // The query outlives the window, so an entry left open would still be in progress for its next
    // user. Unsaved changes are dropped without a question.
    if (KrankKase()->Active() && uUnosu(KrankKase()))
        KrankKase()->Cancel();
    // Cancel has no effect on a data set that is merely browsing, so being open is the only
    // condition to check.
    if (DMKrankKase->AktivnoTrajKKaseQuery->Active())
        DMKrankKase->AktivnoTrajKKaseQuery->Cancel();
    ZatvoriDataSetove(this);
    ZapisiPodatkeULog(Jedinica, "FormClose", "Forma TKrankKaseForm je zatvorena.");
    // Closing an MDI child only minimizes it by default; caFree makes the close destroy the form.
    Action = caFree;
}
