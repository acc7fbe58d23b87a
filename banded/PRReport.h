#pragma once
// TPRReport: a banded report. In the designer it is a visible control that shows its bands as
// strips in the order they print, each with its controls, and answers which report, band or
// control lies under a point. Preview and Print compile it to a report of the engine (pixels at
// 96 per inch) and hand that to the engine's preview or printer.
//
// TPRPrinter: the printer a report's page is set up for: PrinterIndex -1 is the default printer.

#include "banded/PRBands.h"
#include "banded/PRFrame.h"
#include "platform/core/lists.h"
#include "platform/print/orientation.h"
#include "platform/ui/containers.h"

#include <memory>
#include <vector>

class TDataSet;
class TPRCompiledReport;
class TPRCounter;
class TRepReport;

// Paper sizes by index, 0 "Default" to 27 "Custom", as the platform numbers them.
struct TPRPage {
    int PaperSize = 9;  // A4
    TPrinterOrientation Orientation = poPortrait;
    // Millimetres.
    double TopMargin = 10;
    double BottomMargin = 10;
    double LeftMargin = 10;
    double RightMargin = 10;
    int Columns = 1;
    // The paper's size in millimetres, turned with the orientation; an unknown paper is A4.
    double Width() const;
    double Height() const;
};

enum TPRUnits { prMM, prInches, prPixels };

struct TPRReportOptions {
    // The page header prints on the first page too (its BeforePrint may still stop it).
    bool FirstPageHeader = true;
    // The page footer prints on the last page.
    bool LastPageFooter = true;
    // A report over no records prints its pages all the same.
    bool PrintIfEmpty = true;
};

class TPRReport : public TCustomPanel {
public:
    explicit TPRReport(TComponent *AOwner);
    ~TPRReport() override;

    TDataSet *DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet *Value) { dataSet_ = Value; }
    TPRPage &Page() { return page_; }
    TPRUnits Units = prMM;
    int Zoom = 100;
    TPRFrame &Frame() { return frame_; }
    TPRReportOptions Options;
    TStringList *Description() { return &description_; }
    String ReportTitle;

    // The bands placed on the report, in the order they were placed.
    std::vector<TPRBand *> Bands() const;
    // The first band of a kind; none when there is none.
    TPRBand *BandOfType(TPRBandType Type) const;
    // The bands in the order they print, child bands left out (they follow their parents).
    std::vector<TPRBand *> PrintOrder() const;
    // Stacks the bands in the order they print, each child band right after its parent, the
    // footer of each group after the detail band; the report takes the page's printable width.
    void ArrangeBands();
    // The control, band or report at a point of the report; none outside it.
    TControl *ControlAt(int X, int Y) const;

    // A counter the print-time handlers count with, kept with the pages (PRCounter.h); owned by
    // the report.
    TPRCounter *AddCounter();
    const std::vector<TPRCounter *> &Counters() const { return counters_; }
    // The number of the page being printed; 0 while none is.
    int PageNumber() const;

    // Compiles the report afresh and answers the engine's report, which this report keeps until
    // the next compilation or its end.
    TRepReport *Compile();
    TRepReport *Compiled() const;
    // BeforePrint, then the engine's preview of the compiled report.
    void Preview();
    // BeforePrint, then the print through the engine's print dialog.
    void Print();
    // The printer setup dialog of the compiled report's printer.
    void PrinterSetup();

    TPRBeforePrintEvent BeforePrint;
    // When the preview has been closed.
    TNotifyEvent AfterPreview;

private:
    // BeforePrint says whether to go on; the counters start at 0.
    bool startPrint();

    TDataSet *dataSet_ = nullptr;
    TPRPage page_;
    TPRFrame frame_;
    TStringList description_;
    std::vector<TPRCounter *> counters_;
    std::unique_ptr<TPRCompiledReport> compiled_;
    bool arranging_ = false;
};

class TPRPrinter {
public:
    int PrinterIndex = -1;
    // The name of the printer chosen; the workstation's default printer for -1.
    String PrinterName() const;
};

// Millimetres and pixels at 96 pixels per inch.
int PixelsOf(double Millimetres);
