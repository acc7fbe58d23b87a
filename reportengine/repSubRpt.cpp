/*
 * Runs a second, complete report inside a component and places its output in the parent's bands or
 * over the parent's pages. PrepareForGeneration resets the counters, the child's cache and the
 * engine hooks. CalculateStretch then makes at most one child page per call and sets the printed
 * height and OverFlow. CreateDrawCommand moves that page's commands to the parent, except for
 * sections, which fill the parent's page through page-end hooks. nextPageNo_ and carriedPageCount_
 * say where an unfinished child resumes, and the page record keeps them for cached pages.
 */
#include "reportengine/repSubRpt.h"

#include "platform/core/errors.h"
#include "platform/core/rtti.h"
#include "reportengine/repBands.h"
#include "reportengine/repCache.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repEngine.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPrinterDevice.h"
#include "reportengine/repPublisher.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repRegion.h"
#include "reportengine/repUnits.h"

#include <algorithm>

namespace {

// A new sub-report is 19 screen pixels high.
constexpr int SubReportHeightPixels = 19;

// The generation-state bits a section sets on the engine of the report that holds it: it waits
// for a fresh page, it prints, it ended on this page.
constexpr TRepGenerationState gsSectionWaits = 64;
constexpr TRepGenerationState gsSectionPrints = 128;
constexpr TRepGenerationState gsSectionEnded = 256;

// The initializer runs once at program start, for its registrations; the bool itself carries
// nothing. The three enumeration names stand in the order of TRepPrintBehaviorType, so pbChild is
// 0 and pbFixed is 2: change both lists together.
const bool repSubRptPublished = [] {
    using S = TRepSubReport;
    PublishProperties<S, TRepStretchable>()
        .string("Caption", &S::Caption, &S::SetCaption)
        .component<TRepComponent>(
            "DrillDownComponent", [](S *s) { return s->DrillDownComponent(); },
            [](S *s, TRepComponent *c) { s->SetDrillDownComponent(c); })
        .boolean("NewPrintJob", &S::NewPrintJob, &S::SetNewPrintJob)
        .byDefault(false)
        .boolean("ParentPrinterSetup", &S::ParentPrinterSetup, &S::SetParentPrinterSetup)
        .byDefault(true)
        .boolean("ParentWidth", &S::ParentWidth, &S::SetParentWidth)
        .byDefault(true)
        .enumeration("PrintBehavior", &S::PrintBehavior, &S::SetPrintBehavior, {"pbChild", "pbSection", "pbFixed"})
        .byDefault(int(pbChild))
        .boolean("ResetPageNo", &S::ResetPageNo, &S::SetResetPageNo)
        .byDefault(true)
        .boolean("Visible", &S::Visible, &S::SetVisible)
        .byDefault(true)
        .floating("BottomOffset", &S::BottomOffset, &S::SetBottomOffset)
        .notStored()
        .floating("OverFlowOffset", &S::OverFlowOffset, &S::SetOverFlowOffset)
        .notStored()
        .floating("Height", &S::Height, &S::SetHeight)
        .notStored()
        .floating("Left", &S::Left, &S::SetLeft)
        .notStored()
        .floating("Top", &S::Top, &S::SetTop)
        .notStored()
        .floating("Width", &S::Width, &S::SetWidth)
        .notStored();
    RegisterClass<TRepSubReport>();
    return true;
}();

// The child's page definition for the duration of one of its pages.
class PageDefFor {
public:
    PageDefFor(TRepPageDef *Def, int Width, int Height) : def_(Def)
    {
        // The copy must be taken before the size and margins are overwritten, because the
        // destructor writes it back. Def has to outlive this object.
        kept_.Assign(def_);
        def_->mmWidth = Width;
        def_->mmHeight = Height;
        def_->mmMarginLeft = def_->mmMarginRight = def_->mmMarginTop = def_->mmMarginBottom = 0;
    }
    ~PageDefFor() { def_->Assign(&kept_); }

private:
    TRepPageDef *def_;
    TRepPageDef kept_;
};

// A page's or column's own band, or a group header printed again on the next page or column.
bool printsOnEveryPage(TRepCustomBand *Band)
{
    // Used by printSection to refuse starting a section in such a band. A group header counts only
    // while no break is pending; with BreakPending set, a section may start there.
    switch (Band->BandKind()) {
    case bkHeader:
    case bkFooter:
    case bkColumnHeader:
    case bkColumnFooter: return true;
    case bkGroupHeader: {
        auto *header = dynamic_cast<TRepGroupBand *>(Band);
        return header && !header->BreakPending;
    }
    default: return false;
    }
}

}  // namespace

bool IsSectionSubReport(TRepComponent *Component)
{
    auto *sub = dynamic_cast<TRepSubReport *>(Component);
    return sub && sub->PrintBehavior() == pbSection;
}

TRepSubReport::TRepSubReport(TComponent *AOwner) : TRepStretchable(AOwner)
{
    SetRecordSize(SubReportRecordSize);
    // The height is converted from pixels to thousandths of a millimetre and written straight to
    // the field, without going through SetHeight.
    mmHeight_ = UnitsToMMThousandths(utScreenPixels, true, nullptr, float(SubReportHeightPixels));
    TRepComponent::SetParentWidth(true);
    // Matches the initial pbChild, the one behavior for which SetPrintBehavior turns stretching
    // on.
    SetStretch(true);
}

TRepSubReport::~TRepSubReport()
{
    // The hooks on the drill-down component capture this, so they must go before the sub-report
    // does.
    unbindDrillDown();
    sectionDevice_.reset();
    // The child's cache belongs to the child report's components: it goes first.
    childCache_.reset();
    if (TRepChildReport *child = report_) {
        // Both pointers are cut before the delete, so that neither side can reach the other while
        // the child is being destroyed.
        report_ = nullptr;
        child->SubReport = nullptr;
        delete child;
    }
}

// --- the child report -------------------------------------------------------------------------

TRepCustomReport *TRepSubReport::parentReport() const { return Band() ? Band()->Report() : nullptr; }

// Null while the sub-report has no band or the band has no report; callers test for it.
TRepCustomReport *TRepSubReport::mainReport() const
{
    TRepCustomReport *parent = parentReport();
    return parent ? parent->GetMainReport() : nullptr;
}

TRepEngine *TRepSubReport::childEngine() const { return report_ ? report_->Engine() : nullptr; }

void TRepSubReport::CreateChildReport(TRepCustomReport *MainReport)
{
    // Calling this again is harmless: an existing child is kept, and without a main report nothing
    // is made. SetBand and ReportAssigned both rely on that.
    if (report_ || !MainReport)
        return;
    auto *child = new TRepChildReport(nullptr);
    child->SetName(MainReport->MakeUniqueName(child));
    // The child gets the sub-report's owner, or else the main report's. With neither it stays
    // unowned, and the destructor still deletes it through report_.
    if (TComponent *owner = Owner() ? Owner() : MainReport->Owner())
        owner->InsertComponent(child);
    SetChildReport(child);
    child->SetPrinterSetup(MainReport->PrinterSetup());
    child->SetDesignWindow(MainReport->DesignWindow());
    child->SetUnits(Units());
    // Its texts (page numbers, messages) in the language of the report it prints in.
    child->SetLanguage(MainReport->Language());
}

void TRepSubReport::SetChildReport(TRepChildReport *Value)
{
    if (Value == report_)
        return;
    // The cache was built for the old child, so it is dropped before that child is deleted. The
    // sub-report takes over Value and will delete it.
    childCache_.reset();
    delete report_;
    report_ = Value;
    if (report_) {
        report_->SubReport = this;
        applyBehaviorToChild();
    }
}

void TRepSubReport::ChildReportLeft(TRepChildReport *Value)
{
    // Only the current child may clear the link; a call from a report already replaced is ignored.
    // Nothing is deleted here, since the child is leaving by itself.
    if (Value != report_)
        return;
    childCache_.reset();
    report_ = nullptr;
}

void TRepSubReport::applyBehaviorToChild()
{
    // A pbChild report prints inside a band and goes without page bands; the two other behaviors
    // print them.
    if (report_)
        report_->PrintPageBands = printBehavior_ != pbChild;
}

void TRepSubReport::ReportAssigned()
{
    // Covers a band that had no report when SetBand ran, so that no child could be made then.
    // While reading, the child comes from the stream through SetChildReport.
    if (!IsReading())
        CreateChildReport(mainReport());
}

void TRepSubReport::SetBand(TRepBand *Band)
{
    // The base call comes first because mainReport() goes through the new band. With a null band
    // no child is made, and an existing child loses its design window.
    TRepStretchable::SetBand(Band);
    if (!IsReading())
        CreateChildReport(mainReport());
    if (report_) {
        TRepCustomReport *main = mainReport();
        report_->SetDesignWindow(main ? main->DesignWindow() : nullptr);
    }
}

void TRepSubReport::SetRegion(TRepCustomRegion *Region)
{
    // Fixed before it joins, so that it does not make the region stretch.
    if (Region)
        SetPrintBehavior(pbFixed);
    TRepStretchable::SetRegion(Region);
}

void TRepSubReport::ChangeOwner(TComponent *NewOwner)
{
    TComponent *old = Owner();
    TRepStretchable::ChangeOwner(NewOwner);
    // The child moves along only if it shared the old owner; a child owned elsewhere stays there.
    if (report_ && report_->Owner() == old)
        MoveToOwner(report_, NewOwner);
}

void TRepSubReport::SetCaption(const String &Value)
{
    TRepStretchable::SetCaption(Value);
    DesignNotice(dnSubReportCaption);
}

void TRepSubReport::LanguageChanged()
{
    TRepStretchable::LanguageChanged();
    // Without a main report the child is given its own language once more, which keeps the
    // language it has.
    if (report_)
        report_->SetLanguage(mainReport() ? mainReport()->Language() : report_->Language());
}

void TRepSubReport::GetChildren(const TGetChildProc &Proc, TComponent *)
{
    if (report_)
        Proc(report_);
}

// --- properties -------------------------------------------------------------------------------

void TRepSubReport::SetPrintBehavior(TRepPrintBehaviorType Value)
{
    if (Region() && Value != pbFixed)
        return;
    // A section takes no drill-down component: dropped while it may still be changed.
    if (Value == pbSection && !quiet())
        SetDrillDownComponent(nullptr);
    printBehavior_ = Value;
    // Stretching follows the behavior even in the quiet state, while the dependent properties
    // below are adjusted only outside it, so that values set quietly are not overwritten.
    SetStretch(Value == pbChild);
    if (!quiet()) {
        if (Value == pbSection) {
            SetParentWidth(true);
            SetShiftRelativeTo(nullptr);
        } else {
            // A separate job and own page numbers belong to sections, so leaving pbSection clears
            // both. Going back to pbSection does not turn them on again.
            newPrintJob_ = false;
            resetPageNo_ = false;
        }
    }
    applyBehaviorToChild();
    PropertyChanged();
    LayoutChanged();
}

void TRepSubReport::SetNewPrintJob(bool Value)
{
    newPrintJob_ = Value;
    if (Value && printBehavior_ != pbSection)
        SetPrintBehavior(pbSection);
    PropertyChanged();
}

void TRepSubReport::SetParentPrinterSetup(bool Value)
{
    parentPrinterSetup_ = Value;
    // The setup is copied only when the property is turned on; turning it off leaves the child
    // with the setup it already has.
    if (Value && report_)
        if (TRepCustomReport *main = mainReport())
            report_->SetPrinterSetup(main->PrinterSetup());
    PropertyChanged();
}

void TRepSubReport::SetParentWidth(bool Value)
{
    if (!Value && printBehavior_ == pbSection && !quiet())
        return;
    TRepComponent::SetParentWidth(Value);
}

void TRepSubReport::SetResetPageNo(bool Value)
{
    if (printBehavior_ != pbSection && !quiet())
        return;
    resetPageNo_ = Value;
    PropertyChanged();
    LayoutChanged();
}

TRepComponent *TRepSubReport::DrillDownComponent()
{
    // This getter can change state: once the component sits in another band, the link is dropped.
    // It waits until reading is over, as bands may not be assigned before then.
    if (drillDown_ && !IsReading() && drillDown_->Band() != Band())
        SetDrillDownComponent(nullptr);
    return drillDown_;
}

void TRepSubReport::SetDrillDownComponent(TRepComponent *Value)
{
    if (printBehavior_ == pbSection && !IsReading())
        return;
    if (drillDown_) {
        // The old component loses its hooks and its link before the pointer changes; afterwards
        // nothing here could reach it to clear them.
        unbindDrillDown();
        RemoveLink(drillDown_);
    }
    drillDown_ = Value;
    if (drillDown_) {
        AddLink(drillDown_);
        // One component opens one sub-report.
        if (Band())
            for (int i = 0; i < Band()->ComponentCount(); ++i)
                if (auto *other = dynamic_cast<TRepSubReport *>(Band()->GetComponent(i));
                    other && other != this && other->drillDown_ == Value)
                    other->SetDrillDownComponent(nullptr);
    }
    PropertyChanged();
    LayoutChanged();
}

void TRepSubReport::LinkNotify(TRepCommunicator *Communicator, int Operation)
{
    TRepStretchable::LinkNotify(Communicator, Operation);
    // The component is going away, so the pointer is only forgotten, and its hooks are not
    // touched.
    if (Operation == lnRemove && Communicator == drillDown_)
        drillDown_ = nullptr;
}

// --- drill-down -------------------------------------------------------------------------------

bool TRepSubReport::Expanded(int Serial) const
{
    return std::any_of(expanded_.begin(), expanded_.end(),
                       [Serial](const auto &e) { return e->PrintSerial == Serial; });
}

void TRepSubReport::ToggleExpansion(int Serial)
{
    const auto found =
        std::find_if(expanded_.begin(), expanded_.end(), [Serial](const auto &e) { return e->PrintSerial == Serial; });
    // With serials 2 and 5 open, toggling 5 leaves only 2, and toggling 3 opens 3 as well.
    if (found != expanded_.end())
        expanded_.erase(found);
    else
        expanded_.push_back(std::make_unique<TRepDrillDownExpansion>(Serial));
    // Tells the next PrepareForGeneration to keep the list. Without it, the regeneration after a
    // click would clear the expansion just made.
    toggled_ = true;
}

void TRepSubReport::bindDrillDown()
{
    // Each command made for the component carries the serial current at that moment, which is how
    // a later click finds the print it belongs to.
    drillDown_->OnDrawCommandCreate = [this](TObject *, TRepDrawCommand *Command) { Command->Tag = printSerial_; };
    drillDown_->OnDrawCommandClick = [this](TObject *, TRepDrawCommand *Command) { drillDownClicked(Command); };
}

void TRepSubReport::unbindDrillDown()
{
    if (!drillDown_)
        return;
    drillDown_->OnDrawCommandCreate = nullptr;
    drillDown_->OnDrawCommandClick = nullptr;
}

void TRepSubReport::drillDownClicked(TRepDrawCommand *Command)
{
    ToggleExpansion(int(Command->Tag));
    Command->Redraw = true;
    // Opening or closing a print changes the layout from the clicked page on, so generation is
    // repeated from there. A main report that is not a TRepReport only records the toggle.
    if (auto *main = dynamic_cast<TRepReport *>(mainReport()); main && Command->Page())
        main->RegenerateFromPage(Command->Page()->AbsolutePageNo);
}

// --- generation -------------------------------------------------------------------------------

void TRepSubReport::PrepareForGeneration()
{
    TRepStretchable::PrepareForGeneration();
    continuing_ = finished_ = stateSaved_ = sectionStarted_ = false;
    nextPageNo_ = 1;
    carriedPageCount_ = 0;
    savedSerial_ = -1;
    // Counting restarts at 0 on every run, so the same print gets the same serial again and the
    // kept expansions still match.
    printSerial_ = 0;
    if (!report_)
        return;
    startChildCache();
    bindChildHooks();
    childEngine()->Reset();
    if (drillDown_ && printBehavior_ != pbSection) {
        // A run not caused by a toggle starts with every print closed. The flag is used up here,
        // so it protects the list for one run only.
        if (!toggled_)
            expanded_.clear();
        toggled_ = false;
        bindDrillDown();
    }
}

void TRepSubReport::startChildCache()
{
    if (!childCache_)
        childCache_ = std::make_unique<TRepCacheManager>(report_);
    childCache_->Reset();
    // Goes together with the cache reset: the next state saved gets serial 0.
    lastSerial_ = -1;
}

void TRepSubReport::bindChildHooks()
{
    TRepEngine *engine = childEngine();
    // The hooks capture this and ask childEngine() again when called, so they follow report_
    // rather than a fixed engine.
    engine->DrivenBySubReport = true;
    // The child makes the page asked for from where it stands.
    engine->LastCachedPageHook = [this](TObject *, int &Page) { Page = nextPageNo_ - 1; };
    // The state after a page the child goes on from, for the parent's page to come back to.
    engine->SavePageHook = [this](TObject *) {
        TRepEngine *engine = childEngine();
        // No state is saved before the first page or after the last one, since no parent page
        // resumes the child from there.
        if (engine->PageNo <= 0 || engine->LastPage)
            return;
        savedSerial_ = ++lastSerial_;
        stateSaved_ = true;
        childCache_->SavePage(savedSerial_);
    };
}

void TRepSubReport::PageStarting()
{
    TRepStretchable::PageStarting();
    // A parent page on which the child saves nothing must not name a state from an earlier page.
    stateSaved_ = false;
}

bool TRepSubReport::generateChildPage()
{
    TRepEngine *engine = childEngine();
    engine->RunsForSubReport = true;
    auto *main = dynamic_cast<TRepReport *>(mainReport());
    TRepCustomReport *previous = main ? main->ActiveReport : nullptr;
    if (main)
        main->ActiveReport = report_;
    // The destructor puts the previous active report back on every way out, including exceptions
    // that the catch below does not take. It also resets a cancelled engine.
    struct Restore {
        TRepReport *main;
        TRepCustomReport *previous;
        TRepEngine *engine;
        ~Restore()
        {
            if (main)
                main->ActiveReport = previous;
            if (engine->CancelRequested())
                engine->Reset();
        }
    } restore{main, previous, engine};
    bool failed = false;
    try {
        engine->GeneratePages(psSinglePage, nextPageNo_, nullptr);
    } catch (const EPrintError &) {
        // The child's print errors end the child, not the parent: a child that fails on every
        // page would otherwise go on over endless parent pages.
        failed = true;
    }
    // Tells the callers whether the page holds anything to draw; a page without commands leaves it
    // false.
    childPrinted_ = engine->GetPage()->DrawCommandCount() > 0;
    // The result is worked out before restore is destroyed, so its Reset cannot change the flags
    // read here.
    return failed || engine->LastPage || engine->CancelRequested();
}

void TRepSubReport::CalculateStretch()
{
    // Without a child there is nothing to generate, so the component takes no height.
    if (!report_) {
        SetPrintedHeight(0);
        return;
    }
    switch (printBehavior_) {
    case pbChild: printChild(); break;
    case pbFixed: printFixed(); break;
    case pbSection: printSection(); break;
    }
}

void TRepSubReport::childFinished()
{
    finished_ = true;
    continuing_ = false;
    // Without drill-down the serial counts finished prints. With it, printChild has already
    // counted this print at its start.
    if (!drillDown_)
        ++printSerial_;
    nextPageNo_ = 1;
    carriedPageCount_ = 0;
}

void TRepSubReport::collapse()
{
    finished_ = true;
    OverFlow = false;
    childPrinted_ = false;
    SetPrintedHeight(0);
}

void TRepSubReport::printChild()
{
    // The serial advances once per print, before Expanded is asked, so the first print is 1. A
    // print going on from the previous page skips this and stays open under its serial.
    if (drillDown_ && !continuing_) {
        ++printSerial_;
        if (!Expanded(printSerial_)) {
            collapse();
            return;
        }
    }
    TRepEngine *engine = childEngine();
    if (continuing_) {
        // A resumed child takes up the page count it had when the previous parent page ended; a
        // new print starts from a reset engine and page 1.
        engine->RestartFromPage(carriedPageCount_);
    } else {
        continuing_ = true;
        finished_ = false;
        nextPageNo_ = 1;
        carriedPageCount_ = 0;
        engine->Reset();
    }
    bool last;
    {
        // The child's page becomes the print rectangle without margins. The inner block ends this
        // before the results are used, so the child's own page definition is back by then.
        const PageDefFor page(report_->PageDef(), PrintRect.Width(), PrintRect.Bottom - PrintRect.Top);
        last = generateChildPage();
    }
    if (StretchAllowed()) {
        OverFlow = !last;
        SetPrintedHeight(engine->PrintPosition());
    } else {
        // Without stretching, one child page is all that prints: the height stays as designed, and
        // any further child pages are dropped.
        last = true;
        OverFlow = false;
        SetPrintedHeight(mmHeight());
    }
    if (last) {
        // Suppose child page 2 ends with more to come: if it drew something, the next parent page
        // asks for page 3. If it drew nothing, page 2 is asked for again.
        childFinished();
    } else if (childPrinted_) {
        carriedPageCount_ = engine->PageCount;
        ++nextPageNo_;
    }
}

void TRepSubReport::printFixed()
{
    // Its height, or less where no page has the room for it.
    const int height = PrintRect.Bottom - PrintRect.Top;
    // With a height of 30000, a top at 200000 and a limit of 220000, only 20000 are left, so the
    // box moves on. This comes before the serial is counted, so the postponed print is counted
    // once.
    if (bottomLimit() - PrintRect.Top < height) {
        OverFlow = true;
        SetPrintedHeight(0);
        childPrinted_ = false;
        return;
    }
    if (drillDown_) {
        ++printSerial_;
        if (!Expanded(printSerial_)) {
            collapse();
            return;
        }
    }
    TRepEngine *engine = childEngine();
    nextPageNo_ = 1;
    engine->Reset();
    {
        const PageDefFor page(report_->PageDef(), mmWidth(), height);
        // The answer is ignored: a fixed box shows only the first child page, so further pages
        // cause no overflow.
        generateChildPage();
    }
    if (!drillDown_)
        ++printSerial_;
    finished_ = true;
    OverFlow = false;
    SetPrintedHeight(height);
}

void TRepSubReport::printSection()
{
    auto *band = dynamic_cast<TRepCustomBand *>(Band());
    TRepCustomReport *parent = parentReport();
    TRepEngine *parentEngine = parent->Engine();
    TRepEngine *engine = childEngine();
    childPrinted_ = false;
    // A band printed again on every page would start the section again on the page after it
    // ends, and so on without end: there the section prints nothing.
    if (!continuing_ && band && printsOnEveryPage(band)) {
        finished_ = true;
        OverFlow = false;
        SetPrintedHeight(0);
        return;
    }
    if (!continuing_) {
        continuing_ = true;
        finished_ = false;
        sectionStarted_ = false;
        // The waiting bit lives in the parent's engine and survives an overflow to a fresh page.
        // It is what tells the first section page from the later ones.
        parent->IncludeEngineState(gsSectionWaits);
    }
    // A section starts on a page of its own.
    if (band && !band->SectionMode && (band->UsedHeight() > 0 || parentEngine->PageBandNo() > 2)) {
        // SectionMode is set before giving up this page, so the next call passes the test above
        // and prints. continuing_ is already true by then, but no child page has been made.
        band->SectionMode = true;
        OverFlow = true;
        SetPrintedHeight(0);
        return;
    }
    if (band)
        band->SectionMode = true;
    if (parentEngine->GenerationState & gsSectionWaits) {
        // First section page: the wait ends and the child starts over at page 1. Later calls find
        // the bit clear and resume from the carried page count.
        parent->ExcludeEngineState(gsSectionWaits);
        sectionStarted_ = true;
        nextPageNo_ = 1;
        carriedPageCount_ = 0;
        engine->Reset();
    } else {
        engine->RestartFromPage(carriedPageCount_);
    }
    if (!(parentEngine->GenerationState & gsSectionPrints))
        parent->IncludeEngineState(gsSectionPrints);
    const bool last = generateChildPage();
    if (childPrinted_) {
        // The parent's page is filled only when it ends, and only if the child page drew
        // something; a page without commands sets no hooks.
        parentEngine->BeforePageEndHook = [this](TObject *) { endSectionPage(); };
        parentEngine->AfterPageEndHook = [this](TObject *) { sectionPageEnded(); };
    }
    OverFlow = !last;
    SetPrintedHeight(engine->PrintPosition());
    if (last) {
        // The printing bit gives way to the ended bit, which stays on until sectionPageEnded
        // clears it at the end of this page.
        parent->ExcludeEngineState(gsSectionPrints);
        parent->IncludeEngineState(gsSectionEnded);
        finished_ = true;
        continuing_ = false;
        ++printSerial_;
        nextPageNo_ = 1;
    } else {
        carriedPageCount_ = engine->PageCount;
        ++nextPageNo_;
    }
}

void TRepSubReport::endSectionPage()
{
    TRepCustomReport *parent = parentReport();
    TRepPage *page = parent->Engine()->GetPage();
    // The child's page replaces the contents of the parent's page object, so the page numbers can
    // be set only after this.
    page->Assign(childEngine()->GetPage());
    sectionPageOut_ = true;
    if (!resetPageNo_) {
        // With ResetPageNo off, the parent's number and count are written first, so that the
        // calculated texts updated next show them in place of the child's.
        page->PageNo = parent->GetPageNo();
        page->PageCount = parent->GetPageCount();
        page->UpdateCalcCommands(nullptr);
    }
    TRepCustomReport *main = mainReport();
    // The device is made on the section's first page and kept in sectionDevice_, so later pages of
    // the section go into the same job.
    if (newPrintJob_ && main && main->Device() == dvPrinter && !sectionDevice_) {
        sectionDevice_ = std::make_unique<TRepPrinterDevice>(nullptr);
        sectionDevice_->SetExclusiveInGroup(true);
        sectionDevice_->Printer()->AssignSetup(report_->PrinterSetup());
        sectionDevice_->SetPublisher(main->Publisher());
        sectionDevice_->StartJob();
    }
}

void TRepSubReport::sectionPageEnded()
{
    TRepCustomReport *parent = parentReport();
    TRepEngine *parentEngine = parent->Engine();
    // A one-pass report's last page ends once before it is made again: its job goes on then.
    const bool pageOut = sectionPageOut_;
    sectionPageOut_ = false;
    // True only on the section's last page. The job ends here only if endSectionPage ran for this
    // page; otherwise it stays open.
    if (finished_ && !continuing_) {
        parent->ExcludeEngineState(gsSectionEnded);
        if (sectionDevice_ && pageOut) {
            sectionDevice_->EndJob();
            sectionDevice_->SetPublisher(nullptr);
            sectionDevice_.reset();
        }
    }
    if (TRepCustomReport *main = mainReport())
        parentEngine->GetPage()->SetPrinterSetup(main->PrinterSetup());
    // The hooks serve a single parent page; printSection sets them again for the next one, so
    // ordinary pages are left alone.
    parentEngine->BeforePageEndHook = nullptr;
    parentEngine->AfterPageEndHook = nullptr;
}

void TRepSubReport::CreateDrawCommand(TRepPage *Page)
{
    if (!report_ || !childPrinted_ || printBehavior_ == pbSection)
        return;
    TRepPage *child = childEngine()->GetPage();
    // SetPage takes the command off the child's page, so index 0 is the next one each time and the
    // loop ends. A command at Left 500 under a rectangle at 2000 lands at 2500.
    while (child->DrawCommandCount() > 0) {
        TRepDrawCommand *command = child->DrawCommands(0);
        command->Left += PrintRect.Left;
        command->Top += PrintRect.Top;
        command->SetPage(Page);
    }
    childPrinted_ = false;
}

// --- the page record --------------------------------------------------------------------------

void TRepSubReport::walkRecord(TRepRecordWalk &Walk)
{
    // The order and widths fix the record: 12 bytes from the base, four integers and four flags
    // make 32. A new field must also raise SubReportRecordSize.
    TRepStretchable::walkRecord(Walk);
    Walk.Integer(printSerial_);
    Walk.Integer(nextPageNo_);
    Walk.Integer(carriedPageCount_);
    Walk.Integer(savedSerial_);
    Walk.Flag(continuing_);
    Walk.Flag(finished_);
    Walk.Flag(stateSaved_);
    Walk.Flag(sectionStarted_);
}

void TRepSubReport::RestoreFromCache(int Page)
{
    TRepStretchable::RestoreFromCache(Page);
    // The base call comes first, since the serial belongs to the restored record. lastSerial_ is
    // not part of the record, so it still bounds what the child's cache holds.
    if (stateSaved_ && childCache_ && savedSerial_ <= lastSerial_)
        childCache_->RestorePage(savedSerial_);
}
