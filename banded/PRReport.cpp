/*
 * Lays out a report's bands for the designer and runs its preview and print. PrintOrder() sorts
 * the bands, ArrangeBands() stacks them as strips in that order, and ControlAt() searches those
 * strips. Preview() and Print() both call startPrint() first and compile only if it agrees, so
 * what BeforePrint changes in the report is there to be compiled. The compiled report is kept for
 * PageNumber() and PrinterSetup() until the next compilation replaces it.
 */
#include "banded/PRReport.h"

#include "banded/PRCompiler.h"
#include "banded/PRControls.h"
#include "banded/PRCounter.h"
#include "reportengine/repPapers.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPrinterList.h"
#include "reportengine/repSetupDialog.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The platform's size of a paper, tenths of a millimetre; A4 for one it does not know.
void paperSize(int paper, int &width, int &height)
{
    PaperDimensions(paper, width, height);
    if (width <= 0 || height <= 0)
        PaperDimensions(9, width, height);
}

// Where a band prints among the others: page header first, page footer last.
int printStage(const TPRBand *band)
{
    // Only the order of the numbers matters; bands with the same number keep the order
    // PrintOrder() gave them.
    switch (band->BandType()) {
    case rbPageHeader: return 0;
    case rbTitle: return 1;
    case rbColumnHeader: return 2;
    case rbGroupHeader: return 3;
    case rbDetail: return 4;
    case rbSubDetail: return 5;
    case rbGroupFooter: return 6;
    case rbSummary: return 7;
    case rbPageFooter: return 8;
    default: return 9;
    }
}

}  // namespace

double TPRPage::Width() const
{
    int width = 0, height = 0;
    paperSize(PaperSize, width, height);
    // Tenths to millimetres: A4 upright is 2100 by 2970, so 210.0 wide, or 297.0 when turned.
    return (Orientation == poLandscape ? height : width) / 10.0;
}

double TPRPage::Height() const
{
    int width = 0, height = 0;
    paperSize(PaperSize, width, height);
    return (Orientation == poLandscape ? width : height) / 10.0;
}

int PixelsOf(double Millimetres) { return int(std::lround(Millimetres * 96 / 25.4)); }

TPRReport::TPRReport(TComponent *AOwner) : TCustomPanel(AOwner)
{
    SetBevelOuter(bvNone);
    SetColor(clWhite);
    Font()->SetName("Arial");
    Font()->SetSize(10);
    // Gives a report without bands its page width and a height of 1.
    ArrangeBands();
}

// Dropped before the members and the base class go, since the compiled report was built from this
// one.
TPRReport::~TPRReport() { compiled_.reset(); }

std::vector<TPRBand *> TPRReport::Bands() const
{
    std::vector<TPRBand *> bands;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto *band = dynamic_cast<TPRBand *>(Controls(i)))
            bands.push_back(band);
    return bands;
}

TPRBand *TPRReport::BandOfType(TPRBandType Type) const
{
    for (TPRBand *band : Bands())
        if (band->BandType() == Type)
            return band;
    return nullptr;
}

std::vector<TPRBand *> TPRReport::PrintOrder() const
{
    // Group footers in the reverse order of their groups; child bands go with their parents.
    std::vector<TPRBand *> order;
    const std::vector<TPRBand *> bands = Bands();
    std::vector<TPRBand *> footers;
    // Inserting at the front reverses them: groups A and B in that order give the footers of B,
    // then A, so the inner group closes first.
    for (TPRBand *band : bands)
        if (auto *group = dynamic_cast<TPRGroup *>(band); group && group->FooterBand())
            footers.insert(footers.begin(), group->FooterBand());
    for (TPRBand *band : bands)
        if (!dynamic_cast<TPRChildBand *>(band) && std::find(footers.begin(), footers.end(), band) == footers.end())
            order.push_back(band);
    order.insert(order.end(), footers.begin(), footers.end());
    // The sort must be stable, or the reversed footers and the placing order of equal bands would
    // be lost.
    std::stable_sort(order.begin(), order.end(),
                     [](const TPRBand *a, const TPRBand *b) { return printStage(a) < printStage(b); });
    return order;
}

void TPRReport::ArrangeBands()
{
    // Setting bounds below may lead back here; a nested call returns at once and leaves the
    // stacking to the outer one.
    if (arranging_)
        return;
    arranging_ = true;
    // A4 upright with margins of 10 leaves 190 mm, which is 718 pixels.
    const int width = PixelsOf(page_.Width() - page_.LeftMargin - page_.RightMargin);
    // Heights are the bands' own: summed wide, so that no sum of them overflows.
    long long top = 0;
    for (TPRBand *band : PrintOrder())
        for (TPRBand *strip : {band, static_cast<TPRBand *>(band->ChildBand())}) {
            if (!strip || strip->Parent() != this)
                continue;
            // The cap at half the range leaves room to add a height to the top without overflow.
            // Bands of 40 and 17 start at 0 and 40, and the report becomes 57 high.
            strip->SetBounds(0, int(std::min<long long>(top, INT_MAX / 2)), width, strip->Height());
            top += strip->Height();
        }
    SetBounds(Left(), Top(), width, int(std::clamp<long long>(top, 1, INT_MAX / 2)));
    arranging_ = false;
}

TControl *TPRReport::ControlAt(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
        return nullptr;
    for (TPRBand *band : Bands()) {
        const TRect box = band->BoundsRect();
        if (!band->Visible() || X < box.Left || X >= box.Right || Y < box.Top || Y >= box.Bottom)
            continue;
        // Controls are placed relative to their band, so the point is moved into the band's
        // coordinates first.
        const int x = X - box.Left, y = Y - box.Top;
        const std::vector<TPRCustomControl *> controls = band->PRControls();
        // The control painted last lies on top.
        for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
            const TRect r = (*c)->BoundsRect();
            if ((*c)->Visible() && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
                return *c;
        }
        return band;
    }
    // Inside the report but on no visible band: the report itself is the answer.
    return const_cast<TPRReport *>(this);
}

TPRCounter *TPRReport::AddCounter()
{
    counters_.push_back(new TPRCounter(this));
    return counters_.back();
}

int TPRReport::PageNumber() const { return compiled_ ? compiled_->GetPageNo() : 0; }

TRepReport *TPRReport::Compile()
{
    // The old report goes before the new one is built, so the two never exist together. Pointers
    // from an earlier Compile() or Compiled() are invalid from here on.
    compiled_.reset();
    compiled_ = std::make_unique<TPRCompiledReport>(this);
    return compiled_.get();
}

TRepReport *TPRReport::Compiled() const { return compiled_.get(); }

bool TPRReport::startPrint()
{
    // Zeroed before the handler runs, so that starting values set in BeforePrint survive.
    for (TPRCounter *counter : counters_)
        counter->Value = 0;
    // Without a handler the report prints; a handler stops it by setting this to false.
    bool print = true;
    if (BeforePrint)
        BeforePrint(this, print);
    return print;
}

void TPRReport::Preview()
{
    if (!startPrint())
        return;
    TRepReport *report = Compile();
    report->SetDevice(dvScreen);
    report->Print();
}

void TPRReport::Print()
{
    if (!startPrint())
        return;
    TRepReport *report = Compile();
    report->SetDevice(dvPrinter);
    report->Print();
}

void TPRReport::PrinterSetup()
{
    // Compiles only when there is no compiled report yet, so an existing one keeps its state.
    TRepReport *report = compiled_ ? compiled_.get() : Compile();
    if (TRepPrinter *printer = report->GetPrinter())
        TRepPrinterSetupDialog(nullptr, printer).Execute();
}

String TPRPrinter::PrinterName() const
{
    const TRepPrinterList &printers = PrinterList();
    // Indexes are shifted by one against the list, whose entry 0 no index reaches. With three
    // entries, 0 and 1 name entries 1 and 2; -1, 2 and beyond fall back to the default printer.
    return PrinterIndex >= 0 && PrinterIndex + 1 < printers.Count() ? printers.Name(PrinterIndex + 1)
                                                                    : printers.DefaultPrinterName();
}
