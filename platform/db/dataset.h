#pragma once
// TDataSet: the state machine, record buffers, navigation, editing, events and data events of
// every data set. A descendant supplies the storage through the record-buffer protocol (the
// protected virtual operations below); the base keeps a window of record buffers, the active
// record among them, a spare buffer for fetching and the calculation buffer.
//
// Event order (each Before* may raise EAbort to stop the action silently):
//   Open    BeforeOpen, (records), AfterOpen, AfterScroll when not empty
//   Close   BeforeClose, AfterClose
//   Insert  BeforeInsert, BeforeScroll, (defaults, OnNewRecord), AfterInsert, AfterScroll
//   Edit    BeforeEdit, AfterEdit
//   Post    (the focused control's exit), BeforePost, (write; OnPostError), AfterPost
//   Cancel  BeforeCancel, [BeforeScroll], AfterCancel, [AfterScroll] (scroll events for an insert)
//   Delete  BeforeDelete, BeforeScroll, (delete; OnDeleteError), AfterDelete, AfterScroll
//   Scroll  BeforeScroll, (move), AfterScroll

#include "platform/core/ansistring.h"
#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/core/stream.h"
#include "platform/core/variant.h"
#include "platform/db/dbcommon.h"
#include "platform/db/fielddefs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TDataSource;
class TField;

using TDataSetNotifyEvent = std::function<void(TDataSet *DataSet)>;
using TDataSetErrorEvent = std::function<void(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action)>;
using TFilterRecordEvent = std::function<void(TDataSet *DataSet, bool &Accept)>;

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent *AOwner = nullptr);
    ~TDataSet() override;

    // --- opening and state ---
    bool Active() const { return state_ != dsInactive; }
    // While the owner is loading, only remembered; the data set opens when loading ends.
    void SetActive(bool value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return state_; }
    bool Modified() const { return modified_; }

    // --- fields ---
    int FieldCount() const { return int(fields_.size()); }
    TField *Fields(int index) const;
    TField *FindField(const String &fieldName) const;    // case-insensitive; nullptr when absent
    TField *FieldByName(const String &fieldName) const;  // raises "%s: Field '%s' not found"
    TField *FieldByNumber(int fieldNo) const;
    // The fields of a list "a;b;c", in order; a missing name raises as FieldByName.
    std::vector<TField *> GetFieldList(const String &fieldNames) const;
    std::vector<String> GetFieldNames() const;
    // One value, or an array of values for several names.
    Variant FieldValues(const String &fieldNames) const;
    void SetFieldValues(const String &fieldNames, const Variant &value);
    TFieldDefs &FieldDefs() { return fieldDefs_; }
    bool DefaultFields() const { return defaultFields_; }
    TCheckConstraints &Constraints() { return constraints_; }
    bool AutoCalcFields() const { return autoCalcFields_; }
    void SetAutoCalcFields(bool value) { autoCalcFields_ = value; }

    // --- navigation ---
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    // Returns the number of records moved (negative backwards).
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    // A closed data set is empty too.
    bool IsEmpty() const { return activeRecord_ >= recordCount_; }
    bool Found() const { return found_; }
    virtual int RecNo() { return -1; }
    virtual void SetRecNo(int value) { (void)value; }
    virtual int RecordCount();
    virtual bool IsSequenced() { return true; }
    bool FindFirst() { return FindRecord(true, true); }
    bool FindLast() { return FindRecord(true, false); }
    bool FindNext() { return FindRecord(false, true); }
    bool FindPrior() { return FindRecord(false, false); }
    virtual bool FindRecord(bool restart, bool goForward);
    // Positions on the first record whose fields equal the values (an array for several names).
    virtual bool Locate(const String &keyFields, const Variant &keyValues, TLocateOptions options);
    // The result fields of the matching record without moving; Null when none matches.
    virtual Variant Lookup(const String &keyFields, const Variant &keyValues, const String &resultFields);

    // --- editing ---
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    // Leaves edit or insert: posts when modified, otherwise cancels.
    void CheckBrowseMode();
    // "Cannot perform this operation on a closed / an open dataset".
    void CheckActive() const;
    void CheckInactive() const;
    // Moves pending control edits into the fields; raises outside the edit states.
    void UpdateRecord();
    bool CanModify() { return GetCanModify(); }
    void InsertRecord(const std::vector<Variant> &values);
    void AppendRecord(const std::vector<Variant> &values);
    // Assigns the values to the first fields in order; Unassigned leaves a field alone.
    void SetFields(const std::vector<Variant> &values);
    void ClearFields();

    // --- bookmarks ---
    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark &bookmark);
    void FreeBookmark(TBookmark &bookmark) const { bookmark.clear(); }
    virtual bool BookmarkValid(const TBookmark &bookmark);
    virtual int CompareBookmarks(const TBookmark &a, const TBookmark &b);

    // --- filtering: stored here, applied by the descendant ---
    const String &Filter() const { return filterText_; }
    virtual void SetFilter(const String &value) { filterText_ = value; }
    bool Filtered() const { return filtered_; }
    virtual void SetFiltered(bool value) { filtered_ = value; }
    TFilterOptions FilterOptions() const { return filterOptions_; }
    virtual void SetFilterOptions(TFilterOptions value) { filterOptions_ = value; }
    const TFilterRecordEvent &OnFilterRecord() const { return onFilterRecord_; }
    virtual void SetOnFilterRecord(const TFilterRecordEvent &value) { onFilterRecord_ = value; }

    // --- controls ---
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ != 0; }
    virtual std::unique_ptr<TStream> CreateBlobStream(TField *field, TBlobStreamMode mode);
    // Reads the current record into buffer; false when there is none.
    virtual bool GetCurrentRecord(TRecordBuffer buffer);
    virtual void Resync(TResyncMode mode);
    // Whether dataSource feeds this data set through its chain of master sources.
    bool IsLinkedTo(const TDataSource *dataSource) const;
    // The master data source, when the data set has one.
    virtual TDataSource *GetDataSource() const { return nullptr; }
    bool IsUniDirectional() const { return uniDirectional_; }
    int BufferCount() const { return bufferCount_; }
    TRecordBuffer ActiveBuffer() const { return buffers_.empty() ? nullptr : buffers_[size_t(activeRecord_)]; }
    TRecordBuffer CalcBuffer() const { return calcBuffer_; }

    // --- events ---
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;
    TDataSetErrorEvent OnPostError, OnDeleteError, OnEditError;

protected:
    // --- the record-buffer protocol ---
    // A record buffer is the descendant's: whatever a record needs (row references, values)
    // followed, at a place of its choosing, by the CalcFieldsSize() bytes of calculated fields.
    // GetRecord moves the cursor (next, prior, or stays), fills the buffer, sets the bookmark
    // flag to bfCurrent and computes calculated fields with GetCalcFields(buffer). Field access
    // picks the record by state: browse/edit/insert the active buffer, dsCalcFields the
    // calculation buffer, dsFilter the descendant's filter record, dsOldValue/dsNewValue the old
    // and new values. A descendant closes itself in its own destructor (the buffers are its).
    virtual TRecordBuffer AllocRecordBuffer() = 0;
    virtual void FreeRecordBuffer(TRecordBuffer &buffer) = 0;
    virtual void InternalInitRecord(TRecordBuffer buffer) = 0;
    virtual TGetResult GetRecord(TRecordBuffer buffer, TGetMode getMode, bool doCheck) = 0;
    virtual int GetRecordSize() const = 0;
    virtual void GetBookmarkData(TRecordBuffer buffer, void *data) const = 0;
    virtual void SetBookmarkData(TRecordBuffer buffer, const void *data) = 0;
    virtual TBookmarkFlag GetBookmarkFlag(TRecordBuffer buffer) const = 0;
    virtual void SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag value) = 0;
    virtual void InternalGotoBookmark(const void *bookmark) = 0;
    virtual void InternalSetToRecord(TRecordBuffer buffer) = 0;
    virtual void InternalFirst() = 0;
    virtual void InternalLast() = 0;
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    virtual void InternalEdit() {}
    virtual void InternalInsert() {}
    // The base checks required fields; descendants call it before writing.
    virtual void InternalPost() { CheckRequiredFields(); }
    virtual void InternalCancel() {}
    virtual void InternalDelete() = 0;
    virtual void InternalAddRecord(const void *buffer, bool append) = 0;
    virtual void InternalRefresh() {}
    virtual void InternalInitFieldDefs() = 0;
    // Called inside a handler for an exception the data set does not pass on.
    virtual void InternalHandleException() = 0;
    virtual bool IsCursorOpen() const = 0;
    // Native value of the field in the record the state selects; false when null or none.
    virtual bool GetFieldData(TField *field, void *buffer) = 0;
    // A string field's value as text; false when null or none. A data set that holds its text
    // in another form than the field's code page may give it without the code page's bytes,
    // the same text; the base reads the bytes.
    virtual bool GetFieldText(TField *field, String &text);
    // Writes the native value (nullptr = null) with the checks, validation and change event.
    virtual void SetFieldData(TField *field, const void *buffer) = 0;
    virtual void ClearCalcFields(TRecordBuffer buffer) { (void)buffer; }
    virtual void InitRecord(TRecordBuffer buffer);
    virtual bool GetCanModify() { return true; }
    virtual void OpenCursor(bool infoQuery);
    // Also runs after a failed open: InternalClose must undo what InternalOpen got done.
    virtual void CloseCursor();
    void Loaded() override;

    // --- events, overridable so that descendants can act around them ---
    virtual void DoBeforeOpen() { fire(BeforeOpen, this); }
    virtual void DoAfterOpen() { fire(AfterOpen, this); }
    virtual void DoBeforeClose() { fire(BeforeClose, this); }
    virtual void DoAfterClose() { fire(AfterClose, this); }
    virtual void DoBeforeInsert() { fire(BeforeInsert, this); }
    virtual void DoAfterInsert() { fire(AfterInsert, this); }
    virtual void DoBeforeEdit() { fire(BeforeEdit, this); }
    virtual void DoAfterEdit() { fire(AfterEdit, this); }
    virtual void DoBeforePost() { fire(BeforePost, this); }
    virtual void DoAfterPost() { fire(AfterPost, this); }
    virtual void DoBeforeCancel() { fire(BeforeCancel, this); }
    virtual void DoAfterCancel() { fire(AfterCancel, this); }
    virtual void DoBeforeDelete() { fire(BeforeDelete, this); }
    virtual void DoAfterDelete() { fire(AfterDelete, this); }
    virtual void DoBeforeScroll() { fire(BeforeScroll, this); }
    virtual void DoAfterScroll() { fire(AfterScroll, this); }
    virtual void DoOnNewRecord() { fire(OnNewRecord, this); }
    virtual void DoOnCalcFields() { fire(OnCalcFields, this); }

    // --- fields ---
    // Default fields from the field definitions.
    virtual void CreateFields();
    void DestroyFields();
    // Gives data fields their column numbers and calculated fields their place.
    virtual void BindFields(bool binding);
    // Fills FieldDefs: from the open cursor, or by opening it for information only.
    void InitFieldDefs();
    int CalcFieldsSize() const { return calcFieldsSize_; }
    // The calculated-field area of a record buffer starts at calcArea.
    static bool ReadCalcField(const char *calcArea, const TField *field, void *buffer);
    static void WriteCalcField(char *calcArea, const TField *field, const void *buffer);
    // Clears and recomputes calculated and lookup fields into buffer (the calculation buffer).
    void GetCalcFields(TRecordBuffer buffer);
    virtual void CalculateFields(TRecordBuffer buffer);
    bool HasCalcFields() const { return calcFieldsSize_ > 0; }

    // --- state and events ---
    void SetState(TDataSetState value);
    // Temporary states (calculated fields, filter, old and new value) reach no data source.
    TDataSetState SetTempState(TDataSetState value);
    void RestoreState(TDataSetState value);
    virtual void DataEvent(TDataEvent event, intptr_t info);
    void SetModified(bool value) { modified_ = value; }
    void CheckCanModify();
    // "Field '%s' must have a value" for the first required data field without one.
    void CheckRequiredFields();
    void SetUniDirectional(bool value) { uniDirectional_ = value; }
    void SetFound(bool value) { found_ = value; }

    // --- the buffer window ---
    int BookmarkSize = 0;
    int ActiveRecord() const { return activeRecord_; }
    int BufferedRecords() const { return recordCount_; }
    TRecordBuffer Buffers(int index) const { return buffers_[size_t(index)]; }
    // The spare buffer, behind the records in view.
    TRecordBuffer TempBuffer() const { return buffers_[size_t(recordCount_)]; }
    void SetBufferCount(int value);
    void UpdateBufferCount();
    // Allocates or frees record buffers so that value + 1 exist (0: none); a refresh that
    // reopens the cursor frees them all and allocates BufferCount() again.
    void SetBufListSize(int value);
    // Forgets where the cursor stands relative to the buffers / brings it to the active record.
    void CursorPosChanged() { currentRecord_ = -1; }
    void UpdateCursorPos();
    void SetCurrentRecord(int index);
    bool GetNextRecord();
    bool GetPriorRecord();
    int GetNextRecords();
    int GetPriorRecords();
    void ClearBuffers();
    void ActivateBuffers();

private:
    friend class TField;
    friend class TFieldDefs;
    friend class TDataSource;
    friend class TDataLink;
    using Operation = void (TDataSet::*)();

    void AddField(TField *field);
    void RemoveField(TField *field);
    void MoveField(TField *field, int index);
    void AddDataSource(TDataSource *source);
    void RemoveDataSource(TDataSource *source);
    void MoveToEnd(bool last);
    void MoveBuffer(int curIndex, int newIndex);
    // A field's value changed (deFieldChange).
    void fieldChanged(TField *field);
    // Passes an event on to every data source.
    void tellSources(TDataEvent event, intptr_t info);
    void CheckOperation(Operation operation, const TDataSetErrorEvent &errorEvent);
    void BeginInsertAppend();
    void EndInsertAppend();
    void FreeFieldBuffers() {}
    void UpdateCalcFields();
    void OpenCursorComplete();
    Variant GetStateFieldValue(TDataSetState state, const TField *field);
    void SetStateFieldValue(TDataSetState state, TField *field, const Variant &value);

    TDataSetState state_ = dsInactive;
    TDataSetState disableState_ = dsInactive;
    TDataEvent enableEvent_ = deDataSetChange;
    int disableCount_ = 0;
    bool modified_ = false;
    int edits_ = 0;  // rows put into edit or insert so far
    bool bof_ = true;
    bool eof_ = true;
    bool found_ = false;
    bool defaultFields_ = false;
    bool autoCalcFields_ = true;
    bool uniDirectional_ = false;
    bool internalOpenComplete_ = false;
    bool streamedActive_ = false;

    std::vector<TField *> fields_;
    TFieldDefs fieldDefs_;
    TCheckConstraints constraints_;
    std::vector<TDataSource *> dataSources_;
    int calcFieldsSize_ = 0;

    std::vector<TRecordBuffer> buffers_;  // bufferCount_ + 1 entries while open
    int bufferCount_ = 0;
    int recordCount_ = 0;
    int activeRecord_ = 0;
    int currentRecord_ = -1;
    TRecordBuffer calcBuffer_ = nullptr;

    String filterText_;
    bool filtered_ = false;
    TFilterOptions filterOptions_;
    TFilterRecordEvent onFilterRecord_;
};
