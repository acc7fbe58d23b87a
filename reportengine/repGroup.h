#pragma once
// TRepGroup: groups a report's records by a break value: the text of a pipeline field, or
// the text a component showed last. Record by record it tells whether the value changed,
// byte for byte (case and trailing blanks count). It remembers on which page and column the
// current group began and on which page it ended, so that pages can be counted within a
// group, and it tells the components that total per group when to start again.
//
// A report's group list is the nesting order, the outermost first. A group owns its header
// and footer band.

#include "platform/core/events.h"
#include "reportengine/repCache.h"
#include "reportengine/repDB.h"

#include <functional>
#include <memory>
#include <vector>

class TRepComponent;
class TRepCustomReport;
class TRepGroupBand;
class TRepMeasuringDevice;

enum TRepGroupBreakType : int { btDataField, btCustomField };

using TRepGetBreakValueEvent = std::function<void(TObject *Sender, String &Value)>;

class TRepGroup : public TRepCacheable, public TRepPipelineClient {
public:
    explicit TRepGroup(TComponent *AOwner);
    // Leaves its pipeline and report, and frees its bands.
    ~TRepGroup() override;

    TNotifyEvent AfterGroupBreak;
    TNotifyEvent BeforeGroupBreak;
    TRepGetBreakValueEvent OnGetBreakValue;

    // --- the break ---
    TRepGroupBreakType BreakType() const { return breakType_; }
    // Only in a report that is not making pages.
    void SetBreakType(TRepGroupBreakType Value);
    // The field (data-field break) or the component (custom-field break) the value comes from.
    const String &BreakName() const { return breakName_; }
    void SetBreakName(const String &Value);
    // A component took a new name (none: it went away): a custom-field break on it follows.
    void RenameBreakComponent(const String &OldName, const String &NewName);
    // The component whose text is the break value; none for a data-field break.
    TRepComponent *GetBreakComponent();
    TRepDataPipeline *DataPipeline() const { return dataPipeline_; }
    void SetDataPipeline(TRepDataPipeline *Value);
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;

    String GetBreakValue();
    // The value of the current record against the previous one; a change is a break.
    void CheckBreak();
    void BreakOccurred();
    // Takes the current value without a break.
    void SyncBreakValue();
    // Before a run.
    void InitGroup();
    virtual void ResetBreakState();
    void FireBeforeGroupBreak() { fire(BeforeGroupBreak, this); }
    void FireAfterGroupBreak() { fire(AfterGroupBreak, this); }

    String CurrentValue;
    String PreviousValue;
    bool BreakPending = false;
    // The number of the current group instance.
    int BreakNo = 0;
    int GroupStartColumn = 1;
    int GroupStartPage = 1;
    int GroupEndPage = 1;
    // The components whose ResetGroup is this group; collected by InitGroup.
    const std::vector<TRepComponent *> *ResetComponents() const { return resetComponents_.get(); }

    // --- pages within the group ---
    int PageNoInGroup() const;
    int PageCountInGroup() const { return GroupEndPage - GroupStartPage + 1; }
    // The group instance ends on the engine's current page: its cached pages learn it too.
    void SetGroupEndPage();

    // --- layout ---
    bool HeaderForOrphanedFooter() const { return headerForOrphanedFooter_; }
    void SetHeaderForOrphanedFooter(bool Value) { setLayout(headerForOrphanedFooter_, Value); }
    bool NewColumn() const { return newColumn_; }
    void SetNewColumn(bool Value) { setLayout(newColumn_, Value); }
    bool NewPage() const { return newPage_; }
    void SetNewPage(bool Value) { setLayout(newPage_, Value); }
    bool ReprintOnSubsequentColumn() const { return reprintOnSubsequentColumn_; }
    void SetReprintOnSubsequentColumn(bool Value) { setLayout(reprintOnSubsequentColumn_, Value); }
    bool ReprintOnSubsequentPage() const { return reprintOnSubsequentPage_; }
    void SetReprintOnSubsequentPage(bool Value) { setLayout(reprintOnSubsequentPage_, Value); }
    // Page numbers and counts count within this group (with NewPage).
    bool ResetPageNo = false;
    int mmNewColumnThreshold() const { return mmNewColumnThreshold_; }
    int mmNewPageThreshold() const { return mmNewPageThreshold_; }
    // In the report's unit; a NewPageThreshold read from a stream is kept as stored.
    float NewColumnThreshold();
    void SetNewColumnThreshold(float Value);
    float NewPageThreshold();
    void SetNewPageThreshold(float Value);
    TRepUnitType Units() const { return units_; }
    void SetUnits(TRepUnitType Value) { units_ = Value; }

    // Values of old stored layouts.
    String LegacyFieldName;
    float LegacyNewPageThreshold = 0;
    bool LegacyReprintOnSubsequent = false;
    // After an older stored layout was read.
    virtual void ConvertFromVersion(int Version);

    // --- report and bands ---
    TRepCustomReport *Report() const { return report_; }
    void SetReport(TRepCustomReport *Report);
    TRepGroupBand *HeaderBand() const { return headerBand_; }
    TRepGroupBand *FooterBand() const { return footerBand_; }
    void SetHeaderBand(TRepGroupBand *Band);
    void SetFooterBand(TRepGroupBand *Band);
    // The place in the report's groups; -1 without report.
    int GroupIndex() const;
    // "Group 2: qryOsig.Kanton".
    String GetDescription();
    virtual void UpdateBandCaptions();
    virtual void ChangeOwner(TComponent *NewOwner);
    void InvalidateReport();

    // The page record: start and end page, pending break, break number, start column.
    void SaveToCache(int Page) override;
    void RestoreFromCache(int Page) override;

    bool HasParent() const override { return true; }
    TComponent *GetParentComponent() const override;
    void SetParentComponent(TComponent *Value) override;
    // The header band, then the footer band.
    void GetChildren(const TGetChildProc &Proc, TComponent *Root) override;

protected:
    void LinkNotify(TRepCommunicator *Communicator, int Operation) override;
    // Keeps the thresholds exact as thousandths of a millimetre; reads what older layouts stored
    // (the break field, the reprint flag, a position).
    void DefineProperties(TFiler *Filer) override;
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    friend class TRepGroupBand;
    // A band of the group goes away on its own.
    void forgetBand(TRepGroupBand *band);

    struct PageRecord;
    PageRecord pageRecord() const;
    void setBand(TRepGroupBand *&slot, TRepGroupBand *band);
    void setBreakComponent(TRepComponent *component);
    TRepMeasuringDevice *unitPrinter() const;
    template <typename T>
    void setLayout(T &field, T value)
    {
        field = value;
        InvalidateReport();
    }

    TRepComponent *breakComponent_ = nullptr;
    TRepGroupBreakType breakType_ = btDataField;
    String breakName_;
    std::unique_ptr<std::vector<TRepComponent *>> resetComponents_;
    TRepDataPipeline *dataPipeline_ = nullptr;
    TRepGroupBand *footerBand_ = nullptr;
    TRepGroupBand *headerBand_ = nullptr;
    int mmNewColumnThreshold_ = 0;
    int mmNewPageThreshold_ = 0;
    TRepCustomReport *report_ = nullptr;
    bool breakComponentStale_ = false;
    bool headerForOrphanedFooter_ = true;
    bool newColumn_ = false;
    bool newPage_ = false;
    bool reprintOnSubsequentColumn_ = true;
    bool reprintOnSubsequentPage_ = true;
    TRepUnitType units_ = utInches;
};
