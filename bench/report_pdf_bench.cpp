// A simple list report printed to PDF: 20,000 rows of a query on A4, a page header with the
// title, a column header with the four names, a 6 mm detail band of four data texts and a page
// footer, made by the engine and drawn by its export device. The baseline reads the same rows
// through the same query and draws the same texts, in the same fonts and places, straight into
// the platform's PDF context, with no engine. Each iteration is a round that runs both, in an
// order that turns every round; the medians of their pages per second go to the summary table.
#include "bench/benchdb.h"
#include "bench/benchquery.h"
#include "bench/summary.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/gfx/canvas.h"
#include "platform/print/devicecontext.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "reportengine/repBands.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repExport.h"
#include "reportengine/repReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Rows = 20'000;

// The layout, thousandths of a millimetre on the paper.
constexpr int PaperWidth = 210000, PaperHeight = 297000, Margin = 10000;
constexpr int HeaderHeight = 10000, ColumnHeaderHeight = 7000, DetailHeight = 6000, FooterHeight = 8000;
constexpr int TextTop = 500, TextHeight = 5000, ColumnWidth = (PaperWidth - 2 * Margin) / 4;
constexpr int DetailTop = Margin + HeaderHeight + ColumnHeaderHeight;
constexpr int FooterTop = PaperHeight - Margin - FooterHeight;
constexpr int RowsPerPage = (FooterTop - DetailTop) / DetailHeight;
constexpr int Resolution = 600;

const char *const Title = "Pregled osiguranika";
const char *const Fields[] = {"ID", "NAME", "BORN", "AMOUNT"};

struct Style {
    int size;
    TFontStyles style;
};
constexpr Style TitleFont{14, fsBold}, NameFont{10, fsBold}, ValueFont{10, {}}, FooterFont{8, {}};

void applyStyle(TFont *font, Style style)
{
    font->SetName("Arial");
    font->SetSize(style.size);
    font->SetStyle(style.style);
}

// The report: bands and texts placed by the layout above.
class ListReport : public TComponent {
public:
    explicit ListReport(TDataSet *data) : TComponent(nullptr), Report(new TRepReport(this))
    {
        source.SetDataSet(data);
        Pipeline.SetDataSource(&source);
        Pipeline.CloseDataSource = true;
        Report->PrinterSetup()->SetPaperName("A4");
        Report->PrinterSetup()->SetDocumentName(Title);
        TRepPageDef *page = Report->PageDef();
        page->mmMarginLeft = page->mmMarginRight = page->mmMarginTop = page->mmMarginBottom = Margin;
        label(band<TRepHeaderBand>(HeaderHeight), 0, 4 * ColumnWidth, Title, TitleFont);
        // The engine prints column headers in reports of several columns only: in this one the
        // names head each page from a second page header, right below the first.
        auto *names = band<TRepHeaderBand>(ColumnHeaderHeight);
        auto *detail = band<TRepDetailBand>(DetailHeight);
        for (int i = 0; i < 4; ++i) {
            label(names, i * ColumnWidth, ColumnWidth, Fields[i], NameFont);
            auto *text = new TRepDBText(this);
            text->SetBand(detail);
            text->SetDataPipeline(&Pipeline);
            text->SetDataField(Fields[i]);
            place(text, i * ColumnWidth, ColumnWidth, ValueFont);
        }
        label(band<TRepFooterBand>(FooterHeight), 0, 4 * ColumnWidth, Title, FooterFont);
        Report->SetDataPipeline(&Pipeline);
    }

    TRepDSPipeline Pipeline{nullptr};
    TRepReport *Report;

private:
    template <typename Band>
    Band *band(int height)
    {
        auto *made = new Band(this);
        made->SetReport(Report);
        made->SetmmHeight(height);
        return made;
    }

    void place(TRepCustomText *text, int left, int width, Style style)
    {
        text->SetAutoSize(false);
        text->SetTransparent(true);
        text->SetBounds(left, TextTop, width, TextHeight);
        applyStyle(text->Font(), style);
    }

    void label(TRepBand *band, int left, int width, const char *caption, Style style)
    {
        auto *text = new TRepLabel(this);
        text->SetBand(band);
        text->SetCaption(caption);
        place(text, left, width, style);
    }

    TDataSource source;
};

int pixels(int thousandths) { return int((long long)thousandths * Resolution / 25400); }

// The same texts drawn straight into a PDF file; answers the pages drawn.
class StraightToPdf {
public:
    StraightToPdf()
    {
        mode_.Fields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
        mode_.PaperSize = DMPAPER_USER;
        mode_.PaperWidth = PaperWidth / 100;
        mode_.PaperLength = PaperHeight / 100;
        canvas_.Font()->SetPixelsPerInch(Resolution);
    }

    int draw(TOCIQuery &query, const String &file)
    {
        query.Open();
        std::vector<TField *> fields;
        for (const char *name : Fields)
            fields.push_back(query.FieldByName(name));
        auto context = CreatePdfContext(file, mode_, Resolution);
        context->SelectCanvas(&canvas_);
        context->StartDoc(Title);
        int pages = 0, row = 0;
        for (query.First(); !query.Eof(); query.Next(), ++row) {
            if (row % RowsPerPage == 0) {
                if (pages)
                    endPage(*context);
                context->Reset(mode_);
                context->StartPage();
                ++pages;
                text(0, Margin, 4 * ColumnWidth, Title, TitleFont);
                for (int i = 0; i < 4; ++i)
                    text(i * ColumnWidth, Margin + HeaderHeight, ColumnWidth, Fields[i], NameFont);
            }
            const int top = DetailTop + (row % RowsPerPage) * DetailHeight;
            for (int i = 0; i < 4; ++i)
                text(i * ColumnWidth, top, ColumnWidth, fields[size_t(i)]->AsString(), ValueFont);
        }
        if (pages)
            endPage(*context);
        context->EndDoc();
        context->SelectCanvas(nullptr);
        query.Close();
        return pages;
    }

private:
    void endPage(TDeviceContext &context)
    {
        text(0, FooterTop, 4 * ColumnWidth, Title, FooterFont);
        context.EndPage();
    }

    void text(int left, int bandTop, int width, const String &value, Style style)
    {
        TFont *font = canvas_.Font();
        if (font->Size() != style.size || font->Style() != style.style)
            applyStyle(font, style);
        const TRect rect = Rect(pixels(Margin + left), pixels(bandTop + TextTop), pixels(Margin + left + width),
                                pixels(bandTop + TextTop + TextHeight));
        canvas_.Brush()->SetStyle(bsClear);
        canvas_.TextRect(rect, rect.Left, rect.Top, value);
    }

    TDeviceMode mode_;
    TCanvas canvas_;
};

template <typename Print>
double pagesPerSecond(Print print, int &pages)
{
    const auto start = std::chrono::steady_clock::now();
    pages = print();
    return pages / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> reportRates, baselineRates, ratios;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

static void ReportToPdf(benchmark::State &state)
{
    testkit::uiApplication();
    TOCIQuery query;
    query.SetDatabaseName(bench::queryConnection(ZEPIK_BENCH_OCI_LIBRARY)->GetDatabaseName());
    query.SQL().Add(String("select id, name, born, amount from " + bench::readTable(Rows) + " order by id"));
    query.FetchParams().SetRowsetSize(100);
    const std::string folder = testkit::scratchFolder("bench-report-pdf");
    ListReport list(&query);
    TRepExportDevice device(nullptr);
    device.SetFileName(String(folder + "/report.pdf"));
    device.SetPublisher(list.Report->Publisher());
    StraightToPdf straight;

    auto report = [&] {
        list.Report->Produce();
        return list.Report->GetAbsolutePageCount();
    };
    auto baseline = [&] { return straight.draw(query, String(folder + "/baseline.pdf")); };

    bool reportFirst = false;
    for (auto _ : state) {
        int reportPages = 0, baselinePages = 0;
        double reportRate, baselineRate;
        if (reportFirst) {
            reportRate = pagesPerSecond(report, reportPages);
            baselineRate = pagesPerSecond(baseline, baselinePages);
        } else {
            baselineRate = pagesPerSecond(baseline, baselinePages);
            reportRate = pagesPerSecond(report, reportPages);
        }
        if (reportPages != baselinePages || baselinePages != (Rows + RowsPerPage - 1) / RowsPerPage) {
            state.SkipWithError("the report and the baseline made different pages");
            return;
        }
        reportFirst = !reportFirst;
        reportRates.push_back(reportRate);
        baselineRates.push_back(baselineRate);
        ratios.push_back(reportRate / baselineRate);
    }
    state.counters["report pages/s"] = median(reportRates);
    state.counters["baseline pages/s"] = median(baselineRates);
    state.counters["x baseline"] = median(ratios);
}
BENCHMARK(ReportToPdf)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (ratios.empty())
        return 0;
    bench::Summary summary("List report of " + std::to_string(Rows) + " rows to PDF, median of " +
                           std::to_string(ratios.size()) + " rounds");
    summary.add({"report to PDF, pages/s", bench::format("%.0f", median(reportRates)),
                 bench::format("%.2f", median(ratios))});
    summary.add({"baseline: drawn straight to PDF, pages/s", bench::format("%.0f", median(baselineRates))});
    summary.write();
    return 0;
}
