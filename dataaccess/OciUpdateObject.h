#pragma once
// The base of a data set's update objects: the data set hands it one kind of statement at a
// time for its current row (lock, unlock, update, insert, delete, refresh) with the options of
// the call; the object decides whether it has something to run and keeps the row's lock mark.

#include "platform/core/object.h"
#include "platform/db/dbcommon.h"

class TOCIDataSet;

enum TOCISQLKind { skLock, skUnlock, skUpdate, skInsert, skDelete, skRefresh };
using TOCISQLKinds = TEnumSet<TOCISQLKind>;

// fail, abort, skip, retry, applied; the row buffer's apply loop knows one value more, "no
// handler" (aaFailCancel), that cancels the row's change before the error is raised again.
enum TOCIUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };

enum TOCIApplyOption {
    uoOnEdit,    // the call comes from Edit, Post, Cancel or Delete rather than from writing a row
    uoSave,      // at unlock: commit rather than roll back
    uoLobOnly,   // a refresh reads only the LOB columns
    uoNoRefresh  // no LOB refresh after an unlock
};
using TOCIApplyOptions = TEnumSet<TOCIApplyOption>;

class TOCIUpdateObject : public TComponent {
public:
    explicit TOCIUpdateObject(TComponent *AOwner = nullptr);
    ~TOCIUpdateObject() override;

    TOCIDataSet *DataSet() const { return FDataSet; }
    // Only the data set's UpdateObject setter calls this.
    void SetDataSet(TOCIDataSet *value);
    TUpdateMode UpdateMode() const { return FUpdateMode; }
    void SetUpdateMode(TUpdateMode value);
    TOCIApplyOptions Options() const { return FOptions; }

    // Runs one kind for the data set's current row unless there is nothing to run or the
    // row's lock mark says the lock or unlock is done already.
    void Execute(TOCISQLKind kind, TOCIApplyOptions options);

    virtual bool CanGenerate(TOCISQLKind kind) = 0;
    virtual void ChangeUpdateMode(TUpdateMode value) { FUpdateMode = value; }
    virtual void Apply(TOCISQLKind kind) = 0;
    virtual void ResetSQL() = 0;

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;
    // NOE140 while the data set holds changes that a property change would orphan.
    void CheckNoPendingUpdates();

private:
    TOCIDataSet *FDataSet = nullptr;
    TUpdateMode FUpdateMode = upWhereKeyOnly;
    TOCIApplyOptions FOptions;
};
