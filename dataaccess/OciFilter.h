#pragma once
// A data set's named client-side filters: a row is visible when every active filter accepts
// it. The data set's own Filter, Filtered, FilterOptions and OnFilterRecord are the filter
// "OciSysDefault"; its locate and lookup use "OciSysLookup".

#include "dataaccess/OciExpr.h"
#include "platform/core/lists.h"
#include "platform/db/dataset.h"

#include <memory>

class TOCIDataSet;
class TOCIFilters;

inline constexpr const char *OciSysDefaultFilter = "OciSysDefault";
inline constexpr const char *OciSysLookupFilter = "OciSysLookup";

class TOCIFilter : public TCollectionItem {
public:
    explicit TOCIFilter(TCollection *collection);
    ~TOCIFilter() override;

    // --- published ---
    const String &Name() const { return FName; }
    void SetName(const String &value) { FName = value; }
    const String &Text() const { return FText; }
    void SetText(const String &value);
    TFilterOptions Options() const { return FOptions; }
    void SetOptions(TFilterOptions value);
    // Set, and in force: a filter of a data set that applies its cached updates counts only
    // with UseInApplyUpdates.
    bool Active() const;
    void SetActive(bool value);
    bool UseInApplyUpdates = false;
    const TFilterRecordEvent &OnFilterRecord() const { return FOnFilterRecord; }
    void SetOnFilterRecord(const TFilterRecordEvent &value);

    // --- operations ---
    TDataSet *DataSet() const;
    void Prepare();
    void Unprepare();
    bool Prepared() const { return FPrepared; }
    // The filter's verdict on the data set's current row. An error is shown once; the filter
    // then refuses every row until it changes.
    bool AcceptRecord();
    // The prepared filter as a condition in the server's SQL (TOCIExpression::ServerCondition);
    // empty when it cannot be written so.
    TOCIServerCondition ServerCondition() const;
    // Makes the filter the condition "key fields = key values" (reused while the fields stay).
    void SetLookup(const String &keyFields, const Variant &keyValues, TLocateOptions options);
    // Drops the compiled expression (unless keepExpression and the data set is open), clears
    // the error and lets the data set filter again.
    void Changed(bool keepExpression = false);
    void Assign(TPersistent *Source) override;
    String DisplayName() const override;

private:
    bool isDefault() const;

    String FName;
    String FText;
    TFilterOptions FOptions;
    bool FActive = false;
    std::unique_ptr<TOCIExpression> FExpression;
    TFilterRecordEvent FOnFilterRecord;
    bool FPrepared = false;
    bool FError = false;
    String FLookupFields;
    bool FSettingEvent = false;
};

class TOCIFilters : public TCollection {
public:
    explicit TOCIFilters(TDataSet *owner = nullptr);
    ~TOCIFilters() override;

    TOCIFilter *Items(int index) const { return static_cast<TOCIFilter *>(TCollection::Items(index)); }
    TOCIFilter *Add();
    TOCIFilter *FindFilter(const String &name) const;
    TOCIFilter *DefaultFilter();
    TOCIFilter *LookupFilter();
    bool AcceptRecord() const;
    // The active filters together as one condition in the server's SQL; empty when one of
    // them cannot be written so.
    TOCIServerCondition ServerCondition() const;
    bool AnyActive() const;
    TDataSet *DataSet() const { return FDataSet; }

protected:
    void Update(TCollectionItem *item) override;

private:
    TOCIFilter *named(const char *name);
    TDataSet *FDataSet;
    // Set while a new filter is built: it is inactive and not yet ready to be asked.
    bool FAdding = false;
};
