#pragma once
// TRepCustomReport: the report as a structure. It keeps its bands in the order of their sort
// keys and its groups outermost first, owns both, lays its bands out in one or more columns
// on the page of its printer setup, holds the main pipeline and the unit of measure, and owns
// the engine that paginates it. Any change of its structure or layout resets the engine, so
// that the next request makes the pages afresh.
//
// The report is the page cache's owner: it names the objects whose state is kept per page.

#include "platform/core/lists.h"
#include "reportengine/repCache.h"
#include "reportengine/repDB.h"
#include "reportengine/repProducer.h"
#include "reportengine/repTmplat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TPopupMenu;
class TRepBand;
class TRepChildReport;
class TRepComponent;
class TRepEngine;
class TRepGroup;

class TRepCustomReport : public TRepProducer, public TRepPipelineClient, public TRepCacheOwner {
public:
    explicit TRepCustomReport(TComponent *AOwner);
    // Frees its bands, its groups (with their bands) and its engine.
    ~TRepCustomReport() override;

    // --- bands and groups ---
    int BandCount() const { return int(bands_.size()); }
    TRepBand *GetBandByIndex(int Index) const { return bands_.at(size_t(Index)); }
    int GroupCount() const { return int(groups_.size()); }
    TRepGroup *GetGroup(int Index) const { return groups_.at(size_t(Index)); }
    int IndexOfGroup(const TRepGroup *Group) const;
    // Called by TRepBand::SetReport and TRepGroup::SetReport.
    void AddBand(TRepBand *Band);
    void RemoveBand(TRepBand *Band);
    void AddGroup(TRepGroup *Group);
    void RemoveGroup(TRepGroup *Group);
    // Orders the bands by their sort keys.
    void SortBandList();
    // A group band of the group at GroupIndex, or the first band of another kind; none when
    // there is none.
    TRepBand *GetBand(int Kind, int GroupIndex) const;
    // The caption and child report of every sub-report in band order, each followed by those
    // of its own child report.
    void CollectSubReports(std::vector<std::pair<String, TRepChildReport *>> &List) const;
    // The first component, in band order, of exactly that name; false with both indexes 0
    // when there is none.
    bool FindComponentByName(const String &Name, int &BandIndex, int &ComponentIndex) const;

    // The band kinds a report loaded without bands gets, as bits 1 << kind.
    std::uint16_t DefaultBands;
    // Makes a band of each default kind that the report lacks, named after the report; with
    // two or more columns also a column header and footer.
    void CreateDefaultBands();

    // --- columns, thousandths of a millimetre ---
    int Columns() const { return columns_; }
    // Below 1 means 1; several columns share the printable width. A change that would leave
    // components beyond the new column edge is confirmed in design, or refused.
    void SetColumns(int Value);
    int mmColumnWidth() const { return mmColumnWidth_; }
    // In the report's unit; fewer columns when the width does not fit as many times.
    float ColumnWidth();
    void SetColumnWidth(float Value);
    // The left edges of the columns, in the report's unit (as stored while being read or
    // written); none lays the columns out side by side.
    TStrings *ColumnPositions();
    void SetColumnPositions(TStrings *Value);
    // The left edges as thousandths of a millimetre.
    TStrings *mmColumnPositions() { return &columnPositions_; }
    // In design, asks before deleting components that begin beyond Width (the printable width
    // for bands that do not lie in columns); true when there are none or they may go.
    bool ConfirmControlsBeyond(int Width, int Message);

    // --- pages and passes ---
    // Stops after this many pages; 0 for no limit.
    int PageLimit() const { return pageLimit_; }
    void SetPageLimit(int Value);
    TRepPassSettingType PassSetting() const { return passSetting_; }
    void SetPassSetting(TRepPassSettingType Value) { passSetting_ = Value; }
    // The layout lives in the report's template.
    bool SaveAsTemplate = false;
    // Where the layout may be kept outside the form.
    TRepReportTemplate *Template() { return &template_; }
    // Takes the given template's settings.
    void SetTemplate(TRepReportTemplate *Value) { template_.Assign(Value); }
    // The layout was changed by a conversion and needs saving.
    bool Modified() const { return modified_; }
    virtual void SetModified(bool Value) { modified_ = Value; }

    TNotifyEvent OnEndColumn;
    TNotifyEvent OnEndFirstPass;
    TNotifyEvent OnEndPage;
    TNotifyEvent OnEndSecondPass;
    TNotifyEvent OnStartColumn;
    TNotifyEvent OnStartFirstPass;
    TNotifyEvent OnStartPage;
    TNotifyEvent OnStartSecondPass;
    void DoStartFirstPass() { fire(OnStartFirstPass, this); }
    void DoEndFirstPass() { fire(OnEndFirstPass, this); }
    void DoStartSecondPass() { fire(OnStartSecondPass, this); }
    void DoEndSecondPass() { fire(OnEndSecondPass, this); }
    void DoStartPage() { fire(OnStartPage, this); }
    void DoStartColumn() { fire(OnStartColumn, this); }
    void DoEndColumn() { fire(OnEndColumn, this); }

    // --- data ---
    TRepDataPipeline *DataPipeline() const { return dataPipeline_; }
    // Components and groups that read the old pipeline follow to the new one.
    void SetDataPipeline(TRepDataPipeline *Value);
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;
    void RebindComponents(TRepDataPipeline *New, TRepDataPipeline *Old);

    // --- units and page ---
    TRepUnitType Units() const { return units_; }
    void SetUnits(TRepUnitType Value);
    TRepPageDef *PageDef() { return PrinterSetup()->PageDef(); }
    int GetLanguageIndex() override { return LanguageIndex(); }
    // The captions of the design menus, the bands (and through them the components and the
    // child reports of sub-reports) and the template follow the new language.
    void LanguageChanged() override;
    // The setup keeps the report's units.
    void PrinterSetupChanged() override;
    // The bands follow the new page.
    void PageDefChanged() override;
    // A narrower page deletes, after asking in design, the components beyond it.
    void PageDefChanging(TObject *Sender, TRepPageDef *PageDef, bool &Accept) override;

    // --- design and generation ---
    TRepDesignWindow *DesignWindow() const { return designWindow_; }
    // Tells the old window that it is replaced and the new one that it took over; the child
    // reports of the sub-reports show in the same window.
    void SetDesignWindow(TRepDesignWindow *Window);
    // The popup menu of the class of a band or component, built once (Build may make none) and
    // kept by the report. When it pops up it is bound to the band or component whose design
    // control it pops up on, and then DesignMenuPopup fires with the menu as Sender.
    TPopupMenu *DesignMenu(TComponent *Object, const std::function<TPopupMenu *()> &Build);
    TNotifyEvent DesignMenuPopup;
    TRepEngine *Engine() const { return engine_; }
    // The report that is printed: this one.
    virtual TRepCustomReport *GetMainReport() { return this; }
    // Report, printed as part of this one, is about to load its layout from its template.
    virtual void NotifyTemplateLoad(TRepCustomReport *) {}
    // The engine's page number and count (within the page-numbering group when there is one).
    int GetPageNo() const;
    int GetPageCount() const;
    int GetAbsolutePageNo() const;
    int GetAbsolutePageCount() const;
    TDateTime GetPrintDateTime() const;
    // The bands printed so far in the run, which text commands carry as their band number.
    int GetBandSaveNo() const;
    // The engine finished a page: OnEndPage, and the end of the run at PageLimit.
    virtual void EnginePageEnded();
    // The engine's page is ready to be handed on.
    virtual void EnginePageReady() {}
    // Changes of the engine's generation state, for reports that hold this one.
    virtual void IncludeEngineState(std::uint16_t) {}
    virtual void ExcludeEngineState(std::uint16_t) {}
    // The next request makes the pages afresh; the engine keeps its pages while the report is
    // loading, read or printing.
    void Reset() override;

    void IncludeState(TRepStates States) override;
    void ExcludeState(TRepStates States) override;
    // Converts the columns of layouts before 3000 and hands the version down.
    void ConvertFromVersion(int Version) override;
    // Takes another report's settings, and its bands and groups, which it leaves without.
    void CopySettings(TRepProducer *Source) override;
    // In design, the groups, bands and components named after the report follow the new name.
    void SetName(const String &NewName) override;

    // Its bands that are no group's, then its groups; none while it is written into its owner
    // with its layout in the template (SaveAsTemplate), unless the template is writing it.
    void GetChildren(const TGetChildProc &Proc, TComponent *Root) override;

    // The objects whose state the page cache keeps, in its order.
    void GetCacheableObjects(std::vector<TRepCacheable *> &Objects) override;
    void CancelGeneration() override;

protected:
    // Default bands, decimal points of the workstation, then the producer's loading; a report
    // whose layout lives in its template then loads it, and stays as read when it cannot.
    void Loaded() override;
    // Keeps the column width exact as thousandths of a millimetre; reads the unit old layouts
    // stored as "RulerUnits".
    void DefineProperties(TFiler *Filer) override;
    // A band of a kind's class made by the report and named after it.
    TRepBand *createNamedBand(int Kind);

private:
    bool isReading() const { return ComponentState() & (csReading | csLoading); }
    void pageLayoutChanged();
    bool confirmColumnBands();
    // Bands that are not a group's, which the report frees itself.
    static bool isOwnBand(TRepBand *Band);
    void freeBandsAndGroups();
    // The child report of every sub-report in the bands takes the report's design window.
    void handDesignWindowToChildReports();
    TRepMeasuringDevice *unitPrinter();
    void reloadDesignMenuCaptions();
    void designMenuPopup(TPopupMenu *Menu);

    std::vector<TRepBand *> bands_;
    int columns_ = 1;
    TStringList columnPositions_;
    TStringList columnPositionsInUnits_;
    int mmColumnWidth_ = 0;
    float legacyColumnWidth_ = 0;
    bool modified_ = false;
    int pageLimit_ = 0;
    TRepPassSettingType passSetting_ = psOnePass;
    TRepReportTemplate template_{this};
    TRepDataPipeline *dataPipeline_ = nullptr;
    TRepEngine *engine_;
    std::vector<TRepGroup *> groups_;
    TRepDesignWindow *designWindow_ = nullptr;
    TRepUnitType units_ = utInches;
    // By class name; freed after the bands, whose controls show them.
    std::vector<std::pair<String, std::unique_ptr<TPopupMenu>>> designMenus_;
};
