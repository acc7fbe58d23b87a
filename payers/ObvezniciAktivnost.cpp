// The activity panel of the payer window: registration, deregistration and re-registration of
// the payer's activity periods, and the weekly hours of its insured; and the save of a payer.

#include "payers/Obveznici.h"

#include "codelists/DMObv.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/TransakcijaPrijave.h"
#include "payers/PanelPerioda.h"
#include "payers/PreregOsig.h"
#include "payers/SnimanjeObveznika.h"
#include "platform/core/formatsettings.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

namespace {

// The active period of the payer shown. The panel's date fields edit this query's current record
// directly, so its insert or edit state is also what tells whether an entry is open.
TOCIQuery *Periodi() { return DMObv->AktivnoTrajObvQuery; }

// Reads the current record and not the date box; after typing, UpdateRecord has to run first or
// the old date is returned.
TDateTime datumPerioda(const char *polje) { return Periodi()->FieldByName(polje)->AsDateTime(); }

// The values of a re-registered payer that the new record takes over, and those that an
// unchanged number puts into the existing payer.
const std::vector<const char *> PoljaPreregistracije = {
    "OBV_ID",     "OBV_RB",         "OBV_NAZIV",          "OBV_SKRN",        "OBV_ULICAIBR",
    "ZIP_ZIP_ID", "DRZAVE_DRZ_ID",  "DJELATNOSTI_DJE_ID", "VRSTEOBV_VOB_ID", "ORGJEDINICE_ORGJED_ID",
    "OBV_ZIRORN", "OBV_IMAPROMJENE"};

// Copies the values out of the record, so they survive an Insert or a Cancel on the same data set.
// Starting at 0 takes all twelve columns; starting at 1 leaves out OBV_ID, which must therefore
// stay first in the list.
std::vector<Variant> vrijednosti(TDataSet *d, size_t od)
{
    std::vector<Variant> v;
    for (size_t i = od; i < PoljaPreregistracije.size(); ++i)
        v.push_back(d->FieldByName(PoljaPreregistracije[i])->Value());
    return v;
}

// The counterpart of vrijednosti and to be called with the same start: with od = 1, v[0] goes to
// OBV_RB. The data set must be in insert or edit state.
void upisi(TDataSet *d, size_t od, const std::vector<Variant> &v)
{
    for (size_t i = od; i < PoljaPreregistracije.size(); ++i)
        d->FieldByName(PoljaPreregistracije[i])->SetValue(v[i - od]);
}

TBitBtn *dugmeAktivnosti(TComponent *owner, TWinControl *parent, const String &ime, const String &natpis, int left)
{
    TBitBtn *b = NovoDugme(owner, parent, natpis, left);
    b->SetName(ime);
    return b;
}

}  // namespace

void TObvezniciForm::gradiAktivnost()
{
    AktivnostPanel = NoviPanel(this, this, alClient, 0);
    AktivnostPanel->SetBevelOuter(bvNone);
    bitbtnPrijava = dugmeAktivnosti(this, AktivnostPanel, "bitbtnPrijava", "&Prijava", 8);
    bitbtnOdjava = dugmeAktivnosti(this, AktivnostPanel, "bitbtnOdjava", "&Odjava", 104);
    bitbtnPreregistracija = dugmeAktivnosti(this, AktivnostPanel, "bitbtnPreregistracija", "P&rereg.", 200);
    bitbtnPromRadVr = dugmeAktivnosti(this, AktivnostPanel, "bitbtnPromRadVr", "Prom.rad.vr.", 296);
    lblNijePrijavljen = new TLabel(this);
    lblNijePrijavljen->SetName("lblNijePrijavljen");
    lblNijePrijavljen->SetParent(AktivnostPanel);
    lblNijePrijavljen->SetBounds(400, 10, 220, 16);
    lblNijePrijavljen->SetCaption("Obveznik nije prijavljen !");
    lblNijePrijavljen->Font()->SetColor(clRed);
    lblNijePrijavljen->Font()->SetStyle({fsBold});

    // The panel's parts are built elsewhere and returned as a set of pointers; the members
    // assigned below are second names for the same controls, kept for the handlers.
    period_ = NoviPanelPerioda(
        this, AktivnostPanel, 36, DSTrajanje, [this] { return PanelSeUredjuje(); }, Date);
    const TPanelPerioda &p = period_;
    PrijavaPanel = p.PrijavaPanel;
    lblDatumPrijave = p.lblDatumPrijave;
    dbeDatumPrijave = p.dbeDatumPrijave;
    spbtnDatumPrijave = p.spbtnDatumPrijave;
    lblPocRada = p.lblPocRada;
    dbePocRada = p.dbePocRada;
    spbtnPocRada = p.spbtnPocRada;
    PrihvatPrijavePanel = p.PrihvatPrijavePanel;
    spbtnOK = p.spbtnOK;
    spbtnCancel = p.spbtnCancel;
    PrihvatOdjavePanel = p.PrihvatOdjavePanel;
    spbtnOK2 = p.spbtnOK2;
    BitBtn2 = p.BitBtn2;

    // Hidden until FormCreate has read the operator's rights, which decide whether these buttons
    // are shown at all.
    for (TBitBtn *b : {bitbtnPrijava, bitbtnOdjava, bitbtnPreregistracija, bitbtnPromRadVr})
        b->SetVisible(false);
    PrijavaPanel->SetVisible(false);
    bitbtnPrijava->OnClick = [this](TObject *s) { bitbtnPrijavaClick(s); };
    bitbtnOdjava->OnClick = [this](TObject *s) { bitbtnOdjavaClick(s); };
    bitbtnPreregistracija->OnClick = [this](TObject *s) { bitbtnPreregistracijaClick(s); };
    bitbtnPromRadVr->OnClick = [this](TObject *s) { bitbtnPromRadVrClick(s); };
    spbtnOK->OnClick = [this](TObject *s) { spbtnOKClick(s); };
    spbtnOK2->OnClick = [this](TObject *s) { spbtnOK2Click(s); };
    spbtnCancel->OnClick = [this](TObject *s) { spbtnCancelClick(s); };
    // Giving up a registration and giving up a deregistration are the same step, so both cancel
    // buttons share one handler.
    BitBtn2->OnClick = [this](TObject *s) { spbtnCancelClick(s); };
}

// Taken from the query's state rather than from a flag or Rezim, which keeps its value after an
// entry is closed.
bool TObvezniciForm::PanelSeUredjuje() const { return uUnosu(Periodi()); }

// Runs on the period source's data and state events as well as by direct call, so it only reads
// the queries. Browsing a payer with an active period enables all but registration; without one,
// registration alone is enabled and the red notice appears. While either record is being entered,
// all four buttons are off.
void TObvezniciForm::StanjeDugmadiAktivnosti()
{
    TDataSet *p = Periodi();
    const bool uredjuje = PanelSeUredjuje();
    const bool prijavljen = !uredjuje && p->Active() && !p->IsEmpty();
    const bool pregled = !uUnosu(Obveznici()) && !uredjuje;
    bitbtnPrijava->SetEnabled(pregled && !prijavljen);
    for (TBitBtn *b : {bitbtnOdjava, bitbtnPreregistracija, bitbtnPromRadVr})
        b->SetEnabled(pregled && prijavljen);
    // An open period entry keeps the panel visible even in a re-registration, where the payer is
    // being entered too; a plain payer entry hides it.
    PrijavaPanel->SetVisible(uredjuje || (pregled && prijavljen));
    lblNijePrijavljen->SetVisible(pregled && !prijavljen);
}

// The date fields' labels and columns for the action.
void TObvezniciForm::vezi(TRezimRada rezim)
{
    struct Veza {
        const char *Labela1, *Kolona1, *Labela2, *Kolona2;
    };
    static const Veza prijava{"Datum prijave *", "TRA_OBV_PRIJAVADATUM", "Početak rada *", "TRA_OBV_POCDATUM"};
    static const Veza odjava{"Datum odjave *", "TRA_OBV_ODJAVADATUM", "Kraj rada *", "TRA_OBV_KRAJDATUM"};
    // A re-registration types into the old period's closing columns: TRA_OBV_KRAJDATUM temporarily
    // holds the start of the new period. preregistracija later turns it into the day before, so
    // until then this column must not be read as an end date.
    static const Veza prereg{"Datum prereg. *", "TRA_OBV_ODJAVADATUM", "Početak rada *", "TRA_OBV_KRAJDATUM"};
    // Any mode without a binding of its own, rrNista included, falls back to the registration
    // columns, which is how a closed panel shows the period.
    const Veza &v = rezim == rrOdjava ? odjava : rezim == rrPreregistracija ? prereg : prijava;
    period_.Vezi(v.Labela1, v.Kolona1, v.Labela2, v.Kolona2);
}

// Expects the period to be in insert or edit state already; its callers do that just before.
void TObvezniciForm::zapocniUnosPerioda(TDateTime datum)
{
    OmoguciUredjivanje(this, DSTrajanje);
    period_.ZapocniUnos(datum);
}

// The start of an action on the payer shown: the panel with the action's accept, the payer
// fields read-only, the picks and the accounts off; false when there is nothing to act on.
bool TObvezniciForm::zapocni(TRezimRada rezim)
{
    TDataSet *d = Obveznici();
    // A registration creates the period, whereas the other actions change one and are pointless
    // without it.
    const bool trebaPeriod = rezim != rrPrijava;
    if (uUnosu(d) || d->IsEmpty() || !Periodi()->Active() || (trebaPeriod && Periodi()->IsEmpty()))
        return false;
    // Set before the payer record is touched: the re-registration's Insert runs
    // DSObvezniciStateChange, which looks at Rezim to decide whether the number can be typed.
    Rezim = rezim;
    // Kept apart from the record, since a re-registration may type a new number while the old
    // payer still has to be closed under this one.
    PocetniBroj = d->FieldByName("OBV_ID")->AsString();
    PrijavaPanel->Show();
    // A re-registration shows neither accept panel, because it is accepted with the payer
    // navigator's Post.
    PrihvatPrijavePanel->SetVisible(rezim == rrPrijava);
    PrihvatOdjavePanel->SetVisible(rezim == rrOdjava);
    // In a re-registration the payer's fields stay open, as the new data are typed there.
    if (rezim != rrPreregistracija) {
        OnemoguciUredjivanje(this, DSObveznici);
        // the navigator stays at hand: any of its buttons closes the entry (DBNavigator1BeforeAction)
        DBNavigator1->SetEnabled(true);
        SpeedButton4->SetEnabled(false);
        SpeedButton16->SetEnabled(false);
    }
    vezi(rezim);
    return true;
}

void TObvezniciForm::bitbtnPrijavaClick(TObject *)
{
    if (!zapocni(rrPrijava))
        return;
    // An inserted row stands for the new period; it reaches the database only when spbtnOKClick
    // posts it.
    Periodi()->Insert();
    zapocniUnosPerioda(Date());
}

void TObvezniciForm::bitbtnOdjavaClick(TObject *)
{
    if (!zapocni(rrOdjava))
        return;
    Periodi()->First();
    // A deregistration adds no row: the active period is opened for editing and gets its closing
    // dates.
    Periodi()->Edit();
    zapocniUnosPerioda(Date());
}

void TObvezniciForm::bitbtnPreregistracijaClick(TObject *)
{
    TDataSet *d = Obveznici();
    if (!zapocni(rrPreregistracija))
        return;
    d->DisableControls();
    try {
        // Read before the Insert, after which the fields belong to the new blank record.
        const std::vector<Variant> stare = vrijednosti(d, 0);
        d->Insert();
        upisi(d, 0, stare);
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->EnableControls();
    // From here two records are in entry at once: a new payer prefilled from the old one, and the
    // old period. DBNavigator1BeforeAction lets its buttons through for this mode so that they end
    // together.
    Periodi()->First();
    Periodi()->Edit();
    // The server's date is proposed because provjeraPreregistracije measures the date against the
    // server's clock, from which the workstation's may differ.
    zapocniUnosPerioda(DatumServera());
}

void TObvezniciForm::spbtnCancelClick(TObject *) { InicijalizujPanelZaPrijavu(); }

// Brings the panel back to rest after a dropped entry, a failed accept and a successful one alike.
// It discards an unposted period and rereads the stored one. Rezim is left as it was, so the
// accept handlers also ask whether an entry is still open.
void TObvezniciForm::InicijalizujPanelZaPrijavu()
{
    PrihvatPrijavePanel->Hide();
    PrihvatOdjavePanel->Hide();
    TOCIQuery *p = Periodi();
    if (p->Active())
        p->Cancel();
    // Binds the date boxes back to the registration columns, as they may still point to the
    // closing ones.
    vezi(rrNista);
    OnemoguciUredjivanje(this, DSTrajanje);
    TDataSet *d = Obveznici();
    // The period is reread for the payer now shown, so a posted or rolled-back change is replaced
    // by what the database returns. A payer still in entry is skipped, as its number may not be
    // stored yet.
    if (d->Active() && !uUnosu(d) && !d->IsEmpty()) {
        p->Close();
        p->ParamByName("PAROBVID")->SetAsString(d->FieldByName("OBV_ID")->AsString());
        p->Open();
    }
    DBNavigator1->SetEnabled(true);
    SpeedButton4->SetEnabled(!uUnosu(d));
    SpeedButton16->SetEnabled(!uUnosu(d) && pravoUnosa_);
    StanjeDugmadiAktivnosti();
}

// --- registration -------------------------------------------------------------------------------

void TObvezniciForm::spbtnOKClick(TObject *)
{
    // Rezim alone is not enough: it keeps its value after an entry is dropped, when there is no
    // record left to post.
    if (Rezim != rrPrijava || !PanelSeUredjuje())
        return;
    // Moves what was typed in the date boxes into the record, so the comparison below sees it even
    // if the focus never left the box.
    Periodi()->UpdateRecord();
    // Work started on the 10th and registered on the 12th is accepted, as is the same day for
    // both; the other way round the entry is dropped and has to be started again.
    if (datumPerioda("TRA_OBV_POCDATUM") > datumPerioda("TRA_OBV_PRIJAVADATUM")) {
        InicijalizujPanelZaPrijavu();
        MessageDlg("Datum prijave mora biti veći ili jednak datumu početka rada.", mtError, {mbOK});
        return;
    }
    std::optional<TPonovnaPrijava> ponuda;
    std::vector<String> upozorenja;
    try {
        // The transaction object lives inside the try block, so it is destroyed before the catch
        // block runs. That ordering is what puts the messages after the rollback.
        TJednaTransakcija transakcija(DMObv->TMObveznici);
        prihvatPrijave(ponuda, upozorenja);
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        // What was collected describes work that has been undone, so neither the offer nor the
        // warnings may outlive the failure.
        ponuda.reset();
        upozorenja.clear();
        InicijalizujPanelZaPrijavu();
        PrikaziGreskuPrijave(e);
        ZapisiGreskuULog(Jedinica, "spbtnOKClick", e.Message, "OBV_ID = " + PocetniBroj);
        return;
    }
    InicijalizujPanelZaPrijavu();
    for (const String &u : upozorenja)
        MessageDlg(u, mtWarning, {mbOK});
    ponudiPonovnuPrijavu(ponuda);
}

// Posts the new period inside the caller's transaction; both a plain registration and the last
// step of a re-registration come here. The caller must have a period in insert state with its
// dates filled in, as this adds the payer, the operator and the time.
void TObvezniciForm::prihvatPrijave(std::optional<TPonovnaPrijava> &ponuda, std::vector<String> &upozorenja)
{
    TDataSet *d = Obveznici();
    TOCIQuery *p = Periodi();
    PrihvaceniBroj = d->FieldByName("OBV_ID")->AsString();
    // the key is drawn from the periods' sequence by the database, never max + 1
    p->FieldByName("TRA_OBV_ID")->SetRequired(false);
    p->FieldByName("OBVEZNICI_OBV_ID")->SetAsString(PrihvaceniBroj);
    p->FieldByName("TRA_OBV_RB")->SetAsString(d->FieldByName("OBV_RB")->AsString());
    p->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    p->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    try {
        p->Post();
    } catch (const Exception &e) {
        // ORA-00001 is Oracle's unique constraint violation and gets its own message; other
        // failures fall through to the general one.
        if (OracleGreska(e, "ORA-00001"))
            PrijaviGreskuPrijave("Obveznik ima prijavu od istog datuma !!");
        PonoviGreskuPrijave("Obveznik nije prijavljen !", String());
    }
    azurirajMZZOStatus(PrihvaceniBroj, "0", upozorenja);
    TOCIQuery *zavrseni = DMObv->ZadnjaPrijavaObveznika;
    zavrseni->Close();
    // Looks under the starting number. In a plain registration it equals the new one, but after a
    // change of number the ended period, and the insured on its list, belong to the old payer.
    zavrseni->ParamByName("parOBVID")->SetAsString(PocetniBroj);
    zavrseni->Open();
    // With no ended period the offer stays empty, and ponudiPonovnuPrijavu then does nothing.
    if (!zavrseni->IsEmpty())
        ponuda = TPonovnaPrijava{PocetniBroj, PrihvaceniBroj, zavrseni->FieldByName("TRA_OBV_KRAJDATUM")->AsDateTime(),
                                 zavrseni->FieldByName("TRA_OBV_ODJAVADATUM")->AsDateTime()};
    zavrseni->Close();
}

// A failure is told once the action is done; the action goes on.
void TObvezniciForm::azurirajMZZOStatus(const String &obveznik, const String &vrijednost,
                                        std::vector<String> &upozorenja)
{
    // The exception stops here on purpose. Oracle undoes a failed statement on its own, so the
    // period posted earlier in the transaction still stands and can be committed.
    try {
        TOCIQuery *q = DMObv->UpdateMZZOStatus;
        q->ParamByName("mzzo")->SetAsString(vrijednost);
        q->ParamByName("obvid")->SetAsString(obveznik);
        q->ExecSQL();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "AzurirajMZZOStatus", e.Message, "OBV_ID = " + obveznik);
        upozorenja.push_back("Status MZZO nije promijenjen !");
    }
}

// After the commit, in a transaction of its own: the insured of the ended period, registered again.
void TObvezniciForm::ponudiPonovnuPrijavu(const std::optional<TPonovnaPrijava> &ponuda)
{
    if (ponuda)
        PrikaziPonovnuPrijavu(ponuda->ListaniObveznik, ponuda->NoviObveznik, ponuda->Kraj, ponuda->Odjava);
}

// --- deregistration -----------------------------------------------------------------------------

bool TObvezniciForm::datumiOdjaveIspravni()
{
    // Equal dates pass, giving a period of one day: a start on 5 May may end on 5 May but not on 4
    // May.
    if (datumPerioda("TRA_OBV_KRAJDATUM") >= datumPerioda("TRA_OBV_POCDATUM"))
        return true;
    MessageDlg("Datum početka rada ne smije biti veći od datuma kraja rada.", mtError, {mbOK});
    return false;
}

void TObvezniciForm::spbtnOK2Click(TObject *)
{
    if (Rezim != rrOdjava || !PanelSeUredjuje())
        return;
    Periodi()->UpdateRecord();
    // The dates are checked before the question is asked, so the clerk does not confirm a
    // deregistration that cannot be accepted.
    if (!datumiOdjaveIspravni()) {
        InicijalizujPanelZaPrijavu();
        return;
    }
    // Asked before the transaction begins, so no rows are locked while the clerk decides. Any
    // answer but Yes, closing the dialog included, drops the entry.
    if (MessageDlg(pitanjeOdjave(), mtWarning, {mbYes, mbNo}) != mrYes) {
        InicijalizujPanelZaPrijavu();
        return;
    }
    try {
        TJednaTransakcija transakcija(DMObv->TMObveznici);
        prihvatOdjave();
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        InicijalizujPanelZaPrijavu();
        PrikaziGreskuPrijave(e);
        ZapisiGreskuULog(Jedinica, "spbtnOK2Click", e.Message, "OBV_ID = " + PocetniBroj);
        return;
    }
    InicijalizujPanelZaPrijavu();
}

// What the clerk is asked before a deregistration. The reads never stop it: a failed one leaves
// no insured, or no payment.
String TObvezniciForm::pitanjeOdjave()
{
    const String kraj = "\r\n";
    // Remains 0 if the count cannot be read; the failure goes to the log and the question is still
    // asked.
    int broj = 0;
    try {
        TOCIQuery *q = DMObv->BrojPrijavljenihOsiguranikaQuery;
        q->Close();
        q->ParamByName("parOBVID")->SetAsString(PocetniBroj);
        q->Open();
        broj = q->FieldByName("brojosiguranika")->AsInteger();
        q->Close();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "PrihvatOdjaveObveznika", e.Message, "BrojPrijavljenihOsiguranikaQuery");
    }
    String uplata;
    try {
        TOCIQuery *q = DMObv->DatumZadnjeUplateDoprinosaQuery;
        q->Close();
        q->ParamByName("OBVID")->SetAsString(PocetniBroj);
        q->Open();
        const TDateTime datum = q->FieldByName("zadnjidatumuplate")->AsDateTime();
        q->Close();
        // A last payment dated 1 January 1900 or earlier counts as none; uplata stays empty and
        // the fallback line below is used.
        if (datum > EncodeDate(1900, 1, 1)) {
            TOCIQuery *iznos = DMObv->IznosZadnjeUplateQuery;
            TOCIQuery *period = DMObv->PeriodZadnjeUplateQuery;
            for (TOCIQuery *u : {iznos, period}) {
                u->Close();
                u->ParamByName("OBVID")->SetAsString(PocetniBroj);
                u->ParamByName("PARDATUM")->SetAsDateTime(datum);
                u->Open();
            }
            uplata = "Datum zadnje uplate doprinosa\t: " + DateToStr(datum) + kraj +
                     "Period zadnje uplate doprinosa\t: od " + period->FieldByName("periodod")->AsString() + " do " +
                     period->FieldByName("perioddo")->AsString() + kraj +
                     "Iznos zadnje uplate doprinosa\t: " + iznos->FieldByName("iznoszadnjeuplate")->AsString() + kraj;
            iznos->Close();
            period->Close();
        }
    } catch (const Exception &e) {
        // Clears the text so that the question shows either the complete payment details or the
        // line saying there are none.
        uplata = String();
        ZapisiGreskuULog(Jedinica, "PrihvatOdjaveObveznika", e.Message, "DatumZadnjeUplateDoprinosaQuery");
    }
    if (uplata.IsEmpty())
        uplata = "Nema podataka o uplatama doprinosa za obveznika." + kraj;
    return "Broj prijavljenih osiguranika  : " + IntToStr(broj) + kraj + uplata + kraj + "Želite li nastaviti?";
}

// Closes the period and ends every registration of the payer's insured in force, with the
// period's end of work; the persons' statuses and journal stay as they are.
void TObvezniciForm::prihvatOdjave()
{
    // Shared by the deregistration and the re-registration, which has set the end date to the day
    // before the new start by then. The post and the update share one try block, so a failure of
    // either leaves the caller's transaction uncommitted.
    TOCIQuery *p = Periodi();
    try {
        p->Post();
        TOCIQuery *q = DMObv->OdjaviOsiguranikeZaObveznika;
        // Read from the period after its post, so the insured get the same two dates as the
        // payer's own record.
        q->ParamByName("kraj")->SetAsDateTime(datumPerioda("TRA_OBV_KRAJDATUM"));
        q->ParamByName("odjavadatum")->SetAsDateTime(datumPerioda("TRA_OBV_ODJAVADATUM"));
        q->ParamByName("korisnik")->SetAsString(KorisnickoIme);
        q->ParamByName("datumpromjene")->SetAsDateTime(DatumServera());
        // The starting number, because in a re-registration the payer record may already carry the
        // new one, while these registrations belong to the old.
        q->ParamByName("parobvid")->SetAsString(PocetniBroj);
        q->ExecSQL();
    } catch (const Exception &) {
        PonoviGreskuPrijave("Odjava obveznika " + PocetniBroj + " nije izvršena !!", String());
    }
}

// --- re-registration ----------------------------------------------------------------------------

// The period checks of a re-registration's save, before anything is written.
bool TObvezniciForm::provjeraPreregistracije()
{
    Periodi()->UpdateRecord();
    // Under the re-registration's binding the closing columns hold the new dates:
    // TRA_OBV_ODJAVADATUM the re-registration date and TRA_OBV_KRAJDATUM the new start of work.
    const TDateTime datumPrereg = datumPerioda("TRA_OBV_ODJAVADATUM");
    const TDateTime noviPocetak = datumPerioda("TRA_OBV_KRAJDATUM");
    const TDateTime stariPocetak = datumPerioda("TRA_OBV_POCDATUM");
    auto nijeValidan = [](TWinControl *polje, const char *naziv) {
        if (polje->CanFocus())
            polje->SetFocus();
        MessageDlg(Format("Datum koji se unijeli u polju %s nije validan!", {String(naziv)}), mtError, {mbOK});
        return false;
    };
    // The dates must run old start, new start, re-registration date, server's date, with equal
    // neighbours allowed. Old start 1 January, new start 1 March and re-registration on 5 March
    // pass on 6 March. Unlike in a registration, a refusal keeps the entry open, as the caller
    // merely aborts.
    if (noviPocetak > datumPrereg)
        return nijeValidan(dbePocRada, "POČETAK RADA");
    if (datumPrereg > DatumServera())
        return nijeValidan(dbeDatumPrijave, "DATUM PREREG.");
    if (noviPocetak < stariPocetak) {
        MessageDlg("Datum kraja rada mora biti veći od datuma početka rada.", mtError, {mbOK});
        return false;
    }
    return true;
}

// An unchanged number changes the existing payer instead of adding a second one.
void TObvezniciForm::prihvatiPreregistracijuObveznika()
{
    TDataSet *d = Obveznici();
    // The number may still be only in the edit box, and the comparison below needs it in the
    // record.
    d->UpdateRecord();
    // With a different number the record stays an insert, and the save adds a second payer.
    if (d->State() != dsInsert || d->FieldByName("OBV_ID")->AsString() != PocetniBroj)
        return;
    // Taken before Cancel, which throws the inserted record away and returns to the existing
    // payer. The number is skipped because it is the one thing that has not changed.
    const std::vector<Variant> nove = vrijednosti(d, 1);
    d->Cancel();
    d->Edit();
    upisi(d, 1, nove);
}

// After the payer is saved: the old period closed the day before the new start, its insured
// deregistered, the flags of a new number, the journal row, and the new period. A new start on
// the old period's own start leaves no day for the old period: the payer stays saved and the
// periods as they were.
void TObvezniciForm::preregistracija(std::optional<TPonovnaPrijava> &ponuda, std::vector<String> &upozorenja)
{
    TOCIQuery *p = Periodi();
    // Both dates are saved in variables first, because the next step overwrites one of the columns
    // they come from.
    const TDateTime datumPrereg = datumPerioda("TRA_OBV_ODJAVADATUM");
    const TDateTime noviPocetak = datumPerioda("TRA_OBV_KRAJDATUM");
    // A new start on 15 May closes the old period on 14 May, so the two neither overlap nor leave
    // a gap.
    p->FieldByName("TRA_OBV_KRAJDATUM")->SetAsDateTime(noviPocetak - 1);
    // Fails when the new start equals the old one, since the end then falls a day before the
    // beginning. Returning normally, without a throw, lets snimi commit the payer.
    if (!datumiOdjaveIspravni()) {
        InicijalizujPanelZaPrijavu();
        return;
    }
    prihvatOdjave();
    // With an unchanged number there is one payer, and its status must not be switched off.
    // Otherwise the old payer gets status 0 and the new one the mark for changes; a failure of
    // either is logged and does not stop the re-registration.
    if (PrihvaceniBroj != PocetniBroj) {
        for (auto [upit, parametar, obveznik, vrijednost] :
             {std::tuple{DMObv->PostaviStatusObveznika, "status", PocetniBroj, "0"},
              std::tuple{DMObv->PostaviImaPromjeneStatus, "imapromjene", PrihvaceniBroj, "1"}}) {
            try {
                upit->ParamByName(parametar)->SetAsString(vrijednost);
                upit->ParamByName("obveznik")->SetAsString(obveznik);
                upit->ExecSQL();
            } catch (const Exception &e) {
                ZapisiGreskuULog(Jedinica, "PrihvatiPreregistracijuObveznika", e.Message, upit->Name());
            }
        }
    }
    DMPromjeneOsigLica->ZapamtiPromjenuObveznika(PocetniBroj, PrihvaceniBroj, String(), 11, String(), noviPocetak - 1);
    // The old period was posted by prihvatOdjave, so the same query can now take the new row. The
    // dates kept above go into the opening columns this time.
    p->Insert();
    p->FieldByName("TRA_OBV_POCDATUM")->SetAsDateTime(noviPocetak);
    p->FieldByName("TRA_OBV_PRIJAVADATUM")->SetAsDateTime(datumPrereg);
    // It finds the period closed a moment ago, since it reads in the same transaction, and so
    // fills the offer for that period's insured.
    prihvatPrijave(ponuda, upozorenja);
}

// --- the save of a payer --------------------------------------------------------------------------

void TObvezniciForm::snimi(TNavigateBtn Button)
{
    TDataSet *d = Obveznici();
    // Remembered because Rezim is reset further down while the mode is still needed.
    const bool jePreregistracija = Rezim == rrPreregistracija;
    std::optional<TPonovnaPrijava> ponuda;
    std::vector<String> upozorenja;
    bool upisan = false;  // the payer's row reached the database; a rollback undoes it
    try {
        TTransakcijaPrijave transakcija(DMObv->TMObveznici, DMPromjeneOsigLica);
        // Must precede the save: it decides whether the record is stored as a new payer or as a
        // change of the existing one.
        if (jePreregistracija)
            prihvatiPreregistracijuObveznika();
        SnimiObveznika(d, TBrojPrijave::IzSloga, upisan);
        // Nothing was written, so the record is taken out of entry; the steps that follow expect
        // the payer to be at rest.
        if (!upisan)
            d->Cancel();
        PrihvaceniBroj = d->FieldByName("OBV_ID")->AsString();
        if (jePreregistracija)
            preregistracija(ponuda, upozorenja);
        transakcija.Potvrdi();
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        const String broj = d->FieldByName("OBV_ID")->AsString();
        ZapisiGreskuULog(Jedinica, "DBNavigator1BeforeAction", e.Message, "OBV_ID = " + broj);
        // If the row was written, the data set shows it as saved although the rollback removed it,
        // so the list is read again. If it was not, the record stays in entry and the clerk can
        // correct it.
        if (upisan) {
            // the list shows what the database holds again; the clerk starts the action anew
            if (jePreregistracija)
                InicijalizujPanelZaPrijavu();
            Rezim = rrNista;
            // After a failed re-registration the new number may not exist in the database, so the
            // list returns to the payer it started from.
            ponovoProcitajObveznike(jePreregistracija ? PocetniBroj : broj);
        }
        // Errors raised with a text for the clerk and Oracle errors other than a duplicate key go
        // to the common display; the duplicate key and whatever remains get the two messages
        // below.
        if (dynamic_cast<const EGreskaPrijave *>(&e) || (OracleGreska(e, "ORA-") && !OracleGreska(e, "ORA-00001")))
            PrikaziGreskuPrijave(e);
        else if (OracleGreska(e, "ORA-00001"))
            MessageDlg("Podatak već postoji u bazi !!", mtError, {mbOK});
        else
            MessageDlg(Format("Dodavanje podataka za obveznika %s nije izvršeno !!", {broj}), mtError, {mbOK});
        // Stops the navigator, which would otherwise go on with the pressed button, for example
        // moving to the next payer, after a failed save.
        Abort();
    }
    if (jePreregistracija)
        InicijalizujPanelZaPrijavu();
    // The call made while the record was being saved may have skipped the period because its panel
    // was still in entry, so the payer is loaded again now that it is closed.
    dbeMaticniBrojChange(this);
    Rezim = rrNista;
    for (const String &u : upozorenja)
        MessageDlg(u, mtWarning, {mbOK});
    ponudiPonovnuPrijavu(ponuda);
    if (Button == nbPost)
        Abort();  // the record is saved already
}

// Closing and reopening drops the rows held by the data set, which a rollback in the database does
// not touch. The cursor then goes back to the given number, and the controls are switched on again
// even after a failure.
void TObvezniciForm::ponovoProcitajObveznike(const String &broj)
{
    TDataSet *d = Obveznici();
    d->DisableControls();
    try {
        d->Close();
        d->Open();
        d->Locate("OBV_ID", Variant(broj), {});
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->EnableControls();
}

// --- weekly hours ---------------------------------------------------------------------------------

std::optional<double> BrojRadnihSati(const String &tekst)
{
    // 0, 37.5 and 40 are accepted; 40.25, -1 and text that is not a number give an empty result,
    // on which the caller warns and writes nothing.
    double sati = 0;
    // a negative number of hours means nothing: refused
    if (!TekstUDecimalniBroj(tekst, sati) || sati < 0 || sati > 40)
        return std::nullopt;
    return sati;
}

void TObvezniciForm::bitbtnPromRadVrClick(TObject *)
{
    TDataSet *d = Obveznici();
    if (uUnosu(d) || d->IsEmpty())
        return;
    String tekst;
    // Cancelling the input ends the action without a message; an empty text that was confirmed
    // goes on to the check below.
    if (!InputQuery("Promjena radnog vremena", "Novi broj radnih sati", tekst))
        return;
    const std::optional<double> sati = BrojRadnihSati(tekst);
    if (!sati) {
        MessageDlg("Unijeli ste vrijednost koja nije ispravna!", mtWarning, {mbOK});
        return;
    }
    if (MessageDlg("Ovim će broj radnih sati biti promijenjen\nna svim prijavama osiguranja za obveznika.\n"
                   "Jeste li sigurni da to želite uraditi?",
                   mtWarning, {mbYes, mbNo}) != mrYes)
        return;
    // Read once, so the update, the journal row and a possible log line all name the same payer.
    const String broj = d->FieldByName("OBV_ID")->AsString();
    try {
        TTransakcijaPrijave transakcija(DMObv->TMObveznici, DMPromjeneOsigLica);
        TOCIQuery *q = DMObv->PromjeniBrojRadnihSati;
        q->ParamByName("brsati")->SetAsFloat(*sati);
        q->ParamByName("obveznik")->SetAsString(broj);
        q->ExecSQL();
        // In the same transaction as the update, so hours are not changed without a journal row,
        // nor journalled without being changed. The number is written with three decimals.
        DMPromjeneOsigLica->ZapamtiPromjenuObveznika(broj, broj, "NOVI BROJ = " + FormatFloat("0.000", *sati), 40,
                                                     String(), Now());
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "bitbtnPromRadVrClick", e.Message, "OBV_ID = " + broj);
        MessageDlg("Promjena nije izvršena zbog nepoznate greške.", mtError, {mbOK});
        return;
    }
    // Reached only after the commit, since every failure above returns first. The period query is
    // not involved, so the panel needs no rereading.
    MessageDlg("Promjena je izvršena.", mtInformation, {mbOK});
}
