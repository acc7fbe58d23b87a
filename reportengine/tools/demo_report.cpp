// repdemo report: a grouped report printed by the engine. Without --select it is the report of
// the insured persons of three cantons over records in memory; with it, a list of the rows of any
// SELECT on the local database (or the server the login names), one column per field. To a PDF
// file it lists what each page holds, so that a reader of the file can check where the groups
// and pages broke; it prints on a printer, or shows the pages in the preview, as well.

#include "reportengine/tools/demoreport.h"
#include "reportengine/tools/listreport.h"
#include "reportengine/tools/repdemo.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repExport.h"
#include "reportengine/repPage.h"

#include <iostream>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Keeps the texts of every page it receives, the last received of each number.
class PageListing : public TRepDevice {
public:
    using TRepDevice::TRepDevice;
    std::map<int, std::vector<String>> pages;

    void ReceivePage(TRepPage *Page) override
    {
        TRepDevice::ReceivePage(Page);
        if (Page->Calculating)
            return;
        std::vector<String> texts;
        for (int i = 0; i < Page->DrawCommandCount(); ++i)
            if (auto *text = dynamic_cast<TRepDrawText *>(Page->DrawCommands(i)))
                texts.push_back(text->Text);
        pages[Page->AbsolutePageNo] = texts;
    }
};

struct Options {
    std::string base;  // NAME of NAME.pdf
    std::string select, login = "DEVELOPER/DEVELOPER", group, sum, title, printer;
    bool preview = false;
};

// Prints the report to NAME.pdf and lists its pages.
void printToPdf(TRepReport *report, const std::string &base)
{
    TRepExportDevice pdf(nullptr);
    pdf.SetFileName(String(base + ".pdf"));
    pdf.SetPublisher(report->Publisher());
    PageListing listing(nullptr);
    listing.SetPublisher(report->Publisher());
    report->Produce();

    std::cout << base << ".pdf\n";
    for (const auto &[n, texts] : listing.pages) {
        std::cout << "--- page " << n << " of " << listing.pages.size() << '\n';
        for (const String &text : texts)
            std::cout << text.toUtf8() << '\n';
    }
}

// The printer, or the preview, through the report's own print flow with no dialog to answer.
void printOn(TRepReport *report, const Options &options)
{
    report->SetShowPrintDialog(false);
    report->SetShowCancelDialog(false);
    if (options.preview) {
        report->SetDevice(dvScreen);
    } else {
        report->SetDevice(dvPrinter);
        report->PrinterSetup()->SetPrinterName(String(options.printer));
    }
    report->Print();
    if (!options.preview)
        std::cout << report->GetAbsolutePageCount() << " pages printed on " << options.printer << '\n';
}

void print(TRepReport *report, const Options &options)
{
    if (options.base.empty())
        printOn(report, options);
    else
        printToPdf(report, options.base);
}

// The query's rows as a list, one column per field, grouped by a field when one is named.
void printSelect(const Options &options)
{
    TOCIDatabase database(nullptr);
    database.SetDatabaseName("REPDEMO");
    database.LoginPrompt = false;
    database.SetConnectString(String(options.login));
    database.Connect();
    TOCIQuery query;
    query.SetDatabaseName("REPDEMO");
    query.SQL().Add(String(options.select));
    query.Open();
    std::vector<String> fields;
    String group, sum;
    for (int i = 0; i < query.FieldCount(); ++i) {
        const String name = query.Fields(i)->FieldName();
        if (SameText(name, String(options.sum)))
            sum = name;
        if (SameText(name, String(options.group)))
            group = name;  // its value heads each group instead of a column
        else
            fields.push_back(name);
    }
    for (const auto &[asked, found] : {std::pair{options.group, group}, std::pair{options.sum, sum}})
        if (!asked.empty() && found.IsEmpty())
            throw std::runtime_error("the query has no field " + asked);
    const std::string title = options.title.empty() ? options.select : options.title;
    TListReport list(&query, String(title), fields, group, sum);
    print(list.Report, options);
}

}  // namespace

int DemoReport(const DemoArgs &args)
{
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        const bool valued = i + 1 < args.size();
        if (arg == "--preview")
            options.preview = true;
        else if (arg == "--select" && valued)
            options.select = args[++i];
        else if (arg == "--login" && valued)
            options.login = args[++i];
        else if (arg == "--group" && valued)
            options.group = args[++i];
        else if (arg == "--sum" && valued)
            options.sum = args[++i];
        else if (arg == "--title" && valued)
            options.title = args[++i];
        else if (arg == "--printer" && valued)
            options.printer = args[++i];
        else if (options.base.empty() && arg.rfind("--", 0) != 0)
            options.base = arg;
        else
            return DemoUsageError("not an option: " + arg);
    }
    const int destinations = !options.base.empty() + options.preview + !options.printer.empty();
    if (destinations != 1)
        return DemoUsageError("report prints to one of NAME, --printer QUEUE and --preview");
    if (options.select.empty() && !(options.group.empty() && options.sum.empty() && options.title.empty()))
        return DemoUsageError("--group, --sum and --title name what --select reads");

    if (!options.select.empty()) {
        printSelect(options);
    } else {
        TDemoReport demo;
        print(demo.Report, options);
    }
    return 0;
}
