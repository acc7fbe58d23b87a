// TDataSet: construction, opening and closing, states and data events, fields and calculated
// fields. Navigation is in datasetnav.cpp, editing in datasetedit.cpp.
#include "platform/db/dataset.h"

#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"

#include <algorithm>
#include <cstring>

namespace {
// Undoes a temporary state also when an exception escapes.
class TempState {
public:
    // Writes the state straight into the data set's field instead of going through SetState, so no
    // event goes out and modified_ keeps its value. Nested guards unwind in reverse order, each
    // putting back the state it found.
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
    // Set directly, because SetState would send deUpdateState to sources that are about to be
    // detached.
    state_ = dsInactive;
    // Sources forget this data set without calling back into it.
    for (TDataSource *source : dataSources_) {
        source->dataSet_ = nullptr;
        source->RemoveFreeNotification(this);
        source->UpdateState();
    }
    dataSources_.clear();
    // Must run before fields_ is emptied, since it finds the default fields to delete in that
    // list.
    DestroyFields();
    // Fields still listed here live on after the data set, so their back pointer has to be
    // cleared.
    for (TField *field : fields_)
        field->dataSet_ = nullptr;
    fields_.clear();
}

// --- opening and closing -------------------------------------------------------------------

void TDataSet::SetActive(bool value)
{
    if (IsLoading()) {
        // Opened once the owner has finished loading.
        streamedActive_ = value;
        return;
    }
    // Opening an open data set or closing a closed one does nothing and fires no events.
    if (Active() == value)
        return;
    if (value) {
        // Stands outside the try block: a handler that raises here stops the open before there is
        // a cursor to undo.
        DoBeforeOpen();
        try {
            OpenCursor(false);
        } catch (...) {
            // The descendant's InternalClose also undoes a half-done InternalOpen.
            CloseCursor();
            // The state is still dsInactive at this point, because only OpenCursorComplete moves
            // it to dsBrowse. After a failed open Active() is therefore false.
            throw;
        }
        // An exception from AfterOpen or AfterScroll does not pass through the handler above, so
        // the data set stays open.
        OpenCursorComplete();
    } else {
        // A BeforeClose handler that raises leaves the data set open, as nothing has been changed
        // yet. During destruction both close events are skipped.
        if (!IsDestroying())
            DoBeforeClose();
        // Sources hear of the close before CloseCursor releases the record buffers, and they
        // already find Active() false.
        SetState(dsInactive);
        CloseCursor();
        if (!IsDestroying())
            DoAfterClose();
    }
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    // The base call has to come first: while IsLoading() still holds, SetActive would only store
    // the request again. The flag is cleared before opening, so a failed open leaves no request
    // behind.
    if (streamedActive_) {
        streamedActive_ = false;
        SetActive(true);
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
    // An information query fills the field definitions only. No buffers are allocated, and the
    // state and internalOpenComplete_ stay as they are.
    if (infoQuery) {
        InternalInitFieldDefs();
        return;
    }
    // Decided before InternalOpen, which may create fields itself. Afterwards the list would no
    // longer be empty, and default fields would pass for ones that were there beforehand;
    // DestroyFields would then keep them.
    defaultFields_ = fields_.empty();
    InternalOpen();
    internalOpenComplete_ = true;
    UpdateBufferCount();
    bof_ = true;
}

void TDataSet::CloseCursor()
{
    internalOpenComplete_ = false;
    // May point at one of the record buffers released just below.
    calcBuffer_ = nullptr;
    ClearBuffers();
    SetBufListSize(0);
    bufferCount_ = 0;
    InternalClose();
    // Reset only after InternalClose, because DestroyFields does nothing once this flag is false.
    defaultFields_ = false;
}

// An open cursor is read and left open. Otherwise the cursor is opened for information and closed
// again whether or not that succeeds. No open or close events fire, and the state does not change.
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
    // Post compares this counter before and after the focused control's exit, to notice that
    // another row has been started meanwhile.
    if (value == dsEdit || value == dsInsert)
        ++edits_;
    state_ = value;
    // Each real change of state starts unmodified. Setting the same state again returns above and
    // keeps the flag.
    modified_ = false;
    DataEvent(deUpdateState, 0);
}

// Raising disableCount_ keeps events from the sources while the state is borrowed. Unlike
// DisableControls, this records neither the state nor an event to replay. Pass the returned state
// to RestoreState, one call for each SetTempState.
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
    // Done even while controls are disabled: the modified flag, calculated fields and field
    // definitions must stay correct when no source is listening. For deFieldChange, info carries
    // the field pointer.
    if (event == deFieldChange)
        fieldChanged(reinterpret_cast<TField *>(info));
    else if (event == dePropertyChange)
        fieldDefs_.SetUpdated(false);
    if (disableCount_ == 0) {
        if (!dataSources_.empty())
            tellSources(event, info);
    } else if ((event == deUpdateState && state_ == dsInactive) || event == deLayoutChange ||
               event == deFieldListChange) {
        // Events are dropped while disabled, but a close, a layout change or a changed field list
        // is remembered as the stronger event for EnableControls to send.
        enableEvent_ = deLayoutChange;
    }
}

void TDataSet::fieldChanged(TField *field)
{
    // Changes to calculated and lookup fields do not make the row count as modified, so they alone
    // do not cause it to be posted.
    if (field->FieldKind() == fkData || field->FieldKind() == fkInternalCalc)
        modified_ = true;
    // Recalculated before Change, so that whatever reacts to the change reads current calculated
    // values.
    UpdateCalcFields();
    field->Change();
}

void TDataSet::tellSources(TDataEvent event, intptr_t info)
{
    // A source may leave the list while it is told (a data set switched at run time): the
    // sources are told from a copy, each if still listed. Events come for every row read, and
    // a data set has few sources: the copy stays on the stack.
    constexpr size_t fewSources = 8;
    TDataSource *few[fewSources];
    std::vector<TDataSource *> many;
    TDataSource **sources = few;
    const size_t count = dataSources_.size();
    // With 3 sources the stack array is used; with 9 the vector takes the copy.
    if (count > fewSources) {
        many = dataSources_;
        sources = many.data();
    } else {
        std::copy(dataSources_.begin(), dataSources_.end(), few);
    }
    // The count is fixed at the start: a source added during the loop does not get this event, and
    // one removed before its turn is skipped.
    for (size_t i = 0; i < count; ++i)
        if (std::find(dataSources_.begin(), dataSources_.end(), sources[i]) != dataSources_.end())
            sources[i]->DataEvent(event, info);
}

void TDataSet::DisableControls()
{
    // Only the outermost call takes the snapshot. Nested calls just count, so two disables need
    // two enables.
    if (disableCount_ == 0) {
        disableState_ = state_;
        enableEvent_ = deDataSetChange;
    }
    ++disableCount_;
}

void TDataSet::EnableControls()
{
    // A call without a matching DisableControls is ignored, which keeps the count from going
    // negative.
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0) {
        // Fields rebuilt while the controls were off (a reopen) are taken up before the links
        // hear of a new state: a field link asks its field whether it may edit, and the old one
        // is freed.
        const bool bothActive = disableState_ != dsInactive && state_ != dsInactive;
        const bool layoutFirst = bothActive && enableEvent_ == deLayoutChange;
        if (layoutFirst)
            DataEvent(deLayoutChange, 0);
        // Disabled in dsBrowse, then closed and reopened: the state is equal again, so only
        // deLayoutChange is sent. Closed and left closed: only deUpdateState. Moved from dsBrowse
        // to dsEdit: deUpdateState, then the remembered event.
        if (disableState_ != state_)
            DataEvent(deUpdateState, 0);
        if (bothActive && !layoutFirst)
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
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), source), dataSources_.end());
    // Told directly, since the source is no longer in the list that tellSources goes through. This
    // also reaches it while controls are disabled.
    source->DataEvent(deUpdateState, 0);
    UpdateBufferCount();
}

bool TDataSet::IsLinkedTo(const TDataSource *dataSource) const { return dataSource && dataSource->IsLinkedTo(this); }

bool TDataSet::GetFieldText(TField *field, String &text) { return field->codePageText(text); }

// --- calculated fields ---------------------------------------------------------------------

bool TDataSet::ReadCalcField(const char *calcArea, const TField *field, void *buffer)
{
    // A calculated field occupies one flag byte, zero for null, followed by DataSize() bytes of
    // value. With a null buffer the call only reports whether there is a value.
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
    // A null buffer stores null and also zeroes the value bytes, so no old value remains behind
    // the flag.
    place[0] = buffer ? 1 : 0;
    if (buffer)
        field->StoreData(place + 1, buffer);
    else
        std::memset(place + 1, 0, size_t(field->DataSize()));
}

void TDataSet::GetCalcFields(TRecordBuffer buffer)
{
    if (!HasCalcFields())
        return;
    // While this guard lives, field access goes to the calculation buffer. The previous state
    // returns even if a handler raises.
    TempState temp(state_, dsCalcFields);
    calcBuffer_ = buffer;
    ClearCalcFields(buffer);
    CalculateFields(buffer);
}

void TDataSet::CalculateFields(TRecordBuffer buffer)
{
    calcBuffer_ = buffer;
    // Lookup fields are filled first, so an OnCalcFields handler can use their values.
    for (TField *field : fields_)
        if (field->FieldKind() == fkLookup)
            field->CalcLookupValue();
    DoOnCalcFields();
}

void TDataSet::UpdateCalcFields()
{
    // In dsCalcFields this does nothing, so a field change reported during a calculation does not
    // start another one.
    if (autoCalcFields_ && (state_ == dsEdit || state_ == dsInsert || state_ == dsBrowse))
        GetCalcFields(ActiveBuffer());
}

Variant TDataSet::GetStateFieldValue(TDataSetState state, const TField *field)
{
    // Calculated and lookup fields have no separate value for each state, so Null is returned
    // without switching.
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
    // While the data set is being destroyed, sources are not told about each field that goes.
    if (!IsDestroying())
        DataEvent(deFieldListChange, 0);
}

void TDataSet::MoveField(TField *field, int index)
{
    auto it = std::find(fields_.begin(), fields_.end(), field);
    if (it == fields_.end())
        return;
    fields_.erase(it);
    // Clamped after the removal, when the list is one shorter: of 4 fields 3 remain, so index 10
    // becomes 3 and the field goes last.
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
    // Every name is resolved before the first assignment, so an unknown name raises with no field
    // changed.
    std::vector<TField *> list = GetFieldList(fieldNames);
    if (list.size() == 1 && !value.IsArray()) {
        list[0]->SetAsVariant(value);
        return;
    }
    // Names and elements pair by position, and surplus elements are ignored. A single name given
    // an array takes element 0.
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

// Removes only fields that an open created and this data set owns. The loop runs over a copy
// because RemoveField erases from fields_.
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
    // Counted afresh on each call. After unbinding it stays 0, so HasCalcFields() is false.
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
                // An internally calculated field may lack a definition and then keeps its number;
                // a data field may not.
                continue;
            }
            // Types must match exactly, except that any blob field may stand on a memo or blob
            // column.
            if (def->DataType != field->DataType() && !(def->DataType == ftMemo && field->IsBlob()) &&
                !(def->DataType == ftBlob && field->IsBlob()))
                DatabaseError(Format(DbText::FieldTypeMismatch, {field->DisplayName(), FieldTypeName(field->DataType()),
                                                                 FieldTypeName(def->DataType)}),
                              this);
            field->fieldNo_ = def->FieldNo;
        } else {
            field->fieldNo_ = -1;
            // Places are handed out in list order, each with a byte for the null flag. Fields of 4
            // and 8 bytes get offsets 0 and 5, and the area is 14 bytes long.
            field->offset_ = calcFieldsSize_;
            calcFieldsSize_ += field->DataSize() + 1;
        }
    }
}
