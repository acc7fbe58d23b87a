// The certificates window's controls: the navigator with the state picture above, the
// certificate's fields with their picks and the holder's name, its validity period, and the
// choice of active or deleted certificates below.
#include "healthcare/OpstePotvrde.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "healthcare/ObrisaniSlogovi.h"
#include "healthcare/PregledOpstihPotvrda.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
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

constexpr int LijevoPotvrde = 150;  // where the boxes begin, right of their labels
constexpr int DesnoPotvrde = 576;   // where the widest boxes end

// It has static lifetime because TObrisaniSlogovi keeps only a reference to it. A window built
// with another TOpisOpstePotvrde uses this same table, status and key, so its query must have the
// PARSTATUS parameter too.
const TOpisStatusa StatusPotvrde{"OPSTEPOTVRDE", "OPP_STATUS", "OPP_POTBROJ", "PARSTATUS"};

// The queries are given as functions, so the data modules' pointers are read when a window asks
// for them and not while this constant is being initialized. The form keeps a reference to the
// description for its whole life.
const TOpisOpstePotvrde OpstePotvrde{
    .Ime = "OpstPotForm",
    .Naslov = "Opšte potvrde",
    .Visina = 286,
    .Potvrde = [] { return DMFinance->QueryOpstePot; },
    .Vrste = [] { return DMMedEvid->QueryVrsteOpstPot; },
    .Broj = "Broj potvrde *",
    .Datum = "Datum izdavanja potvrde *",
    .Vrsta = "Vrsta potvrde *",
    .Komitent = "Komitent *",
    .Opis = "Svrha potvrde",
    .PoljeBroja = "BROJ POTVRDE",
    .PoljeDatuma = "DATUM IZDAVANJA POTVRDE",
    .PoljeVrste = "VRSTA POTVRDE",
    .PoljeKomitenta = "KOMITENT",
    .Duplikat = "Dupli ključ kod unosa opšte potvrde !! ",
    .PredloziKraj = true,
    .Izbor = OpstePotvrdeIzbor,
    .IzborUUnosu = false,
};

}  // namespace

TOpstPotForm::TOpstPotForm(TComponent *AOwner) : TOpstPotForm(AOwner, OpstePotvrde) {}

// The order matters: the data sources exist before gradi binds the fields to them, and obrisani_
// is made after gradi because it takes the radio buttons, the restore button and the navigator
// built there. The handlers are wired last, so none of them runs on a half-built window.
TOpstPotForm::TOpstPotForm(TComponent *AOwner, const TOpisOpstePotvrde &opis) : TProzorSIsticanjem(AOwner), opis_(opis)
{
    NoviProzorFiksneVelicine(this, opis.Ime, opis.Naslov, 584, opis.Visina);
    DSPotvrde = NoviIzvor(this, "DSPotvrde", opis.Potvrde(), false);
    DSVrste = NoviIzvor(this, "DSVrste", opis.Vrste(), false);
    gradi();
    isticanje_ = new TIsticanjeFokusa(this);
    obrisani_ = std::make_unique<TObrisaniSlogovi>(opis.Potvrde(), StatusPotvrde, RadioButton1, RadioButton2, Button1,
                                                   DBNavigator1);
    povezi();
}

// Defined here and not in the header, where TObrisaniSlogovi is only declared: the unique_ptr
// needs the complete type to destroy it.
TOpstPotForm::~TOpstPotForm() = default;

void TOpstPotForm::gradi()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSPotvrde, "DBNavigator1", "ImageStanje");
    DBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;

    TPanel *p = Podaci = NoviPanel(this, this, alClient, 0);
    p->SetName("PodaciPanel");
    // The text sits 3 below the top of its box to line up with what is typed there. A label is 150
    // - 12 = 138 wide from 8, so it ends at 146, just short of the boxes at 150.
    const auto labela = [&](const char *tekst, int top) { NovaLabela(this, p, tekst, 8, top + 3, LijevoPotvrde - 12); };

    labela(opis_.Broj, 8);
    DBEBrPotvrde = NovoPolje(this, p, "DBEBrPotvrde", DSPotvrde, "OPP_POTBROJ", LijevoPotvrde, 8, 120);
    // The tag repeats the number given to the pick button beside the field: 1 for the certificate
    // number here, 3 for the holder. Keep the two equal when fields are added or moved.
    DBEBrPotvrde->Tag = 1;
    SpdBtnBrowse = DugmeIzbora(this, p, "Izbor iz već unesenih potvrda", LijevoPotvrde + 121, 8, 1, "SpdBtnBrowse");
    NovaLabela(this, p, opis_.Datum, 300, 11, 160);
    DBEDatum = NoviDatum(this, p, "DBEDatum", DSPotvrde, "OPP_IZDAVDATUM", 464, 8, 2);
    SpeedButton11 = DugmeIzbora(this, p, "Kalendar", 549, 8, 2, "SpeedButton11");

    labela(opis_.Vrsta, 34);
    DBLookupComboBox1 = new TDBLookupComboBox(this);
    DBLookupComboBox1->SetName("DBLookupComboBox1");
    DBLookupComboBox1->SetParent(p);
    DBLookupComboBox1->SetBounds(LijevoPotvrde, 34, 250, 21);
    DBLookupComboBox1->SetDataSource(DSPotvrde);
    // The row stores the kind's potv_id from DSVrste, while the operator sees its potvrda text.
    DBLookupComboBox1->SetDataField("vrstepot_potv_id");
    DBLookupComboBox1->SetListSource(DSVrste);
    DBLookupComboBox1->SetKeyField("potv_id");
    DBLookupComboBox1->SetListField("potvrda");
    Button1 =
        NovoDugmeNa(this, p, "Button1", "Vrati obrisani slog", "Vrati izabrani obrisani slog u aktivne", 426, 32, 150);

    DBRadioGroup1 = new TDBRadioGroup(this);
    DBRadioGroup1->SetName("DBRadioGroup1");
    DBRadioGroup1->SetParent(p);
    DBRadioGroup1->SetBounds(8, 60, DesnoPotvrde - 8, 38);
    DBRadioGroup1->SetCaption("Potvrda se izdaje za : ");
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->Items()->Add("Pravno lice");
    DBRadioGroup1->Items()->Add("Fizičko lice");
    // Values pair with the items by position: "Pravno lice" stores 0 and "Fizičko lice" stores 1.
    // The holder's lookup and pick both depend on that 1, so items and values must be reordered
    // together.
    DBRadioGroup1->Values()->Add("0");
    DBRadioGroup1->Values()->Add("1");
    DBRadioGroup1->SetDataSource(DSPotvrde);
    DBRadioGroup1->SetDataField("opp_vrstakom");

    labela(opis_.Komitent, 106);
    DBEOsigid = NovoPolje(this, p, "DBEOsigid", DSPotvrde, "OPP_KOMITENT", LijevoPotvrde, 106, 110);
    DBEOsigid->Tag = 3;
    SpeedButton1 = DugmeIzbora(this, p, "Izbor iz šifarnika komitenata", LijevoPotvrde + 111, 106, 3, "SpeedButton1");
    // This box is not bound to the row: DBEOsigidChange fills it with the holder's name, and
    // CheckFields takes an empty box as an unknown holder. It starts at 286 and is 576 - 150 - 136
    // = 290 wide, so it ends at 576 with the widest boxes.
    EKomitent = SamoPrikaz(new TEdit(this));
    EKomitent->SetName("EKomitent");
    EKomitent->SetParent(p);
    EKomitent->SetBounds(LijevoPotvrde + 136, 106, DesnoPotvrde - LijevoPotvrde - 136, 21);

    labela(opis_.Opis, 132);
    DBEOpis = NovoPolje(this, p, "DBEOpis", DSPotvrde, "OPP_OPIS", LijevoPotvrde, 132, DesnoPotvrde - LijevoPotvrde);

    // Everything in the group has the group as its parent, so the positions below count from its
    // corner and not from the panel's. DBEdit1 is the end of the period.
    TGroupBox *period = NovaGrupa(this, p, "Period za koji važi potvrda", 8, 158, DesnoPotvrde - 8, 48);
    NovaLabela(this, period, "Period od:", 8, 21, 70);
    DBEPocDatum = NoviDatum(this, period, "DBEPocDatum", DSPotvrde, "OPP_POCDATUM", 82, 18, 7);
    SpeedButton2 = DugmeIzbora(this, period, "Kalendar", 167, 18, 7, "SpeedButton2");
    NovaLabela(this, period, "Period do:", 290, 21, 70);
    DBEdit1 = NoviDatum(this, period, "DBEdit1", DSPotvrde, "OPP_KRAJDATUM", 364, 18, 8);
    SpeedButton4 = DugmeIzbora(this, period, "Kalendar", 449, 18, 8, "SpeedButton4");

    // A panel of their own: radio buttons exclude every radio button below their parent, the
    // holder kind's too.
    TPanel *status = NoviPanel(this, p, alNone, 24);
    status->SetBounds(LijevoPotvrde, 210, 200, 24);
    RadioButton1 = NoviRadio(this, status, "RadioButton1", "Aktivni", 0, 4);
    // Checked before obrisani_ has set the OnClick, so the query is not opened here; FormCreate
    // does that once it knows there is a connection.
    RadioButton1->SetChecked(true);
    RadioButton2 = NoviRadio(this, status, "RadioButton2", "Obrisani", 90, 4);
}

void TOpstPotForm::povezi()
{
    // The lambdas call the virtual FormCreate and DBNavigator1Click when the event comes, so in a
    // finished twin its overrides run although the wiring is done in this base class.
    OnCreate = [this](TObject *s) { FormCreate(s); };
    DSPotvrde->OnStateChange = [this](TObject *s) { DSPotvrdeStateChange(s); };
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator1Click(s, b); };
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    DBEOsigid->OnChange = [this](TObject *s) { DBEOsigidChange(s); };
    SpeedButton11->OnClick = [this](TObject *) { kalendar(DBEDatum); };
    SpeedButton2->OnClick = [this](TObject *) { kalendar(DBEPocDatum); };
    SpeedButton4->OnClick = [this](TObject *) { kalendar(DBEdit1); };
    SpdBtnBrowse->OnClick = [this](TObject *s) { SpdBtnBrowseClick(s); };
    DBRadioGroup1->OnClick = [this](TObject *s) { DBRadioGroup1Change(s); };
    // Without this handler the end date is left entirely to the operator.
    if (opis_.PredloziKraj)
        DBEdit1->OnEnter = [this](TObject *s) { DBEdit1Enter(s); };
}
