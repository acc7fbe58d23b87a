// The payer card's lifecycle and keys, the selected number with its earlier numbers, the payer
// row with its names and accounts, the tabs filled when shown, and the control note.
#include "payers/KartonObveznika.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMObv.h"
#include "dataaccess/OciQuery.h"
#include "insured/KartonListe.h"
#include "insured/SnimakSloga.h"
#include "insured/kartice.h"
#include "payers/PregZaduzUplata.h"
#include "payers/ProvjeraZaduzenja.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <optional>

namespace {

// Keeps the card in step with one payer number. A typed, picked or navigated number lands in the
// number box, the chain of earlier numbers is built from it, and the number selected in that chain
// drives the payer row, the two counts and the list on the tab shown. The queries live in the
// shared data modules, so the handlers pass data to each other through them. The payer row's edit
// state doubles as the lock of the card: while the control note is edited, the pick, the tab
// changes and the header panel are blocked.
const char *const Jedinica = "Obveznici";

bool imaRed(TDataSet *d) { return d->Active() && !d->IsEmpty(); }

}  // namespace

TMainForm1::~TMainForm1()
{
    // A card created later takes the global over in its constructor, so an older card that is
    // destroyed afterwards must not clear it.
    if (MainForm1 == this)
        MainForm1 = nullptr;
}

TDataSet *TMainForm1::obveznik() const { return DMObv->ObvPoMBQuery; }

// The dataset's own state is the single record of whether the note is edited, so there is no
// separate flag to keep in step with Edit, Post and Cancel.
bool TMainForm1::uredjujeKontrolu() const { return obveznik()->State() == dsEdit; }

void TMainForm1::zapisiGresku(const char *procedura, const String &greska, const String &podaci)
{
    ZapisiGreskuULog(Jedinica, procedura, greska, podaci);
}

// ---- lifecycle and keys ---------------------------------------------------------------------------

void TMainForm1::FormCreate(TObject *)
{
    SetMinTrackSize(704, 454);
    duzinaPrefiksa_ = 13;
    editMjesPoOsig->SetText(FormatFloat("0.00", 52.50));
    // the first payer is selected as soon as the list is open
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected()) {
        // Reopening raises DSMB's data change with no field, and that handler writes the first
        // payer's number into the box and loads its card. Without a connection the card opens
        // empty.
        DMObv->MBQuery->Close();
        DMObv->MBQuery->Open();
    }
    ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TMainForm1 je kreirana.");
}

void TMainForm1::FormShow(TObject *)
{
    isticanje_->Instaliraj();
    // Called by hand so that the buttons, the read-only note and the panel match the row's state
    // before any state change has occurred.
    DSObvStateChange(DSObv);
    SetActiveControl(dbeMaticniBroj);
}

void TMainForm1::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TMainForm1::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TMainForm1::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    // A note still in edit is dropped on closing, not saved, and this happens before the datasets
    // are closed.
    if (uredjujeKontrolu())
        obveznik()->Cancel();
    ZatvoriDataSetove(this);
    ZapisiPodatkeULog(Jedinica, "FormClose", "Forma TMainForm1 je zatvorena.");
    // Closing an MDI child would otherwise only minimise it; caFree destroys the form.
    Action = caFree;
}

void TMainForm1::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    // The digit gives the page index: '3' - '1' is 2, the third tab. The key is swallowed for all
    // eight digits, even where no tab is changed.
    if (Shift == TShiftState{ssAlt} && Key >= '1' && Key <= '8') {
        // tabs 7 and 8 only by mouse, and no tab while the note is edited
        if (Key <= '6' && !uredjujeKontrolu()) {
            // Setting the index from code raises neither OnChanging nor OnChange, hence the edit
            // check above and the explicit PCChange that fills the tab.
            PC->SetActivePageIndex(Key - '1');
            PCChange(PC);
        }
        Key = 0;
    } else if (Shift == TShiftState{ssShift, ssCtrl} && Key == 'I') {
        // The note's controls are on the second tab (index 1), so the shortcut starts an edit only
        // there.
        if (PC->ActivePageIndex() == 1)
            spbtnKontrolaClick(this);
        // F8 accepts the note and F7 drops it; outside an edit both keys pass through untouched.
        Key = 0;
    } else if (Shift == TShiftState{} && (Key == VK_F8 || Key == VK_F7) && uredjujeKontrolu()) {
        if (Key == VK_F8)
            spbtnKontrolaOKClick(this);
        else
            spbtnKontrolaOtkaziClick(this);
        Key = 0;
    }
}

// ---- the number and its earlier numbers -------------------------------------------------------------

void TMainForm1::dbeMaticniBrojChange(TObject *)
{
    if (!postavljaBroj_)
        dopuna_.Promjena();
}

void TMainForm1::dbeMaticniBrojKeyPress(TObject *, char16_t &Key)
{
    // the prefix one shorter is looked up again
    if (dopuna_.KeyPress(Key))
        dopuna_.Promjena();
}

void TMainForm1::dbeMaticniBrojEnter(TObject *) { dbeMaticniBroj->SelectAll(); }

// Leaving the box commits the number. The chain is rebuilt even if the text is unchanged, which
// also moves the selection back from an earlier number to the first one.
void TMainForm1::dbeMaticniBrojExit(TObject *) { IzaberiBroj(); }

void TMainForm1::postaviBroj(const String &broj)
{
    // The flag spans just the SetText, whose change event would otherwise count as typing and
    // start a completion.
    postavljaBroj_ = true;
    dbeMaticniBroj->SetText(broj);
    postavljaBroj_ = false;
    dopuna_.Zaboravi();
}

void TMainForm1::SpeedButton4Click(TObject *)
{
    // Loading another payer would reopen the very row that holds the unsaved note.
    if (uredjujeKontrolu())
        return;
    String broj, rb, naziv, skraceni, vrsta;
    // A cancelled pick and an empty number both leave the card as it was. Of the five results only
    // broj is used.
    if (!isticanje_->UzIzbor([&] { return ObvezniciIzbor(broj, rb, naziv, skraceni, vrsta); }) || broj.IsEmpty())
        return;
    postaviBroj(broj);
    IzaberiBroj();
}

void TMainForm1::DSMBDataChange(TObject *, TField *Field)
{
    // A null Field means that the whole record changed, by a move or a reopening; a single
    // column's change is ignored, as is an empty or closed list.
    if (Field || !imaRed(DMObv->MBQuery))
        return;
    postaviBroj(DMObv->MBQuery->FieldByName("OBV_ID")->AsString());
    IzaberiBroj();
}

void TMainForm1::IzaberiBroj()
{
    TStrings *brojevi = cmboxSviMBObveznika->Items();
    brojevi->Clear();
    // Each number found is looked up in its turn: if A has the earlier number B, and B has C, the
    // list becomes A, B, C. If C leads only back to A, the chain stops there.
    if (!dbeMaticniBroj->Text().IsEmpty())
        for (String broj = dbeMaticniBroj->Text(); !broj.IsEmpty(); broj = raniji(broj, brojevi))
            brojevi->Add(broj);
    // Index 0 is the number in the box itself. With -1 IzabraniBroj returns an empty string, and
    // the counts and the list are then closed.
    cmboxSviMBObveznika->SetItemIndex(brojevi->Count() > 0 ? 0 : -1);
    UcitajIzabraniBroj();
}

// The first of the number's earlier numbers in the payer journal that is not listed yet; none
// when it has no other, and none when the look-up fails, which ends the chain there.
String TMainForm1::raniji(const String &broj, const TStrings *vecNavedeni)
{
    TOCIQuery *stari = DMObv->StariMBObveznikaQuery;
    String nadjen;
    try {
        // Rows already listed are passed over until a new number turns up. An empty OBV_STARI_ID
        // leaves nadjen empty, so the loop simply goes on to the next row.
        if (OtvoriZa(stari, {broj}))
            for (; !stari->Eof() && nadjen.IsEmpty(); stari->Next()) {
                const String kandidat = stari->FieldByName("OBV_STARI_ID")->AsString();
                if (vecNavedeni->IndexOf(kandidat) < 0)
                    nadjen = kandidat;
            }
        stari->Close();
    } catch (const Exception &e) {
        zapisiGresku("IzaberiBroj", e.Message, "StariMBObveznikaQuery " + broj);
        return String();
    }
    return nadjen;
}

String TMainForm1::IzabraniBroj() const
{
    const int i = cmboxSviMBObveznika->ItemIndex();
    return i < 0 ? String() : cmboxSviMBObveznika->Items()->Strings(i);
}

// Copy counts from 1 and returns a shorter number whole. With length 9, 1234567890123 gives
// 123456789.
String TMainForm1::Prefiks() const { return Copy(IzabraniBroj(), 1, duzinaPrefiksa_); }

void TMainForm1::UcitajIzabraniBroj()
{
    TOCIQuery *red = DMObv->ObvPoMBQuery;
    try {
        // Reopening the row also makes DSObv report a new record, which refreshes the names and
        // the accounts.
        OtvoriZa(red, {IzabraniBroj()});
    } catch (const Exception &e) {
        zapisiGresku("UcitajIzabraniBroj", e.Message, red->Name());
        // Passing the error on keeps the counts and the tab from being loaded beside a row that
        // failed to open.
        throw;
    }
    otvoriBrojeve();
    // Only the tab shown is filled now; the others are loaded when they are opened.
    PCChange(PC);
}

// The counts over the prefix; none without a number.
void TMainForm1::otvoriBrojeve()
{
    const String prefiks = Prefiks();
    for (TOCIQuery *broj : {DMObv->Ukupan_broj_osig, DMObv->Ukupan_broj_zaposlenih})
        try {
            // Closing empties the bound boxes, so the previous payer's counts do not linger.
            if (prefiks.IsEmpty())
                broj->Close();
            else
                OtvoriZa(broj, {prefiks});
        } catch (const Exception &e) {
            zapisiGresku("otvoriBrojeve", e.Message, broj->Name());
            throw;
        }
}

void TMainForm1::cmboxSviMBObveznikaChange(TObject *) { UcitajIzabraniBroj(); }

void TMainForm1::chboxPrvih9cifaraClick(TObject *)
{
    // The prefix affects the lists and the counts but not the payer row, so the row is left open
    // as it is.
    duzinaPrefiksa_ = chboxPrvih9cifara->Checked() ? 9 : 13;
    PCChange(PC);
    otvoriBrojeve();
}

// Uses the number in the box, even when an earlier number is selected in the list.
void TMainForm1::bitbtnStanjeUplataClick(TObject *) { PrikaziZaduzenjaIUplate(dbeMaticniBroj->Text()); }

// ---- the payer row ----------------------------------------------------------------------------------

void TMainForm1::DSObvDataChange(TObject *, TField *Field)
{
    if (Field)
        return;  // the note typed
    prikaziNazive();
    prikaziRacune();
}

void TMainForm1::prikaziNazive()
{
    TDataSet *red = obveznik();
    for (const TNazivSifre &s : sifre_) {
        // The names start empty and are written to the boxes in every case, so a missing row, a
        // null code or an unknown code clears what the previous payer left.
        std::vector<String> nazivi(s.Nazivi.size());
        if (imaRed(red) && !red->FieldByName(s.Kolona)->IsNull()) {
            TOCIQuery *upit = DMNaziviSifri->*s.Upit;
            const Variant sifra = red->FieldByName(s.Kolona)->Value();
            if (s.Jezik ? OtvoriZa(upit, {JezikKorisnika, sifra, 1}) : OtvoriZa(upit, {sifra, 1}))
                for (size_t i = 0; i < nazivi.size(); ++i)
                    nazivi[i] = upit->FieldByName(s.Nazivi[i].first)->AsString();
            upit->Close();
        }
        for (size_t i = 0; i < nazivi.size(); ++i)
            s.Nazivi[i].second->SetText(nazivi[i]);
    }
}

// The accounts of the number typed, which a selected earlier number does not change.
void TMainForm1::prikaziRacune()
{
    cmboTransRacun->Items()->Clear();
    TOCIQuery *racuni = DMObv->TrRacunObvQuery;
    racuni->Close();
    if (!imaRed(obveznik()))
        return;
    OtvoriZa(racuni, {dbeMaticniBroj->Text()});
    for (; !racuni->Eof(); racuni->Next())
        cmboTransRacun->Items()->Add(racuni->FieldByName("NAZIV")->AsString());
    racuni->Close();
    if (cmboTransRacun->Items()->Count() > 0)
        cmboTransRacun->SetItemIndex(0);
}

void TMainForm1::DSObvStateChange(TObject *)
{
    const bool uredjuje = uredjujeKontrolu();
    dbeKontrola->SetReadOnly(!uredjuje);
    spbtnKontrola->SetVisible(!uredjuje);
    spbtnKontrolaOK->SetVisible(uredjuje);
    spbtnKontrolaOtkazi->SetVisible(uredjuje);
    // The panel holds the number box, the chain, the navigator and the prefix box, so disabling it
    // keeps the row from being replaced under the note.
    Panel1->SetEnabled(!uredjuje);
    // Focusing a control that is hidden or disabled raises an error, hence the check.
    if (uredjuje && dbeKontrola->CanFocus())
        dbeKontrola->SetFocus();
    isticanje_->ActiveControlChange(this);
}

// ---- tabs ---------------------------------------------------------------------------------------------

void TMainForm1::PCChanging(TObject *, bool &AllowChange) { AllowChange = !uredjujeKontrolu(); }

void TMainForm1::PCChange(TObject *)
{
    const int stranica = PC->ActivePageIndex();
    // Leaves when no page is active, when the page has no entry, and on the first tab, whose entry
    // holds no query.
    if (stranica < 0 || size_t(stranica) >= liste_.size() || !liste_[size_t(stranica)].Upit)
        return;
    const TListaStranice &lista = liste_[size_t(stranica)];
    const String prefiks = Prefiks();
    try {
        // An empty prefix closes the list and so clears the grid. Lists marked Jezik take one more
        // parameter, bound ahead of the prefix.
        if (prefiks.IsEmpty())
            lista.Upit->Close();
        else if (lista.Jezik)
            OtvoriZa(lista.Upit, {1, prefiks});
        else
            OtvoriZa(lista.Upit, {prefiks});
    } catch (const Exception &e) {
        zapisiGresku("PCChange", e.Message, "tab " + IntToStr(stranica));
        throw;
    }
}

void TMainForm1::dbgUplateDrawColumnCell(TObject *, const TRect &Rect, int DataCol, TColumn *Column,
                                         TGridDrawState State)
{
    ObojiPoIznosu(dbgUplate, Rect, DataCol, Column, State, "IZNOS");
}

void TMainForm1::dbgSvePrijaveDrawColumnCell(TObject *, const TRect &Rect, int DataCol, TColumn *Column,
                                             TGridDrawState State)
{
    ObojiPoPeriodu(dbgSvePrijave, Rect, DataCol, Column, State, "TRA_OBV_POCDATUM", "TRA_OBV_KRAJDATUM");
}

void TMainForm1::OsiguraniciDblClick(TObject *Sender)
{
    // The cast holds because this handler is bound to grids only; each of their queries must
    // supply OSIG_ID.
    TDataSet *lista = static_cast<TDBGrid *>(Sender)->DataSource()->DataSet();
    if (imaRed(lista))
        PrikaziKartonOsiguranika(lista->FieldByName("OSIG_ID")->AsString());
}

// ---- the control note ---------------------------------------------------------------------------------

void TMainForm1::spbtnKontrolaClick(TObject *)
{
    if (imaRed(obveznik()) && obveznik()->State() == dsBrowse)
        obveznik()->Edit();
}

// The note is saved in a transaction of its own; a refused one is told and stays in edit.
void TMainForm1::spbtnKontrolaOKClick(TObject *)
{
    TDataSet *red = obveznik();
    if (red->State() != dsEdit)
        return;
    // Stays empty if UpdateRecord throws, in which case there is nothing to put back.
    std::optional<TSnimakSloga> snimak;
    try {
        // Moves the text still in the box into the record, so that the snapshot contains what the
        // clerk typed.
        red->UpdateRecord();
        snimak.emplace(red);
        // Declared inside the try block, so the transaction object is destroyed before the handler
        // below puts the entry back.
        TJednaTransakcija transakcija(DMObv->TMObveznici);
        red->Post();
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        // A failure while restoring is logged by itself, so the original error is still logged and
        // the clerk is still told.
        try {
            if (snimak)
                snimak->Vrati();
        } catch (const Exception &vracanje) {
            zapisiGresku("spbtnKontrolaOKClick", vracanje.Message, "vraćanje unosa");
        }
        zapisiGresku("spbtnKontrolaOKClick", e.Message, red->Name());
        MessageDlg("Promjena podataka nije izvršena !!", mtError, {mbOK});
    }
}

void TMainForm1::spbtnKontrolaOtkaziClick(TObject *)
{
    if (uredjujeKontrolu())
        obveznik()->Cancel();
}
