// The card's lifecycle, its keys and rights, the tabs filled when entered, and the registrations
// in force that follow the person.
#include "insured/Karton.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "dataaccess/OciQuery.h"
#include "insured/KartonPotvrde.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/buttons.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <cctype>
#include <cstring>

namespace {

// Rights start as refused. UnosIIzmjena needs both rights: a clerk who may insert but not change
// gets false.
struct TPravaNaTabelu {
    bool Unos = false, Izmjena = false, Brisanje = false;
    bool UnosIIzmjena() const { return Unos && Izmjena; }
};

// The upper-case letter after the "&" of a caption; 0 when none.
WORD oznacenoSlovo(const char *naslov)
{
    // "&1 - Podaci" gives '1', while a caption without "&", or with it at the very end, gives 0.
    // The cast is needed because toupper is undefined for negative char values, which letters
    // outside ASCII can have.
    const char *znak = std::strchr(naslov, '&');
    return znak && znak[1] ? WORD(std::toupper(static_cast<unsigned char>(znak[1]))) : 0;
}

// The name of the tab's query that failed to open.
String neotvoreniUpit(const TDioKartona &dio)
{
    // The first closed query is taken as the one that failed. When all are open, the failure came
    // from elsewhere and the name stays empty.
    for (TDataSet *upit : dio.Upiti())
        if (!upit->Active())
            return upit->Name();
    return String();
}

// The first list the clerk sees inside `kontrola`; null when it shows none.
TDBGrid *prikazanaLista(TWinControl *kontrola)
{
    // Goes depth first in the order of the controls. Whatever is not showing is skipped with all
    // it contains, so a list on a hidden inner page is not found. A disabled list is returned all
    // the same; listaj checks for that.
    for (int i = 0; i < kontrola->ControlCount(); ++i) {
        auto *dijete = dynamic_cast<TWinControl *>(kontrola->Controls(i));
        if (!dijete || !dijete->Showing())
            continue;
        if (auto *lista = dynamic_cast<TDBGrid *>(dijete))
            return lista;
        if (TDBGrid *lista = prikazanaLista(dijete))
            return lista;
    }
    return nullptr;
}

TPravaNaTabelu pravaNa(const char *tabela)
{
    TPravaNaTabelu p;
    ProvjeriPrava(KorisnickoIme, tabela, p.Unos, p.Izmjena, p.Brisanje);
    return p;
}

}  // namespace

// The number is the zero-based page index, so the first tab is "tab 0".
String TDioKartona::PodaciGreske(int stranica) const { return "tab " + IntToStr(stranica); }

TKartonForm::~TKartonForm() = default;

TDataSet *TKartonForm::Osoba() const { return upiti_.OsigLicaQuery; }

TDataSet *TKartonForm::VazecePrijave() const { return upiti_.TrajOsigQuery; }

// ---- lifecycle ------------------------------------------------------------------------------

void TKartonForm::FormCreate(TObject *)
{
    SetMinTrackSize(opis_.MinSirina, opis_.MinVisina);
    // Must exist before the form is shown or activated, as those handlers use it unchecked.
    isticanje_ = new TIsticanjeFokusa(this);
    const TPravaNaTabelu osiguranici = pravaNa("osiguranici"), legitimacije = pravaNa("legitimacije"),
                         obiteljska = pravaNa("obiteljska"), ovjere = pravaNa("ovjerelegitimacija"),
                         studpotvrde = pravaNa("studpotvrde"), potvrde = pravaNa("potvrde");
    prava_.Osiguranici = osiguranici.UnosIIzmjena();
    prava_.Legitimacije = legitimacije.UnosIIzmjena();
    prava_.BrisanjeLegitimacija = legitimacije.Brisanje;
    prava_.Obiteljska = obiteljska.UnosIIzmjena();
    prava_.BrisanjeObiteljske = obiteljska.Brisanje;
    prava_.Ovjere = ovjere.UnosIIzmjena();
    prava_.Studpotvrde = studpotvrde.UnosIIzmjena();
    prava_.BrisanjeStudpotvrda = studpotvrde.Brisanje;
    // Either right is enough for these certificates, unlike the tables above, which need both
    // insert and update.
    prava_.Potvrde = potvrde.Unos || potvrde.Izmjena;
    if (opis_.Kreirana)
        ZapisiPodatkeULog(opis_.Jedinica, "FormCreate", opis_.Kreirana);
}

void TKartonForm::FormShow(TObject *)
{
    isticanje_->Instaliraj();
    // Both handlers are run by hand to bring the controls in line with the data as they stand when
    // the card is shown. PrijaveSaStanjem decides which of the two loads the registrations, so
    // they are not loaded twice.
    DSOsigLicaStateChange(DSOsigLica);
    DSOsigLicaDataChange(DSOsigLica, nullptr);
}

void TKartonForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TKartonForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TKartonForm::FormCloseQuery(TObject *, bool &CanClose)
{
    // A correction still open is dropped without a question and not saved; closing is never
    // refused here.
    if (Osoba()->State() == dsEdit)
        Osoba()->Cancel();
    CanClose = true;
}

void TKartonForm::FormClose(TObject *, TCloseAction &Action)
{
    ZatvoriDataSetove(this);
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    if (opis_.Zatvorena) {
        UpisULogNivo2(opis_.Zatvorena);
        ZapisiPodatkeULog(opis_.Jedinica, "FormClose", opis_.Zatvorena);
    }
    // The form is freed after closing, so a pointer to it must not be used afterwards.
    Action = caFree;
}

void TKartonForm::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Shift == TShiftState{ssShift, ssCtrl} && Key == 'I') {
        TDataSet *osoba = Osoba();
        if (!prava_.Osiguranici)
            return;
        if (ActiveControl() == dbeJMBG) {
            if (!opis_.IspravkaIzJMBG)
                return;
            // the number is disabled while he is corrected: leaving it first loads the number
            // shown, so that the correction is not lost to that load
            dbePrezimeosiglica->SetFocus();
        }
        // Checked after the focus has moved, since leaving the number may have loaded another
        // person or none.
        if (!osoba->Active() || osoba->State() != dsBrowse || osoba->IsEmpty())
            return;
        osoba->Edit();
        // The navigator is visible only during a correction: DSOsigLicaStateChange hides it when
        // the state is no longer dsEdit.
        DBNavigator1->SetVisible(true);
        Key = 0;
        return;
    }
    // Only the bare keys are taken. When listaj moves nothing, Key stays as it was and the focused
    // control still receives it.
    if ((Key == VK_PRIOR || Key == VK_NEXT) && Shift.Empty()) {
        if (listaj(Key))
            Key = 0;
        return;
    }
    if (Shift != opis_.UzTipku)
        return;
    for (size_t i = 0; i < opis_.Stranice.size(); ++i)
        if (opis_.Stranice[i].Tipka != 0 && WORD(opis_.Stranice[i].Tipka) == Key) {
            PageControl1->SetActivePageIndex(int(i));
            // Called by hand so that the tab chosen by key is filled just as one that is clicked.
            PageControl1Change(PageControl1);
            Key = 0;
            return;
        }
    // Only the card's keys choose a tab: the letter a caption marks ("1&0") without a key of
    // the card chooses nothing.
    for (const TStranicaKartona &stranica : opis_.Stranice)
        if (oznacenoSlovo(stranica.Naslov) == Key)
            Key = 0;
}

// PgUp and PgDn belong to the tab shown, wherever the focus is on the card: they page its list,
// or step through the registrations in force, rather than reach past them.
bool TKartonForm::listaj(WORD Key)
{
    if (dynamic_cast<TDBGrid *>(ActiveControl()))
        return false;  // a list with the focus pages itself
    TTabSheet *stranica = PageControl1->ActivePage();
    if (stranica == StranicaPrijava()) {
        // ucitajVazecePrijave hides and disables this navigator when there are fewer than two
        // registrations, so there is nothing to step through and the key is left unused.
        if (!DBNavigator2->Showing() || !DBNavigator2->Enabled())
            return false;
        DBNavigator2->BtnClick(Key == VK_PRIOR ? nbPrior : nbNext);
        return true;
    }
    TDBGrid *lista = stranica ? prikazanaLista(stranica) : nullptr;
    // a row being entered on the tab is left to its own keys, never saved by a move
    if (!lista || !lista->Enabled() || !lista->DataSource() || uUnosu(lista->DataSource()->DataSet()))
        return false;
    // The key is handed directly to the list, which does not have the focus at this point.
    lista->KeyDown(Key, {});
    return true;
}

bool TKartonForm::UzIzbor(const std::function<bool()> &izbor) { return isticanje_->UzIzbor(izbor); }

TDioKartona *TKartonForm::Dio(int stranica) const
{
    // Parts are stored by page index. Null is returned for an index out of range, such as -1 when
    // no page is active, and for a tab that has no part, so callers must check.
    return stranica >= 0 && size_t(stranica) < dijelovi_.size() ? dijelovi_[size_t(stranica)].get() : nullptr;
}

void TKartonForm::PonoviIsticanje()
{
    // The person's state can change before FormCreate has made the highlighter.
    if (isticanje_)
        isticanje_->ActiveControlChange(this);
}

void TKartonForm::ZapisiGresku(const String &procedura, const String &greska, const String &podaci)
{
    ZapisiGreskuULog(opis_.Jedinica, procedura, greska, podaci);
}

// ---- the person's state -----------------------------------------------------------------------

void TKartonForm::DSOsigLicaStateChange(TObject *)
{
    PokaziStanje(ImageStanje, Osoba());
    const bool uredjuje = Osoba()->State() == dsEdit;
    if (uredjuje) {
        // The general switch comes first; the lines after it set the exceptions, such as the
        // operator staying read-only, and would be undone if they stood before it.
        OmoguciUredjivanje(this, DSOsigLica);
        dbeOperater->SetReadOnly(true);
        // the status of a person registered now follows his registration
        const bool status = !OsiguranPrijavom();
        dbeStatus->SetReadOnly(!status);
        spbtnStatus->SetEnabled(status);
        dbeSifraorgjedinice->SetReadOnly(false);
        spbtnSifraorgjedinice->SetEnabled(true);
    } else {
        // Cards with this flag load the registrations here, on each change to a state other than
        // editing; the others load them in DSOsigLicaDataChange. One flag drives both places, so a
        // card uses one of them and not both.
        if (opis_.PrijaveSaStanjem)
            ucitajVazecePrijave();
        OnemoguciUredjivanje(this, DSOsigLica);
        DBNavigator1->SetVisible(false);
        // a postal code typed and not kept gives way to the person's own
        dbeZIPidChange(dbeZIPid);
        dbeStatus->SetReadOnly(true);
        spbtnStatus->SetEnabled(false);
    }
    editZIPkod->SetReadOnly(!uredjuje);
    spbtnMjesto->SetEnabled(uredjuje);
    spbtnDatRodjenja->SetEnabled(uredjuje);
    // The number and its button work the other way round from the rest: they are closed during a
    // correction, so that no other person can be loaded over it.
    dbeJMBG->SetEnabled(!uredjuje);
    spbtnJMBG->SetEnabled(!uredjuje);
    PonoviIsticanje();
}

// ---- the registrations in force -----------------------------------------------------------------

void TKartonForm::DSOsigLicaDataChange(TObject *, TField *)
{
    if (!opis_.PrijaveSaStanjem)
        ucitajVazecePrijave();
}

void TKartonForm::ucitajVazecePrijave()
{
    // The log names DSOsigLicaDataChange also when the load was started by a state change. The
    // exception goes on to the caller, and the steps below are then skipped.
    try {
        otvoriVazecePrijave();
    } catch (const Exception &e) {
        ZapisiGresku("DSOsigLicaDataChange", e.Message, upiti_.TrajOsigQuery->Name());
        throw;
    }
    OnemoguciUredjivanje(this, DSAktTrajOsig);
    const int broj = VazecePrijave()->RecordCount();
    // With 0 or 1 registration there is nowhere to move; from 2 on the navigator appears. listaj
    // relies on this for PgUp and PgDn.
    DBNavigator2->SetVisible(broj >= 2);
    DBNavigator2->SetEnabled(broj >= 2);
    stxtBrojPrijava->SetCaption(IntToStr(broj));
    // Comes last because the load may have switched the card to the certificates tab through
    // DSAktTrajOsigDataChange. The tab active now is the one that must be filled for this person.
    PageControl1Change(PageControl1);
}

// The rows are summed with the controls still, so the registration shown, the last row, is
// decided once when they come back.
void TKartonForm::otvoriVazecePrijave()
{
    TOCIQuery *prijave = upiti_.TrajOsigQuery;
    prijave->DisableControls();
    try {
        prijave->Close();
        // The search uses the number as shown in the edit, not the field of the person's row.
        prijave->Params()[0]->SetAsString(dbeJMBG->Text());
        prijave->Open();
        if (!Osoba()->Active() || Osoba()->IsEmpty())
            lblOsnov->SetCaption("");
        // rows without hours (sick lists) show no total and stay on their first
        if (TField *brojSati = prijave->FindField("TRA_OSIG_BROJRADSATI")) {
            // Rows of 20 and 17.5 hours add up to 37.5, shown with three decimals; with no rows
            // the total is 0. Running to the end is also what leaves the cursor on the last row.
            double sati = 0;
            for (; !prijave->Eof(); prijave->Next())
                sati += brojSati->AsFloat();
            lblUkupnoSati->SetCaption("Ukupan broj radnih sati: " + Format("%.3f", {sati}));
        }
    } catch (...) {
        // Each DisableControls needs its EnableControls. Without this one a failed query would
        // leave the controls frozen for as long as the dataset lives.
        prijave->EnableControls();
        throw;
    }
    prijave->EnableControls();
}

// A query that is not open counts as no registration, so this may be asked before the first load.
bool TKartonForm::ImaVazecuPrijavu() const { return VazecePrijave()->Active() && !VazecePrijave()->IsEmpty(); }

void TKartonForm::DSAktTrajOsigDataChange(TObject *, TField *)
{
    TDataSet *prijava = VazecePrijave();
    if (!ImaVazecuPrijavu()) {
        lblTrebaPotvrdu->SetCaption("");
        lblOsnov->SetCaption("");
        lblOsnov->Font()->SetColor(clRed);
    } else {
        if (opis_.PorukaPotvrde && prijava->FieldByName("ATRIBUT2")->AsString() == String("DA")) {
            lblTrebaPotvrdu->SetCaption(opis_.PorukaPotvrde);
            // The card jumps to the certificates tab to draw attention to the one that is needed,
            // but not during a correction, which would be taken out of the clerk's sight.
            if (Osoba()->State() != dsEdit)
                PageControl1->SetActivePageIndex(StranicaDijela<TPotvrdeKartona>());
        } else {
            lblTrebaPotvrdu->SetCaption("");
        }
        // Cards with OsnovIzPolja skip this lookup, and the label is not written here for them.
        if (!opis_.OsnovIzPolja) {
            String osnov;
            try {
                ProcitajNazive(DMNaziviSifri->OsnovOsigQuery,
                               {1, prijava->FieldByName("OSNOVEZDRO_OSN_ID")->AsString(), 1}, {{"NAZIV", &osnov}});
            } catch (const Exception &e) {
                ZapisiGresku("DSAktTrajOsigDataChange", e.Message, "OsnovOsigQuery");
                throw;
            }
            PrikaziOsnov(osnov);
        }
    }
    // Parts are told also when there is no registration, so they can clear what they show. Tabs
    // without a part have a null entry. A failed lookup above leaves this method before the parts
    // are told.
    for (const auto &dio : dijelovi_)
        if (dio)
            dio->PrijavaPromijenjena();
}

void TKartonForm::PrikaziOsnov(const String &naziv)
{
    lblOsnov->SetCaption(naziv);
    lblOsnov->Font()->SetColor(clBlack);
}

bool TKartonForm::Registracija(String &Obveznik, String &Nosioc, TDateTime &DatumPrijave)
{
    TDataSet *red = VazecePrijave();
    // The registration the card currently shows is preferred. Only when none is in force is the
    // last one read by its own query. If that finds nothing either, the result is false and the
    // three outputs keep the values they came in with.
    if (!ImaVazecuPrijavu()) {
        TOCIQuery *zadnja = upiti_.DatumZadnjePrijaveQuery;
        if (!OtvoriZa(zadnja, {JMBGOsobe()})) {
            zadnja->Close();
            return false;
        }
        red = zadnja;
    }
    Obveznik = red->FieldByName("OBVEZNICI_OBV_ID")->AsString();
    Nosioc = red->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString();
    DatumPrijave = red->FieldByName("TRA_OSIG_PRIJAVADATUM")->AsDateTime();
    // Only the fallback query is closed; the registrations in force stay open because the card is
    // showing them. The fields must be read before this.
    if (red != VazecePrijave())
        red->Close();
    return true;
}

// ---- tabs -----------------------------------------------------------------------------------------

String TKartonForm::JMBGOsobe() const
{
    TDataSet *osoba = Osoba();
    // A closed dataset, or one in any other state such as inserting, has no person to name. The
    // tabs are then filled with an empty number.
    if (osoba->State() != dsBrowse && osoba->State() != dsEdit)
        return String();
    return osoba->FieldByName("OSIG_ID")->AsString();
}

// Also called directly after a key press and after each load of the registrations, so it must bear
// being run again for a tab already shown.
void TKartonForm::PageControl1Change(TObject *)
{
    const int stranica = PageControl1->ActivePageIndex();
    TDioKartona *dio = Dio(stranica);
    if (!dio)
        return;
    try {
        dio->Popuni(JMBGOsobe());
    } catch (const Exception &e) {
        const TStranicaKartona &opis = opis_.Stranice[size_t(stranica)];
        // The card's table chooses what is logged: a text for the tab, the name of the query left
        // closed, or just a level 1 line with that name.
        switch (opis.Greska) {
        case TZapisGreske::Podaci:
            ZapisiGresku("PageControl1Change", e.Message,
                         opis.PodaciGreske ? String(opis.PodaciGreske) : dio->PodaciGreske(stranica));
            break;
        case TZapisGreske::ImeUpita: ZapisiGresku("PageControl1Change", e.Message, neotvoreniUpit(*dio)); break;
        case TZapisGreske::NivoJedan: UpisULogNivo1("Greška u upitu " + neotvoreniUpit(*dio)); break;
        }
        // Logging does not settle the failure; the caller still gets the exception, with the tab
        // possibly only partly filled.
        throw;
    }
}
