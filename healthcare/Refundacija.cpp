// The refund window's controls: the navigator, the note with its person and payer, the last pay,
// the refund's period and amounts, and its payment.
#include "healthcare/Refundacija.h"

#include "dataaccess/OciQuery.h"
#include "healthcare/DMBolovanje.h"
#include "platform/core/rtti.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

// Null until a window is built. It names the window built last and is set at the very end of the
// constructor, so it never points to one half made.
TRefundacijaForm *RefundacijaForm = nullptr;

namespace {

constexpr int LijevoDoznake = 130;  // where the note's boxes begin, right of their labels

// Registers Mod as a published property, so that it can be set by name. The static local makes
// this happen once, however many windows are built; its value carries no meaning.
void objavi()
{
    static const bool objavljeno = [] {
        PublishProperties<TRefundacijaForm, TCustomForm>().integer("Mod", &TRefundacijaForm::Mod,
                                                                   &TRefundacijaForm::Mod);
        return true;
    }();
    (void)objavljeno;
}

TDBEdit *poljeRefundacije(TComponent *owner, TWinControl *parent, TDataSource *izvor, const char *labela,
                          const char *ime, const char *kolona, int labelaLijevo, int left, int top, int width)
{
    // A null label draws none, and labelaLijevo then goes unused, which is why such callers pass
    // 0. Otherwise the label ends 4 before the box: with the label at 8 and the box at 152 it is
    // 140 wide and ends at 148.
    if (labela)
        NovaLabela(owner, parent, labela, labelaLijevo, top + 3, left - labelaLijevo - 4);
    return NovoPolje(owner, parent, ime, izvor, kolona, left, top, width);
}

// Read-only for the clerk, yet its OnChange matters: povezi() hangs lookups on several of these
// boxes, so they drive the window as the refund's fields change.
TDBEdit *prikaz(TComponent *owner, TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
                const char *kolona, int labelaLijevo, int left, int top, int width)
{
    return SamoPrikaz(poljeRefundacije(owner, parent, izvor, labela, ime, kolona, labelaLijevo, left, top, width));
}

// Unlike poljeRefundacije this draws the label unconditionally, so a text is required. The
// calendar handlers name their date box directly and do not go by tag.
TDBDateEdit *datumRefundacije(TComponent *owner, TWinControl *parent, TDataSource *izvor, const char *labela,
                              const char *ime, const char *kolona, int labelaLijevo, int left, int top, int tag)
{
    NovaLabela(owner, parent, labela, labelaLijevo, top + 3, left - labelaLijevo - 4);
    return NoviDatum(owner, parent, ime, izvor, kolona, left, top, tag);
}

}  // namespace

// The order counts: the data sources come first because the boxes bind to them, the highlight
// after the controls it serves, and povezi() last because it assigns handlers to controls that
// gradi() must have made.
TRefundacijaForm::TRefundacijaForm(TComponent *AOwner) : TProzorSIsticanjem(AOwner)
{
    objavi();
    NoviProzorFiksneVelicine(this, "RefundacijaForm", "Evidencija refundacije bolovanja", 612, 440);

    // DMBolovanja and DataModule1 are used unchecked, so both modules must exist before this
    // window is made.
    TDMBolovanja *dm = DMBolovanja;
    DSRefundacija = NoviIzvor(this, "DSRefundacija", dm->QueryRefundacija, false);
    DSDoznaka = NoviIzvor(this, "DSDoznaka", dm->QueryDoznaka, false);
    DSOsiguranik = NoviIzvor(this, "DSOsiguranik", dm->QueryOsig, false);
    DSObveznik = NoviIzvor(this, "DSObveznik", dm->QueryObveznik, false);
    DSUzrok = NoviIzvor(this, "DSUzrok", dm->QueryPostotak, false);
    // Both flag statements share one text and one key, differing only in the SET line. The key is
    // the person, the sick leave's first day and the note's first day, the three parameters
    // veziDoznaku() fills for either statement; a parameter renamed here must be renamed there.
    const auto zastavica = [this](const char *ime, const char *vrijednost) {
        TOCIQuery *upit = NoviUpit(this, ime,
                                   {"update bolovanja_stavke ", vrijednost, "where osiguranici_osig_id = :parOsig and ",
                                    "BOLOVANJA_BOLOV_PRVIDAN = :parPrviDan and", "BOLST_PRVIDAN = :parPrviNast"},
                                   {{"parOsig"}, {"parPrviDan", ftDateTime}, {"parPrviNast", ftDateTime}});
        // The same manager on which snimi() and obrisi() open their transaction. Under another one
        // the flag could be committed while the refund is rolled back.
        upit->SetTransactionManager(DataModule1->TMZozizoviv);
        return upit;
    };
    QueryUpdateBol = zastavica("QueryUpdateBol", "set bolst_imaref = 'D' ");
    QueryUpdateBol1 = zastavica("QueryUpdateBol1", "set bolst_imaref = 'N' ");

    gradi();
    isticanje_ = new TIsticanjeFokusa(this);
    povezi();
    RefundacijaForm = this;
}

TRefundacijaForm::~TRefundacijaForm()
{
    // A newer window may have taken the pointer over: if A is built and then B, destroying A must
    // leave it at B.
    if (RefundacijaForm == this)
        RefundacijaForm = nullptr;
}

void TRefundacijaForm::gradi()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSRefundacija, "FSDBNavigator1");
    FSDBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;

    // The refund's boxes first: the focus starts at the last pay, the note's boxes only show.
    TPanel *p = NoviPanel(this, this, alClient, 0);
    gradiRefundaciju(p);
    gradiDoznaku(p);
}

// The rows run from 8 to 138 in steps of 26, above the refund's groups, which begin at 166.
// Positions are absolute, so the order of the calls in gradi() affects the focus order and not the
// layout.
void TRefundacijaForm::gradiDoznaku(TPanel *p)
{
    NovaLabela(this, p, "Obveznik", 8, 11, LijevoDoznake - 12);
    // A plain edit, because the payer is no field of the refund. DSRefundacijaDataChange or
    // UnesiRefundaciju writes the code here, and its OnChange then opens the query behind the name
    // beside it.
    EObveznik = SamoPrikaz(new TEdit(this));
    EObveznik->SetName("EObveznik");
    EObveznik->SetParent(p);
    EObveznik->SetBounds(LijevoDoznake, 8, 110, 21);
    DBENazivObveznika =
        prikaz(this, p, DSObveznik, nullptr, "DBENazivObveznika", "obv_naziv", 0, LijevoDoznake + 114, 8, 360);
    DBEJMBG = prikaz(this, p, DSRefundacija, "Osiguranik", "DBEJMBG", "OSIGURANICI_OSIG_ID", 8, LijevoDoznake, 34, 110);
    DBEImeOsiguranika =
        prikaz(this, p, DSOsiguranik, nullptr, "DBEImeOsiguranika", "osiguranik", 0, LijevoDoznake + 114, 34, 360);
    DBEBrDoznake =
        prikaz(this, p, DSRefundacija, "Broj doznake", "DBEBrDoznake", "BOLST_BROJDOZNAKE", 8, LijevoDoznake, 60, 110);
    SpdBtnDoznaka = DugmeIzbora(this, p, "Izbor doznake", LijevoDoznake + 111, 60, 1, "SpdBtnDoznaka");
    // Stays off until Insert is pressed on the navigator; FSDBNavigator1Click then swaps the two
    // pickers, enabling this one and disabling the other.
    SpdBtnDoznaka->SetEnabled(false);
    SpdBtnRefundacija =
        DugmeIzbora(this, p, "Izbor iz već unesenih refundacija", LijevoDoznake + 135, 60, 0, "SpdBtnRefundacija");
    DBEdit4 = prikaz(this, p, DSRefundacija, "Prvi dan bolovanja", "DBEdit4", "BOLOVANJA_BOLOV_PRVIDAN", 8,
                     LijevoDoznake, 86, 84);
    DBEdit2 = prikaz(this, p, DSRefundacija, "Prvi dan po doznaci", "DBEdit2", "BOLST_PRVIDAN", 240, 360, 86, 84);
    DBEDatDoznake =
        prikaz(this, p, DSDoznaka, "Datum doznake", "DBEDatDoznake", "BOLST_DATUMDOZNAKE", 8, LijevoDoznake, 112, 84);
    DBEZadnjiDanDoznake = prikaz(this, p, DSDoznaka, "Zadnji dan po doznaci", "DBEZadnjiDanDoznake", "BOLST_ZADNJIDAN",
                                 240, 360, 112, 84);
    // One link in a chain: opening the note fills this code, its change opens QueryPostotak, and
    // in a new refund the cause's percentage goes into REF_POSTOTAKNAKNADE.
    DBEdit11 = prikaz(this, p, DSDoznaka, "Uzrok nesp.", "DBEdit11", "uzroknesposob_uzr_id", 8, LijevoDoznake, 138, 50);
    DBENazivUzroka = prikaz(this, p, DSUzrok, nullptr, "DBENazivUzroka", "uzrok", 0, LijevoDoznake + 54, 138, 420);
}

void TRefundacijaForm::gradiRefundaciju(TPanel *p)
{
    TGroupBox *plata = NovaGrupa(this, p, "Podaci o zadnjoj plati prije bolovanja", 8, 166, 596, 50);
    DBEdit16 =
        poljeRefundacije(this, plata, DSRefundacija, "Iznos plate", "DBEdit16", "REF_IZNOSISPLATE", 8, 152, 20, 110);
    // ATRIBUT1 holds the hours worked. DBEdit4Change copies it as a string from the latest refund,
    // and DBEdit16Change passes it on as text to OsnovicaSata.
    DBEdit17 =
        poljeRefundacije(this, plata, DSRefundacija, "Broj radnih sati", "DBEdit17", "ATRIBUT1", 300, 444, 20, 80);

    TGroupBox *r = NovaGrupa(this, p, "Podaci o refundacijama", 8, 220, 596, 126);
    DBEdit5 = datumRefundacije(this, r, DSRefundacija, "Prvi dan (koji se refundira)", "DBEdit5", "REF_POBOLDATUM", 8,
                               152, 20, 5);
    // Calendar buttons stand 85 to the right of their date box's left edge: 237 is 152 + 85, 529
    // is 444 + 85 and 181 is 96 + 85. Moving a box means moving its button.
    SpeedButton1 = DugmeIzbora(this, r, "Kalendar", 237, 20, 5, "SpeedButton1");
    DBEdit6 = datumRefundacije(this, r, DSRefundacija, "Zadnji dan (koji se refundira)", "DBEdit6", "REF_KRAJBOLDATUM",
                               300, 444, 20, 6);
    SpeedButton2 = DugmeIzbora(this, r, "Kalendar", 529, 20, 6, "SpeedButton2");
    DBEdit7 = poljeRefundacije(this, r, DSRefundacija, "Broj sati", "DBEdit7", "REF_BROJSATI", 8, 152, 46, 84);
    DBEdit8 = poljeRefundacije(this, r, DSRefundacija, "Osnovica sata", "DBEdit8", "REF_OSNOVICA", 300, 444, 46, 110);
    DBEdit8->SetMaxLength(10);
    DBEdit9 =
        poljeRefundacije(this, r, DSRefundacija, "Postotak naknade", "DBEdit9", "REF_POSTOTAKNAKNADE", 8, 152, 72, 60);
    // Six characters, the separator included, are enough for 100.00.
    DBEdit9->SetMaxLength(6);
    // Display only, since DBEdit7Exit computes it from hours, base and percentage. The base in
    // DBEdit8 stays editable, but a later change of pay or hours can overwrite it.
    DBEdit10 = prikaz(this, r, DSRefundacija, "Iznos naknade", "DBEdit10", "REF_IZNOSNAKNADE", 300, 444, 72, 110);
    DBEdit10->SetMaxLength(15);
    // Blank until UpisiPeriodRef(42) finds a note that ends within the first 42 days. With a sick
    // leave from 1 March, a note ending on 10 April lies 40 days on and brings the message up. It
    // only informs: CheckFields does not look at it.
    LPoruka = NovaLabela(this, r, "", 8, 102, 580);
    LPoruka->SetName("LPoruka");
    LPoruka->Font()->SetColor(clRed);
    LPoruka->Font()->SetStyle({fsBold});

    DBEdit14 =
        datumRefundacije(this, p, DSRefundacija, "Datum isplate", "DBEdit14", "REF_ISPLATADATUM", 8, 96, 362, 14);
    SpeedButton3 = DugmeIzbora(this, p, "Kalendar", 181, 362, 14, "SpeedButton3");
    DBRadioGroup1 = new TDBRadioGroup(this);
    DBRadioGroup1->SetName("DBRadioGroup1");
    DBRadioGroup1->SetParent(p);
    DBRadioGroup1->SetBounds(216, 350, 210, 40);
    DBRadioGroup1->SetCaption("Način plaćanja");
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->Items()->Add("Gotovinski ");
    DBRadioGroup1->Items()->Add("Virmanom");
    // Values pair with Items by position, so a further way of payment needs an entry in both
    // lists, in the same place. NovaRefundacija proposes "V", and CheckFields refuses an empty
    // value.
    DBRadioGroup1->Values()->Add("G");
    DBRadioGroup1->Values()->Add("V");
    DBRadioGroup1->SetDataSource(DSRefundacija);
    DBRadioGroup1->SetDataField("REF_NACINPLAC");
    DBCheckBox1 = new TDBCheckBox(this);
    DBCheckBox1->SetName("DBCheckBox1");
    DBCheckBox1->SetParent(p);
    DBCheckBox1->SetBounds(444, 364, 160, 18);
    DBCheckBox1->SetCaption("Refundacija isplaćena");
    DBCheckBox1->SetDataSource(DSRefundacija);
    DBCheckBox1->SetDataField("ATRIBUT2");
    // ATRIBUT2 stores the words themselves. NovaRefundacija writes "NE", so a new refund starts
    // unticked instead of undefined.
    DBCheckBox1->SetValueChecked("DA");
    DBCheckBox1->SetValueUnchecked("NE");
}

void TRefundacijaForm::povezi()
{
    OnCreate = [this](TObject *s) { FormCreate(s); };
    // This window's FormClose, unlike the base class's, closes no data sets. That is left to
    // FormDestroy, which disables DSRefundacija first so that the closing does not run back
    // through its handlers.
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    DSRefundacija->OnDataChange = [this](TObject *s, TField *f) { DSRefundacijaDataChange(s, f); };
    DSRefundacija->OnStateChange = [this](TObject *s) { DSRefundacijaStateChange(s); };
    // Runs ahead of the navigator's own action. For a save or a deletion the handler does the work
    // itself and then aborts, so that the navigator does not do it a second time outside the
    // shared transaction.
    FSDBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { FSDBNavigator1BeforeAction(s, b); };
    FSDBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { FSDBNavigator1Click(s, b); };

    TDMBolovanja *dm = DMBolovanja;
    // The box and the query are captured by value, because the handler lives on after povezi()
    // returns. The exception is swallowed since the box also changes while refunds are merely
    // browsed, where a failed lookup should not interrupt.
    const auto lookup = [](TCustomEdit *sifra, TOCIQuery *upit) {
        sifra->OnChange = [sifra, upit](TObject *) {
            try {
                OtvoriZa(upit, {sifra->Text()});
            } catch (const Exception &) {
                // a code that cannot be looked up shows no name
            }
        };
    };
    lookup(DBEJMBG, dm->QueryOsig);
    lookup(EObveznik, dm->QueryObveznik);
    DBEdit4->OnChange = [this](TObject *s) { DBEdit4Change(s); };
    // The note's key needs both dates, so either box runs the same handler. While the two fields
    // are written one after the other it may look up a mixed key first; the second change then
    // puts that right.
    DBEdit2->OnChange = [this](TObject *s) { DBEdit4Change(s); };
    DBEdit11->OnChange = [this](TObject *s) { DBEdit11Change(s); };
    // Pay and hours recompute at each change, as DBEdit16Change reads the text being typed.
    // racunam_ keeps it from entering itself again while it writes the base.
    DBEdit16->OnChange = [this](TObject *s) { DBEdit16Change(s); };
    DBEdit17->OnChange = [this](TObject *s) { DBEdit16Change(s); };
    // These three wait for the exit instead, because DBEdit7Exit reads the data set's fields and
    // not the text in the box.
    for (TDBEdit *iznos : {DBEdit7, DBEdit8, DBEdit9}) {
        iznos->OnExit = [this](TObject *s) { DBEdit7Exit(s); };
        iznos->OnKeyPress = [this](TObject *s, char16_t &k) { DBEdit7KeyPress(s, k); };
    }
    DBEdit5->OnExit = [this](TObject *s) { DBEdit5Exit(s); };
    DBEdit6->OnExit = [this](TObject *s) { DBEdit6Exit(s); };
    // The click passes its date box on. kalendar() does nothing unless a refund is being entered,
    // so browsing cannot change a date this way.
    SpeedButton1->OnClick = [this](TObject *) { kalendar(DBEdit5); };
    SpeedButton2->OnClick = [this](TObject *) { kalendar(DBEdit6); };
    SpeedButton3->OnClick = [this](TObject *) { kalendar(DBEdit14); };
    // The handlers check the state themselves as well: the note picker needs a refund being
    // inserted, the refund picker a data set in browse, so a button left enabled does no harm to
    // an entry.
    SpdBtnDoznaka->OnClick = [this](TObject *s) { SpdBtnDoznakaClick(s); };
    SpdBtnRefundacija->OnClick = [this](TObject *s) { SpdBtnRefundacijaClick(s); };
}
