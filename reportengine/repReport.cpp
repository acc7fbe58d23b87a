/*
 * Ties a report to its engine, page cache and publisher, and passes state between nested reports.
 * A page request makes the engine generate; each finished page comes back through EnginePageReady
 * and goes on to the publisher, while the engine's hooks save and restore page states in the
 * cache. A child report passes engine states and modified marks up to the report that holds it,
 * and sends a reset to the main report. Cancelling runs down from the main report through
 * ActiveReport, and up from a child only as far as the outermost child. Properties of older
 * layouts are read into fields here and applied by later conversions.
 */
#include "reportengine/repReport.h"

#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "reportengine/repBands.h"
#include "reportengine/repCache.h"
#include "reportengine/repComponent.h"
#include "reportengine/repEngine.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repPage.h"
#include "reportengine/repSubRpt.h"

namespace {

// The report publishes the producer's output settings and events, and its page cache.
const bool repReportRegistered = [] {
    using R = TRepReport;
    // Runs once, while the constant is being initialised, so no other code has to call it; the
    // bool result only gives the constant a value.
    PublishProperties<R, TRepCustomReport>()
        .event("AfterPrint", &R::AfterPrint)
        .boolean("AllowPrintToArchive", &R::AllowPrintToArchive, &R::SetAllowPrintToArchive)
        .byDefault(false)
        .boolean("AllowPrintToFile", &R::AllowPrintToFile, &R::SetAllowPrintToFile)
        .byDefault(false)
        .string("ArchiveFileName", &R::ArchiveFileName, &R::SetArchiveFileName)
        .event("BeforePrint", &R::BeforePrint)
        .boolean("CachePages", &R::CachePages, &R::SetCachePages)
        .byDefault(false)
        .enumeration("Device", &R::Device, &R::SetDevice, {"dvPrinter", "dvScreen", "dvFile", "dvArchive"})
        .byDefault(int(dvScreen))
        .object("Icon", [](R *r) -> TPersistent * { return r->Icon(); })
        .enumeration("Language", &R::Language, &R::SetLanguage,
                     {"lgCustom", "lgDanish", "lgDutch", "lgEnglish", "lgFrench", "lgGerman", "lgItalian",
                      "lgPortugueseBrazil", "lgPortuguese", "lgSpanish", "lgSwedish", "lgNorwegian"})
        .byDefault(int(lgEnglish))
        .boolean("ModalCancelDialog", &R::ModalCancelDialog, &R::SetModalCancelDialog)
        .byDefault(true)
        .boolean("ModalPreview", &R::ModalPreview, &R::SetModalPreview)
        .byDefault(true)
        .event("OnCancel", &R::OnCancel)
        .event("OnCancelDialogClose", &R::OnCancelDialogClose)
        .event("OnCancelDialogCreate", &R::OnCancelDialogCreate)
        .event("OnPageRequest", &R::OnPageRequest)
        .event("OnPreviewFormClose", &R::OnPreviewFormClose)
        .event("OnPreviewFormCreate", &R::OnPreviewFormCreate)
        .event("OnPrintDialogClose", &R::OnPrintDialogClose)
        .event("OnPrintDialogCreate", &R::OnPrintDialogCreate)
        .boolean("SavePrinterSetup", &R::SavePrinterSetup, &R::SavePrinterSetup)
        .byDefault(false)
        .boolean("ShowCancelDialog", &R::ShowCancelDialog, &R::SetShowCancelDialog)
        .byDefault(true)
        .boolean("ShowPrintDialog", &R::ShowPrintDialog, &R::SetShowPrintDialog)
        .byDefault(true)
        .string("TextFileName", &R::TextFileName, &R::SetTextFileName)
        .enumeration("TextFileType", &R::TextFileType, &R::SetTextFileType,
                     {"ftComma", "ftTab", "ftFixedLength", "ftCustom"})
        .byDefault(int(ftComma));
    RegisterClass<TRepReport>();
    RegisterClass<TRepChildReport>();
    return true;
}();

}  // namespace

// --- TRepReport -------------------------------------------------------------------------------

TRepReport::TRepReport(TComponent *AOwner)
    : TRepCustomReport(AOwner), cacheManager_(std::make_unique<TRepCacheManager>(this))
{
    // The hooks capture this report and reach the cache through cacheManager_, so the engine may
    // call them only while both exist.
    TRepCustomEngine *engine = Engine();
    engine->ResetCacheHook = [this](TObject *) { cacheManager_->Reset(); };
    // States are saved under the number of the page just made and restored from the page before:
    // to make page 5 again, the state saved for page 4 is loaded.
    engine->RestorePageHook = [this](TObject *) { cacheManager_->RestorePage(Engine()->PageNo - 1); };
    engine->SavePageHook = [this](TObject *) { cacheManager_->SavePage(Engine()->PageNo); };
    engine->LastCachedPageHook = [this](TObject *, int &Page) { Page = cacheManager_->HighestSavedPage(); };
}

TRepReport::~TRepReport()
{
    // The cached objects let go of it while they are still whole.
    cacheManager_.reset();
}

void TRepReport::SetCachePages(bool Value)
{
    if (Generating() || Value == cachePages_)
        return;
    // The publisher is given this setting in Produce, and only at the start of a run, so a change
    // has to start the report again.
    cachePages_ = Value;
    Reset();
}

void TRepReport::EnginePageReady() { Publisher()->PublishPage(Engine()->GetPage()); }

// The upward chain of states from child reports ends here: only this report's own engine is
// changed.
void TRepReport::IncludeEngineState(std::uint16_t States) { Engine()->IncludeGenerationState(States); }
void TRepReport::ExcludeEngineState(std::uint16_t States) { Engine()->ExcludeGenerationState(States); }

void TRepReport::Cancel()
{
    TRepCustomReport::Cancel();
    // ActiveReport points to this report unless a child is generating, so the test keeps Cancel
    // from calling itself without end. The child does not call back, because its Cancel stops at a
    // TRepReport parent.
    if (ActiveReport && ActiveReport != this)
        ActiveReport->Cancel();
    Engine()->SetCancelRequested(true);
}

void TRepReport::Produce()
{
    // The pointer serves as a flag: 1 means publishing has begun, null that it is over. The catch
    // block sends the null too, so the design window does not stay in the publishing state after
    // an error.
    SendDesignNotice(DesignWindow(), dnPublishing, reinterpret_cast<const void *>(1));
    try {
        // Only a run that has not started yet prepares the publisher and the children; doing it in
        // the middle of a run would throw away the children's progress.
        if (!(Engine()->GenerationState & gsReportStarted) && !Engine()->CancelRequested()) {
            Publisher()->SetCachePages(cachePages_);
            std::vector<std::pair<String, TRepChildReport *>> children;
            CollectSubReports(children);
            // The child's engine is reset directly, because TRepChildReport::Reset would reset the
            // main report instead.
            for (const auto &[caption, child] : children)
                child->Engine()->Reset();
        }
        TRepCustomReport::Produce();
    } catch (...) {
        SendDesignNotice(DesignWindow(), dnPublishing, nullptr);
        throw;
    }
    SendDesignNotice(DesignWindow(), dnPublishing, nullptr);
}

void TRepReport::PageRequested(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList)
{
    TRepCustomReport::PageRequested(Sender, aPageSetting, aPageNo, aPageList);
    // A cancelled or failed request leaves the next one to start afresh.
    struct Generating {
        TRepReport *report;
        // Runs on a normal return and on an exception alike. The engine is reset only if a cancel
        // was requested, which CancelDevices does for a busy engine when a device fails.
        ~Generating()
        {
            report->SetGenerating(false);
            if (report->Engine()->CancelRequested())
                report->Engine()->Reset();
        }
    } generating{this};
    // Set after the guard exists, so the guard clears it however the method is left. While it is
    // set, SetCachePages ignores changes.
    SetGenerating(true);
    // The page takes the report's printer setup before generation, since the pages are laid out
    // from it.
    Engine()->GetPage()->SetPrinterSetup(PrinterSetup());
    Engine()->GeneratePages(aPageSetting, aPageNo, aPageList);
}

void TRepReport::RegenerateFromPage(int Page)
{
    // The cached states go first, so that the restarted engine cannot pick up one that belongs to
    // the pages being replaced.
    cacheManager_->TruncateFrom(Page);
    Engine()->RestartFromPage(Page);
}

void TRepReport::CancelDevices(const std::exception &Error)
{
    TRepCustomReport::CancelDevices(Error);
    if (Engine()->Busy)
        Engine()->SetCancelRequested(true);
    // A report that runs for a sub-report returns quietly; otherwise the error is raised again as
    // EPrintError, which keeps the message but not the original exception type.
    if (!Engine()->RunsForSubReport)
        throw EPrintError(Error.what());
}

void TRepReport::NotifyTemplateLoad(TRepCustomReport *Report)
{
    if (TemplateLoadHook)
        TemplateLoadHook(this, Report);
}

void TRepReport::CopySettings(TRepProducer *Source)
{
    TRepCustomReport::CopySettings(Source);
    // A source that is not a TRepReport gives only the settings the base class copies.
    if (auto *source = dynamic_cast<TRepReport *>(Source)) {
        TemplateLoadHook = source->TemplateLoadHook;
        LegacyDataSource = source->LegacyDataSource;
        // Goes through the setter, so a differing value also resets this report, and nothing
        // changes while it is generating.
        SetCachePages(source->cachePages_);
    }
}

void TRepReport::ConvertFromVersion(int Version)
{
    TRepCustomReport::ConvertFromVersion(Version);
    // DefineProperties has stored the orientation by now. An old layout that had none gets
    // portrait, the field's initial value.
    if (Version < 1270)
        PrinterSetup()->SetOrientation(LegacyOrientation);
}

void TRepReport::DefineProperties(TFiler *Filer)
{
    TRepCustomReport::DefineProperties(Filer);
    IgnoreLegacyProperty(Filer, "AllowPrintCancel", lvBoolean);
    IgnoreLegacyProperty(Filer, "PreviewPages", lvNumber);
    IgnoreLegacyProperty(Filer, "SuppressFormFeed", lvBoolean);
    IgnoreLegacyProperty(Filer, "Viewer", lvIdent);
    ReadLegacyProperty(Filer, "DataSource", LegacyDataSource, lvIdent);
    const auto readOrientation = [this](TReader &Reader) {
        // The comparison ignores case, and every identifier other than poLandscape counts as
        // portrait.
        LegacyOrientation = SameText(Reader.ReadIdent(), "poLandscape") ? poLandscape : poPortrait;
    };
    // A null writer and false for stored data make this a read-only property, like the two below.
    Filer->DefineProperty("Orientation", readOrientation, nullptr, false);
    Filer->DefineProperty(
        "RowSpacing", [this](TReader &Reader) { LegacyRowSpacing = float(Reader.ReadFloat()); }, nullptr, false);
    Filer->DefineProperty(
        "NoDataPages", [this](TReader &Reader) { SetPageLimit(Reader.ReadInteger()); }, nullptr, false);
}

// --- TRepChildReport --------------------------------------------------------------------------

TRepCustomReport *TRepChildReport::ParentReport() const
{
    // Null while the report is not placed in a sub-report, or the sub-report is on no band;
    // callers must test for it.
    return SubReport && SubReport->Band() ? SubReport->Band()->Report() : nullptr;
}

// Climbs one level per call: a child within a child asks its parent, which asks its own, until a
// report that is not a child answers. A break anywhere in the chain gives null.
TRepCustomReport *TRepChildReport::GetMainReport()
{
    TRepCustomReport *parent = ParentReport();
    return parent ? parent->GetMainReport() : nullptr;
}

void TRepChildReport::SetModified(bool Value)
{
    TRepCustomReport::SetModified(Value);
    // A child saved as a template keeps the mark to itself; otherwise both setting and clearing it
    // reach the parent.
    if (TRepCustomReport *parent = ParentReport(); parent && !SaveAsTemplate)
        parent->SetModified(Value);
}

// The call on the parent is virtual, so with nested sub-reports the states reach each engine on
// the way up to the main report. ExcludeEngineState takes them back along the same path.
void TRepChildReport::IncludeEngineState(std::uint16_t States)
{
    Engine()->IncludeGenerationState(States);
    if (TRepCustomReport *parent = ParentReport())
        parent->IncludeEngineState(States);
}

void TRepChildReport::ExcludeEngineState(std::uint16_t States)
{
    Engine()->ExcludeGenerationState(States);
    if (TRepCustomReport *parent = ParentReport())
        parent->ExcludeEngineState(States);
}

void TRepChildReport::Cancel()
{
    TRepCustomReport::Cancel();
    Engine()->SetCancelRequested(true);
    // Stops below a TRepReport, whose Cancel comes down to its ActiveReport; calling it from here
    // would go round in a circle.
    if (TRepCustomReport *parent = ParentReport(); parent && !dynamic_cast<TRepReport *>(parent))
        parent->Cancel();
}

// Does nothing for a report without a main report. The child's own engine is reset later, when the
// main report's Produce starts a new run.
void TRepChildReport::Reset()
{
    if (TRepCustomReport *main = GetMainReport())
        main->Reset();
}

TRepChildReport::~TRepChildReport()
{
    // The cast also gives null when SubReport is null, so an unplaced report needs no separate
    // test.
    if (auto *sub = dynamic_cast<TRepSubReport *>(SubReport))
        sub->ChildReportLeft(this);
}

void TRepChildReport::PrinterSetupChanged()
{
    TRepCustomReport::PrinterSetupChanged();
    auto *sub = dynamic_cast<TRepSubReport *>(SubReport);
    TRepCustomReport *parent = ParentReport();
    // A change that leaves the setup equal to the parent's, such as copying the parent's values,
    // keeps the link; only a real difference ends it.
    if (sub && parent && sub->ParentPrinterSetup() && !PrinterSetup()->Equals(parent->PrinterSetup()))
        sub->SetParentPrinterSetup(false);
}

TComponent *TRepChildReport::GetParentComponent() const { return SubReport; }

void TRepChildReport::SetParentComponent(TComponent *Value)
{
    // A parent that is not a sub-report is ignored. SubReport is not set here; the joining is left
    // to SetChildReport.
    if (auto *sub = dynamic_cast<TRepSubReport *>(Value))
        sub->SetChildReport(this);
}
