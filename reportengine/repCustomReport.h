#pragma once
// TRepCustomReport: the report as a structure. It keeps its bands in the order of their sort
// keys and its groups outermost first, owns both, lays its bands out in one or more columns
// on the page of its printer setup, holds the main pipeline and the unit of measure, and owns
// the engine that paginates it. Any change of its structure or layout resets the engine, so
// that the next request makes the pages afresh.
//
// The report is the page cache's owner: it names the objects whose state is kept per page.

#include "reportengine/repCache.h"
#include "reportengine/repDB.h"
#include "reportengine/repProducer.h"

#include <vector>

class TRepBand;
class TRepComponent;
class TRepCustomEngine;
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
    // The first component, in band order, of exactly that name; false with both indexes 0
    // when there is none.
    bool FindComponentByName(const String &Name, int &BandIndex, int &ComponentIndex) const;

    // --- columns, thousandths of a millimetre ---
    int Columns() const { return columns_; }
    // Below 1 means 1; several columns share the printable width.
    void SetColumns(int Value);
    int mmColumnWidth() const { return mmColumnWidth_; }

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
    // The setup keeps the report's units.
    void PrinterSetupChanged() override;
    // The bands follow the new page.
    void PageDefChanged() override;

    // --- design and generation ---
    TRepDesignWindow *DesignWindow() const { return designWindow_; }
    void SetDesignWindow(TRepDesignWindow *Window) { designWindow_ = Window; }
    TRepCustomEngine *Engine() const { return engine_; }
    // The report that is printed: this one.
    TRepCustomReport *GetMainReport() { return this; }
    // The engine's page number (within the page-numbering group when there is one).
    int GetPageNo() const;
    // The next request makes the pages afresh; the engine keeps its pages while the report is
    // loading, read or printing.
    void Reset() override;

    void IncludeState(TRepStates States) override;
    void ExcludeState(TRepStates States) override;

    // The objects whose state the page cache keeps, in its order.
    void GetCacheableObjects(std::vector<TRepCacheable *> &Objects) override;
    void CancelGeneration() override;

private:
    bool isReading() const { return ComponentState() & (csReading | csLoading); }
    void pageLayoutChanged();

    std::vector<TRepBand *> bands_;
    int columns_ = 1;
    int mmColumnWidth_ = 0;
    TRepDataPipeline *dataPipeline_ = nullptr;
    TRepCustomEngine *engine_;
    std::vector<TRepGroup *> groups_;
    TRepDesignWindow *designWindow_ = nullptr;
    TRepUnitType units_ = utInches;
};
