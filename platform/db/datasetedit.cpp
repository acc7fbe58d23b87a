// TDataSet: edit, insert, post, cancel and delete with their events and error actions.
#include "platform/db/dataset.h"

#include "platform/db/fields.h"

namespace {
// Leaves out dsSetKey, which the callers that accept it test for separately.
bool IsEditState(TDataSetState state) { return state == dsEdit || state == dsInsert; }
}  // namespace

// --- editing -------------------------------------------------------------------------------

void TDataSet::CheckOperation(Operation operation, const TDataSetErrorEvent &errorEvent)
{
    for (;;) {
        try {
            // Repeated for every attempt, because a failed operation or the error handler may have
            // moved the cursor.
            UpdateCursorPos();
            (this->*operation)();
            return;
        } catch (EDatabaseError &e) {
            // Failing is the default, so the error is passed on unless a handler chooses
            // otherwise. An action other than daFail and daAbort runs the operation again.
            // Exceptions that are not EDatabaseError skip the handler altogether.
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
    // With no record to edit, editing starts a new one. A closed data set is refused by
    // CheckBrowseMode.
    if (recordCount_ == 0) {
        Insert();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    DoBeforeEdit();
    // The state changes only after this succeeds, so a refused edit leaves the data set browsing.
    CheckOperation(&TDataSet::InternalEdit, OnEditError);
    GetCalcFields(ActiveBuffer());
    SetState(dsEdit);
    DataEvent(deRecordChange, 0);
    DoAfterEdit();
}

void TDataSet::BeginInsertAppend()
{
    // The pending row is posted or cancelled first. If that or the read-only check raises, no
    // insert event has fired.
    CheckBrowseMode();
    CheckCanModify();
    DoBeforeInsert();
    DoBeforeScroll();
}

void TDataSet::EndInsertAppend()
{
    // Entered before OnNewRecord, so that its handler can assign default values.
    SetState(dsInsert);
    try {
        DoOnNewRecord();
    } catch (...) {
        // A handler that raises undoes the insert: the data set is back in browse before the
        // exception goes on.
        UpdateCursorPos();
        SetState(dsBrowse);
        Resync({});
        throw;
    }
    // Defaults set in OnNewRecord do not count as changes. CheckBrowseMode therefore cancels an
    // untouched new row instead of posting it.
    modified_ = false;
    DataEvent(deDataSetChange, 0);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Insert()
{
    BeginInsertAppend();
    // Taken before the buffers move, while the active buffer still holds the current record.
    TBookmark current = recordCount_ > 0 ? GetBookmark() : TBookmark();
    // Brings the spare buffer to the active place: with 3 records and the second one active,
    // buffer 3 moves to index 1.
    MoveBuffer(recordCount_, activeRecord_);
    TRecordBuffer buffer = ActiveBuffer();
    InitRecord(buffer);
    // The new row borrows the bookmark of the record it is inserted at. In an empty data set it is
    // marked bfBOF instead, replacing the flag InitRecord set.
    if (current.empty())
        SetBookmarkFlag(buffer, bfBOF);
    else
        SetBookmarkData(buffer, current.data());
    // In a full window the count stays: with 5 of 5 in use, the slot at index 5 becomes the spare
    // again.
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
    // The new row counts as the only one in the window before GetPriorRecords fetches the records
    // that precede it.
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
        if (field->Required() && !field->ReadOnly() && field->FieldKind() == fkData && field->IsNull()) {
            // Fields are checked in list order. The first one that fails gets the focus before the
            // error is raised.
            field->FocusControl();
            DatabaseErrorFmt(DbText::FieldRequired, field->DisplayName());
        }
}

void TDataSet::Post()
{
    UpdateRecord();
    if (!IsEditState(state_))
        return;
    // What a control computes or checks on being left belongs in the row however it is saved:
    // the control the focus is in runs its exit first. An exit that saves the row itself (and
    // may start the next one) has done the post.
    const int edits = edits_;
    DataEvent(deExitControl, 0);
    // If edits_ was 4 and the exit posted the row and began another, it is now 5. Returning here
    // keeps the new row from being posted at once.
    if (edits != edits_ || !IsEditState(state_))
        return;
    DataEvent(deCheckBrowseMode, 0);
    DoBeforePost();
    CheckOperation(&TDataSet::InternalPost, OnPostError);
    // Reached only when the write succeeded. After a failure the row stays in edit or insert with
    // its values.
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
    // Remembered now, because the state is already dsBrowse when AfterScroll is due.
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
    // Deleting a row still being inserted just cancels it, without the delete events.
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
        // Must precede the test of modified_: text still held in a control marks the row as
        // modified only once it is written to its field.
        UpdateRecord();
        if (modified_)
            Post();
        else
            Cancel();
        break;
    case dsSetKey: Post(); break;
    default: break;
    }
}

void TDataSet::UpdateRecord()
{
    if (!(IsEditState(state_) || state_ == dsSetKey || state_ == dsCalcFields || state_ == dsFilter ||
          state_ == dsNewValue))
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
    // Calls InternalInitRecord rather than InitRecord, so this method does not itself mark the row
    // as bfInserted.
    InternalInitRecord(ActiveBuffer());
    if (state_ != dsSetKey)
        GetCalcFields(ActiveBuffer());
    DataEvent(deRecordChange, 0);
}

void TDataSet::InsertRecord(const std::vector<Variant> &values)
{
    // If an assignment or the post raises, the data set remains in insert with the new row
    // pending.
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
