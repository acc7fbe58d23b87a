/*
 * Builds the report designer, an MDI child window in which a strip of ten tabs edits a live banded
 * report, PR. Changes go straight from a control's event to the report, to the chosen band or to
 * the selected controls. In the other direction prikaziFormat and prikaziBand copy values into the
 * controls with prikazujem_ set, so that the handlers do not write them back. Bands are addressed
 * by their position in PR->Bands(), so OsvjeziListuBandova has to run whenever the set of bands
 * changes. The constructor creates the report before the pages that edit it, and shows the format
 * values last.
 */
#include "reports/LayoutDizajn.h"

#include "banded/PRCounter.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/files.h"
#include "platform/core/formatsettings.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/fontcolor_dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/scrollbox.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/std_controls.h"
#include "reports/PROkvir.h"
#include "reports/ZaglavljeOrgJedinice.h"
#include "reports/izvjestaj.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/NovaKontrola.h"
#include "shell/NoviUpit.h"
#include "shell/StringFje.h"

namespace {

// The position is the meaning: TCChange sends tabs 0 to 3 to a page each and tabs 4 to 9 to the
// list panels of the fifth page, and listaKartice counts the same way. A new tab in the middle
// would shift both.
const char *const NaziviKartica[10] = {
    "Izvještaj",     "Format", "Bandovi",       "Sekcije",     "Polja (iz SQL upita)",
    "Sumarna polja", "Labele", "Posebna polja", "Tekst polja", "Parametri"};

// In the order of the anchors, left to right and top to bottom, matching the index used by
// slikaSidra.
const char *const SavjetiSidara[9] = {"Poravnaj prema koordinatama gornjeg lijevog ugla",
                                      "Poravnaj prema sredini gornje ivice polja",
                                      "Poravnaj polje prema koordinati gornjeg desnog ugla",
                                      "Poravnaj polje prema sredini lijeve ivice polja",
                                      "Poravnaj polje prema njegovoj sredini",
                                      "Poravnaj polje prema sredini desne ivice",
                                      "Poravnaj polje prema koordinati donjeg lijevog ugla",
                                      "Poravnaj polje prema sredini donje ivice",
                                      "Poravnaj polje prema koordinati donjeg desnog ugla"};

// The position in this table is stored as the report's PaperSize, so A4 is 9 because it is the
// tenth entry. Sorting the names or inserting one would make the later entries select other
// papers.
const char *const NaziviPapira[27] = {"Default",   "Letter", "LetterSmall", "Tabloid", "Ledger", "Legal", "Statement",
                                      "Executive", "A3",     "A4",          "A4Small", "A5",     "B4",    "B5",
                                      "Folio",     "Quarto", "qr10X14",     "qr11X17", "Note",   "Env9",  "Env10",
                                      "Env11",     "Env12",  "Env14",       "CSheet",  "DSheet", "ESheet"};

TButton *dugme(TComponent *owner, TWinControl *parent, const char *ime, const char *caption, int left, int top,
               int width)
{
    auto *b = NovaKontrola<TButton>(owner, parent, ime, left, top, width, 25);
    b->SetCaption(caption);
    return b;
}

// Anchor i (0 to 8, left to right, top to bottom) as a field's outline with a dot where the anchor
// lies on it: a picture, which no font or language file can lose.
void slikaSidra(int i, TBitmap *slika)
{
    slika->SetSize(16, 16);
    TCanvas *c = slika->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clOlive);  // the glyph's transparent colour, as its bottom left pixel
    c->FillRect(Rect(0, 0, 16, 16));
    c->Pen()->SetColor(clGray);
    c->Brush()->SetColor(clWhite);
    c->Rectangle(2, 2, 14, 14);
    // Anchor 5, the middle of the right edge, has column 2 and row 1, so x = 13 and y = 8. Its dot
    // covers 11 to 14 across and 6 to 9 down. No dot reaches column 0 or row 15, so the bottom
    // left pixel keeps the transparent colour.
    const int x = 3 + (i % 3) * 5, y = 3 + (i / 3) * 5;
    c->Brush()->SetColor(clNavy);
    c->FillRect(Rect(x - 2, y - 2, x + 2, y + 2));
}

// A sample that shows a font, a colour or a frame and is clicked to change it.
TPanel *uzorak(TComponent *owner, TWinControl *parent, const char *ime, const char *caption, int left, int top)
{
    auto *p = NovaKontrola<TPanel>(owner, parent, ime, left, top, 120, 21);
    p->SetCaption(caption);
    p->SetBevelOuter(bvLowered);
    // The sample must keep a colour of its own, since for some samples that colour is the value
    // being shown.
    p->SetParentColor(false);
    p->SetHint("Kliknite za izmjenu");
    p->SetShowHint(true);
    // A panel has no click of its own (nor sees the release of a press it did not take).
    p->OnMouseDown = [p](TObject *, TMouseButton button, TShiftState, int, int) {
        if (button == mbLeft)
            p->Click();
    };
    return p;
}

// As with VCL's TSpinEdit, equal bounds mean no limits. The callers that pass 0 and 0 for heights
// and positions get an unbounded field, not one fixed at zero.
TSpinEdit *broj(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int min, int max)
{
    auto *s = NovaKontrola<TSpinEdit>(owner, parent, ime, left, top, 60, 21);
    s->MinValue = min;
    s->MaxValue = max;
    return s;
}

// Leaving a number field empty puts back "0".
void nulaKadPrazno(TSpinEdit *s)
{
    // The change handlers pass over empty text, so a field can be cleared and retyped without the
    // report jumping. Only on leaving does empty count as zero.
    s->OnExit = [s](TObject *) {
        if (s->Text().IsEmpty())
            s->SetText("0");
    };
}

void prikaziFont(TPanel *uzorak, const TFont *font)
{
    // The cast is there because Assign takes a non-const pointer; the font is merely copied from.
    // The caption then reads like "Arial, 10".
    uzorak->Font()->Assign(const_cast<TFont *>(font));
    uzorak->SetCaption(font->Name() + ", " + IntToStr(font->Size()));
}

// The font dialog on the font; true, with the font changed, when the operator accepts it.
bool izaberiFont(TFont &font)
{
    // The dialog works on its own copy, so cancelling leaves the caller's font untouched. Callers
    // can pass the font of the report or of a band directly.
    TFontDialog dialog(nullptr);
    dialog.Font()->Assign(&font);
    if (!dialog.Execute())
        return false;
    font.Assign(dialog.Font());
    return true;
}

}  // namespace

TLayoutForm::TLayoutForm(TComponent *AOwner) : TForm(AOwner)
{
    // Published before any designer can be active, found by name by the main window.
    static const bool published = [] {
        // The strings are what the methods are looked up by, so renaming a method must leave them
        // alone. The static initialiser registers them once, however many designers are opened.
        PublishMethod<TLayoutForm>("LeftButtonDown", &TLayoutForm::LeftButtonDown);
        PublishMethod<TLayoutForm>("LeftButtonUp", &TLayoutForm::LeftButtonUp);
        PublishMethod<TLayoutForm>("LeftMouseMove", &TLayoutForm::LeftMouseMove);
        return true;
    }();
    (void)published;
    SetCaption("Konačan izgled izvještaja");
    SetFormStyle(fsMDIChild);
    SetWindowState(wsMaximized);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(780);
    SetClientHeight(560);
    // Lets FormKeyDown see Enter before the focused edit box does.
    KeyPreview = true;

    DataQuery = NoviUpit(this, "DataQuery");
    DataQuery->DataFormat().SetEnableLongString(true);
    ImeKantonaQuery = NoviImeKantonaQuery(this);

    TPanel *vrh = NoviPanel(this, this, alTop, 196);
    TC = NovaKontrola<TTabControl>(this, vrh, "TC", 0, 0, 780, 196);
    TC->SetAlign(alClient);
    for (const char *naziv : NaziviKartica)
        TC->Tabs()->Add(naziv);
    PC = NovaKontrola<TPageControl>(this, TC, "PC", 0, 0, 780, 170);
    PC->SetAlign(alClient);
    // The strip's page, with no tabs of its own: Tab goes from the strip into the page.
    PC->SetTabStop(false);
    // Pointers to the members, so the loop can create each page and store it in its own field. The
    // page index must equal the tab index for the first four, because TCChange uses it unchanged.
    TTabSheet **stranice[] = {&TS1, &TS2, &TS3, &TS4, &TS5};
    for (int i = 0; i < 5; ++i) {
        *stranice[i] = new TTabSheet(this);
        (*stranice[i])->SetName("TS" + IntToStr(i + 1));
        (*stranice[i])->SetPageControl(PC);
        (*stranice[i])->SetTabVisible(false);
    }

    TPanel *dno = NoviPanel(this, this, alBottom, 37);
    btnPrikaz = dugme(this, dno, "btnPrikaz", "Prikaz na ekranu", 8, 6, 140);
    btnSnimi = dugme(this, dno, "btnSnimi", "Snimi u datoteku", 156, 6, 140);

    SB = NovaKontrola<TScrollBox>(this, this, "SB", 0, 0, 780, 300);
    SB->SetAlign(alClient);
    // The report needs DataQuery to exist, and the pages built below read and change the report,
    // so it is created between the two.
    PR = new TPRReport(this);
    PR->SetName("PR");
    PR->SetParent(SB);
    // The margin boxes read and write the page margins without any conversion, so they too are in
    // millimetres.
    PR->Units = prMM;
    PR->Zoom = 100;
    PR->Font()->SetName("Arial");
    PR->Font()->SetSize(10);
    PR->Options = {true, true, false};
    PR->SetDataSet(DataQuery);
    // The loop variable is a reference to the array element, so the new counters are stored in
    // Brojaci itself.
    for (TPRCounter *&brojac : Brojaci)
        brojac = PR->AddCounter();

    napraviIzvjestajKarticu();
    napraviFormatKarticu();
    napraviBandoveKarticu();
    napraviSekcijeKarticu();
    napraviListeKarticu();

    // Connected after the tabs and pages exist, so filling the strip cannot call TCChange on
    // controls not yet made. The first call comes from FormShow.
    TC->OnChange = [this](TObject *s) { TCChange(s); };
    btnPrikaz->OnClick = [this](TObject *) { Prikaz(); };
    btnSnimi->OnClick = [this](TObject *) { Snimi(); };
    PR->BeforePrint = [this](TObject *s, bool &p) { PRBeforePrint(s, p); };
    PR->AfterPreview = [this](TObject *s) { PRAfterPreview(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };

    SetMinTrackSize(556, 434);
    for (const String &kategorija : KategorijeIzvjestaja())
        cboxKategorije->Items()->Add(kategorija);
    // A drop-down list has no selection of its own accord; the first category serves as the
    // default when there is one.
    if (cboxKategorije->Items()->Count() > 0)
        cboxKategorije->SetItemIndex(0);
    // Has to follow napraviFormatKarticu, whose controls it fills from the report's settings.
    prikaziFormat();
}

TLayoutForm::~TLayoutForm() = default;

void TLayoutForm::napraviIzvjestajKarticu()
{
    NovaLabela(this, TS1, "Naslov izvještaja:", 8, 10, 100);
    editnaslov = NovaKontrola<TEdit>(this, TS1, "editnaslov", 110, 6, 330, 21);
    editnaslov->SetHint("Naslov izvještaja");
    editnaslov->SetShowHint(true);
    NovaLabela(this, TS1, "Kategorija:", 8, 36, 100);
    cboxKategorije = NovaKontrola<TComboBox>(this, TS1, "cboxKategorije", 110, 32, 330, 21);
    cboxKategorije->SetStyle(csDropDownList);
    NovaLabela(this, TS1, "Opis:", 8, 62, 100);
    Memo1 = NovaKontrola<TMemo>(this, TS1, "Memo1", 110, 58, 330, 80);
    GB1 = NovaGrupa(this, TS1, "Poravnanje kod prenosa polja mišem", 450, 2, 196, 110);
    GB1->SetName("GB1");
    // The group box's Tag holds the chosen anchor as 1 to 9, one more than the index used for
    // pictures and hints. It starts at 1, which the first button, pressed below, has to match.
    GB1->Tag = 1;
    for (int i = 0; i < 9; ++i) {
        auto *b = NovaKontrola<TSpeedButton>(this, GB1, ("Sidro" + std::to_string(i + 1)).c_str(), 54 + (i % 3) * 30,
                                             20 + (i / 3) * 28, 26, 24);
        // A shared group index makes the nine buttons exclude each other, so pressing one releases
        // the last.
        b->SetGroupIndex(1);
        b->Tag = i + 1;
        TBitmap slika;
        slikaSidra(i, &slika);
        // The glyph takes a copy, so the bitmap may go at the end of each pass.
        b->Glyph()->Assign(&slika);
        b->SetHint(SavjetiSidara[i]);
        b->SetShowHint(true);
        b->OnClick = [this](TObject *s) { GB1->Tag = static_cast<TComponent *>(s)->Tag; };
        Sidra[size_t(i)] = b;
    }
    Sidra[0]->SetDown(true);
    NovaLabela(this, TS1, "Korak:", 656, 24, 50);
    SpinEdit1 = broj(this, TS1, "SpinEdit1", 706, 20, 1, 64);
    // Set before OnChange is connected, so this fills the box without touching KorakPomjeranja,
    // whose own starting value has to agree with it.
    SpinEdit1->SetValue(8);
    SpinEdit1->SetHint("Minimalni razmak između dvije pozicije polja");
    SpinEdit1->SetShowHint(true);
    SpinEdit1->OnChange = [this](TObject *) {
        int korak = 0;
        // Empty, unreadable or non-positive text leaves the last valid step in force while the
        // user is typing.
        if (TryStrToInt(SpinEdit1->Text(), korak) && korak > 0)
            KorakPomjeranja = korak;
    };
    // An empty box goes back to 8 and not to 0 as other number fields do, because the handler
    // above ignores a step of 0.
    SpinEdit1->OnExit = [this](TObject *) {
        if (SpinEdit1->Text().IsEmpty())
            SpinEdit1->SetText("8");
    };
    btnUpit = dugme(this, TS1, "btnUpit", "Upit (master)", 656, 58, 120);

    editnaslov->OnChange = [this](TObject *s) { editnaslovChange(s); };
    editnaslov->OnExit = [this](TObject *s) { editnaslovChange(s); };
    // Copied at each change, so the report's description is current without a separate save step.
    Memo1->OnChange = [this](TObject *) { PR->Description()->Assign(Memo1->Lines()); };
    btnUpit->OnClick = [this](TObject *) { UpitMaster(); };
}

void TLayoutForm::napraviFormatKarticu()
{
    NovaLabela(this, TS2, "Font izvještaja:", 8, 10, 90);
    Font1 = uzorak(this, TS2, "Font1", "", 100, 6);
    NovaLabela(this, TS2, "Okvir izvještaja:", 8, 36, 90);
    Okvir1 = uzorak(this, TS2, "Okvir1", "Okvir", 100, 32);
    NovaLabela(this, TS2, "Broj kolona:", 8, 62, 90);
    Kolone = broj(this, TS2, "Kolone", 100, 58, 0, 4);
    TGroupBox *margine = NovaGrupa(this, TS2, "Margine", 240, 2, 200, 100);
    // These arrays, the one inside the handler and the two in prikaziFormat all run left, top,
    // right, bottom. They are joined by index alone, so their order must be changed together.
    const char *nazivi[] = {"Lijevo1", "Vrh1", "Desno1", "Dno1"};
    const char *labele[] = {"Lijevo:", "Vrh:", "Desno:", "Dno:"};
    TMaskEdit **polja[] = {&Lijevo1, &Vrh1, &Desno1, &Dno1};
    for (int i = 0; i < 4; ++i) {
        NovaLabela(this, margine, labele[i], 8 + (i % 2) * 96, 24 + (i / 2) * 34, 40);
        *polja[i] = NovaKontrola<TMaskEdit>(this, margine, nazivi[i], 48 + (i % 2) * 96, 20 + (i / 2) * 34, 44, 21);
        (*polja[i])->SetEditMask(String("##") + FormatSettings().DecimalSeparator + "##");
        // The handler outlives the local array, so it captures a copy of the box's pointer and not
        // the array.
        TMaskEdit *polje = *polja[i];
        polje->OnChange = [this, polje, i](TObject *) {
            // prikaziFormat puts text into these boxes itself. Writing that back would replace
            // each margin by its formatted, possibly rounded value and arrange the bands each
            // time.
            if (prikazujem_)
                return;
            // Typed over the shown margin, the box passes through texts that are no number yet
            // ("1 ,  "): the margin waits for one.
            double mm = 0;
            // A margin of 0 is refused like unreadable text, and the last accepted margin stays.
            // The trim removes the blanks the mask leaves around a short number.
            if (!TryStrToFloat(Trim(polje->Text()), mm) || mm <= 0)
                return;
            double *margina[] = {&PR->Page().LeftMargin, &PR->Page().TopMargin, &PR->Page().RightMargin,
                                 &PR->Page().BottomMargin};
            *margina[i] = mm;
            PR->ArrangeBands();
        };
    }
    NovaLabela(this, TS2, "Papir:", 460, 10, 70);
    cboxStranica = NovaKontrola<TComboBox>(this, TS2, "cboxStranica", 530, 6, 140, 21);
    cboxStranica->SetStyle(csDropDownList);
    for (const char *papir : NaziviPapira)
        cboxStranica->Items()->Add(papir);
    NovaLabela(this, TS2, "Orijentacija:", 460, 36, 70);
    cboxOrjentacija = NovaKontrola<TComboBox>(this, TS2, "cboxOrjentacija", 530, 32, 140, 21);
    cboxOrjentacija->SetStyle(csDropDownList);
    cboxOrjentacija->Items()->Add("Portrait");
    cboxOrjentacija->Items()->Add("Lanscape");

    // The dialog's result goes straight into the report's font. The counters are fitted afterwards
    // because a larger font may need more height than their fields have.
    Font1->OnClick = [this](TObject *) {
        if (!izaberiFont(*PR->Font()))
            return;
        prikaziFont(Font1, PR->Font());
        BrojaciPoFontu(PR);
    };
    Okvir1->OnClick = [this](TObject *) { EditFrame(PR->Frame()); };
    Kolone->OnChange = [this](TObject *) {
        if (!prikazujem_ && !Kolone->Text().IsEmpty())
            PR->Page().Columns = Kolone->Value();
    };
    nulaKadPrazno(Kolone);
    cboxStranica->OnChange = [this](TObject *) {
        // The list has no selection when the report's paper is not among its names; the stored
        // size is then left as it is.
        if (cboxStranica->ItemIndex() >= 0)
            PR->Page().PaperSize = cboxStranica->ItemIndex();
        PR->ArrangeBands();
    };
    cboxOrjentacija->OnChange = [this](TObject *) {
        // Depends on the order in which the two entries were added: index 1 is landscape, anything
        // else portrait.
        PR->Page().Orientation = cboxOrjentacija->ItemIndex() == 1 ? poLandscape : poPortrait;
        PR->ArrangeBands();
    };
}

void TLayoutForm::prikaziFormat()
{
    // Raised for the whole copy, because setting a box can fire its change handler, which would
    // take the shown value for one typed by the user.
    prikazujem_ = true;
    cboxOrjentacija->SetItemIndex(PR->Page().Orientation == poLandscape ? 1 : 0);
    prikaziFont(Font1, PR->Font());
    Kolone->SetValue(PR->Page().Columns);
    // The list has 27 entries, so sizes 0 to 26 select one. A size of 27 or more shows nothing
    // selected instead of a wrong paper.
    cboxStranica->SetItemIndex(PR->Page().PaperSize < cboxStranica->Items()->Count() ? PR->Page().PaperSize : -1);
    const double margine[] = {PR->Page().LeftMargin, PR->Page().TopMargin, PR->Page().RightMargin,
                              PR->Page().BottomMargin};
    TMaskEdit *polja[] = {Lijevo1, Vrh1, Desno1, Dno1};
    for (int i = 0; i < 4; ++i) {
        String tekst;
        FormatirajBroj(2, 2, tekst, margine[i]);
        polja[i]->SetText(tekst);
    }
    prikazujem_ = false;
}

void TLayoutForm::napraviBandoveKarticu()
{
    NovaLabela(this, TS3, "Band:", 8, 10, 60);
    cboxSegment = NovaKontrola<TComboBox>(this, TS3, "cboxSegment", 70, 6, 300, 21);
    cboxSegment->SetStyle(csDropDownList);
    NovaLabela(this, TS3, "Visina:", 8, 36, 60);
    Visina = broj(this, TS3, "Visina", 70, 32, 0, 0);
    NovaLabela(this, TS3, "Boja:", 8, 62, 60);
    Boja = uzorak(this, TS3, "Boja", "", 70, 58);
    NovaLabela(this, TS3, "Font:", 8, 88, 60);
    Font2 = uzorak(this, TS3, "Font2", "", 70, 84);
    NovaLabela(this, TS3, "Okvir:", 8, 114, 60);
    Okvir2 = uzorak(this, TS3, "Okvir2", "Okvir", 70, 110);
    cboxImaChildBand = NovaKontrola<TCheckBox>(this, TS3, "cboxImaChildBand", 400, 8, 200, 17);
    cboxImaChildBand->SetCaption("Child band");
    cboxNovaKolona = NovaKontrola<TCheckBox>(this, TS3, "cboxNovaKolona", 400, 32, 200, 17);
    cboxNovaKolona->SetCaption("počni novu kolonu");
    cboxNovaStranica = NovaKontrola<TCheckBox>(this, TS3, "cboxNovaStranica", 400, 56, 200, 17);
    cboxNovaStranica->SetCaption("počni novu stranicu");

    cboxSegment->OnChange = [this](TObject *s) { cboxSegmentChange(s); };
    Visina->OnChange = [this](TObject *) {
        // Three conditions have to hold: a band is chosen, the change comes from the user and not
        // from prikaziBand, and the box is not empty in the middle of typing.
        if (TPRBand *band = izabraniBand(); band && !prikazujem_ && !Visina->Text().IsEmpty()) {
            band->SetHeight(Visina->Value());
            PR->ArrangeBands();
        }
    };
    nulaKadPrazno(Visina);
    Boja->OnClick = [this](TObject *) {
        TPRBand *band = izabraniBand();
        if (!band)
            return;
        // The band changes only when the dialog is accepted, and the sample then takes the same
        // colour so that the two agree.
        TColorDialog dialog(nullptr);
        dialog.Color = band->Color();
        if (!dialog.Execute())
            return;
        band->SetColor(dialog.Color);
        Boja->SetColor(dialog.Color);
    };
    Font2->OnClick = [this](TObject *) {
        TPRBand *band = izabraniBand();
        // The band's own font is edited in place. The test for a band comes first, so the font is
        // never asked of a null band.
        if (!band || !izaberiFont(*band->Font()))
            return;
        prikaziFont(Font2, band->Font());
        BrojaciPoFontu(PR);
    };
    Okvir2->OnClick = [this](TObject *) {
        if (TPRBand *band = izabraniBand())
            EditFrame(band->Frame());
    };
    cboxNovaKolona->OnClick = [this](TObject *) {
        // As in VCL, setting a check box from code also raises OnClick. Without the flag, showing
        // a band would count as the user ticking the box.
        if (TPRBand *band = izabraniBand(); band && !prikazujem_)
            band->ForceNewColumn = cboxNovaKolona->Checked();
    };
    cboxNovaStranica->OnClick = [this](TObject *) {
        if (TPRBand *band = izabraniBand(); band && !prikazujem_)
            band->ForceNewPage = cboxNovaStranica->Checked();
    };
    cboxImaChildBand->OnClick = [this](TObject *) {
        TPRBand *band = izabraniBand();
        // A child band cannot have a child of its own here; it is recognised by " CHILD" in its
        // name, so that text must not occur in the name of an ordinary band.
        if (!band || prikazujem_ || Pos(" CHILD", band->Hint()) > 0)
            return;
        band->SetHasChild(cboxImaChildBand->Checked());
        // The child gets its parent's name with " CHILD" added, so a band named DETAIL gets DETAIL
        // CHILD. prikaziBand relies on this suffix. After unticking there is no child left to
        // name.
        if (band->ChildBand())
            band->ChildBand()->SetHint(band->Hint() + " CHILD");
        PR->ArrangeBands();
        OsvjeziListuBandova();
        // Rebuilding the list drops its selection, and positions may have moved because a band
        // came or went. The parent is therefore found again by name.
        cboxSegment->SetItemIndex(cboxSegment->Items()->IndexOf(band->Hint()));
    };
}

// The position in the combo box is taken as the position in PR->Bands(). This holds as long as the
// list was rebuilt after the last change of bands; the bounds test covers no selection and a list
// longer than the bands.
TPRBand *TLayoutForm::izabraniBand() const
{
    const int i = cboxSegment->ItemIndex();
    const std::vector<TPRBand *> bandovi = PR->Bands();
    return i >= 0 && size_t(i) < bandovi.size() ? bandovi[size_t(i)] : nullptr;
}

// Copies the band's settings into the page under prikazujem_, so that none of the handlers applies
// them to the band again. For a child band the child box is shown unticked and disabled.
void TLayoutForm::prikaziBand(TPRBand *band)
{
    prikazujem_ = true;
    const bool child = Pos(" CHILD", band->Hint()) > 0;
    cboxImaChildBand->SetChecked(!child && band->HasChild());
    cboxImaChildBand->SetEnabled(!child);
    Visina->SetValue(band->Height());
    Boja->SetColor(band->Color());
    prikaziFont(Font2, band->Font());
    cboxNovaKolona->SetChecked(band->ForceNewColumn);
    cboxNovaStranica->SetChecked(band->ForceNewPage);
    prikazujem_ = false;
}

void TLayoutForm::cboxSegmentChange(TObject *)
{
    if (TPRBand *band = izabraniBand())
        prikaziBand(band);
}

// Fills both combo boxes in the order of PR->Bands(), which is what lets their indexes be used
// directly on that vector. Both lose their selection, so a caller that needs one has to set it
// again.
void TLayoutForm::OsvjeziListuBandova()
{
    cboxSegment->Items()->Clear();
    cboxSegmentizapolja->Items()->Clear();
    for (TPRBand *band : PR->Bands()) {
        cboxSegment->Items()->Add(band->Hint());
        cboxSegmentizapolja->Items()->Add(band->Hint());
    }
}

void TLayoutForm::napraviSekcijeKarticu()
{
    NovaLabela(this, TS4, "Sekcija po polju:", 8, 10, 90);
    cboxPoljazasekcije = NovaKontrola<TComboBox>(this, TS4, "cboxPoljazasekcije", 100, 6, 200, 21);
    cboxPoljazasekcije->SetStyle(csDropDownList);
    cboxPoljazasekcije->SetHint("Sekcija po polju");
    cboxPoljazasekcije->SetShowHint(true);
    lboxSekcijeizvjestaja = NovaKontrola<TListBox>(this, TS4, "lboxSekcijeizvjestaja", 320, 6, 200, 130);
    btnDodajSekciju = dugme(this, TS4, "btnDodajSekciju", "Dodaj novu sekciju", 100, 36, 200);
    btnIzbrisiSekciju = dugme(this, TS4, "btnIzbrisiSekciju", "Izbriši označenu sekciju", 530, 6, 200);
    btnIzbaciSekcije = dugme(this, TS4, "btnIzbaciSekcije", "Izbaci sve sekcije", 530, 36, 200);
    btnDodajSekciju->SetEnabled(false);
    btnIzbrisiSekciju->SetEnabled(false);
    btnIzbaciSekcije->SetEnabled(false);

    // The button waits for a first choice, because a section is made from the chosen column's
    // name.
    cboxPoljazasekcije->OnChange = [this](TObject *) { btnDodajSekciju->SetEnabled(true); };
    lboxSekcijeizvjestaja->OnClick = [this](TObject *) {
        // A click on the empty part of the list selects nothing, so the button follows the index
        // and not the click.
        btnIzbrisiSekciju->SetEnabled(lboxSekcijeizvjestaja->ItemIndex() >= 0);
    };
    btnDodajSekciju->OnClick = [this](TObject *) {
        if (cboxPoljazasekcije->ItemIndex() >= 0)
            DodajSekciju(cboxPoljazasekcije->Items()->Strings(cboxPoljazasekcije->ItemIndex()));
    };
    btnIzbrisiSekciju->OnClick = [this](TObject *) {
        if (lboxSekcijeizvjestaja->ItemIndex() >= 0)
            IzbrisiSekciju(lboxSekcijeizvjestaja->ItemIndex());
    };
    btnIzbaciSekcije->OnClick = [this](TObject *) {
        // Removes the first section until none is left. The loop ends because IzbrisiSekciju is
        // expected to lower BrojSekcija at each call; a call that did not would keep it running
        // for ever.
        while (BrojSekcija > 0)
            IzbrisiSekciju(0);
    };
}

void TLayoutForm::napraviListeKarticu()
{
    // In the order of tabs 4 to 9, as in listaKartice. The panels below get the same index, so
    // PaneliListi[2] belongs to the labels and PaneliListi[4] to the texts.
    TCheckListBox **liste[] = {&lboxPoljaizvjestaja, &lboxSumpolja,   &lboxLabelepolja,
                               &lboxPosebnapolja,    &lboxTekstpolja, &lboxParametri};
    const char *nazivi[] = {"lboxPoljaizvjestaja", "lboxSumpolja",   "lboxLabelepolja",
                            "lboxPosebnapolja",    "lboxTekstpolja", "lboxParametri"};
    for (int i = 0; i < 6; ++i) {
        TPanel *panel = NovaKontrola<TPanel>(this, TS5, ("PanelListe" + std::to_string(i)).c_str(), 0, 0, 336, 170);
        // All six are aligned left and start hidden. TCChange shows one at a time, so they take
        // turns in the same place instead of lining up beside each other.
        panel->SetAlign(alLeft);
        panel->SetVisible(false);
        PaneliListi[size_t(i)] = panel;
        *liste[i] = NovaKontrola<TCheckListBox>(this, panel, nazivi[i], 4, 4, 200, 160);
        (*liste[i])->OnClick = [this](TObject *s) { ListaClick(s); };
        (*liste[i])->OnClickCheck = [this](TObject *s) { ListaClickCheck(s); };
    }
    editLabela = NovaKontrola<TEdit>(this, PaneliListi[2], "editLabela", 208, 4, 124, 21);
    btnZapamtiLabelu = dugme(this, PaneliListi[2], "btnZapamtiLabelu", "Zapamti izmjene", 208, 30, 124);
    editTekst = NovaKontrola<TEdit>(this, PaneliListi[4], "editTekst", 208, 4, 124, 21);
    btnDodajTekst = dugme(this, PaneliListi[4], "btnDodajTekst", "Dodaj kao novo polje", 208, 30, 124);
    btnZapamtiTekst = dugme(this, PaneliListi[4], "btnZapamtiTekst", "Zapamti izmjene", 208, 58, 124);
    btnZapamtiLabelu->OnClick = [this](TObject *s) { btnZapamtiLabeluClick(s); };
    btnZapamtiTekst->OnClick = [this](TObject *s) { btnZapamtiTekstClick(s); };
    btnDodajTekst->OnClick = [this](TObject *) {
        // This only switches to adding. The label itself is made by btnZapamtiTekstClick, once the
        // text, band and position have been entered.
        DodavanjeTekstPolja = true;
        btnDodajTekst->SetEnabled(false);
    };

    TPanel *osobine = NovaKontrola<TPanel>(this, TS5, "PanelOsobina", 300, 0, 460, 170);
    osobine->SetAlign(alClient);
    NovaLabela(this, osobine, "Band:", 8, 8, 50);
    cboxSegmentizapolja = NovaKontrola<TComboBox>(this, osobine, "cboxSegmentizapolja", 60, 4, 260, 21);
    cboxSegmentizapolja->SetStyle(csDropDownList);
    stBoja = uzorak(this, osobine, "stBoja", "Boja", 8, 32);
    stFont = uzorak(this, osobine, "stFont", "Font", 136, 32);
    stOkvir = uzorak(this, osobine, "stOkvir", "Okvir", 264, 32);
    const char *poravnanja[] = {"L", "C", "D"};
    const char *savjeti[] = {"Lijevo", "Centrirano", "Desno"};
    for (int i = 0; i < 3; ++i) {
        auto *b = NovaKontrola<TSpeedButton>(this, osobine, ("Poravnanje" + std::to_string(i + 1)).c_str(), 8 + i * 28,
                                             60, 26, 24);
        b->SetGroupIndex(2);
        b->Tag = i + 1;
        b->SetCaption(poravnanja[i]);
        b->SetHint(savjeti[i]);
        b->SetShowHint(true);
        // The index is captured by value and chooses the alignment: 0 left, 1 centre, 2 right. The
        // same order is read back from Poravnanja when a new text is created.
        b->OnClick = [this, i](TObject *) {
            naSelektovane([i](TPRCustomControl *k) {
                k->SetAlignment(i == 0 ? taLeftJustify : i == 1 ? taCenter : taRightJustify);
            });
        };
        Poravnanja[size_t(i)] = b;
    }
    const auto prekidac = [&](const char *ime, const char *caption, int left, int width) {
        auto *b = NovaKontrola<TSpeedButton>(this, osobine, ime, left, 60, width, 24);
        // Deriving the group from the left edge gives 103, 207 and 331, so each button is alone in
        // its group and switches independently. A group other than 0 is what lets a speed button
        // stay down, and the call below lets it come up again.
        b->SetGroupIndex(3 + int(left));
        b->SetAllowAllUp(true);
        b->SetCaption(caption);
        return b;
    };
    btnAutosize = prekidac("btnAutosize", "Autosize", 100, 100);
    btnTransparentnost = prekidac("btnTransparentnost", "Transparentnost", 204, 120);
    btnPoravnanjeStranica = prekidac("btnPoravnanjeStranica", "Poravnanje prema stranici", 328, 180);
    btnAutosize->OnClick = [this](TObject *) {
        // The click has already changed the button, so Down is the new state, and all selected
        // controls get that state even if they differed before.
        const bool d = btnAutosize->Down();
        if (TrenutnaKontrola)
            naSelektovane([d](TPRCustomControl *k) { k->SetAutoSize(d); });
    };
    btnTransparentnost->OnClick = [this](TObject *) {
        const bool d = btnTransparentnost->Down();
        if (TrenutnaKontrola)
            naSelektovane([d](TPRCustomControl *k) { k->SetTransparent(d); });
    };
    btnPoravnanjeStranica->OnClick = [this](TObject *) {
        const bool d = btnPoravnanjeStranica->Down();
        if (TrenutnaKontrola)
            naSelektovane([d](TPRCustomControl *k) { k->SetAlignToBand(d); });
    };
    const char *mjere[] = {"Lijevo:", "Vrh:", "Visina:", "Širina:"};
    // The order is left, top, height, width, and the switch in the handler goes by it. It is not
    // the order SetBounds takes, where width comes before height.
    TSpinEdit **polja[] = {&seLijevo, &seVrh, &seVisina, &seSirina};
    const char *imena[] = {"seLijevo", "seVrh", "seVisina", "seSirina"};
    for (int i = 0; i < 4; ++i) {
        NovaLabela(this, osobine, mjere[i], 8 + (i % 2) * 150, 96 + (i / 2) * 28, 40);
        *polja[i] = broj(this, osobine, imena[i], 50 + (i % 2) * 150, 92 + (i / 2) * 28, 0, 0);
        nulaKadPrazno(*polja[i]);
        TSpinEdit *polje = *polja[i];
        polje->OnChange = [this, polje, i](TObject *) {
            // Ignores values put in by code and a box that is momentarily empty. For the height,
            // index 2, a current control is required as well.
            if (prikazujem_ || polje->Text().IsEmpty() || (i == 2 && !TrenutnaKontrola))
                return;
            const int v = polje->Value();
            // Every selected control receives the same absolute value, not a shift: typing 20 as
            // the left edge lines them all up at 20.
            naSelektovane([i, v](TPRCustomControl *k) {
                switch (i) {
                case 0: k->SetLeft(v); break;
                case 1: k->SetTop(v); break;
                case 2: k->SetHeight(v); break;
                default: k->SetWidth(v); break;
                }
            });
        };
    }
    lblLijevoMM = NovaLabela(this, osobine, "", 300, 96, 100);
    lblVrhMM = NovaLabela(this, osobine, "", 300, 124, 100);

    cboxSegmentizapolja->OnChange = [this](TObject *) {
        const std::vector<TPRBand *> bandovi = PR->Bands();
        const int i = cboxSegmentizapolja->ItemIndex();
        if (prikazujem_ || i < 0 || size_t(i) >= bandovi.size())
            return;
        // A control belongs to the band that is its parent, so choosing another band moves the
        // whole selection there. The band is captured by value because the vector is local to the
        // handler.
        naSelektovane([b = bandovi[size_t(i)]](TPRCustomControl *k) { k->SetParent(b); });
    };
    stBoja->OnClick = [this](TObject *) {
        TColorDialog dialog(nullptr);
        // Starts from the kept colour, not from that of a control.
        dialog.Color = SacuvanaBoja;
        if (!dialog.Execute())
            return;
        stBoja->SetColor(dialog.Color);
        // The choice is not applied to the controls here; it is kept in SacuvanaBoja, and just
        // when something is selected. The sample changes in either case.
        if (!Selekcija.empty())
            SacuvanaBoja = dialog.Color;
    };
    stFont->OnClick = [this](TObject *) {
        if (!TrenutnaKontrola)
            return;
        // Works on a copy with the kept colour put back, because while a control is selected its
        // font may carry the marker's colour, and the dialog should start from the real one.
        TFont font;
        font.Assign(TrenutnaKontrola->Font());
        font.SetColor(SacuvanaBojaFonta);
        if (!izaberiFont(font))
            return;
        naSelektovane([&font](TPRCustomControl *k) { k->Font()->Assign(&font); });
        BrojaciPoFontu(PR);
        prikaziFont(stFont, &font);
        // Must come before the marker is painted again, since the real colour would otherwise be
        // lost once the controls carry the marker's.
        SacuvanaBojaFonta = font.Color();
        // Still selected: shown in the marker until deselected.
        PostaviBojuMarkera();
    };
    stOkvir->OnClick = [this](TObject *) {
        if (!TrenutnaKontrola)
            return;
        TPRCustomControl *trenutna = TrenutnaKontrola;
        // The callback repaints the control when the frame editor calls it. The frame is then
        // copied to the whole selection, the current control included.
        EditFrame(trenutna->Frame(), [trenutna] { trenutna->Invalidate(); });
        naSelektovane([trenutna](TPRCustomControl *k) { k->SetFrame(trenutna->Frame()); });
    };
}

// Tab 4 gives the first list and tab 9 the sixth. Other tabs have no list, so callers have to
// expect null.
TCheckListBox *TLayoutForm::listaKartice(int kartica) const
{
    TCheckListBox *liste[] = {lboxPoljaizvjestaja, lboxSumpolja,   lboxLabelepolja,
                              lboxPosebnapolja,    lboxTekstpolja, lboxParametri};
    return kartica >= 4 && kartica <= 9 ? liste[kartica - 4] : nullptr;
}

void TLayoutForm::FormShow(TObject *)
{
    TC->SetTabIndex(0);
    // Called directly, because as in VCL setting the index from code does not raise OnChange;
    // without it the first page might not match the strip.
    TCChange(TC);
    // VCL raises an exception when the focus is given to a control that is hidden or disabled,
    // hence the test.
    if (editnaslov->CanFocus())
        editnaslov->SetFocus();
}

void TLayoutForm::FormClose(TObject *, TCloseAction &Action)
{
    // Screen outlives this form, so its handler has to be cleared before the form goes, or the
    // next change of focus could call into a destroyed object.
    Screen->OnActiveControlChange = nullptr;
    Screen->SetCursor(crDefault);
    ZatvoriDataSetove(this);
    // An MDI child is by default just minimised when closed; this makes it free itself, so
    // pointers to it are no longer valid afterwards.
    Action = caFree;
}

// Enter in either edit box acts as its save button. Clearing the key keeps the box from handling
// it too; elsewhere, as in the description memo, Enter keeps its usual effect.
void TLayoutForm::FormKeyDown(TObject *, WORD &Key, TShiftState)
{
    if (Key != VK_RETURN)
        return;
    if (ActiveControl() == editTekst) {
        Key = 0;
        btnZapamtiTekstClick(btnZapamtiTekst);
    } else if (ActiveControl() == editLabela) {
        Key = 0;
        btnZapamtiLabeluClick(btnZapamtiLabelu);
    }
}

void TLayoutForm::TCChange(TObject *)
{
    const int kartica = TC->TabIndex();
    if (kartica < 0)
        return;
    if (kartica <= 3) {
        PC->SetActivePageIndex(kartica);
        return;
    }
    // The remaining six tabs share this page and differ in the panel shown: tab 6, the labels,
    // shows panel 2.
    PC->SetActivePage(TS5);
    for (int i = 0; i < 6; ++i)
        PaneliListi[size_t(i)]->SetVisible(i == kartica - 4);
}

// While NaslovniTekstovi is set, the first two text fields follow the title. A title of Promet
// gives "Promet" to TekstPolje0 and "- Promet -" to TekstPolje1, overwriting whatever they held.
void TLayoutForm::editnaslovChange(TObject *)
{
    if (!NaslovniTekstovi)
        return;
    const String naslov = editnaslov->Text();
    const String tekstovi[] = {naslov, "- " + naslov + " -"};
    for (int k = 0; k < 2; ++k) {
        // The cast gives null when there is no such control or it is not a label. The list entry
        // is updated separately, and only if the list is long enough.
        if (auto *polje = dynamic_cast<TPRLabel *>(kontrola("TekstPolje" + IntToStr(k))))
            polje->SetCaption(tekstovi[k]);
        if (k < lboxTekstpolja->Items()->Count()) {
            lboxTekstpolja->Items()->SetStrings(k, tekstovi[k]);
            lboxTekstpolja->SetChecked(k, true);
        }
    }
}

// Needs a selected entry and some text, so a label cannot be emptied from here. Caption and list
// entry are set together, which keeps the list naming the labels by what they print.
void TLayoutForm::btnZapamtiLabeluClick(TObject *)
{
    const int k = lboxLabelepolja->ItemIndex();
    if (editLabela->Text().IsEmpty() || k < 0)
        return;
    if (auto *labela = dynamic_cast<TPRLabel *>(TrenutnaKontrola))
        labela->SetCaption(editLabela->Text());
    lboxLabelepolja->Items()->SetStrings(k, editLabela->Text());
    lboxLabelepolja->SetChecked(k, true);
}

// Either changes the selected text or creates a new one, depending on DodavanjeTekstPolja. Empty
// text ends it at once, and without a selected entry and outside adding mode nothing happens.
void TLayoutForm::btnZapamtiTekstClick(TObject *)
{
    const String tekst = editTekst->Text();
    if (tekst.IsEmpty())
        return;
    const int k = lboxTekstpolja->ItemIndex();
    if (k >= 0 && !DodavanjeTekstPolja) {
        if (auto *labela = dynamic_cast<TPRLabel *>(TrenutnaKontrola))
            labela->SetCaption(tekst);
        lboxTekstpolja->Items()->SetStrings(k, tekst);
        lboxTekstpolja->SetChecked(k, true);
        return;
    }
    // The new label needs a band to stand in, and the combo's index is used on PR->Bands() as
    // elsewhere. No chosen band means no label.
    const int b = cboxSegmentizapolja->ItemIndex();
    const std::vector<TPRBand *> bandovi = PR->Bands();
    if (!DodavanjeTekstPolja || b < 0 || size_t(b) >= bandovi.size())
        return;
    auto *labela = new TPRLabel(this);
    // The number is the count of entries before this one is added: with the two title texts
    // listed, the new label is TekstPolje2. editnaslovChange finds its two labels by the same
    // scheme, so the list must not grow before this line.
    labela->SetName("TekstPolje" + IntToStr(lboxTekstpolja->Items()->Count()));
    labela->SetHint(KarticeTeksta);
    labela->SetAutoSize(btnAutosize->Down());
    labela->SetTransparent(btnTransparentnost->Down());
    labela->SetAlignToBand(btnPoravnanjeStranica->Down());
    labela->SetCaption(tekst);
    // The parent comes before the bounds, since the coordinates typed into the boxes are relative
    // to the band.
    labela->SetParent(bandovi[size_t(b)]);
    // When neither the centre nor the right button is down, the text is aligned left, which also
    // covers no button being pressed.
    labela->SetAlignment(Poravnanja[1]->Down() ? taCenter : Poravnanja[2]->Down() ? taRightJustify : taLeftJustify);
    labela->SetBounds(seLijevo->Value(), seVrh->Value(), seSirina->Value(), seVisina->Value());
    lboxTekstpolja->Items()->Add(tekst);
    lboxTekstpolja->SetChecked(lboxTekstpolja->Items()->Count() - 1, true);
}

// The index is not checked, so it has to lie within Bandovi. An entry that is empty or not a
// TPRBand gives null.
TPRBand *TLayoutForm::Band(int i) const { return dynamic_cast<TPRBand *>(Bandovi[size_t(i)]); }
