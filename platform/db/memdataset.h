#pragma once
// TMemDataSet: a data set whose rows live in memory, on the same record-buffer protocol as the
// database data sets. Columns come from FieldDefs; rows are added with Append/Insert and Post
// (or AppendRecord) and stay while the data set is closed (as long as FieldDefs keep their
// types and sizes). It filters with OnFilterRecord when
// Filtered is on, locates and looks up without moving, keeps blobs and takes a literal
// DefaultExpression ('text' or a number) as the value of a new record's field.

#include "platform/db/dataset.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TMemDataSet : public TDataSet {
public:
    explicit TMemDataSet(TComponent *AOwner = nullptr);
    ~TMemDataSet() override;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    // Drops every row.
    void EmptyDataSet();

    int RecNo() override;
    void SetRecNo(int value) override;
    int RecordCount() override;
    bool IsSequenced() override { return !Filtered(); }
    bool Locate(const String &keyFields, const Variant &keyValues, TLocateOptions options) override;
    Variant Lookup(const String &keyFields, const Variant &keyValues, const String &resultFields) override;
    bool BookmarkValid(const TBookmark &bookmark) override;
    int CompareBookmarks(const TBookmark &a, const TBookmark &b) override;
    std::unique_ptr<TStream> CreateBlobStream(TField *field, TBlobStreamMode mode) override;
    bool GetCurrentRecord(TRecordBuffer buffer) override;
    void SetFiltered(bool value) override;
    void SetOnFilterRecord(const TFilterRecordEvent &value) override;

protected:
    TRecordBuffer AllocRecordBuffer() override;
    void FreeRecordBuffer(TRecordBuffer &buffer) override;
    void InternalInitRecord(TRecordBuffer buffer) override;
    TGetResult GetRecord(TRecordBuffer buffer, TGetMode getMode, bool doCheck) override;
    int GetRecordSize() const override { return dataSize_; }
    void GetBookmarkData(TRecordBuffer buffer, void *data) const override;
    void SetBookmarkData(TRecordBuffer buffer, const void *data) override;
    TBookmarkFlag GetBookmarkFlag(TRecordBuffer buffer) const override;
    void SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag value) override;
    void InternalGotoBookmark(const void *bookmark) override;
    void InternalSetToRecord(TRecordBuffer buffer) override;
    void InternalFirst() override { current_ = -1; }
    void InternalLast() override { current_ = int(rows_.size()); }
    void InternalOpen() override;
    void InternalClose() override;
    void InternalPost() override;
    void InternalDelete() override;
    void InternalAddRecord(const void *buffer, bool append) override;
    void InternalInitFieldDefs() override {}
    void InternalHandleException() override { throw; }
    bool IsCursorOpen() const override { return open_; }
    bool GetFieldData(TField *field, void *buffer) override;
    void SetFieldData(TField *field, const void *buffer) override;
    void ClearCalcFields(TRecordBuffer buffer) override;
    bool GetCanModify() override { return !readOnly_; }
    void DoOnNewRecord() override;

private:
    class BlobStream;
    struct Row {
        long long id;
        std::vector<char> data;
        std::vector<std::string> blobs;
    };

    // The record buffer that the state selects; nullptr when there is none.
    TRecordBuffer StateBuffer() const;
    int IndexOfRow(long long id) const;
    void LoadRow(int index, TRecordBuffer buffer);
    void StoreRow(Row &row, const char *buffer) const;
    // Whether row index passes the filter; judged in buffer (filled with the row).
    bool Accept(int index, TRecordBuffer buffer);
    // The first row from index in direction step that passes the filter, or -1 / size.
    int Seek(int index, int step, TRecordBuffer buffer);
    // The first visible row whose key fields match, or -1; read in the spare buffer.
    int FindRow(const String &keyFields, const Variant &keyValues, TLocateOptions options);
    // Reads fields of row index as if it were current, without moving.
    template <typename Read>
    auto ReadRow(int index, Read read);
    long long BufferRowId(TRecordBuffer buffer) const;

    std::vector<Row> rows_;
    mutable std::unordered_map<long long, int> positions_;  // row id -> index in rows_
    long long nextId_ = 1;
    int current_ = -1;
    bool open_ = false;
    bool readOnly_ = false;
    TRecordBuffer filterBuffer_ = nullptr;
    // Layout: per field definition its offset (a has-value byte, then the value) and blob slot.
    std::vector<int> offsets_;
    std::vector<int> blobSlots_;
    int blobCount_ = 0;
    int dataSize_ = 0;
    std::vector<std::pair<TFieldType, int>> layout_;
};
