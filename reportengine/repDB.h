#pragma once
// Data pipelines: the engine's only way to reach records. The report, its detail band, its
// groups and every data-aware component hold a pipeline and ask it for field values by name;
// the engine moves it record by record inside a range, and the page cache has it remember
// its place at the end of each page.
//
// A range runs from RangeBegin to RangeEnd; the traversal state tells whether the pipeline
// stands at the beginning of its range, at its end, or has no records in it at all. The
// traversal count is the number of records moved forward since the range began. Concrete
// pipelines supply the record operations (TRepDSPipeline over a data source); an operation a
// class leaves abstract raises the platform's abstract error when called.

#include "platform/core/alignment.h"
#include "platform/core/events.h"
#include "platform/db/dbcommon.h"
#include "reportengine/repCache.h"

#include <cstdint>
#include <vector>

class TBlobField;
class TStream;
class TStrings;
class Variant;
class TRepDataPipeline;
class TRepField;

enum TRepRangeEndType : int { reFirstRecord, reLastRecord, reCurrentRecord, reCount };
enum TRepRangeBeginType : int { rbFirstRecord, rbLastRecord, rbCurrentRecord };

// The traversal state: a set of these flags.
using TRepTraversalState = std::uint8_t;
enum : TRepTraversalState {
    tsBeginOfRange = 1,
    tsEndOfRange = 2,
    tsNoRecords = 4,
};

// What NotifyClients tells the clients.
enum : int {
    pnChanged = 0,     // the pipeline changed
    pnDestroying = 1,  // the pipeline goes away: drop the reference, stay in the client list
};

// A handle on a record that a pipeline hands out; 0 is none.
using TRepBookmark = std::int32_t;

// An object that uses a pipeline and hears from it: reports, bands, groups, components, the
// engine.
class TRepPipelineClient {
public:
    virtual ~TRepPipelineClient() = default;
    virtual void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) = 0;
};

// Makes Client leave the clients of the pipeline Reference holds and join those of Pipeline,
// which Reference then holds (none: it only leaves).
void SetClientPipeline(TObject *Client, TRepDataPipeline *&Reference, TRepDataPipeline *Pipeline);

class TRepDataPipeline : public TRepCacheable {
public:
    explicit TRepDataPipeline(TComponent *AOwner);
    // Tells the clients, which drop their references.
    ~TRepDataPipeline() override;

    // The step of one Next or Prior; setting RangeBegin or RangeEnd sets it to follow the
    // range's direction.
    int MoveBy() const { return moveBy_; }
    void SetMoveBy(int Value);
    TRepRangeEndType RangeEnd() const { return rangeEnd_; }
    void SetRangeEnd(TRepRangeEndType Value);
    int RangeEndCount() const { return rangeEndCount_; }
    void SetRangeEndCount(int Value);
    TRepRangeBeginType RangeBegin() const { return rangeBegin_; }
    void SetRangeBegin(TRepRangeBeginType Value);
    // Read by the engine: a master record without detail records is skipped, a report whose
    // pipeline has no records makes no data pages.
    bool SkipWhenNoRecords() const { return skipWhenNoRecords_; }
    void SetSkipWhenNoRecords(bool Value);

    TRepTraversalState TraversalState() const { return state_; }
    int TraversalCount() const { return count_; }
    const std::vector<TObject *> &Clients() const { return clients_; }

    TNotifyEvent OnClose;
    TNotifyEvent OnFirst;
    TNotifyEvent OnGotoBookmark;
    TNotifyEvent OnLast;
    TNotifyEvent OnNext;
    TNotifyEvent OnOpen;
    TNotifyEvent OnPrior;
    TNotifyEvent OnTraversal;

    // --- traversal, as the engine, groups and bands call it ---
    void Open();
    void Close();
    void First();
    void Last();
    void Next();
    void Prior();
    // A move that does not count as one.
    void SkipNext();
    void SkipPrior();
    // Whether the pipeline stands at the beginning or end of its range; they change nothing.
    bool IsRangeBOF();
    bool IsRangeEOF();
    TRepTraversalState UpdateState();
    void SavePosition();
    TRepTraversalState RestorePosition();
    void FreeSavedPosition();

    // An object is a client once.
    void AddClient(TObject *Client);
    void RemoveClient(TObject *Client);
    // The state is recomputed and the clients hear pnChanged; nothing while being read.
    void Changed();
    // Tells every client that is a TRepPipelineClient, in the order they joined.
    void NotifyClients(int Kind);
    // Fires OnTraversal; the engine calls it after it moved its pipelines.
    void DoTraversal();
    // The field's place among GetFieldNames, compared without regard to case; -1 when absent.
    int IndexOfField(const String &Name);

    // --- record operations of a concrete pipeline; fields are named by their field name ---
    virtual bool IsBOF();
    virtual bool IsEOF();
    virtual void InternalClose();
    virtual bool IsActive();
    virtual void InternalFirst();
    virtual void InternalLast();
    virtual void InternalOpen();
    // Answers the number of records moved.
    virtual int InternalMoveBy(int Count);
    virtual void FreeBookmark(TRepBookmark Bookmark);
    virtual TRepBookmark GetBookmark();
    virtual String GetDataSetName();
    // Fills the list; false when the names could not be listed.
    virtual bool GetFieldNames(TStrings *List);
    virtual TAlignment GetFieldAlignment(const String &FieldName);
    virtual double GetFieldAsDouble(const String &FieldName);
    // The field when it is a blob field, else none.
    virtual TBlobField *GetBlobField(const String &FieldName);
    virtual String GetFieldAsString(const String &FieldName);
    virtual TRepDataType GetFieldDataType(const String &FieldName);
    virtual int GetFieldDisplayWidth(const String &FieldName);
    virtual bool GetFieldIsCalculated(const String &FieldName);
    virtual int GetFieldSize(const String &FieldName);
    virtual void GetFieldValue(const String &FieldName, Variant &Value);
    // A concrete pipeline moves first, then calls this, which fires OnGotoBookmark.
    virtual void GotoBookmark(TRepBookmark Bookmark);
    // For templates kept in a database: the base does nothing and finds nothing.
    virtual void Edit() {}
    virtual void SaveFieldToStream(const String &, TStream *) {}
    virtual void Insert() {}
    virtual bool Locate(const String &, const Variant &, TLocateOptions) { return false; }
    virtual void Post() {}
    virtual void LoadBlobFromStream(const String &, TStream *) {}
    virtual void SetFieldValue(const String &, const Variant &) {}

    // Clearing the cache, or cutting it from a page on, releases the bookmarks its records
    // hold.
    void CacheEvent(TRepCacheEvent Kind, int Page) override;

protected:
    // A pipeline's page record: its state, its count, and a bookmark of its record.
    struct PageRecord {
        bool NoRecords = false;
        bool EndOfRange = false;
        bool BeginOfRange = false;
        bool HasBookmark = false;
        TRepBookmark Bookmark = 0;
        std::int32_t Count = 0;
    };
    // The current state and count, without bookmark; and the state and count of a record.
    PageRecord StateRecord() const;
    void TakeStateRecord(const PageRecord &Record);
    // Where nothing was saved, Record stays as it was.
    void ReadPageRecord(int Page, PageRecord &Record);
    void WritePageRecord(int Page, const PageRecord &Record);
    // Notes a saved page; releases the bookmarks kept in the records from Page on.
    void PageCached(int Page);
    void FreeCachedBookmarks(int Page);

    // While being read from a stream, setters change no state and notify nobody.
    bool IsReading() const { return ComponentState() & (csReading | csLoading); }

private:
    void followRange();

    TRepBookmark savedPosition_ = 0;
    int moveBy_ = 1;
    std::vector<TObject *> clients_;
    TRepRangeEndType rangeEnd_ = reLastRecord;
    int rangeEndCount_ = 0;
    TRepRangeBeginType rangeBegin_ = rbFirstRecord;
    bool skipWhenNoRecords_ = true;
    TRepTraversalState state_ = 0;
    int count_ = 0;
    bool pagesCached_ = false;
    int highestCachedPage_ = 0;
};

// A pipeline whose fields are described by TRepField children, in field order.
class TRepCustomDataPipeline : public TRepDataPipeline {
public:
    explicit TRepCustomDataPipeline(TComponent *AOwner) : TRepDataPipeline(AOwner) {}
    // Frees its fields.
    ~TRepCustomDataPipeline() override;

    int FieldCount() const { return int(fields_.size()); }
    TRepField *Fields(int Index) const { return fields_.at(size_t(Index)); }
    // The field made current by SelectField; none at first.
    TRepField *CurrentField() const { return currentField_; }

    bool GetFieldNames(TStrings *List) override;
    TAlignment GetFieldAlignment(const String &FieldName) override;
    TRepDataType GetFieldDataType(const String &FieldName) override;
    int GetFieldDisplayWidth(const String &FieldName) override;
    int GetFieldSize(const String &FieldName) override;
    // The first field whose FieldName is exactly FieldName becomes current.
    virtual bool SelectField(const String &FieldName);
    virtual bool IsDataTypeSupported(TRepDataType) { return true; }

    void SaveToCache(int Page) override { PageCached(Page); }

    // The stream writer takes the fields last first; each keeps its Position.
    void GetChildren(const TGetChildProc &Proc, TComponent *Root) override;

protected:
    // After reading, puts each field at the position it stored.
    void Loaded() override;

private:
    friend class TRepField;
    void AddField(TRepField *Field);
    void RemoveField(TRepField *Field);
    void MoveField(TRepField *Field, int Index);
    // A field's name or position changed: the object linked as owner hears it.
    void FieldChanged(TRepField *Field);
    void ArrangeFields();

    std::vector<TRepField *> fields_;
    TRepField *currentField_ = nullptr;
};

// One field of a TRepCustomDataPipeline.
class TRepField : public TComponent {
public:
    explicit TRepField(TComponent *AOwner);
    ~TRepField() override;

    TAlignment Alignment = taLeftJustify;
    int FieldLength = 10;
    int DisplayWidth = 10;

    const String &FieldName() const { return fieldName_; }
    void SetFieldName(const String &Value);
    TRepDataType DataType() const { return dataType_; }
    // Raises EInvalidPropertyError "DataType not supported by <pipeline class>" when the
    // pipeline does not take the type; the old type stays.
    void SetDataType(TRepDataType Value);
    // The index in the pipeline's fields (-1 without pipeline). While being read, only kept
    // until the pipeline arranges its fields.
    int Position() const;
    void SetPosition(int Value);
    int StoredPosition() const { return storedPosition_; }

    TRepCustomDataPipeline *DataPipeline() const { return pipeline_; }
    // Leaves its pipeline and joins another one.
    void SetDataPipeline(TRepCustomDataPipeline *Pipeline);
    // Moves to Index, kept within the list.
    void MoveTo(int Index);

    bool HasParent() const override { return true; }
    TComponent *GetParentComponent() const override;
    // Only a TRepCustomDataPipeline is taken as parent.
    void SetParentComponent(TComponent *Value) override;

private:
    String fieldName_;
    TRepDataType dataType_ = dtString;
    TRepCustomDataPipeline *pipeline_ = nullptr;
    int storedPosition_ = -1;
};
