/*
 * Builds a grouped report together with its own data, complete once constructed. The constructor
 * first fills the memory data set and links it through Source to Pipeline, then lays out the bands
 * and finally gives the report that same pipeline. Texts and totals find their fields by name, so
 * the names in fill and layOut must agree.
 */
#include "reportengine/tools/demoreport.h"

#include "platform/core/variant.h"
#include "reportengine/repBands.h"
#include "reportengine/repGroup.h"
#include "reportengine/tools/demotext.h"
#include "reportengine/tools/pagetotals.h"

#include <vector>

namespace {

const char *const Cantons[] = {"Kanton Sarajevo", "Tuzlanski kanton", "Zeničko-dobojski kanton"};
// Rows follow the order of Cantons, because fill uses one index for both arrays.
const char *const Municipalities[][3] = {
    {"Centar", "Novi Grad", "Ilidža"},
    {"Tuzla", "Lukavac", "Gračanica"},
    {"Zenica", "Kakanj", "Visoko"},
};
const char *const Surnames[] = {"Hodžić", "Kovačević", "Begić", "Marić", "Delić", "Šabić", "Jurić", "Čolić"};
const char *const Names[] = {"Amra", "Emir", "Lejla", "Dino", "Selma", "Tarik", "Ivana", "Adnan", "Merima"};

// Millimetres in thousandths.
constexpr int mm(int value) { return value * 1000; }

// With a pipeline the text shows the field and the caption is ignored; without one it shows the
// caption. Left and width are whole millimetres, while the top (1 mm) and height (5 mm) are fixed.
TDemoText *text(TRepBand *band, int left, int width, const String &caption, TRepDataPipeline *pipeline = nullptr,
                const String &field = String())
{
    auto *component = new TDemoText(band->Owner());
    component->SetBand(band);
    component->SetBounds(mm(left), mm(1), mm(width), mm(5));
    if (pipeline) {
        component->SetDataPipeline(pipeline);
        component->SetDataField(field);
    } else {
        component->SetText(caption);
    }
    return component;
}

// The band belongs to the given owner, which is also the owner text takes for the components it
// puts on the band.
template <typename Band>
Band *band(TComponent *owner, TRepCustomReport *report, int height)
{
    auto *made = new Band(owner);
    made->SetReport(report);
    made->SetmmHeight(mm(height));
    return made;
}

}  // namespace

TDemoReport::TDemoReport(int PersonsPerCanton) : TComponent(nullptr), Report(new TRepReport(this))
{
    fill(PersonsPerCanton);
    layOut();
}

void TDemoReport::fill(int personsPerCanton)
{
    Data.SetName("qryOsiguranici");
    Data.FieldDefs().Add("KANTON", ftString, 30);
    Data.FieldDefs().Add("OPCINA", ftString, 20);
    Data.FieldDefs().Add("PREZIME_IME", ftString, 30);
    Data.FieldDefs().Add("DOPRINOS", ftInteger);
    Data.Open();
    int n = 0;
    // Records are added canton by canton, so the group on KANTON breaks once per canton.
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < personsPerCanton; ++p, ++n) {
            // n runs on across the cantons. The lists of 8 and 9 have no common factor, so a pair
            // repeats only after 72 records, exactly the default 3 times 24.
            const String person = String(Surnames[n % 8]) + " " + Names[n % 9];
            // Municipalities rotate within the canton, and amounts cycle from 100 to 160 in tens:
            // n = 8 gives 110.
            Data.AppendRecord(
                {Variant(Cantons[c]), Variant(Municipalities[c][p % 3]), Variant(person), Variant(100 + 10 * (n % 7))});
        }
    // Appending has moved the cursor, so it goes back to the first record before the report's
    // pipeline is connected.
    Data.First();
    Source.SetDataSet(&Data);
    Pipeline.SetDataSource(&Source);
}

void TDemoReport::layOut()
{
    Report->SetName("rptOsiguranici");
    // Counted first, so that every page knows the number of pages.
    Report->SetPassSetting(psTwoPass);
    Report->PrinterSetup()->SetPaperName("A4");
    Report->PrinterSetup()->SetDocumentName("repdemo");

    auto *title = band<TRepTitleBand>(this, Report, 14);
    TDemoText *heading = text(title, 0, 150, "Osiguranici po kantonima");
    heading->Font()->SetSize(14);
    heading->Font()->SetStyle(fsBold);

    auto *header = band<TRepHeaderBand>(this, Report, 8);
    text(header, 10, 50, "Općina")->Font()->SetStyle(fsBold);
    text(header, 70, 80, "Prezime i ime")->Font()->SetStyle(fsBold);
    text(header, 150, 40, "Doprinos")->Font()->SetStyle(fsBold);

    // The group's bands don't go through the band template: they are attached to the group, and
    // the group to the report.
    auto *canton = new TRepGroup(this);
    canton->SetHeaderBand(new TRepGroupHeaderBand(this));
    canton->SetFooterBand(new TRepGroupFooterBand(this));
    canton->SetBreakName("KANTON");
    canton->SetReport(Report);
    canton->HeaderBand()->SetmmHeight(mm(9));
    text(canton->HeaderBand(), 0, 120, String(), &Pipeline, "KANTON")->Font()->SetStyle(fsBold);
    canton->FooterBand()->SetmmHeight(mm(10));
    text(canton->FooterBand(), 10, 30, "Kraj grupe:");
    text(canton->FooterBand(), 40, 60, String(), &Pipeline, "KANTON");
    // These boxes are converted with mm here, unlike those of text, which converts its own
    // arguments. The sum has the same left and width as the DOPRINOS text in the detail band, so
    // it stands under that column.
    GroupTotal(canton, &Pipeline, dcCount, String(), Bounds(mm(100), mm(1), mm(20), mm(5)));
    GroupTotal(canton, &Pipeline, dcSum, "DOPRINOS", Bounds(mm(150), mm(1), mm(20), mm(5)));

    // The left positions 10, 70 and 150 repeat those of the page header, which keeps the values
    // under their headings.
    auto *detail = band<TRepDetailBand>(this, Report, 7);
    text(detail, 10, 50, String(), &Pipeline, "OPCINA");
    text(detail, 70, 80, String(), &Pipeline, "PREZIME_IME");
    text(detail, 150, 20, String(), &Pipeline, "DOPRINOS");

    auto *footer = band<TRepFooterBand>(this, Report, 8);
    text(footer, 0, 100, "ZEPIK · repdemo")->Font()->SetSize(8);
    // The two boxes meet at 140 mm and the second ends at 190.
    PageCalc(footer, ctPrintDateTime, Bounds(mm(100), mm(1), mm(40), mm(5)));
    PageCalc(footer, ctPageSetDesc, Bounds(mm(150), mm(1), mm(40), mm(5)));

    auto *summary = band<TRepSummaryBand>(this, Report, 10);
    text(summary, 0, 100, "Kraj izvještaja")->Font()->SetStyle(fsBold);

    Report->SetDataPipeline(&Pipeline);
}
