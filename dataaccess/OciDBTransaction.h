/*
 * Declares the component that drives the transactions of one connection and keeps their state.
 * FDatabase and FTransaction tie it to a connection, FState tells where the current transaction
 * stands, and FSavepoints holds the names of the nested levels. A data set with a manager of its
 * own first calls CheckDatabaseName and then hands the manager to its connection. The private
 * operation template takes a Before and an After event together with the body to run, while
 * commitBody and rollbackBody are told whether to drop the savepoints.
 */
#pragma once
// TOCITransactionManager: starts, nests, commits, rolls back, suspends, resumes, prepares and
// forgets the transactions of one connection, local or global. A start inside a running
// transaction becomes a savepoint "OCISYS_<n>", so nested start/commit pairs work as levels.

#include "dataaccess/OciWrapperSession.h"

#include <memory>
#include <vector>

class TOCIDatabase;

enum TOCITransactionConnectAction { tcNone, tcResume, tcStartTransaction, tcSmart };
enum TOCITransactionDisConnectAction { tdNone, tdSuspend, tdCommit, tdRollback, tdSmart };
enum TOCITransactionState { tsInactive, tsActive, tsSuspended, tsPrepared };

class TOCITransactionManager : public TOCICustomWrappedComponent {
public:
    explicit TOCITransactionManager(TComponent *owner);
    ~TOCITransactionManager() override;

    // --- published ---
    String GetDatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const String &value);
    bool GetAutoCommit() const;
    void SetAutoCommit(bool value);
    TOCITransactionMode GetTransIsolation() const { return FTransIsolation; }
    void SetTransIsolation(TOCITransactionMode value);
    // The manager keeps ownership through FXid, so a caller must not delete the pointer it gets
    // here.
    TOCIXid *XID() const { return FXid.get(); }
    void SetXID(TOCIXid *value);
    int InactiveTimeOut = 2147483647;
    int ResumeTimeOut = 10;
    TOCICoupleMode CoupleMode = omDefault;
    TOCITransactionConnectAction ConnectAction = tcSmart;
    TOCITransactionDisConnectAction DisConnectAction = tdSmart;
    String GetRollbackSegment() const { return FRollbackSegment; }
    void SetRollbackSegment(const String &value);

    TNotifyEvent BeforeSuspendTransaction, AfterSuspendTransaction;
    TNotifyEvent BeforeResumeTransaction, AfterResumeTransaction;
    TNotifyEvent BeforePrepareTransaction, AfterPrepareTransaction;
    TNotifyEvent BeforeStartTransaction, AfterStartTransaction;
    TNotifyEvent BeforeCommit, AfterCommit;
    TNotifyEvent BeforeRollback, AfterRollback;
    TNotifyEvent BeforeForget, AfterForget;
    TNotifyEvent OnStateChanged;

    // --- operations ---
    virtual void Attach();
    virtual void Detach();
    virtual void DoConnectAction();
    virtual void DoDisConnectAction();
    virtual void StartTransaction();
    virtual void Suspend();
    virtual void Resume();
    virtual void Commit();
    virtual void CommitAll();
    virtual void Rollback();
    virtual void RollbackAll();
    virtual void CommitTwoPhase();
    virtual void Prepare();
    virtual void Forget();

    // True for tsActive alone: a suspended or prepared transaction answers false, so code that
    // must tell these from an inactive one has to ask State().
    bool InTransaction() const { return FState == tsActive; }
    TOCITransactionState State() const { return FState; }
    // A reference to the live list, not a copy. Copy it before a call that may add or drop levels.
    const std::vector<String> &Savepoints() const { return FSavepoints; }
    // Being attached means holding a transaction object; it says nothing about FState, which
    // InTransaction reads.
    bool Attached() const { return FTransaction != nullptr; }
    TOCIDatabase *Database() const { return FDatabase; }
    void CheckDatabaseName(const String &connectionName);

    // The connection's own manager: tcNone, tdCommit, always on `database`.
    void MarkBuiltIn(TOCIDatabase *database);
    bool IsBuiltIn() const { return FBuiltIn; }
    // Detaches every manager attached to `database` (it is closing).
    static void DetachAll(TOCIDatabase *database);

private:
    template <typename Body>
    void operation(const TNotifyEvent &before, const TNotifyEvent &after, const char *traceName, Body body,
                   bool fireEvents = true);
    void commitBody(bool twoPhase, bool dropSavepoints);
    void rollbackBody(bool dropSavepoints);
    void SetState(TOCITransactionState state);
    void MakeLocal();
    void MakeGlobal();
    void xidChanging(TOCIXid *);
    void xidChanged(TOCIXid *);
    void trace(const String &text);

    String FDatabaseName;
    bool FAutoCommit = true;
    TOCITransactionMode FTransIsolation = tmReadWrite;
    String FRollbackSegment;
    std::unique_ptr<TOCIXid> FXid;
    // A plain pointer, so destroying the manager does not delete the connection.
    TOCIDatabase *FDatabase = nullptr;
    std::unique_ptr<TOCITransaction> FTransaction;
    TOCITransactionState FState = tsInactive;
    // Names of the savepoints that stand for nested starts. Three starts in a row leave one
    // transaction and two names here.
    std::vector<String> FSavepoints;
    bool FBuiltIn = false;
    TOCIDatabase *FOwnerDatabase = nullptr;
};
