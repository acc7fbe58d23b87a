// The data set's write path: every change goes through the row buffer, which applies a row at
// once or (with cached updates) later through ApplyRow; the update object or OnUpdateRecord
// writes it, and OnUpdateError decides what a failure does.

#include "dataaccess/OciDataSet.h"

#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciMessages.h"
#include "dataaccess/OciShowException.h"
#include "dataaccess/OciUtils.h"
#include "platform/db/fields.h"

namespace {

// Bit 0 of the row's flag byte. The other bits have to be kept when it changes: clearing it in 5
// gives 4, setting it in 4 gives 5.
constexpr std::uint8_t RowLockedFlag = 1;

// The update actions that OnUpdateRecord and OnUpdateError see are the first apply actions.
static_assert(int(uaFail) == int(aaFail) && int(uaAbort) == int(aaAbort) && int(uaSkip) == int(aaSkip) &&
              int(uaRetry) == int(aaRetry) && int(uaApplied) == int(aaApplied));

// Picks out the long, LOB and file types, which RecordsEqual leaves out of its comparison.
bool isLongOrLob(TOCIVarDataType type)
{
    return type == otLong || type == otLongRaw || type == otCLOB || type == otBLOB || type == otCFile ||
           type == otBFile;
}

}  // namespace

// Writes the cursor's current row according to its state. Updates and deletes lock the row first,
// inserts have nothing to lock, and any other state leaves the action as the caller passed it.
void TOCIDataSet::ApplyRow(TOCICursor *, TOCIApplyAction &action)
{
    // The write itself starts from fail again: the lock's outcome must not pass for it.
    const auto lockThen = [&](TOCISQLKind kind) {
        DoUpdateRecord(skLock, {}, action);
        // Any outcome of the lock except applied, such as skip or retry, goes back to the caller
        // unchanged and the write is not attempted.
        if (action != aaApplied)
            return;
        action = aaFail;
        DoUpdateRecord(kind, {}, action);
    };
    switch (FCursor->GetRowState()) {
    case rsNewInserted: DoUpdateRecord(skInsert, {}, action); break;
    case rsNewUpdated: lockThen(skUpdate); break;
    case rsNewDeleted: lockThen(skDelete); break;
    default: break;
    }
}

void TOCIDataSet::DoUpdateRecord(TOCISQLKind kind, TOCIApplyOptions options, TOCIApplyAction &action)
{
    // Remembered for DoUpdateError, which passes it to OnUpdateError. After a failed lock the
    // handler therefore sees skLock, not the update or delete that was to follow.
    FUpdateKind = kind;
    // The event takes precedence: once it is assigned the update object is not executed, and the
    // handler's result alone sets the action. With neither of them the action stays unchanged.
    if (FOnUpdateRecord) {
        auto result = TOCIUpdateAction(action);
        FOnUpdateRecord(this, kind, result);
        action = TOCIApplyAction(result);
    } else if (TOCIUpdateObject *updateObject = UpdateObjectInForce()) {
        action = aaApplied;
        updateObject->Execute(kind, options);
    }
}

// Turns an exception into an action. Without a handler, or for an exception that is not an
// EDatabaseError, the result is aaFailCancel, on which ExecuteUpdate rethrows the original
// exception.
void TOCIDataSet::DoUpdateError(std::exception &e, TOCIApplyAction &action)
{
    auto *error = dynamic_cast<EDatabaseError *>(&e);
    if (!error || !FOnUpdateError) {
        action = aaFailCancel;
        return;
    }
    auto result = TOCIUpdateAction(action);
    try {
        FOnUpdateError(this, *error, FUpdateKind, result);
        action = TOCIApplyAction(result);
    } catch (const Exception &handlerError) {
        // An exception raised by the handler itself is shown here and goes no further; the update
        // then counts as failed.
        ShowOCIException(handlerError);
        action = aaFail;
    }
}

// Runs one update until its action is something other than retry. Applied and skip return
// normally, abort and fail raise, and fail-cancel lets the original exception through.
void TOCIDataSet::ExecuteUpdate(TOCISQLKind kind, TOCIApplyOptions options)
{
    TOCIApplyAction action = aaFail;
    do {
        // Each pass starts from fail again. If a retry were carried over and DoUpdateRecord found
        // neither handler nor update object to change it, the loop would never end.
        action = aaFail;
        try {
            DoUpdateRecord(kind, options, action);
        } catch (std::exception &e) {
            DoUpdateError(e, action);
            if (action == aaFailCancel)
                throw;
        }
    } while (action == aaRetry);
    if (action == aaAbort)
        Abort();
    if (action == aaFail)
        RaiseDBError(SNOE57, this);
}

// Guards the setters below, so that changes already made are not written by a different handler or
// object than the one in force when they began. Loading and destruction are exempt.
void TOCIDataSet::CheckNoPendingUpdates()
{
    if (IsLoading() || IsDestroying())
        return;
    // With cached updates, what counts is rows waiting to be applied, even while browsing; without
    // them, it is a record being edited or inserted.
    if (FCachedUpdates ? UpdatesPending() : (State() == dsEdit || State() == dsInsert))
        RaiseDBError(SNOE140, this);
}

void TOCIDataSet::SetOnUpdateRecord(const TOCIUpdateRecordEvent &value)
{
    CheckNoPendingUpdates();
    FOnUpdateRecord = value;
}

void TOCIDataSet::SetOnUpdateError(const TOCIUpdateErrorEvent &value)
{
    CheckNoPendingUpdates();
    FOnUpdateError = value;
}

// Replaces the external update object and keeps both sides of the link in step. Passing null or
// the query's own object leaves FUpdateObject null.
void TOCIDataSet::SetUpdateObject(TOCIUpdateObject *value)
{
    CheckNoPendingUpdates();
    TOCIUpdateObject *inForce = UpdateObjectInForce();
    if (value == inForce)
        return;
    // Any other update object that serves this data set is the query's own one.
    const bool internal = value && value->DataSet() == this && value != FUpdateObject;
    if (inForce)
        inForce->ResetSQL();
    // An update object serves one data set at a time, so its present one gives it up first. That
    // call makes its own pending-updates check and can raise, before FUpdateObject here has
    // changed.
    if (value && !internal && value->DataSet())
        value->DataSet()->SetUpdateObject(nullptr);
    if (FUpdateObject) {
        // The back link is cleared only if it still points here; an object already linked to
        // another data set keeps that link.
        if (FUpdateObject->DataSet() == this)
            FUpdateObject->SetDataSet(nullptr);
        FUpdateObject->RemoveFreeNotification(this);
    }
    FUpdateObject = nullptr;
    if (value && !internal) {
        FUpdateObject = value;
        value->SetDataSet(this);
        // Asks to be told when the object is freed, since it is not owned here.
        // RemoveFreeNotification above is the counterpart when the object is replaced.
        value->FreeNotification(this);
    }
}

// Reads the mode from the update object in force, with upWhereKeyOnly as the answer when there is
// none. The setter does nothing in that case, so a mode set then is not remembered.
TUpdateMode TOCIDataSet::UpdateMode()
{
    TOCIUpdateObject *updateObject = UpdateObjectInForce();
    return updateObject ? updateObject->UpdateMode() : upWhereKeyOnly;
}

void TOCIDataSet::SetUpdateMode(TUpdateMode value)
{
    if (TOCIUpdateObject *updateObject = UpdateObjectInForce())
        updateObject->SetUpdateMode(value);
}

bool TOCIDataSet::RowLocked()
{
    // The empty test is skipped while updates are being applied. Otherwise an empty data set has
    // no row whose flag could be read.
    if (!FCursor || !FCursor->GetActive() || (!IsApplyingUpdates() && IsEmpty()))
        return false;
    const TOCIRowPos row = lockRow();
    return row.Block >= 0 && (FCursor->GetRowFlag(&row) & RowLockedFlag);
}

void TOCIDataSet::SetRowLocked(bool value)
{
    if (!FCursor || !FCursor->GetActive() || (!IsApplyingUpdates() && IsEmpty()))
        return;
    const TOCIRowPos row = lockRow();
    // A negative block means there is no row, and nothing is set.
    if (row.Block < 0)
        return;
    const std::uint8_t flag = FCursor->GetRowFlag(&row);
    FCursor->SetRowFlag(&row, value ? flag | RowLockedFlag : flag & ~RowLockedFlag);
}

// Compares the data fields of this record with the fields of the same name in the other data set.
// A field without a counterpart is ignored, so two records with no names in common count as equal.
bool TOCIDataSet::RecordsEqual(TDataSet *other, TDataSetState mine, TDataSetState theirs)
{
    // The state chooses which version of a field is read: old, new, or, for any other state, the
    // current value. This lets one record's old values be compared with another's current ones.
    const auto valueIn = [](TField *field, TDataSetState state) {
        return state == dsOldValue ? field->OldValue() : state == dsNewValue ? field->NewValue() : field->AsVariant();
    };
    for (int i = 0; i < FieldCount(); ++i) {
        TField *field = Fields(i);
        if (field->FieldKind() != fkData || field->FieldNo() <= 0 || isLongOrLob(GetFieldODataType(field->FieldNo())))
            continue;
        TField *counterpart = other->FindField(field->FieldName());
        if (counterpart && !VariantsEqual(valueIn(field, mine), valueIn(counterpart, theirs)))
            return false;
    }
    return true;
}
