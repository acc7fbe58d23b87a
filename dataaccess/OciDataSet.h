#pragma once
// TOCIDataSet: the platform's data set over the row buffer. A record buffer holds two row
// references (its own work row and the row it shows) and the calculated fields, never column
// values: a browsed record reads its shown row, an edited or inserted one its own row.
// Descendants (the queries) describe, open and close the server cursor.

#include "dataaccess/OciBuff.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciDataFormat.h"
#include "dataaccess/OciFieldDefs.h"
#include "dataaccess/OciFilter.h"
#include "dataaccess/OciUpdateObject.h"
#include "platform/db/dataset.h"

#include <cstdint>
#include <map>

class TOCITransactionManager;

using TFieldKinds = TEnumSet<TFieldKind>;

enum TOCIRecordCountMode { cmFetched, cmExactOnOpen, cmExactAllways };

class TOCIDataSet;
using TOCIUpdateRecordEvent =
    std::function<void(TOCIDataSet *DataSet, TOCISQLKind UpdateKind, TOCIUpdateAction &UpdateAction)>;
using TOCIUpdateErrorEvent = std::function<void(TOCIDataSet *DataSet, EDatabaseError &E, TOCISQLKind UpdateKind,
                                                TOCIUpdateAction &UpdateAction)>;

class TOCIDataSet : public TOCICustomWrappedDataSet, public TOCIAttachedDataSet, public IOCIExprDataSet {
public:
    explicit TOCIDataSet(TComponent *AOwner = nullptr);
    ~TOCIDataSet() override;

    // --- published ---
    const String &DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const String &value);
    TOCITransactionManager *TransactionManager() const { return FTransactionManager; }
    void SetTransactionManager(TOCITransactionManager *value);
    TOCIFetchParams &FetchParams() { return FFetchParams; }
    TOCIDataFormat &DataFormat() { return FDataFormat; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool Disconnectable() const override { return FDisconnectable; }
    void SetDisconnectable(bool value) { FDisconnectable = value; }
    TOCIRecordCountMode RecordCountMode = cmFetched;
    // cmExactOnOpen without a filter: the count is counted aside while the rows are browsed,
    // and told by OnRecordCountArrived; RecordCount asked before it came waits for it.
    bool CountAside = false;
    TDataSetNotifyEvent OnRecordCountArrived;
    bool CachedUpdates() const { return FCachedUpdates; }
    void SetCachedUpdates(bool value);
    TDataSetNotifyEvent BeforeRecordCount, AfterRecordCount;
    // Writes a changed row in place of the update object.
    const TOCIUpdateRecordEvent &OnUpdateRecord() const { return FOnUpdateRecord; }
    void SetOnUpdateRecord(const TOCIUpdateRecordEvent &value);
    // Decides what a failed write does: fail, abort, skip or retry.
    const TOCIUpdateErrorEvent &OnUpdateError() const { return FOnUpdateError; }
    void SetOnUpdateError(const TOCIUpdateErrorEvent &value);
    TOCIUpdateObject *UpdateObject() const { return FUpdateObject; }
    void SetUpdateObject(TOCIUpdateObject *value);
    TUpdateMode UpdateMode();
    void SetUpdateMode(TUpdateMode value);

    // --- writes (OciDataSetWrite.cpp) ---
    // Runs one update kind for the current row with the retry, skip and abort loop.
    void ExecuteUpdate(TOCISQLKind kind, TOCIApplyOptions options);
    // NOE140 while cached changes wait, or while an edit runs without cached updates.
    void CheckNoPendingUpdates();
    bool RowLocked();
    void SetRowLocked(bool value);
    bool UpdatesPending() const { return Active() && FCursor && FCursor->UpdatesPending(); }
    TOCISQLKind UpdateKind() const { return FUpdateKind; }
    // Every comparable data field that the other data set has too is equal; each side gives
    // the value of its state (dsOldValue, dsNewValue, or dsBrowse for the current value).
    bool RecordsEqual(TDataSet *other, TDataSetState mine, TDataSetState theirs);
    bool HasLobs() const { return FHasLobs; }
    // Gives the current row's old values new LOB locators, before a refresh fills the row's.
    void ResetLOBLocators();

    // --- operations ---
    int UsageCount() const override { return FUsageCount; }
    void Disconnect() override;
    void DataFormatChanged() override;
    virtual void RefreshRecord() { ExecuteUpdate(skRefresh, {}); }
    virtual void CountRecords();
    // A count aside still runs: RecordCount would wait for it.
    virtual bool CountPending() const { return false; }
    virtual void AttachTransactionManager();
    virtual void DetachTransactionManager() {}
    virtual String GetSubQueryText() { return String(); }
    void AttachDatabase();
    void DetachDatabase();
    TOCIDatabase *Database() const { return FDatabase; }
    TOCIDeadCursor *Cursor() const { return FCursor.get(); }
    TOCIFieldDefs &OFieldDefs() { return FOFieldDefs; }
    const String &RowIdField() const { return FRowIdField; }
    String GetFieldColumnName(int fieldNo);
    TOCIVarDataType GetFieldODataType(int fieldNo);
    int GetFieldODataSize(int fieldNo);
    // A LOB stream wrote the field: records whether the LOB is empty and signals the change.
    void LOBFieldChanged(TField *field, bool isEmpty);
    // The expression engine names each field an expression uses: a calculated or lookup one
    // makes the filter compute calculated fields before it judges a row.
    void NoteFieldUse(TField *field) override;
    // The connection's sequence of that name; with refetchAfterPost it draws anew after this
    // data set's next post.
    IOCIExprSequence *GetSequence(const String &sequenceName, bool refetchAfterPost) override;
    bool IsApplyingUpdates() const { return FCursor && FCursor->Applying(); }
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();

    // --- the platform's operations ---
    int RecNo() override;
    void SetRecNo(int value) override;
    int RecordCount() override;
    bool IsSequenced() override;
    bool Locate(const String &keyFields, const Variant &keyValues, TLocateOptions options) override;
    Variant Lookup(const String &keyFields, const Variant &keyValues, const String &resultFields) override;
    bool BookmarkValid(const TBookmark &bookmark) override;
    int CompareBookmarks(const TBookmark &a, const TBookmark &b) override;
    std::unique_ptr<TStream> CreateBlobStream(TField *field, TBlobStreamMode mode) override;
    bool GetCurrentRecord(TRecordBuffer buffer) override;
    bool FindRecord(bool restart, bool goForward) override;
    void Resync(TResyncMode mode) override;
    void SetFiltered(bool value) override;
    void SetOnFilterRecord(const TFilterRecordEvent &value) override;
    void SetFilter(const String &value) override;
    void SetFilterOptions(TFilterOptions value) override;
    TOCIFilters &Filters() { return FFilters; }
    void SetFilters(TOCIFilters *value) { FFilters.Assign(value); }
    // The filters changed: they are prepared again and the first visible row is shown.
    void FiltersChanged();

    // --- client-side rules (OciDataSetRules.cpp) ---
    void CompileExpressions();
    // Every constraint (no field) or one field's constraints; NOE116/NOE117 when one fails.
    void CheckConstraints(TField *field);
    void ApplyDefaults(TFieldKinds kinds);
    bool ConstraintsDisabled = false;

protected:
    virtual void DescribeCursor() = 0;
    virtual void OpenServerCursor() = 0;
    virtual void CloseServerCursor() = 0;
    // Starts the count aside (CountAside) of the rows that meet `condition`, written for the
    // server over the query's columns (empty: every row); false when this data set cannot count
    // so.
    virtual bool StartCountAside(const TOCIServerCondition & /*condition*/) { return false; }
    // Waits for the count aside of this open under `condition` and keeps it: false when there is
    // none, or when it failed or met rows it is unsure of (the rows are then counted here).
    virtual bool TakeCountAside(const TOCIServerCondition & /*condition*/) { return false; }
    // Drops a count aside that no longer counts what the data set shows.
    virtual void DropCountAside() {}
    // The row buffer is created by the descendant that prepares the statement.
    void SetCursor(std::unique_ptr<TOCIDeadCursor> cursor) { FCursor = std::move(cursor); }
    void AddUsage() { ++FUsageCount; }
    int &CachedRecordCount() { return FRecordCount; }
    // Posts one changed row to the server; the row buffer's apply callback.
    virtual void ApplyRow(TOCICursor *sender, TOCIApplyAction &action);
    // The assigned update object, else the query's own one.
    virtual TOCIUpdateObject *UpdateObjectInForce() { return FUpdateObject; }
    void DoUpdateRecord(TOCISQLKind kind, TOCIApplyOptions options, TOCIApplyAction &action);
    void DoUpdateError(std::exception &e, TOCIApplyAction &action);
    // The rules' hooks into the platform's steps (OciDataSetRules.cpp).
    void DoBeforePost() override;
    void DoAfterPost() override;
    void DoOnNewRecord() override;
    void DoOnCalcFields() override;

    TRecordBuffer AllocRecordBuffer() override;
    void FreeRecordBuffer(TRecordBuffer &buffer) override;
    void InternalInitRecord(TRecordBuffer buffer) override;
    TGetResult GetRecord(TRecordBuffer buffer, TGetMode getMode, bool doCheck) override;
    int GetRecordSize() const override { return int(2 * sizeof(TOCIRowPos)); }
    void GetBookmarkData(TRecordBuffer buffer, void *data) const override;
    void SetBookmarkData(TRecordBuffer buffer, const void *data) override;
    TBookmarkFlag GetBookmarkFlag(TRecordBuffer buffer) const override;
    void SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag value) override;
    void InternalGotoBookmark(const void *bookmark) override;
    void InternalSetToRecord(TRecordBuffer buffer) override;
    void InternalFirst() override;
    void InternalLast() override;
    void InternalOpen() override;
    void InternalClose() override;
    void InternalEdit() override;
    void InternalInsert() override;
    void InternalPost() override;
    void InternalCancel() override;
    void InternalDelete() override;
    void InternalAddRecord(const void *buffer, bool append) override;
    void InternalRefresh() override;
    void InternalInitFieldDefs() override;
    void InternalHandleException() override;
    bool IsCursorOpen() const override { return FCursor && FCursor->GetActive(); }
    bool GetFieldData(TField *field, void *buffer) override;
    // The client library's UTF-8 made text in one step.
    bool GetFieldText(TField *field, String &text) override;
    void SetFieldData(TField *field, const void *buffer) override;
    void ClearCalcFields(TRecordBuffer buffer) override;
    bool GetCanModify() override { return !FReadOnly && (FOnUpdateRecord || UpdateObjectInForce()); }
    void OpenCursor(bool infoQuery) override;
    void CloseCursor() override;
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    friend class TOCILongStream;
    friend class TOCILOBStream;
    friend class TOciParam;
    friend class TOCIUpdateSQL;  // reads back returned values in the new-value state
    // What a record buffer keeps after its two rows and the calculated fields.
    struct RecordInfo {
        std::int32_t RecNo;
        std::uint8_t UpdateStatus;
        std::uint8_t BookmarkFlag;
        std::uint8_t HoldsOwnValues;
    };
    RecordInfo &info(TRecordBuffer buffer) const { return *reinterpret_cast<RecordInfo *>(buffer + FRecordInfoOffset); }
    // A record buffer's own work row, and the row it shows.
    static TOCIRowPos &ownRow(TRecordBuffer buffer) { return reinterpret_cast<TOCIRowPos *>(buffer)[0]; }
    static TOCIRowPos &shownRow(TRecordBuffer buffer) { return reinterpret_cast<TOCIRowPos *>(buffer)[1]; }
    // The described column of a field number; the platform's error when there is none.
    const TOCIFieldDef &column(int fieldNo);
    char *calcArea(TRecordBuffer buffer) const;
    // The row whose values a record buffer shows.
    TOCIRowPos bufferRow(TRecordBuffer buffer) const
    {
        const RecordInfo &i = info(buffer);
        return i.HoldsOwnValues || i.UpdateStatus == usInserted ? ownRow(buffer) : shownRow(buffer);
    }
    // The row the lock mark belongs to: the row being applied, else the active record's row.
    TOCIRowPos lockRow() const;
    // The row a field access reads in the current state; false when there is none. Every field
    // read asks, mostly while browsing: that state is answered here.
    bool stateRow(TOCIRowPos &row)
    {
        if (State() != dsBrowse)
            return otherStateRow(row);
        TRecordBuffer buffer = IsEmpty() ? nullptr : ActiveBuffer();
        if (!buffer)
            return false;
        row = bufferRow(buffer);
        return row.Block >= 0;
    }
    bool otherStateRow(TOCIRowPos &row);
    // The row of the active record's new (or old) values, as dsNewValue (dsOldValue) reads.
    bool valuesRow(bool newValues, TOCIRowPos &row);
    // GetFieldData of a calculated or lookup field, and of a string, raw or LOB column.
    bool calcFieldData(TField *field, void *buffer);
    bool columnData(TField *field, const TOCIRowPos &row, void *buffer);
    Int64 lobLength(const void *data);
    TRecordBuffer stateBuffer() const;
    void positionCursor(TRecordBuffer buffer);
    void updateFilterCallback();
    bool filterAccepts();
    bool filterNeedsCalcFields() const;
    void calcTempRecord();
    // Runs body with the inside-find flag set: a filter change then leaves the position alone.
    template <typename Body>
    void insideFind(Body body);
    // Finds the first visible row matching the keys through the filter "OciSysLookup"; the row
    // buffer stays on it when found.
    bool LocateRow(const String &keyFields, const Variant &keyValues, TLocateOptions options);
    int countByScrolling();

    String FDatabaseName = "Default";
    TOCITransactionManager *FTransactionManager = nullptr;
    TOCIFetchParams FFetchParams;
    TOCIDataFormat FDataFormat;
    bool FReadOnly = false;
    bool FDisconnectable = false;
    bool FCachedUpdates = false;
    TOCIDatabase *FDatabase = nullptr;
    int FAttachCount = 0;
    std::unique_ptr<TOCIDeadCursor> FCursor;
    int FRecordInfoOffset = 0;
    bool FHasLobs = false;
    TOCIRowPos FFilterRow;
    bool FInFind = false;
    bool FNeedsCalcFields = false;
    int FRowIdColumn = -1;
    String FRowIdField;
    int FRecordCount = -1;
    TOCIFieldDefs FOFieldDefs;
    int FUsageCount = 0;
    TOCIUpdateObject *FUpdateObject = nullptr;
    TOCIUpdateRecordEvent FOnUpdateRecord;
    TOCIUpdateErrorEvent FOnUpdateError;
    TOCIFilters FFilters{this};
    // Compiled constraints and defaults by key, and which groups exist.
    std::map<String, std::unique_ptr<TOCIExpression>> FCompiled;
    bool FHasRecordConstraints = false, FHasFieldConstraints = false, FHasDefaults = false;
    // The connection's sequences that draw anew after the next post; forgotten at close,
    // since the connection frees its sequences when it closes.
    std::vector<IOCIExprSequence *> FRefetchSequences;
    bool filtering() const { return FFilters.AnyActive(); }
    void checkConstraint(const String &key, const String &message, const String &errorText);
    void freeExpressions();
    // The platform's validation of a field's new value, with the field's constraints checked.
    void validateField(TField *field, const void *buffer);
    TOCISQLKind FUpdateKind = skLock;
};
