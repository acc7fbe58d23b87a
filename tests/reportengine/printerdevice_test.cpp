// The printer device on printers a test describes: progress in the cancel dialog, page lists,
// the printer's gutters; and on the test scheduler's queue: collated copies as whole runs of
// the report in one job, and the demo page where the export device put its texts and pixels.
#include "printers.h"
#include "printing.h"
#include "publishing.h"

#include "platform/testkit/testcups.h"
#include "platform/testkit/uiapp.h"
#include "reportengine/repCDlg.h"
#include "reportengine/repPrinterDevice.h"
#include "reportengine/tools/demoproducer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace {

// Keeps every text the device shows.
class RecordingCancelDialog : public TRepCustomCancelDialog {
public:
    using TRepCustomCancelDialog::TRepCustomCancelDialog;
    std::vector<String> texts;

protected:
    void StatusChanged() override { texts.push_back(StatusText()); }
};

// Records where the commands go on the paper.
class RecordingPrinterDevice : public TRepPrinterDevice {
public:
    using TRepPrinterDevice::TRepPrinterDevice;
    std::vector<TRect> shapes;
    int texts = 0;

    void DrawShape(TRepDrawShape *Command) override { shapes.push_back(Command->GetDrawRect()); }
    void DrawText(TRepDrawText *Command) override
    {
        ++texts;
        TRepPrinterDevice::DrawText(Command);
    }
};

class PrinterDevice : public WithPrinters {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        testkit::FakePrinter laser = testkit::LaserPrinter("Laser");
        laser.UnprintableMargin = {75, 50};
        install({laser});
        device = std::make_unique<RecordingPrinterDevice>(nullptr);
        report.adjust = [this](TRepPage &page) {
            page.DocumentName = "Invoices";
            page.PassSetting = passSetting;
        };
        device->CancelDialog = &dialog;
        device->SetPublisher(&report.publisher);
    }

    MiniReport report;
    TRepPassSettingType passSetting = psOnePass;
    // Made on the printers of the test.
    std::unique_ptr<RecordingPrinterDevice> device;
    RecordingCancelDialog dialog{nullptr};
};

TEST_F(PrinterDevice, TellsItsProgressWithThePageCountOnlyWhenItPrintsEveryPageOfATwoPassReport)
{
    const struct {
        TRepPassSettingType pass;
        TRepPageSettingType setting;
        const char *third;
    } cases[] = {
        {psTwoPass, psAllPages, "Printing page 3 of 10 for report Invoices on the Laser"},
        {psOnePass, psAllPages, "Printing page 3 for report Invoices on the Laser"},
        {psTwoPass, psPageList, "Printing page 3 for report Invoices on the Laser"},
    };
    report.pages = 10;
    for (const auto &c : cases) {
        passSetting = c.pass;
        dialog.texts.clear();
        device->SetPageSetting(c.setting);
        device->PageList()->Clear();
        for (int n = 1; n <= 10; ++n)
            device->PageList()->Add(IntToStr(n));
        report.publisher.Publish();
        ASSERT_EQ(dialog.texts.size(), 11u);
        EXPECT_EQ(dialog.texts[0], "Accessing data...");
        EXPECT_EQ(dialog.texts[3], c.third);
    }
}

TEST_F(PrinterDevice, APageListPrintsAndTellsOnlyItsPages)
{
    report.pages = 5;
    device->SetPageSetting(psPageList);
    device->PageList()->Add("2");
    report.publisher.Publish();
    EXPECT_EQ(dialog.texts,
              (std::vector<String>{"Accessing data...", "Printing page 2 for report Invoices on the Laser"}));
    ASSERT_EQ(spooler().Documents.size(), 1u);
    EXPECT_EQ(spooler().Documents[0].Pages.size(), 1u);
    EXPECT_TRUE(spooler().Documents[0].Ended);
}

TEST_F(PrinterDevice, PlacesCommandsFromThePapersEdgeAndLeavesOutThoseBeyondThePage)
{
    report.pages = 1;
    report.adjust = [](TRepPage &page) {
        auto *box = new TRepDrawShape(&page);
        box->Left = box->Top = 25400;  // an inch from the paper's edges
        box->Width = box->Height = 25400;
        box->SetPage(&page);
    };
    report.publisher.Publish();
    // 300 pixels an inch, less the 75 and 50 the printer cannot print on.
    ASSERT_EQ(device->shapes.size(), 1u);
    EXPECT_EQ(device->shapes[0], Rect(225, 250, 525, 550));
    EXPECT_EQ(device->texts, 1);  // the page count; the text beyond the page is not drawn
}

// The test scheduler's queue ----------------------------------------------------------------------

class PrinterOnTheQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        FreePrinters();
        report.pages = 2;
        report.adjust = [this](TRepPage &page) {
            auto *counter = page.DrawCommands(0);
            counter->Width = 100000;
            counter->Height = 10000;
            page.DocumentName = "Copies";
            page.PrinterSetup()->SetCopies(3);
            page.PrinterSetup()->SetCollation(collated);
        };
        device.SetPublisher(&report.publisher);
    }
    void TearDown() override { FreePrinters(); }

    // The job the print made.
    testkit::PrintQueue::Job print()
    {
        const testkit::PrintQueue::Hold hold(queue);
        const size_t before = queue.arrived().size();
        report.publisher.Publish();
        const auto jobs = queue.waitForJobs(before + 1);
        EXPECT_EQ(jobs.size(), before + 1) << "no job reached the queue";
        return jobs.empty() ? testkit::PrintQueue::Job() : jobs.back();
    }

    const testkit::PrintQueue &queue = testkit::printQueue();
    MiniReport report;
    bool collated = true;
    TRepPrinterDevice device{nullptr};
};

TEST_F(PrinterOnTheQueue, CollatedCopiesAreWholeRunsOfTheReportInOneJob)
{
    const testkit::PrintQueue::Job job = print();
    EXPECT_EQ(report.requests, 3);
    EXPECT_EQ(job.copies, 1);
    EXPECT_EQ(pdfPageTexts(job.document), (std::vector<std::string>{"Page 1 of 2", "Page 2 of 2", "Page 1 of 2",
                                                                    "Page 2 of 2", "Page 1 of 2", "Page 2 of 2"}));
}

TEST_F(PrinterOnTheQueue, CopiesWithoutCollationAreThePrintersToMake)
{
    collated = false;
    const testkit::PrintQueue::Job job = print();
    EXPECT_EQ(report.requests, 1);
    EXPECT_EQ(job.copies, 3);
    EXPECT_EQ(pdfPageTexts(job.document), (std::vector<std::string>{"Page 1 of 2", "Page 2 of 2"}));
}

TEST_F(PrinterOnTheQueue, TheDemoPageComesOutAsTheExportDevicePrintedIt)
{
    TDemoProducer demo(nullptr, 1);
    demo.PrinterSetup()->SetDocumentName("Demo page");
    device.Printer()->AssignSetup(demo.PrinterSetup());
    device.SetPublisher(demo.Publisher());
    const testkit::PrintQueue::Hold hold(queue);
    const size_t before = queue.arrived().size();
    demo.Publisher()->Publish();
    const auto jobs = queue.waitForJobs(before + 1);
    ASSERT_EQ(jobs.size(), before + 1);
    EXPECT_EQ(jobs.back().title, "Demo page");

    // Where the texts are, in points from the paper's edge: as on the page, the printer's
    // gutters taken off.
    const CommandResult bbox = runCommand("pdftotext -bbox " + jobs.back().document + " -");
    const std::map<std::string, std::pair<double, double>> expected = {
        {"Left", {10, 34}}, {"Osigurani", {10, 44}}, {"Code", {78, 44}}};
    for (const auto &[word, place] : expected) {
        const std::string tag = ">" + word + "</word>";
        const size_t at = bbox.output.find(tag);
        ASSERT_NE(at, std::string::npos) << word;
        const size_t start = bbox.output.rfind("<word", at);
        double xMin = 0, yMin = 0;
        ASSERT_EQ(std::sscanf(bbox.output.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\"", &xMin, &yMin), 2);
        EXPECT_NEAR(xMin, place.first * 72 / 25.4, 1.5) << word;
        EXPECT_NEAR(yMin, place.second * 72 / 25.4, 3) << word;
    }

    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine";
    std::filesystem::create_directories(folder);
    const std::string picture = pdfPagePicture(jobs.back().document, 1, 100, folder);
    ASSERT_FALSE(picture.empty()) << "pdftoppm (poppler-utils) is needed: scripts/setup installs it";
    TBitmap printed, golden;
    printed.LoadFromFile(String(picture));
    golden.LoadFromFile(String(
        (std::filesystem::path(std::getenv("ZEPIK_SOURCE_DIR")) / "tests/reportengine/golden/page.png").string()));
    // A5 is 583.3 pixels across at 100 an inch: one picture has a column more.
    ASSERT_NEAR(printed.Width(), golden.Width(), 1);
    const TRect page = Rect(0, 0, golden.Width(), golden.Height());
    // Lines of a point or less come out a little heavier from a PDF drawn at 100 pixels an inch.
    EXPECT_LT(differingCells(printed, page, golden, page, 148, 210), 0.01);
}

}  // namespace
