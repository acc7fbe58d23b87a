/*
 * Shows the window in which a loaded report gets its parameter values, header options and period,
 * and sends it to the screen or the printer. The edits change Parametri; izlaz binds these into a
 * copy of the query, adds the period if asked, and hands the result to GenerisiGotovIzvjestaj,
 * which builds the report on GR, opens DataQuery and prints. While GR prints, it calls back into
 * the form for section, row and page numbers, kept in counters that restart with each output.
 * Upit, Putanja and Parametri must be filled from outside before an output; without a query izlaz
 * does nothing.
 */
#include "reports/stampanje.h"

#include "banded/PRCounter.h"
#include "banded/PRReport.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/cursors.h"
#include "platform/core/datetime.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "reports/CitanjeIzvjestaja.h"
#include "reports/GradnjaIzvjestaja.h"
#include "reports/SifarnikIzbor.h"
#include "reports/ZaglavljeOrgJedinice.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

#include <optional>

namespace {

TEdit *novoPolje(TComponent *owner, TWinControl *parent, const char *ime, const char *hint, int left, int top,
                 int width)
{
    auto *edit = new TEdit(owner);
    edit->SetName(ime);
    edit->SetParent(parent);
    edit->SetBounds(left, top, width, 21);
    edit->SetHint(hint);
    edit->SetShowHint(true);
    return edit;
}

TCheckBox *kvacica(TComponent *owner, TWinControl *parent, const char *ime, const char *caption, int left, int top)
{
    auto *box = new TCheckBox(owner);
    box->SetName(ime);
    box->SetParent(parent);
    box->SetBounds(left, top, 250, 17);
    box->SetCaption(caption);
    return box;
}

// The tag ties the edit to its picker button: 2 is the start of the period and 3 its end.
TCustomDateEdit *datum(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int tag)
{
    auto *edit = new TCustomDateEdit(owner);
    edit->SetName(ime);
    edit->SetParent(parent);
    edit->SetBounds(left, top, 84, 21);
    edit->CheckOnExit = true;
    edit->Tag = tag;
    return edit;
}

// The date the edit holds; none while it shows only its empty mask.
std::optional<TDateTime> datumIz(const TCustomDateEdit *edit)
{
    TDateTime d;
    // Any text that is not a complete date counts as none, not just the empty mask, so a
    // half-typed date is treated as if it had not been entered.
    if (!TryStrToDate(Trim(edit->Text()), d))
        return std::nullopt;
    return d;
}

// Each loaded report has a window of its own, and the windows of reports still open (sent to the
// printer, or not sent yet) stay beside it: the first is "StampanjeForm", the others take the
// next free "StampanjeForm_1", "StampanjeForm_2" ..., as further instances of a form do.
String slobodnoIme(const TComponent *owner, const String &ime)
{
    String slobodno = ime;
    // With "StampanjeForm" and "StampanjeForm_1" taken, the loop stops at "StampanjeForm_2".
    // Without an owner there is nothing to clash with and the name stays as it is.
    for (int n = 1; owner && owner->FindComponent(slobodno); ++n)
        slobodno = ime + "_" + IntToStr(n);
    return slobodno;
}

String nazivTipa(int tip)
{
    // The types count from 1 and the table of names from 0, hence the - 1. A type outside the
    // range shows as empty text instead of reading past the table.
    return tip >= tpTekst && tip <= tpDatumIVrijeme ? NaziviTipovaParametra[tip - 1] : String();
}

}  // namespace

// The controls come first, then the report with its query and counters, and the handlers last, so
// that setting initial states does not run them half-way through the construction. The parameter
// list stays empty here.
TStampanjeForm::TStampanjeForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName(slobodnoIme(AOwner, "StampanjeForm"));
    SetCaption("Izvještaj - štampanje");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(540);
    SetClientHeight(430);

    TPanel *vrh = NoviPanel(this, this, alTop, 37);
    editNaslov = SamoPrikaz(novoPolje(this, vrh, "editNaslov", "Naslov izvještaja", 8, 8, 520));
    // The title follows the panel's width and leaves 12 pixels free on the right.
    vrh->OnResize = [this, vrh](TObject *) { editNaslov->SetWidth(vrh->Width() - editNaslov->Left() - 12); };

    TPanel *sredina = NoviPanel(this, this, alClient, 0);
    TGroupBox *parametri = NovaGrupa(this, sredina, "Parametri izvještaja", 8, 4, 524, 170);
    lboxParametri = new TListBox(this);
    lboxParametri->SetName("lboxParametri");
    lboxParametri->SetParent(parametri);
    lboxParametri->SetBounds(8, 18, 170, 142);
    lboxParametri->SetHint("Parametri izvještaja");
    lboxParametri->SetShowHint(true);
    NovaLabela(this, parametri, "Opis:", 188, 22, 70);
    editOpis = SamoPrikaz(novoPolje(this, parametri, "editOpis", "Opis parametra", 262, 18, 250));
    NovaLabela(this, parametri, "Tip:", 188, 46, 70);
    editTip = SamoPrikaz(novoPolje(this, parametri, "editTip", "Tip parametra", 262, 42, 130));
    NovaLabela(this, parametri, "Max. dužina:", 188, 70, 70);
    editDuzina = SamoPrikaz(novoPolje(this, parametri, "editDuzina", "Maksimalna dužina parametra", 262, 66, 50));
    lblPitanje = NovaLabela(this, parametri, "Unesite vrijednost parametra:", 188, 96, 324);
    lblPitanje->SetName("lblPitanje");
    editVrijednost = novoPolje(this, parametri, "editVrijednost", "Vrijednost parametra", 188, 112, 296);
    SpeedButton2 = DugmeIzbora(this, parametri, "Pokreni formu za unos", 488, 112, 1, "SpeedButton2");
    editVrijednost->Tag = SpeedButton2->Tag;
    spbtnDodajpolje = NovoBrzoDugme(this, parametri, "spbtnDodajpolje", "Prihvati", "Prihvati", 188, 138, 80, 23);
    SpeedButton3 = NovoBrzoDugme(this, parametri, "SpeedButton3", "Poništi", "Poništi", 272, 138, 80, 23);

    TGroupBox *zaglavlje = NovaGrupa(this, sredina, "Zaglavlje izvještaja", 8, 180, 524, 84);
    chboxPrikazparam = kvacica(this, zaglavlje, "chboxPrikazparam", "Prikaži info. o parametrima u zaglavlju", 10, 18);
    chboxPrikazdatvrij = kvacica(this, zaglavlje, "chboxPrikazdatvrij", "Prikaži datum i vrijeme štampanja", 10, 38);
    chboxPrikazpageno = kvacica(this, zaglavlje, "chboxPrikazpageno", "Prikaži broj stranice", 10, 58);
    chboxPrikazusername = kvacica(this, zaglavlje, "chboxPrikazusername", "Prikaži ime korisnika u zaglavlju", 266, 18);
    chboxPrikazzagl = kvacica(this, zaglavlje, "chboxPrikazzagl", "Prikaži zaglavlje VOZ org.jedinice", 266, 38);
    chboxPrikazoddo =
        kvacica(this, zaglavlje, "chboxPrikazoddo", "Prikaži informacije u zaglavlju izvještaja", 266, 58);
    chboxPrikazpageno->SetChecked(true);
    chboxPrikazzagl->SetChecked(true);

    TGroupBox *period = NovaGrupa(this, sredina, "Podaci", 8, 270, 524, 70);
    rbUzmisve = NoviRadio(this, period, "rbUzmisve", "uzmi sve podatke", 10, 18);
    rbUzmioddo = NoviRadio(this, period, "rbUzmioddo", "uzmi samo podatke mijenjane u periodu", 10, 42);
    rbUzmisve->SetWidth(220);
    rbUzmioddo->SetWidth(220);
    NovaLabela(this, period, "od", 240, 45, 16);
    editDatumod = datum(this, period, "editDatumod", 258, 41, 2);
    spbtnDatumod = DugmeIzbora(this, period, "od", 344, 41, 2, "spbtnDatumod");
    NovaLabela(this, period, "do", 376, 45, 16);
    editDatumdo = datum(this, period, "editDatumdo", 394, 41, 3);
    spbtnDatumdo = DugmeIzbora(this, period, "do", 480, 41, 3, "spbtnDatumdo");
    rbUzmisve->SetChecked(true);

    TPanel *dno = NoviPanel(this, this, alBottom, 37);
    bitbtnPreview = NovoDugmeNa(this, dno, "bitbtnPreview", "Izlaz na &ekran", nullptr, 8, 6, 120);
    bitbtnPrint = NovoDugmeNa(this, dno, "bitbtnPrint", "Izlaz na &printer", nullptr, 136, 6, 120);
    bitbtnPrintSetup = NovoDugmeNa(this, dno, "bitbtnPrintSetup", "Printer &setup", nullptr, 264, 6, 120);

    // The report and its query, whose text each output gives.
    GR = new TPRReport(this);
    GR->SetName("GR");
    GR->Units = prMM;
    GR->Options = {true, true, false};
    DataQuery = NoviUpit(this, "DataQuery");
    DataQuery->DataFormat().SetEnableLongString(true);
    DataQuery->RecordCountMode = cmExactOnOpen;
    GR->SetDataSet(DataQuery);
    ImeKantonaQuery = NoviImeKantonaQuery(this);
    // One counter for each section level, with the level as the index; GRExprPrint finds it
    // through the Tag of the printing control.
    for (int i = 0; i < NajviseSekcija; ++i)
        sekcije_[i] = GR->AddCounter();
    redniBroj_ = GR->AddCounter();
    stranica_ = GR->AddCounter();

    // The predicate accepts only edits and list boxes. Creating the object is not enough:
    // FormActivate installs it and FormDeactivate removes it.
    isticanje_ = new TIsticanjeFokusa(
        this, [](TWinControl *c) { return dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TListBox *>(c); });

    lboxParametri->OnClick = [this](TObject *s) { lboxParametriClick(s); };
    spbtnDodajpolje->OnClick = [this](TObject *s) { spbtnDodajpoljeClick(s); };
    SpeedButton3->OnClick = [this](TObject *s) { SpeedButton3Click(s); };
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    editVrijednost->OnKeyPress = [this](TObject *s, char16_t &k) { editVrijednostKeyPress(s, k); };
    // Both radio buttons share one handler, which reads the state of rbUzmioddo and ignores the
    // sender.
    rbUzmisve->OnClick = [this](TObject *s) { rbUzmiClick(s); };
    rbUzmioddo->OnClick = [this](TObject *s) { rbUzmiClick(s); };
    spbtnDatumod->OnClick = [this](TObject *s) { spbtnDatumClick(s); };
    spbtnDatumdo->OnClick = [this](TObject *s) { spbtnDatumClick(s); };
    bitbtnPreview->OnClick = [this](TObject *s) { bitbtnPreviewClick(s); };
    bitbtnPrint->OnClick = [this](TObject *s) { bitbtnPrintClick(s); };
    bitbtnPrintSetup->OnClick = [this](TObject *s) { bitbtnPrintSetupClick(s); };
    GR->BeforePrint = [this](TObject *s, bool &p) { GRBeforePrint(s, p); };
    GR->AfterPreview = [this](TObject *s) { GRAfterPreview(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    SetMinTrackSize(513, 397);
    // rbUzmisve was checked before its handler was attached, so the handler is called by hand to
    // disable the date controls at the start.
    rbUzmiClick(rbUzmisve);
    SetActiveControl(lboxParametri);
}

// Covers a form that is destroyed without having been closed. Ukloni may already have run on
// deactivation and on closing, so it must tolerate repeated calls.
TStampanjeForm::~TStampanjeForm() { isticanje_->Ukloni(); }

// The caller checks the index. A value equal to the default is shown as an empty box, which
// matches spbtnDodajpoljeClick, where an empty box stands for the default: with default "1", a
// value of "1" shows nothing and "5" shows "5".
void TStampanjeForm::prikaziParametar(int k)
{
    const TParametar &p = Parametri[size_t(k)];
    editOpis->SetText(p.Naziv);
    lblPitanje->SetCaption(p.Pitanje);
    editTip->SetText(nazivTipa(p.Tip));
    editDuzina->SetText(IntToStr(p.MaxDuzina));
    editVrijednost->SetText(p.Vrijednost != p.Default ? p.Vrijednost : String());
}

// Row k of the list is Parametri[k], so the list must be filled in the same order. The row is
// selected again after its text changes, because the buttons work on the selected row.
void TStampanjeForm::osvjeziStavku(int k)
{
    const TParametar &p = Parametri[size_t(k)];
    lboxParametri->Items()->SetStrings(k, p.Naziv + " = " + p.Vrijednost);
    lboxParametri->SetItemIndex(k);
}

void TStampanjeForm::lboxParametriClick(TObject *)
{
    // With nothing selected the index is -1, and the boxes keep what they show.
    if (const int k = lboxParametri->ItemIndex(); k >= 0 && size_t(k) < Parametri.size())
        prikaziParametar(k);
}

void TStampanjeForm::spbtnDodajpoljeClick(TObject *)
{
    const int k = lboxParametri->ItemIndex();
    if (k < 0 || size_t(k) >= Parametri.size())
        return;
    TParametar &p = Parametri[size_t(k)];
    // An empty box restores the default, so an empty value can be stored only when the default
    // itself is empty.
    p.Vrijednost = editVrijednost->Text().IsEmpty() ? p.Default : editVrijednost->Text();
    osvjeziStavku(k);
    // The output buttons are disabled while a report is being made, and a disabled button cannot
    // take the focus, hence the test.
    if (bitbtnPreview->CanFocus())
        bitbtnPreview->SetFocus();
}

// Resets the box and the stored value together, so no further confirmation is needed.
void TStampanjeForm::SpeedButton3Click(TObject *)
{
    const int k = lboxParametri->ItemIndex();
    if (k < 0 || size_t(k) >= Parametri.size())
        return;
    TParametar &p = Parametri[size_t(k)];
    editVrijednost->SetText(p.Default);
    p.Vrijednost = p.Default;
    osvjeziStavku(k);
}

// Offers a choice that fits the parameter: a code list for a text or whole number that has one, a
// calendar for dates, and nothing for the rest. The choice only fills the box; it reaches the
// parameter when spbtnDodajpoljeClick accepts it.
void TStampanjeForm::SpeedButton2Click(TObject *)
{
    const int k = lboxParametri->ItemIndex();
    if (k < 0 || size_t(k) >= Parametri.size())
        return;
    const TParametar &p = Parametri[size_t(k)];
    if (p.Sifrarnik > 0 && (p.Tip == tpTekst || p.Tip == tpCijeliBroj)) {
        String vrijednost;
        // The lambda reports success in every case, because the outcome is read from vrijednost:
        // left empty, it means that nothing was chosen and the box keeps its text.
        isticanje_->UzIzbor([&] {
            SifarnikIzbor(p.Sifrarnik, vrijednost);
            return true;
        });
        if (!vrijednost.IsEmpty())
            editVrijednost->SetText(vrijednost);
    } else if (p.Tip == tpDatum || p.Tip == tpDatumIVrijeme) {
        TDateTime d;
        // The calendar opens on the typed date if it can be read, otherwise on today. A parameter
        // with a time starts from the current moment, whatever the box holds.
        if (p.Tip == tpDatumIVrijeme || !TryStrToDateTime(Trim(editVrijednost->Text()), d))
            d = p.Tip == tpDatum ? Date() : Now();
        if (isticanje_->UzIzbor([&] { return p.Tip == tpDatum ? IzaberiDatum(d) : IzaberiDatumIVrijeme(d); }))
            editVrijednost->SetText(DateTimeToStr(d));
    }
}

void TStampanjeForm::editVrijednostKeyPress(TObject *, char16_t &Key)
{
    if (Key != u'\r')
        return;
    // Clearing the key marks Enter as handled, so the edit does not process it as a character as
    // well.
    Key = 0;
    spbtnDodajpoljeClick(spbtnDodajpolje);
}

// The two dates and their buttons can be used only when the period is chosen; dates already
// entered stay in the edits.
void TStampanjeForm::rbUzmiClick(TObject *)
{
    const bool period = rbUzmioddo->Checked();
    for (TControl *c : std::initializer_list<TControl *>{editDatumod, editDatumdo, spbtnDatumod, spbtnDatumdo})
        c->SetEnabled(period);
}

void TStampanjeForm::spbtnDatumClick(TObject *Sender)
{
    TCustomDateEdit *edit = static_cast<TComponent *>(Sender)->Tag == 2 ? editDatumod : editDatumdo;
    // The calendar starts from the date in the edit, or from today if there is none. Only a
    // confirmed choice is written back, so cancelling leaves the edit untouched.
    TDateTime d = datumIz(edit).value_or(Date());
    if (isticanje_->UzIzbor([&] { return IzaberiDatum(d); }))
        edit->SetDate(d);
}

// Common path of both outputs. The query is completed and checked first, so a bad parameter or
// period ends in a message while the window is still fully usable.
void TStampanjeForm::izlaz(bool preview)
{
    if (Upit.empty())
        return;
    TUpitIzvjestaja upit;
    try {
        // The bound query is a new object and Upit keeps its original form, so values from one
        // attempt do not carry over into the next.
        upit = VeziParametre(Upit, Parametri);
    } catch (const EParametarIzvjestaja &e) {
        MessageDlg(e.Message, mtError, {mbOK});
        return;
    }
    // The edits pass on an empty optional for a missing date; DodajPeriod decides whether the
    // query can take the period and returns false when it cannot.
    if (rbUzmioddo->Checked() && !DodajPeriod(upit, datumIz(editDatumod), datumIz(editDatumdo))) {
        MessageDlg("Upit iz baze koji je generisan nije ispravan.", mtError, {mbOK});
        return;
    }
    // Disabled before the output starts, so a second click cannot start another one while this one
    // runs.
    bitbtnPreview->SetEnabled(false);
    bitbtnPrint->SetEnabled(false);
    Screen->SetCursor(crHourGlass);
    try {
        GenerisiGotovIzvjestaj(Putanja, upit, preview, Parametri);
    } catch (...) {
        Screen->SetCursor(crDefault);
        throw;
    }
    Screen->SetCursor(crDefault);
    // Set only by GRAfterPreview, so the window closes after a preview and stays open after
    // printing straight to the printer. Closing frees the form, hence nothing may follow this
    // call.
    if (zatvori_)
        Close();
}

void TStampanjeForm::bitbtnPreviewClick(TObject *) { izlaz(true); }

void TStampanjeForm::bitbtnPrintClick(TObject *) { izlaz(false); }

// Works on the same GR that izlaz later prints with.
void TStampanjeForm::bitbtnPrintSetupClick(TObject *) { GR->PrinterSetup(); }

// The order matters: the query gets its text while closed, the report is built on it, and the data
// set is opened only when every control and handler is in place.
void TStampanjeForm::GenerisiGotovIzvjestaj(const String &putanja, const TUpitIzvjestaja &upit, bool preview,
                                            const std::vector<TParametar> &parametri)
{
    if (!FileExists(putanja))
        return;
    const TIzvjestaj izvjestaj = UcitajIzvjestaj(putanja);
    DataQuery->Close();
    PostaviUpit(DataQuery, upit);
    GR->SetDataSet(DataQuery);
    GR->Font()->SetName(izvjestaj.Font.Naziv);
    GR->Font()->SetSize(izvjestaj.Font.Velicina);
    GR->Font()->SetColor(izvjestaj.Font.Boja);
    GR->Font()->SetStyle(izvjestaj.Font.Stil);

    TGradnja g;
    g.Report = GR;
    g.Forma = this;
    // The position in this array is the option's index in Opcije: 0 date and time, 1 page number,
    // 2 user, 3 unit header, 4 header information. A new switch needs the same index on the
    // reading side and a higher loop limit. chboxPrikazparam is missing because it is applied
    // after the build.
    const TCheckBox *prekidaci[] = {chboxPrikazdatvrij, chboxPrikazpageno, chboxPrikazusername, chboxPrikazzagl,
                                    chboxPrikazoddo};
    for (int i = 0; i < 5; ++i)
        g.Posebna.Opcije[i] = prekidaci[i]->Checked();
    // The callbacks hold a pointer to this form, which owns GR and so lives as long as the report
    // can call them.
    g.Posebna.RedniBrojSekcije = [this](TObject *s, String &v) { GRExprPrint(s, v); };
    g.Posebna.RedniBroj = [this](TObject *s, String &v) { GRRedBrojPrint(s, v); };
    g.Posebna.BrojStranice = [this](TObject *s, String &v) { GRBrojStranicePrint(s, v); };
    // The header lines come from a query of their own, so they are fetched only when they will be
    // shown.
    if (chboxPrikazzagl->Checked())
        g.Posebna.LinijeZaglavlja = ZaglavljeOrgJedinice(ImeKantonaQuery);
    g.Posebna.Korisnik = KorisnickoIme;
    g.Parametri = parametri;
    IzgradiIzvjestaj(izvjestaj, putanja, g);
    // The band can be looked up only after the build, and a report without a page header gives
    // null here.
    if (TPRBand *zaglavljeStranice = GR->BandOfType(rbPageHeader))
        zaglavljeStranice->BeforePrint = [this](TObject *s, bool &p) { GRPageHeaderBeforePrint(s, p); };
    // Parameter texts are built in any case and hidden here by name: a parameter named X belongs
    // to the control "ParamX". If the builder names them differently, they stay visible.
    if (!chboxPrikazparam->Checked())
        for (const TParametar &p : parametri)
            for (TPRBand *band : GR->Bands())
                for (TPRCustomControl *c : band->PRControls())
                    if (c->Name() == "Param" + p.Naziv)
                        c->SetVisible(false);

    DataQuery->Open();
    if (preview)
        GR->Preview();
    else
        GR->Print();
}

// Section, row and page counters all start from zero; without this a second run would continue the
// numbers of the first.
void TStampanjeForm::GRBeforePrint(TObject *, bool &)
{
    for (TPRCounter *brojac : GR->Counters())
        brojac->Value = 0;
}

// The page header is left out on the first page and prints from the second on.
void TStampanjeForm::GRPageHeaderBeforePrint(TObject *, bool &Print) { Print = GR->PageNumber() > 1; }

// Numbers a section and restarts what lies below it. If level 1 has printed "1." and "2." and
// level 0 then prints its next number, level 1 begins again at "1.". Resetting only the next level
// is enough, since that level resets the one below when it prints. Row numbers restart with every
// section.
void TStampanjeForm::GRExprPrint(TObject *Sender, String &Value)
{
    const int nivo = static_cast<TComponent *>(Sender)->Tag;
    // A tag outside the counters leaves Value as the report set it.
    if (nivo < 0 || nivo >= NajviseSekcija)
        return;
    Value = IntToStr(++sekcije_[nivo]->Value) + ".";
    if (nivo + 1 < NajviseSekcija)
        sekcije_[nivo + 1]->Value = 0;
    redniBroj_->Value = 0;
}

// Counts on from row to row until GRExprPrint sets it back to zero, so the first row of each
// section is "1.".
void TStampanjeForm::GRRedBrojPrint(TObject *, String &Value) { Value = IntToStr(++redniBroj_->Value) + "."; }

void TStampanjeForm::GRBrojStranicePrint(TObject *Sender, String &Value)
{
    if (chboxPrikazpageno->Checked()) {
        // The number counts how often this control has printed and is not taken from
        // GR->PageNumber(), so placing the control twice on a page would count that page twice.
        Value = IntToStr(++stranica_->Value);
        return;
    }
    // Nothing, in the page header's colour.
    auto *polje = static_cast<TPRCustomControl *>(Sender);
    // Text and frame vanish into the band's background. Without a page header band the control
    // keeps its own colours, but its text is still emptied.
    if (const TPRBand *zaglavlje = GR->BandOfType(rbPageHeader)) {
        polje->SetColor(zaglavlje->Color());
        polje->Frame().Color = zaglavlje->Color();
    }
    Value = String();
}

// The window closes once the preview has returned: freed while the preview still runs, it would
// take the report from under it.
void TStampanjeForm::GRAfterPreview(TObject *) { zatvori_ = true; }

// Several report windows can be open at once, each with its own object, so only the active one
// keeps its highlighting installed.
void TStampanjeForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TStampanjeForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TStampanjeForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    ZatvoriDataSetove(this);
    // The form is destroyed after closing, which also frees its name for slobodnoIme to give to
    // the next window.
    Action = caFree;
}
