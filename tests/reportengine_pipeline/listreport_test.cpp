// A list of 1,000 insured persons read from the database, grouped by municipality and printed to
// PDF: every row on a page, each at the detail band's step below the last, and each
// municipality's name above its first person. On the test queue the texts stand where they stand
// in the PDF, and at 100 per cent the preview shows the first page as the page kept with the
// tests. repdemo prints the same list from its SELECT. A longer list ends each municipality with
// its count and sum and numbers its pages, also when the preview makes pages again.
#include "tests/dataaccessdb/dataaccessdb.h"
#include "tests/reportengine/commands.h"
#include "tests/reportengine/pdfwords.h"
#include "tests/reportengine/printing.h"

#include "dataaccess/OciQuery.h"
#include "platform/testkit/testcups.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repExport.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPrinterDevice.h"
#include "reportengine/repViewer.h"
#include "reportengine/tools/listreport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

const char *const Municipalities[] = {"Centar", "Ilidža", "Mostar", "Tuzla", "Zenica"};
constexpr int Persons = 1000;

class ListReport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dataaccessdb::createTable("osobe_lista", "id numeric(10) primary key, opcina varchar(20), "
                                                 "prezime varchar(20), jmbg varchar(13)");
        dataaccessdb::exec("insert into developer.osobe_lista select n, (array['Centar','Ilidža','Mostar','Tuzla',"
                           "'Zenica'])[1 + n % 5], 'Prezime' || n, (1000000000000 + n)::text "
                           "from generate_series(1, " +
                           std::to_string(Persons) + ") n");
    }

    void SetUp() override
    {
        testkit::uiApplication();
        dataaccessdb::database();
        query.SetDatabaseName("TESTDB");
        query.SQL().Add(Select);
        std::filesystem::create_directories(folder);
    }

    // Prints the list to a PDF and answers the words of each page.
    std::vector<std::vector<PdfWord>> printedPages()
    {
        const std::string pdf = (folder / "lista.pdf").string();
        TListReport list(&query, "Osiguranici po općinama", {"JMBG", "PREZIME"}, "OPCINA");
        TRepExportDevice device(nullptr);
        device.SetFileName(String(pdf));
        device.SetPublisher(list.Report->Publisher());
        list.Report->Produce();
        pageCount = list.Report->GetAbsolutePageCount();
        const CommandResult bbox = runCommand("pdftotext -bbox " + pdf + " -");
        EXPECT_EQ(bbox.code, 0) << "pdftotext (poppler-utils) is needed: scripts/setup installs it";
        return pagesOf(bbox.output);
    }

    static constexpr const char *Select = "select opcina, jmbg, prezime from osobe_lista order by opcina, id";
    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine";
    TOCIQuery query;
    int pageCount = 0;
};

// A viewer filling a shown form of 900 by 1200 pixels.
TRepViewer *previewIn(TForm *form)
{
    form->SetBounds(0, 0, 900, 1200);
    auto *viewer = new TRepViewer(form);
    viewer->SetParent(form);
    viewer->SetAlign(alClient);
    form->Show();
    testkit::pump();
    return viewer;
}

// repdemo as the test's user, with a registry of its own.
CommandResult repdemoReport(const std::string &arguments)
{
    static const std::string config = testkit::scratchFolder("repdemo-config");
    return runCommand("XDG_CONFIG_HOME=" + config + " " ZEPIK_TEST_REPDEMO " report --login '" +
                      dataaccessdb::connectString() + "' " + arguments);
}

bool isPersonNumber(const std::string &text) { return text.size() == 13 && text.rfind("1000000", 0) == 0; }

TEST_F(ListReport, EveryPersonPrintsAtTheDetailStepUnderTheirMunicipality)
{
    const std::vector<std::vector<PdfWord>> pages = printedPages();
    ASSERT_EQ(int(pages.size()), pageCount);
    // 1,000 rows of 6 mm and five groups do not fit 25 pages of 252 mm for the body.
    EXPECT_GT(pageCount, 24);
    std::set<std::string> persons;
    for (const auto &page : pages)
        for (const PdfWord &word : page)
            if (isPersonNumber(word.text))
                persons.insert(word.text);
    EXPECT_EQ(int(persons.size()), Persons);

    const double step = points(TListReport::DetailHeight / 1000.0);
    const double headerStep = points(TListReport::GroupHeaderHeight / 1000.0);
    for (const auto *page : {&pages.front(), &pages.back()}) {
        const PdfWord *previous = nullptr;
        bool afterHeader = false;
        double headerTop = 0;
        int rows = 0;
        for (const PdfWord &word : *page) {
            const bool municipality =
                std::find(std::begin(Municipalities), std::end(Municipalities), word.text) != std::end(Municipalities);
            if (municipality) {
                afterHeader = true;
                headerTop = word.yMin;
                continue;
            }
            if (!isPersonNumber(word.text))
                continue;
            ++rows;
            if (afterHeader) {
                EXPECT_NEAR(word.yMin - headerTop, headerStep, 0.5) << word.text;
            } else if (previous) {
                EXPECT_NEAR(word.yMin - previous->yMin, step, 0.5) << word.text;
            }
            EXPECT_NEAR(word.xMin, points(10), 1.5) << word.text;
            previous = &word;
            afterHeader = false;
        }
        EXPECT_GT(rows, 0);
    }
    // The first page starts with the first municipality, its name above its first person.
    const auto first = std::find_if(pages.front().begin(), pages.front().end(),
                                    [](const PdfWord &w) { return w.text == Municipalities[0]; });
    ASSERT_NE(first, pages.front().end());
    EXPECT_TRUE(isPersonNumber(std::next(first)->text));
}

TEST_F(ListReport, OnTheTestQueueTheTextsStandWhereThePdfHasThem)
{
    const std::vector<std::vector<PdfWord>> exported = printedPages();
    const testkit::PrintQueue &queue = testkit::printQueue();
    const testkit::PrintQueue::Hold hold(queue);
    TListReport list(&query, "Osiguranici po općinama", {"JMBG", "PREZIME"}, "OPCINA");
    TRepPrinterDevice device(nullptr);
    device.Printer()->AssignSetup(list.Report->PrinterSetup());
    device.SetPublisher(list.Report->Publisher());
    const size_t before = queue.arrived().size();
    list.Report->Produce();
    const auto jobs = queue.waitForJobs(before + 1);
    ASSERT_EQ(jobs.size(), before + 1);
    const std::vector<std::vector<PdfWord>> printed =
        pagesOf(runCommand("pdftotext -bbox " + jobs.back().document + " -").output);
    ASSERT_EQ(printed.size(), exported.size());
    for (size_t page : {size_t(0), exported.size() - 1}) {
        ASSERT_EQ(printed[page].size(), exported[page].size()) << "page " << page + 1;
        for (size_t i = 0; i < exported[page].size(); ++i) {
            const PdfWord &want = exported[page][i], &got = printed[page][i];
            EXPECT_EQ(got.text, want.text);
            EXPECT_NEAR(got.xMin, want.xMin, 1) << want.text;
            EXPECT_NEAR(got.yMin, want.yMin, 1) << want.text;
        }
    }
}

TEST_F(ListReport, At100PerCentThePreviewShowsTheKeptPage)
{
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    TRepViewer *viewer = previewIn(form.get());
    TListReport list(&query, "Osiguranici po općinama", {"JMBG", "PREZIME"}, "OPCINA");
    viewer->SetReport(list.Report);
    viewer->SetZoomSetting(zs100Percent);
    list.Report->Publisher()->Publish();
    testkit::pump();
    testkit::screenshot(form.get(), "list-report-preview-100");
    TRepScreenDevice *screen = viewer->ScreenDevice();
    EXPECT_EQ(screen->PageWidthPx(), 794);  // 210 mm at 96 pixels an inch
    TBitmap golden;
    golden.LoadFromFile(String(
        (std::filesystem::path(std::getenv("ZEPIK_SOURCE_DIR")) / "tests/reportengine_pipeline/golden/list-page1.png")
            .string()));
    const TRect page = Bounds(screen->OriginX(), screen->OriginY(), screen->PageWidthPx(), screen->PageHeightPx());
    // Cells of 2 mm: a row of 6 mm out of place, or a missing text, shows.
    EXPECT_LT(differingCells(*screen->Bitmap(), page, golden, Rect(0, 0, golden.Width(), golden.Height()), 105, 148),
              0.01);
}

// What a page of the list says of itself: the count and the sum of each municipality that ends on
// it, and "Page x of y".
std::vector<std::string> totalsOf(const std::vector<PdfWord> &words)
{
    // The word on the same line right after the label.
    const auto after = [&](const PdfWord &label) {
        const PdfWord *next = nullptr;
        for (const PdfWord &w : words)
            if (std::abs(w.yMin - label.yMin) < 2 && w.xMin > label.xMax && (!next || w.xMin < next->xMin))
                next = &w;
        return next ? next->text : std::string();
    };
    std::vector<std::string> seen;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].text == "Broj:" || words[i].text == "ID:")
            seen.push_back(after(words[i]));
        if (words[i].text == "Page" && i + 3 < words.size())
            seen.push_back("Page " + words[i + 1].text + " of " + words[i + 3].text);
    }
    return seen;
}

std::vector<std::string> totalsOf(TRepPage *page)
{
    std::vector<std::string> seen;
    for (int i = 0; i < page->DrawCommandCount(); ++i) {
        auto *text = dynamic_cast<TRepDrawText *>(page->DrawCommands(i));
        auto *next =
            i + 1 < page->DrawCommandCount() ? dynamic_cast<TRepDrawText *>(page->DrawCommands(i + 1)) : nullptr;
        if (!text)
            continue;
        if ((text->Text == "Broj:" || text->Text == "Zbir ID:") && next)
            seen.push_back(next->Text.toUtf8());
        if (Pos("Page ", text->Text) == 1)
            seen.push_back(text->Text.toUtf8());
    }
    return seen;
}

TEST_F(ListReport, CountsSumsAndPageNumbersAreRightOnEveryPageAlsoWhenPagesAreMadeAgain)
{
    dataaccessdb::createTable("osobe_duga", "id numeric(10) primary key, opcina varchar(20), prezime varchar(20)");
    // 325 persons a municipality: no municipality's last person fills a page, so every footer
    // prints on the page of its group.
    dataaccessdb::exec("insert into developer.osobe_duga select n, (array['Centar','Ilidža','Mostar','Tuzla','Zenica'])"
                       "[1 + n % 5], 'Prezime' || n from generate_series(1, 1625) n");
    TOCIQuery longer;
    longer.SetDatabaseName("TESTDB");
    longer.SQL().Add("select opcina, id, prezime from osobe_duga order by opcina, id");
    const std::string pdf = (folder / "lista-40.pdf").string();
    std::vector<std::vector<PdfWord>> pages;
    {
        TListReport list(&longer, "Osiguranici po općinama", {"ID", "PREZIME"}, "OPCINA", "ID");
        TRepExportDevice device(nullptr);
        device.SetFileName(String(pdf));
        device.SetPublisher(list.Report->Publisher());
        list.Report->Produce();
        pages = pagesOf(runCommand("pdftotext -bbox " + pdf + " -").output);
    }
    const int count = int(pages.size());
    EXPECT_GE(count, 40);

    // The totals the database gives, in the order the municipalities end.
    TOCIQuery sums;
    sums.SetDatabaseName("TESTDB");
    sums.SQL().Add("select opcina, count(*) as broj, sum(id) as zbir from osobe_duga group by opcina order by opcina");
    sums.Open();
    std::vector<std::string> expected;
    for (; !sums.Eof(); sums.Next()) {
        expected.push_back(sums.FieldByName("BROJ")->AsString().toUtf8());
        expected.push_back(sums.FieldByName("ZBIR")->AsString().toUtf8());
    }
    std::vector<std::string> printed;
    const std::string today = FormatDateTime("dd.mm.yyyy", Date()).toUtf8();
    for (int n = 1; n <= count; ++n) {
        const std::vector<PdfWord> &words = pages[size_t(n - 1)];
        std::vector<std::string> totals = totalsOf(words);
        ASSERT_FALSE(totals.empty()) << "page " << n;
        EXPECT_EQ(totals.back(), "Page " + std::to_string(n) + " of " + std::to_string(count));
        totals.pop_back();
        printed.insert(printed.end(), totals.begin(), totals.end());
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == today; }))
            << "page " << n;
    }
    EXPECT_EQ(printed, expected);

    // The preview at the last page, then back at page 2 and on again: each page made again from
    // the cache says what the printed page says.
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    TRepViewer *viewer = previewIn(form.get());
    TListReport list(&longer, "Osiguranici po općinama", {"ID", "PREZIME"}, "OPCINA", "ID");
    viewer->SetReport(list.Report);
    list.Report->Publisher()->Publish();
    testkit::pump();
    viewer->LastPage();
    testkit::pump();
    ASSERT_EQ(viewer->ScreenDevice()->CurrentPageNo(), count);
    EXPECT_EQ(totalsOf(viewer->ScreenDevice()->Page()), totalsOf(pages.back()));
    viewer->GotoPage(2);
    for (int n = 2; n <= count; ++n) {
        testkit::pump();
        ASSERT_EQ(viewer->ScreenDevice()->CurrentPageNo(), n);
        EXPECT_EQ(totalsOf(viewer->ScreenDevice()->Page()), totalsOf(pages[size_t(n - 1)])) << "page " << n;
        viewer->NextPage();
    }
}

TEST_F(ListReport, RepdemoPrintsTheRowsOfAnySelect)
{
    const CommandResult result = repdemoReport("--group opcina --title Osiguranici --select '" + std::string(Select) +
                                               "' " + (folder / "upit").string());
    ASSERT_EQ(result.code, 0);
    // The group's field heads its persons instead of making a column.
    EXPECT_NE(result.output.find("--- page 1 of "), std::string::npos);
    EXPECT_NE(result.output.find("\nOsiguranici\nJMBG\nPREZIME\nCentar\n1000000000005\nPrezime5\n1000000000010\n"),
              std::string::npos);
    const size_t lastPage = result.output.rfind("--- page ");
    EXPECT_NE(result.output.find("1000000000999\nPrezime999\n", lastPage), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "upit.pdf"));
    // Each municipality's count and sum of the field asked for, and the pages numbered.
    const CommandResult summed = repdemoReport(
        "--group opcina --sum id --select 'select opcina, jmbg, id from osobe_lista order by opcina, id' " +
        (folder / "zbir").string());
    ASSERT_EQ(summed.code, 0);
    EXPECT_NE(summed.output.find("\nIlidža\n"), std::string::npos);
    EXPECT_NE(summed.output.find("\nBroj:\n200\nZbir ID:\n99700\n"), std::string::npos);
    EXPECT_NE(summed.output.find("\nPage 1 of "), std::string::npos);

    // What the server refuses, and a group the query does not read, end the program in error.
    for (const char *arguments :
         {"--select 'select nema from osobe_lista' x", "--group nema --select 'select jmbg from osobe_lista' x",
          "--sum nema --select 'select jmbg from osobe_lista' x"})
        EXPECT_EQ(repdemoReport(arguments).code, 1) << arguments;
}

}  // namespace
