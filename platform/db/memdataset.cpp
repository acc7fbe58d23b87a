/*
 * Holds a data set's rows in memory and serves them to TDataSet through record buffers. Opening
 * turns the field definitions into a byte layout, and LoadRow and StoreRow then copy whole rows
 * between rows_ and buffers of that layout, so an edit touches only its buffer until InternalPost
 * stores it. current_ is the cursor, an index into rows_ that may also stand at -1 or one past the
 * last row. Bookmarks hold row ids instead of indexes, and IndexOfRow translates them through the
 * positions_ cache. Filtering, searching and counting walk the rows in order and run the filter
 * handler with the data set put into dsFilter for the moment.
 */
#include "platform/db/memdataset.h"

#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/db/fieldtypes.h"

#include <algorithm>
#include <cstring>

namespace {
// What a record buffer starts with; the row's values follow, then the calculated fields.
struct Header {
    long long id;  // the row's id, also the bookmark
    TBookmarkFlag flag;
    // A pointer because the buffer is raw char memory in which no constructor runs.
    // AllocRecordBuffer creates the vector and FreeRecordBuffer deletes it, so nothing in between
    // may overwrite the pointer.
    std::vector<std::string> *blobs;  // the record's own copy of the blob values
};

Header &HeaderOf(TRecordBuffer buffer) { return *reinterpret_cast<Header *>(buffer); }
char *DataOf(TRecordBuffer buffer) { return buffer + sizeof(Header); }

// Bytes of a value without its presence byte, so a string of Size 10 takes 11. GetFieldData copies
// field->DataSize() bytes out of this space, so the two sizes have to agree for each type.
int NativeSize(const TFieldDef &def)
{
    switch (def.DataType) {
    case ftString: return def.Size + 1;
    case ftSmallint:
    case ftWord:
    case ftBoolean: return 2;
    case ftInteger:
    case ftAutoInc:
    case ftDate:
    case ftTime: return 4;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftDateTime: return 8;
    case ftBytes: return def.Size;
    case ftVarBytes: return def.Size + 2;
    case ftCursor: return int(sizeof(void *));
    default: return 0;  // blobs live beside the record
    }
}

// A type listed here gets a slot in the record's blob vector. It must then have native size 0 in
// NativeSize, as only its presence byte lies in the record.
bool IsBlobType(TFieldType type)
{
    return type == ftBlob || type == ftMemo || type == ftGraphic || type == ftFmtMemo || type == ftParadoxOle ||
           type == ftDBaseOle || type == ftTypedBinary;
}

// A key value matches a field value: Null only Null; texts by the locate options.
bool KeyMatches(const Variant &fieldValue, const Variant &key, TLocateOptions options)
{
    // An empty Variant counts as Null. If either side is null, the result is true only when both
    // are.
    if (key.IsNull() || key.IsEmpty() || fieldValue.IsNull())
        return (key.IsNull() || key.IsEmpty()) && fieldValue.IsNull();
    // The locate options apply to texts only; other types are compared as Variants.
    if (fieldValue.VarType() != varString)
        return fieldValue == key;
    String value = fieldValue.AsString();
    String wanted = key.AsString();
    // Cutting the field's text to the key's length makes this a prefix test: "Smithson" is cut to
    // "Smith" for the key "Smith" and matches. An empty key matches each text that is not null.
    if (options.Contains(loPartialKey))
        value = Copy(value, 1, wanted.Length());
    return options.Contains(loCaseInsensitive) ? AnsiSameText(value, wanted) : value == wanted;
}
}  // namespace

// Holds a blob's bytes in memory; a writing stream puts them into the record when it goes.
class TMemDataSet::BlobStream : public TMemoryStream {
public:
    BlobStream(TMemDataSet *dataSet, TField *field, TRecordBuffer record, TBlobStreamMode mode)
        : dataSet_(dataSet), field_(field), record_(record), mode_(mode)
    {
    }
    // The bytes reach the record buffer only here, so a writing stream has to be released before
    // the record is posted, and the buffer must outlive the stream.
    ~BlobStream() override
    {
        if (mode_ == bmRead || !modified_)
            return;
        // FieldNo counts from 1, the layout vectors from 0.
        int def = field_->FieldNo() - 1;
        const char *bytes = static_cast<const char *>(Memory());
        (*HeaderOf(record_).blobs)[size_t(dataSet_->blobSlots_[size_t(def)])].assign(bytes, size_t(Size()));
        // A stream left empty makes the field null, not an empty value.
        DataOf(record_)[dataSet_->offsets_[size_t(def)]] = Size() > 0 ? 1 : 0;
        if (auto *blob = dynamic_cast<TBlobField *>(field_))
            blob->SetModified(true);
        try {
            dataSet_->DataEvent(deFieldChange, reinterpret_cast<intptr_t>(field_));
        } catch (...) {
            // The value is stored; a failing change handler cannot raise out of a destructor.
        }
    }
    Int64 Write(const void *buffer, Int64 count) override
    {
        // Without this mark the destructor leaves the record alone, so a stream opened for writing
        // but never written to changes nothing.
        modified_ = true;
        return TMemoryStream::Write(buffer, count);
    }
    void SetSize(Int64 size) override
    {
        // A size change counts as a write, so setting the size to 0 is enough to clear the field.
        modified_ = true;
        TMemoryStream::SetSize(size);
    }

private:
    TMemDataSet *dataSet_;
    TField *field_;
    TRecordBuffer record_;
    TBlobStreamMode mode_;
    bool modified_ = false;
};

TMemDataSet::TMemDataSet(TComponent *AOwner) : TDataSet(AOwner) {}

TMemDataSet::~TMemDataSet()
{
    Destroying();
    // Closing has to happen here, while the object is still a TMemDataSet. In the base destructor
    // virtual calls would no longer reach overrides such as InternalClose and FreeRecordBuffer.
    if (Active()) {
        Close();
    }
}

void TMemDataSet::EmptyDataSet()
{
    // A pending edit is settled first, while the row that InternalPost would write to still
    // exists.
    if (Active())
        CheckBrowseMode();
    rows_.clear();
    positions_.clear();
    if (Active())
        First();
}

// --- opening -------------------------------------------------------------------------------

void TMemDataSet::InternalOpen()
{
    offsets_.clear();
    blobSlots_.clear();
    blobCount_ = 0;
    dataSize_ = 0;
    // Type and size of each column in order. Names are not part of it, so renaming a column keeps
    // the rows.
    std::vector<std::pair<TFieldType, int>> layout;
    for (int i = 0; i < FieldDefs().Count(); ++i) {
        const TFieldDef &def = FieldDefs()[i];
        offsets_.push_back(dataSize_);
        // Each value is preceded by one presence byte, 0 for null. An ftInteger followed by an
        // ftString of Size 10 gives offsets 0 and 5 and a dataSize_ of 5 + 12 = 17.
        dataSize_ += 1 + NativeSize(def);
        // Blob columns are numbered among themselves, others get -1. Integer, memo, blob gives -1,
        // 0, 1.
        blobSlots_.push_back(IsBlobType(def.DataType) ? blobCount_++ : -1);
        layout.emplace_back(def.DataType, def.Size);
    }
    // Rows kept while closed fit only the columns they were written with.
    if (layout != layout_) {
        rows_.clear();
        positions_.clear();
    }
    layout_ = std::move(layout);
    if (DefaultFields())
        CreateFields();
    BindFields(true);
    BookmarkSize = int(sizeof(long long));
    // Before the first row, so the first gmNext starts at index 0.
    current_ = -1;
    open_ = true;
}

void TMemDataSet::InternalClose()
{
    // rows_ and layout_ stay as they are, so opening again with the same columns shows the same
    // rows.
    open_ = false;
    BindFields(false);
    if (DefaultFields())
        DestroyFields();
}

// --- record buffers ------------------------------------------------------------------------

TRecordBuffer TMemDataSet::AllocRecordBuffer()
{
    size_t size = sizeof(Header) + size_t(dataSize_) + size_t(CalcFieldsSize());
    // The parentheses zero the memory, so a fresh buffer starts with each field null and id 0.
    TRecordBuffer buffer = new char[size]();
    HeaderOf(buffer).blobs = new std::vector<std::string>(size_t(blobCount_));
    return buffer;
}

void TMemDataSet::FreeRecordBuffer(TRecordBuffer &buffer)
{
    delete HeaderOf(buffer).blobs;
    delete[] buffer;
    buffer = nullptr;
}

void TMemDataSet::InternalInitRecord(TRecordBuffer buffer)
{
    // Zeroed presence bytes make the fields null. The memset starts behind the header to spare the
    // blobs pointer, and it stops before the calculated fields, which ClearCalcFields handles.
    std::memset(DataOf(buffer), 0, size_t(dataSize_));
    for (std::string &blob : *HeaderOf(buffer).blobs)
        blob.clear();
    HeaderOf(buffer).id = 0;
}

void TMemDataSet::ClearCalcFields(TRecordBuffer buffer)
{
    std::memset(DataOf(buffer) + dataSize_, 0, size_t(CalcFieldsSize()));
}

void TMemDataSet::LoadRow(int index, TRecordBuffer buffer)
{
    const Row &row = rows_[size_t(index)];
    // Only the stored columns are copied. The calculated area keeps its former content until the
    // caller runs GetCalcFields.
    std::memcpy(DataOf(buffer), row.data.data(), size_t(dataSize_));
    *HeaderOf(buffer).blobs = row.blobs;
    HeaderOf(buffer).id = row.id;
    HeaderOf(buffer).flag = bfCurrent;
}

void TMemDataSet::StoreRow(Row &row, const char *buffer) const
{
    const char *data = buffer + sizeof(Header);
    // Calculated fields are left out, and the row keeps its own id whatever the buffer says.
    row.data.assign(data, data + dataSize_);
    row.blobs = *reinterpret_cast<const Header *>(buffer)->blobs;
}

int TMemDataSet::IndexOfRow(long long id) const
{
    // Only a difference in size shows that the cache is stale. One deletion plus one insertion
    // would leave the sizes equal, which is why both operations also clear positions_.
    if (positions_.size() != rows_.size()) {
        // Rebuilt after rows were added or removed, so that scrolling stays cheap.
        positions_.clear();
        for (size_t i = 0; i < rows_.size(); ++i)
            positions_[rows_[i].id] = int(i);
    }
    auto it = positions_.find(id);
    return it == positions_.end() ? -1 : it->second;
}

long long TMemDataSet::BufferRowId(TRecordBuffer buffer) const { return HeaderOf(buffer).id; }

void TMemDataSet::GetBookmarkData(TRecordBuffer buffer, void *data) const
{
    std::memcpy(data, &HeaderOf(buffer).id, sizeof(long long));
}

void TMemDataSet::SetBookmarkData(TRecordBuffer buffer, const void *data)
{
    std::memcpy(&HeaderOf(buffer).id, data, sizeof(long long));
}

TBookmarkFlag TMemDataSet::GetBookmarkFlag(TRecordBuffer buffer) const { return HeaderOf(buffer).flag; }

void TMemDataSet::SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag value) { HeaderOf(buffer).flag = value; }

void TMemDataSet::InternalGotoBookmark(const void *bookmark)
{
    long long id = 0;
    std::memcpy(&id, bookmark, sizeof(long long));
    int index = IndexOfRow(id);
    // A bookmark whose row has been deleted raises an error and leaves the cursor unmoved.
    if (index < 0)
        DatabaseError(DbText::RecordNotFound, this);
    current_ = index;
}

void TMemDataSet::InternalSetToRecord(TRecordBuffer buffer)
{
    int index = IndexOfRow(BufferRowId(buffer));
    // Unlike InternalGotoBookmark this is silent: a record without a stored row leaves the cursor
    // where it was.
    if (index >= 0)
        current_ = index;
}

// --- fetching and filtering ----------------------------------------------------------------

bool TMemDataSet::Accept(int index, TRecordBuffer buffer)
{
    LoadRow(index, buffer);
    if (!Filtered() || !OnFilterRecord())
        return true;
    // The handler may read calculated fields, so they are worked out before it runs.
    GetCalcFields(buffer);
    TRecordBuffer savedFilter = filterBuffer_;
    // In dsFilter, StateBuffer returns filterBuffer_, so the handler's field reads see this row
    // and not the active record. The former pointer is kept because calls can nest.
    filterBuffer_ = buffer;
    TDataSetState saved = SetTempState(dsFilter);
    bool accept = true;
    try {
        OnFilterRecord()(this, accept);
    } catch (...) {
        // State and buffer go back before the exception is reported. The row then counts as
        // refused, and the scan goes on with the next one.
        RestoreState(saved);
        filterBuffer_ = savedFilter;
        InternalHandleException();
        return false;
    }
    RestoreState(saved);
    filterBuffer_ = savedFilter;
    return accept;
}

int TMemDataSet::Seek(int index, int step, TRecordBuffer buffer)
{
    // Stops at the first accepted row, otherwise at -1 or at the row count, depending on the
    // direction of step.
    while (index >= 0 && index < int(rows_.size()) && !Accept(index, buffer))
        index += step;
    return index;
}

TGetResult TMemDataSet::GetRecord(TRecordBuffer buffer, TGetMode getMode, bool doCheck)
{
    (void)doCheck;
    int count = int(rows_.size());
    switch (getMode) {
    case gmNext:
        current_ = Seek(std::max(current_ + 1, 0), 1, buffer);
        if (current_ >= count) {
            // Parked one past the last row, so that a following gmPrior begins with the last one.
            current_ = count;
            return grEOF;
        }
        break;
    case gmPrior:
        // The min keeps the start inside rows_ when rows have gone since the cursor was set.
        current_ = Seek(std::min(current_ - 1, count - 1), -1, buffer);
        if (current_ < 0) {
            current_ = -1;
            return grBOF;
        }
        break;
    case gmCurrent:
        // A current row that no longer passes the filter is an error here; the cursor does not
        // move on to another.
        if (current_ < 0 || current_ >= count || !Accept(current_, buffer))
            return grError;
        break;
    }
    // Loaded again because a filter handler can assign fields in dsFilter, and those values must
    // not show up in the record. The calculated fields follow from the fresh data.
    LoadRow(current_, buffer);
    GetCalcFields(buffer);
    return grOK;
}

bool TMemDataSet::GetCurrentRecord(TRecordBuffer buffer)
{
    // A record being inserted has no stored row to fetch.
    if (IsEmpty() || GetBookmarkFlag(ActiveBuffer()) != bfCurrent)
        return false;
    // Brings current_ in line with the active record, since fetching neighbouring rows moves it.
    UpdateCursorPos();
    if (current_ < 0 || current_ >= int(rows_.size()))
        return false;
    LoadRow(current_, buffer);
    return true;
}

void TMemDataSet::SetFiltered(bool value)
{
    if (value == Filtered())
        return;
    // Pending changes are settled under the old filter setting, before the visible rows change.
    if (Active())
        CheckBrowseMode();
    TDataSet::SetFiltered(value);
    if (Active())
        First();
}

void TMemDataSet::SetOnFilterRecord(const TFilterRecordEvent &value)
{
    if (Active())
        CheckBrowseMode();
    TDataSet::SetOnFilterRecord(value);
    // While Filtered is off the handler has no effect, so the position can stay.
    if (Active() && Filtered())
        First();
}

// --- field values --------------------------------------------------------------------------

TRecordBuffer TMemDataSet::StateBuffer() const
{
    // Picks the buffer that field access means in the present state. GetFieldData treats nullptr
    // as a null field, and it handles dsOldValue itself, because old values come from rows_ and
    // not from a buffer.
    switch (State()) {
    case dsBrowse: return IsEmpty() ? nullptr : ActiveBuffer();
    case dsEdit:
    case dsInsert:
    case dsNewValue: return ActiveBuffer();
    case dsCalcFields: return CalcBuffer();
    case dsFilter: return filterBuffer_;
    default: return nullptr;
    }
}

bool TMemDataSet::GetFieldData(TField *field, void *buffer)
{
    if (field->FieldKind() == fkCalculated || field->FieldKind() == fkLookup) {
        TRecordBuffer record = StateBuffer();
        return record && ReadCalcField(DataOf(record) + dataSize_, field, buffer);
    }
    int def = field->FieldNo() - 1;
    // A field with FieldNo 0 is bound to no column and reads as null.
    if (def < 0)
        return false;
    const char *data = nullptr;
    const std::vector<std::string> *blobs = nullptr;
    if (State() == dsOldValue) {
        // The stored row of the active record; an inserted record has none.
        int index = IsEmpty() ? -1 : IndexOfRow(BufferRowId(ActiveBuffer()));
        if (index < 0 || GetBookmarkFlag(ActiveBuffer()) != bfCurrent)
            return false;
        data = rows_[size_t(index)].data.data();
        blobs = &rows_[size_t(index)].blobs;
    } else if (TRecordBuffer record = StateBuffer()) {
        data = DataOf(record);
        blobs = HeaderOf(record).blobs;
    } else {
        return false;
    }
    const char *place = data + offsets_[size_t(def)];
    if (!place[0])
        return false;
    // Without a buffer the call only tells whether the field has a value.
    if (buffer) {
        // For a blob field the untyped buffer is really a std::string, in SetFieldData as well.
        if (blobSlots_[size_t(def)] >= 0)
            *static_cast<std::string *>(buffer) = (*blobs)[size_t(blobSlots_[size_t(def)])];
        else
            std::memcpy(buffer, place + 1, size_t(field->DataSize()));
    }
    return true;
}

void TMemDataSet::SetFieldData(TField *field, const void *buffer)
{
    TDataSetState state = State();
    bool calculated = field->FieldKind() == fkCalculated || field->FieldKind() == fkLookup;
    bool writable = state == dsEdit || state == dsInsert || state == dsSetKey || state == dsFilter ||
                    state == dsNewValue || (calculated && state == dsCalcFields);
    if (!writable)
        DatabaseError(DbText::NotEditing, this);
    if (!calculated && field->ReadOnly() && state != dsSetKey && state != dsFilter && state != dsNewValue)
        DatabaseErrorFmt(DbText::FieldReadOnly, field->DisplayName(), this);
    // Validation comes before the record is touched, so an exception from it leaves the old value
    // in place.
    if (state == dsEdit || state == dsInsert)
        field->Validate(buffer);
    TRecordBuffer record = StateBuffer();
    if (calculated) {
        WriteCalcField(DataOf(record) + dataSize_, field, buffer);
    } else {
        int def = field->FieldNo() - 1;
        char *place = DataOf(record) + offsets_[size_t(def)];
        place[0] = buffer ? 1 : 0;
        if (blobSlots_[size_t(def)] >= 0) {
            std::string &blob = (*HeaderOf(record).blobs)[size_t(blobSlots_[size_t(def)])];
            blob = buffer ? *static_cast<const std::string *>(buffer) : std::string();
        } else if (buffer) {
            // StoreData lets the field class fit the value to its column; a string field keeps
            // what fits.
            field->StoreData(place + 1, buffer);
        } else {
            std::memset(place + 1, 0, size_t(field->DataSize()));
        }
    }
    // Values set while calculating, filtering or in dsNewValue announce no field change.
    if (state != dsCalcFields && state != dsFilter && state != dsNewValue)
        DataEvent(deFieldChange, reinterpret_cast<intptr_t>(field));
}

std::unique_ptr<TStream> TMemDataSet::CreateBlobStream(TField *field, TBlobStreamMode mode)
{
    CheckActive();
    if (mode != bmRead) {
        if (State() != dsEdit && State() != dsInsert)
            DatabaseError(DbText::NotEditing, this);
        if (field->ReadOnly())
            DatabaseErrorFmt(DbText::FieldReadOnly, field->DisplayName(), this);
    }
    TRecordBuffer record = StateBuffer();
    auto stream = std::make_unique<BlobStream>(this, field, record, mode);
    // bmWrite starts with an empty stream, so whatever is written replaces the old value as a
    // whole.
    if (mode != bmWrite) {
        std::string bytes;
        if (record && GetFieldData(field, &bytes)) {
            // The qualified call goes past BlobStream::Write, so loading the present value does
            // not count as a modification.
            stream->TMemoryStream::Write(bytes.data(), Int64(bytes.size()));
            stream->SetPosition(0);
        }
    }
    return stream;
}

// --- writing -------------------------------------------------------------------------------

void TMemDataSet::DoOnNewRecord()
{
    for (int i = 0; i < FieldCount(); ++i) {
        TField *field = Fields(i);
        if (field->FieldKind() != fkData || field->DefaultExpression().IsEmpty())
            continue;
        String value = Trim(field->DefaultExpression());
        // String positions count from 1. A quoted default loses its quotes, with doubled ones
        // inside reduced to one: 'it''s' becomes it's.
        if (value.Length() >= 2 && value[1] == u'\'')
            value = AnsiDequotedStr(value, u'\'');
        field->SetAsString(value);
    }
    // Runs after the defaults, so what it assigns takes precedence over them.
    TDataSet::DoOnNewRecord();
}

void TMemDataSet::InternalPost()
{
    // The inherited step comes first, so an exception from it leaves rows_ unchanged.
    TDataSet::InternalPost();
    if (State() == dsEdit) {
        // Relies on current_ still being the index of the row under edit.
        StoreRow(rows_[size_t(current_)], ActiveBuffer());
        return;
    }
    // A buffer flagged bfEOF goes behind the last row, any other in front of the cursor's row.
    InternalAddRecord(ActiveBuffer(), GetBookmarkFlag(ActiveBuffer()) == bfEOF);
}

void TMemDataSet::InternalAddRecord(const void *buffer, bool append)
{
    Row row{nextId_++, {}, {}};
    StoreRow(row, static_cast<const char *>(buffer));
    int count = int(rows_.size());
    // With five rows and current_ at 2, the new row becomes index 2 and the old one moves to 3.
    // The clamp turns the -1 of an empty data set into 0.
    int index = append ? count : std::clamp(current_, 0, count);
    rows_.insert(rows_.begin() + index, std::move(row));
    positions_.clear();
    current_ = index;
}

void TMemDataSet::InternalDelete()
{
    // current_ keeps its number and so now stands on the row that followed, or one past the end.
    rows_.erase(rows_.begin() + current_);
    positions_.clear();
}

// --- positions, search ---------------------------------------------------------------------

// Loads row index into the spare buffer and, when it passes the filter, reads it with read()
// in the filter state; a row the filter refuses gives a default value (false, Null).
template <typename Read>
auto TMemDataSet::ReadRow(int index, Read read)
{
    TRecordBuffer buffer = TempBuffer();
    using Result = decltype(read());
    if (!Accept(index, buffer))
        return Result{};
    // Accept works out calculated fields only when a filter is active, so they are needed here in
    // any case.
    GetCalcFields(buffer);
    TRecordBuffer savedFilter = filterBuffer_;
    filterBuffer_ = buffer;
    TDataSetState saved = SetTempState(dsFilter);
    try {
        // The value is taken while the state is still dsFilter; afterwards field reads would go to
        // the active record again.
        Result result = read();
        RestoreState(saved);
        filterBuffer_ = savedFilter;
        return result;
    } catch (...) {
        RestoreState(saved);
        filterBuffer_ = savedFilter;
        // An error in read() goes on to the caller, unlike one in a filter handler, which Accept
        // absorbs.
        throw;
    }
}

int TMemDataSet::RecNo()
{
    // While calculating or filtering, the number belongs to the record being worked on, not to the
    // active one.
    TRecordBuffer record =
        State() == dsCalcFields || State() == dsFilter ? StateBuffer() : (IsEmpty() ? nullptr : ActiveBuffer());
    if (!record || GetBookmarkFlag(record) != bfCurrent)
        return -1;
    int index = IndexOfRow(BufferRowId(record));
    if (!Filtered())
        return index + 1;
    // Filtered: the position among the visible rows.
    int number = 0;
    // If the filter accepts only indexes 1, 3 and 4, the row at index 3 gets number 2. The handler
    // runs for each row up to the record, so the cost grows with the position.
    for (int i = 0; i <= index; ++i)
        if (Accept(i, TempBuffer()))
            ++number;
    return number;
}

void TMemDataSet::SetRecNo(int value)
{
    CheckBrowseMode();
    if (value == RecNo())
        return;
    int number = 0;
    for (int i = 0; i < int(rows_.size()); ++i) {
        // number goes up only for accepted rows, because the || stops at a refused one. A value
        // outside the visible range matches nothing and leaves the position alone.
        if (!Accept(i, TempBuffer()) || ++number != value)
            continue;
        DoBeforeScroll();
        current_ = i;
        Resync({rmCenter});
        DoAfterScroll();
        return;
    }
}

int TMemDataSet::RecordCount()
{
    CheckActive();
    if (!Filtered())
        return int(rows_.size());
    int count = 0;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (Accept(i, TempBuffer()))
            ++count;
    return count;
}

int TMemDataSet::FindRow(const String &keyFields, const Variant &keyValues, TLocateOptions options)
{
    std::vector<TField *> fields = GetFieldList(keyFields);
    for (int i = 0; i < int(rows_.size()); ++i) {
        // Rows hidden by the filter yield false and so cannot be found. The search is linear and
        // leaves current_ alone.
        bool match = ReadRow(i, [&] {
            for (size_t f = 0; f < fields.size(); ++f) {
                // A single field takes a bare value or an array of one; several fields need an
                // array in the order of keyFields.
                const Variant &key = fields.size() == 1 && !keyValues.IsArray() ? keyValues : keyValues[int(f)];
                if (!KeyMatches(fields[f]->AsVariant(), key, options))
                    return false;
            }
            return true;
        });
        if (match)
            return i;
    }
    return -1;
}

bool TMemDataSet::Locate(const String &keyFields, const Variant &keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    int index = FindRow(keyFields, keyValues, options);
    SetFound(index >= 0);
    if (index < 0)
        return false;
    // The cursor moves only after a hit, so a failed search raises no scroll events and keeps the
    // record.
    DoBeforeScroll();
    current_ = index;
    Resync({rmExact, rmCenter});
    DoAfterScroll();
    return true;
}

Variant TMemDataSet::Lookup(const String &keyFields, const Variant &keyValues, const String &resultFields)
{
    if (!Active())
        return Null;
    // With no options set, texts must match in full and in case.
    int index = FindRow(keyFields, keyValues, {});
    if (index < 0)
        return Null;
    // The row is loaded again to read the results, and the active record stays where it is.
    return ReadRow(index, [&] { return FieldValues(resultFields); });
}

bool TMemDataSet::BookmarkValid(const TBookmark &bookmark)
{
    // The size is checked before the bytes are copied into an id. A row hidden by the filter still
    // counts as valid.
    if (!Active() || bookmark.size() != sizeof(long long))
        return false;
    long long id = 0;
    std::memcpy(&id, bookmark.data(), sizeof(long long));
    return IndexOfRow(id) >= 0;
}

int TMemDataSet::CompareBookmarks(const TBookmark &a, const TBookmark &b)
{
    // An empty bookmark sorts before any other, and two empty ones are equal.
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : a.empty() ? -1 : 1;
    long long idA = 0, idB = 0;
    std::memcpy(&idA, a.data(), sizeof(long long));
    std::memcpy(&idB, b.data(), sizeof(long long));
    // The order is that of the rows at present, not of the ids, since an inserted row has a newer
    // id than the rows behind it. A deleted row gets -1 and sorts before the stored ones.
    int indexA = IndexOfRow(idA), indexB = IndexOfRow(idB);
    return indexA < indexB ? -1 : indexA > indexB ? 1 : 0;
}
