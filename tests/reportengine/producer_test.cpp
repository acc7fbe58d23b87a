// The print flow of a producer whose pages come from its page requests: the preview, modal or
// not; printing to a text or archive file without a dialog; copies, a file and pages chosen in the
// print dialog; a printer that cannot print; settings that hold still while pages are made; the
// progress dialog and its Cancel; a file that cannot be made; printing from the preview onto the
// test scheduler's queue; the stored version.
#include "printers.h"
#include "printing.h"
#include "publishing.h"
#include "streamed.h"

#include "platform/core/filer.h"
#include "platform/core/stream.h"
#include "platform/core/rtti.h"
#include "platform/testkit/testcups.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "reportengine/repCDlg.h"
#include "reportengine/repPDlg.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPrinterDevice.h"
#include "reportengine/repPrvDlg.h"
#include "reportengine/repViewer.h"
#include "reportengine/tools/demoproducer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The newest form of the class that the application owns (the print flow's dialogs are).
template <typename T>
T *newestDialog()
{
    // Goes from the last component back, so that of several dialogs of one type the newest is
    // found first.
    for (int i = Application->ComponentCount() - 1; i >= 0; --i)
        if (auto *form = dynamic_cast<T *>(Application->Components(i)))
            return form;
    // No dialog of that type is open. TearDown() counts on this answer, so callers that use the
    // result at once must know that the dialog exists.
    return nullptr;
}

// The fixture for whole print runs: a producer of three pages, one fake laser printer and a text
// file in a folder of its own. A test sets the report up, hooks into the run through events or
// `duringPage`, calls Print() and then looks at the file, the spooler or `afterPrint`.
class PrintFlow : public WithPrinters {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        install({testkit::LaserPrinter("Laser")});
        // The process id keeps the folders of test processes that run at the same time apart.
        folder = fs::temp_directory_path() / ("zepik-printflow-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = String((folder / "report.txt").string());
        // Each page holds its number as a text of the export.
        report.Adjust = [this](TRepPage &page) {
            // Makes the exported file tell which pages were written and in which order: pages 2
            // and 3 alone give "2" and "3".
            savedText(page, IntToStr(page.AbsolutePageNo), page.AbsolutePageNo, 1);
            // An empty std::function throws when called, and most tests set no hook.
            if (duringPage)
                duringPage(page);
        };
        // Stays 0 when a run is given up before it prints, which the tests of a cancelled dialog
        // and a broken printer check.
        report.AfterPrint = [this](TObject *) { ++afterPrint; };
    }
    // Handles pending messages first, so that a dialog whose closing is still queued does not
    // count as left over. The check is an EXPECT, since a fatal one would return here and skip
    // both the removal of the folder and the base class's TearDown().
    void TearDown() override
    {
        testkit::pump();
        EXPECT_EQ(newestDialog<TRepCancelDialog>(), nullptr) << "a progress dialog was left";
        fs::remove_all(folder);
        WithPrinters::TearDown();
    }

    // Without the print dialog, into the text file.
    void toTextFile()
    {
        // Call this before Print(): while pages are being made these setters change nothing, as
        // SettingsHoldStillWhilePagesAreMade shows.
        report.SetDevice(dvFile);
        report.SetShowPrintDialog(false);
        report.SetTextFileName(file);
    }
    // The bytes of the file as they are, so expected texts spell out the line ends.
    std::string exported() { return fileBytes(file.toUtf8()); }

    fs::path folder;
    String file;
    TDemoProducer report{nullptr, 3};
    std::function<void(TRepPage &)> duringPage;  // while the page is being made
    int afterPrint = 0;
    // Answers the message boxes that a run opens and keeps what they asked. An answer has to be
    // given before Print(), because the box opens inside that call.
    testkit::DialogScript script;
};

// --- preview ---------------------------------------------------------------------------------------

TEST_F(PrintFlow, AModalPreviewTellsAfterPrintOnlyWhenItCloses)
{
    bool looked = false;
    // A modal preview keeps Print() from returning, so what holds while it is open can only be
    // checked from an event of the run. Closing the preview at the end of the handler is what lets
    // the outer Print() return.
    report.BeforePrint = [&](TObject *) {
        // The checks and the closing happen once; a further call of the event passes through.
        if (looked)
            return;
        TRepCustomPreviewer *preview = report.PreviewForm();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->Modal());
        EXPECT_EQ(afterPrint, 0);
        report.Print();  // while the preview is open: nothing
        EXPECT_EQ(report.PreviewForm(), preview);
        // The nested Print() has added no second preview to the components that the report owns.
        EXPECT_EQ(report.ComponentCount(), 1);
        looked = true;
        preview->Close();
    };
    report.Print();
    EXPECT_TRUE(looked);
    EXPECT_EQ(afterPrint, 1);
    EXPECT_EQ(report.PreviewForm(), nullptr);
    EXPECT_FALSE(report.Printing());
    // The preview was closed while it showed the first page, so pages 2 and 3 were never asked
    // for.
    EXPECT_EQ(report.Made, (std::vector<int>{1}));
}

TEST_F(PrintFlow, AModelessPreviewShowsTheFirstPageAtOnceInTheReportsLanguageAndIcon)
{
    // Without a modal preview Print() returns while the preview is still open, so this test can
    // check it after the call instead of inside an event.
    report.SetModalPreview(false);
    report.SetLanguage(lgGerman);
    TIcon icon;
    icon.SetSize(16, 16);
    report.SetIcon(&icon);
    report.Print();
    TRepCustomPreviewer *preview = report.PreviewForm();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Visible());
    EXPECT_FALSE(preview->Modal());
    // The index that goes with lgGerman. A report whose language was never changed has 43000, as
    // the settings test below expects.
    EXPECT_EQ(preview->LanguageIndex(), 45000);
    EXPECT_EQ(preview->Icon()->Width(), 16);
    EXPECT_EQ(preview->GetViewer()->CurrentPageNo(), 1);
    // The run lasts as long as the preview is open, although Print() has returned.
    EXPECT_TRUE(report.Printing());
    testkit::screenshot(preview, "print-flow-preview");
    // A second Print() during that time neither replaces the preview nor ends the run.
    report.Print();
    EXPECT_EQ(report.PreviewForm(), preview);
    EXPECT_EQ(afterPrint, 0);

    preview->Close();
    // Lets whatever the closing has queued be handled before the end of the run is checked.
    testkit::pump();
    EXPECT_EQ(afterPrint, 1);
    EXPECT_EQ(report.PreviewForm(), nullptr);
    EXPECT_FALSE(report.Printing());
}

// --- files -----------------------------------------------------------------------------------------

TEST_F(PrintFlow, WithoutThePrintDialogATextFileTakesEveryPage)
{
    toTextFile();
    bool dialog = false;
    // Print() would raise this event before showing a print dialog, so the flag staying false
    // proves that none was made.
    report.OnPrintDialogCreate = [&](TObject *) { dialog = true; };
    report.Print();
    // Line ends stand between the pages and not after the last one: three pages, two breaks.
    EXPECT_EQ(exported(), "1\r\n2\r\n3");
    EXPECT_FALSE(dialog);
    EXPECT_EQ(afterPrint, 1);
    EXPECT_TRUE(spooler().Documents.empty());
    // The devices exist only during the run; afterwards the report holds neither of them.
    EXPECT_EQ(report.PrinterDevice(), nullptr);
    EXPECT_EQ(report.FileDevice(), nullptr);
    EXPECT_FALSE(report.Printing());
}

TEST_F(PrintFlow, WithoutPrintersAWarningAndTheFileIsStillWritten)
{
    // Replaces the laser printer that SetUp() installed with an empty list.
    install({});
    toTextFile();
    // Given beforehand, because the warning waits for its answer inside Print().
    script.answer(mrOk);
    report.Print();
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, "There are no printers connected to your computer.");
    EXPECT_EQ(script.requests()[0].type, mtWarning);
    EXPECT_EQ(exported(), "1\r\n2\r\n3");
    EXPECT_EQ(report.GetPrinter(), nullptr);
}

// The owner of a report, whose published method exports the texts in brackets.
class TFakture : public TComponent {
public:
    using TComponent::TComponent;
    // The text comes by reference, and what the handler leaves in it is what gets exported: "1"
    // becomes "<1>".
    void ZapisiTekst(TObject *, String &Text) { Text = "<" + Text + ">"; }
};

TEST_F(PrintFlow, TheSaveTextHandlerMayBeTheOwnersMethodOfThatName)
{
    // The method has to be published before the report looks for it by name.
    PublishMethod<TFakture>("ZapisiTekst", &TFakture::ZapisiTekst);
    TFakture owner(nullptr);
    // Not deleted here: `owner` frees the components it owns when it goes out of scope. Being the
    // owner, it is also the object on which the handler's name is looked up.
    auto *owned = new TDemoProducer(&owner, 2);
    // Borrows the fixture's page hook, so these pages carry their numbers as texts too.
    owned->Adjust = report.Adjust;
    owned->SetSaveTextHandlerByName("ZapisiTekst");
    owned->SetDevice(dvFile);
    owned->SetShowPrintDialog(false);
    owned->SetTextFileName(file);
    owned->Print();
    EXPECT_EQ(exported(), "<1>\r\n<2>");
    // A name that the owner does not publish clears the handler instead of keeping the previous
    // one.
    owned->SetSaveTextHandlerByName("Nepoznato");
    EXPECT_FALSE(owned->OnSaveText);
}

TEST_F(PrintFlow, ACancelledArchiveHoldsThePagesWrittenUntilThen)
{
    report.SetDevice(dvArchive);
    report.SetShowPrintDialog(false);
    report.SetArchiveFileName(file);
    int cancels = 0;
    report.OnCancel = [&](TObject *) { ++cancels; };
    // Cancels from within the making of page 2. The cast needs the progress dialog to be open,
    // which it is because the report shows it unless told otherwise.
    duringPage = [this](TRepPage &page) {
        if (page.AbsolutePageNo == 2)
            static_cast<TRepCancelDialog *>(report.CancelDialog())->CancelButton->Click();
    };
    report.Print();
    EXPECT_EQ(cancels, 1);
    const Archive archive = readArchive(exported());
    // Page 2, which was being made when Cancel was clicked, is still written, while page 3 is not.
    // The archive stays readable, with a directory entry for each of the two pages checked here.
    ASSERT_EQ(archive.pages.size(), 2u);
    EXPECT_EQ(archive.directory[1].second, 2);
}

TEST_F(PrintFlow, AFileThatCannotBeMadeLeavesPrintAfterTheSetupIsRestored)
{
    // The error has to clean up alike whether or not a progress dialog is open when it comes.
    for (const bool progress : {true, false}) {
        toTextFile();
        report.SetShowCancelDialog(progress);
        // The folder "missing" is never made, so no file can be created in it.
        const String missing = String((folder / "missing" / "report.txt").string());
        report.SetTextFileName(missing);
        // The setup changes while the print runs.
        report.OnCancelDialogCreate = [this](TObject *) { report.PrinterSetup()->SetCopies(7); };
        // Caught by hand rather than with EXPECT_THROW, because the message has to name the file.
        try {
            report.Print();
            ADD_FAILURE() << "no error";
        } catch (const EPrintError &e) {
            EXPECT_EQ(e.Message, "File Error: " + missing);
        }
        // The first round set seven copies in the midst of the run; a single copy here means that
        // the setup from before Print() came back despite the exception.
        EXPECT_EQ(report.PrinterSetup()->Copies(), 1);
        EXPECT_EQ(report.PrinterDevice(), nullptr);
        EXPECT_EQ(report.FileDevice(), nullptr);
        EXPECT_EQ(report.CancelDialog(), nullptr);
        // Were the report still printing, the second round's settings and its Print() would be
        // ignored.
        EXPECT_FALSE(report.Printing());
    }
}

// --- the printer -----------------------------------------------------------------------------------

TEST_F(PrintFlow, CopiesChosenInThePrintDialogStayOnlyWithSavePrinterSetup)
{
    report.SetDevice(dvPrinter);
    bool closed = false;
    report.OnPrintDialogClose = [&](TObject *) { closed = true; };
    report.OnPrintDialogCreate = [](TObject *) {
        TRepPrintDialog *dialog = newestDialog<TRepPrintDialog>();
        // The print dialog is modal, so it has to operate itself: once it becomes active it fills
        // in the copies and clicks OK, which lets Print() go on.
        dialog->OnActivation = [dialog](TObject *) {
            dialog->CopiesEdit->SetText("3");
            dialog->OKButton->Click();
        };
    };
    // The order matters. Without saving, the 3 copies go back to 1; with saving, they stay 3. The
    // other way round, the saved 3 would already be there before the unsaved run.
    for (const bool save : {false, true}) {
        report.SavePrinterSetup = save;
        report.Print();
        EXPECT_TRUE(closed);
        EXPECT_EQ(report.PrinterSetup()->Copies(), save ? 3 : 1);
    }
    ASSERT_EQ(spooler().Documents.size(), 2u);
    // Three pages although three copies were chosen: copies do not multiply the pages of the
    // document.
    EXPECT_EQ(spooler().Documents[0].Pages.size(), 3u);
}

TEST_F(PrintFlow, APrintDialogLeftWithCancelPrintsNothing)
{
    report.SetDevice(dvPrinter);
    int asked = 0;
    report.OnPrintDialogCreate = [&](TObject *) {
        ++asked;
        TRepPrintDialog *dialog = newestDialog<TRepPrintDialog>();
        dialog->OnActivation = [dialog](TObject *) { dialog->CancelButton->Click(); };
    };
    report.Print();
    // The report's state may ask for the dialog that its settings leave out.
    report.SetShowPrintDialog(false);
    // With the setting turned off, only this state can bring up the dialog again, so a count of 2
    // below proves that the state was heeded.
    report.IncludeState(rsAskPrintDialog);
    report.Print();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(spooler().Documents.empty());
    // Leaving the dialog with Cancel ends the run before it starts, so AfterPrint is not told.
    EXPECT_EQ(afterPrint, 0);
    EXPECT_FALSE(report.Printing());
}

TEST_F(PrintFlow, ATextFileChosenInThePrintDialogTakesThePagesChosenThere)
{
    // The report is set to the printer, and only the choice in the dialog sends the pages to the
    // file instead.
    report.SetDevice(dvPrinter);
    report.SetAllowPrintToFile(true);
    report.SetTextFileName(file);
    report.OnPrintDialogCreate = [](TObject *) {
        TRepPrintDialog *dialog = newestDialog<TRepPrintDialog>();
        // The steps keep the order of a user's clicks, with OK last because it ends the dialog.
        dialog->OnActivation = [dialog](TObject *) {
            dialog->PrintToFileLabel->Click();
            dialog->PagesRadio->SetChecked(true);
            dialog->PagesEdit->SetText("2-3");
            dialog->OKButton->Click();
        };
    };
    report.Print();
    // Page 1 is left out, and the file begins with page 2 without an empty line in its place.
    EXPECT_EQ(exported(), "2\r\n3");
    EXPECT_TRUE(spooler().Documents.empty());
    EXPECT_EQ(afterPrint, 1);
}

TEST_F(PrintFlow, APrinterThatCannotPrintIsWarnedOfAndNothingIsPrinted)
{
    testkit::FakePrinter broken = testkit::LaserPrinter("Broken");
    // The printer is listed, but no device context can be had for it; this is a different case
    // from having no printers at all.
    broken.ContextFails = true;
    install({broken});
    report.SetDevice(dvPrinter);
    report.SetShowPrintDialog(false);
    script.answer(mrOk);
    report.Print();
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, "Windows cannot print due to a problem with the current printer setup.");
    EXPECT_EQ(script.requests()[0].type, mtWarning);
    EXPECT_TRUE(spooler().Documents.empty());
    // The trouble is noticed before the report is asked for any page.
    EXPECT_TRUE(report.Made.empty());
    EXPECT_EQ(afterPrint, 0);
    EXPECT_EQ(report.PrinterDevice(), nullptr);
    EXPECT_FALSE(report.Printing());
}

// --- while pages are made --------------------------------------------------------------------------

TEST_F(PrintFlow, SettingsHoldStillWhilePagesAreMade)
{
    toTextFile();
    TIcon icon;
    // Gives the icon a size, so that it would not pass for the empty one the report has.
    icon.SetSize(8, 8);
    // Each change picks a value other than the one in force, and each has its own check after the
    // run. A setting added here needs both, or a change that slips through would go unnoticed.
    const std::vector<std::function<void()>> changes = {
        [&] { report.SetDevice(dvScreen); },          [&] { report.SetShowPrintDialog(true); },
        [&] { report.SetShowCancelDialog(false); },   [&] { report.SetModalCancelDialog(false); },
        [&] { report.SetModalPreview(false); },       [&] { report.SetAllowPrintToFile(true); },
        [&] { report.SetAllowPrintToArchive(true); }, [&] { report.SetTextFileName("elsewhere.txt"); },
        [&] { report.SetTextFileType(ftTab); },       [&] { report.SetArchiveFileName("elsewhere.raf"); },
        [&] { report.SetLanguage(lgGerman); },        [&] { report.SetIcon(&icon); },
    };
    // Tries all the changes on every page, so a setting that holds only at the start of the run is
    // found as well.
    duringPage = [&](TRepPage &page) {
        for (const auto &change : changes)
            change();
        if (page.AbsolutePageNo == 2)
            report.Print();  // while the progress dialog is open: nothing
    };
    report.Print();
    EXPECT_EQ(exported(), "1\r\n2\r\n3");
    EXPECT_EQ(report.Device(), dvFile);
    EXPECT_FALSE(report.ShowPrintDialog());
    EXPECT_TRUE(report.ShowCancelDialog());
    EXPECT_TRUE(report.ModalCancelDialog());
    EXPECT_TRUE(report.ModalPreview());
    EXPECT_FALSE(report.AllowPrintToFile());
    EXPECT_FALSE(report.AllowPrintToArchive());
    EXPECT_EQ(report.TextFileName(), file);
    EXPECT_EQ(report.TextFileType(), ftComma);
    EXPECT_EQ(report.ArchiveFileName(), "");
    EXPECT_EQ(report.LanguageIndex(), 43000);
    EXPECT_TRUE(report.Icon()->Empty());
    // Had the nested Print() started a run of its own, page numbers would appear here twice.
    EXPECT_EQ(report.Made, (std::vector<int>{1, 2, 3}));
}

TEST_F(PrintFlow, AModelessProgressDialogShowsWhilePagesAreMadeAndGoesAfter)
{
    toTextFile();
    report.SetModalCancelDialog(false);
    bool shown = false;
    // Each page overwrites the flag, so the check after the run speaks of the last page made. The
    // dialog is tested for null before it is asked anything.
    duringPage = [&](TRepPage &) {
        shown = report.CancelDialog() && report.CancelDialog()->Visible() && !report.CancelDialog()->Modal();
    };
    report.Print();
    EXPECT_TRUE(shown);
    EXPECT_EQ(report.CancelDialog(), nullptr);
    // Even with a modeless progress dialog, Print() returns only when all pages are in the file.
    EXPECT_EQ(exported(), "1\r\n2\r\n3");
}

TEST_F(PrintFlow, ChangingTheArchiveFileNameResetsTheReportAndItsDevices)
{
    RecordingDevice device(nullptr);
    // Asks for a list holding page 2, so that there is a request the reset can visibly undo.
    device.ask(psPageList, 1, {2});
    device.SetPublisher(report.Publisher());
    report.Produce();
    EXPECT_TRUE(report.Produced());
    // A new archive name makes the finished result void: the report has to produce again, and its
    // devices fall back to asking for all pages with an empty list.
    report.SetArchiveFileName("fakture.raf");
    EXPECT_FALSE(report.Produced());
    EXPECT_EQ(device.PageSetting(), psAllPages);
    EXPECT_EQ(device.PageList()->Count(), 0);
    device.SetPublisher(nullptr);
}

TEST_F(PrintFlow, CopiesTheSettingsAndEventsOfAnotherReportButItsPageRequests)
{
    TRepProducer source(nullptr);
    source.SetDevice(dvArchive);
    source.SetShowPrintDialog(false);
    source.SetArchiveFileName("a.raf");
    source.SetLanguage(lgGerman);
    source.PrinterSetup()->SetCopies(4);
    int before = 0, requests = 0;
    source.BeforePrint = [&](TObject *) { ++before; };
    // Counts on behalf of the source; the handler must not be called when the copy produces.
    source.OnPageRequest = [&](TObject *, TRepPageSettingType, int, TStrings *) { ++requests; };
    TRepProducer copy(nullptr);
    copy.CopySettings(&source);
    EXPECT_EQ(copy.Device(), dvArchive);
    EXPECT_FALSE(copy.ShowPrintDialog());
    EXPECT_EQ(copy.ArchiveFileName(), "a.raf");
    EXPECT_EQ(copy.LanguageIndex(), 45000);
    EXPECT_EQ(copy.PrinterSetup()->Copies(), 4);
    // Only the copy produces, so `before` reaching 1 proves that BeforePrint was copied, and
    // `requests` staying 0 that the page request was not.
    copy.Produce();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(requests, 0);
}

// --- the preview's print button, on the test scheduler's queue ----------------------------------------

class PrintFromThePreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        FreePrinters();
        // The preview must not be modal, or Print() would wait in SetUp() and no test would ever
        // get to its button.
        report.SetModalPreview(false);
        report.SetShowPrintDialog(false);
        report.Print();
        preview = static_cast<TRepPrintPreview *>(report.PreviewForm());
        // A middle page, so that coming back to it cannot be mistaken for landing on the first or
        // the last one.
        preview->Viewer->GotoPage(2);
    }
    // The report frees its open preview when it goes.
    void TearDown() override { FreePrinters(); }

    TDemoProducer report{nullptr, 3};
    TRepPrintPreview *preview = nullptr;
};

TEST_F(PrintFromThePreview, SendsThePagesToThePrinterAndComesBackOnItsPage)
{
    const testkit::PrintQueue &queue = testkit::printQueue();
    // Named, so that the hold lasts to the end of the test and still stands while the job's
    // document is read.
    const testkit::PrintQueue::Hold hold(queue);
    // Counted before the click, since the queue may hold jobs of earlier tests; the new job is
    // then the last one.
    const size_t before = queue.arrived().size();
    preview->PrintButton->Click();
    const auto jobs = queue.waitForJobs(before + 1);
    // Ends the test here if no job came, because `jobs.back()` needs one.
    ASSERT_EQ(jobs.size(), before + 1);
    const std::vector<std::string> pages = pdfPageTexts(jobs.back().document);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2], "Page 3 of 3");
    EXPECT_EQ(report.PreviewPageNo, 2);
    EXPECT_EQ(report.Device(), dvScreen);
    EXPECT_EQ(preview->Viewer->CurrentPageNo(), 2);
    // For printing, the report is switched to the printer. The preview's screen device has to be
    // attached to the report's publisher again afterwards, or the preview would get no more pages.
    EXPECT_EQ(preview->Viewer->ScreenDevice()->Publisher(), report.Publisher());
}

TEST_F(PrintFromThePreview, TheScreenComesBackAlsoWhenThePrintFails)
{
    // Fails only the cycle that goes to the printer, so a cycle for the screen is not disturbed.
    report.BeforePrint = [this](TObject *) {
        if (report.Device() == dvPrinter)
            throw EPrintError("the printer is gone");
    };
    // Calls the viewer itself rather than clicking the button, so that the exception comes
    // straight to this check.
    EXPECT_THROW(preview->Viewer->PrintReport(), EPrintError);
    EXPECT_EQ(report.Device(), dvScreen);
    EXPECT_EQ(preview->Viewer->ScreenDevice()->Publisher(), report.Publisher());
}

// --- the stored version --------------------------------------------------------------------------------

// A layout whose conversions are recorded.
class TOldLayout : public TRepProducer {
public:
    using TRepProducer::TRepProducer;
    // A list rather than a flag, so that a conversion done twice would show.
    std::vector<int> converted;
    void ConvertFromVersion(int VersionNo) override { converted.push_back(VersionNo); }
};

// Hands the producer the "Version" a stored layout holds, as the component reader does.
class StoredVersion : public TReader {
public:
    explicit StoredVersion(String text) : text_(std::move(text)) {}
    // The instance declares its stored properties to this reader, which comes back as calls of
    // DefineProperty(). For "Version" that hands the reader to the instance's own callback, which
    // fetches the text with ReadString().
    void readInto(TPersistent *instance) { defineProperties(instance); }
    String ReadString() override { return text_; }
    // A version is a string; nothing else is asked of this reader.
    int ReadInteger() override { return 0; }
    double ReadFloat() override { return 0; }
    bool ReadBoolean() override { return false; }
    String ReadIdent() override { return String(); }
    void ReadListBegin() override {}
    void ReadListEnd() override {}
    bool EndOfList() override { return true; }
    bool NextValueIsFloat() override { return false; }
    void DefineProperty(const String &Name, const TReaderProc &ReadData, const TWriterProc &, bool) override
    {
        // Properties of other names are left unread and keep their values.
        if (Name == "Version")
            ReadData(*this);
    }
    void DefineBinaryProperty(const String &, const TStreamProc &, const TStreamProc &, bool) override {}

private:
    String text_;
};

TEST(ProducerVersion, ALayoutOfAnOlderVersionIsConvertedWhenLoaded)
{
    const struct {
        const char *stored;  // none: the layout holds no version
        std::vector<int> converted;
    } cases[] = {{"2.0", {2000}}, {"3.1", {}}, {nullptr, {1000}}};
    // Version texts become numbers in thousands: "2.0" is 2000 and "3.1" is 3100. The current 3.1
    // needs no conversion, and a layout without any version counts as 1000, so it is converted.
    for (const auto &c : cases) {
        TOldLayout layout(nullptr);
        // The version has to be read between BeginLoad() and EndLoad(), as in a real load; the
        // conversions are checked once loading has ended.
        layout.BeginLoad();
        if (c.stored)
            StoredVersion(c.stored).readInto(&layout);
        layout.EndLoad();
        EXPECT_EQ(layout.converted, c.converted) << (c.stored ? c.stored : "none");
        EXPECT_EQ(layout.Converted(), !c.converted.empty());
        // Whatever was stored, a loaded layout bears the current version.
        EXPECT_EQ(layout.Version(), "3.1");
        EXPECT_EQ(layout.VersionNo(), 3100);
    }
}

TEST(ProducerVersion, IsStoredUnlessWrittenAgainstAnotherProducer)
{
    TRepProducer producer(nullptr), ancestor(nullptr);
    // Null means that the producer is written on its own; `ancestor` means that only what differs
    // from it is written.
    for (TRepProducer *against : {static_cast<TRepProducer *>(nullptr), &ancestor}) {
        TMemoryStream stream;
        TComponentWriter(&stream).WriteDescendent(&producer, against);
        // Takes the length from the stream, since the binary form may contain zero bytes.
        const std::string bytes(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
        const StreamedComponent written = StreamReader(bytes, 0).readRoot();
        EXPECT_EQ(written.className, "TRepProducer");
        // The quotes belong to the way the stream reader shows a string value.
        EXPECT_EQ(written["Version"], against ? "<absent>" : "'3.1'");
    }
}

}  // namespace
