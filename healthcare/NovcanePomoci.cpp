/*
 * Turns the general certificate form into a window for decisions on money benefits, adding
 * approval, article, amount and the payments made under each decision. The NovcanePomoci
 * description configures the base form, and the constructor creates the queries, builds the
 * controls and then attaches the handlers. When the current row changes, DSPotvrde's handler
 * refreshes the approval mark, the payments grid and their total. The approval lives both in the
 * unbound RadioGroup1 and in the row's Atribut1, so the methods here must keep the two in step.
 */
#include "healthcare/NovcanePomoci.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "healthcare/IsplateNovcanihPomoci.h"
#include "healthcare/PregledPomoci.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

#include <string>

namespace {

constexpr int VisinaIsplata = 190;  // the payments below the decision

// The queries are given as functions, so DMFinance and DMMedEvid are read when the form asks for
// them and not while this constant is initialised at program start. The height is 286 for the
// decision plus 190 for the payments, 476 in all.
const TOpisOpstePotvrde NovcanePomoci{
    .Ime = "NovcanePomociForm",
    .Naslov = "Novčane pomoći",
    .Visina = 286 + VisinaIsplata,
    .Potvrde = [] { return DMFinance->QueryNovcanePomoci; },
    .Vrste = [] { return DMMedEvid->QueryVrsteNovcanihPomoci; },
    .Broj = "Broj rješenja *",
    .Datum = "Datum rješenja *",
    .Vrsta = "Vrsta pomoći *",
    .Komitent = "Osigurano lice *",
    .Opis = "Napomena: ",
    .PoljeBroja = "BROJ rješenja",
    .PoljeDatuma = "DATUM IZDAVANJA RJEŠENJA",
    .PoljeVrste = "VRSTA RJEŠENJA",
    .PoljeKomitenta = "OSIGURANIK",
    .Duplikat = "Dupli ključ kod unosa novčane pomoći/opšte potvrde !! ",
    .PredloziKraj = false,
    .Izbor = NovcanePomociIzbor,
    .IzborUUnosu = true,
};

// Ends at the equals sign because each query that uses it adds its own parameter as the next
// piece.
const char *const Isplate = "select * from novcanepomoci where OPSTEPOTVRDE_OPP_POTBROJ = ";

void ponovoOtvori(TOCIQuery *upit)
{
    upit->Close();
    upit->Open();
}

}  // namespace

String TekstUkupno(Currency ukupno)
{
    // In cents, rounded half away from zero; the text never depends on the locale.
    const Int64 raw = ukupno.raw();
    // The raw value counts ten-thousandths and integer division drops the remainder towards zero,
    // so half a cent is first added in the direction of the sign. For 12.345 the raw 123450
    // becomes 123500, then 1235 cents, and the text is 12.35.
    const Int64 centi = (raw < 0 ? raw - 50 : raw + 50) / 100;
    const Int64 iznos = centi < 0 ? -centi : centi;
    // Adding 100 and cutting the first digit keeps the leading zero of the cents: 5 gives 105,
    // then 05.
    std::string tekst = std::to_string(iznos / 100) + '.' + std::to_string(100 + iznos % 100).substr(1);
    // The sign is taken from the rounded cents, so -0.004 gives 0.00 without a minus.
    if (centi < 0)
        tekst.insert(0, 1, '-');
    // Shorter texts are padded on the left to six characters: 12.35 gets one space, 0.00 gets two.
    if (tekst.size() < 6)
        tekst.insert(0, 6 - tekst.size(), ' ');
    return String(tekst.c_str());
}

TNovcanePomociForm::TNovcanePomociForm(TComponent *AOwner) : TOpstPotForm(AOwner, NovcanePomoci)
{
    // The articles on offer are the distinct ones already stored with certificates of these three
    // kinds.
    QueryClanak = NoviUpit(this, "QueryClanak",
                           {"select distinct atribut2 from opstepotvrde where ",
                            "VRSTEPOT_POTV_ID in ('NA','NB','NC') ", "order by atribut2"});
    DSClanak = NoviIzvor(this, "DSClanak", QueryClanak, false);
    QueryNovcanePomoci = NoviUpit(this, "QueryNovcanePomoci", {Isplate, ":broj_potvrde"}, {{"broj_potvrde"}});
    QueryNovcanePomoci->SetReadOnly(true);
    DSNovcanePomoci = NoviIzvor(this, "DSNovcanePomoci", QueryNovcanePomoci, false);
    OCIQuery1 = NoviUpit(this, "OCIQuery1", {Isplate, ":br_potvrde"}, {{"br_potvrde"}});
    OCIQuery1->SetReadOnly(true);
    // Has to follow the queries and sources, which the controls built here are bound to, and
    // precede the click handlers below, which need the controls to exist.
    gradi();

    // The decision's approval, payments and total follow its row however it became current:
    // a navigator button, the pick list, the list reopened.
    DSPotvrde->OnDataChange = [this](TObject *, TField *polje) {
        // The field is null when the row as a whole has changed. A change to a single field is
        // passed over, so typing in the decision does not run the payment queries again.
        if (!polje)
            prikaziOdluku();
    };
    RadioGroup1->OnClick = [this](TObject *s) { RadioGroup1Click(s); };
    Button2->OnClick = [this](TObject *s) { Button2Click(s); };
    Button3->OnClick = [this](TObject *s) { Button3Click(s); };
}

// The holder is always a person: in place of the holder kind, whether the benefit is approved,
// the article and the amount; the payments at the bottom.
void TNovcanePomociForm::gradi()
{
    // The group is hidden but kept, because its tab position is still read further down.
    DBRadioGroup1->SetVisible(false);
    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->SetName("RadioGroup1");
    RadioGroup1->SetParent(Podaci);
    RadioGroup1->SetBounds(8, 60, 130, 38);
    RadioGroup1->SetCaption("Odobreno");
    RadioGroup1->SetColumns(2);
    // The order matters: the item's index is the value stored in Atribut1, 0 for NE and 1 for DA.
    RadioGroup1->Items()->Add("NE");
    RadioGroup1->Items()->Add("DA");

    NovaLabela(this, Podaci, "Članak pravilnika", 150, 67, 100);
    DBLCBClanak = new TDBLookupComboBox(this);
    DBLCBClanak->SetName("DBLCBClanak");
    DBLCBClanak->SetParent(Podaci);
    DBLCBClanak->SetBounds(254, 64, 110, 21);
    DBLCBClanak->SetDataSource(DSPotvrde);
    DBLCBClanak->SetDataField("atribut2");
    DBLCBClanak->SetListSource(DSClanak);
    DBLCBClanak->SetKeyField("atribut2");
    DBLCBClanak->SetListField("atribut2");
    NovaLabela(this, Podaci, "Odobrena sredstva, KM", 372, 67, 126);
    DBEIznos = NovoPolje(this, Podaci, "DBEIznos", DSPotvrde, "atribut3", 500, 64, 76);
    DBEIznos->SetMaxLength(20);

    // the clerk reaches them where the holder kind stood
    RadioGroup1->SetTabOrder(DBRadioGroup1->TabOrder() + 1);
    // Each tab position is derived from the one set just before it, so these assignments must stay
    // in this order.
    DBLCBClanak->SetTabOrder(RadioGroup1->TabOrder() + 1);
    DBEIznos->SetTabOrder(DBLCBClanak->TabOrder() + 1);

    Button2 = NovoDugmeNa(this, Podaci, "Button2", "Unos isplata ", "Unos isplata novčane pomoći", 370, 208, 100);
    Button3 = NovoDugmeNa(this, Podaci, "Button3", "IZLAZ", "Zatvori prozor", 476, 208, 100);

    TPanel *isplate = NoviPanel(this, this, alBottom, VisinaIsplata);
    isplate->SetName("IsplatePanel");
    NovaLabela(this, isplate, "Ukupan iznos isplata", 330, 7, 140);
    EUkupno = SamoPrikaz(new TEdit(this));
    EUkupno->SetName("EUkupno");
    EUkupno->SetParent(isplate);
    EUkupno->SetBounds(476, 4, 100, 21);
    DBGrid1 = NovaTabela(this, isplate, DSNovcanePomoci,
                         {{"OPSTEPOTVRDE_OPP_POTBROJ", "BR. RJEŠENJA", 90},
                          {"DATUM", "DATUM ISPLATE", 80},
                          {"IZNOS", "IZNOS ISPLATE", 90},
                          {"NAPOMENA", "NAPOMENA", 140},
                          {"korisnik", "Unio", 70},
                          {"atribut1", "Sistemski datum", 80}});
    DBGrid1->SetName("DBGrid1");
    // The grid starts at 30 and is 190 - 38 = 152 high, so it ends at 182, eight pixels above the
    // panel's bottom.
    DBGrid1->SetBounds(8, 30, 568, VisinaIsplata - 38);
    DBGrid1->SetColor(SivaPozadina);
}

// --- life -------------------------------------------------------------------------------------

void TNovcanePomociForm::FormCreate(TObject *Sender)
{
    TOpstPotForm::FormCreate(Sender);
    if (spojeno())
        QueryClanak->Open();
}

// Articles stored elsewhere meanwhile are offered too.
void TNovcanePomociForm::FormActivate(TObject *Sender)
{
    TOpstPotForm::FormActivate(Sender);
    if (spojeno())
        ponovoOtvori(QueryClanak);
}

void TNovcanePomociForm::Button3Click(TObject *) { Close(); }

// --- the decision -----------------------------------------------------------------------------

void TNovcanePomociForm::DBNavigator1Click(TObject *, TNavigateBtn Button)
{
    // The button alone does not prove that a new row was begun, so the state is checked before
    // default values are written into it.
    if (Button == nbInsert && potvrde()->State() == dsInsert)
        novaOdluka();
}

// A new decision has no payments yet; its approval is the clerk's to choose.
void TNovcanePomociForm::prikaziOdluku()
{
    if (!potvrde()->Active())
        return;
    // A row being inserted may not have its mark yet, and reading it would switch the group to NE.
    if (potvrde()->State() != dsInsert)
        prikaziOdobreno();
    // The grid and the total each run their own query, so while connected every change of row
    // reads the payments twice.
    prikaziIsplate();
    prikaziUkupno();
}

// Approved, with no date of its own: the clerk writes the decision's date and period.
void TNovcanePomociForm::novaOdluka()
{
    TDataSet *p = potvrde();
    // The list is read again so that an article saved with a previous decision can already be
    // picked for this one.
    ponovoOtvori(QueryClanak);
    p->FieldByName("vrstepot_potv_id")->SetAsString("NA");
    p->FieldByName("opp_vrstakom")->SetAsString("1");
    p->FieldByName("sysdatum")->SetAsDateTime(Date());
    p->FieldByName("OPP_OPIS")->SetAsString("NOVČANA POMOĆ");
    p->FieldByName("OPP_STATUS")->SetAsString("1");
    // The group is not bound to the column, so the approval is set on both sides: index 1 on
    // screen and 1 in the row.
    RadioGroup1->SetItemIndex(1);
    p->FieldByName("Atribut1")->SetAsInteger(1);
    p->FieldByName("Korisnik")->SetAsString(KorisnickoIme);
    // Focusing a control that cannot take the focus, in a hidden window for example, raises an
    // error, hence the test.
    if (DBEBrPotvrde->CanFocus())
        DBEBrPotvrde->SetFocus();
}

// While browsing the choice is refused, as a bound control refuses it: the row's mark shows again.
void TNovcanePomociForm::RadioGroup1Click(TObject *)
{
    if (uUnosu(potvrde()))
        potvrde()->FieldByName("Atribut1")->SetAsInteger(RadioGroup1->ItemIndex());
    else if (potvrde()->Active() && !potvrde()->IsEmpty())
        prikaziOdobreno();
}

// An empty or unreadable mark counts as not approved.
void TNovcanePomociForm::prikaziOdobreno()
{
    int odobreno = 0;
    TekstUCijeliBroj(potvrde()->FieldByName("Atribut1")->AsString(), odobreno);
    // Any number other than 1 shows as NE as well.
    RadioGroup1->SetItemIndex(odobreno == 1 ? 1 : 0);
}

// --- the payments -----------------------------------------------------------------------------

String TNovcanePomociForm::brojOdluke() const
{
    // Both payment queries take their number from here, so the grid and the total always ask for
    // the same decision. With no current row the number is empty.
    TDataSet *p = potvrde();
    return p->Active() && !p->IsEmpty() ? p->FieldByName("OPP_POTBROJ")->AsString() : String();
}

void TNovcanePomociForm::prikaziIsplate()
{
    // Without a connection the grid keeps what it last showed.
    if (!spojeno())
        return;
    // The query is closed before its parameter changes, and opening it runs the select for the new
    // number.
    QueryNovcanePomoci->Close();
    QueryNovcanePomoci->ParamByName("broj_potvrde")->SetAsString(brojOdluke());
    QueryNovcanePomoci->Open();
}

// Amounts that are no number count for nothing.
void TNovcanePomociForm::prikaziUkupno()
{
    if (!spojeno())
        return;
    OCIQuery1->Close();
    OCIQuery1->ParamByName("br_potvrde")->SetAsString(brojOdluke());
    OCIQuery1->Open();
    Currency ukupno;
    // The sum walks its own query, not the grid's, so the row the clerk has selected among the
    // payments does not move.
    for (OCIQuery1->First(); !OCIQuery1->Eof(); OCIQuery1->Next()) {
        double iznos = 0;
        // Each amount becomes Currency, with four fixed decimals, before it is added, so binary
        // fractions cannot build up an error: ten payments of 0.10 make exactly 1.00.
        if (TekstUDecimalniBroj(OCIQuery1->FieldByName("iznos")->AsString(), iznos))
            ukupno += Currency(iznos);
    }
    EUkupno->SetText(TekstUkupno(ukupno));
}

// Never while the decision is entered, whose number may still change.
void TNovcanePomociForm::Button2Click(TObject *)
{
    if (uUnosu(potvrde()) || DBEBrPotvrde->Text().IsEmpty())
        return;
    PrikaziIsplateNovcanePomoci(DBEBrPotvrde->Text());
    // The refresh is requested here because the handler on DSPotvrde answers to changes of the
    // decision's row, not to payments entered in another window.
    prikaziIsplate();
    prikaziUkupno();
}
