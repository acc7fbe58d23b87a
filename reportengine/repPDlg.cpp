/*
 * Builds the print dialog in code and turns the user's choices into results for the caller. The
 * constructor makes the controls and their handlers, but the printer, the permissions and the file
 * names can only be set afterwards, so Activate does the filling and the layout that depend on
 * them. The text and archive formats share one save dialog, whose FileName holds the name for the
 * chosen format: UpdateFileControls loads it, and the checks on OK read it. OK runs okClicked,
 * which asks canEnd first and sets mrOk only when nothing stops it.
 */
#include "reportengine/repPDlg.h"

#include "platform/core/files.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/std_controls.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repProducer.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <utility>

namespace {

// The owner is responsible for the control's lifetime, the parent for showing it. The parent is
// set before the bounds, which are relative to it.
template <typename Control>
Control *make(TComponent *owner, TWinControl *parent, int left, int top, int width, int height)
{
    auto *control = new Control(owner);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

TLabel *label(TComponent *owner, TWinControl *parent, int left, int top, int width)
{
    TLabel *made = make<TLabel>(owner, parent, left, top, width, 13);
    made->SetAutoSize(false);
    return made;
}

TPanel *plainPanel(TComponent *owner, TWinControl *parent)
{
    auto *panel = new TPanel(owner);
    panel->SetParent(parent);
    panel->SetBevelOuter(bvNone);
    return panel;
}

int inches(double part) { return int(Round(ScreenPixelsPerInch * part)); }

}  // namespace

TRepPrintDialog::TRepPrintDialog(TComponent *AOwner) : TRepCustomPrintDialog(AOwner)
{
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(446);
    SetClientHeight(260);

    Notebook = make<TPageControl>(this, this, 8, 8, 344, 244);
    PrinterPage = new TTabSheet(this);
    PrinterPage->SetPageControl(Notebook);
    PrinterPanel = plainPanel(this, PrinterPage);
    PrinterPanel->SetAlign(alClient);
    PrinterLabel = label(this, PrinterPanel, 8, 12, 320);
    CopiesLabel = label(this, PrinterPanel, 8, 44, 48);
    CopiesEdit = make<TEdit>(this, PrinterPanel, 60, 40, 36, 21);
    CopiesEdit->SetMaxLength(3);
    CopiesEdit->SetText("1");
    CopiesSpin = make<TSpinButton>(this, PrinterPanel, 96, 40, 16, 21);
    PrinterButton = make<TButton>(this, PrinterPanel, 244, 76, 80, 25);
    PageRangeGroup = make<TGroupBox>(this, PrinterPanel, 8, 72, 228, 130);
    AllRadio = make<TRadioButton>(this, PageRangeGroup, 10, 18, 200, 17);
    AllRadio->SetChecked(true);
    CurrentPageRadio = make<TRadioButton>(this, PageRangeGroup, 10, 38, 200, 17);
    PagesRadio = make<TRadioButton>(this, PageRangeGroup, 10, 58, 64, 17);
    PagesEdit = make<TEdit>(this, PageRangeGroup, 76, 56, 140, 21);
    ExplanationLabel = label(this, PageRangeGroup, 10, 82, 206);
    ExplanationLabel->SetHeight(40);
    ExplanationLabel->SetWordWrap(true);

    FilePage = new TTabSheet(this);
    FilePage->SetPageControl(Notebook);
    // The box is only as wide as its tick. The label beside it serves as its text, and a click on
    // the label toggles the box.
    PrintToFileCheck = make<TCheckBox>(this, FilePage, 8, 12, 17, 17);
    PrintToFileLabel = make<TLabel>(this, FilePage, 28, 14, 200, 13);
    FileLabel = label(this, FilePage, 8, 44, 228);
    FileButton = make<TButton>(this, FilePage, 244, 40, 80, 25);
    SettingsGroup = make<TGroupBox>(this, FilePage, 8, 76, 228, 84);
    ChoicePanel = plainPanel(this, SettingsGroup);
    ChoicePanel->SetBounds(8, 18, 200, 56);
    TextFileRadio = make<TRadioButton>(this, ChoicePanel, 4, 4, 180, 17);
    TextFileRadio->SetChecked(true);
    ArchiveFileRadio = make<TRadioButton>(this, ChoicePanel, 4, 28, 180, 17);
    Notebook->SetActivePage(PrinterPage);

    OKButton = make<TButton>(this, this, 362, 30, 75, 25);
    // Unlike Cancel, OK carries no modal result of its own: okClicked sets it once the checks have
    // passed.
    OKButton->SetDefault(true);
    CancelButton = make<TButton>(this, this, 362, 62, 75, 25);
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);
    SaveDialog = new TSaveDialog(this);
    SaveDialog->Options = {ofOverwritePrompt, ofHideReadOnly, ofPathMustExist, ofShareAware};
    // Named after their members, so that the keyboard's tests find them.
    for (const auto &[control, name] : {std::pair<TComponent *, const char *>{CopiesEdit, "CopiesEdit"},
                                        {PagesEdit, "PagesEdit"},
                                        {AllRadio, "AllRadio"},
                                        {CurrentPageRadio, "CurrentPageRadio"},
                                        {PagesRadio, "PagesRadio"},
                                        {PrintToFileCheck, "PrintToFileCheck"},
                                        {OKButton, "OKButton"},
                                        {CancelButton, "CancelButton"}})
        control->SetName(name);

    // The page list belongs to the Pages choice alone, so picking another choice empties it, and
    // entering the list picks Pages.
    const auto onlyAllOrCurrent = [this](TObject *) { PagesEdit->SetText(""); };
    AllRadio->OnClick = CurrentPageRadio->OnClick = onlyAllOrCurrent;
    const TNotifyEvent choosePages = [this](TObject *) { PagesRadio->SetChecked(true); };
    PagesEdit->OnClick = PagesEdit->OnEnter = choosePages;
    // Leaving the field tidies it: a 5 with spaces around it becomes a plain 5, and text that is
    // no number becomes 1.
    CopiesEdit->OnExit = [this](TObject *) { CopiesEdit->SetText(IntToStr(StrToIntDef(Trim(CopiesEdit->Text()), 1))); };
    CopiesSpin->OnUpClick = [this](TObject *) { stepCopies(1, "999"); };
    CopiesSpin->OnDownClick = [this](TObject *) { stepCopies(-1, "1"); };
    PrinterButton->OnClick = [this](TObject *) {
        if (Printer && Printer->ShowSetupDialog()) {
            describePrinter();
            PrinterChanged = true;
        }
    };
    PrintToFileCheck->OnClick = [this](TObject *) { UpdateFileControls(); };
    PrintToFileLabel->OnClick = [this](TObject *) { PrintToFileCheck->SetChecked(!PrintToFileCheck->Checked()); };
    TextFileRadio->OnClick = ArchiveFileRadio->OnClick = [this](TObject *) { UpdateFileControls(); };
    FileButton->OnClick = [this](TObject *) {
        SaveDialog->Execute();
        if (TextFileRadio->Checked())
            TextFileName = SaveDialog->FileName;
        else if (ArchiveFileRadio->Checked())
            ArchiveFileName = SaveDialog->FileName;
        UpdateFileControls();
    };
    OKButton->OnClick = [this](TObject *) { okClicked(); };
    LanguageChanged();
}

// Steps from the number in the field, taking 1 when it holds none. It stops when the text equals
// the limit: at 999 an up click changes nothing, while 12 becomes 13.
void TRepPrintDialog::stepCopies(int step, const char *limit)
{
    if (CopiesEdit->Text() != limit)
        CopiesEdit->SetText(IntToStr(StrToIntDef(Trim(CopiesEdit->Text()), 1) + step));
}

void TRepPrintDialog::LanguageChanged()
{
    CopiesLabel->SetCaption(Text(7));
    PageRangeGroup->SetCaption(Text(19));
    AllRadio->SetCaption(Text(3));
    CurrentPageRadio->SetCaption(Text(9));
    PagesRadio->SetCaption(Text(20));
    ExplanationLabel->SetCaption(Text(11));
    PrinterButton->SetCaption(Text(25));
    OKButton->SetCaption(Text(17));
    CancelButton->SetCaption(Text(5));
    FileButton->SetCaption(Text(12));
    PrinterPage->SetCaption(Text(25));
    FilePage->SetCaption(Text(12));
    SetCaption(Text(22));
    SettingsGroup->SetCaption(Text(36));
    TextFileRadio->SetCaption(Text(37));
    ArchiveFileRadio->SetCaption(Text(34));
    AdjustLayout();
}

// The heights follow from the explanation label: with its top at 82, its height 40 and a gap of a,
// the group is 122 + a high, and with the group's top at 72 the notebook is 194 + 5a high.
void TRepPrintDialog::AdjustLayout()
{
    const int a = int(Trunc(MMThousandthsToUnits(2381, utScreenPixels, true, nullptr)));
    PageRangeGroup->SetHeight(ExplanationLabel->Top() + ExplanationLabel->Height() + a);
    Notebook->SetHeight(PageRangeGroup->Top() + PageRangeGroup->Height() + 4 * a);
}

// Needs a printer; both callers check for one first.
void TRepPrintDialog::describePrinter()
{
    PrinterLabel->SetCaption(Text(25) + "   " + Printer->GetResolvedPrinterName());
}

// With a Printer that is no TRepPrinter, or with none, only the inherited step at the end runs.
void TRepPrintDialog::Activate()
{
    if (auto *printer = dynamic_cast<TRepPrinter *>(Printer)) {
        Notebook->SetActivePage(PrinterPage);
        CopiesEdit->SetText(IntToStr(printer->ReadSetup()->Copies()));
        describePrinter();
        // The archive format is picked first when the report's device is the archive, then given
        // up if it is not allowed: with only text files allowed, the second test below moves the
        // choice to text.
        const bool archive = Report() && Report()->Device() == dvArchive;
        (archive ? ArchiveFileRadio : TextFileRadio)->SetChecked(true);
        if (TextFileRadio->Checked() && !AllowPrintToFile)
            ArchiveFileRadio->SetChecked(AllowPrintToArchive);
        if (ArchiveFileRadio->Checked() && !AllowPrintToArchive)
            TextFileRadio->SetChecked(AllowPrintToFile);
        UpdateFileControls();
        // Done once: a second pass would take the panel's height off the settings group again,
        // which the first brings from 84 to 28.
        if (!layoutDone_) {
            layoutDone_ = true;
            if (!(AllowPrintToFile && AllowPrintToArchive)) {
                ChoicePanel->Hide();
                SettingsGroup->SetHeight(SettingsGroup->Height() - ChoicePanel->Height());
            }
            if (!AllowPrintToFile && !AllowPrintToArchive) {
                // The printer's page alone, in the notebook's place; OK and Cancel above the
                // Printer button.
                PrinterPanel->SetParent(this);
                // The alignment goes first, since a panel aligned to fill its parent would not
                // keep the bounds given next.
                PrinterPanel->SetAlign(alNone);
                PrinterPanel->SetBounds(Notebook->Left(), Notebook->Top(), Notebook->Width(), Notebook->Height());
                Notebook->Hide();
                // The panel now sits where the notebook was, at 8, 8, so the column is 8 + 244 =
                // 252 and the Printer button's top is 84. At 96 pixels per inch Cancel goes to 84
                // - 15 - 25 = 44 and OK to 44 - 25 - 2 = 17.
                const int column = PrinterPanel->Left() + PrinterButton->Left();
                const int buttonTop = PrinterPanel->Top() + PrinterButton->Top();
                CancelButton->SetLeft(column);
                CancelButton->SetTop(buttonTop - inches(0.15625) - CancelButton->Height());
                OKButton->SetLeft(column);
                OKButton->SetTop(CancelButton->Top() - CancelButton->Height() - 2);
                // The panel and the two buttons now share a parent and overlap, so the buttons
                // must lie on top.
                OKButton->BringToFront();
                CancelButton->BringToFront();
                SetClientWidth(PrinterPanel->Left() + PrinterPanel->Width());
            }
            const bool fileAllowed = AllowPrintToFile || AllowPrintToArchive;
            const int bottom = fileAllowed ? Notebook->Top() + Notebook->Height()
                                           : PrinterPanel->Top() + PageRangeGroup->Top() + PageRangeGroup->Height();
            SetClientHeight(inches(0.0625) + bottom);
        }
    }
    TRepCustomPrintDialog::Activate();
}

// Loads the chosen format's name, extension and filter into the one save dialog, so it has to run
// after a change of format, of a file name or of the tick.
void TRepPrintDialog::UpdateFileControls()
{
    if (TextFileRadio->Checked()) {
        SaveDialog->FileName = TextFileName;
        SaveDialog->DefaultExt = "txt";
        SaveDialog->Filter = "Text files|*.TXT|All files|*.*";
        PrintToFileLabel->SetCaption(Text(26));
        FileLabel->SetCaption(Text(12) + "   " + TextFileName);
    } else {
        SaveDialog->FileName = ArchiveFileName;
        SaveDialog->DefaultExt = "raf";
        SaveDialog->Filter = "Archive files|*.RAF|All files|*.*";
        PrintToFileLabel->SetCaption(Text(35));
        FileLabel->SetCaption(Text(12) + "   " + ArchiveFileName);
    }
    if (!SaveDialog->FileName.IsEmpty())
        SaveDialog->InitialDir = FolderOfPath(SaveDialog->FileName);
    const bool ticked = PrintToFileCheck->Checked();
    FileButton->SetEnabled(ticked);
    TextFileRadio->SetEnabled(ticked);
    ArchiveFileRadio->SetEnabled(ticked);
}

// Does more than answer: for a page list it parses the typed ranges into PageList and sets
// PageSetting. Text that yields no page shows a message and keeps the dialog open.
bool TRepPrintDialog::canEnd()
{
    if (PagesRadio->Checked()) {
        ParsePageRanges(PagesEdit->Text(), PageList());
        if (PageList()->Count() == 0) {
            ShowMessage(Text(32));
            return false;
        }
        PageSetting = psPageList;
        return true;
    }
    if (!AllowPrintToFile && !AllowPrintToArchive)
        return true;
    if (PrintToFileCheck->Checked() && SaveDialog->FileName.IsEmpty()) {
        ShowMessage(Text(33));
        return false;
    }
    return true;
}

// Writes the results and sets the modal result last, since that is what ends the dialog; each
// early return leaves it open for another try.
void TRepPrintDialog::okClicked()
{
    if (!canEnd())
        return;
    if (CurrentPageRadio->Checked())
        PageSetting = psSinglePage;
    if (auto *printer = dynamic_cast<TRepPrinter *>(Printer))
        printer->PrinterSetup()->SetCopies(StrToIntDef(Trim(CopiesEdit->Text()), 1));
    // A file result needs both the tick and a name; the chosen format then decides which of the
    // two flags is set.
    if (AllowPrintToFile || AllowPrintToArchive) {
        const bool chosen = PrintToFileCheck->Checked() && !SaveDialog->FileName.IsEmpty();
        PrintToFile = chosen && TextFileRadio->Checked();
        PrintToArchive = chosen && ArchiveFileRadio->Checked();
    }
    // A printer without a handle holds the dialog back only when the pages go to it; output to a
    // file passes.
    if (!PrintToFile && !PrintToArchive && Printer && !Printer->GetHandle()) {
        MessageDlg(Text(459), mtWarning, {mbOK});
        return;
    }
    SetModalResult(mrOk);
}
