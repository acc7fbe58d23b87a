/*
 * Shows, edits and offers for choice the bank accounts of four kinds of owner: health
 * institutions, clients, payers and organisational units. One window serves them all; what differs
 * (data sets, columns, messages, search rule) comes from a description built once per kind.
 * prikazi creates the window, hands it an owner and perhaps an account, and runs it modally.
 * FormShow then starts a new row, and leaving that row through the navigator goes by way of
 * CheckFields and snimi. The rows belong to the data modules, not to the window, so it reopens
 * them unfiltered on creation and closes them at the end.
 */
#include "finance/TransRacuni.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMObv.h"
#include "codelists/DMZdrUstanove.h"
#include "codelists/PregledZdrUstanova.h"
#include "codelists/banke.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "shell/KomandniPanel.h"
#include "finance/PregledKomitenata.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/DMOrgJedinice.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ModulSaQueryima.h"
#include "shell/OdbijenoSnimanje.h"
#include "shell/StringFje.h"
#include "shell/NoviUpit.h"
#include "shell/UvjetFiltera.h"
#include "shell/kalendar.h"
#include "shell/pergledorgjed.h"

#include <memory>

namespace {

constexpr int PoljeNaziva = 95;  // name boxes beside codes are never highlighted

// The pick window gives more columns than are needed here. These four wrappers keep only the code,
// which gives them one signature that a description can hold as IzborVlasnika.
bool izaberiUstanovu(String &sifra)
{
    String naziv, orgJedinica, vrsta;
    return ZdravstveneUstanoveIzbor(sifra, naziv, orgJedinica, vrsta);
}

bool izaberiObveznika(String &sifra)
{
    String rb, naziv, skraceno, vrsta;
    sifra = String();
    return ObvezniciIzbor(sifra, rb, naziv, skraceno, vrsta);
}

bool izaberiKomitenta(String &sifra)
{
    String naziv, adresa, grad, drzava;
    return KomitentIzbor(sifra, naziv, adresa, grad, drzava);
}

bool izaberiOrgJedinicu(String &sifra)
{
    String naziv, skraceno;
    return IzaberiOrgJedinicu(sifra, naziv, skraceno);
}

// The label sits 3 pixels below the given top, so a label and a box created with the same top line
// up by their text.
TLabel *labela(TComponent *owner, TWinControl *parent, const char *tekst, int left, int top)
{
    auto *l = new TLabel(owner);
    l->SetParent(parent);
    l->SetBounds(left, top + 3, 140, 14);
    l->SetCaption(tekst);
    return l;
}

// The data source is set here but not the column; the caller sets the column from the description.
TDBEdit *polje(TComponent *owner, TWinControl *parent, TDataSource *izvor, const char *ime, int left, int top,
               int width)
{
    auto *e = new TDBEdit(owner);
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 21);
    e->SetDataSource(izvor);
    return e;
}

// The width is taken from the window's client width, so the window must have its width before this
// is called. With a client width of 550, a box at 278 becomes 550 - 278 - 8 = 264 wide.
TEdit *nazivBox(TForm *owner, TWinControl *parent, const char *ime, int left, int top)
{
    auto *e = new TEdit(owner);
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(left, top, owner->ClientWidth() - left - 8, 21);  // to the window's right margin
    e->SetReadOnly(true);
    e->SetTabStop(false);
    e->Tag = PoljeNaziva;
    return e;
}

}  // namespace

// Builds the whole window in code. The order matters: the size comes first because the name boxes
// measure it, the controls come before the handlers that use them, and the data sets are reopened
// last.
TTransRacuniForm::TTransRacuniForm(TComponent *AOwner, const TOpisTransRacuna &opis) : TForm(AOwner), opis_(opis)
{
    // The name is the class name without its leading T: TTRZdrUstForm gives TRZdrUstForm.
    SetName(Copy(String(opis.Klasa), 2, 100));
    SetCaption(opis.Naslov);
    SetPosition(poScreenCenter);
    SetBorderIcons({biSystemMenu});
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(opis.MinSirina);
    SetHeight(opis.MinVisina);
    SetMinTrackSize(opis.MinSirina, opis.MinVisina);
    KeyPreview = true;

    DSRacuni = new TDataSource(this);
    DSRacuni->SetName("DSRacuni");
    // The description returns a data set living in a data module, so that module must exist before
    // the window is created.
    DSRacuni->SetDataSet(opis.Redovi());
    DSBrojac = new TDataSource(this);
    DSBrojac->SetDataSet(opis.Brojac());

    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSRacuni, "DBNavigator");
    DBNavigator = komande.Navigator;
    ImageStanje = komande.Stanje;
    DBNavigator->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigatorBeforeAction(s, b); };

    // The top panels are stacked by their last number, each beginning where the one before ends:
    // 44 + 32 = 76, 76 + 90 = 166, 166 + 32 = 198. Changing a height means moving every panel
    // below it.
    pnlVlasnik = NoviPanel(this, this, alTop, 32, 44);
    labela(this, pnlVlasnik, opis.LabelaVlasnika, 8, 6);
    dbeVlasnik = polje(this, pnlVlasnik, DSRacuni, opis.ImeVlasnika, 150, 6, 100);
    dbeVlasnik->SetDataField(opis.PoljeVlasnika);
    dbeVlasnik->Tag = 1;
    // A box and its pick button are given the same number: 1 for the owner, 2 for the bank, 3 for
    // the search value. Keep them in pairs.
    spbtnVlasnik = DugmeIzbora(this, pnlVlasnik, opis.HintIzboraVlasnika, 252, 6, 1);
    editNazivVlasnika = nazivBox(this, pnlVlasnik, "editNazivVlasnika", 278, 6);

    pnlBankairacun = NoviPanel(this, this, alTop, 90, 76);
    labela(this, pnlBankairacun, "Banka *", 8, 6);
    dbeBanka = polje(this, pnlBankairacun, DSRacuni, "dbeBanka", 150, 6, 100);
    dbeBanka->SetDataField("BANKE_BAN_ID");
    dbeBanka->Tag = 2;
    spbtnBanka = DugmeIzbora(this, pnlBankairacun, "Izbor iz šifarnika banaka", 252, 6, 2);
    editNazivBanke = nazivBox(this, pnlBankairacun, "editNazivBanke", 278, 6);
    labela(this, pnlBankairacun, "Transakcioni račun *", 8, 34);
    dbeTrRacun = polje(this, pnlBankairacun, DSRacuni, "dbeTrRacun", 150, 34, 150);
    dbeTrRacun->SetDataField(opis.Racun);
    // With the lower limit of 16 in CheckFields, this makes a typed account exactly 16 characters
    // long.
    dbeTrRacun->SetMaxLength(16);
    rgVrsta = new TDBRadioGroup(this);
    rgVrsta->SetName("rgVrsta");
    rgVrsta->SetParent(pnlBankairacun);
    rgVrsta->SetBounds(320, 28, 200, 40);
    rgVrsta->SetCaption(" Vrsta računa * ");
    rgVrsta->SetColumns(2);
    rgVrsta->Items()->Add("KM");
    rgVrsta->Items()->Add("devizni");
    // The stored values follow the order of the captions above: KM is stored as 0, devizni as 1.
    // FormShow relies on 0 when it fills in a handed-over account.
    rgVrsta->Values()->Add("0");
    rgVrsta->Values()->Add("1");
    rgVrsta->SetDataSource(DSRacuni);
    rgVrsta->SetDataField(opis.Vrsta);

    pnlOpisracuna = NoviPanel(this, this, alTop, 32, 166);
    labela(this, pnlOpisracuna, opis.LabelaOpisa, 8, 6);
    dbeOpis = polje(this, pnlOpisracuna, DSRacuni, "dbeOpis", 150, 6, 370);
    dbeOpis->SetDataField(opis.Opis);

    pnlPretraga = NoviPanel(this, this, alTop, 46, 198);
    labela(this, pnlPretraga, "Polje", 8, 0);
    cmboPolje = new TComboBox(this);
    cmboPolje->SetName("cmboPolje");
    cmboPolje->SetParent(pnlPretraga);
    cmboPolje->SetStyle(csDropDownList);
    cmboPolje->SetBounds(8, 18, 170, 22);
    labela(this, pnlPretraga, "Vrijednost", 184, 0);
    editVrijednost = new TEdit(this);
    editVrijednost->SetName("editVrijednost");
    editVrijednost->SetParent(pnlPretraga);
    editVrijednost->SetBounds(184, 18, 220, 22);
    editVrijednost->Tag = 3;
    spbtnDatum = DugmeIzbora(this, pnlPretraga, "Kalendar", 406, 18, 3, "spbtnDatum");
    // Shown by cmboPoljeChange only while a date column is being searched.
    spbtnDatum->SetVisible(false);
    spbtnFilter =
        DugmeIzbora(this, pnlPretraga, "Pregled po određenom polju", 434, 18, opis.FilterNaF2 ? 999 : 0, "spbtnFilter");
    spbtnFilter->SetWidth(60);
    spbtnFilter->SetCaption("Filter");
    // A group of its own that may be all up turns the button into a toggle: it stays down after a
    // click, and PromjenaFiltera reads that state.
    spbtnFilter->SetGroupIndex(1);
    spbtnFilter->SetAllowAllUp(true);

    OKCancelPanel = NoviPanel(this, this, alBottom, 38);
    TBitBtn *ok = NovoDugme(this, OKCancelPanel, "Prihvati", opis.MinSirina / 2 - 96);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    NovoDugme(this, OKCancelPanel, "Poništi", opis.MinSirina / 2 + 4)->SetModalResult(mrCancel);
    // Accepting and cancelling have a meaning only when an account is being chosen; PostaviIzbor
    // shows the panel.
    OKCancelPanel->SetVisible(false);

    TPanel *brojPanel = NoviPanel(this, this, alBottom, 20);
    labela(this, brojPanel, "Broj slogova: ", 8, 0);
    auto *broj = new TDBText(this);
    broj->SetParent(brojPanel);
    broj->SetBounds(90, 3, 80, 14);
    broj->SetDataSource(DSBrojac);
    broj->SetDataField("brojslogova");

    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(
        {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgAlwaysShowSelection});
    DBGrid1->SetColor(SivaPozadina);
    DBGrid1->SetDataSource(DSRacuni);
    // The captions go into the search list and the column names into poljaPretrage_ in the same
    // pass, so an index in the list is also the index of its column. Adding to one without the
    // other would search the wrong column.
    for (const auto &[field, title] : opis.Kolone) {
        TColumn *column = DBGrid1->Columns()->Add();
        column->SetFieldName(field);
        column->Title()->SetCaption(title);
        column->SetWidth(String(field) == String(opis.Racun) ? 120 : 80);  // the account's 16 digits whole
        cmboPolje->Items()->Add(title);
        poljaPretrage_.push_back(field);
    }
    // Outside a choice the double click merely closes the window, as prikazi hands back an account
    // only when choosing.
    if (opis.DvoklikPrihvata)
        DBGrid1->OnDblClick = [this](TObject *) { SetModalResult(mrOk); };

    isticanje_ = new TIsticanjeFokusa(this);
    // The handlers are attached before the data sets are reopened below, so that the codes of the
    // first row shown get their names too.
    dbeVlasnik->OnChange = [this](TObject *) { vlasnikChange(); };
    dbeBanka->OnChange = [this](TObject *) { bankaChange(); };
    spbtnVlasnik->OnClick = [this](TObject *) { izaberi(spbtnVlasnik); };
    spbtnBanka->OnClick = [this](TObject *) { izaberi(spbtnBanka); };
    editVrijednost->OnChange = [this](TObject *) { PromjenaFiltera(); };
    cmboPolje->OnChange = [this](TObject *) { cmboPoljeChange(); };
    spbtnDatum->OnClick = [this](TObject *) { spbtnDatumClick(); };
    // The click has already changed the toggle, so the same call puts the filter on or takes it
    // off.
    spbtnFilter->OnClick = [this](TObject *) {
        PromjenaFiltera();
        if (opis_.FilterNaF2 && cmboPolje->CanFocus())
            cmboPolje->SetFocus();
    };
    // StateChange touches the navigator, the search panel and the grid, so it is attached only
    // once all of them exist.
    DSRacuni->OnStateChange = [this](TObject *s) { StateChange(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnCloseQuery = [this](TObject *, bool &) {
        if (uUnosu(Redovi()))
            Redovi()->Cancel();  // a half-entered row is dropped without a question
    };

    // Without a connection the data sets are left as they are, which is why later steps ask
    // whether the rows are active.
    if (DataModule1->DBZozizoviv->GetConnected()) {
        zabiljeziGresku("FormCreate", [&opis] {
            for (TDataSet *skup : {static_cast<TDataSet *>(opis.Redovi()), static_cast<TDataSet *>(opis.Brojac())}) {
                skup->Close();
                // The data set is shared, so a filter left on it by an earlier use would hide rows
                // from this window.
                skup->SetFiltered(false);
                skup->Open();
            }
        });
        DBNavigator->SetVisibleButtons(GumbiPoPravima(opis.TabelaPrava));
    }
    if (opis.TragoviForme)
        ZapisiPodatkeULog(opis.JedinicaLoga, "FormCreate", "Forma " + String(opis.Klasa) + " je kreirana.");
}

// Runs one reading step and, when the description asks for it, logs a failure under the given
// procedure name. The exception is passed on in either case, so the caller does not continue with
// half-read data.
void TTransRacuniForm::zabiljeziGresku(const char *procedura, const std::function<void()> &korak)
{
    try {
        korak();
    } catch (const Exception &e) {
        if (opis_.ZapisujeGreskeCitanja)
            ZapisiGreskuULog(opis_.JedinicaLoga, procedura, e.Message, "");
        throw;
    }
}

// Turns the window into a chooser: the entry panels disappear and the accept and cancel buttons
// appear. It must be called before the window is shown, because FormShow reads izbor_ to decide
// whether to begin a new row.
void TTransRacuniForm::PostaviIzbor()
{
    izbor_ = true;
    for (TPanel *unos : {pnlVlasnik, pnlBankairacun, pnlOpisracuna})
        unos->SetVisible(false);
    OKCancelPanel->SetVisible(true);
}

// FormClose removes the highlighting as well, but a window destroyed before it was ever shown does
// not pass through there.
TTransRacuniForm::~TTransRacuniForm() { isticanje_->Ukloni(); }

TDataSet *TTransRacuniForm::Redovi() const { return opis_.Redovi(); }

// When an owner was handed over and nothing is being chosen, begins a new row for that owner. An
// account handed over with it fills the account, the bank and the kind, except for clients.
// Without an owner, or with the rows closed, the window just shows what there is.
void TTransRacuniForm::FormShow(TObject *)
{
    isticanje_->Instaliraj();
    TDataSet *redovi = Redovi();
    if (!izbor_ && !SifraVlasnika.IsEmpty() && redovi->Active()) {
        redovi->Insert();
        redovi->FieldByName(opis_.PoljeVlasnika)->SetAsString(SifraVlasnika);
        if (!Racun.IsEmpty() && !opis_.KaoKomitenti) {
            // The account is written before the bank, so bankaChange finds it already beginning
            // with the bank's code and leaves it whole.
            redovi->FieldByName(opis_.Racun)->SetAsString(Racun);
            // The first three characters of an account are its bank: 1234567890123456 gives bank
            // 123.
            redovi->FieldByName("BANKE_BAN_ID")->SetAsString(Copy(Racun, 1, 3));
            redovi->FieldByName(opis_.Vrsta)->SetAsString("0");
        }
    }
    // Called directly because no state event comes when no row was begun, and the controls must
    // still match the state.
    StateChange(DSRacuni);
    // This has to follow StateChange, which puts the focus in the owner's box. The owner is
    // already filled in, so the clerk starts at the bank, or at the description when the account
    // is known too.
    if (redovi->State() == dsInsert && !opis_.KaoKomitenti) {
        TDBEdit *fokus = Racun.IsEmpty() ? dbeBanka : dbeOpis;
        if (fokus->CanFocus())
            fokus->SetFocus();
    }
}

// The close action is left as it came: prikazi owns the window and destroys it after reading the
// result.
void TTransRacuniForm::FormClose(TObject *, TCloseAction &)
{
    isticanje_->Ukloni();
    if (opis_.TragoviForme)
        ZapisiPodatkeULog(opis_.JedinicaLoga, "FormClose", "Forma " + String(opis_.Klasa) + " je zatvorena.");
}

// Fits the controls to the state of the rows: during entry the boxes open and the list and the
// search rest, otherwise the reverse. Closed rows change nothing but the state picture.
void TTransRacuniForm::StateChange(TObject *)
{
    PokaziStanje(ImageStanje, Redovi());
    const TDataSetState stanje = Redovi()->State();
    const bool unos = uUnosu(Redovi());
    if (stanje == dsInactive)
        return;
    if (unos) {
        OmoguciUredjivanje(this, DSRacuni);
        if (dbeVlasnik->CanFocus())
            dbeVlasnik->SetFocus();
    } else {
        OnemoguciUredjivanje(this, DSRacuni);
        // Comes after the editing controls are disabled, so that the navigator stays usable for
        // starting the next entry.
        DBNavigator->SetEnabled(true);
        // A finished entry may have added a row, so the count is read again; for clients this step
        // is left out.
        if (!opis_.KaoKomitenti) {
            opis_.Brojac()->Close();
            opis_.Brojac()->Open();
        }
    }
    // Moving in the list or searching it saves the row being entered unchecked, so both rest
    // meanwhile, the clients' too; the toggle with them, as F2 presses it whatever its panel.
    for (TControl *c : std::initializer_list<TControl *>{pnlPretraga, spbtnFilter, DBGrid1})
        c->SetEnabled(!unos);
}

// Looks up the owner's name on every change of the code. The name starts out empty and is written
// even when nothing was found, so an old name never stays beside a new code; CheckFields takes an
// empty name as a wrong code.
void TTransRacuniForm::vlasnikChange()
{
    String naziv;
    zabiljeziGresku(opis_.ProceduraVlasnika, [&] {
        ProcitajNazive(opis_.NazivVlasnika(), {dbeVlasnik->Text(), ModRada(Redovi())},
                       {{opis_.KolonaNazivaVlasnika, &naziv}});
    });
    editNazivVlasnika->SetText(naziv);
}

// Shows the bank's name and, during entry, keeps the account in step with the bank. Typing 1, 2, 3
// into an empty row makes the account 1, then 12, then 123, ready for the rest of the number.
void TTransRacuniForm::bankaChange()
{
    String naziv;
    const String banka = dbeBanka->Text();
    zabiljeziGresku("dbeBankaChange", [&] {
        ProcitajNazive(opis_.NazivBanke(), {banka, ModRada(Redovi())}, {{"BAN_NAZIV", &naziv}});
    });
    editNazivBanke->SetText(naziv);
    // The account begins with its bank's code: a new code starts the account afresh.
    TDataSet *redovi = Redovi();
    // While browsing, the code changes because another row is shown, and nothing may be written
    // then. During entry, account 1234567890123456 stays with bank 123, but with bank 456 it is
    // found at position 4, not 1, and the account becomes 456.
    if (uUnosu(redovi) && Pos(banka, dbeTrRacun->Text()) != 1)
        redovi->FieldByName(opis_.Racun)->SetAsString(banka);
}

// Lets the clerk pick the owner or the bank, depending on the button, and writes the code into the
// row. It does nothing outside an entry, and a cancelled pick or an empty code leaves the row as
// it was.
void TTransRacuniForm::izaberi(TSpeedButton *dugme)
{
    TDataSet *redovi = Redovi();
    if (!uUnosu(redovi))
        return;
    // The highlighting is taken off while the pick window is open and put back before the result
    // is written.
    isticanje_->Ukloni();
    String sifra, naziv;
    TDateTime datum;
    const bool izabrano = dugme == spbtnBanka ? Banke_Izbor(sifra, naziv, datum) : opis_.IzborVlasnika(sifra);
    isticanje_->Instaliraj();
    if (izabrano && !sifra.IsEmpty())
        redovi->FieldByName(dugme == spbtnBanka ? "BANKE_BAN_ID" : opis_.PoljeVlasnika)->SetAsString(sifra);
}

// Puts the field's name into the message, shows it and moves the focus to the box. It returns
// false every time, so a check can report and refuse in one statement. A null box leaves the focus
// where it is.
bool TTransRacuniForm::greska(TDBEdit *polje, const char *poruka, const char *naziv)
{
    String tekst = poruka;
    ZamijeniTekst(tekst, "%s", naziv, 0);
    MessageDlg(tekst, mtError, {mbOK});
    if (polje && polje->CanFocus())
        polje->SetFocus();
    return false;
}

// Stops at the first fault, going from owner to bank, account and kind. A code counts as valid
// when its name box is filled, so the check depends on vlasnikChange and bankaChange having run
// for the present codes.
bool TTransRacuniForm::CheckFields()
{
    const String vlasnik = Trim(dbeVlasnik->Text()), banka = Trim(dbeBanka->Text()), racun = dbeTrRacun->Text();
    const char *nedostaje = opis_.PorukaNedostaje, *neispravno = opis_.PorukaNeispravno;
    if (vlasnik.IsEmpty())
        return greska(dbeVlasnik, nedostaje, opis_.NazivVlasnikaUPoruci);
    if (editNazivVlasnika->Text().IsEmpty())
        return greska(dbeVlasnik, neispravno, opis_.NazivVlasnikaUPoruci);
    if (banka.IsEmpty())
        return greska(dbeBanka, nedostaje, "BANKA");
    if (editNazivBanke->Text().IsEmpty())
        return greska(dbeBanka, neispravno, "BANKA");
    if (racun.IsEmpty())
        return greska(dbeTrRacun, nedostaje, "TRANSAKCIONI RAČUN");
    // The account must begin with the bank's code and be full length: with bank 123, both
    // 4561234567890123 and 123456 are refused.
    if (Copy(racun, 1, banka.Length()) != banka || racun.Length() < 16)
        return greska(dbeTrRacun, neispravno, "TRANSAKCIONI RAČUN");
    // The kind is read from the row, as it has no edit box; for the same reason no box is passed
    // for the focus.
    if (Redovi()->FieldByName(opis_.Vrsta)->AsString().IsEmpty())
        return greska(nullptr, nedostaje, "VRSTA RAČUNA");
    return true;
}

// Runs before the navigator acts. During an entry, every button but Cancel first checks and saves
// the row; Abort then stops the navigator's own action. After a successful save, buttons other
// than Post go on to do their work.
void TTransRacuniForm::DBNavigatorBeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *redovi = Redovi();
    const bool unos = uUnosu(redovi);
    // the clients' too: any other button leaving the row would have the data set save it unchecked
    if (Button == nbCancel || !unos)
        return;
    // The row stays in entry, so the clerk can correct it.
    if (!CheckFields())
        Abort();
    snimi();
    if (Button == nbPost)
        Abort();  // the row is saved already
}

// Stores the row and commits. Each failure is told to the clerk and ends in Abort, so the caller
// never continues as if the row were saved.
void TTransRacuniForm::snimi()
{
    TDataSet *redovi = Redovi();
    // Remembered now, because after Post the data set is no longer in the insert state.
    const bool noviRed = redovi->State() == dsInsert;
    try {
        // The key is drawn only at the save, so a cancelled entry uses up no number.
        if (noviRed)
            redovi->FieldByName(opis_.Kljuc)->SetAsFloat(opis_.Sekvenca()->GetNextValue());
        // Clients' rows get this computer's time on every save. The other kinds get the server's
        // time and the user's name, and only when something in the row was changed.
        if (opis_.KaoKomitenti) {
            redovi->FieldByName("SYSDATUM")->SetAsDateTime(Now());
        } else if (redovi->Modified()) {
            redovi->FieldByName("SYSDATUM")->SetAsDateTime(DatumIVrijemeServera());
            redovi->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        }
        redovi->Post();
        if (noviRed)
            opis_.Sekvenca()->Refresh();
        opis_.Transakcija()->Commit();
    } catch (const EOCINativeError &e) {
        if (!opis_.PorukaDuplikat)
            MessageDlg(e.Message, mtError, {mbOK});
        else
            PrikaziOdbijenoSnimanje(e, opis_.PorukaDuplikat);  // the data module's post-error handler logs it
        Abort();
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        MessageDlg(opis_.KaoKomitenti ? e.Message : String(opis_.PorukaGreske), mtError, {mbOK});
        // A kind without a log unit, such as the clients, logs nothing here.
        if (opis_.JedinicaLoga)
            ZapisiGreskuULog(opis_.JedinicaLoga, "DBNavigator1BeforeAction", e.Message,
                             opis_.PodaciGreskeSnimanja ? redovi->Name() : String());
        Abort();
    }
}

// Rebuilds the filter from the chosen column, its type and the typed value. It is taken off first,
// so every early return leaves all rows showing: no column chosen, the toggle up, or an empty
// value.
void TTransRacuniForm::PromjenaFiltera()
{
    TDataSet *redovi = Redovi();
    const int i = cmboPolje->ItemIndex();
    const String vrijednost = editVrijednost->Text();
    redovi->SetFiltered(false);
    if (i < 0 || size_t(i) >= poljaPretrage_.size() || !spbtnFilter->Down() || vrijednost.IsEmpty())
        return;
    redovi->SetFilter(opis_.UvjetPretrage(poljaPretrage_[size_t(i)], tipPretrage_, vrijednost));
    redovi->SetFiltered(true);
}

// Prepares the search for the chosen column: remembers its type for PromjenaFiltera and limits the
// typed length to the column's display width. It needs open rows, as it asks the column itself for
// both.
void TTransRacuniForm::cmboPoljeChange()
{
    const int i = cmboPolje->ItemIndex();
    if (i < 0 || size_t(i) >= poljaPretrage_.size() || !Redovi()->Active())
        return;
    TField *polje = Redovi()->FieldByName(poljaPretrage_[size_t(i)]);
    tipPretrage_ = TipPodatkaPolja(polje);
    editVrijednost->SetMaxLength(polje->DisplayWidth());
    // a date comes from the calendar only
    const bool datum = tipPretrage_ == ftDate || tipPretrage_ == ftDateTime;
    // For a date column the box becomes read-only and the calendar button appears; choosing any
    // other column reverses both.
    spbtnDatum->SetVisible(datum);
    editVrijednost->SetReadOnly(datum);
}

// Puts the chosen day into the search box as text in day, month, year order. A cancelled calendar
// leaves the box unchanged.
void TTransRacuniForm::spbtnDatumClick()
{
    TDateTime datum = opis_.KalendarOdDanas ? Date() : Now();
    if (isticanje_->UzIzbor([&] { return IzaberiDatum(datum); }))
        editVrijednost->SetText(FormatDateTime("dd.mm.yyyy", datum));
}

namespace {

using O = TOpisTransRacuna;

// greska replaces %s with the field's name. The clients' description brings its own wording
// instead of these two.
const char *const Nedostaje = "Polje %s morate unijeti !!";
const char *const Neispravno = "Vrijednost u polju %s nije ispravna !!";

// A text column from its start, in any letter case.
String odPocetka(const String &polje, TFieldType tip, const String &vrijednost)
{
    return UvjetFilteraPolja(polje, tip, vrijednost, false);
}

// A text column anywhere, in any letter case.
String biloGdje(const String &polje, TFieldType tip, const String &vrijednost)
{
    return UvjetFilteraPolja(polje, tip, vrijednost, true);
}

// The payers' own: an integer's text from its start, a date's day, any other column from its
// start with the letter case as typed.
String obveznika(const String &polje, TFieldType tip, const String &vrijednost)
{
    switch (tip) {
    case ftSmallint:
    case ftInteger:
    case ftWord: return UvjetFilteraPolja(polje, tip, vrijednost);
    case ftDate:
    case ftDateTime: return UvjetPregleda(polje, tip, vrijednost, TPoredjenjeTeksta::SVelicinomSlova);
    // The type passed on is ftString whatever the column's own type is, so every remaining column
    // is compared as text.
    default: return UvjetPregleda(polje, ftString, vrijednost, TPoredjenjeTeksta::SVelicinomSlova);
    }
}

TOCIQuery *nazivBankeSifri() { return DMNaziviSifri->NazivBankeQuery; }

// The client-account window counts with a query of its own.
TOCIQuery *brojacKomitenata()
{
    // Created at the first call and owned by Application, so it outlives the window and the next
    // client window gets the same query.
    static TOCIQuery *brojac =
        NoviUpit(Application, "TrKomitentaBrojSlogova", {"select count(1) as brojslogova", "from komtransracuni"});
    return brojac;
}

// Runs one window from creation to closing, either for entry or for choosing an account. In a
// choice it returns true only when a row was accepted, and izabrani must then point to a string.
// For entry it returns true however the window was closed, and izabrani may be null.
template <typename T>
bool prikazi(bool izbor, const String &sifra, const String &racun, String *izabrani)
{
    // Freed on every way out, an exception included.
    std::unique_ptr<T> forma(Construct<T>(Application));
    const TOpisTransRacuna &opis = forma->Opis();
    if (izbor)
        forma->PostaviIzbor();
    forma->SifraVlasnika = sifra;
    forma->Racun = racun;
    TDataSet *redovi = forma->Redovi();
    // Moves the list to the owner's first row, accepting a partial code in any letter case. When
    // no row matches, the list is still shown.
    if ((izbor || opis.KaoKomitenti) && !sifra.IsEmpty() && redovi->Active())
        redovi->Locate(opis.PoljeVlasnika, sifra, {loCaseInsensitive, loPartialKey});
    // With no owner left in the window, FormShow has nothing to begin a new row with.
    if (izbor)
        forma->SifraVlasnika = String();
    const bool ok = forma->ShowModal() == mrOk;
    // Accepting an empty list would hand the caller an empty account.
    const bool prihvaceno = izbor && ok && redovi->Active() && !redovi->IsEmpty();
    if (prihvaceno)
        *izabrani = redovi->FieldByName(opis.Racun)->AsString();
    // Must come after the account was read, since closing takes the rows away.
    ZatvoriDataSetove(forma.get());
    return izbor ? prihvaceno : true;
}

}  // namespace

// Built at the first call and shared by all later windows of this kind. The data modules are
// reached through functions, so they are looked up when a window asks and not when the description
// is made.
const TOpisTransRacuna &TransRacuniZdrUstanova()
{
    // The values are matched to the members by position. Many neighbours are plain strings, so two
    // of them swapped would still compile and show up only as a wrong column or text at run time.
    static const O opis{"TTRZdrUstForm",
                        "Transakcioni računi zdravstvenih ustanova",
                        [] { return DMZdrUstanove->TransRacunZdrUstQuery; },
                        [] { return DMZdrUstanove->BrojSlogovaZaTransRacunZdrUst; },
                        [] { return DMZdrUstanove->STransRacunZdrUst; },
                        [] { return DMZdrUstanove->TMZdrUst; },
                        "ZDRUSTANOVE_ZDRU_ID",
                        "ZDRUTR_ID",
                        "ZDRUTR_RACUN",
                        "ZDRUTR_VRSTA",
                        "ZDRUTR_OPIS",
                        "dbeZdrUst",
                        "Zdravstvena ustanova *",
                        "Izbor iz šifarnika zdravstvenih ustanova",
                        "Opis tr. računa",
                        [] { return DMNaziviSifri->NazivZdrUstQuery; },
                        "ZDRU_NAZIV",
                        nazivBankeSifri,
                        izaberiUstanovu,
                        "ZDRAVSTVENA USTANOVA",
                        Nedostaje,
                        Neispravno,
                        "Dupli ključ za transakcioni račun u bazi !! ",
                        "Dodavanje novog transakcionog računa nije izvršeno !!",
                        {{"zdrutr_id", "Broj"},
                         {"ZDRUSTANOVE_ZDRU_ID", "Zdr.ustanova"},
                         {"BANKE_BAN_ID", "Banka"},
                         {"ZDRUTR_RACUN", "Broj računa"},
                         {"ZDRUTR_VRSTA", "Vrsta"},
                         {"ZDRUTR_OPIS", "Opis"},
                         {"sysdatum", "Datum ažuriranja"},
                         {"korisnik", "Operater"}},
                        "zdrutransracuni",
                        false,
                        "TranracunZdrUst",
                        564,
                        414,
                        odPocetka,
                        /*TragoviForme*/ true};
    return opis;
}

// Clients differ from the rest in several ways: an account handed over is not filled in, database
// errors appear in their own words, nothing is logged, and the search finds text anywhere in a
// column. Their save commits the transaction of DataModule1.
const TOpisTransRacuna &TransRacuniKomitenata()
{
    static const O opis{"TTRKomitForm",
                        "Transakcioni račun komitenta",
                        [] { return DMFinance->QueryTrKomitenta; },
                        brojacKomitenata,
                        [] { return DMFinance->SeqTrKomitenta; },
                        [] { return DataModule1->TMZozizoviv; },
                        "KOMITENTI_KOM_ID",
                        "KOMTR_ID",
                        "KOMTR_RACUN",
                        "KOMTR_VRSTA",
                        "KOMTR_OPIS",
                        "dbeZdrUst",
                        "Komitent *",
                        "Izbor obveznika",
                        "Opis računa",
                        [] { return DMFakture->QueryKomitent; },
                        "kom_opis",
                        nazivBankeSifri,
                        izaberiKomitenta,
                        "KOMITENT",
                        "Polje %s mora imati vrijednost!",
                        "Vrijednost u polju %s nije validna!",
                        nullptr,
                        "",
                        {{"KOMTR_ID", "Broj"},
                         {"KOMITENTI_KOM_ID", "Komitent"},
                         {"BANKE_BAN_ID", "Banka"},
                         {"KOMTR_RACUN", "Broj računa"},
                         {"KOMTR_VRSTA", "Vrsta"},
                         {"KOMTR_OPIS", "Opis"},
                         {"SYSDATUM", "Datum"}},
                        "KOMTRANSRACUNI",
                        true,
                        nullptr,
                        582,
                        344,
                        biloGdje};
    return opis;
}

const TOpisTransRacuna &TransRacuniObveznika()
{
    // Built inside a function so that the settings below can be given by name, after the
    // positional ones; the finished description is then constant.
    static const O opis = [] {
        O o{"TTrRacObvForm",
            "Transakcioni računi obveznika",
            [] { return DMObv->TransRacunQuery; },
            [] { return DMObv->BrojSlogovaTrRacun; },
            [] { return DMObv->STransRacun; },
            [] { return DMObv->TMObveznici; },
            "OBVEZNICI_OBV_ID",
            "OBVTR_ID",
            "OBVTR_RACUN",
            "OBVTR_VRSTA",
            "OBVTR_OPIS",
            "dbeObveznik",
            "Obveznik *",
            "Izbor iz šifarnika obveznika",
            "Opis računa",
            [] { return DMNaziviSifri->ImeObveznikaQuery; },
            "obv_naziv",
            nazivBankeSifri,
            izaberiObveznika,
            "OBVEZNIK PLAĆANJA DOPRINOSA",
            Nedostaje,
            Neispravno,
            "Dupli ključ za transakcioni račun u bazi !!",
            "Dodavanje podataka za transakcioni račun nije izvršeno !!",
            {{"OBVTR_ID", "Broj"},
             {"OBVEZNICI_OBV_ID", "Obveznik"},
             {"BANKE_BAN_ID", "Banka"},
             {"OBVTR_RACUN", "Račun"},
             {"OBVTR_VRSTA", "Vrsta"},
             {"OBVTR_OPIS", "Opis"},
             {"sysdatum", "Ažurirano"},
             {"korisnik", "Operater"}},
            "obvtransracuni",
            false,
            "TransRacunObveznika",
            576,
            376,
            obveznika};
        o.TragoviForme = true;
        // In this window a double click on a row does not close it.
        o.DvoklikPrihvata = false;
        o.FilterNaF2 = false;
        return o;
    }();
    return opis;
}

// Organisational units look up the bank's name through a query of their own module, not the one
// the other three kinds share.
const TOpisTransRacuna &TransRacuniOrgJedinica()
{
    static const O opis = [] {
        O o{"TTROrgJedForm",
            "Transakcioni računi organizacionih jedinica",
            [] { return DMOrgJed->TransRacunOrgjedQuery; },
            [] { return DMOrgJed->BrojSlogovaTrRacun; },
            [] { return DMOrgJed->STransRacunOrgjed; },
            [] { return DMOrgJed->TMOrgJed; },
            "ORGJEDINICE_ORGJED_ID",
            "ZAVTR_ID",
            "ZAVTR_RACUN",
            "ZAVTR_VRSTA",
            "ZAVTR_OPIS",
            "dbeOrgJed",
            "Organizaciona jedinica *",
            "Izbor iz šifarnika organizacionih jedinica",
            "Opis transakcionog računa",
            [] { return DMOrgJed->OrgJedNaziv; },
            "orgjed_naziv",
            [] { return DMOrgJed->NazivBankeQuery; },
            izaberiOrgJedinicu,
            "ORGANIZACIONA JEDINICA",
            Nedostaje,
            Neispravno,
            "Dupli ključ za transakcioni račun u bazi !!",
            "Dodavanje transakcionog računa nije izvršeno !!",
            {{"ZAVTR_ID", "Broj"},
             {"ORGJEDINICE_ORGJED_ID", "Org.jedinica"},
             {"BANKE_BAN_ID", "Banka"},
             {"ZAVTR_RACUN", "Broj računa"},
             {"ZAVTR_VRSTA", "Vrsta"},
             {"ZAVTR_OPIS", "Opis"},
             {"sysdatum", "Ažurirano"},
             {"korisnik", "Operater"}},
            "zavtransracuni",
            false,
            "TROrgJed",
            582,
            440,
            odPocetka};
        // Failed name lookups and a failed opening are logged for this kind, the owner's lookup
        // under the name given next. A failed save is logged without the data set's name.
        o.ZapisujeGreskeCitanja = true;
        o.ProceduraVlasnika = "dbeOrgJedChange";
        o.PodaciGreskeSnimanja = false;
        // The search calendar opens on today's date without a time of day.
        o.KalendarOdDanas = true;
        return o;
    }();
    return opis;
}

// Opens the accounts for entry. With an owner's code a new row is begun for it, and a given
// account fills in the bank and the kind as well; an empty code just shows the list.
bool PrikaziTransRacuneZdrUstanove(const String &sifra, const String &racun)
{
    return prikazi<TTRZdrUstForm>(false, sifra, racun, nullptr);
}

// Takes no account, since the clients' window would not fill it in; the list is first moved to the
// client's own rows.
bool PrikaziTransRacuneKomitenta(const String &sifra) { return prikazi<TTRKomitForm>(false, sifra, String(), nullptr); }

bool PrikaziTransRacuneObveznika(const String &sifra, const String &racun)
{
    return prikazi<TTrRacObvForm>(false, sifra, racun, nullptr);
}

bool PrikaziTransRacuneOrgJedinice(const String &sifra, const String &racun)
{
    return prikazi<TTROrgJedForm>(false, sifra, racun, nullptr);
}

// Lets the user choose one of the stored accounts, starting at the given owner's. The caller's
// account is overwritten only when the result is true.
bool TransRacunZdrUstanoveIzbor(String &racun, const String &sifra)
{
    return prikazi<TTRZdrUstForm>(true, sifra, String(), &racun);
}

bool TransRacunKomitentaIzbor(String &racun, const String &sifra)
{
    return prikazi<TTRKomitForm>(true, sifra, String(), &racun);
}
