// Columns: where each column of a page stands, side by side at the column width or at the
// report's column positions, and when a column ends the page.
#include "reportengine/repEngine.h"

#include "platform/core/text.h"
#include "reportengine/repBands.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repGroup.h"

#include <algorithm>

namespace {

constexpr int NoColumnPositionMessage = 286;
constexpr int BadColumnPositionMessage = 285;

}  // namespace

// Does nothing during title or summary printing, or once the last column has been started.
void TRepEngine::startColumn()
{
    if (GenerationState & (gsTitlePrinting | gsSummaryPrinting))
        return;
    // Only the first column takes its top from the page, so the later ones start at the same
    // height.
    if (CurrentColumn == 0)
        columnTop_ = PrintTop();
    if (CurrentColumn >= Report()->Columns())
        return;
    ++CurrentColumn;
    if (placeColumn(false)) {
        Report()->DoStartColumn();
        enable(kbColumnHeader);
        processBands(stColumnHeader, 0, false);
    }
}

// With trial set it only answers whether the column numbered CurrentColumn, counted from 1, has
// room; otherwise it also moves the print area there.
bool TRepEngine::placeColumn(bool trial)
{
    TRepCustomReport *report = Report();
    const TRepPageDef *page = report->PageDef();
    const int rightLine = page->mmWidth - page->mmMarginRight;
    TStrings *positions = report->mmColumnPositions();
    int left;
    bool usable;
    if (positions->Count() == 0) {
        // With a left margin of 10000 and a width of 60000, column 2 starts at 70000 and needs a
        // right line of at least 130000.
        left = page->mmMarginLeft + (CurrentColumn - 1) * report->mmColumnWidth();
        usable = left + report->mmColumnWidth() <= rightLine;
    } else {
        if (CurrentColumn > positions->Count())
            PrintError(NoColumnPositionMessage);
        if (!TryStrToInt((*positions)[CurrentColumn - 1], left))
            PrintError(BadColumnPositionMessage);
        // A listed position needs only its left edge on the page, because the width is cut at the
        // right line below.
        usable = left <= rightLine;
    }
    if (usable && !trial)
        SetPrintArea(left, columnTop_, std::min(left + report->mmColumnWidth(), rightLine), columnTop_);
    return usable;
}

void TRepEngine::endColumn()
{
    columnEnded_ = true;
    TRepCustomReport *report = Report();
    bool last = CurrentColumn >= report->Columns() || (DataExhausted && stage_ == stSummary);
    if (!last) {
        // The next column is tried by number and the number put back, since startColumn does the
        // real advance.
        ++CurrentColumn;
        last = !placeColumn(true);
        --CurrentColumn;
    }
    // A group that asks for a new page but not a new column ends the page even with columns left.
    if (!last && currentBand_ && currentBand_->BandKind() == bkGroupHeader) {
        const TRepGroup *group = static_cast<TRepGroupBand *>(currentBand_)->Group();
        last = group && group->NewPage() && !group->NewColumn();
    }
    if (last) {
        firePageEndHooks();
        stepBackForFooters();
    }
    enable(kbColumnFooter);
    processBands(stColumnFooter, 0, false);
    disable(kbColumnFooter);
    report->DoEndColumn();
    if (last) {
        const TRepPageDef *page = report->PageDef();
        // The area goes back to the full page width at the current position, so that endPage does
        // not work within the last column.
        SetPrintArea(page->mmMarginLeft, PrintTop(), page->mmMarginLeft + page->PrintableWidth(), PrintPosition());
        endPage();
    }
}
