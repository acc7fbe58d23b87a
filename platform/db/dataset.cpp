#include "platform/db/dataset.h"

#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"

#include <algorithm>
#include <cstring>

namespace {
// The largest record window a data set keeps (grids ask for their visible rows).
constexpr int MaxBufferCount = 1024;

bool IsEditState(TDataSetState state) { return state == dsEdit || state == dsInsert; }

// Undoes a temporary state also when an exception escapes.
class TempState {
public:
    TempState(TDataSetState &state, TDataSetState temp) : state_(state), saved_(state) { state_ = temp; }
    ~TempState() { state_ = saved_; }
    TempState(const TempState &) = delete;
    TempState &operator=(const TempState &) = delete;

private:
    TDataSetState &state_;
    TDataSetState saved_;
};
}  // namespace

TDataSet::TDataSet(TComponent *AOwner) : TComponent(AOwner), fieldDefs_(this) {}

TDataSet::~TDataSet()
{
    // Record buffers belong to the descendant, which closes the data set in its own destructor.
    Destroying();
    state_ = dsInactive;
    // Sources forget this data set without calling back into it.
    for (TDataSource *source : dataSources_) {
        source->dataSet_ = nullptr;
        source->RemoveFreeNotification(this);
        source->UpdateState();
    }
    dataSources_.clear();
    DestroyFields();
    for (TField *field : fields_)
        field->dataSet_ = nullptr;
    fields_.clear();
}

// --- opening and closing -------------------------------------------------------------------

void TDataSet::SetActive(bool value)
{
    if (Active() == value)
        return;
    if (value) {
        DoBeforeOpen();
        try {
            OpenCursor(false);
        } catch (...) {
            if (internalOpenComplete_ || IsCursorOpen())
                CloseCursor();
            throw;
        }
        OpenCursorComplete();
    } else {
        if (!IsDestroying())
            DoBeforeClose();
        SetState(dsInactive);
        CloseCursor();
        if (!IsDestroying())
            DoAfterClose();
    }
}

void TDataSet::OpenCursorComplete()
{
    SetState(dsBrowse);
    DoAfterOpen();
    if (!IsEmpty())
        DoAfterScroll();
}

void TDataSet::OpenCursor(bool infoQuery)
{
    if (infoQuery) {
        InternalInitFieldDefs();
        return;
    }
    defaultFields_ = fields_.empty();
    InternalOpen();
    internalOpenComplete_ = true;
    UpdateBufferCount();
    bof_ = true;
}

void TDataSet::CloseCursor()
{
    internalOpenComplete_ = false;
    calcBuffer_ = nullptr;
    ClearBuffers();
    SetBufListSize(0);
    bufferCount_ = 0;
    InternalClose();
    defaultFields_ = false;
}

void TDataSet::InitFieldDefs()
{
    if (IsCursorOpen()) {
        InternalInitFieldDefs();
        return;
    }
    try {
        OpenCursor(true);
    } catch (...) {
        CloseCursor();
        throw;
    }
    CloseCursor();
}

void TDataSet::CheckActive() const
{
    if (!Active())
        DatabaseError(DbText::DataSetClosed, this);
}

void TDataSet::CheckInactive() const
{
    if (Active())
        DatabaseError(DbText::DataSetOpen, this);
}

void TDataSet::CheckCanModify()
{
    if (!CanModify())
        DatabaseError(DbText::DataSetReadOnly, this);
}

// --- state and data events -----------------------------------------------------------------

void TDataSet::SetState(TDataSetState value)
{
    if (state_ == value)
        return;
    state_ = value;
    modified_ = false;
    DataEvent(deUpdateState, 0);
}

TDataSetState TDataSet::SetTempState(TDataSetState value)
{
    TDataSetState old = state_;
    state_ = value;
    ++disableCount_;
    return old;
}

void TDataSet::RestoreState(TDataSetState value)
{
    state_ = value;
    --disableCount_;
}

void TDataSet::DataEvent(TDataEvent event, intptr_t info)
{
    switch (event) {
    case deFieldChange: {
        auto *field = reinterpret_cast<TField *>(info);
        if (field->FieldKind() == fkData || field->FieldKind() == fkInternalCalc)
            modified_ = true;
        UpdateCalcFields();
        field->Change();
        break;
    }
    case dePropertyChange:
        fieldDefs_.SetUpdated(false);
        break;
    default:
        break;
    }
    if (disableCount_ == 0) {
        // A source may leave the list while it is told (a data set switched at run time).
        std::vector<TDataSource *> sources = dataSources_;
        for (TDataSource *source : sources)
            if (std::find(dataSources_.begin(), dataSources_.end(), source) != dataSources_.end())
                source->DataEvent(event, info);
    } else if ((event == deUpdateState && state_ == dsInactive) || event == deLayoutChange) {
        enableEvent_ = deLayoutChange;
    }
}

void TDataSet::DisableControls()
{
    if (disableCount_ == 0) {
        disableState_ = state_;
        enableEvent_ = deDataSetChange;
    }
    ++disableCount_;
}

void TDataSet::EnableControls()
{
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0) {
        if (disableState_ != state_)
            DataEvent(deUpdateState, 0);
        if (disableState_ != dsInactive && state_ != dsInactive)
            DataEvent(enableEvent_, 0);
    }
}

// --- data sources --------------------------------------------------------------------------

void TDataSet::AddDataSource(TDataSource *source)
{
    dataSources_.push_back(source);
    source->dataSet_ = this;
    UpdateBufferCount();
    source->DataEvent(deUpdateState, 0);
}

void TDataSet::RemoveDataSource(TDataSource *source)
{
    source->dataSet_ = nullptr;
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), source),
                       dataSources_.end());
    source->DataEvent(deUpdateState, 0);
    UpdateBufferCount();
}

bool TDataSet::IsLinkedTo(const TDataSource *dataSource) const
{
    return dataSource && dataSource->IsLinkedTo(this);
}

// --- the buffer window ---------------------------------------------------------------------

TRecordBuffer TDataSet::ActiveBuffer() const
{
    return buffers_.empty() ? nullptr : buffers_[size_t(activeRecord_)];
}

void TDataSet::SetBufListSize(int value)
{
    int count = value > 0 ? value + 1 : 0;
    while (int(buffers_.size()) > count) {
        TRecordBuffer buffer = buffers_.back();
        buffers_.pop_back();
        FreeRecordBuffer(buffer);
    }
    while (int(buffers_.size()) < count)
        buffers_.push_back(AllocRecordBuffer());
}

void TDataSet::SetBufferCount(int value)
{
    value = std::clamp(value, 1, MaxBufferCount);
    if (value == bufferCount_)
        return;
    if (recordCount_ > value) {
        // Keep the window around the active record: drop records in front of it first.
        int drop = std::max(0, activeRecord_ - (value - 1));
        for (int i = 0; i < drop; ++i)
            MoveBuffer(0, int(buffers_.size()) - 1);
        activeRecord_ -= drop;
        recordCount_ = std::min(recordCount_ - drop, value);
        CursorPosChanged();
    }
    // Every buffer behind the records in view is free; the first of them is the spare.
    SetBufListSize(value);
    bufferCount_ = value;
    GetNextRecords();
}

void TDataSet::UpdateBufferCount()
{
    if (!IsCursorOpen())
        return;
    int wanted = 1;
    for (TDataSource *source : dataSources_)
        for (TDataLink *link : source->dataLinks_)
            wanted = std::max(wanted, link->BufferCount());
    SetBufferCount(wanted);
}

void TDataSet::MoveBuffer(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    TRecordBuffer buffer = buffers_[size_t(curIndex)];
    buffers_.erase(buffers_.begin() + curIndex);
    buffers_.insert(buffers_.begin() + newIndex, buffer);
}

void TDataSet::ClearBuffers()
{
    recordCount_ = 0;
    activeRecord_ = 0;
    currentRecord_ = -1;
    bof_ = true;
    eof_ = true;
}

void TDataSet::ActivateBuffers()
{
    recordCount_ = 1;
    activeRecord_ = 0;
    currentRecord_ = 0;
    bof_ = false;
    eof_ = false;
}

void TDataSet::SetCurrentRecord(int index)
{
    if (currentRecord_ == index)
        return;
    if (!uniDirectional_) {
        TRecordBuffer buffer = buffers_[size_t(index)];
        switch (GetBookmarkFlag(buffer)) {
        case bfCurrent:
        case bfInserted:
            InternalSetToRecord(buffer);
            break;
        case bfBOF:
            InternalFirst();
            break;
        case bfEOF:
            InternalLast();
            break;
        }
    }
    currentRecord_ = index;
}

void TDataSet::UpdateCursorPos()
{
    if (recordCount_ > 0)
        SetCurrentRecord(activeRecord_);
}

bool TDataSet::GetNextRecord()
{
    TGetMode mode = gmNext;
    if (recordCount_ > 0) {
        SetCurrentRecord(recordCount_ - 1);
        // An inserted record that stands in front of the cursor's record: that one comes next.
        if (state_ == dsInsert && currentRecord_ == activeRecord_ &&
            GetBookmarkFlag(ActiveBuffer()) == bfCurrent)
            mode = gmCurrent;
    }
    if (GetRecord(buffers_[size_t(recordCount_)], mode, true) != grOK) {
        CursorPosChanged();
        return false;
    }
    if (recordCount_ == 0) {
        ActivateBuffers();
    } else if (recordCount_ < bufferCount_) {
        ++recordCount_;
    } else {
        MoveBuffer(0, recordCount_);
        if (activeRecord_ > 0)
            --activeRecord_;
    }
    currentRecord_ = recordCount_ - 1;
    return true;
}

bool TDataSet::GetPriorRecord()
{
    if (recordCount_ > 0)
        SetCurrentRecord(0);
    if (GetRecord(buffers_[size_t(recordCount_)], gmPrior, true) != grOK) {
        CursorPosChanged();
        return false;
    }
    if (recordCount_ == 0) {
        ActivateBuffers();
    } else {
        MoveBuffer(recordCount_, 0);
        if (recordCount_ < bufferCount_) {
            ++recordCount_;
            ++activeRecord_;
        } else if (activeRecord_ < recordCount_ - 1) {
            ++activeRecord_;
        }
    }
    currentRecord_ = 0;
    return true;
}

int TDataSet::GetNextRecords()
{
    int count = 0;
    while (recordCount_ < bufferCount_ && GetNextRecord())
        ++count;
    return count;
}

int TDataSet::GetPriorRecords()
{
    int count = 0;
    while (recordCount_ < bufferCount_ && GetPriorRecord())
        ++count;
    return count;
}

// --- navigation ----------------------------------------------------------------------------

bool TDataSet::IsEmpty() const
{
    return Active() && recordCount_ == 0 && state_ != dsInsert;
}

int TDataSet::RecordCount()
{
    return 0;
}

void TDataSet::First()
{
    MoveToEnd(false);
}

void TDataSet::Last()
{
    MoveToEnd(true);
}

void TDataSet::MoveToEnd(bool last)
{
    CheckBrowseMode();
    DoBeforeScroll();
    ClearBuffers();
    auto finish = [&] {
        (last ? eof_ : bof_) = true;
        DataEvent(deDataSetChange, 0);
    };
    try {
        if (last) {
            InternalLast();
            GetPriorRecords();
        } else {
            InternalFirst();
            GetNextRecords();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    DoAfterScroll();
}

int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    int result = 0;
    DoBeforeScroll();
    if (!((distance > 0 && !eof_) || (distance < 0 && !bof_)))
        return 0;
    bof_ = false;
    eof_ = false;
    int oldRecordCount = recordCount_;
    int scrollCount = 0;
    auto finish = [&] {
        if (recordCount_ != oldRecordCount)
            DataEvent(deDataSetChange, 0);
        else
            DataEvent(deDataSetScroll, scrollCount);
    };
    try {
        while (distance > 0) {
            if (activeRecord_ < recordCount_ - 1) {
                ++activeRecord_;
            } else {
                bool full = recordCount_ >= bufferCount_;
                if (!GetNextRecord()) {
                    eof_ = true;
                    break;
                }
                if (full)
                    --scrollCount;
                activeRecord_ = recordCount_ - 1;
            }
            --distance;
            ++result;
        }
        while (distance < 0) {
            if (activeRecord_ > 0) {
                --activeRecord_;
            } else {
                bool full = recordCount_ >= bufferCount_;
                if (!GetPriorRecord()) {
                    bof_ = true;
                    break;
                }
                if (full)
                    ++scrollCount;
                activeRecord_ = 0;
            }
            ++distance;
            --result;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    DoAfterScroll();
    return result;
}

void TDataSet::Resync(TResyncMode mode)
{
    if (mode.Contains(rmExact)) {
        CursorPosChanged();
        if (GetRecord(buffers_[size_t(recordCount_)], gmCurrent, true) != grOK)
            DatabaseError(DbText::RecordNotFound, this);
    } else if (GetRecord(buffers_[size_t(recordCount_)], gmCurrent, false) != grOK &&
               GetRecord(buffers_[size_t(recordCount_)], gmNext, false) != grOK &&
               GetRecord(buffers_[size_t(recordCount_)], gmPrior, false) != grOK) {
        ClearBuffers();
        DataEvent(deDataSetChange, 0);
        return;
    }
    int count = mode.Contains(rmCenter) ? (bufferCount_ - 1) / 2 : activeRecord_;
    MoveBuffer(recordCount_, 0);
    ActivateBuffers();
    try {
        while (count > 0 && GetPriorRecord())
            --count;
        GetNextRecords();
        GetPriorRecords();
    } catch (...) {
        DataEvent(deDataSetChange, 0);
        throw;
    }
    DataEvent(deDataSetChange, 0);
}

bool TDataSet::FindRecord(bool restart, bool goForward)
{
    (void)restart;
    (void)goForward;
    return false;
}

bool TDataSet::Locate(const String &, const Variant &, TLocateOptions)
{
    return false;
}

Variant TDataSet::Lookup(const String &, const Variant &, const String &)
{
    return Null;
}

// --- editing -------------------------------------------------------------------------------

void TDataSet::CheckOperation(Operation operation, const TDataSetErrorEvent &errorEvent)
{
    for (;;) {
        try {
            UpdateCursorPos();
            (this->*operation)();
            return;
        } catch (EDatabaseError &e) {
            TDataAction action = daFail;
            fire(errorEvent, this, e, action);
            if (action == daFail)
                throw;
            if (action == daAbort)
                Abort();
        }
    }
}

void TDataSet::Edit()
{
    if (IsEditState(state_))
        return;
    if (recordCount_ == 0) {
        Insert();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    DoBeforeEdit();
    CheckOperation(&TDataSet::InternalEdit, OnEditError);
    GetCalcFields(ActiveBuffer());
    SetState(dsEdit);
    DataEvent(deRecordChange, 0);
    DoAfterEdit();
}

void TDataSet::BeginInsertAppend()
{
    CheckBrowseMode();
    CheckCanModify();
    DoBeforeInsert();
    DoBeforeScroll();
}

void TDataSet::EndInsertAppend()
{
    SetState(dsInsert);
    try {
        DoOnNewRecord();
    } catch (...) {
        UpdateCursorPos();
        SetState(dsBrowse);
        Resync({});
        throw;
    }
    modified_ = false;
    DataEvent(deDataSetChange, 0);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Insert()
{
    BeginInsertAppend();
    TBookmark current = recordCount_ > 0 ? GetBookmark() : TBookmark();
    MoveBuffer(recordCount_, activeRecord_);
    TRecordBuffer buffer = ActiveBuffer();
    InitRecord(buffer);
    if (current.empty())
        SetBookmarkFlag(buffer, bfBOF);
    else
        SetBookmarkData(buffer, current.data());
    if (recordCount_ < bufferCount_)
        ++recordCount_;
    InternalInsert();
    EndInsertAppend();
}

void TDataSet::Append()
{
    BeginInsertAppend();
    ClearBuffers();
    TRecordBuffer buffer = buffers_[0];
    InitRecord(buffer);
    SetBookmarkFlag(buffer, bfEOF);
    recordCount_ = 1;
    bof_ = false;
    GetPriorRecords();
    InternalInsert();
    EndInsertAppend();
}

void TDataSet::InitRecord(TRecordBuffer buffer)
{
    InternalInitRecord(buffer);
    ClearCalcFields(buffer);
    SetBookmarkFlag(buffer, bfInserted);
}

void TDataSet::CheckRequiredFields()
{
    for (TField *field : fields_)
        if (field->Required() && !field->ReadOnly() && field->FieldKind() == fkData &&
            field->IsNull()) {
            field->FocusControl();
            DatabaseErrorFmt(DbText::FieldRequired, field->DisplayName());
        }
}

void TDataSet::Post()
{
    UpdateRecord();
    if (!IsEditState(state_))
        return;
    DataEvent(deCheckBrowseMode, 0);
    DoBeforePost();
    CheckOperation(&TDataSet::InternalPost, OnPostError);
    SetState(dsBrowse);
    Resync({});
    DoAfterPost();
}

void TDataSet::Cancel()
{
    if (!IsEditState(state_))
        return;
    DataEvent(deCheckBrowseMode, 0);
    DoBeforeCancel();
    bool scrollEvents = state_ == dsInsert;
    if (scrollEvents)
        DoBeforeScroll();
    UpdateCursorPos();
    InternalCancel();
    SetState(dsBrowse);
    Resync({});
    DoAfterCancel();
    if (scrollEvents)
        DoAfterScroll();
}

void TDataSet::Delete()
{
    CheckActive();
    if (state_ == dsInsert || state_ == dsSetKey) {
        Cancel();
        return;
    }
    if (recordCount_ == 0)
        DatabaseError(DbText::DataSetEmpty, this);
    DataEvent(deCheckBrowseMode, 0);
    DoBeforeDelete();
    DoBeforeScroll();
    CheckOperation(&TDataSet::InternalDelete, OnDeleteError);
    SetState(dsBrowse);
    Resync({});
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    UpdateCursorPos();
    InternalRefresh();
    Resync({});
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    DataEvent(deCheckBrowseMode, 0);
    switch (state_) {
    case dsEdit:
    case dsInsert:
        UpdateRecord();
        if (modified_)
            Post();
        else
            Cancel();
        break;
    case dsSetKey:
        Post();
        break;
    default:
        break;
    }
}

void TDataSet::UpdateRecord()
{
    if (!(IsEditState(state_) || state_ == dsSetKey || state_ == dsCalcFields ||
          state_ == dsFilter || state_ == dsNewValue))
        DatabaseError(DbText::NotEditing, this);
    DataEvent(deUpdateRecord, 0);
}

void TDataSet::SetFields(const std::vector<Variant> &values)
{
    for (size_t i = 0; i < values.size() && i < fields_.size(); ++i)
        if (!values[i].IsEmpty())
            fields_[i]->SetAsVariant(values[i]);
}

void TDataSet::ClearFields()
{
    if (!IsEditState(state_))
        DatabaseError(DbText::NotEditing, this);
    DataEvent(deCheckBrowseMode, 0);
    InternalInitRecord(ActiveBuffer());
    if (state_ != dsSetKey)
        GetCalcFields(ActiveBuffer());
    DataEvent(deRecordChange, 0);
}

void TDataSet::InsertRecord(const std::vector<Variant> &values)
{
    Insert();
    SetFields(values);
    Post();
}

void TDataSet::AppendRecord(const std::vector<Variant> &values)
{
    Append();
    SetFields(values);
    Post();
}

// --- bookmarks -----------------------------------------------------------------------------

TBookmark TDataSet::GetBookmark() const
{
    if (!Active() || BookmarkSize <= 0 || recordCount_ == 0)
        return {};
    if (GetBookmarkFlag(ActiveBuffer()) != bfCurrent)
        return {};
    TBookmark bookmark(static_cast<size_t>(BookmarkSize));
    GetBookmarkData(ActiveBuffer(), bookmark.data());
    return bookmark;
}

void TDataSet::GotoBookmark(const TBookmark &bookmark)
{
    if (bookmark.empty())
        return;
    CheckBrowseMode();
    DoBeforeScroll();
    InternalGotoBookmark(bookmark.data());
    Resync({rmExact, rmCenter});
    DoAfterScroll();
}

bool TDataSet::BookmarkValid(const TBookmark &)
{
    return false;
}

int TDataSet::CompareBookmarks(const TBookmark &, const TBookmark &)
{
    return 0;
}

std::unique_ptr<TStream> TDataSet::CreateBlobStream(TField *, TBlobStreamMode)
{
    return nullptr;
}

bool TDataSet::GetCurrentRecord(TRecordBuffer)
{
    return false;
}

// --- calculated fields ---------------------------------------------------------------------

bool TDataSet::ReadCalcField(const char *calcArea, const TField *field, void *buffer)
{
    const char *place = calcArea + field->Offset();
    if (!place[0])
        return false;
    if (buffer)
        std::memcpy(buffer, place + 1, size_t(field->DataSize()));
    return true;
}

void TDataSet::WriteCalcField(char *calcArea, const TField *field, const void *buffer)
{
    char *place = calcArea + field->Offset();
    place[0] = buffer ? 1 : 0;
    if (buffer)
        std::memcpy(place + 1, buffer, size_t(field->DataSize()));
    else
        std::memset(place + 1, 0, size_t(field->DataSize()));
}

void TDataSet::GetCalcFields(TRecordBuffer buffer)
{
    if (!HasCalcFields())
        return;
    TempState temp(state_, dsCalcFields);
    calcBuffer_ = buffer;
    ClearCalcFields(buffer);
    CalculateFields(buffer);
}

void TDataSet::CalculateFields(TRecordBuffer buffer)
{
    calcBuffer_ = buffer;
    for (TField *field : fields_)
        if (field->FieldKind() == fkLookup)
            field->CalcLookupValue();
    DoOnCalcFields();
}

void TDataSet::UpdateCalcFields()
{
    if (autoCalcFields_ && (state_ == dsEdit || state_ == dsInsert || state_ == dsBrowse))
        GetCalcFields(ActiveBuffer());
}

Variant TDataSet::GetStateFieldValue(TDataSetState state, const TField *field)
{
    if (field->FieldKind() != fkData && field->FieldKind() != fkInternalCalc)
        return Null;
    TempState temp(state_, state);
    return field->AsVariant();
}

void TDataSet::SetStateFieldValue(TDataSetState state, TField *field, const Variant &value)
{
    TempState temp(state_, state);
    field->SetAsVariant(value);
}

// --- fields --------------------------------------------------------------------------------

void TDataSet::AddField(TField *field)
{
    fields_.push_back(field);
    field->dataSet_ = this;
    DataEvent(deFieldListChange, 0);
}

void TDataSet::RemoveField(TField *field)
{
    fields_.erase(std::remove(fields_.begin(), fields_.end(), field), fields_.end());
    field->dataSet_ = nullptr;
    if (!IsDestroying())
        DataEvent(deFieldListChange, 0);
}

void TDataSet::MoveField(TField *field, int index)
{
    auto it = std::find(fields_.begin(), fields_.end(), field);
    if (it == fields_.end())
        return;
    fields_.erase(it);
    index = std::clamp(index, 0, int(fields_.size()));
    fields_.insert(fields_.begin() + index, field);
    DataEvent(deLayoutChange, 0);
}

TField *TDataSet::Fields(int index) const
{
    if (index < 0 || index >= int(fields_.size()))
        DatabaseError(DbText::FieldIndexError, this);
    return fields_[size_t(index)];
}

TField *TDataSet::FindField(const String &fieldName) const
{
    for (TField *field : fields_)
        if (AnsiSameText(field->FieldName(), fieldName))
            return field;
    return nullptr;
}

TField *TDataSet::FieldByName(const String &fieldName) const
{
    TField *field = FindField(fieldName);
    if (!field)
        DatabaseErrorFmt(DbText::FieldNotFound, fieldName, this);
    return field;
}

TField *TDataSet::FieldByNumber(int fieldNo) const
{
    for (TField *field : fields_)
        if (field->FieldNo() == fieldNo)
            return field;
    return nullptr;
}

std::vector<TField *> TDataSet::GetFieldList(const String &fieldNames) const
{
    std::vector<TField *> list;
    for (const String &name : SplitFieldNames(fieldNames))
        list.push_back(FieldByName(name));
    return list;
}

std::vector<String> TDataSet::GetFieldNames() const
{
    std::vector<String> names;
    for (TField *field : fields_)
        names.push_back(field->FieldName());
    return names;
}

Variant TDataSet::FieldValues(const String &fieldNames) const
{
    std::vector<TField *> list = GetFieldList(fieldNames);
    if (list.size() == 1)
        return list[0]->AsVariant();
    std::vector<Variant> values;
    for (TField *field : list)
        values.push_back(field->AsVariant());
    return VarArrayOf(std::move(values));
}

void TDataSet::SetFieldValues(const String &fieldNames, const Variant &value)
{
    std::vector<TField *> list = GetFieldList(fieldNames);
    if (list.size() == 1 && !value.IsArray()) {
        list[0]->SetAsVariant(value);
        return;
    }
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->SetAsVariant(value[int(i)]);
}

void TDataSet::CreateFields()
{
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const TFieldDef &def = fieldDefs_[i];
        if (TField *field = def.CreateField(this))
            field->SetDataSet(this);
    }
}

void TDataSet::DestroyFields()
{
    if (!defaultFields_)
        return;
    std::vector<TField *> doomed = fields_;
    for (TField *field : doomed)
        if (field->Owner() == this)
            delete field;
}

void TDataSet::BindFields(bool binding)
{
    calcFieldsSize_ = 0;
    for (TField *field : fields_) {
        if (!binding) {
            if (field->FieldKind() == fkData)
                field->fieldNo_ = 0;
            continue;
        }
        if (field->FieldKind() == fkData || field->FieldKind() == fkInternalCalc) {
            TFieldDef *def = fieldDefs_.FindDef(field->FieldName());
            if (!def) {
                if (field->FieldKind() == fkData)
                    DatabaseErrorFmt(DbText::FieldNotFound, field->DisplayName(), this);
                continue;
            }
            if (def->DataType != field->DataType() &&
                !(def->DataType == ftMemo && field->IsBlob()) &&
                !(def->DataType == ftBlob && field->IsBlob()))
                DatabaseError(Format(DbText::FieldTypeMismatch,
                                     {field->DisplayName(), FieldTypeName(field->DataType()),
                                      FieldTypeName(def->DataType)}),
                              this);
            field->fieldNo_ = def->FieldNo;
        } else {
            field->fieldNo_ = -1;
            field->offset_ = calcFieldsSize_;
            calcFieldsSize_ += field->DataSize() + 1;
        }
    }
}
