/*
 * Enters and browses memberships in a modal window over a query of the shared data module.
 * PrikaziClanoveKomisija leaves a personal number or a commission in two file-level strings and
 * shows the window, and FormShow turns whichever is set into a new row. A change of number or
 * commission looks up the name at once, and CheckFields later judges the codes by those names.
 * Once ShowModal returns, the same function closes the datasets and deletes the window, so
 * FormClose must leave it alive.
 */
#include "healthcare/LijecnikKomisija.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/DMLijecnici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/PregledLijecTimova.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FilterPoPolju.h"
#include "shell/GradnjaFormi.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

namespace {

// What PrikaziClanoveKomisija hands the window for its new membership.
String PresetJMBG, PresetKomisija;

TOCIQuery *brojac() { return DMLijecnici->BrojSlogovaZaClanoveKomisije; }

}  // namespace

TLijecnikKomisijaForm::TLijecnikKomisijaForm(TComponent *AOwner)
    : TMaticniProzor(AOwner, DMLijecnici->LijecnikKomisijaQuery, "DSLijecnikKomisija")
{
    SetName("LijecnikKomisijaForm");
    SetCaption("Ljekari i komisije");
    SetBorderIcons({biSystemMenu});
    SetWidth(560);
    SetHeight(440);
    DSLijecnikKomisija = Izvor;
    DSBrojSlogova = NoviIzvor(this, "DSBrojSlogova", brojac(), false);

    const int L = LijeviRub;
    TPanel *unos = NoviPanel(this, PodaciPanel, alTop, 86, 0);
    dbeKomisija = Sifra(unos, "Šifra komisije *", "dbeKomisija", "LIJTIM_LTIM_ID", 6, 80, 1,
                        "Izbor iz šifarnika ljekarskih komisija", spbtnKomisija);
    editOpisKomisije = NazivDesno(spbtnKomisija);
    dbeJMBG = Sifra(unos, "JMBG člana *", "dbeJMBG", "LTIM_JMBGCLANA", 32, 120, 2, "Izbor osiguranog lica", spbtnJMBG);
    const int ime = spbtnJMBG->Left() + spbtnJMBG->Width() + 4;
    dbeNazivClana =
        NovoPolje(this, unos, "dbeNazivClana", Izvor, "LTIM_NAZIVCLANA", ime, 32, unos->ClientWidth() - ime - 8);
    // Builds a label, a date edit and its calendar button in one go, for both dates. The button
    // comes back through the reference, and the click handler keeps a copy of the edit's pointer
    // because the local variable is gone by the time of a click.
    auto datum = [this, unos](const char *labela, int lijevoLabele, const char *ime, const char *kolona, int left,
                              int tag, TSpeedButton *&kalendar) {
        NovaLabela(this, unos, labela, lijevoLabele, 61, left - lijevoLabele - 4);
        auto *edit = new TDBDateEdit(this);
        edit->SetName(ime);
        edit->SetParent(unos);
        edit->SetBounds(left, 58, 90, 21);
        edit->SetDataSource(Izvor);
        edit->SetDataField(kolona);
        edit->Tag = tag;
        kalendar = DugmeIzbora(this, unos, "Kalendar", left + 92, 58, tag);
        kalendar->OnClick = [this, edit](TObject *) { izaberiDatum(edit); };
        return edit;
    };
    dbdePocetak = datum("Početak angažovanja *", 8, "dbdePocetak", "LIJ_TIM_POCDATUM", L, 3, spbtnPocetak);
    dbdeKraj = datum("Kraj angažovanja", L + 134, "dbdeKraj", "LIJ_TIM_KRAJDATUM", L + 234, 4, spbtnKraj);

    PretragaPanel = NoviPanel(this, PodaciPanel, alTop, 46, 86);
    filter_ = std::make_unique<TFilterPoPolju>(this, PretragaPanel, false,
                                               [this](const std::function<bool()> &korak) { return Izbor(korak); });
    TPanel *dno = NoviPanel(this, PodaciPanel, alBottom, 20);
    dno->SetBevelOuter(bvNone);
    NovaLabela(this, dno, "Broj slogova: ", 8, 3, 84);
    auto *broj = new TDBText(this);
    broj->SetParent(dno);
    broj->SetBounds(94, 3, 80, 16);
    broj->SetDataSource(DSBrojSlogova);
    broj->SetDataField("brojslogova");
    DBGrid1 = Tabela(PodaciPanel, DSLijecnikKomisija,
                     {{"LIJ_TIM_ID", "Broj", 50},
                      {"LIJTIM_LTIM_ID", "Komisija", 70},
                      {"LTIM_NAZIVCLANA", "Član", 150},
                      {"LIJ_TIM_POCDATUM", "Početak", 70},
                      {"LIJ_TIM_KRAJDATUM", "Kraj", 70},
                      {"SYSDATUM", "Datum unosa", 110},
                      {"KORISNIK", "Operater", 80}});

    Snimanje.Slog = Slog();
    Snimanje.Transakcija = DMLijecnici->TMLijecnici;
    Snimanje.Prolaze = {nbCancel, nbDelete};
    Snimanje.KorisnikNaUnosu = false;  // the data module's new row carries the operator
    Snimanje.Provjera = [this] { return CheckFields(); };
    Snimanje.NoviSlog = [this] {
        TOCISequence *sekvenca = DMLijecnici->SLijecnikKomisija;
        // The key is drawn at the save, not when the row is opened, so an entry abandoned before
        // that uses up no number.
        Slog()->FieldByName("LIJ_TIM_ID")->SetAsFloat(sekvenca->GetNextValue());
        sekvenca->Refresh();  // used up even when the save fails
        return true;
    };
    Snimanje.PorukaDuplikata = [] { return String("Dupli ključ u tabeli članova komisije !!"); };
    Snimanje.PorukaNeuspjeha = [this] {
        return "Dodavanje podataka za komisiju " + Slog()->FieldByName("LIJTIM_LTIM_ID")->AsString() + " i člana " +
               Slog()->FieldByName("LTIM_JMBGCLANA")->AsString() + " nije izvršeno !!";
    };

    dbeKomisija->OnChange = [this](TObject *s) { dbeKomisijaChange(s); };
    dbeJMBG->OnChange = [this](TObject *s) { dbeJMBGChange(s); };
    spbtnKomisija->OnClick = [this](TObject *s) { spbtnKomisijaClick(s); };
    spbtnJMBG->OnClick = [this](TObject *s) { spbtnJMBGClick(s); };
    filter_->editVrijednost->OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) {
        editVrijednostKeyDown(s, k, sh);
    };
    DSLijecnikKomisija->OnStateChange = [this](TObject *s) { DSLijecnikKomisijaStateChange(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

// Defined here, where FilterPoPolju.h is included, since the unique_ptr member needs the complete
// type to delete the filter.
TLijecnikKomisijaForm::~TLijecnikKomisijaForm() = default;

void TLijecnikKomisijaForm::FormCreate(TObject *)
{
    SetMinTrackSize(506, 376);
    // The query lives in the data module and outlasts this window, so a filter from an earlier
    // showing is switched off before the rows are opened.
    Slog()->SetFiltered(false);
    OtvoriSlog("lijecnici_lijtim");
    if (Slog()->Active()) {
        brojac()->Close();
        brojac()->Open();
    }
    // Takes the searchable fields from the grid's columns, so the grid has to be built first.
    filter_->PopuniPolja(DBGrid1);
}

void TLijecnikKomisijaForm::FormShow(TObject *)
{
    DSLijecnikKomisijaStateChange(DSLijecnikKomisija);
    if (!Slog()->Active() || (PresetJMBG.IsEmpty() && PresetKomisija.IsEmpty()))
        return;
    // Insert comes before the presets, as a field can be written only in an open row. Its state
    // change puts the cursor in dbeKomisija; with a commission preset the cursor moves on to
    // dbeJMBG, the part still missing. If both strings were set, the personal number would win.
    Slog()->Insert();
    TWinControl *fokus = dbeKomisija;
    if (!PresetJMBG.IsEmpty()) {
        Slog()->FieldByName("LTIM_JMBGCLANA")->SetAsString(PresetJMBG);
    } else {
        Slog()->FieldByName("LIJTIM_LTIM_ID")->SetAsString(PresetKomisija);
        fokus = dbeJMBG;
    }
    if (fokus->CanFocus())
        fokus->SetFocus();
}

// A membership left half-entered is dropped; PrikaziClanoveKomisija frees the hidden window.
void TLijecnikKomisijaForm::FormClose(TObject *Sender, TCloseAction &Action)
{
    if (uUnosu(Slog()))
        Slog()->Cancel();
    FormDeactivate(Sender);
    // Freeing the window here would leave PrikaziClanoveKomisija with a dangling pointer for
    // ZatvoriDataSetove and its own delete.
    Action = caHide;
}

void TLijecnikKomisijaForm::DSLijecnikKomisijaStateChange(TObject *)
{
    PrebaciUredjivanje();
    const bool unos = uUnosu(Slog());
    DBGrid1->SetEnabled(!unos);
    PretragaPanel->SetEnabled(!unos && Slog()->Active());
    if (unos) {
        const bool novi = Slog()->State() == dsInsert;
        // Commission and member can be set in a new row only; for a stored one they are locked and
        // the cursor starts at the end date.
        dbeKomisija->SetReadOnly(!novi);
        spbtnKomisija->SetEnabled(novi);
        dbeJMBG->SetReadOnly(!novi);
        spbtnJMBG->SetEnabled(novi);
        TWinControl *fokus = novi ? static_cast<TWinControl *>(dbeKomisija) : dbdeKraj;
        if (fokus->CanFocus())
            fokus->SetFocus();
        // the member's name follows with the row the edits show next (dbeJMBGChange)
    }
    // Recounts after each state change, so a row just stored is reflected at once; with the query
    // closed there is nothing to count.
    if (Slog()->Active()) {
        brojac()->Close();
        brojac()->Open();
    }
    OsvjeziIsticanje();
}

void TLijecnikKomisijaForm::dbeKomisijaChange(TObject *)
{
    PrikaziNaziv(editOpisKomisije, DMNaziviSifri->OpisKomisijeQuery, {dbeKomisija->Text(), ModNaziva()}, "LTIM_OPIS");
}

// The member's name from the insured persons (of any status), else from the active doctors; the
// operator types it only for a number neither knows.
void TLijecnikKomisijaForm::dbeJMBGChange(TObject *)
{
    if (!uUnosu(Slog()))
        return;
    const String jmbg = dbeJMBG->Text();
    String ime;
    ProcitajNazive(DMNaziviSifri->ImeiPrezimeQuery, {jmbg, 1}, {{"OSIG_PREZIMEIIME", &ime}});
    // The doctors are asked only when the insured persons gave no name, so the insured person's
    // name wins if the number is in both.
    if (ime.IsEmpty())
        ProcitajNazive(DMLijecnici->ImeLjekaraQuery, {jmbg, 0}, {{"LIJEC_IMEPREZIME", &ime}});
    if (!ime.IsEmpty())
        Slog()->FieldByName("LTIM_NAZIVCLANA")->SetAsString(ime);
    // A name that was found is locked against changes; an empty result opens the box for typing.
    dbeNazivClana->SetReadOnly(!ime.IsEmpty());
}

// The commission and the member are fixed once the membership is stored: their picks act only
// for a new one (F9 in the read-only box still presses the disabled button).
void TLijecnikKomisijaForm::spbtnKomisijaClick(TObject *)
{
    if (Slog()->State() != dsInsert)
        return;
    String sifra = dbeKomisija->Text(), orgJedinica, opis;
    int vrsta = 0;
    if (Izbor([&] { return LjekarskeKomisijeIzbor(sifra, orgJedinica, opis, vrsta); }) && !sifra.IsEmpty())
        Slog()->FieldByName("LIJTIM_LTIM_ID")->SetAsString(sifra);
}

void TLijecnikKomisijaForm::spbtnJMBGClick(TObject *)
{
    if (Slog()->State() != dsInsert)
        return;
    String jmbg, mod = "0", ime, prezime;
    if (Izbor([&] { return OsiguraniciIzbor(jmbg, mod, ime, prezime); }) && !jmbg.IsEmpty())
        Slog()->FieldByName("LTIM_JMBGCLANA")->SetAsString(jmbg);
}

void TLijecnikKomisijaForm::izaberiDatum(TDBDateEdit *edit)
{
    if (!uUnosu(Slog()))
        return;
    TDateTime datum = edit->GetDate();
    // An empty date reads as 0, so the calendar would otherwise open at the start of the date
    // scale; today is offered in its place.
    if (datum == TDateTime(0))
        datum = Date();
    if (Izbor([&] { return IzaberiDatum(datum); }))
        edit->GetField()->SetAsDateTime(datum);
}

// F8 in the value toggles the filter.
void TLijecnikKomisijaForm::editVrijednostKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key != VK_F8 || !Shift.Empty())
        return;
    // Clearing the key marks it as handled, so F8 gets no further processing. Then the button's
    // state is flipped before its handler runs, in the order a click with the mouse would give.
    Key = 0;
    filter_->spbtnFilter->SetDown(!filter_->spbtnFilter->Down());
    filter_->spbtnFilterClick();
}

bool TLijecnikKomisijaForm::clanOdranije()
{
    try {
        // The test is given the number and the commission but no dates; a count above 0 means
        // membership.
        OtvoriZa(DMLijecnici->ClanKomisije, {dbeJMBG->Text(), dbeKomisija->Text()});
        const bool clan = DMLijecnici->ClanKomisije->FieldByName("brojveza")->AsInteger() > 0;
        DMLijecnici->ClanKomisije->Close();
        return clan;
    } catch (const Exception &) {
        return false;  // the test failed: the server's keys still refuse a true duplicate
    }
}

bool TLijecnikKomisijaForm::CheckFields()
{
    // Asked only for a new row: when a stored membership is edited, the count would include that
    // row itself and the save would be refused.
    if (Slog()->State() == dsInsert && clanOdranije())
        return Odbij(dbeJMBG, "Osoba je odranije član iste komisije !");
    if (prazno(dbeKomisija->Text()))
        return Odbij(dbeKomisija, obavezno("ŠIFRA KOMISIJA"));
    if (prazno(editOpisKomisije->Text()))
        return Odbij(dbeKomisija, neispravno("ŠIFRA KOMISIJA"));
    if (prazno(dbeJMBG->Text()))
        return Odbij(dbeJMBG, obavezno("JMBG ČLANA"));
    if (prazno(dbeNazivClana->Text()))
        return Odbij(dbeJMBG, neispravno("JMBG ČLANA"));
    TField *pocetak = Slog()->FieldByName("LIJ_TIM_POCDATUM"), *kraj = Slog()->FieldByName("LIJ_TIM_KRAJDATUM");
    // The dates are compared only when both are filled in, as an open end is allowed. Start 15
    // March with end 14 March is refused; the same day for both passes.
    if (!kraj->IsNull() && !pocetak->IsNull() && pocetak->AsDateTime() > kraj->AsDateTime()) {
        MessageDlg("Datum kraja rada u komisiji mora biti\r\nveći od datuma početka rada u komisiji !!", mtWarning,
                   {mbOK});
        if (dbdeKraj->CanFocus())
            dbdeKraj->SetFocus();
        return false;
    }
    return true;
}

bool PrikaziClanoveKomisija(const String &jmbg, const String &komisija)
{
    // Cleared first, so that nothing from an earlier call is present while the window is found or
    // created; the real values are set just before ShowModal, during which FormShow reads them.
    PresetJMBG = String();
    PresetKomisija = String();
    TLijecnikKomisijaForm *forma = NadjiFormu<TLijecnikKomisijaForm>();
    if (!forma)
        Localisation->CreateLocalisedForm(forma);
    PresetJMBG = jmbg;
    PresetKomisija = komisija;
    forma->ShowModal();
    // The datasets are closed while the window that refers to them still exists. True is returned
    // in any case, so callers learn nothing about what was stored and have to read their own data
    // again.
    ZatvoriDataSetove(forma);
    delete forma;
    return true;
}
