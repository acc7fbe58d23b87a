#pragma once
// TRepReport: the report that forms hold. Beside the structure it keeps a page cache, so that
// the engine can make any page again from the state saved at the end of the page before, and
// it is what the publisher asks for pages: it has its engine make them and hands each finished
// page on.
//
// TRepChildReport: the report a sub-report component holds. It answers to the report that
// holds its sub-report: that report is printed, resets and cancels for it.

#include "platform/print/orientation.h"
#include "reportengine/repCustomReport.h"

#include <functional>
#include <memory>

class TRepCacheManager;
class TRepComponent;

class TRepReport : public TRepCustomReport {
public:
    explicit TRepReport(TComponent *AOwner);
    ~TRepReport() override;

    TRepCacheManager *CacheManager() const { return cacheManager_.get(); }
    // Keep the pages published, so that the preview shows them again without making them.
    bool CachePages() const { return cachePages_; }
    // Ignored while pages are being made.
    void SetCachePages(bool Value);
    // The report generating now: this one, or a child report while its sub-report generates.
    TRepCustomReport *ActiveReport = this;
    // Told when a report printed as part of this one is about to load its layout from its
    // template (Sender is this report); kept when this report loads its own template.
    std::function<void(TObject *Sender, TRepCustomReport *Report)> TemplateLoadHook;

    void NotifyTemplateLoad(TRepCustomReport *Report) override;
    // Also takes another report's TemplateLoadHook, LegacyDataSource and CachePages.
    void CopySettings(TRepProducer *Source) override;

    // What older layouts stored of the report: its data source, the spacing of its records
    // (which the detail band converts) and its orientation (below 1270).
    String LegacyDataSource;
    float LegacyRowSpacing = 0;
    TPrinterOrientation LegacyOrientation = poPortrait;
    // The custom report's conversion; below 1270 the page takes the stored orientation.
    void ConvertFromVersion(int Version) override;

    void EnginePageReady() override;
    void IncludeEngineState(std::uint16_t States) override;
    void ExcludeEngineState(std::uint16_t States) override;
    void Cancel() override;
    // Tells the design window that the report is published, for the duration.
    void Produce() override;
    // The engine makes the pages the publisher asks for.
    void PageRequested(TObject *Sender, TRepPageSettingType aPageSetting, int aPageNo, TStrings *aPageList) override;
    // The pages from Page on are made afresh.
    void RegenerateFromPage(int Page);
    // Cancels the jobs and the generation, and raises the error as EPrintError.
    void CancelDevices(const std::exception &Error) override;

protected:
    // Reads the properties older layouts stored; none is written.
    void DefineProperties(TFiler *Filer) override;

private:
    std::unique_ptr<TRepCacheManager> cacheManager_;
    bool cachePages_ = false;
};

class TRepChildReport : public TRepCustomReport {
public:
    explicit TRepChildReport(TComponent *AOwner) : TRepCustomReport(AOwner) {}
    // Leaves its sub-report first.
    ~TRepChildReport() override;

    // The sub-report component that holds this report; none while it is not placed.
    TRepComponent *SubReport = nullptr;
    // Its page headers and footers print. Off for a report that grows inside its sub-report's
    // rectangle over the parent's pages: its pages are parts of the parent's, which have page
    // bands of their own, and a header repeated at every parent page break would split the list.
    // On for a section (whole pages) and a fixed box (a page shown as it is).
    bool PrintPageBands = true;
    // The report that holds the sub-report.
    TRepCustomReport *ParentReport() const;

    TRepCustomReport *GetMainReport() override;
    void SetModified(bool Value) override;
    void IncludeEngineState(std::uint16_t States) override;
    void ExcludeEngineState(std::uint16_t States) override;
    void Cancel() override;
    // The main report starts again.
    void Reset() override;
    // A setup of its own, unlike the main report's, makes the sub-report stop taking the main's.
    void PrinterSetupChanged() override;

    // Streamed as the child of its sub-report.
    bool HasParent() const override { return true; }
    TComponent *GetParentComponent() const override;
    void SetParentComponent(TComponent *Value) override;
};
