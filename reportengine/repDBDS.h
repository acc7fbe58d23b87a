#pragma once
// TRepDSPipeline: the pipeline over a platform data source and the data set behind it (a
// query of the data-access layer, or an in-memory data set). A print form places one with
// only its DataSource set; the engine opens it at the start of a run and leaves the data set
// open afterwards.
//
// Nothing here fails for a missing data source, data set or field: each operation answers
// its neutral value. Errors of the data set itself (opening, moving, locating, posting) pass
// through unchanged.

#include "platform/db/datasource.h"
#include "reportengine/repDB.h"

#include <map>
#include <vector>

class TDataSet;
class TField;
class TRepDSPipeline;

// Tells the pipeline when its data set opens, closes or goes away, when its records or layout
// change, and when its filter changed since the last check of browse mode.
class TRepDSDataLink : public TDataLink {
public:
    std::function<void(TRepDSDataLink *Link)> OnActiveChanged;
    std::function<void(TRepDSDataLink *Link)> OnDataSetChanged;
    std::function<void(TRepDSDataLink *Link)> OnLayoutChanged;
    std::function<void(TRepDSDataLink *Link)> OnMasterChanged;

protected:
    void ActiveChanged() override { fire(OnActiveChanged, this); }
    void DataSetChanged() override { fire(OnDataSetChanged, this); }
    void LayoutChanged() override { fire(OnLayoutChanged, this); }
    // Every data set of the platform has a filter text and none a master source, so a change
    // of the filter is what tells it.
    void CheckBrowseMode() override;

private:
    String filter_;
};

class TRepDSPipeline : public TRepDataPipeline {
public:
    explicit TRepDSPipeline(TComponent *AOwner);
    // Closes (the data set only with CloseDataSource), then tells the clients.
    ~TRepDSPipeline() override;

    TDataSource *DataSource() const { return dataLink_.DataSource(); }
    void SetDataSource(TDataSource *Value);
    // Close the data set when the pipeline closes.
    bool CloseDataSource = false;
    // Open the data set when the pipeline opens.
    bool OpenDataSource = true;

    bool IsBOF() override;
    bool IsEOF() override;
    void InternalClose() override;
    bool IsActive() override;
    void InternalFirst() override;
    void InternalLast() override;
    void InternalOpen() override;
    int InternalMoveBy(int Count) override;
    void FreeBookmark(TRepBookmark Bookmark) override;
    TRepBookmark GetBookmark() override;
    String GetDataSetName() override;
    bool GetFieldNames(TStrings *List) override;
    TAlignment GetFieldAlignment(const String &FieldName) override;
    double GetFieldAsDouble(const String &FieldName) override;
    TBlobField *GetBlobField(const String &FieldName) override;
    String GetFieldAsString(const String &FieldName) override;
    TRepDataType GetFieldDataType(const String &FieldName) override;
    int GetFieldDisplayWidth(const String &FieldName) override;
    bool GetFieldIsCalculated(const String &FieldName) override;
    int GetFieldSize(const String &FieldName) override;
    // An empty string when the field is not found.
    void GetFieldValue(const String &FieldName, Variant &Value) override;
    void GotoBookmark(TRepBookmark Bookmark) override;
    void Edit() override;
    // A blob's whole content; any other field's text in code page 1250 and a zero byte.
    void SaveFieldToStream(const String &FieldName, TStream *Stream) override;
    void Insert() override;
    // Opens the data set when closed; a text longer than the field is cut to the field's size.
    bool Locate(const String &FieldName, const Variant &Value, TLocateOptions Options) override;
    void Post() override;
    void LoadBlobFromStream(const String &FieldName, TStream *Stream) override;
    void SetFieldValue(const String &FieldName, const Variant &Value) override;

    // The page record: state, count and, inside the data, a bookmark of the record.
    void SaveToCache(int Page) override;
    // Back to the beginning or end of the range, or to the bookmarked record.
    void RestoreFromCache(int Page) override;

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    TDataSet *dataSet() const;
    // The data set's field of that name, found without regard to case; none when absent.
    TField *field(const String &name);
    void linkActiveChanged();
    void linkDataChanged() { Changed(); }
    void rememberDataSet(TDataSet *dataSet);

    TRepDSDataLink dataLink_;
    TDataSource *dataSource_ = nullptr;
    TDataSet *rememberedDataSet_ = nullptr;
    // The fields found so far by name, with their place among the data set's fields.
    struct FoundField {
        String Name;
        int Index;
        TField *Field;
    };
    std::vector<FoundField> fields_;
    const TDataSet *fieldsOf_ = nullptr;
    // The records behind the handles given out, released through the remembered data set.
    std::map<TRepBookmark, TBookmark> bookmarks_;
    TRepBookmark lastBookmark_ = 0;
};
