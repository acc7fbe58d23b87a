// The header window's controls, from the top: the command panel, the unit, the document with
// its state, the party with its account, the amount, and the items with their total.
#include "finance/ZaglavljeDokumenta.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/VrsteDokumenata.h"
#include "platform/core/rtti.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"

namespace {

constexpr int PoljeNaziva = 95;  // the grey name boxes are never highlighted
// Also serves as a test in polje and datum: a box at exactly this position gets its label at the
// left edge, any other gets it 100 pixels to its left. Moving a box by a few pixels therefore
// moves its label too.
constexpr int Lijevo = 150;      // where the boxes begin, right of their labels

// Each window's constructor calls this, but the static local lets the registration of Mod run only
// once in the program.
void objavi()
{
    static const bool objavljeno = [] {
        PublishProperties<TZaglavljeDokumentaForm, TCustomForm>().integer("Mod", &TZaglavljeDokumentaForm::Mod,
                                                                          &TZaglavljeDokumentaForm::Mod);
        return true;
    }();
    (void)objavljeno;
}

// The focus highlight paints edits, date edits and combo boxes, the lookup box among them.
bool isticeSe(TWinControl *c) { return dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TComboBox *>(c); }

}  // namespace

// The description is stored before anything else because Vrsta() and the building steps read it.
// Data sources come next, since the boxes are bound to them as they are created, and povezi()
// comes last, since it dereferences the controls that the gradi... methods made. An unknown kind
// code raises at the first call of Zaglavlje(), before a single control exists.
TZaglavljeDokumentaForm::TZaglavljeDokumentaForm(TComponent *AOwner, const TOpisZaglavlja &opis)
    : TForm(AOwner), opis_(opis)
{
    objavi();
    SetName(opis.Ime);
    SetCaption(opis.Naslov);
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(600);
    SetHeight(500);

    DSFaktZaglavlje = NoviIzvor(this, opis.IzvorZaglavlja, Zaglavlje(), false);
    DSUputnice = NoviIzvor(this, opis.IzvorStavki, opis.Stavke(), false);
    // A description either names a total query that already exists in a module or gives the text
    // for one that this window creates for itself; the module's query wins when both are present.
    QueryStavUkup = opis.UkupnoModula ? opis.UkupnoModula() : NapraviUpit(this, *DMFinance, opis.Ukupno);
    DSUkupno = NoviIzvor(this, "DSUkupno", QueryStavUkup, false);
    // Without an account query the source stays empty, and the account box is still built but has
    // nothing to list.
    DSTransRacun = NoviIzvor(this, "DSTransRacun", opis.Stranka.Racuni ? opis.Stranka.Racuni() : nullptr, false);

    gradiKomande();
    // The panels continue one another from the top: 44 + 32 = 76, 76 + 90 = 166, 166 + 112 = 278.
    // These are the last arguments of the NoviPanel calls, so a changed height shifts the start of
    // every panel below it.
    gradiOrgJedinicu();
    gradiZaglavlje();
    gradiStranku();
    gradiIznos();
    gradiStavke();
    isticanje_ = new TIsticanjeFokusa(this, isticeSe);
    povezi();
}

TZaglavljeDokumentaForm::~TZaglavljeDokumentaForm() = default;

// Searches the table anew on each call and returns a reference into it, so nothing has to be kept
// or released.
const TVrstaDokumenta &TZaglavljeDokumentaForm::Vrsta() const { return VrstaDokumenta(opis_.Vrsta); }

TDataSet *TZaglavljeDokumentaForm::Zaglavlje() const { return DMFinance->Zaglavlje(Vrsta()); }

// Called without a test, so each description has to supply this function.
TOCIQuery *TZaglavljeDokumentaForm::Stavke() const { return opis_.Stavke(); }

// Creates an edit box bound to the header row and, when a label is given, the label whose focus
// control it is. The form owns both, so the returned pointer must not be deleted by the caller.
TDBEdit *TZaglavljeDokumentaForm::polje(TPanel *panel, const char *labela, const char *ime, const char *kolona,
                                        int left, int top, int width, int tag)
{
    auto *e = new TDBEdit(this);
    e->SetName(ime);
    e->SetParent(panel);
    e->SetBounds(left, top, width, 21);
    e->SetDataSource(DSFaktZaglavlje);
    e->SetDataField(kolona);
    // The choice button beside a box gets the same tag (1 for the unit, 10 for the document
    // number, 6 for the party), so the two numbers have to change together.
    e->Tag = tag;
    // The hidden key box passes a null label and gets none.
    if (labela)
        NovaLabela(this, panel, labela, left == Lijevo ? 8 : left - 100, top + 3, 96)->SetFocusControl(e);
    return e;
}

// The box is not bound to any data, so its text has to be set in code. It is read-only and left
// out of the tab order, and it carries the tag that marks it as a name box.
TEdit *TZaglavljeDokumentaForm::naziv(TPanel *panel, const char *ime, int left, int top, int width, const char *hint)
{
    auto *e = new TEdit(this);
    e->SetName(ime);
    e->SetParent(panel);
    e->SetBounds(left, top, width, 21);
    e->SetReadOnly(true);
    e->SetTabStop(false);
    e->SetColor(clBtnFace);
    e->Tag = PoljeNaziva;
    if (hint) {
        e->SetHint(hint);
        e->SetShowHint(true);
    }
    return e;
}

// Makes two controls: the date box is returned and its calendar button handed back through the
// last parameter, because povezi() needs both to connect them.
TDBDateEdit *TZaglavljeDokumentaForm::datum(TPanel *panel, const char *labela, const char *ime, const char *kolona,
                                            int left, int top, int tag, const char *dugmeKalendara,
                                            TSpeedButton *&kalendarDugme)
{
    auto *d = new TDBDateEdit(this);
    d->SetName(ime);
    d->SetParent(panel);
    d->SetBounds(left, top, 84, 21);
    d->SetDataSource(DSFaktZaglavlje);
    d->SetDataField(kolona);
    d->Tag = tag;
    // A box at 150 has its label at 8; one at 430 has it at 330, where the 96 pixels of width end
    // at 426, just short of the box.
    NovaLabela(this, panel, labela, left == Lijevo ? 8 : left - 100, top + 3, 96)->SetFocusControl(d);
    // The box is 84 pixels wide, so an offset of 85 leaves one pixel between it and the button.
    kalendarDugme = DugmeIzbora(this, panel, "Kalendar", left + 85, top, tag);
    kalendarDugme->SetName(dugmeKalendara);
    return d;
}

void TZaglavljeDokumentaForm::gradiKomande()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSFaktZaglavlje);
    KomandePanel = komande.Panel;
    // Kept as a member because povezi() hooks the navigator's BeforeAction.
    DBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;
}

void TZaglavljeDokumentaForm::gradiOrgJedinicu()
{
    OrgJedPanel = NoviPanel(this, this, alTop, 32, 44);
    // The field name depends on the shape of the kind's statement. Both aliased shapes count, so
    // the test is against SviStupci: BH reads ORGANIZACIONA_JEDINICA, while GA reads
    // ORGJEDINICE_ORG_ID.
    const bool aliasi = Vrsta().Oblik != TOblikZaglavlja::SviStupci;
    DBEOrgJedSif = polje(OrgJedPanel, "Organizaciona jedinica *", opis_.ImeOrgJedinice,
                         aliasi ? "ORGANIZACIONA_JEDINICA" : "ORGJEDINICE_ORG_ID", Lijevo, 6, 60, 1);
    SpeedButton5 = DugmeIzbora(this, OrgJedPanel, opis_.HintIzboraOrgJed, Lijevo + 61, 6, 1);
    SpeedButton5->SetName(opis_.ImeDugmetaOrgJed);
    Edit1 = naziv(OrgJedPanel, "Edit1", Lijevo + 87, 6, 340, "Naziv organizacione jedinice");
}

void TZaglavljeDokumentaForm::gradiZaglavlje()
{
    ZaglavljePanel = NoviPanel(this, this, alTop, 90, 76);
    const bool aliasi = Vrsta().Oblik != TOblikZaglavlja::SviStupci;
    DBEdit3 = polje(ZaglavljePanel, "Broj dokumenta *", opis_.ImeBrojaDokumenta, aliasi ? "BROJ_DOKUMENTA" : "dok_broj",
                    Lijevo, 6, 140, 10);
    SpeedButton1 = DugmeIzbora(this, ZaglavljePanel, "Izbor već unesene fakture", Lijevo + 141, 6, 10);
    SpeedButton1->SetName(opis_.ImeIzboraDokumenta);
    DBEDatDok = datum(ZaglavljePanel, "Datum dokumenta *", "DBEDatDok", aliasi ? "DATUM_DOKUMENTA" : "dok_dokdatum",
                      Lijevo, 32, 5, "SpeedButton2", SpeedButton2);
    // This column has the same name in both shapes of the statement, so no choice is needed here,
    // unlike for the other two dates.
    DBEDatPro = datum(ZaglavljePanel, "Datum promjene", "DBEDatPro", "DOK_KNJIZENJEDATUM", 430, 6, 4, "SpeedButton3",
                      SpeedButton3);
    // A new header gets this date from its defaults as the current day, so the box starts
    // read-only and its button disabled, with no hint.
    DBEDatPro->SetReadOnly(true);
    SpeedButton3->SetHint("");
    SpeedButton3->SetEnabled(false);
    DBEDatDospijeca =
        datum(ZaglavljePanel, "Datum dospijeća", "DBEDatDospijeca", aliasi ? "DATUM_DOSPIJECA" : "DOK_DOSPJECEDATUM",
              430, 32, 2, opis_.ImeKalendaraDospijeca, SpeedButton11);
    // The value pairs of the two check boxes match what is stored: a new header starts with 0 and
    // "N", and the cancellation statements write 'Y'.
    DBCBLikvidiran = NovaKvacica(this, ZaglavljePanel, DSFaktZaglavlje, "DBCBLikvidiran", opis_.NaslovLikvidiran,
                                 "dok_likvidiran", "1", "0", Lijevo, 62, 96, TKvacica::ZaPrikaz);
    DBCheckBox1 = NovaKvacica(this, ZaglavljePanel, DSFaktZaglavlje, "DBCheckBox1", "Storniran", "DOK_STORNO", "Y", "N",
                              Lijevo + 100, 62, 96, TKvacica::ZaPrikaz);
    Button1 = NovoDugmeNa(this, ZaglavljePanel, "Button1", "Likvidacija", "Likvidacija fakture", 360, 58, 100);
    BBStorno = NovoDugmeNa(this, ZaglavljePanel, "BBStorno", "Storno", "Storno fakture", 466, 58, 100);
}

void TZaglavljeDokumentaForm::gradiStranku()
{
    StrankaPanel = NoviPanel(this, this, alTop, 112, 166);
    DBESifZdru = polje(StrankaPanel, opis_.NaslovStranke, opis_.ImePoljaStranke, "komitenti_kom_id", Lijevo, 6, 80, 6);
    SpeedButton4 = DugmeIzbora(this, StrankaPanel, opis_.HintIzboraStranke, Lijevo + 81, 6, 6);
    SpeedButton4->SetName("SpeedButton4");
    Edit2 = naziv(StrankaPanel, opis_.ImeNazivaStranke, Lijevo + 107, 6, 320, "Naziv zdravstvene ustanove");
    Edit3 = naziv(StrankaPanel, opis_.ImeMaticnogBroja, Lijevo, 32, 120, "Matični broj zdravstvene ustanove");
    // No member keeps this label, so its visibility is set right here, by the same flag as the box
    // below. The box is hidden and not left out, so Edit3 is never null.
    NovaLabela(this, StrankaPanel, "Matični broj", 8, 35, 96)->SetVisible(opis_.Stranka.MaticniBroj);
    Edit3->SetVisible(opis_.Stranka.MaticniBroj);
    DBEdit13 = polje(StrankaPanel, "Opis dokumenta", "DBEdit13", "dok_opis", Lijevo, 58, 427);

    DBLookTransRasun = new TDBLookupComboBox(this);
    DBLookTransRasun->SetName(opis_.ImeRacuna);
    DBLookTransRasun->SetParent(StrankaPanel);
    DBLookTransRasun->SetBounds(Lijevo, 84, 150, 21);
    DBLookTransRasun->SetDataSource(DSFaktZaglavlje);
    DBLookTransRasun->SetDataField("dok_transracun");
    DBLookTransRasun->SetListSource(DSTransRacun);
    // Key and list column are the same, so what goes into dok_transracun is the account number the
    // user sees, not the key of an account row.
    DBLookTransRasun->SetKeyField(opis_.Stranka.PoljeRacuna);
    DBLookTransRasun->SetListField(opis_.Stranka.PoljeRacuna);
    NovaLabela(this, StrankaPanel, "Broj transakc. računa", 8, 87, 140)->SetFocusControl(DBLookTransRasun);
    SpeedButton6 = DugmeIzbora(this, StrankaPanel, opis_.HintNovogRacuna, Lijevo + 151, 84, 0);
    SpeedButton6->SetName(opis_.ImeDugmetaRacuna);
    SpeedButton6->SetCaption("+");
    NovaLabela(this, StrankaPanel, "Banka", 336, 87, 40);
    Edit4 = naziv(StrankaPanel, opis_.ImeBanke, 377, 84, 200, opis_.HintBanke);
}

void TZaglavljeDokumentaForm::gradiIznos()
{
    IznosPanel = NoviPanel(this, this, alTop, 34, 278);
    // The column comes from the description, since some kinds keep their amount in dok_iznos and
    // others in dok_iznosdev.
    DBEdit15 = polje(IznosPanel, opis_.NaslovIznosa, opis_.ImePoljaIznosa, opis_.KolonaIznosa, Lijevo, 6, 140);
    DBEdit15->SetMaxLength(15);
    Button5 = NovoDugmeNa(this, IznosPanel, "Button5", "&Unos stavki", "Unos stavki fakture", 300, 4, 110);
    // Never shown, but needed: its OnChange tells the window that the header's key has changed,
    // for example on a move to another document. Removing the box would silence DBEdit1Change.
    DBEdit1 = polje(IznosPanel, nullptr, opis_.ImePoljaKljuca, "dok_id", 480, 6, 60);
    DBEdit1->SetVisible(false);
}

void TZaglavljeDokumentaForm::gradiStavke()
{
    UkupnoPanel = NoviPanel(this, this, alBottom, 32);
    DBEdit6 = new TDBEdit(this);
    DBEdit6->SetName(opis_.ImePoljaUkupno);
    DBEdit6->SetParent(UkupnoPanel);
    DBEdit6->SetBounds(Lijevo, 5, 120, 21);
    // Bound to the total query and not to the header, so this is the sum of the items, which can
    // differ from the amount entered above.
    DBEdit6->SetDataSource(DSUkupno);
    DBEdit6->SetDataField(opis_.PoljeUkupno);
    DBEdit6->SetReadOnly(true);
    DBEdit6->SetTabStop(false);
    NovaLabela(this, UkupnoPanel, "Stavke ukupno", 8, 8, 96)->SetFocusControl(DBEdit6);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName(opis_.ImeTabele);
    DBGrid1->SetParent(this);
    // The grid takes whatever the top panels and the total panel leave free, so it needs no bounds
    // of its own.
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetTabStop(false);
    // Editing is not among the options and whole rows are selected, so the grid serves for viewing
    // and choosing a line.
    DBGrid1->SetOptions({dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect});
    DBGrid1->SetDataSource(DSUputnice);
    // Columns appear in the order of the description, and each field name has to exist in the item
    // query.
    for (const TKolonaPregleda &k : opis_.Kolone) {
        TColumn *column = DBGrid1->Columns()->Add();
        column->SetFieldName(k.Polje);
        column->Title()->SetCaption(k.Naslov);
        column->SetWidth(k.Sirina);
    }
}

// Attaches the handlers only after all controls exist and are bound. The lambdas hold a plain
// this, which suffices because the controls belong to the form and do not outlive it.
void TZaglavljeDokumentaForm::povezi()
{
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    DSFaktZaglavlje->OnStateChange = [this](TObject *s) { DSFaktZaglavljeStateChange(s); };
    // Follows the current account row, so it reacts when the list moves to another account or is
    // opened again.
    DSTransRacun->OnDataChange = [this](TObject *s, TField *f) { DSTransRacunDataChange(s, f); };
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DBEOrgJedSif->OnChange = [this](TObject *s) { DBEOrgJedSifChange(s); };
    DBESifZdru->OnChange = [this](TObject *s) { DBESifZdruChange(s); };
    DBEdit1->OnChange = [this](TObject *s) { DBEdit1Change(s); };
    DBEdit15->OnKeyPress = [this](TObject *s, char16_t &k) { DBEdit15KeyPress(s, k); };
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    // Each calendar button is tied to its own date box here, so kalendar() gets the box directly
    // and need not work it out from the sender or its tag.
    SpeedButton2->OnClick = [this](TObject *) { kalendar(DBEDatDok); };
    SpeedButton11->OnClick = [this](TObject *) { kalendar(DBEDatDospijeca); };
    // The button was created disabled, so this handler has no effect until the button is enabled.
    if (opis_.KalendarKnjizenja)
        SpeedButton3->OnClick = [this](TObject *) { kalendar(DBEDatPro); };
    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject *s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject *s) { SpeedButton6Click(s); };
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    BBStorno->OnClick = [this](TObject *s) { BBStornoClick(s); };
    Button5->OnClick = [this](TObject *s) { Button5Click(s); };
    // Only for descriptions that ask for it; such a description must also supply Racuni, which is
    // called here without the test made in the constructor.
    if (opis_.RacuniNaIzlazu)
        DBESifZdru->OnExit = [this](TObject *) {
            TOCIQuery *racuni = opis_.Stranka.Racuni();
            // Opening a query that is already open would not run it again, so it is closed first
            // to fetch the accounts afresh after the party's code was left.
            racuni->Close();
            racuni->Open();
        };
}
