/*
 * Enters and lists payments of other costs to insured persons, one row at a time on the first page
 * and as a table on the second. Codes typed or picked go into the row, and their change handlers
 * put the matching names into Edit3 and Edit1. CheckFields takes an empty name as an unknown code,
 * so the lookups and the checks depend on each other. The navigator's Post is replaced by snimi,
 * which checks the row, adds the key, time, user and status and posts it in one transaction.
 */
#include "healthcare/OstaliTroskovi.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/vrSTETroSkOVa.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "healthcare/SnimanjeMaticnihPodataka.h"
#include "healthcare/UnosIznosa.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/DatumFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/JednaTransakcija.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/OdbijenoSnimanje.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

namespace {

constexpr int LijevoTroskova = 130;  // where the boxes begin, right of their labels
constexpr double NajveciIznos = 1000000000000.0;

// Makes a display-only box for a name found by code. The owner frees it, while the parent decides
// on which page it is shown.
TEdit *naziv(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int width)
{
    auto *e = SamoPrikaz(new TEdit(owner));
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 21);
    return e;
}

}  // namespace

TOstTrosForm::TOstTrosForm(TComponent *AOwner) : TProzorSIsticanjem(AOwner)
{
    SetName("OstTrosForm");
    SetCaption("Ostali troškovi");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(560);
    SetClientHeight(260);
    // The data source has to exist before gradi, which binds the fields and the table to it. The
    // handlers are wired last, so building the controls does not set off lookups.
    DSOstTrosk = NoviIzvor(this, "DSOstTrosk", DMFinance->QueryOstTrosk, false);
    OCISequence1 = NovaSekvenca(this, "OCISequence1", "s_ostalitroskovi");
    gradi();
    isticanje_ = new TIsticanjeFokusa(this);
    povezi();
}

void TOstTrosForm::gradi()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSOstTrosk, "FSDBNavigator1", "ImageStanje");
    FSDBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;

    const TStraniceStavki stranice = NoveStraniceStavki(this, this, "TabSheet1", "TabSheet2");
    PageControl1 = stranice.Kontrola;
    TabSheet1 = stranice.Pojedinacno;
    TabSheet2 = stranice.Tabelarno;

    TWinControl *p = TabSheet1;
    // Makes one line of the page, a label and its bound box. The label is 130 - 12 = 118 wide from
    // 8, so it ends at 126, before the box at 130.
    const auto polje = [&](const char *tekst, const char *ime, const char *kolona, int top, int width) {
        NovaLabela(this, p, tekst, 8, top + 3, LijevoTroskova - 12);
        return NovoPolje(this, p, ime, DSOstTrosk, kolona, LijevoTroskova, top, width);
    };
    JMBGOsiguranika = polje("JMBG *", "JMBGOsiguranika", "OSIGURANICI_OSIG_ID", 12, 110);
    // A JMBG has 13 digits.
    JMBGOsiguranika->SetMaxLength(13);
    JMBGOsiguranika->Tag = 1;
    SpdBtnJMBG = DugmeIzbora(this, p, "Izbor iz registra osiguranih lica", LijevoTroskova + 111, 12, 1, "SpdBtnJMBG");
    Edit3 = naziv(this, p, "Edit3", LijevoTroskova + 136, 12, 270);
    DBESifVrst = polje("Vrsta naknade *", "DBESifVrst", "VRSTETROSKOVA_TROV_ID", 40, 50);
    DBESifVrst->SetMaxLength(3);
    DBESifVrst->Tag = 2;
    SpeedButton2 = DugmeIzbora(this, p, "Izbor iz šifarnika vrsta naknade", LijevoTroskova + 51, 40, 2, "SpeedButton2");
    // The widths are chosen so that the right edges meet: 130 + 76 + 330 = 536 here, 130 + 136 +
    // 270 for the person's name and 130 + 406 for the description. Change them together.
    Edit1 = naziv(this, p, "Edit1", LijevoTroskova + 76, 40, 330);
    NovaLabela(this, p, "Datum isplate *", 8, 71, LijevoTroskova - 12);
    DBEDatIsplate = NoviDatum(this, p, "DBEDatIsplate", DSOstTrosk, "TRO_DATUM", LijevoTroskova, 68, 3);
    SpeedButton3 = DugmeIzbora(this, p, "Kalendar", LijevoTroskova + 85, 68, 3, "SpeedButton3");
    DBEIznos = polje("Iznos naknade *", "DBEIznos", "TRO_IZNOS", 96, 130);
    DBEIznos->SetMaxLength(13);
    DBEdit6 = polje("Tekstualni opis", "DBEdit6", "tro_opis", 124, 406);
    DBEdit6->SetMaxLength(200);

    // The table shares the data source with the fields, so the row selected here is the one shown
    // on the first page.
    DBGrid1 = NovaTabela(this, TabSheet2, DSOstTrosk,
                         {{"OSIGURANICI_OSIG_ID", "Osiguranik", 100},
                          {"VRSTETROSKOVA_TROV_ID", "Vrsta naknade", 80},
                          {"TRO_DATUM", "Datum isplate", 80},
                          {"TRO_IZNOS", "Iznos naknade", 100},
                          {"tro_opis", "Opis", 160}});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetColor(SivaPozadina);
}

void TOstTrosForm::povezi()
{
    OnCreate = [this](TObject *s) { FormCreate(s); };
    DSOstTrosk->OnStateChange = [this](TObject *s) { DSOstTroskStateChange(s); };
    JMBGOsiguranika->OnChange = [this](TObject *s) { JMBGOsiguranikaChange(s); };
    DBESifVrst->OnChange = [this](TObject *s) { DBESifVrstChange(s); };
    SpdBtnJMBG->OnClick = [this](TObject *s) { SpdBtnJMBGClick(s); };
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject *s) { SpeedButton3Click(s); };
    FSDBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { FSDBNavigator1BeforeAction(s, b); };
    FSDBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { FSDBNavigator1Click(s, b); };
    DBEIznos->OnKeyPress = [this](TObject *s, char16_t &k) { DBEIznosKeyPress(s, k); };
}

TDataSet *TOstTrosForm::troskovi() const { return DMFinance->QueryOstTrosk; }

// --- life -------------------------------------------------------------------------------------

void TOstTrosForm::FormCreate(TObject *)
{
    SetMinTrackSize(544, 272);
    // DataModule1 is tested before its connection is asked for, so the window can also open
    // without either; it then just shows no rows.
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected())
        troskovi()->Open();
    // No state change need have happened when the query was not opened, so the picture is set by
    // hand.
    DSOstTroskStateChange(DSOstTrosk);
}

void TOstTrosForm::DSOstTroskStateChange(TObject *) { PokaziStanje(ImageStanje, troskovi()); }

// --- names beside the codes -------------------------------------------------------------------

void TOstTrosForm::JMBGOsiguranikaChange(TObject *)
{
    String ime;
    try {
        // The lookup also gets the mode derived from the query's state, so it can tell a row being
        // entered from one being viewed.
        VratiImeOsiguranika(JMBGOsiguranika->Text(), ModRada(troskovi()), ime);
    } catch (const Exception &) {
        ime = String();  // an unknown person shows no name, which the check refuses
    }
    Edit3->SetText(ime);
}

// A code that names no kind shows no name, which the check refuses.
void TOstTrosForm::DBESifVrstChange(TObject *)
{
    String opis;
    ProcitajNazive(DMMedEvid->QueryVrstaNaknade, {UcitajJezik(), DBESifVrst->Text()}, {{"opis_troska", &opis}});
    Edit1->SetText(opis);
}

// --- picks ------------------------------------------------------------------------------------

bool TOstTrosForm::izbor(const std::function<bool()> &izbor)
{
    // Outside entry the pick does not even open, and false is returned. The callers write to the
    // row only on true, so a cancelled pick leaves the old value.
    return uUnosu(troskovi()) && isticanje_->UzIzbor(izbor);
}

void TOstTrosForm::SpdBtnJMBGClick(TObject *)
{
    String jmbg, mod, ime, prezime;
    // The field is set and not the box: the bound box follows it, and its change handler then
    // finds the name. The other values returned by the pick are not needed.
    if (izbor([&] { return OsiguraniciIzbor(jmbg, mod, ime, prezime); }))
        troskovi()->FieldByName("OSIGURANICI_OSIG_ID")->SetAsString(jmbg);
}

void TOstTrosForm::SpeedButton2Click(TObject *)
{
    int vrsta = 0;
    String bosanski, hrvatski;
    TDateTime promjena;
    if (izbor([&] { return VrsteTroskovaIzbor(vrsta, bosanski, hrvatski, promjena); }))
        troskovi()->FieldByName("VRSTETROSKOVA_TROV_ID")->SetAsInteger(vrsta);
}

void TOstTrosForm::SpeedButton3Click(TObject *)
{
    // Starts from the typed text and not from the field, which may still hold the earlier date.
    TDateTime datum = PretvoriUDatum(DBEDatIsplate->Text());
    if (izbor([&] { return IzaberiDatum(datum); }))
        troskovi()->FieldByName("TRO_DATUM")->SetAsDateTime(datum);
}

void TOstTrosForm::DBEIznosKeyPress(TObject *, char16_t &Key) { ZnakIznosa(DBEIznos->Text(), Key); }

// --- the navigator ----------------------------------------------------------------------------

void TOstTrosForm::FSDBNavigator1Click(TObject *, TNavigateBtn Button)
{
    // The boxes and pick buttons are on the first page, and CheckFields focuses them there when it
    // refuses a row, so entry must not begin with the table in front.
    if (Button == nbInsert || Button == nbEdit)
        PageControl1->SetActivePage(TabSheet1);
}

// Only Post is the window's own: the checked row saved with its key, the navigator's post then
// not carried out.
void TOstTrosForm::FSDBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    if (Button != nbPost)
        return;
    snimi();
    // The abort comes after a refused save as well as after a successful one. Without it the
    // navigator would go on to its own post, past the checks or a second time.
    Abort();
}

void TOstTrosForm::snimi()
{
    TDataSet *t = troskovi();
    // CheckFields also writes the boxes into the row, so it must run before the key and the stamps
    // are set and the row is posted.
    if (!CheckFields())
        return;
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        // Only a new row takes a number from the sequence; an edited one keeps its TRO_ID. A
        // number taken for a save that then fails is not given back, so the keys may have gaps.
        if (t->State() == dsInsert)
            t->FieldByName("TRO_ID")->SetAsFloat(OCISequence1->GetNextValue());
        OCISequence1->Refresh();
        // The time, the user and status 1 are written at every save, so after an edit the row
        // shows who saved it last and not who entered it.
        t->FieldByName("SYSDATUM")->SetAsDateTime(Now());
        t->FieldByName("Korisnik")->SetAsString(KorisnickoIme);
        t->FieldByName("tro_status")->SetAsInteger(1);
        t->Post();
        transakcija.Potvrdi();
    } catch (const EOCINativeError &e) {
        // Errors from the database go through the shared message for refused saves, which gets the
        // text for a duplicate key.
        PrikaziOdbijenoSnimanje(e, "Dupli ključ kod unosa ostalih troškova !! ", t);
    } catch (const EAbort &) {
        // EAbort derives from Exception, so it must be caught first; otherwise a silent abort
        // would appear as an error message.
        throw;
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}

bool TOstTrosForm::CheckFields()
{
    TDataSet *t = troskovi();
    try {
        // The boxes are written to the row first because the date and the amount are tested below
        // through their fields and not through the text on screen.
        t->UpdateRecord();
    } catch (const Exception &) {
        // the checks below tell what is wrong
    }
    // The order of this list is the order in which missing fields are told: all are evaluated at
    // once, but the loop stops at the first empty one.
    const struct {
        TWinControl *Polje;
        bool Prazno;
        const char *Naziv;
    } obavezna[] = {
        {JMBGOsiguranika, prazno(JMBGOsiguranika->Text()), "JMBG"},
        {DBESifVrst, prazno(DBESifVrst->Text()), "ŠIFRA VRSTE TROŠKA"},
        {DBEDatIsplate, t->FieldByName("TRO_DATUM")->IsNull(), "DATUM ISPLATE"},
        {DBEIznos, prazno(DBEIznos->Text()), "IZNOS NAKNADE"},
    };
    for (const auto &o : obavezna)
        if (o.Prazno)
            return Odbij(o.Polje, moraImatiVrijednost(o.Naziv));
    // Reached only when both codes are filled in, so an empty name here means that the lookup
    // found nothing for the code.
    if (Edit3->Text().IsEmpty())
        return Odbij(JMBGOsiguranika, nijeValidna("JMBG"));
    if (Edit1->Text().IsEmpty())
        return Odbij(DBESifVrst, nijeValidna("ŠIFRA VRSTE POMOĆI"));
    // The limit itself is allowed: 1000000000000 just fits the box's 13 characters and passes,
    // while 1000000000001 is refused.
    if (t->FieldByName("TRO_IZNOS")->AsFloat() > NajveciIznos)
        return Odbij(DBEIznos, "Vrijednost IZNOS NAKNADE je veća od dozvoljene!");
    return true;
}
