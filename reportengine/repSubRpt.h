#pragma once
// TRepSubReport: a component that prints a whole report of its own (its child report, with its
// own bands, groups, pipeline, engine and page cache) in one of three ways:
//   pbChild    inside its rectangle, growing down the band and going on on the next parent
//              page with the child's next page, as a memo does;
//   pbSection  as whole pages of the child between the parent's pages, with the child's own
//              page headers and footers; the parent prints no page bands meanwhile;
//   pbFixed    its fixed box shows the child's first page, cut to its size.
// A child or fixed sub-report may wait for a click in the preview: with a DrillDownComponent it
// prints nothing until that component's text is clicked, and a second click closes it again.
//
// The parent's page cache keeps, per parent page, where the child stood: the child's own cache
// holds the child's state after each child page that the next parent page goes on from, under
// a serial that the parent's record names.
//
// The page record adds to the stretchable's 12 bytes: the print serial (Int32 at 12), the
// child's next page number (16), the child's page count carried between pages (20), the serial
// of the child state saved (24) and the flags continuing, finished, state saved and section
// started (28-31): 32 bytes.

#include "reportengine/repReport.h"
#include "reportengine/repStrtch.h"

#include <memory>
#include <vector>

class TRepCacheManager;
class TRepPrinterDevice;

enum TRepPrintBehaviorType { pbChild, pbSection, pbFixed };

inline constexpr int SubReportRecordSize = 32;

// One print of a drill-down sub-report that the preview's user opened.
class TRepDrillDownExpansion : public TObject {
public:
    explicit TRepDrillDownExpansion(int Serial) : PrintSerial(Serial) {}
    int PrintSerial;
};

class TRepSubReport : public TRepStretchable {
public:
    explicit TRepSubReport(TComponent *AOwner);
    ~TRepSubReport() override;

    TRepPrintBehaviorType PrintBehavior() const { return printBehavior_; }
    // In a region only pbFixed is taken. Stretching follows (pbChild only); a section has no
    // drill-down and takes the band's width; only a section prints as a job of its own or
    // numbers its own pages.
    void SetPrintBehavior(TRepPrintBehaviorType Value);
    // The section's pages go to the printer as a job of their own; on makes it a section.
    bool NewPrintJob() const { return newPrintJob_; }
    void SetNewPrintJob(bool Value);
    // The child prints on the main report's printer setup; on copies it into the child.
    bool ParentPrinterSetup() const { return parentPrinterSetup_; }
    void SetParentPrinterSetup(bool Value);
    // A section always takes the band's width.
    void SetParentWidth(bool Value);
    // A section's pages are numbered from 1; off, they take the parent's numbers.
    bool ResetPageNo() const { return resetPageNo_; }
    // Changes only on a section.
    void SetResetPageNo(bool Value);
    // The component of the same band whose click opens the child in the preview; none while
    // that component is in another band.
    TRepComponent *DrillDownComponent();
    // Ignored for a section; another sub-report of the band that used the component lets go.
    void SetDrillDownComponent(TRepComponent *Value);
    TRepChildReport *Report() const { return report_; }

    // Makes the child report, once, when there is a main report to print it with.
    void CreateChildReport(TRepCustomReport *MainReport);
    // The report streamed as the sub-report's child takes its place.
    void SetChildReport(TRepChildReport *Value);
    // The child report let go of the sub-report.
    void ChildReportLeft(TRepChildReport *Value);

    // --- printing ---
    void PrepareForGeneration() override;
    void CalculateStretch() override;
    // The commands of the child's page, moved onto the parent's page at the print rectangle.
    void CreateDrawCommand(TRepPage *Page) override;
    void PageStarting() override;
    void RestoreFromCache(int Page) override;
    // The serials of the prints the preview's user opened.
    bool Expanded(int Serial) const;
    void ToggleExpansion(int Serial);

    // --- the component ---
    void SetBand(TRepBand *Band) override;
    // A sub-report put into a region becomes fixed.
    void SetRegion(TRepCustomRegion *Region) override;
    void ChangeOwner(TComponent *NewOwner) override;
    void ReportAssigned() override;
    void SetCaption(const String &Value) override;
    void LanguageChanged() override;
    bool CanSetColor() override { return false; }
    bool CanSetFontColor() override { return false; }
    bool IsListable() override { return false; }
    void GetChildren(const TGetChildProc &Proc, TComponent *Root) override;
    // Shows the drill-down dialog: "<None>" and the band's other components.
    void ShowDrillDownDialog();

protected:
    void LinkNotify(TRepCommunicator *Communicator, int Operation) override;
    TRepDesignMenuItems DesignMenuItems() override;
    void walkRecord(TRepRecordWalk &Walk) override;

private:
    TRepCustomReport *parentReport() const;
    TRepCustomReport *mainReport() const;
    TRepEngine *childEngine() const;
    void applyBehaviorToChild();
    void startChildCache();
    void bindChildHooks();
    void bindDrillDown();
    void unbindDrillDown();
    void drillDownClicked(TRepDrawCommand *Command);
    // Makes the child's next page; answers whether it reached its last page.
    bool generateChildPage();
    // A drill-down print that is not open takes no room and draws nothing.
    void collapse();
    void printChild();
    void printFixed();
    void printSection();
    void endSectionPage();
    void sectionPageEnded();
    void childFinished();

    TRepPrintBehaviorType printBehavior_ = pbChild;
    bool newPrintJob_ = false;
    bool parentPrinterSetup_ = true;
    bool resetPageNo_ = true;
    TRepComponent *drillDown_ = nullptr;
    TRepChildReport *report_ = nullptr;
    std::unique_ptr<TRepCacheManager> childCache_;
    std::vector<std::unique_ptr<TRepDrillDownExpansion>> expanded_;
    // A click just opened or closed a print: the next preparation keeps the expansions.
    bool toggled_ = false;
    // The separate job of a section with NewPrintJob.
    std::unique_ptr<TRepPrinterDevice> sectionDevice_;
    // The parent's page took the section's page: it is handed on.
    bool sectionPageOut_ = false;
    // --- per page, kept in the parent's cache ---
    int printSerial_ = 0;
    int nextPageNo_ = 1;
    int carriedPageCount_ = 0;
    int savedSerial_ = -1;
    bool continuing_ = false;
    bool finished_ = false;
    bool stateSaved_ = false;
    bool sectionStarted_ = false;
    // The serials the child's cache holds so far.
    int lastSerial_ = -1;
    bool childPrinted_ = false;
};

// A sub-report that prints as pages of its own.
bool IsSectionSubReport(TRepComponent *Component);
