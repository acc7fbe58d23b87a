// The engine's dialogs: the registry that the print flow finds them through, the print dialog
// (pages, copies, file output and its refusals), the preview's zoom, keys and Close, and the
// progress dialog, modal or not.
#include "printers.h"

#include "platform/core/text.h"
#include "platform/gfx/canvas.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/desklanguage.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/std_controls.h"
#include "reportengine/repCDlg.h"
#include "reportengine/repPDlg.h"
#include "reportengine/repPrinterDevice.h"
#include "reportengine/repPrvDlg.h"
#include "reportengine/repViewer.h"
#include "reportengine/tools/demoproducer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A kind is looked up by the name of its base class. An unregistered kind gives null from both the
// lookup and the creation, so a caller has to test for it before using the form.
TEST(DialogRegistry, FindsTheFormOfAKindWithoutRegardToCase)
{
    testkit::uiApplication();
    ASSERT_NE(GetFormClass("trepcustomprintdialog"), nullptr);
    EXPECT_EQ(GetFormClass("TRepCustomPrintDialog")->ClassName, "TRepPrintDialog");
    EXPECT_EQ(GetFormClass("TRepCustomRTFEditor"), nullptr);
    EXPECT_EQ(CreateRegisteredForm("TRepCustomRTFEditor", nullptr), nullptr);

    // Registering a kind again replaces its form.
    RegisterForm<TRepCustomPrintDialog, TRepCancelDialog>();
    EXPECT_EQ(GetFormClass("TRepCustomPrintDialog")->ClassName, "TRepCancelDialog");
    // The registry is shared by the whole program, so the print dialog is put back before the test
    // ends; otherwise later users of this kind would get the cancel dialog.
    RegisterForm<TRepCustomPrintDialog, TRepPrintDialog>();
    std::unique_ptr<TRepForm> form(CreateRegisteredForm("TRepCustomPrintDialog", nullptr));
    EXPECT_NE(dynamic_cast<TRepPrintDialog *>(form.get()), nullptr);
    // The form that the kind gave up is still made for the kind that has it too.
    std::unique_ptr<TRepForm> cancel(CreateRegisteredForm("TRepCustomCancelDialog", nullptr));
    EXPECT_NE(dynamic_cast<TRepCancelDialog *>(cancel.get()), nullptr);
}

// Runs the print dialog without a modal loop against two fake printers. A test first sets what the
// dialog should find, such as allowed outputs, the report's device or the printer's name, then
// calls open() and ok() and reads the modal result. The dialog keeps pointers to the report and to
// the device's printer, so it is declared after both and is destroyed before them.
class PrintDialog : public WithPrinters {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        testkit::FakePrinter laser = testkit::LaserPrinter("Laser");
        testkit::FakePrinter broken = testkit::LaserPrinter("Broken");
        // Only this printer fails to give a device context; the test of the refused printer
        // selects it by name.
        broken.ContextFails = true;
        install({laser, broken});
        device = std::make_unique<TRepPrinterDevice>(nullptr);
        dialog.reset(Construct<TRepPrintDialog>(nullptr));
        dialog->Printer = device->Printer();
        dialog->SetReport(&report);
    }

    // Kept apart from SetUp because the dialog takes its settings over when it is shown; flags set
    // afterwards would come too late for the tests that change them.
    void open()
    {
        dialog->Show();
        testkit::pump();
    }
    // As the dialog is not modal, the answer stays readable in ModalResult: mrOk when the input
    // was accepted, mrNone when the dialog refused it and stays open.
    void ok()
    {
        dialog->OKButton->Click();
        testkit::pump();
    }

    TDemoProducer report{nullptr, 3};
    // Made on the printers of the test.
    std::unique_ptr<TRepPrinterDevice> device;
    std::unique_ptr<TRepPrintDialog> dialog;
    // Answers the message boxes and choosers that the dialog opens, and records the requests so
    // that a test can check their text and number.
    testkit::DialogScript script;
};

// A range is written out and a repeated number is kept once: "1,3,5-12,3" becomes 1, 3 and the
// eight numbers from 5 to 12, ten lines in all. The list is not cut to the pages the report has.
TEST_F(PrintDialog, PagesTypedAreTheSortedListOfTheirNumbers)
{
    open();
    EXPECT_EQ(dialog->PrinterLabel->Caption(), "Printer   Laser");
    dialog->PagesEdit->SetFocus();
    dialog->PagesEdit->SetText("1,3,5-12,3");
    // Typing in the edit is enough to choose the page list; the test never clicks the radio
    // button.
    EXPECT_TRUE(dialog->PagesRadio->Checked());
    ok();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(dialog->PageSetting, psPageList);
    EXPECT_EQ(dialog->PageList()->Text(), "1\r\n3\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n");
}

// The text holds separators but no number, so the list would be empty. OK then shows a message and
// leaves the modal result at mrNone.
TEST_F(PrintDialog, PagesWithoutANumberKeepItOpen)
{
    open();
    dialog->PagesRadio->SetChecked(true);
    dialog->PagesEdit->SetText("-,");
    ok();
    EXPECT_EQ(dialog->ModalResult(), mrNone);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, "No pages entered.");
}

TEST_F(PrintDialog, CopiesAreANumberFrom1To999)
{
    open();
    dialog->CopiesEdit->SetFocus();
    dialog->CopiesEdit->SetText("abc");
    // The text is checked when the focus leaves the edit, and what is not a number becomes 1.
    dialog->AllRadio->SetFocus();
    testkit::pump();
    EXPECT_EQ(dialog->CopiesEdit->Text(), "1");
    // The spin buttons stop at the limits instead of wrapping round: down from 1 stays 1, and up
    // from 999 stays 999.
    dialog->CopiesSpin->DownClick();
    EXPECT_EQ(dialog->CopiesEdit->Text(), "1");
    dialog->CopiesSpin->UpClick();
    EXPECT_EQ(dialog->CopiesEdit->Text(), "2");
    dialog->CopiesEdit->SetText("999");
    dialog->CopiesSpin->UpClick();
    EXPECT_EQ(dialog->CopiesEdit->Text(), "999");
    dialog->CopiesSpin->DownClick();
    EXPECT_EQ(dialog->CopiesEdit->Text(), "998");
    ok();
    // OK hands the number over to the setup of the printer that the dialog was given.
    EXPECT_EQ(device->Printer()->PrinterSetup()->Copies(), 998);
}

// PrinterChanged tells the caller whether another printer was picked. A cancelled chooser leaves
// it false; picking one sets it and renews the label.
TEST_F(PrintDialog, ThePrinterButtonChoosesAnotherPrinter)
{
    open();
    script.cancel();
    dialog->PrinterButton->Click();
    EXPECT_FALSE(dialog->PrinterChanged);
    // The script's file answer serves the printer chooser too, with the printer's name in place of
    // a path.
    script.file("Broken");
    dialog->PrinterButton->Click();
    EXPECT_TRUE(dialog->PrinterChanged);
    EXPECT_EQ(dialog->PrinterLabel->Caption(), "Printer   Broken");
}

TEST_F(PrintDialog, ShowsTheFilePageOnlyWhenAFileIsAllowed)
{
    open();
    EXPECT_FALSE(dialog->Notebook->Visible());
    EXPECT_EQ(dialog->PrinterPanel->Parent(), dialog.get());
    EXPECT_LT(dialog->OKButton->Top(), dialog->CancelButton->Top());
    // The printer button's Top counts from its panel, so the panel's own Top is added before
    // comparing it with a button that lies on the form.
    EXPECT_LT(dialog->CancelButton->Top(), dialog->PrinterButton->Top() + dialog->PrinterPanel->Top());
    testkit::screenshot(dialog.get(), "print-dialog-printer-only");

    // The choice between text file and archive is offered only when both are allowed. The text
    // file is preselected whenever it is allowed, the archive only when it stands alone: {true,
    // true} shows the choice with the text file checked.
    for (const auto &[file, archive] : std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}) {
        // A new dialog is made for each pair, because the flags have to be set before it is shown.
        // It gets no report, so the preselection follows from the flags alone.
        dialog.reset(Construct<TRepPrintDialog>(nullptr));
        dialog->Printer = device->Printer();
        dialog->AllowPrintToFile = file;
        dialog->AllowPrintToArchive = archive;
        open();
        EXPECT_TRUE(dialog->Notebook->Visible());
        EXPECT_EQ(dialog->ChoicePanel->Visible(), file && archive);
        EXPECT_EQ(dialog->TextFileRadio->Checked(), file);
        EXPECT_EQ(dialog->ArchiveFileRadio->Checked(), !file);
    }
    dialog->Notebook->SetActivePage(dialog->FilePage);
    testkit::screenshot(dialog.get(), "print-dialog-file");
}

// The report's own device outweighs the usual preselection: with both outputs allowed the text
// file would be checked, but a report set to dvArchive checks the archive.
TEST_F(PrintDialog, AnArchiveReportChoosesTheArchive)
{
    report.SetDevice(dvArchive);
    dialog->AllowPrintToFile = dialog->AllowPrintToArchive = true;
    open();
    EXPECT_TRUE(dialog->ArchiveFileRadio->Checked());
    EXPECT_EQ(dialog->PrintToFileLabel->Caption(), "Print to Archive");
}

TEST_F(PrintDialog, PrintToFileNeedsAName)
{
    dialog->AllowPrintToFile = true;
    open();
    // A click on the label acts like one on the check box, and checking it enables the button that
    // picks the file.
    dialog->PrintToFileLabel->Click();
    EXPECT_TRUE(dialog->PrintToFileCheck->Checked());
    EXPECT_TRUE(dialog->FileButton->Enabled());
    ok();
    EXPECT_EQ(dialog->ModalResult(), mrNone);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, "Please specify file name before continuing.");

    // The name picked goes to TextFileName as well as to the label, and with a name present the
    // same OK that was refused before now succeeds.
    script.file("/tmp/list.txt");
    dialog->FileButton->Click();
    EXPECT_EQ(dialog->TextFileName, "/tmp/list.txt");
    EXPECT_EQ(dialog->FileLabel->Caption(), "File   /tmp/list.txt");
    ok();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_TRUE(dialog->PrintToFile);
    EXPECT_FALSE(dialog->PrintToArchive);
}

// The faulty printer is selected in the setup before the dialog opens. OK finds that it gives no
// context, warns once and leaves the modal result at mrNone, so the user can choose another
// printer.
TEST_F(PrintDialog, APrinterThatCannotPrintKeepsItOpen)
{
    device->Printer()->PrinterSetup()->SetPrinterName("Broken");
    open();
    script.answer(mrOk);
    ok();
    EXPECT_EQ(dialog->ModalResult(), mrNone);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, "Windows cannot print due to a problem with the current printer setup.");
    EXPECT_EQ(script.requests()[0].type, mtWarning);
}

// Shows a preview of a three-page report whose pages are made when the form is activated. Closing
// the preview frees it, so the fixture holds a plain pointer and clears it from OnFormDestroy.
// TearDown can then delete it either way, since deleting null does nothing, and it runs while the
// report still exists.
class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        preview = Construct<TRepPrintPreview>(nullptr);
        preview->SetReport(&report);
        // The preview does not start the report by itself here: activation calls the publisher, so
        // this handler has to be in place before Show.
        preview->OnActivation = [this](TObject *) { report.Publisher()->Publish(); };
        preview->OnFormDestroy = [this](TObject *) { preview = nullptr; };
        preview->Show();
        testkit::pump();
    }
    void TearDown() override { delete preview; }

    TDemoProducer report{nullptr, 3};
    TRepPrintPreview *preview;
};

// A typed zoom is limited to 250, so 300 ends as 250 and the edit shows the value in use. The
// setting becomes zsPercentage, which belongs to none of the three buttons, hence all are
// released. The 100 button sets its own setting, zs100Percent, rather than a percentage of 100.
TEST_F(Preview, APercentageTypedIsTheZoomAndReleasesTheZoomButtons)
{
    EXPECT_TRUE(preview->WholePageButton->Down());
    EXPECT_EQ(Trim(preview->PageEdit->Text()), "1");
    testkit::screenshot(preview, "preview-whole-page");
    preview->ZoomEdit->SetFocus();
    preview->ZoomEdit->SetText("300");
    // The new zoom is taken on Enter, not while it is being typed.
    testkit::pressKey(VK_RETURN);
    EXPECT_EQ(preview->Viewer->ZoomSetting(), zsPercentage);
    EXPECT_EQ(preview->Viewer->ZoomPercent(), 250);
    EXPECT_EQ(preview->ZoomEdit->Text(), "250 %");
    for (TSpeedButton *zoom : {preview->WholePageButton, preview->PageWidthButton, preview->Zoom100Button})
        EXPECT_FALSE(zoom->Down());
    preview->Zoom100Button->Click();
    EXPECT_EQ(preview->Viewer->ZoomSetting(), zs100Percent);
    EXPECT_EQ(preview->ZoomEdit->Text(), "100 %");
    testkit::screenshot(preview, "preview-100");
}

// In the page edit, Home and End alone leave the page as it is, free for moving the caret; only
// with Ctrl do they change the page. Each plain key is tried at the page where a wrong jump would
// show.
TEST_F(Preview, CtrlHomeAndCtrlEndGoToTheFirstAndLastPage)
{
    preview->PageEdit->SetFocus();
    testkit::pressKey(VK_END);
    EXPECT_EQ(preview->Viewer->CurrentPageNo(), 1);
    testkit::pressKey(VK_END, {ssCtrl});
    EXPECT_EQ(preview->Viewer->CurrentPageNo(), 3);
    EXPECT_EQ(Trim(preview->PageEdit->Text()), "3");
    testkit::pressKey(VK_HOME);
    EXPECT_EQ(preview->Viewer->CurrentPageNo(), 3);
    testkit::pressKey(VK_HOME, {ssCtrl});
    EXPECT_EQ(preview->Viewer->CurrentPageNo(), 1);
    // The edits were disabled while the pages were made; the user comes back to this one.
    preview->PageEdit->SetFocus();
    preview->PageEdit->SetText("2");
    testkit::pressKey(VK_RETURN);
    EXPECT_EQ(preview->Viewer->CurrentPageNo(), 2);
    EXPECT_EQ(preview->StatusBar->SimpleText(), "Page 2 of 2");
}

// While the report is generating, Close means cancel: the report is told to stop and the window
// stays. Freeing the preview at that moment would take it away from under the job that feeds it.
TEST_F(Preview, CloseWhileThePagesAreMadeCancelsThem)
{
    report.SetGenerating(true);
    preview->CloseButton->Click();
    testkit::pump();
    EXPECT_TRUE(report.Cancelled());
    EXPECT_TRUE(preview->Visible());
    report.SetGenerating(false);
}

// Escape follows the same two steps as the button: the first press only cancels the running
// report, and the second, with the report idle, closes the form. The form is freed once messages
// are pumped, which OnFormDestroy shows by clearing the pointer.
TEST_F(Preview, EscapeIsTheCloseButton)
{
    preview->PageEdit->SetFocus();
    report.SetGenerating(true);
    testkit::pressKey(VK_ESCAPE);
    EXPECT_TRUE(report.Cancelled()) << "while the pages are made";
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Visible());
    report.SetGenerating(false);
    testkit::pressKey(VK_ESCAPE);
    testkit::pump();
    EXPECT_EQ(preview, nullptr) << "closed and freed";
}

TEST_F(Preview, WhileBusyTheCloseButtonCancels)
{
    String caption;
    // The caption changes only for the time the pages are made and is back to "Close" when
    // LastPage returns, so it has to be read from inside the page event.
    preview->Viewer->ScreenDevice()->OnReceivePage = [&](TObject *, TRepPage *) {
        caption = preview->CloseButton->Caption();
    };
    preview->Viewer->LastPage();
    EXPECT_EQ(caption, "Cancel");
    EXPECT_EQ(preview->CloseButton->Caption(), "Close");
}

// In a program whose desk speaks the fund's languages the preview does too: its caption, its
// buttons' hints, Close (Cancel while the pages are made, its button as wide as the word) and
// the page line.
TEST(PreviewOnTheDesk, SpeaksTheDesksLanguage)
{
    testkit::uiApplication();
    // The texts follow the order in which they are gathered below: the window's caption, eight
    // button hints, the close button when idle, the same button while busy, and the page line,
    // twelve in all.
    struct Case {
        TDeskLanguage desk;
        std::vector<std::string> texts;
    };
    for (const Case &c :
         {Case{dlLatin,
               {"Pregled prije štampe", "Štampa", "Cijela strana", "Širina strane", "100 %", "Prva strana",
                "Prethodna strana", "Naredna strana", "Zadnja strana", "Zatvori", "Odustani", "Strana 1 od 1"}},
          Case{dlCyrillic,
               {"Преглед прије штампе", "Штампа", "Цијела страна", "Ширина стране", "100 %", "Прва страна",
                "Претходна страна", "Наредна страна", "Задња страна", "Затвори", "Одустани", "Страна 1 од 1"}}}) {
        // The language is set before the preview is constructed, so that the form is built with
        // it.
        SetDeskLanguage(c.desk);
        // The desk language is global, so it is set back to English at the end of each pass. Being
        // declared before the report and the preview, the guard is destroyed after them, and they
        // live in one language throughout.
        struct English {
            ~English() { SetDeskLanguage(dlEnglish); }
        } english;
        TDemoProducer report{nullptr, 1};
        auto *preview = Construct<TRepPrintPreview>(nullptr);
        std::unique_ptr<TRepPrintPreview> owned(preview);
        preview->SetReport(&report);
        preview->OnActivation = [&](TObject *) { report.Publisher()->Publish(); };
        String busy;
        // Catches the caption while a page arrives, the only time the button shows the word for
        // Cancel.
        preview->Viewer->ScreenDevice()->OnReceivePage = [&](TObject *, TRepPage *) {
            busy = preview->CloseButton->Caption();
        };
        preview->Show();
        testkit::pump();
        std::vector<std::string> texts{preview->Caption().toUtf8()};
        for (TSpeedButton *b :
             {preview->PrintButton, preview->WholePageButton, preview->PageWidthButton, preview->Zoom100Button,
              preview->FirstButton, preview->PriorButton, preview->NextButton, preview->LastButton})
            texts.push_back(b->Hint().toUtf8());
        texts.push_back(preview->CloseButton->Caption().toUtf8());
        texts.push_back(busy.toUtf8());
        texts.push_back(preview->StatusBar->SimpleText().toUtf8());
        EXPECT_EQ(texts, c.texts) << c.desk;
        // Words differ in length between languages, so the width is checked against the measured
        // caption plus 30 pixels rather than against a fixed number.
        EXPECT_GE(preview->CloseButton->Width(), TCanvas().TextWidth(preview->CloseButton->Caption()) + 30);
        if (c.desk == dlLatin)
            testkit::screenshot(preview, "preview-latin");
    }
}

// The modal loop gives the job its chance to run: activation calls the handler once, and the
// handler asks for the close when its work is done. The dialog is held by a plain pointer because
// closing frees it.
TEST(CancelDialog, AModalOneRunsTheJobFromItsActivationAndClosesAfter)
{
    testkit::uiApplication();
    auto *dialog = Construct<TRepCancelDialog>(nullptr);
    int jobs = 0;
    dialog->OnActivation = [&](TObject *) {
        ++jobs;
        dialog->SetStatusText("Printing page 1");
        // Nothing else in this test closes the dialog; the timer ends the modal loop, and
        // ShowModalDialog then returns mrOk.
        dialog->StartCloseTimer();
    };
    bool destroyed = false;
    dialog->OnFormDestroy = [&](TObject *) { destroyed = true; };
    EXPECT_EQ(dialog->ShowModalDialog(), mrOk);
    EXPECT_EQ(jobs, 1);
    // The form is still there right after the modal call. It is freed only when messages are
    // pumped again, so its fields must not be touched after the next line.
    EXPECT_EQ(dialog->StatusLabel->Caption(), "Printing page 1");
    testkit::pump(50);
    EXPECT_TRUE(destroyed);  // closing freed it
}

TEST(CancelDialog, AModelessOneKeepsTheActiveFormDisabledWhileItShows)
{
    testkit::uiApplication();
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    form->Show();
    testkit::pump();
    // The dialog disables whichever form is active when it shows, so the test first makes sure
    // that this is the form it watches.
    ASSERT_EQ(Screen->ActiveForm(), form.get());
    auto *dialog = Construct<TRepCancelDialog>(nullptr);
    // The cancel button is usable here because cancelling was allowed before the dialog was shown.
    dialog->AllowCancel = true;
    bool cancelled = false;
    dialog->OnCancel = [&](TObject *) { cancelled = true; };
    dialog->Show();
    testkit::pump();
    EXPECT_FALSE(form->Enabled());
    EXPECT_TRUE(dialog->CancelButton->Enabled());
    dialog->SetStatusText("Printing page 3 of 10 for report Invoices on the Laser");
    testkit::screenshot(dialog, "cancel-dialog");
    dialog->CancelButton->Click();
    // Closing takes a moment after the click, and the form is enabled again as part of it, so the
    // messages are pumped before the checks.
    testkit::pump(50);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(form->Enabled());
}

}  // namespace
