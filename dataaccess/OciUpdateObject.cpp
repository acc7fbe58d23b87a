/*
 * Ties an update object to its data set and runs one kind of statement at a time for the current
 * row. Execute stores the options, asks CanGenerate, checks the lock mark, calls Apply and then
 * moves the mark. A free notification clears the pointer when the data set is destroyed first.
 */
#include "dataaccess/OciUpdateObject.h"

#include "dataaccess/OciDataSet.h"

TOCIUpdateObject::TOCIUpdateObject(TComponent *AOwner) : TComponent(AOwner) {}

// The data set hears of the destruction through its free notification and forgets this object.
TOCIUpdateObject::~TOCIUpdateObject() { SetDataSet(nullptr); }

void TOCIUpdateObject::SetDataSet(TOCIDataSet *value)
{
    if (value == FDataSet)
        return;
    if (FDataSet)
        FDataSet->RemoveFreeNotification(this);
    FDataSet = value;
    if (FDataSet)
        FDataSet->FreeNotification(this);
}

void TOCIUpdateObject::SetUpdateMode(TUpdateMode value)
{
    if (value == FUpdateMode)
        return;
    CheckNoPendingUpdates();
    ChangeUpdateMode(value);
}

void TOCIUpdateObject::CheckNoPendingUpdates()
{
    if (FDataSet)
        FDataSet->CheckNoPendingUpdates();
}

void TOCIUpdateObject::Notification(TComponent *AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FDataSet)
        FDataSet = nullptr;
}

void TOCIUpdateObject::Execute(TOCISQLKind kind, TOCIApplyOptions options)
{
    // CanGenerate and Apply can read the options, so they are stored before either runs.
    FOptions = options;
    if (!CanGenerate(kind))
        return;
    if ((kind == skLock && FDataSet->RowLocked()) || (kind == skUnlock && !FDataSet->RowLocked()))
        return;
    // If Apply throws, the lock mark keeps its old value.
    Apply(kind);
    if (kind == skLock)
        FDataSet->SetRowLocked(true);
    else if (kind == skUnlock)
        FDataSet->SetRowLocked(false);
}
