// A simple list report printed to PDF: 20,000 rows of a query on A4, a page header with the
// title, a column header with the four names, a 6 mm detail band of four data texts and a page
// footer, made by the engine and drawn by its export device. Two baselines read the same rows
// through the same query and draw the same texts, in the same fonts and places, with no engine:
// one through the platform's canvas into its PDF context, one with Qt alone (a QPainter on a
// QPdfWriter), which is what a PDF of these texts costs at the least. Each iteration is a round
// that runs all three, in an order that turns every round; the medians of their pages per second
// and of the report's ratios to each baseline go to the summary table.
#include "bench/benchdb.h"
#include "bench/benchquery.h"
#include "bench/run.h"
#include "bench/summary.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/gfx/canvas.h"
#include "platform/core/qtstring_p.h"
#include "platform/print/devicecontext.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "reportengine/repBands.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repExport.h"
#include "reportengine/repReport.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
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

// The same texts drawn by Qt alone: a QPainter on a QPdfWriter, each font set when the text
// before had another.
class BareWriter {
public:
    int draw(TOCIQuery &query, const String &file)
    {
        query.Open();
        std::vector<TField *> fields;
        for (const char *name : Fields)
            fields.push_back(query.FieldByName(name));
        QPdfWriter writer(toQString(file));
        writer.setResolution(Resolution);
        writer.setCreator(QStringLiteral("ZEPIK"));
        writer.setTitle(QString::fromUtf8(Title));
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(PaperWidth / 1000.0, PaperHeight / 1000.0), QPageSize::Millimeter),
                        QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        fonts_.clear();
        for (Style style : {TitleFont, NameFont, ValueFont, FooterFont})
            fonts_.push_back(fontFor(style, writer));
        current_ = nullptr;
        int pages = 0, row = 0;
        for (query.First(); !query.Eof(); query.Next(), ++row) {
            if (row % RowsPerPage == 0) {
                if (pages) {
                    footer(painter);
                    writer.newPage();
                } else {
                    painter.begin(&writer);
                }
                ++pages;
                text(painter, 0, Margin, QString::fromUtf8(Title), fonts_[0]);
                for (int i = 0; i < 4; ++i)
                    text(painter, i * ColumnWidth, Margin + HeaderHeight, QString::fromUtf8(Fields[i]), fonts_[1]);
            }
            const int top = DetailTop + (row % RowsPerPage) * DetailHeight;
            for (int i = 0; i < 4; ++i)
                text(painter, i * ColumnWidth, top, toQString(fields[size_t(i)]->AsString()), fonts_[2]);
        }
        if (pages) {
            footer(painter);
            painter.end();
        }
        query.Close();
        return pages;
    }

private:
    struct Font {
        QFont font;
        int ascent;
    };

    static Font fontFor(Style style, QPdfWriter &writer)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(int(std::lround(style.size * double(Resolution) / 72)));
        font.setBold(style.style.Contains(fsBold));
        return {font, QFontMetrics(font, &writer).ascent()};
    }

    void footer(QPainter &painter) { text(painter, 0, FooterTop, QString::fromUtf8(Title), fonts_[3]); }

    void text(QPainter &painter, int left, int bandTop, const QString &value, const Font &font)
    {
        if (current_ != &font) {
            painter.setFont(font.font);
            current_ = &font;
        }
        painter.drawText(pixels(Margin + left), pixels(bandTop + TextTop) + font.ascent, value);
    }

    std::vector<Font> fonts_;
    const Font *current_ = nullptr;
};

// One of the three that print in a round, with its pages per second in every round: by the
// clock, and by the time this process spent on the processor, which neighbours on a shared
// machine disturb less.
struct Printer {
    std::function<int()> print;
    std::vector<double> rates, cpuRates;
    int pages = 0;

    void run()
    {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        pages = print();
        rates.push_back(pages / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuRates.push_back(pages / (double(std::clock() - cpu) / CLOCKS_PER_SEC));
    }
};

Printer report, canvas, bare;
std::vector<double> canvasRatios, bareRatios;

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
    BareWriter writer;
    report.print = [&] {
        list.Report->Produce();
        return list.Report->GetAbsolutePageCount();
    };
    canvas.print = [&] { return straight.draw(query, String(folder + "/canvas.pdf")); };
    bare.print = [&] { return writer.draw(query, String(folder + "/bare.pdf")); };

    const std::array<Printer *, 3> printers{&report, &canvas, &bare};
    size_t round = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < printers.size(); ++i)
            printers[(i + round) % printers.size()]->run();
        ++round;
        const int expected = (Rows + RowsPerPage - 1) / RowsPerPage;
        if (report.pages != expected || canvas.pages != expected || bare.pages != expected) {
            state.SkipWithError("the report and the baselines made different pages");
            return;
        }
        canvasRatios.push_back(report.rates.back() / canvas.rates.back());
        bareRatios.push_back(report.rates.back() / bare.rates.back());
    }
    namespace fs = std::filesystem;
    state.counters["report pages/s"] = median(report.rates);
    state.counters["canvas pages/s"] = median(canvas.rates);
    state.counters["bare pages/s"] = median(bare.rates);
    state.counters["report pages/CPU s"] = median(report.cpuRates);
    state.counters["canvas pages/CPU s"] = median(canvas.cpuRates);
    state.counters["bare pages/CPU s"] = median(bare.cpuRates);
    state.counters["x canvas"] = median(canvasRatios);
    state.counters["x bare"] = median(bareRatios);
    state.counters["report KB"] = double(fs::file_size(folder + "/report.pdf")) / 1024;
    state.counters["bare KB"] = double(fs::file_size(folder + "/bare.pdf")) / 1024;
}

BENCHMARK(ReportToPdf)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    if (report.rates.empty())
        return 0;
    bench::Summary summary("List report of " + std::to_string(Rows) + " rows to PDF, median of " +
                           std::to_string(report.rates.size()) + " rounds");
    summary.add({"report to PDF, pages/s", bench::format("%.0f", median(report.rates)),
                 bench::format("%.2f", median(canvasRatios))});
    summary.add({"baseline: drawn through the canvas, pages/s", bench::format("%.0f", median(canvas.rates))});
    summary.add({"report to PDF against a bare QPdfWriter", "", bench::format("%.2f", median(bareRatios))});
    summary.add({"baseline: a bare QPdfWriter with QPainter, pages/s", bench::format("%.0f", median(bare.rates))});
    summary.write();
    return 0;
}
