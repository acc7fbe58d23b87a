// The domestic registration window's lifecycle, its modes and how it follows the states of its
// data sets.
#include "insured/PrijavaOsigLica.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/FPregledPrijava.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/gfx/imagelist.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>

// Drives the registration window through its modes: idle, new registration, change and
// deregistration. The row being worked on comes through DSUnosPrijave, which points either at the
// query of active registrations or at the query for one picked registration. The state of that
// data set decides which controls can be edited, and a mode is set before the row goes into insert
// or edit because the state handler this triggers reads it. Members are shown from a read-only
// query while browsing and copied into a pending set for a change. Captions, messages and column
// names come from opis_ and the data module, so other kinds of registration can run the same code.
TPrijavaOsigLicaForm *PrijavaOsigLicaForm = nullptr;

// Modul and Servis are functions, so the global pointers are read when they are called and not
// when this constant is initialized. Fields left out here keep the defaults of TOpisPrijave.
const TOpisPrijave OpisDomacePrijaveForme = {
    .Ime = "PrijavaOsigLicaForm",
    .Naslov = "Prijava osiguranih lica",
    .Jedinica = "PrijavaOsigLica",
    .Kreirana = "Forma TPrijavaOsigLicaForm je kreirana.",
    .Zatvorena = "Forma TPrijavaOsigLicaForm je zatvorena.",
    .MinVisina = 546,
    .Modul = [] { return DMZaPrijavuOsiguranja; },
    .Servis = [] { return DMPromjeneOsigLica; },
    .VrstaObveznika = "",
    .NatpisObveznika = "&Matični broj obveznika *",
    .NatpisNaziva = "Naziv obveznika *",
    .NatpisOsnova = "Osnov osig. *",
    .NatpisPocetka = "Datum stupanja u radni odnos *",
    .SjedisteObveznika = true,
    .OsnovUGlavi = false,
    .OsnovDozvoljen = OsnovDozvoljen,
    .PoljeOsnova = "OSNOV OSIG.",
    .ProvjeraKraja = false,
    .BrojPrijaveUPromjeni = false,
    .KalendarSamoZaNovu = false,
    .PromjenaBezNeuspjelogClana = false,
    .RodjenClanaPromjene = EncodeDate(1899, 12, 31),
    .Poruke =
        {
            .Sati = "%s je prevelik (maks. %.3f) !!",
            .NoviObveznik = "Dodavanje novog obveznika osiguranja %s nije izvršeno !!",
            .NoviNosilac = "Dodavanje novog osiguranika %s nije izvršeno !!",
            .NoviClan = "Dodavanje novog osiguranika %s nije izvršeno !!",
            .NoviClanPromjene = "Dodavanje novog člana porodice %s nije izvršeno !!",
            .IzmjenaNosioca = "Ažuriranje podataka osiguranika %s nije izvršeno !!",
            .Odjava = "Odjava osiguranika i članova porodice nije izvršena !!",
            .OdjavaNijeIzvrsena = "Odjava nije izvršena !!",
            .NosiocKaoClan = "Unijeli ste JMBG nosioca osiguranja !",
        },
};

namespace {

// The buttons left to a clerk who may only look; FormCreate adds post and cancel for one who may
// also enter.
constexpr TButtonSet Kretanje{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};

// A navigator's button pressed from the keyboard; a refusal stays silent.
void pritisni(TFSDBNavigator *navigator, TNavigateBtn dugme)
{
    // Only EAbort, the library's silent exception, is swallowed here; any other error passes on to
    // the caller.
    try {
        navigator->BtnClick(dugme);
    } catch (const EAbort &) {
    }
}

}  // namespace

TPrijavaOsigLicaForm::~TPrijavaOsigLicaForm()
{
    // Windows of other kinds derive from this one, so the pointer is cleared only when it names
    // the instance being destroyed; closing another kind leaves it alone.
    if (PrijavaOsigLicaForm == this)
        PrijavaOsigLicaForm = nullptr;
}

// Read from the data source at each call, because opening the active list or a picked registration
// swaps the query behind it. A pointer kept across such a swap still names the earlier data set.
TDataSet *TPrijavaOsigLicaForm::prijava() const { return DSUnosPrijave->DataSet(); }

// Also while the window switches the registration's data set: then there is none.
bool TPrijavaOsigLicaForm::prijavaSeUnosi() const { return prijava() && uUnosu(prijava()); }

// ---- lifecycle ------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::FormCreate(TObject *)
{
    SetMinTrackSize(744, opis_.MinVisina);
    isticanje_ = new TIsticanjeFokusa(this);
    // Without a data module or a connection the window is still created, just with no list opened.
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected()) {
        try {
            otvoriAktivnePrijave();
        } catch (const Exception &e) {
            // The failure is logged and thrown on, so the creation does not carry on without its
            // list.
            ZapisiGreskuULog(opis_.Jedinica, "FormCreate", e.Message, "AktivnePrijaveQuery");
            throw;
        }
    }
    mod_ = mrMiruje;
    TButtonSet gumbi = Kretanje;
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, "trajanje_osiguranja", unos, izmjena, brisanje);
    // Both rights are needed: a clerk with only one of them gets neither the three mode buttons
    // nor post and cancel, and can just move through the rows and refresh them.
    for (TBitBtn *b : {bitbtnPrijava, bitbtnPromjena, bitbtnOdjava})
        b->SetVisible(unos && izmjena);
    if (unos && izmjena)
        gumbi = gumbi + TButtonSet{nbPost, nbCancel};
    DBNavigator1->SetVisibleButtons(gumbi);
    ZapisiPodatkeULog(opis_.Jedinica, "FormCreate", opis_.Kreirana);
}

void TPrijavaOsigLicaForm::FormShow(TObject *)
{
    isticanje_->Instaliraj();
    // The menu shows the window again while the clerk may be entering: only a browsed row is
    // made read-only.
    if (!prijavaSeUnosi()) {
        // Showing the window changes no data set's state, so the handler is called by hand to
        // bring the controls into line with the row.
        DSUnosPrijaveStateChange(DSUnosPrijave);
        // the window's everyday work is a new registration
        if (bitbtnPrijava->Visible() && bitbtnPrijava->Enabled())
            SetActiveControl(bitbtnPrijava);
    }
    DBNavigator1->SetEnabled(true);
}

void TPrijavaOsigLicaForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

// The focus highlighting is installed only while the window is active: activation and showing put
// it in, deactivation and closing take it out.
void TPrijavaOsigLicaForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TPrijavaOsigLicaForm::FormClose(TObject *, TCloseAction &Action)
{
    ZatvoriDataSetove(this);
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    ZapisiPodatkeULog(opis_.Jedinica, "FormClose", opis_.Zatvorena);
    // The form is freed after closing, and its destructor then clears the global pointer.
    Action = caFree;
}

void TPrijavaOsigLicaForm::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    // The modifier must be exactly the kind's own key, with no other held. Setting Key to 0 marks
    // the key as handled, so the focused control does not get it as well.
    if (Shift == TShiftState{opis_.TipkaStranice} && (Key == '1' || Key == '2')) {
        PageControl1->SetActivePage(Key == '1' ? TabSheet1 : TabSheet2);
        Key = 0;
        return;
    }
    // Shift with F4 to F8 works on the pending members only. While the grid shows the read-only
    // list, the key is left untouched for others to handle.
    if (Shift != TShiftState{ssShift} || Key < VK_F4 || Key > VK_F8 || DBGrid1->DataSource() != DSUnosClanova)
        return;
    PageControl1->SetActivePage(TabSheet2);
    // The commands are spread over three navigators: the second deletes and inserts, the third
    // edits and posts, the fourth cancels. The key counts as handled even when the navigator
    // refused the command.
    switch (Key) {
    case VK_F4: pritisni(FSDBNavigator2, nbDelete); break;
    case VK_F5: pritisni(FSDBNavigator3, nbEdit); break;
    case VK_F6: pritisni(FSDBNavigator2, nbInsert); break;
    case VK_F7: pritisni(FSDBNavigator4, nbCancel); break;
    case VK_F8: pritisni(FSDBNavigator3, nbPost); break;
    default: break;
    }
    Key = 0;
}

void TPrijavaOsigLicaForm::otvoriAktivnePrijave()
{
    // Closing first makes the list be read afresh even when it is already shown. The data source
    // is attached before the opening, so the change to browsing reaches the window's state
    // handler.
    TOCIQuery *aktivne = dm()->AktivnePrijaveQuery;
    aktivne->Close();
    DSUnosPrijave->SetDataSet(aktivne);
    aktivne->Open();
}

// ---- modes ----------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::PokaziModRada(int Mod)
{
    if (!DataModule1)
        return;
    // The mode's number is the index of its picture. A browsed row shows the idle picture whatever
    // mod_ still holds, for instance after a change has been posted and the mode is still
    // mrPromjena.
    const int slika = prijava() && prijava()->State() == dsBrowse ? int(mrMiruje) : Mod;
    TBitmap bitmap;
    DataModule1->SlikeZaIndikacijuPrijava->GetBitmap(slika, &bitmap);
    const TRect rect(0, 0, 64, 28);
    ImageStanje->Canvas()->CopyRect(rect, bitmap.Canvas(), rect);
    ImageStanje->Invalidate();
}

void TPrijavaOsigLicaForm::pokaziPanelOdjave(bool odjava)
{
    // The registration number and the deregistration number are never shown together by this
    // switch: one panel appears as the other goes.
    pnlBrojPrijave->SetVisible(!odjava);
    pnlBrojOdjave->SetVisible(odjava);
    pnlOdjava->SetVisible(odjava);
}

void TPrijavaOsigLicaForm::NovaPrijava(TObject *)
{
    if (prijavaSeUnosi())
        return;
    try {
        // Set ahead of Insert, whose state change draws the indicator from it.
        mod_ = mrNovaPrijava;
        pokaziPanelOdjave(false);
        // After a lookup or a change the source points at the query for a single registration; a
        // new row is to go into the active list.
        if (prijava() != dm()->AktivnePrijaveQuery)
            otvoriAktivnePrijave();
        // the holder and the payer of the row shown last are not this registration's
        dm()->NosiocOsiguranjaQuery->Close();
        dm()->ObveznikOsiguranjaQuery->Close();
        // A new member starts today with no end until the holder's own dates are typed;
        // DSUnosPrijaveDataChange then carries those over.
        dm()->PocetakClana = Date();
        dm()->KrajClana = TDateTime();
        // The state handler runs inside this call: it forgets the previous holder and payer,
        // clears the pending members and opens the controls. Values meant for the new row must
        // therefore be set after it.
        prijava()->Insert();
        LabelPotpis->SetCaption("Prijavu unio");
        dbePotpis->SetDataField(dm()->Kolone().Unio);
        dbePotpis->SetReadOnly(true);
        PopuniNovuPrijavu(prijava());
        if (dbeBrojPrijave->CanFocus())
            dbeBrojPrijave->SetFocus();
    } catch (const Exception &e) {
        MessageDlg(opis_.Poruke.NovaPrijava, mtError, {mbOK});
        prijava()->Cancel();
        mod_ = mrMiruje;
        ZapisiGreskuULog(opis_.Jedinica, "NovaPrijava", e.Message, "");
    }
}

// The domestic kind adds nothing of its own to a new row. NovaPrijava calls this once the row is
// in insert and the signature field is bound.
void TPrijavaOsigLicaForm::PopuniNovuPrijavu(TDataSet *) {}

// The picker runs inside the focus highlighter's own wrapper, and its answer is passed back
// unchanged.
bool TPrijavaOsigLicaForm::uzIzbor(const std::function<bool()> &izbor) { return isticanje_->UzIzbor(izbor); }

// Payer, holder and registration date together identify a registration. The query may come back
// empty, which izaberiZaPromjenu checks before it sets a mode.
void TPrijavaOsigLicaForm::PronadjiPrijavu(const String &Obveznik, const String &Nosioc, TDateTime DatumPrijave)
{
    TOCIQuery *upit = dm()->PrijavaQuery;
    upit->Close();
    DSUnosPrijave->SetDataSet(upit);
    upit->ParamByName("obveznik")->SetAsString(Obveznik);
    upit->ParamByName("nosioc")->SetAsString(Nosioc);
    upit->ParamByName("prijavadatum")->SetAsDateTime(DatumPrijave);
    upit->Open();
}

void TPrijavaOsigLicaForm::spbtnGoToClick(TObject *)
{
    if (prijavaSeUnosi())
        return;
    String obveznik, nosioc;
    TDateTime datum;
    // Given to the picker so it can show a registration in this window while the clerk is still
    // choosing. The search is repeated after the choice, so the row shown is the one picked.
    const auto prikazi = [this](const String &o, const String &n, TDateTime d) { PronadjiPrijavu(o, n, d); };
    if (uzIzbor([&] { return IzaberiPrijavu(obveznik, nosioc, datum, dm()->Opis().Vrsta, prikazi); }))
        PronadjiPrijavu(obveznik, nosioc, datum);
}

// Picks the registration to change or to deregister and shows it; false when none was picked.
bool TPrijavaOsigLicaForm::izaberiZaPromjenu(TModRada mod)
{
    if (prijavaSeUnosi())
        return false;
    String obveznik, nosioc;
    TDateTime datum;
    const auto prikazi = [this](const String &o, const String &n, TDateTime d) { PronadjiPrijavu(o, n, d); };
    if (!uzIzbor([&] { return IzaberiPrijavu(obveznik, nosioc, datum, dm()->Opis().Vrsta, prikazi); }))
        return false;
    PronadjiPrijavu(obveznik, nosioc, datum);
    if (prijava()->IsEmpty()) {
        // a member's row without the holder's own row is no registration this window changes
        MessageDlg("Prijava nosioca " + nosioc + " kod obveznika " + obveznik + " nije pronađena !", mtWarning, {mbOK});
        otvoriAktivnePrijave();
        return false;
    }
    // The mode is set only once the row is known to exist; a cancelled or failed pick leaves the
    // earlier mode as it was.
    mod_ = mod;
    // The keys the registration was found by are kept apart from the row's fields, which can be
    // edited; the remaining hours of a change are counted for this holder.
    ucitanNosioc_ = nosioc;
    ucitanObveznik_ = obveznik;
    ucitanDatum_ = datum;
    return true;
}

void TPrijavaOsigLicaForm::PromjenaPodataka(TObject *)
{
    if (!izaberiZaPromjenu(mrPromjena))
        return;
    TDataSet *red = prijava();
    try {
        // The limit is 40 weekly hours over the holder's registrations, and this one's own hours
        // are given back since they are being retyped. With 35 hours in total, 20 of them here, 40
        // - 35 + 20 leaves 25. With 50 in total and 5 here the result would be -5, so it becomes
        // 0. Kinds without the hours column keep 40.
        preostaloSati_ = 40;
        if (TField *brojSati = red->FindField("TRA_OSIG_BROJRADSATI")) {
            try {
                preostaloSati_ = std::max(0.0, 40 - dm()->UkupnoRadnihSati(ucitanNosioc_) + brojSati->AsFloat());
            } catch (const Exception &) {
            }
        }
        // Edit triggers the state handler, which opens the controls for typing. The read-only
        // settings below must come after it or they would be undone.
        red->Edit();
        dbeJMBG->SetReadOnly(true);
        dbeMBObveznika->SetReadOnly(true);
        dbeBrojPrijave->SetReadOnly(!opis_.BrojPrijaveUPromjeni);
        // an open registration is ended by a deregistration, not by a change
        dbeDatumPrestankaRada->SetReadOnly(red->FieldByName(dm()->Kolone().Kraj)->IsNull());
        kalendariPrateDatume();
        kopirajClanove();
        Label21->SetCaption(opis_.NatpisDatumaPromjene);
        dbeDatumPrijave->SetDataField("SYSDATUM");
        LabelPotpis->SetCaption(opis_.NatpisPromijenio);
        dbePotpis->SetDataField(dm()->Kolone().Promijenio);
        dbePotpis->SetReadOnly(true);
        // A holder or payer query that is closed or empty is passed over, as there is no row to
        // edit.
        for (TDataSet *d : {static_cast<TDataSet *>(dm()->NosiocOsiguranjaQuery),
                            static_cast<TDataSet *>(dm()->ObveznikOsiguranjaQuery)})
            if (d->Active() && !d->IsEmpty())
                d->Edit();
        if (dbeBrojPrijave->CanFocus())
            dbeBrojPrijave->SetFocus();
        // New members added during the change get the registration's own start and end as their
        // default dates.
        dm()->PocetakClana = red->FieldByName(dm()->Kolone().Pocetak)->AsDateTime();
        dm()->KrajClana = red->FieldByName(dm()->Kolone().Kraj)->AsDateTime();
    } catch (const Exception &e) {
        MessageDlg("Greška - promjena podataka nije moguća !!", mtError, {mbOK});
        // The holder and payer may already be in edit when a later step fails, so all three rows
        // are cancelled before the window returns to idle.
        dm()->NosiocOsiguranjaQuery->Cancel();
        dm()->ObveznikOsiguranjaQuery->Cancel();
        red->Cancel();
        mod_ = mrMiruje;
        PokaziModRada(mod_);
        ZapisiGreskuULog(opis_.Jedinica, "PromjenaPodataka", e.Message, "");
    }
}

// The members of the registration being changed become the operator's pending members, as
// they stand, each with its row where the kind finds a member's row by it.
void TPrijavaOsigLicaForm::kopirajClanove()
{
    TDMZaPrijavuOsiguranja *m = dm();
    // Pending members left from earlier work are removed first, so they cannot mix with those of
    // this registration.
    servis_->ObrisiClanovePorodice();
    TOCIQuery *clanovi = m->PrikazClanovaQuery;
    prikaziClanovePrijave();
    // Raised for the whole copy and lowered on both ways out, before the error is thrown on as
    // well as after success; left raised, it would mark the clerk's later entries as loading too.
    m->Ucitavanje = true;
    try {
        m->OtvoriClanove();
        TOCIQuery *unos = m->UnosClanovaQuery;
        for (clanovi->First(); !clanovi->Eof(); clanovi->Next()) {
            unos->Append();
            for (const char *polje : {"CLA_JMBG", "CLA_IME", "CLA_PREZIME", "SRODSTVA_SRO_ID", "POTVRDA"})
                unos->FieldByName(polje)->SetValue(clanovi->FieldByName(polje)->Value());
            // An empty date is cleared explicitly; read through AsDateTime it would turn into the
            // zero date and look like a real one.
            for (const char *datum : {"CLA_OD", "CLA_DO"})
                if (!clanovi->FieldByName(datum)->IsNull())
                    unos->FieldByName(datum)->SetAsDateTime(clanovi->FieldByName(datum)->AsDateTime());
                else
                    unos->FieldByName(datum)->Clear();
            unos->FieldByName("CLA_STATUS")->SetAsString("1");
            unos->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
            // The row identifier is copied only where the kind uses it, since other kinds need not
            // have that column.
            if (m->Opis().RedClana)
                unos->FieldByName("ROWID_TRAJANJA")->SetAsString(clanovi->FieldByName("ROWID_TRAJANJA")->AsString());
            unos->Post();
        }
    } catch (const Exception &e) {
        m->Ucitavanje = false;
        ZapisiGreskuULog(opis_.Jedinica, "PromjenaPodataka", e.Message, "kopiranje članova");
        throw;
    }
    m->Ucitavanje = false;
    // Reading the members above pointed the grid at the read-only list; this turns it back to the
    // pending ones.
    prikaziUnosClanova();
}

void TPrijavaOsigLicaForm::Odjava(TObject *)
{
    if (!izaberiZaPromjenu(mrOdjava))
        return;
    pokaziPanelOdjave(true);
    PageControl1->SetActivePage(TabSheet1);
    TDataSet *red = prijava();
    try {
        red->Edit();
    } catch (const Exception &e) {
        MessageDlg("Greška - odjava osiguranika nije moguća !!", mtError, {mbOK});
        ZapisiGreskuULog(opis_.Jedinica, "Odjava", e.Message, "");
        red->Cancel();
        mod_ = mrMiruje;
        pokaziPanelOdjave(false);
        return;
    }
    // Edit has just opened the controls through the state handler. They are all locked again here,
    // and only what a deregistration needs is reopened below: its number, the end of work and the
    // date received.
    for (TDataSource *izvor : {DSUnosPrijave, DSPrivOsigLice, DSPrivObveznik})
        OnemoguciUredjivanje(this, izvor);
    DBNavigator1->SetEnabled(true);
    for (const TZip &z : zipovi_)
        z.Kod->SetReadOnly(true);
    // A kind with a column for the deregistering clerk stores the name in the row; otherwise it is
    // only shown in the edit box.
    if (opis_.KolonaOdjavio)
        red->FieldByName(opis_.KolonaOdjavio)->SetAsString(KorisnickoIme);
    else
        editPotpisOdjave->SetText(KorisnickoIme);
    dbeBrojOdjave->SetReadOnly(false);
    // the end of work and the date received, with their calendars
    for (TDBDateEdit *e : {dbeDatumPrestankaRada, dbeDatumOdjave})
        e->SetReadOnly(false);
    kalendariPrateDatume();
    // The server's date is proposed, not the workstation's. Writing the end date also passes it to
    // KrajClana through the data change handler.
    const TDateTime danas = DatumServera();
    red->FieldByName(dm()->Kolone().Kraj)->SetAsDateTime(danas);
    // Not every kind has this column; FindField gives null where it is absent and the date is then
    // skipped.
    if (TField *odjava = red->FindField("TRA_OSIG_ODJAVADATUM"))
        odjava->SetAsDateTime(danas);
    if (dbeDatumPrestankaRada->CanFocus())
        dbeDatumPrestankaRada->SetFocus();
}

void TPrijavaOsigLicaForm::PonistiUnos()
{
    dm()->NosiocOsiguranjaQuery->Cancel();
    dm()->ObveznikOsiguranjaQuery->Cancel();
    prijava()->Cancel();
    pokaziPanelOdjave(false);
    // A new registration was inserted into the active list, so cancelling it is enough. A change
    // or deregistration worked on the query for one registration, and the window has to go back to
    // the list.
    if (mod_ != mrNovaPrijava)
        otvoriAktivnePrijave();
}

// ---- states -----------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::prikaziClanovePrijave()
{
    TDataSet *red = prijava();
    TOCIQuery *clanovi = dm()->PrikazClanovaQuery;
    // Closed before the row is checked, so with no registration the grid shows nothing instead of
    // the previous one's members.
    clanovi->Close();
    if (red->Active() && !red->IsEmpty()) {
        const TKolonePrijave &k = dm()->Kolone();
        clanovi->ParamByName("parNOSIOC")->SetAsString(red->FieldByName(k.Nosilac)->AsString());
        clanovi->ParamByName("parOBVEZNIK")->SetAsString(red->FieldByName(k.Obveznik)->AsString());
        clanovi->ParamByName("parPRIJAVA")->SetAsDateTime(dm()->DatumPrijave(red));
        clanovi->Open();
    }
    DBGrid1->SetDataSource(DSPrikazClanova);
    DBGrid1->SetReadOnly(true);
}

void TPrijavaOsigLicaForm::prikaziUnosClanova()
{
    dm()->OtvoriClanove();
    DBGrid1->SetDataSource(DSUnosClanova);
    DBGrid1->SetReadOnly(false);
    for (TFSDBNavigator *n : {FSDBNavigator2, FSDBNavigator3, FSDBNavigator4})
        n->SetEnabled(true);
}

void TPrijavaOsigLicaForm::DSUnosPrijaveStateChange(TObject *)
{
    TDataSet *red = prijava();
    // The indicator is drawn before the early return, so it follows the state even while sam_
    // keeps the rest of the window still.
    PokaziModRada(mod_);
    if (sam_ || !red)
        return;
    if (red->State() == dsBrowse) {
        for (TDataSource *izvor : {DSUnosPrijave, DSPrivOsigLice, DSPrivObveznik})
            OnemoguciUredjivanje(this, izvor);
        // Comes after the locking loop, so the navigator ends up enabled whatever that loop did to
        // it.
        DBNavigator1->SetEnabled(true);
        spbtnGoTo->SetEnabled(true);
        prikaziClanovePrijave();
        for (TFSDBNavigator *n : {FSDBNavigator2, FSDBNavigator3, FSDBNavigator4})
            n->SetEnabled(false);
        Label21->SetCaption(opis_.NatpisDatumaPrijave);
        dbeDatumPrijave->SetDataField(dm()->Kolone().DatumPrijema);
        LabelPotpis->SetCaption(opis_.NatpisUnio);
        dbePotpis->SetDataField(dm()->Kolone().Unio);
        // Only the new registration is enabled here; change and deregistration are enabled by the
        // data change handler, and entering switches all three off.
        bitbtnPrijava->SetEnabled(true);
        for (const TZip &z : zipovi_)
            z.Kod->SetReadOnly(true);
        for (const TSifraINaziv &s : sifre_)
            prikaziNaziv(s);
        kalendariPrateDatume();
        return;
    }
    // Other states, such as a query closed while it is being swapped, leave the controls as they
    // are.
    if (!uUnosu(red))
        return;
    for (TDataSource *izvor : {DSUnosPrijave, DSPrivOsigLice, DSPrivObveznik})
        OmoguciUredjivanje(this, izvor);
    spbtnGoTo->SetEnabled(false);
    if (red->State() == dsInsert) {
        // A new row starts with nothing remembered: who the holder and payer are, the last numbers
        // looked up, the counted registrations, the pending members and the post codes would
        // otherwise be carried over from the previous entry.
        nosiocPoznat_ = obveznikPoznat_ = false;
        dopunaJMBG_.Zaboravi();
        dopunaObveznika_.Zaboravi();
        zadnjiJMBG_ = zadnjiObveznik_ = String();
        preostaloSati_ = 40;
        brojKaoNosioca_ = brojKaoClana_ = 0;
        servis_->ObrisiClanovePorodice();
        prikaziUnosClanova();
        for (const TZip &z : zipovi_)
            isprazniZip(z.Kod, z.Mjesto);
        // The clerk's own organizational unit is the default, where the kind's row has such a
        // field.
        if (TField *jedinica = red->FindField("ORGJEDINICE_ORGJED_ID"))
            jedinica->SetAsString(SifraOrgJedinice);
    } else {
        // An existing registration already has its holder and payer, so they count as known from
        // the start.
        nosiocPoznat_ = obveznikPoznat_ = true;
    }
    for (TBitBtn *b : {bitbtnPrijava, bitbtnPromjena, bitbtnOdjava})
        b->SetEnabled(false);
    // Must follow the loop that opens the controls: the unit can be typed or picked only where the
    // kind allows it.
    dbeSifraorgjedinice->SetReadOnly(!opis_.JedinicaUUnosu);
    spbtnSifraorgjedinice->SetEnabled(opis_.JedinicaUUnosu);
    for (const TSifraINaziv &s : sifre_)
        prikaziNaziv(s);
    kalendariPrateDatume();
}

// The read-only switch leaves a date's calendar as it was: each follows its date here, so that
// F9 in a date the mode keeps picks nothing into it.
void TPrijavaOsigLicaForm::kalendariPrateDatume()
{
    // A date and its calendar button share a tag, and 0 means the date has none. The sick list
    // window's certificate date and its button both carry 22, so making that date read-only
    // disables that button here. This has to run after each change of the read-only switches.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto *datum = dynamic_cast<TDBDateEdit *>(Components(i)); datum && datum->Tag != 0)
            if (TSpeedButton *dugme = NadjiDugmePoTagu(this, int(datum->Tag)))
                dugme->SetEnabled(!datum->ReadOnly());
}

void TPrijavaOsigLicaForm::DSUnosPrijaveDataChange(TObject *, TField *Field)
{
    TDataSet *red = prijava();
    if (sam_ || !red)
        return;
    // the holder's dates of starting and leaving work are those of a new member too
    if (Field && uUnosu(red)) {
        // A cleared date is passed on as an empty one, so new members do not keep the value that
        // was there before.
        if (Field->FieldName() == String(dm()->Kolone().Pocetak))
            dm()->PocetakClana = Field->IsNull() ? TDateTime() : Field->AsDateTime();
        else if (Field->FieldName() == String(dm()->Kolone().Kraj))
            dm()->KrajClana = Field->IsNull() ? TDateTime() : Field->AsDateTime();
    }
    // The data source passes no field when the whole record changes, as when moving to another
    // row. Only then, and only while browsing, are the members read again; an edit to one field
    // stops here.
    if (Field || red->State() != dsBrowse)
        return;
    prikaziClanovePrijave();
    // a change and a deregistration pick their registration, whatever today's list shows
    bitbtnOdjava->SetEnabled(true);
    bitbtnPromjena->SetEnabled(true);
}

void TPrijavaOsigLicaForm::DSUnosClanovaStateChange(TObject *)
{
    TDataSet *clanovi = DSUnosClanova->DataSet();
    if (DataModule1) {
        TBitmap bitmap;
        // The picture follows the pending members' own state, separately from the indicator of the
        // registration's mode.
        DataModule1->SlikeZaStanjeDS->GetBitmap(IndeksSlikeStanja(clanovi), &bitmap);
        const TRect rect(0, 0, 64, 28);
        ImageStanjeClanova->Canvas()->CopyRect(rect, bitmap.Canvas(), rect);
        ImageStanjeClanova->Invalidate();
    }
    // A member taken over from the registration keeps his number.
    DBGrid1->Columns()->Items(0)->SetReadOnly(mod_ == mrPromjena && clanovi->State() == dsEdit);
}
