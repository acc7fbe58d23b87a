/*
 * Builds the payer window and drives browsing, entry and picking in its upper half. The
 * constructor attaches two data sources to queries held by DMObv, builds the controls and only
 * then hooks the events, so the handlers find their controls in place. A change of the payer data
 * set's state locks or unlocks the fields, while a change of the shown payer loads its active
 * period, accounts and postal code. Navigator buttons first pass through DBNavigator1BeforeAction,
 * which checks the fields and hands the save to snimi. Rezim and the edit state of the period
 * query decide which of these paths is open.
 */
#include "payers/Obveznici.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/BrowseOsiguranici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMObv.h"
#include "codelists/Djelatnosti.h"
#include "codelists/Drzave.h"
#include "codelists/VrstaObv.h"
#include "codelists/zipkod.h"
#include "dataaccess/OciQuery.h"
#include "finance/TransRacuni.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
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
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/pergledorgjed.h"

namespace {

// What the navigator shows whatever the operator's rights; FormCreate adds the entry and delete
// buttons to this set.
constexpr TButtonSet OsnovniGumbi{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
constexpr int LijevoPolja = 150;  // the left edge of the input column

}  // namespace

// The query belongs to DMObv, not to the window, so DMObv must exist before the form is
// constructed.
TOCIQuery *TObvezniciForm::Obveznici() { return DMObv->ObvezniciQuery; }

TObvezniciForm::TObvezniciForm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Obveznici osiguranja");
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(640);
    SetHeight(540);

    // Both sources come before the panels, because the bound controls and the navigator take them
    // while being built.
    DSObveznici = new TDataSource(this);
    DSObveznici->SetName("DSObveznici");
    DSObveznici->SetDataSet(Obveznici());
    DSTrajanje = new TDataSource(this);
    DSTrajanje->SetName("DSTrajanje");
    DSTrajanje->SetDataSet(DMObv->AktivnoTrajObvQuery);

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSObveznici);
    KomandePanel = komande.Panel;
    ImageStanje = komande.Stanje;
    DBNavigator1 = komande.Navigator;
    DBNavigator1->SetName("DBNavigator1");
    DBNavigator1->SetCaptions(
        {"Prvi", "Preth...", "Naredni", "Zadnji", "Novi", "Brisanje", "Izmjene", "Prihvati", "Poništi", "Osvježi"});
    // Abort raised in this handler stops the navigator from carrying out the pressed button; the
    // save and the field checks depend on that.
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };

    gradiPodatke();
    gradiAktivnost();
    isticanje_ = new TIsticanjeFokusa(this);

    // Hooked after both panels are built: these handlers reach into buttons, labels and edits that
    // gradiPodatke and gradiAktivnost create.
    DSObveznici->OnStateChange = [this](TObject *s) { DSObvezniciStateChange(s); };
    DSTrajanje->OnDataChange = [this](TObject *, TField *) { StanjeDugmadiAktivnosti(); };
    DSTrajanje->OnStateChange = [this](TObject *) { StanjeDugmadiAktivnosti(); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// Ukloni also runs on deactivation and on close, so it can be called more than once for the same
// window.
TObvezniciForm::~TObvezniciForm() { isticanje_->Ukloni(); }

void TObvezniciForm::gradiPodatke()
{
    PodaciPanel = NoviPanel(this, this, alTop, 326, 44);
    dbeOrgJedinica = polje("Org. jedinica *", "dbeOrgJedinica", "ORGJEDINICE_ORGJED_ID", LijevoPolja, 8, 60, 1);
    // A pick button is placed from its field's bounds and copies its Tag, so the field has to be
    // created first.
    SpeedButton1 = dugmeIzbora("SpeedButton1", "Izbor iz šifarnika organizacionih jedinica", dbeOrgJedinica);
    dbeOrganizacionajedinica = naziv("dbeOrganizacionajedinica", LijevoPolja + 86, 8, 280);
    dbeSifraVrstobv = polje("Vrsta obveznika *", "dbeSifraVrstobv", "VRSTEOBV_VOB_ID", LijevoPolja, 34, 60, 4);
    dbeSifraVrstobv->SetCharCase(ecUpperCase);
    SpeedButton3 = dugmeIzbora("SpeedButton3", "Izbor iz šifarnika vrsta obveznika", dbeSifraVrstobv);
    dbeVrstaObveznika = naziv("dbeVrstaObveznika", LijevoPolja + 86, 34, 280);
    dbeMaticniBroj = polje("Matični broj *", "dbeMaticniBroj", "OBV_ID", LijevoPolja, 60, 120, 5);
    SpeedButton4 = dugmeIzbora("SpeedButton4", "Izbor iz šifarnika obveznika", dbeMaticniBroj);
    dbeRegBroj = polje("Registarski broj", "dbeRegBroj", "OBV_RB", LijevoPolja + 250, 60, 116);
    dbeNazivObveznika = polje("Naziv obveznika *", "dbeNazivObveznika", "OBV_NAZIV", LijevoPolja, 86, 366);
    dbeKraciNaziv = polje("Kraći naziv *", "dbeKraciNaziv", "OBV_SKRN", LijevoPolja, 112, 240);
    ckboxStatusSloga = new TDBCheckBox(this);
    ckboxStatusSloga->SetName("ckboxStatusSloga");
    ckboxStatusSloga->SetParent(PodaciPanel);
    ckboxStatusSloga->SetBounds(LijevoPolja + 256, 114, 110, 17);
    ckboxStatusSloga->SetCaption("Slog aktivan");
    ckboxStatusSloga->SetDataSource(DSObveznici);
    ckboxStatusSloga->SetDataField("OBV_STATUS");
    ckboxStatusSloga->SetValueChecked("1");
    ckboxStatusSloga->SetValueUnchecked("0");
    dbeUlicaiBroj = polje("Ulica i broj", "dbeUlicaiBroj", "OBV_ULICAIBR", LijevoPolja, 138, 366);
    // The foreign key of the town, bound but invisible. The operator works with the code in
    // editZIPkod, and the two change handlers carry one into the other, with unosZipa_ breaking
    // the circle.
    dbeZIPid = polje("", "dbeZIPid", "ZIP_ZIP_ID", LijevoPolja, 164, 10);
    dbeZIPid->SetVisible(false);
    editZIPkod = naziv("editZIPkod", LijevoPolja, 164, 60);
    // naziv makes a read-only box outside the tab order. This one is typed into, so it gets its
    // tab stop back, and its Tag is set before dugmeIzbora copies it.
    editZIPkod->SetTabStop(true);
    editZIPkod->Tag = 6;
    NovaLabela(this, PodaciPanel, "Mjesto", 8, 167, 136)->SetFocusControl(editZIPkod);
    SpeedButton2 = dugmeIzbora("SpeedButton2", "Izbor iz šifarnika poštanskih brojeva", editZIPkod);
    dbeNaselje = naziv("dbeNaselje", LijevoPolja + 86, 164, 280);
    dbeDrzava = polje("Država", "dbeDrzava", "DRZAVE_DRZ_ID", LijevoPolja, 190, 60, 55);
    spbtnDrzava = dugmeIzbora("spbtnDrzava", "Izbor iz šifarnika država", dbeDrzava);
    dbeNazivDrzave = naziv("dbeNazivDrzave", LijevoPolja + 86, 190, 280);
    NovaLabela(this, PodaciPanel, "Transakcioni račun", 8, 219, 136);
    cmboTransRacun = PrikazRacuna(this, PodaciPanel, LijevoPolja, 216, 300);
    SpeedButton16 =
        NovoBrzoDugme(this, PodaciPanel, "SpeedButton16", "&Tr. računi",
                      "Evidencija podataka o transakcionim računima obveznika", LijevoPolja + 304, 215, 62, 23);
    SpeedButton16->OnClick = [this](TObject *s) { SpeedButton16Click(s); };
    dbeZiroRacun = polje("Žiro račun", "dbeZiroRacun", "OBV_ZIRORN", LijevoPolja, 242, 150);
    dbeKorisnik = polje("Operater", "dbeKorisnik", "KORISNIK", LijevoPolja + 250, 242, 116);
    dbeKorisnik->SetTabStop(false);
    dbeSifraDjelatnosti = polje("Djelatnost *", "dbeSifraDjelatnosti", "DJELATNOSTI_DJE_ID", LijevoPolja, 268, 60, 8);
    SpeedButton6 = dugmeIzbora("SpeedButton6", "Izbor iz šifarnika djelatnosti", dbeSifraDjelatnosti);
    dbeNazivDjelatnosti = naziv("dbeNazivDjelatnosti", LijevoPolja + 86, 268, 280);
    DBEdit1 = polje("Telefon", "DBEdit1", "TELEFON", LijevoPolja, 294, 200);
    DBCheckBox1 = new TDBCheckBox(this);
    DBCheckBox1->SetName("DBCheckBox1");
    DBCheckBox1->SetParent(PodaciPanel);
    DBCheckBox1->SetBounds(LijevoPolja + 216, 296, 170, 17);
    DBCheckBox1->SetCaption("podatak iz RAS datoteke");
    DBCheckBox1->SetDataSource(DSObveznici);
    DBCheckBox1->SetDataField("OBV_MZZO");
    DBCheckBox1->SetValueChecked("1");
    DBCheckBox1->SetValueUnchecked("0");
    DBCheckBox1->SetEnabled(false);

    dbeMaticniBroj->OnChange = [this](TObject *s) { dbeMaticniBrojChange(s); };
    dbeMaticniBroj->OnExit = [this](TObject *s) { dbeMaticniBrojExit(s); };
    dbeMaticniBroj->OnKeyPress = [this](TObject *s, char16_t &k) { dbeMaticniBrojKeyPress(s, k); };
    editZIPkod->OnChange = [this](TObject *s) { editZIPkodChange(s); };
    dbeZIPid->OnChange = [this](TObject *s) { dbeZIPidChange(s); };
    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };
    // The button is captured by value, since the loop variable is gone by the time of a click;
    // izaberiSifru then compares the pointer to choose the code list.
    for (TSpeedButton *dugme : {SpeedButton1, SpeedButton3, SpeedButton6, spbtnDrzava, SpeedButton2})
        dugme->OnClick = [this, dugme](TObject *) { izaberiSifru(dugme); };
    sifre_ = {
        {dbeOrgJedinica, dbeOrganizacionajedinica, &TDMNaziviSifri::OrgjedNazivQuery, "parORGID", "ORGJED_NAZIV",
         false},
        {dbeSifraVrstobv, dbeVrstaObveznika, &TDMNaziviSifri::VrstaObvQuery, "parVOBID", "VOB_NAZIV", true},
        {dbeDrzava, dbeNazivDrzave, &TDMNaziviSifri::DrzavaQuery, "parDRZID", "DRZ_NAZIV", false},
        {dbeSifraDjelatnosti, dbeNazivDjelatnosti, &TDMNaziviSifri::DjelatnostQuery, "parDJEID", "DJE_NAZIV", true}};
    // The handlers keep references to the elements of sifre_. The vector must not grow or be
    // assigned again after this loop, or they would point to freed memory.
    for (const TSifraINaziv &s : sifre_)
        s.Sifra->OnChange = [this, &s](TObject *) { prikaziNaziv(s); };
}

TDBEdit *TObvezniciForm::polje(const String &labela, const String &ime, const String &kolona, int left, int top,
                               int width, int tag)
{
    auto *edit = new TDBEdit(this);
    edit->SetName(ime);
    edit->SetParent(PodaciPanel);
    edit->SetBounds(left, top, width, 21);
    edit->SetDataSource(DSObveznici);
    edit->SetDataField(kolona);
    edit->Tag = tag;
    if (!labela.IsEmpty()) {
        // a label of the input column stands left of the column, one of the right-hand fields in
        // the gap before its field
        const bool uKoloni = left == LijevoPolja;
        // A field at 400 (LijevoPolja + 250) gets its label at 310 with a width of 86, ending at
        // 396, which leaves 4 pixels before the field.
        NovaLabela(this, PodaciPanel, labela, uKoloni ? 8 : left - 90, top + 3, uKoloni ? 136 : 86)
            ->SetFocusControl(edit);
    }
    return edit;
}

// An unbound box that the lookups fill. Its text is more than decoration: CheckFields takes an
// empty name beside a code as a sign that the code was not found.
TEdit *TObvezniciForm::naziv(const String &ime, int left, int top, int width)
{
    auto *edit = new TEdit(this);
    edit->SetName(ime);
    edit->SetParent(PodaciPanel);
    edit->SetBounds(left, top, width, 21);
    edit->SetText("");
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    return edit;
}

// A pick button right of its field, with the field's Tag: F9 in the field clicks it.
TSpeedButton *TObvezniciForm::dugmeIzbora(const String &ime, const String &hint, TControl *polje)
{
    // For a field at 150 with a width of 60 the button starts at 212 and ends at 234, just before
    // the name box at 236.
    TSpeedButton *dugme =
        NovoBrzoDugme(this, PodaciPanel, ime, "...", hint, polje->Left() + polje->Width() + 2, polje->Top(), 22, 21);
    dugme->Tag = polje->Tag;
    return dugme;
}

// The value handed to the code lookups: 0 while a payer is being entered, 1 while browsing, when
// names of inactive codes are to be shown as well.
int TObvezniciForm::modRada() const { return uUnosu(Obveznici()) ? 0 : 1; }

// A code without a row empties the name box, so the name of an earlier code never stays beside a
// new one. The query returned by NadjiSifru is open and is closed here after the read.
void TObvezniciForm::prikaziNaziv(const TSifraINaziv &s)
{
    String naziv;
    if (TOCIQuery *upit = NadjiSifru(s, modRada())) {
        naziv = upit->FieldByName(s.Kolona)->AsString();
        upit->Close();
    }
    s.Naziv->SetText(naziv);
}

void TObvezniciForm::prikaziNazive()
{
    for (const TSifraINaziv &s : sifre_)
        prikaziNaziv(s);
}

// While browsing the hidden postal number shows its postal code and post office.
void TObvezniciForm::dbeZIPidChange(TObject *)
{
    TDataSet *d = Obveznici();
    // During entry the typed code leads and the key follows, so the reverse lookup stays out. The
    // flag covers the moment when editZIPkodChange itself writes the key.
    if (!d->Active() || uUnosu(d) || unosZipa_)
        return;
    TOCIQuery *upit = DMNaziviSifri->ZIPByIDQuery;
    upit->Close();
    // Both start empty and stay so for a payer without a key or with a key that has no row, which
    // clears the town of the payer shown before.
    String kod, posta;
    const String id = d->FieldByName("ZIP_ZIP_ID")->AsString();
    if (!prazno(id)) {
        upit->ParamByName("parZIPID")->SetAsInteger(StrToInt(id));
        upit->ParamByName("modrada")->SetAsInteger(1);
        upit->Open();
        if (!upit->IsEmpty()) {
            kod = upit->FieldByName("ZIP_KOD")->AsString();
            posta = upit->FieldByName("ZIP_POSTA")->AsString();
        }
        upit->Close();
    }
    // Setting the text fires editZIPkodChange; the flag makes it return before it starts a lookup
    // of its own.
    unosZipa_ = true;
    editZIPkod->SetText(kod);
    unosZipa_ = false;
    dbeNaselje->SetText(posta);
}

// While entering the typed postal code sets the hidden postal number; an unknown code clears it.
void TObvezniciForm::editZIPkodChange(TObject *)
{
    TDataSet *d = Obveznici();
    if (unosZipa_ || !uUnosu(d))
        return;
    TOCIQuery *upit = DMNaziviSifri->ZIPbyKODQuery;
    upit->Close();
    // Left unassigned when the code is empty or unknown, and written to the key as such.
    // CheckFields tells the two apart later: an empty code is accepted, while a code without a
    // town is refused.
    Variant id;
    String posta;
    if (!prazno(editZIPkod->Text())) {
        upit->ParamByName("parZIPKOD")->SetAsString(editZIPkod->Text());
        upit->ParamByName("modrada")->SetAsInteger(0);
        upit->Open();
        if (!upit->IsEmpty()) {
            id = upit->FieldByName("ZIP_ID")->Value();
            posta = upit->FieldByName("ZIP_POSTA")->AsString();
        }
        upit->Close();
    }
    // Writing the key changes the hidden bound edit and so calls dbeZIPidChange, which the flag
    // turns back.
    unosZipa_ = true;
    d->FieldByName("ZIP_ZIP_ID")->SetValue(id);
    unosZipa_ = false;
    dbeNaselje->SetText(posta);
}

// The list is a copy of the query's names, not a bound control, so it has to be rebuilt after the
// payer or its accounts change. Clearing first leaves an empty list for a payer without accounts,
// and no item is then selected.
void TObvezniciForm::prikaziRacune()
{
    cmboTransRacun->Items()->Clear();
    TOCIQuery *racuni = DMObv->TrRacunObvQuery;
    racuni->Close();
    racuni->ParamByName("parOBVID")->SetAsString(Obveznici()->FieldByName("OBV_ID")->AsString());
    racuni->Open();
    for (racuni->First(); !racuni->Eof(); racuni->Next())
        cmboTransRacun->Items()->Add(racuni->FieldByName("NAZIV")->AsString());
    if (cmboTransRacun->Items()->Count() > 0)
        cmboTransRacun->SetItemIndex(0);
}

// Showing a payer: its active period, its accounts and its postal code.
void TObvezniciForm::dbeMaticniBrojChange(TObject *)
{
    TDataSet *d = Obveznici();
    if (!d->Active() || uUnosu(d) || d->IsEmpty())
        return;
    // In a re-registration the payer's record returns to browsing during the save while the period
    // still holds the typed dates. Reopening the period query at that point would throw them away.
    if (!PanelSeUredjuje()) {
        TOCIQuery *periodi = DMObv->AktivnoTrajObvQuery;
        periodi->Close();
        // The number is taken by position, so OBV_ID has to stay the first column of the payer
        // query; InicijalizujPanelZaPrijavu fills the same parameter by name.
        periodi->ParamByName("PAROBVID")->SetAsString(d->Fields(0)->AsString());
        periodi->Open();
        StanjeDugmadiAktivnosti();
    }
    prikaziRacune();
    dbeZIPidChange(this);
}

// Warns early about a number already taken, for plain new payers. A re-registration is also in
// dsInsert but may rightly keep its number, so it is left out. This is a warning and not the
// barrier: snimi still reports a duplicate key when the database refuses the row.
void TObvezniciForm::dbeMaticniBrojExit(TObject *)
{
    if (Obveznici()->State() != dsInsert || Rezim == rrPreregistracija)
        return;
    TOCIQuery *upit = DMNaziviSifri->ImeObveznikaQuery;
    upit->Close();
    upit->ParamByName("parOBVID")->SetAsString(dbeMaticniBroj->Text());
    // Passed as 1 explicitly, because modRada() would give 0 during an insert.
    upit->ParamByName("modrada")->SetAsInteger(1);
    upit->Open();
    const bool postoji = !upit->IsEmpty();
    upit->Close();
    if (postoji) {
        MessageDlg("Obveznik sa unesenim matičnim brojem već postoji !", mtError, {mbOK});
        if (dbeMaticniBroj->CanFocus())
            dbeMaticniBroj->SetFocus();
    }
}

// The number of an existing payer never changes.
void TObvezniciForm::dbeMaticniBrojKeyPress(TObject *, char16_t &)
{
    // Decided again at each key from the data set's state, which also leaves the number open in a
    // re-registration, since that works on an inserted record.
    dbeMaticniBroj->SetReadOnly(Obveznici()->State() != dsInsert);
}

// Writes through the data set's field rather than the edit box. The payer must be in insert or
// edit state; both callers check that first.
void TObvezniciForm::postaviPolje(const char *polje, const String &vrijednost)
{
    Obveznici()->FieldByName(polje)->SetAsString(vrijednost);
}

// Runs the pick list that belongs to the button and writes the chosen code; a cancelled pick
// leaves the field alone. The names returned with it are not used here, because the code's change
// handler looks the name up.
void TObvezniciForm::izaberiSifru(TSpeedButton *dugme)
{
    if (!uUnosu(Obveznici()))
        return;
    String sifra, naziv, drugi, treci;
    TDateTime datum;
    if (dugme == SpeedButton1) {
        if (IzaberiOrgJedinicu(sifra, naziv, drugi))
            postaviPolje("ORGJEDINICE_ORGJED_ID", sifra);
    } else if (dugme == SpeedButton3) {
        if (VrstaObveznikaIzbor(sifra, naziv, drugi, datum))
            postaviPolje("VRSTEOBV_VOB_ID", sifra);
    } else if (dugme == SpeedButton6) {
        if (DjelatnostiIzbor(sifra, naziv, drugi, datum))
            postaviPolje("DJELATNOSTI_DJE_ID", sifra);
    } else if (dugme == spbtnDrzava) {
        if (DrzaveIzbor(sifra, naziv, drugi, treci, datum))
            postaviPolje("DRZAVE_DRZ_ID", sifra);
    } else if (dugme == SpeedButton2) {
        int zip = 0;
        // The code goes into the edit box and not into the record, so that editZIPkodChange finds
        // the key and the town exactly as it does for a typed code.
        if (ZipKodoviIzbor(zip, sifra, naziv, drugi, treci, datum))
            editZIPkod->SetText(sifra);
    }
}

// Does one of three things by state: fills a new payer from an insured person, does nothing while
// an existing payer is edited, and moves to the chosen payer while browsing.
void TObvezniciForm::SpeedButton4Click(TObject *)
{
    TDataSet *d = Obveznici();
    if (d->State() == dsInsert) {
        // filling a new payer from an insured person; an existing payer's number never changes
        String jmbg, mod, ime, prezime;
        if (!OsiguraniciIzbor(jmbg, mod, ime, prezime) || jmbg.IsEmpty())
            return;
        const String imeIPrezime = prezime + " " + ime;
        postaviPolje("OBV_ID", jmbg);
        postaviPolje("OBV_NAZIV", imeIPrezime);
        // A surname of 12 letters and a first name of 6 make 19 characters with the space; the 16
        // kept are the surname, the space and three letters.
        postaviPolje("OBV_SKRN", Copy(imeIPrezime, 1, 16));  // the column's width
        return;
    }
    if (uUnosu(d))
        return;
    String broj, rb, naziv, skraceni, vrsta;
    if (!ObvezniciIzbor(broj, rb, naziv, skraceni, vrsta) || broj.IsEmpty())
        return;
    // Bound controls are held still while the cursor moves. The catch block is needed because a
    // throw would otherwise leave them switched off for the rest of the window's life.
    d->DisableControls();
    try {
        d->Locate("OBV_ID", Variant(broj), {loCaseInsensitive});
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->EnableControls();
}

void TObvezniciForm::SpeedButton16Click(TObject *)
{
    TDataSet *d = Obveznici();
    if (uUnosu(d) || d->IsEmpty())
        return;
    if (!PrikaziTransRacuneObveznika(d->FieldByName("OBV_ID")->AsString(), String()))
        return;
    // The refresh goes through the navigator and so through DBNavigator1BeforeAction; the account
    // list is unbound and has to be filled separately.
    DBNavigator1->BtnClick(nbRefresh);
    prikaziRacune();
}

// Stops at the first bad field and leaves it to Odbij to refuse. A code passes when both it and
// its looked-up name are filled, so a mistyped code fails just like a missing one.
bool TObvezniciForm::CheckFields()
{
    if (prazno(dbeOrgJedinica->Text()) || prazno(dbeOrganizacionajedinica->Text()))
        return Odbij(dbeOrgJedinica, neispravno("ORGANIZACIONA JEDINICA"));
    if (prazno(dbeSifraVrstobv->Text()) || prazno(dbeVrstaObveznika->Text()))
        return Odbij(dbeSifraVrstobv, neispravno("VRSTA OBVEZNIKA"));
    if (prazno(dbeMaticniBroj->Text()))
        return Odbij(dbeMaticniBroj, obavezno("MATIČNI BROJ"));
    if (prazno(dbeNazivObveznika->Text()))
        return Odbij(dbeNazivObveznika, obavezno("NAZIV OBVEZNIKA"));
    if (prazno(dbeKraciNaziv->Text()))
        return Odbij(dbeKraciNaziv, obavezno("KRAĆI NAZIV"));
    // The town is optional: an empty code passes, but a typed one must have found its post office.
    if (!prazno(editZIPkod->Text()) && prazno(dbeNaselje->Text()))
        return Odbij(editZIPkod, neispravno("MJESTO"));
    if (prazno(dbeDrzava->Text()) || prazno(dbeNazivDrzave->Text()))
        return Odbij(dbeDrzava, neispravno("DRŽAVA"));
    if (prazno(dbeSifraDjelatnosti->Text()) || prazno(dbeNazivDjelatnosti->Text()))
        return Odbij(dbeSifraDjelatnosti, neispravno("DJELATNOST"));
    return true;
}

void TObvezniciForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    // any payer button first closes an open registration or deregistration, and does nothing else
    if (Rezim != rrPreregistracija && PanelSeUredjuje()) {
        InicijalizujPanelZaPrijavu();
        Abort();
    }
    TDataSet *d = Obveznici();
    // Cancelling, deleting and moving about outside entry need no checks and are left to the
    // navigator. What passes this point is a button pressed during entry, so Next on a changed
    // payer saves it first.
    if (Button == nbCancel || Button == nbDelete || !uUnosu(d)) {
        if (Button == nbCancel && Rezim == rrPreregistracija) {
            // Cancelled before the panel is reset, since InicijalizujPanelZaPrijavu rereads the
            // period only for a payer that is not being edited.
            d->Cancel();
            InicijalizujPanelZaPrijavu();
        }
        Rezim = rrNista;
        return;
    }
    // Abort keeps the record in entry, with what was typed, so that the operator can correct it.
    if (!CheckFields())
        Abort();
    if (Rezim == rrPreregistracija && !provjeraPreregistracije())
        Abort();
    snimi(Button);
}

// Called by the data source and also directly from FormShow, so it must give the same result when
// nothing has changed since the last call.
void TObvezniciForm::DSObvezniciStateChange(TObject *)
{
    TDataSet *d = Obveznici();
    PokaziStanje(ImageStanje, d);
    switch (d->State()) {
    case dsBrowse:
        // This locks the controls of the payer source, so it comes first; the lines below then set
        // the ones that must work while browsing.
        OnemoguciUredjivanje(this, DSObveznici);
        DBNavigator1->SetEnabled(true);
        editZIPkod->SetReadOnly(true);
        SpeedButton4->SetEnabled(true);
        SpeedButton16->SetEnabled(pravoUnosa_);
        prikaziNazive();  // inactive codes show their names again
        dbeMaticniBrojChange(this);
        StanjeDugmadiAktivnosti();
        break;
    case dsInsert:
    case dsEdit:
        // Unlocks the fields as a group; the lines after it take back single controls and would be
        // undone if they stood before it.
        OmoguciUredjivanje(this, DSObveznici);
        dbeKorisnik->SetReadOnly(true);  // both only show what the saves write
        DBCheckBox1->SetEnabled(false);
        SpeedButton4->SetEnabled(false);
        SpeedButton16->SetEnabled(false);
        SpeedButton2->SetEnabled(true);
        editZIPkod->SetReadOnly(false);
        if (d->State() == dsInsert) {
            // Without the flag, emptying the code would run editZIPkodChange, which writes to the
            // key of the new record.
            unosZipa_ = true;
            editZIPkod->SetText("");
            unosZipa_ = false;
            dbeNaselje->SetText("");
            cmboTransRacun->Items()->Clear();
        }
        // The number can be typed in a new payer and in a re-registration, even after
        // prihvatiPreregistracijuObveznika has turned its insert into an edit.
        dbeMaticniBroj->SetReadOnly(d->State() != dsInsert && Rezim != rrPreregistracija);
        StanjeDugmadiAktivnosti();
        prikaziNazive();
        // The state can change before the window is visible, and focusing a control that cannot
        // take focus raises an exception.
        if (dbeSifraVrstobv->CanFocus())
            dbeSifraVrstobv->SetFocus();
        break;
    default: break;
    }
}

void TObvezniciForm::FormCreate(TObject *)
{
    SetMinTrackSize(589, 462);
    SetMaxTrackSize(0, 0);
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected()) {
        Obveznici()->Close();
        Obveznici()->Open();
    }
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, "obveznici", unos, izmjena, brisanje);
    // Either right opens the same set of actions here; insert and edit are not told apart further
    // on.
    pravoUnosa_ = unos || izmjena;
    TButtonSet gumbi = OsnovniGumbi;
    if (pravoUnosa_)
        gumbi = gumbi + TButtonSet{nbInsert, nbEdit, nbPost, nbCancel};
    // An operator with the delete right alone also gets Post and Cancel. With both rights the two
    // buttons are added twice, which makes no difference in a set.
    if (brisanje)
        gumbi = gumbi + TButtonSet{nbDelete, nbPost, nbCancel};
    DBNavigator1->SetVisibleButtons(gumbi);
    for (TBitBtn *dugme : {bitbtnPrijava, bitbtnOdjava, bitbtnPreregistracija, bitbtnPromRadVr})
        dugme->SetVisible(pravoUnosa_);
    // Opening the query above may already have run the state handler while pravoUnosa_ was still
    // false, so the button is set again now that the rights are known.
    SpeedButton16->SetEnabled(pravoUnosa_);
    ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TObvezniciForm je kreirana.");
}

void TObvezniciForm::FormShow(TObject *)
{
    // Called by hand because the query may already be open, in which case no state change arrives
    // to set up the controls.
    DSObvezniciStateChange(DSObveznici);
    OnemoguciUredjivanje(this, DSTrajanje);
}

void TObvezniciForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TObvezniciForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TObvezniciForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    // An open payer entry is cancelled through the navigator, so that DBNavigator1BeforeAction
    // also closes a re-registration's period. A registration or deregistration has no payer entry,
    // so its period is cancelled by the next step, before the data sets are closed.
    if (Obveznici()->Active() && uUnosu(Obveznici()))
        DBNavigator1->BtnClick(nbCancel);
    if (DMObv->AktivnoTrajObvQuery->Active())
        DMObv->AktivnoTrajObvQuery->Cancel();
    ZatvoriDataSetove(this);
    ZapisiPodatkeULog(Jedinica, "FormClose", "Forma TObvezniciForm je zatvorena.");
    Action = caFree;
}
