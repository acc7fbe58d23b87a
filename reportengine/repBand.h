#pragma once
// TRepBand: the base of every band, the horizontal strip that holds components and prints
// once per page, per report, per record or per group break, by its kind. It holds the height
// and two more vertical measures (bottom offset, print position), the components in z-order,
// the text components that take part in text export, the four band events, visibility and the
// static or dynamic height, and the link to its report. The band owns its components: they go
// with it.
//
// A band's height never goes to zero while it holds components, nor above the printable
// height of the report's page; such a value is refused and nothing changes.

#include "platform/core/events.h"
#include "reportengine/repCache.h"
#include "reportengine/repDB.h"
#include "reportengine/repDsgnMenu.h"

#include <cstdint>
#include <vector>

class TControl;
class TPopupMenu;
class TRepComponent;
class TRepCustomReport;
class TRepMeasuringDevice;
class TRepPrinter;

// The kind code of a band's class, as layouts and templates store it.
enum TRepBandKind : int {
    bkHeader,
    bkTitle,
    bkColumnHeader,
    bkGroupHeader,
    bkDetail,
    bkGroupFooter,
    bkColumnFooter,
    bkSummary,
    bkFooter,
};

// The kinds of band the engine generates, as a set of bits; each band answers its own.
using TRepBandKinds = std::uint16_t;
enum : TRepBandKinds {
    kbTitle = 1,
    kbSummary = 2,
    kbHeader = 4,
    kbFooter = 8,
    kbColumnHeader = 16,
    kbColumnFooter = 32,
    kbGroupHeader = 64,
    kbGroupFooter = 128,
    kbDetail = 256,
};

// A static band is exactly its height; a dynamic one grows with its stretching components.
enum TRepPrintHeightType : int { phStatic, phDynamic };

class TRepBand : public TRepCacheable, public TRepPipelineClient {
public:
    explicit TRepBand(TComponent *AOwner);
    // Leaves its report and frees its components.
    ~TRepBand() override;

    virtual TRepBandKind BandKind() const = 0;

    // --- the report ---
    TRepCustomReport *Report() const { return report_; }
    // Leaves the old report's band list and joins the new one's.
    virtual void SetReport(TRepCustomReport *Report);
    // Tells the report that its layout changed, so that pages are made afresh.
    void InvalidateReport();
    bool IsGenerating() const;
    // The report's language block; English without report.
    int GetLanguageIndex() const;
    // The report's printer, or the default printer.
    TRepPrinter *GetPrinter() const;

    // --- measures, thousandths of a millimetre ---
    int mmHeight() const { return mmHeight_; }
    // Refuses 0 or less while holding components, and more than the page's printable height.
    // Components that end below the new bottom move up (or down) by the change.
    void SetmmHeight(int Value);
    int mmBottomOffset() const { return mmBottomOffset_; }
    void SetmmBottomOffset(int Value);
    int mmPrintPosition() const { return mmPrintPosition_; }
    void SetmmPrintPosition(int Value);
    // The width its components lay out in: the column width for a band in columns, else the
    // printable width of the page; 0 without report.
    int GetBandWidth() const;

    // --- measures in the report's unit; while being read, kept as stored ---
    TRepUnitType Units() const { return units_; }
    void SetUnits(TRepUnitType Value);
    float Height();
    void SetHeight(float Value);
    float BottomOffset();
    void SetBottomOffset(float Value);
    float PrintPosition();
    void SetPrintPosition(float Value);

    TRepPrintHeightType PrintHeight() const { return printHeight_; }
    virtual void SetPrintHeight(TRepPrintHeightType Value);
    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    // Takes part in text export.
    bool Save() const { return save_; }
    void SetSave(bool Value);
    // Prints this many times per Generate (a detail band's).
    int PrintCount() const { return printCount_; }
    void SetPrintCount(int Value);
    // 1 once per Generate, 2 while its kind is enabled, 3 PrintCount times.
    int PrintMode() const { return printCount_ != 0 ? 3 : GetPrintMode(); }

    // Set by the engine at each page start: the band draws its components only while set.
    bool DrawEnabled = false;
    const String &DesignCaption() const { return designCaption_; }
    // Shown on the caption bar in design: "  ^  " and the text.
    void SetDesignCaption(const String &Text);

    TNotifyEvent AfterGenerate;
    TNotifyEvent AfterPrint;
    TNotifyEvent BeforeGenerate;
    TNotifyEvent BeforePrint;
    // The name of the handler an old layout stored.
    String LegacyOnPrint;

    // --- components, in z-order (first painted first) ---
    // Called by TRepComponent::SetBand. A text with Save joins the exported texts; outside
    // reading, a stretching component makes a static band dynamic.
    void AddComponent(TRepComponent *Component);
    void RemoveComponent(TRepComponent *Component);
    using TComponent::RemoveComponent;
    TRepComponent *GetComponent(int Index) const { return components_.at(size_t(Index)); }
    // The components the band holds (the platform's owned components are Components()).
    int ComponentCount() const { return int(components_.size()); }
    int IndexOfComponent(const TRepComponent *Component) const;
    // The first component of exactly that name.
    bool FindComponentByName(const String &Name, int &Index) const;
    void MoveComponent(int From, int To);
    void BringComponentToFront(TRepComponent *Component);
    void SendComponentToBack(TRepComponent *Component);

    // Data-aware components that follow the band's pipeline: those that read Old move to
    // New, those without pipeline take New when they have no field or New has theirs.
    void RebindComponents(TRepDataPipeline *New, TRepDataPipeline *Old);

    // --- the text components that are exported, in export order ---
    void AddSaved(TRepComponent *Component);
    void InsertSaved(int Index, TRepComponent *Component);
    void RemoveSaved(TRepComponent *Component);
    int IndexOfSaved(const TRepComponent *Component) const;
    int SavedCount() const { return int(saveList_.size()); }
    TRepComponent *GetSaved(int Index) const { return saveList_.at(size_t(Index)); }

    void FireBeforeGenerate() { fire(BeforeGenerate, this); }
    void FireAfterGenerate() { fire(AfterGenerate, this); }
    void FireBeforePrint() { fire(BeforePrint, this); }
    void FireAfterPrint() { fire(AfterPrint, this); }

    // --- what the engine and the report call ---
    virtual int GetPrintMode() const { return 1; }
    // The text by which the report orders its bands.
    virtual String GetSortKey() const = 0;
    // The kinds of band it generates as.
    virtual TRepBandKinds GetActiveStates() const = 0;
    // In a report of several columns, a column wide.
    virtual bool UsesColumnWidth() const { return true; }
    virtual void ChangeOwner(TComponent *NewOwner);
    virtual void CalculateComponents(TRepDataPipeline *ReportPipeline, TRepDataPipeline *DetailPipeline);
    void DataPipelineNotify(TRepDataPipeline *, int) override {}
    virtual void Generate();
    // The report's pipeline; a detail band's own when it has one.
    virtual TRepDataPipeline *GetDataPipeline() const;
    // The band's name for people.
    virtual String GetDescription() const = 0;
    virtual void PrepareForGeneration();
    virtual bool IsRecordBand() const { return false; }
    virtual void LanguageChanged();
    virtual void PageStarting();
    // The band's width changed: components that take their parent's size follow it.
    virtual void PageWidthChanged();
    // After an older stored layout was read.
    virtual void ConvertFromVersion(int Version);

    void IncludeState(TRepStates States) override;
    void ExcludeState(TRepStates States) override;

    // --- design: how a layout designer shows and edits the band ---
    // The bar below the band that shows its caption, and the area as high as the band that
    // holds its components' controls: the design window makes them when told
    // (dnBandControlCreated) and hands them over here.
    TControl *DesignControl() const { return designControl_; }
    TControl *DesignArea() const { return designArea_; }
    void SetDesignControls(TControl *Bar, TControl *Area);
    // Enters design: asks the design window for the band's controls, gives the bar the popup
    // menu of the band's class and makes the components' design controls.
    void CreateDesignControls();
    // Leaves design: the components' design controls and the band's own go.
    void DestroyDesignControls();
    // The popup menu of the band's class: dynamic and static height, a line, position,
    // visible, then the kind's own items; UpdateDesignMenu binds it to this band.
    void BuildDesignMenu(TComponent *Owner, TPopupMenu *&Menu);
    void UpdateDesignMenu(TPopupMenu *Menu);
    void SetDynamicHeight() { SetPrintHeight(phDynamic); }
    void SetStaticHeight() { SetPrintHeight(phStatic); }
    void ToggleVisible() { SetVisible(!visible_); }
    // The band position dialog: height, bottom offset, print position and print count, all
    // four taken on OK; nothing without a registered form.
    void ShowPositionDialog();

    bool HasParent() const override { return true; }
    TComponent *GetParentComponent() const override;
    void SetParentComponent(TComponent *Value) override;
    void GetChildren(const TGetChildProc &Proc, TComponent *Root) override;

protected:
    // The kind's own items, after the base items of the band's menu.
    virtual void AddDesignMenuItems(TRepDesignMenuItems &) {}
    // A design control freed by its window is forgotten.
    void Notification(TComponent *AComponent, TOperation Operation) override;
    void PropertyChanged() override;
    // Keeps the height and the placement exact as thousandths of a millimetre; reads what older
    // layouts stored.
    void DefineProperties(TFiler *Filer) override;
    // The texts read take their place in the export by the SaveOrder they were stored with.
    void Loaded() override;
    bool IsReading() const { return ComponentState() & (csReading | csLoading); }

private:
    TRepDesignMenuItems designMenuItems();
    bool designing() const { return (States() & rsDesigning) && designControl_; }
    // In design, tells why a height was refused.
    void refuseHeight(int Message);
    // In design: the bar moves down by Delta (thousandths of a millimetre) and is as wide as
    // the band, the area as high as the band, in screen pixels.
    void placeDesignControls(int Delta);
    void rebuildSaveList();
    TRepMeasuringDevice *unitPrinter() const;
    float toUnits(int value) const;
    int fromUnits(float value) const;

    int mmBottomOffset_ = 0;
    String designCaption_;
    TControl *designControl_ = nullptr;
    TControl *designArea_ = nullptr;
    int mmHeight_;
    std::vector<TRepComponent *> components_;
    int printCount_ = 0;
    TRepPrintHeightType printHeight_ = phStatic;
    int mmPrintPosition_ = 0;
    TRepCustomReport *report_ = nullptr;
    bool save_ = false;
    std::vector<TRepComponent *> saveList_;
    TRepUnitType units_ = utInches;
    bool visible_ = true;
};
