// The activity period of a foreign institution: its registration, and its deregistration with
// the end of the family-abroad and sick-list registrations and the sick lists that hang on it.

#include "payers/KrankKase.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/TransakcijaPrijave.h"
#include "payers/DMKKase.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>

namespace {

// This query holds a row while the institution is registered and none while it is not. The button
// states, the choice between Insert and Edit, and the checks in zapocni all rest on that.
TOCIQuery *Periodi() { return DMKrankKase->AktivnoTrajKKaseQuery; }

// Reads the current row of the period query, so a date just typed into the panel counts only after
// UpdateRecord has moved it into that row.
TDateTime datumPerioda(const char *polje) { return Periodi()->FieldByName(polje)->AsDateTime(); }

}  // namespace

// True between the Insert or Edit of a period and the Post or Cancel that ends it. The OK handlers
// use it as their guard, and the registration's error path uses it to tell whether the Post went
// through.
bool TKrankKaseForm::PanelSeUredjuje() const { return uUnosu(Periodi()); }

// At most one of the two buttons is enabled: registration when no period row is there,
// deregistration when one is. Both are off while the institution or its period is being edited,
// and when no institution is shown.
void TKrankKaseForm::stanjeDugmadi()
{
    TDataSet *p = Periodi();
    const bool pregled = !uUnosu(KrankKase()) && !PanelSeUredjuje() && !KrankKase()->IsEmpty();
    const bool prijavljena = p->Active() && !p->IsEmpty();
    bitbtnPrijava->SetEnabled(pregled && !prijavljena);
    bitbtnOdjava->SetEnabled(pregled && prijavljena);
}

// Keeps the user on the institution whose period is being edited: the navigator and the two speed
// buttons are locked until the entry ends. InicijalizujPanelZaPrijavu also calls it directly after
// rereading the period.
void TKrankKaseForm::DSTrajanjeStateChange(TObject *)
{
    const bool uredjuje = PanelSeUredjuje();
    DBNavigator1->SetEnabled(!uredjuje);
    SpeedButton4->SetEnabled(!uredjuje && !uUnosu(KrankKase()));
    SpeedButton16->SetEnabled(!uredjuje && !uUnosu(KrankKase()) && pravoUnosa_);
    stanjeDugmadi();
}

// The start of a registration or deregistration of the institution shown; false when there is
// nothing to act on.
bool TKrankKaseForm::zapocni(bool prijava)
{
    TDataSet *d = KrankKase();
    // The last test refuses a period that does not suit the action. A registration (true) needs an
    // empty query, so one with a row is refused; a deregistration (false) needs a row, so an empty
    // query is refused. The Active test comes first because IsEmpty says something useful only
    // about an open query.
    if (uUnosu(d) || PanelSeUredjuje() || d->IsEmpty() || !Periodi()->Active() || Periodi()->IsEmpty() == !prijava)
        return false;
    // Remembered for the OK handlers: spbtnOKClick acts only on a registration, spbtnOK2Click only
    // on a deregistration.
    prijava_ = prijava;
    PC->SetActivePageIndex(0);
    Period.PrihvatPrijavePanel->SetVisible(prijava);
    Period.PrihvatOdjavePanel->SetVisible(!prijava);
    if (prijava)
        Period.Vezi("Datum prijave *", "TRA_OBV_PRIJAVADATUM", "Početak rada *", "TRA_OBV_POCDATUM");
    else
        Period.Vezi("Datum odjave", "TRA_OBV_ODJAVADATUM", "Kraj rada *", "TRA_OBV_KRAJDATUM");
    return true;
}

// zapocni has to run before the Insert, since it refuses once the period is in edit. An error is
// logged with the institution's number and thrown on, so the caller still sees it.
void TKrankKaseForm::bitbtnPrijavaClick(TObject *)
{
    try {
        if (!zapocni(true))
            return;
        Periodi()->Insert();
        OmoguciUredjivanje(this, DSTrajanje);
        Period.ZapocniUnos(Date());
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "bitbtnPrijavaClick", e.Message, "OBV_ID = " + broj());
        throw;
    }
}

// Edits the existing period row instead of inserting one: deregistering fills in the end dates of
// the period that the registration opened.
void TKrankKaseForm::bitbtnOdjavaClick(TObject *)
{
    try {
        if (!zapocni(false))
            return;
        Periodi()->First();
        Periodi()->Edit();
        OmoguciUredjivanje(this, DSTrajanje);
        Period.ZapocniUnos(DatumServera());
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "bitbtnOdjavaClick", e.Message, "OBV_ID = " + broj());
        throw;
    }
}

void TKrankKaseForm::spbtnCancelClick(TObject *) { InicijalizujPanelZaPrijavu(); }

// The common way out of both entries, used by cancel, by success and by failure after a rollback.
// It leaves the panels hidden, the period out of edit and the buttons matching what the database
// now holds.
void TKrankKaseForm::InicijalizujPanelZaPrijavu()
{
    Period.PrihvatPrijavePanel->Hide();
    Period.PrihvatOdjavePanel->Hide();
    TOCIQuery *p = Periodi();
    // Drops an entry that was not posted; after a successful Post there is nothing left to cancel.
    if (p->Active())
        p->Cancel();
    Period.Vezi("Datum prijave *", "TRA_OBV_PRIJAVADATUM", "Početak rada *", "TRA_OBV_POCDATUM");
    OnemoguciUredjivanje(this, DSTrajanje);
    TDataSet *d = KrankKase();
    // The period is read again only for an institution that is shown and not itself being edited.
    // Closing first makes Open run the query afresh, so a posted row, or one undone by a rollback,
    // shows as it really stands.
    if (d->Active() && !uUnosu(d) && !d->IsEmpty()) {
        p->Close();
        p->ParamByName("PAROBVID")->SetAsString(broj());
        p->Open();
    }
    DSTrajanjeStateChange(DSTrajanje);
}

// --- registration -------------------------------------------------------------------------------

void TKrankKaseForm::spbtnOKClick(TObject *)
{
    if (!prijava_ || !PanelSeUredjuje())
        return;
    TOCIQuery *p = Periodi();
    // Moves the text still in the edit controls into the record, so that the date check sees what
    // the user typed.
    p->UpdateRecord();
    // Equal dates pass. A start of work on 5 March with a registration date of 1 March is refused,
    // and the panel stays open with the entry for correction.
    if (datumPerioda("TRA_OBV_POCDATUM") > datumPerioda("TRA_OBV_PRIJAVADATUM")) {
        MessageDlg("Datum prijave mora biti veći ili jednak datumu početka rada.", mtError, {mbOK});
        return;
    }
    const String id = broj();
    try {
        // Declared inside the try block, so when something throws it is destroyed before the
        // handler runs. No message box then waits on an open transaction.
        TTransakcijaPrijave transakcija(DMKrankKase->TMKrankKase, DMPromjeneOsigLica);
        // the key is drawn from the periods' sequence by the database, never max + 1
        p->FieldByName("TRA_OBV_ID")->SetRequired(false);
        p->FieldByName("OBVEZNICI_OBV_ID")->SetAsString(id);
        p->FieldByName("SYSDATUM")->SetAsDateTime(Now());
        p->Post();
        // Journalled after the Post and before Potvrdi, so that the period and its journal row are
        // kept or lost together.
        DMPromjeneOsigLica->ZapamtiPromjenuObveznika(id, id, String(), 10, String(), DatumIVrijemeServera());
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "spbtnOKClick", e.Message, "OBV_ID = " + id);
        // a period posted before the failure is rolled back: it is read again
        if (!PanelSeUredjuje())
            InicijalizujPanelZaPrijavu();
        // The duplicate key is tested before the general ORA- prefix, which would match it too and
        // hide the more exact message.
        if (OracleGreska(e, "ORA-00001"))
            MessageDlg("\tKrank kasa \"" + id + "\"\nveć ima prijavu sa istim datumom !! ", mtError, {mbOK});
        else if (OracleGreska(e, "ORA-"))
            PrikaziGreskuPrijave(e);
        else
            MessageDlg("Dodavanje prijave za krank kasu\n\"" + id + "\" nije izvršeno !!", mtError, {mbOK});
        return;
    }
    InicijalizujPanelZaPrijavu();
}

// --- deregistration -----------------------------------------------------------------------------

// The persons of tab 5, in its order.
std::vector<String> TKrankKaseForm::aktivneOsobe()
{
    std::vector<String> osobe;
    TOCIQuery *q = DMKrankKase->OsiguranaLicaObveznikaAktivna;
    // The grid is held still while the loop walks the rows. Both the normal and the failing path
    // enable the controls again, and First puts the cursor back at the top for the tab.
    q->DisableControls();
    try {
        OtvoriZa(q, {broj()});
        for (; !q->Eof(); q->Next())
            osobe.push_back(q->FieldByName("OSIG_ID")->AsString());
        q->First();
    } catch (...) {
        q->EnableControls();
        throw;
    }
    q->EnableControls();
    return osobe;
}

// An end of work equal to the start is accepted, an earlier one is refused with the panel left
// open. Answering no to the question does not cancel the deregistration: the persons keep their
// registrations, and the period is closed all the same.
void TKrankKaseForm::spbtnOK2Click(TObject *)
{
    if (prijava_ || !PanelSeUredjuje())
        return;
    Periodi()->UpdateRecord();
    if (datumPerioda("TRA_OBV_KRAJDATUM") < datumPerioda("TRA_OBV_POCDATUM")) {
        MessageDlg("Datum početka rada ne smije biti veći od datuma kraja rada.", mtError, {mbOK});
        return;
    }
    const String id = broj();
    try {
        // asked before the transaction starts: no question waits while it holds rows
        const bool odjaviOsobe =
            !aktivneOsobe().empty() &&
            MessageDlg("Jeste li sigurni?\n(SVE osobe prijavljene kod ove\nkrank kase biće odjavljene)", mtConfirmation,
                       {mbYes, mbNo}) == mrYes;
        TTransakcijaPrijave transakcija(DMKrankKase->TMKrankKase, DMPromjeneOsigLica);
        prihvatOdjave(odjaviOsobe);
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "spbtnOK2Click", e.Message, "OBV_ID = " + id);
        InicijalizujPanelZaPrijavu();
        PrikaziGreskuPrijave(e);
        return;
    }
    InicijalizujPanelZaPrijavu();
}

// Inside the deregistration's transaction: the registrations and sick lists ended first, then
// the statuses, the closed period and its journal row.
void TKrankKaseForm::prihvatOdjave(bool odjaviOsobe)
{
    const String id = broj();
    if (odjaviOsobe) {
        // Read again inside the transaction instead of being passed in, as the list may have
        // changed while the question stood open.
        const std::vector<String> aktivne = aktivneOsobe();
        // the persons of each registration are read while its rows are in force
        std::vector<String> osobe;
        // One person can come back under several holders, so each is added once. With holders A
        // and B whose lists are {A, C} and {B, C}, the result is A, C, B.
        for (const String &nosilac : aktivne)
            for (const String &osoba : DMPromjeneOsigLica->PripremiStatusSvimOsobamaPrijave(nosilac, id, "7").Osobe)
                if (std::find(osobe.begin(), osobe.end(), osoba) == osobe.end())
                    osobe.push_back(osoba);
        // Taken once, so that the registrations and the sick lists ended below carry the same date
        // of change.
        const TDateTime promjena = DatumServera();
        TOCIQuery *prijave = DMKrankKase->OdjaviOsigLicaZaKKasu;
        prijave->ParamByName("kraj")->SetAsDateTime(datumPerioda("TRA_OBV_KRAJDATUM"));
        prijave->ParamByName("odjavadatum")->SetAsDateTime(datumPerioda("TRA_OBV_ODJAVADATUM"));
        prijave->ParamByName("korisnik")->SetAsString(KorisnickoIme);
        prijave->ParamByName("datumpromjene")->SetAsDateTime(promjena);
        prijave->ParamByName("KRANKKASA")->SetAsString(id);
        // Must come after the persons were collected above and before the count of other
        // registrations below, which has to see these rows already ended.
        prijave->ExecSQL();
        TOCIQuery *listovi = DMKrankKase->OdjaviBolListoveZaKKasu;
        listovi->ParamByName("kraj")->SetAsDateTime(datumPerioda("TRA_OBV_KRAJDATUM"));
        listovi->ParamByName("korisnik")->SetAsString(KorisnickoIme);
        listovi->ParamByName("datumpromjene")->SetAsDateTime(promjena);
        listovi->ParamByName("KRANKKASA")->SetAsString(id);
        listovi->ExecSQL();
        // "7" only for whom nothing else stays in force: a foreign-insured holder of the
        // institution keeps his registration, and his status
        TPripremljeniStatusi statusi{"7", {}, true};
        for (const String &osoba : osobe) {
            OtvoriZa(DMKrankKase->OstaleAktivnePrijave, {osoba, id});
            // A person with one other registration in force gives BROJ 1 and is left out; only a
            // count of 0 puts him on the list. The query is closed each time so that the next
            // person starts afresh.
            if (DMKrankKase->OstaleAktivnePrijave->FieldByName("BROJ")->AsInteger() == 0)
                statusi.Osobe.push_back(osoba);
            DMKrankKase->OstaleAktivnePrijave->Close();
        }
        DMPromjeneOsigLica->PostaviPripremljeneStatuse(statusi);
    }
    TOCIQuery *p = Periodi();
    p->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    // Posted last among the data changes, still inside the caller's transaction. If it fails, the
    // ended registrations, sick lists and statuses go back with it.
    p->Post();
    DMPromjeneOsigLica->ZapamtiPromjenuObveznika(id, id, String(), 12, String(), DatumIVrijemeServera());
}
