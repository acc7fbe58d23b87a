/*
 * Runs transactions on a connection, either local ones or global ones identified by an XID, and
 * nests local work through savepoints. Each operation goes through one template that attaches to
 * the connection, takes its lock, binds the transaction handle and fires the events around the
 * actual work. FState and the savepoint list decide whether a start, commit or rollback concerns
 * the whole transaction or just the innermost level. The connection's notices at the end choose an
 * operation from the configured actions, and disconnecting gives up the handle in the end.
 */
#include "dataaccess/OciDBTransaction.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciMessages.h"
#include "platform/core/text.h"

#include <algorithm>

namespace {

// Falls back to an ordinary read-write transaction when the server refuses a discrete one.
const char *const discreteTransactionBlock =
    "begin    dbms_transaction.begin_discrete_transaction; exception when "
    "dbms_transaction.DISCRETE_TRANSACTION_FAILED then    dbms_transaction.read_write; end;";

constexpr int errorXidExists = 24757;

// Managers holding a transaction handle, so that a closing connection can take them all back.
std::vector<TOCITransactionManager *> &attachedManagers()
{
    static std::vector<TOCITransactionManager *> managers;
    return managers;
}

// An empty name and "Default" mean the same connection.
bool isDefaultName(const String &name) { return name.IsEmpty() || name == String("Default"); }

}  // namespace

TOCITransactionManager::TOCITransactionManager(TComponent *owner)
    : TOCICustomWrappedComponent(owner), FXid(std::make_unique<TOCIXid>())
{
    // Both callbacks capture this, which is sound because the manager owns the XID.
    FXid->OnChanging = [this](TOCIXid *xid) { xidChanging(xid); };
    FXid->OnChange = [this](TOCIXid *xid) { xidChanged(xid); };
}

TOCITransactionManager::~TOCITransactionManager()
{
    // Set before detaching; the rollback methods read this state to keep their events quiet.
    Destroying();
    Detach();
}

void TOCITransactionManager::MarkBuiltIn(TOCIDatabase *database)
{
    FBuiltIn = true;
    // Lets Attach reach the connection directly, without a lookup by name.
    FOwnerDatabase = database;
    ConnectAction = tcNone;
    DisConnectAction = tdCommit;
    FAutoCommit = true;
}

void TOCITransactionManager::DetachAll(TOCIDatabase *database)
{
    // A copy, because Detach erases entries from the registry during the loop.
    const std::vector<TOCITransactionManager *> managers = attachedManagers();
    for (TOCITransactionManager *manager : managers)
        if (manager->FDatabase == database)
            manager->Detach();
}

// ---- properties -----------------------------------------------------------------------------

void TOCITransactionManager::SetDatabaseName(const String &value)
{
    if (value == FDatabaseName)
        return;
    if (Attached())
        RaiseDBError(SNOE136, this);
    FDatabaseName = value;
}

bool TOCITransactionManager::GetAutoCommit() const
{
    // An active transaction suspends autocommit at run time; the stored setting shows again once
    // the state changes.
    if (FState == tsActive && !IsDesigning())
        return false;
    return FAutoCommit;
}

void TOCITransactionManager::SetAutoCommit(bool value)
{
    if (value == FAutoCommit)
        return;
    FAutoCommit = value;
    // Autocommit and an XID exclude each other: switching it on clears the XID, and setting an XID
    // switches it off in MakeGlobal.
    if (value)
        MakeLocal();
    if (Attached())
        trace(value ? "AutoCommit On" : "AutoCommit Off");
}

void TOCITransactionManager::SetTransIsolation(TOCITransactionMode value)
{
    FTransIsolation = value;
    // A rollback segment goes only with tmReadWrite, and a discrete transaction cannot be global.
    if (value != tmReadWrite)
        FRollbackSegment = String();
    if (value == tmDiscrete)
        MakeLocal();
}

void TOCITransactionManager::SetRollbackSegment(const String &value)
{
    FRollbackSegment = value;
    // Clearing the segment leaves the isolation mode and the XID alone.
    if (!value.IsEmpty()) {
        FTransIsolation = tmReadWrite;
        MakeLocal();
    }
}

void TOCITransactionManager::SetXID(TOCIXid *value) { FXid->Assign(value); }

void TOCITransactionManager::MakeLocal()
{
    FXid->Clear();
    // Resuming and suspending need an XID, so a local transaction starts and commits instead.
    if (ConnectAction == tcResume)
        ConnectAction = tcStartTransaction;
    if (DisConnectAction == tdSuspend)
        DisConnectAction = tdCommit;
}

void TOCITransactionManager::MakeGlobal()
{
    // These settings are overwritten, not saved: clearing the XID later does not bring them back.
    FAutoCommit = false;
    FRollbackSegment = String();
    if (FTransIsolation == tmDiscrete)
        FTransIsolation = tmReadWrite;
}

void TOCITransactionManager::xidChanging(TOCIXid *)
{
    if (Attached())
        RaiseDBError(SNOE136, this);
}

void TOCITransactionManager::xidChanged(TOCIXid *xid)
{
    if (xid->IsNull()) {
        MakeLocal();
        return;
    }
    MakeGlobal();
    if (Attached())
        xid->ApplyTo(FTransaction.get());
}

void TOCITransactionManager::CheckDatabaseName(const String &connectionName)
{
    // "" and "Default" match here, while "" and "Main" go on to the comparison and raise.
    if (isDefaultName(FDatabaseName) && isDefaultName(connectionName))
        return;
    if (FDatabaseName != connectionName)
        RaiseDBErrorFmt(SNOE137, {FDatabaseName, connectionName}, this);
}

void TOCITransactionManager::SetState(TOCITransactionState state)
{
    if (state == FState)
        return;
    // Stored before the event, so a handler sees the new state.
    FState = state;
    fire(OnStateChanged, this);
}

void TOCITransactionManager::trace(const String &text)
{
    if (FDatabase)
        FDatabase->ConnectionTrace(tfTransact, text);
}

// ---- attachment -----------------------------------------------------------------------------

void TOCITransactionManager::Attach()
{
    // The connection already in use comes first, then the owner of a built-in manager, then the
    // registry.
    TOCIDatabase *database = FDatabase;
    if (!database)
        database = FOwnerDatabase ? FOwnerDatabase : TOCIDatabase::FindDatabase(FDatabaseName);
    // Without a service handle there is nothing to create a transaction on. Raising before the
    // assignment leaves FDatabase as it was.
    if (!database->Service())
        RaiseDBError(SNOE100, this);
    FDatabase = database;
    // Every operation calls Attach, so a repeated call must keep the existing handle.
    if (FTransaction)
        return;
    FTransaction = std::make_unique<TOCITransaction>(database->Service());
    attachedManagers().push_back(this);
    if (FXid->IsNull()) {
        MakeLocal();
    } else {
        MakeGlobal();
        FXid->ApplyTo(FTransaction.get());
    }
}

void TOCITransactionManager::Detach()
{
    if (!Attached())
        return;
    FTransaction.reset();
    // The next Attach looks the connection up again. FState is kept, so a tsSuspended manager with
    // an XID can resume at the next connect under tcSmart.
    FDatabase = nullptr;
    auto &managers = attachedManagers();
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
}

// ---- operations -----------------------------------------------------------------------------

template <typename Body>
void TOCITransactionManager::operation(const TNotifyEvent &before, const TNotifyEvent &after, const char *traceName,
                                       Body body, bool fireEvents)
{
    // Must come first: it sets FDatabase, whose lock is taken next. The mutex is recursive, so an
    // event handler may start another operation on the same thread.
    Attach();
    std::lock_guard lock(FDatabase->CriticalSection());
    if (fireEvents)
        fire(before, this);
    // Several managers can share a connection, so each operation binds its own handle before any
    // work.
    FTransaction->BindToService();
    trace(traceName);
    // If this throws, the after event does not fire.
    body();
    if (fireEvents)
        fire(after, this);
}

void TOCITransactionManager::StartTransaction()
{
    operation(BeforeStartTransaction, AfterStartTransaction, "StartTransaction", [this] {
        // A start inside an active transaction adds a level. The first call begins the
        // transaction, the second sets OCISYS_0 and the third OCISYS_1; the number is the list's
        // size before the push.
        if (FState == tsActive) {
            const String name = "OCISYS_" + IntToStr(int(FSavepoints.size()));
            FDatabase->ExecImmediate("SAVEPOINT " + name);
            // Recorded only after the server accepted the savepoint, so the list holds no name
            // that failed.
            FSavepoints.push_back(name);
            return;
        }
        // The XID takes precedence, then the rollback segment, then the isolation mode.
        if (!FXid->IsNull())
            FTransaction->StartGlobal(FTransIsolation, InactiveTimeOut, true, CoupleMode);
        else if (!FRollbackSegment.IsEmpty())
            FDatabase->ExecImmediate("set transaction use rollback segment " + FRollbackSegment);
        else if (FTransIsolation == tmDiscrete)
            FDatabase->ExecImmediate(discreteTransactionBlock);
        else
            FTransaction->StartLocal(FTransIsolation);
        // Reached only on success; a failed start leaves the former state.
        SetState(tsActive);
    });
}

void TOCITransactionManager::commitBody(bool twoPhase, bool dropSavepoints)
{
    if (dropSavepoints)
        FSavepoints.clear();
    // With OCISYS_0 open, the first Commit only removes that name and the state stays tsActive;
    // the second one reaches the server.
    if (!FSavepoints.empty()) {
        // the innermost level's work becomes part of the enclosing one
        FSavepoints.pop_back();
        return;
    }
    if (twoPhase)
        FTransaction->CommitTwoPhase();
    else
        FTransaction->Commit();
    SetState(tsInactive);
}

void TOCITransactionManager::Commit()
{
    operation(BeforeCommit, AfterCommit, "Commit", [this] { commitBody(false, false); });
}

void TOCITransactionManager::CommitAll()
{
    // Dropping the savepoints first makes this end the transaction at whatever depth it is.
    operation(BeforeCommit, AfterCommit, "Commit", [this] { commitBody(false, true); });
}

void TOCITransactionManager::CommitTwoPhase()
{
    operation(BeforeCommit, AfterCommit, "Commit", [this] { commitBody(true, true); });
}

void TOCITransactionManager::rollbackBody(bool dropSavepoints)
{
    if (dropSavepoints)
        FSavepoints.clear();
    if (FSavepoints.empty()) {
        FTransaction->Rollback();
        SetState(tsInactive);
        return;
    }
    // The name is removed only after the server has rolled back. A later start at this depth uses
    // the same name again, which in Oracle moves the savepoint to the new place.
    FDatabase->ExecImmediate("ROLLBACK TO SAVEPOINT " + FSavepoints.back());
    FSavepoints.pop_back();
}

void TOCITransactionManager::Rollback()
{
    // No events fire while the manager is being destroyed.
    operation(
        BeforeRollback, AfterRollback, "Rollback", [this] { rollbackBody(false); }, !IsDestroying());
}

void TOCITransactionManager::RollbackAll()
{
    operation(
        BeforeRollback, AfterRollback, "Rollback", [this] { rollbackBody(true); }, !IsDestroying());
}

void TOCITransactionManager::Suspend()
{
    operation(BeforeSuspendTransaction, AfterSuspendTransaction, "Suspend", [this] {
        FSavepoints.clear();
        try {
            FTransaction->Detach();
        } catch (const EOCISystemError &error) {
            // On clients before OCIVersion810 an invalid handle is reported as SNOE138; other
            // errors pass through unchanged.
            if (error.Status == OCI_INVALID_HANDLE && OCIClient().ClientVersion < OCIVersion810)
                RaiseDBError(SNOE138, this);
            throw;
        }
        SetState(tsSuspended);
    });
}

void TOCITransactionManager::Resume()
{
    operation(BeforeResumeTransaction, AfterResumeTransaction, "Resume", [this] {
        // With no levels left over, the first Commit after resuming ends the whole transaction.
        FSavepoints.clear();
        // The false asks for an existing transaction, where StartTransaction passes true, and the
        // timeout is ResumeTimeOut.
        FTransaction->StartGlobal(FTransIsolation, ResumeTimeOut, false, CoupleMode);
        SetState(tsActive);
    });
}

void TOCITransactionManager::Prepare()
{
    operation(BeforePrepareTransaction, AfterPrepareTransaction, "Prepare", [this] {
        FTransaction->Prepare();
        // No longer tsActive, so DoDisConnectAction leaves a prepared transaction without commit
        // or rollback.
        SetState(tsPrepared);
    });
}

void TOCITransactionManager::Forget()
{
    operation(BeforeForget, AfterForget, "Forget", [this] {
        FSavepoints.clear();
        FTransaction->Forget();
        SetState(tsInactive);
    });
}

// ---- the connection's notices ---------------------------------------------------------------

void TOCITransactionManager::DoConnectAction()
{
    Attach();
    // A transaction that is already active is kept; starting again would only add a savepoint.
    if (!FTransaction || FDatabase->IsDestroying() || FState == tsActive)
        return;
    trace("Connect");
    switch (ConnectAction) {
    case tcNone: FTransaction->BindToService(); break;
    case tcResume: Resume(); break;
    case tcStartTransaction: StartTransaction(); break;
    case tcSmart:
        // Without an XID a new transaction starts. With one, a suspended transaction resumes, and
        // an inactive manager tries to start it first.
        if (FXid->IsNull()) {
            if (FState == tsInactive)
                StartTransaction();
        } else if (FState == tsSuspended) {
            Resume();
        } else if (FState == tsInactive) {
            try {
                StartTransaction();
            } catch (const EOCINativeError &error) {
                // The XID already exists on the server, so the transaction is resumed instead. The
                // count is checked before the first error is read; any other error goes to the
                // caller.
                if (error.ErrorCount() == 0 || error.Errors(0).ErrorCode != errorXidExists)
                    throw;
                Resume();
            }
        }
        break;
    }
}

void TOCITransactionManager::DoDisConnectAction()
{
    try {
        if (Attached() && FState == tsActive) {
            trace("Disconnect");
            switch (DisConnectAction) {
            case tdSuspend: Suspend(); break;
            case tdCommit: CommitAll(); break;
            case tdRollback: RollbackAll(); break;
            case tdSmart:
                // A local transaction is committed, while a global one is suspended so that a
                // later connect can resume it.
                if (FXid->IsNull())
                    CommitAll();
                else
                    Suspend();
                break;
            case tdNone: break;
            }
        }
    } catch (...) {
        // The handle belongs to the closing connection, so it is released even when the action
        // fails, and the error still reaches the caller.
        Detach();
        throw;
    }
    Detach();
}
