/*
 * Keeps one Oracle session and everything that hangs on it: the handles, the login, the attached
 * data sets, the cached sequences and the transaction manager in charge. Databases are registered
 * by name in one process-wide list, through which FindDatabase turns a name back into an object.
 * Connect and DisConnect run inside waiting, which brackets them with the wait display and the
 * critical section, while FConnectionCount decides when the last data set to detach closes the
 * session. Handles are built from the environment down to the session and freed the other way
 * round. During long calls the service calls back into DoYield, which keeps the program responsive
 * and offers the cancel dialog.
 */
#include "dataaccess/OciDB.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciMessages.h"
#include "dataaccess/OciSequence.h"
#include "dataaccess/OciShowException.h"
#include "dataaccess/OciUtils.h"
#include "platform/core/system.h"
#include "platform/core/text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

// The first database created takes this name, and FindDatabase looks it up when it is asked for an
// empty one.
const char *const defaultName = "Default";

// The connections by name; names compare without regard to case.
TStringList &databaseNames()
{
    // The list is allocated once and not deleted, so a database destroyed while the program's
    // statics are going down can still take its name out.
    static TStringList *names = [] {
        auto *list = new TStringList;
        list->SetSorted(true);
        list->SetCaseSensitive(false);
        list->Duplicates = dupError;
        return list;
    }();
    return *names;
}

// Milliseconds of the system's coarse clock, for the wait's start and the cancel dialog's delay:
// a wait starts for every row a data set reads, and a precise clock reading costs more than the
// row's own work in the row buffer. Its few milliseconds' steps are finer than the tick count the
// delay was made for.
std::uint32_t waitTicks()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    // The milliseconds are cut to 32 bits and wrap after about 49.7 days, so only unsigned
    // differences of two readings mean anything: from 4294967290 to 50 is 56 ms.
    return std::uint32_t(std::uint64_t(t.tv_sec) * 1000u + std::uint64_t(t.tv_nsec) / 1000000u);
}

}  // namespace

// Runs a connection operation between StartWait and EndWait, inside the critical section.
template <typename Body>
void TOCIDatabase::waiting(Body body)
{
    // StartWait stands before the try, so EndWait answers only a wait that really began. The lock
    // lives inside the try block and is released before EndWait on both ways out, by return and by
    // exception.
    StartWait();
    try {
        std::lock_guard lock(FCriticalSection);
        body();
    } catch (...) {
        EndWait();
        throw;
    }
    EndWait();
}

// ---- creation -------------------------------------------------------------------------------

TOCIDatabase::TOCIDatabase(TComponent *owner)
    : TOCICustomWrappedComponent(owner), FBuiltInTM(std::make_unique<TOCITransactionManager>(nullptr))
{
    FBuiltInTM->MarkBuiltIn(this);
    FDefaultDataFormat.OnSwitchChanged = [this] {
        // a data set may leave the attached ones while it hears of the change
        const std::vector<TOCIAttachedDataSet *> attached = FDataSets;
        // Only the pointer is compared before the call, so a data set that has left, even a
        // destroyed one, is not touched. One that attaches during the round is not told.
        for (TOCIAttachedDataSet *dataSet : attached)
            if (std::find(FDataSets.begin(), FDataSets.end(), dataSet) != FDataSets.end())
                dataSet->DataFormatChanged();
    };
    // Later databases find the name taken and stay unnamed, and so out of the list, until
    // SetDatabaseName is called.
    if (databaseNames().IndexOf(defaultName) < 0)
        SetDatabaseName(defaultName);
}

// Destroying comes first because DisConnect asks IsDestroying and then leaves out its events,
// whose handlers would otherwise get a half-destroyed object. An Exception from the disconnect is
// shown, since a destructor must not throw. The list entry is looked up by object, so it is found
// whatever the name is.
TOCIDatabase::~TOCIDatabase()
{
    Destroying();
    try {
        DisConnect();
    } catch (const Exception &error) {
        ShowOCIException(error);
    }
    freeSequenceCache();
    const int index = databaseNames().IndexOfObject(this);
    if (index >= 0)
        databaseNames().Delete(index);
}

// Finishes what streaming put off. With suDesignOnly the stored login data is dropped outside the
// designer, before the postponed connect could use it. A failed connect is thrown on at run time
// but only shown in the designer, so that the form can still be opened.
void TOCIDatabase::Loaded()
{
    TOCICustomWrappedComponent::Loaded();
    if (!IsDesigning() && (ConnectStringUsages & (1u << suDesignOnly))) {
        FServerName = String();
        FUserName = String();
        FPassword = String();
    }
    if (!FStreamedConnected)
        return;
    // Cleared before the attempt, so a failed connect is not repeated by another call of Loaded.
    FStreamedConnected = false;
    try {
        Connect();
    } catch (const Exception &error) {
        if (!IsDesigning())
            throw;
        ShowOCIException(error);
    }
}

void TOCIDatabase::Notification(TComponent *component, TOperation operation)
{
    TOCICustomWrappedComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    // The pointer is cleared directly because SetTransactionManager would still call methods of
    // the component that is being removed. From here on CurrentTransactionManager falls back to
    // the built-in one.
    if (component == FTransactionManager)
        FTransactionManager = nullptr;
    // The monitor goes through its setter, which also clears the slot that the handles trace
    // through.
    if (component == FSQLMonitor)
        SetSQLMonitor(nullptr);
}

// ---- properties -----------------------------------------------------------------------------

void TOCIDatabase::SetDatabaseName(const String &value)
{
    std::lock_guard lock(FCriticalSection);
    if (value == FDatabaseName)
        return;
    CheckInactive();
    TStringList &names = databaseNames();
    // The new name is added before the old one is removed: if it is taken, the error leaves the
    // database registered under its old name with FDatabaseName unchanged.
    if (!value.IsEmpty())
        names.AddObject(value, this);  // a name in use raises the duplicate error
    if (!FDatabaseName.IsEmpty()) {
        const int old = names.IndexOf(FDatabaseName);
        // The entry is deleted only if it belongs to this object, so another database's
        // registration is not lost.
        if (old >= 0 && names.Objects(old) == this)
            names.Delete(old);
    }
    FDatabaseName = value;
    FBuiltInTM->SetDatabaseName(value);
}

// Without a connection the value is only remembered, and doConnect hands it to the service once
// the login is through.
void TOCIDatabase::SetNonBlockingMode(bool value)
{
    FNonBlockingMode = value;
    if (GetConnected())
        FService->SetNonBlocking(value);
}

// The modes go into the environment handle as it is created, so they cannot change under a live
// connection. CheckInactive raises an error then, or disconnects in the designer; the four setters
// below keep the same rule for the login data. Setting the present value again is allowed at any
// time.
void TOCIDatabase::SetInitModes(TOCIInitModes value)
{
    if (value == FInitModes)
        return;
    CheckInactive();
    FInitModes = value;
}

void TOCIDatabase::SetAuthentMode(TOCIAuthentMode value)
{
    if (value == FAuthentMode)
        return;
    CheckInactive();
    FAuthentMode = value;
}

void TOCIDatabase::SetUserName(const String &value)
{
    if (value == FUserName)
        return;
    CheckInactive();
    FUserName = value;
}

void TOCIDatabase::SetPassword(const String &value)
{
    if (value == FPassword)
        return;
    CheckInactive();
    FPassword = value;
}

void TOCIDatabase::SetServerName(const String &value)
{
    if (value == FServerName)
        return;
    CheckInactive();
    FServerName = value;
}

String TOCIDatabase::GetConnectString() const
{
    return BuildConnectString({FUserName, FPassword, FServerName, FAuthentMode});
}

void TOCIDatabase::SetConnectString(const String &value)
{
    if (value == GetConnectString())
        return;
    // Every part goes through its setter, so an open connection is refused, or closed in the
    // designer, at the first part that differs. Clearing all parts before the parse means that a
    // parse that throws leaves no mixture of old and new login data.
    SetUserName(String());
    SetPassword(String());
    SetServerName(String());
    SetAuthentMode(amDefault);
    const TOCIConnectParts parts = ParseConnectString(value);
    SetAuthentMode(parts.AuthentMode);
    SetServerName(parts.ServerName);
    SetPassword(parts.Password);
    SetUserName(parts.UserName);
}

void TOCIDatabase::SetConnected(bool value)
{
    if (IsLoading()) {
        // While the component is being read from its stream, other properties may not have arrived
        // yet, so the wish is only noted and Loaded acts on it.
        FStreamedConnected = value;
        return;
    }
    if (value)
        Connect();
    else
        DisConnect();
}

void TOCIDatabase::SetKeepConnection(bool value)
{
    FKeepConnection = value;
    if (!value && FConnectionCount == 0)
        DisConnect();
}

// The transaction settings and events below live in the current manager, not here. Putting another
// manager in charge therefore shows that manager's values, and nothing is copied across.
bool TOCIDatabase::GetAutoCommit() const { return CurrentTransactionManager()->GetAutoCommit(); }

void TOCIDatabase::SetAutoCommit(bool value) { CurrentTransactionManager()->SetAutoCommit(value); }

TOCITransactionMode TOCIDatabase::GetTransIsolation() const { return CurrentTransactionManager()->GetTransIsolation(); }

void TOCIDatabase::SetTransIsolation(TOCITransactionMode value)
{
    CurrentTransactionManager()->SetTransIsolation(value);
}

TNotifyEvent &TOCIDatabase::BeforeStartTransaction() { return CurrentTransactionManager()->BeforeStartTransaction; }
TNotifyEvent &TOCIDatabase::AfterStartTransaction() { return CurrentTransactionManager()->AfterStartTransaction; }
TNotifyEvent &TOCIDatabase::BeforeCommit() { return CurrentTransactionManager()->BeforeCommit; }
TNotifyEvent &TOCIDatabase::AfterCommit() { return CurrentTransactionManager()->AfterCommit; }
TNotifyEvent &TOCIDatabase::BeforeRollback() { return CurrentTransactionManager()->BeforeRollback; }
TNotifyEvent &TOCIDatabase::AfterRollback() { return CurrentTransactionManager()->AfterRollback; }

TOCITransactionManager *TOCIDatabase::CurrentTransactionManager() const
{
    return FTransactionManager ? FTransactionManager : FBuiltInTM.get();
}

void TOCIDatabase::SetTransactionManager(TOCITransactionManager *value)
{
    // A null FTransactionManager stands for the built-in manager, so naming the built-in one
    // explicitly is turned into null before the comparison with the present state.
    if (value == FBuiltInTM.get())
        value = nullptr;
    if ((!value && !FTransactionManager) || (value && value == CurrentTransactionManager()))
        return;
    if (value)
        value->CheckDatabaseName(FDatabaseName);
    // With TransactionManagersSerialize set, the manager cannot be exchanged in the middle of its
    // transaction. The check comes before the event and before any state is changed.
    if (TransactionManagersSerialize && CurrentTransactionManager()->InTransaction())
        RaiseDBError(SNOE139, this);
    fire(BeforeTMConnect, this);
    // The old manager has to let go while FTransactionManager still names it, because
    // CurrentTransactionManager goes by that pointer; after the assignment the same call reaches
    // the new one.
    if (GetConnected())
        CurrentTransactionManager()->DoDisConnectAction();
    if (FTransactionManager)
        FTransactionManager->RemoveFreeNotification(this);
    FTransactionManager = value;
    if (value)
        value->FreeNotification(this);
    if (GetConnected())
        CurrentTransactionManager()->DoConnectAction();
    fire(AfterTMConnect, this);
}

void TOCIDatabase::SetSQLMonitor(TOciSQLMonitorClient *value)
{
    if (value == FSQLMonitor)
        return;
    if (FSQLMonitor) {
        FSQLMonitor->RemoveFreeNotification(this);
        // Handles traced to it; nothing tells us when it goes now.
        *FMonitorSlot = nullptr;
    }
    // The slot for the handles is filled in doConnect, while ConnectionTrace uses the new monitor
    // at once.
    FSQLMonitor = value;
    if (value)
        value->FreeNotification(this);
}

// ---- connecting -----------------------------------------------------------------------------

void TOCIDatabase::CheckActive()
{
    if (!GetConnected())
        RaiseDBError(SNOE100, this);
}

// A guard for changes that need a closed connection: in the designer it closes the connection
// itself, at run time it raises an error.
void TOCIDatabase::CheckInactive()
{
    if (!GetConnected())
        return;
    if (IsDesigning())
        DisConnect();
    else
        RaiseDBError(SNOE101, this);
}

void TOCIDatabase::Connect()
{
    waiting([this] { doConnect(); });
}

void TOCIDatabase::doConnect()
{
    // Connecting again fires AfterConnect but neither builds handles nor raises FConnectionCount.
    if (GetConnected()) {
        fire(AfterConnect, this);
        return;
    }
    fire(BeforeConnect, this);
    if (!SilentMode && OCIDatabaseHooks().InstallErrorDialog)
        OCIDatabaseHooks().InstallErrorDialog();
    if (FSQLMonitor) {
        FSQLMonitor->SetClientObjName(FDatabaseName);
        FSQLMonitor->SetActive(true);
    }
    try {
        *FMonitorSlot = FSQLMonitor;
        FEnvironment = std::make_unique<TOCIEnvironment>(FInitModes, FMonitorSlot);
        FService = std::make_unique<TOCIService>(FEnvironment.get());
        FService->YieldHandler = [this](TOCIService *) { DoYield(); };
        // Login and the manager's connect action run in blocking mode; the mode the user asked for
        // is set only after both have succeeded.
        FService->SetNonBlocking(false);
        FServer = std::make_unique<TOCIServer>(FService.get());
        FSession = std::make_unique<TOCISession>(FService.get());
        loginLoop();
        CurrentTransactionManager()->DoConnectAction();
        FService->SetNonBlocking(FNonBlockingMode);
        // Counted last, so a connect that fails leaves the count as it was. This is the
        // connection's own share, to which AttachDataSet adds.
        ++FConnectionCount;
    } catch (...) {
        freeHandles();
        throw;
    }
    fire(AfterConnect, this);
}

void TOCIDatabase::loginLoop()
{
    // Without prompting there is a single attempt with the stored login data, and a wrong or
    // expired password goes to the caller as an exception.
    const bool prompting = !SilentMode && LoginPrompt;
    bool prompt = prompting;
    bool done = true;
    int attempts = 0;
    do {
        if (prompt) {
            if (OnLogin)
                OnLogin(this, FUserName, FPassword);
            else if (OCIDatabaseHooks().LoginDialog && !OCIDatabaseHooks().LoginDialog(this, lmLogin))
                Abort();
        }
        ConnectionTrace(tfConnect, FDatabaseName + " connect");
        try {
            // After a refused login the server is still attached from the previous round and must
            // be detached before it is attached again, perhaps under another name.
            if (FServer->Attached)
                FServer->Detach();
            // OCILocalServer is the entry that ListTNSAliases shows for the local server, not a
            // name the network layer could resolve, so it becomes an empty name here.
            FServer->Attach(FServerName == String(OCILocalServer) ? String() : FServerName);
            if (FInitModes & InitModeBit(dmDistributed))
                FServer->SetStrAttr(OCI_ATTR_INTERNAL_NAME, FDatabaseName);
            FSession->BeginSession(FUserName, FPassword, FAuthentMode);
            done = true;
        } catch (const EOCINativeError &error) {
            // An error without entries gives code 0, which matches no case and is thrown on.
            // Oracle's 1017 is a wrong user name or password, 28001 an expired password and 28002
            // the notice that one will expire soon.
            const int code = error.ErrorCount() > 0 ? error.Errors(0).ErrorCode : 0;
            if (code == 1017 && prompting) {
                ShowOCIException(error);
                // With LoginRetries at 3, the first two refusals ask again and the third raises
                // the error, which leaves the loop.
                if (++attempts == LoginRetries)
                    RaiseDBErrorFmt(SNOE102, {LoginRetries}, this);
                done = false;
                prompt = true;
            } else if (code == 28001 && prompting) {
                ShowOCIException(error);
                // The expired session is put into the service so that the password can be changed
                // through it. ChangePassword stores the new password in FPassword, and the
                // BeginSession below logs in with it; an error there leaves loginLoop and makes
                // doConnect free the handles.
                FSession->SetIntoService();
                if (OnChangePassword)
                    OnChangePassword(this);
                else if (OCIDatabaseHooks().LoginDialog && !OCIDatabaseHooks().LoginDialog(this, lmChangePassword))
                    Abort();
                FSession->BeginSession(FUserName, FPassword, FAuthentMode);
                done = true;
                prompt = false;
            } else if (code == 28002) {
                if (!SilentMode)
                    ShowOCIException(error);
            } else {
                throw;
            }
        }
    } while (!done);
}

void TOCIDatabase::DisConnect()
{
    waiting([this] {
        if (!GetConnected())
            return;
        if (!IsDestroying())
            fire(BeforeDisConnect, this);
        ConnectionTrace(tfConnect, FDatabaseName + " disconnect");
        // Data sets and sequences go first, while the session they work through still exists; then
        // the transaction manager, and the handles last.
        releaseDataSets();
        freeSequenceCache();
        try {
            CurrentTransactionManager()->DoDisConnectAction();
        } catch (...) {
            // If the manager's disconnect fails, the handles are freed all the same and the count
            // starts again from 0, so the database ends up closed. The error is passed on and
            // AfterDisConnect is not fired.
            freeHandles();
            FConnectionCount = 0;
            throw;
        }
        freeHandles();
        if (FConnectionCount > 0)
            --FConnectionCount;
        if (!IsDestroying())
            fire(AfterDisConnect, this);
    });
}

void TOCIDatabase::releaseDataSets()
{
    // DisConnect already holds this lock when it gets here, so the critical section has to be one
    // that the same thread can enter again.
    std::lock_guard lock(FCriticalSection);
    // The loop ends only because a data set's Disconnect takes it out of FDataSets; one that
    // stayed in the list would keep it running for ever.
    while (!FDataSets.empty())
        FDataSets.back()->Disconnect();
}

void TOCIDatabase::freeSequenceCache() { FSequences.clear(); }

// The cache owns the sequence, so the pointer is good only until the next disconnect or the end of
// the database. Names are keyed in upper case: "seq_a" and "SEQ_A" give the same object, with the
// spelling of the first request.
TOCISequence *TOCIDatabase::GetSequence(const String &sequenceName)
{
    std::unique_ptr<TOCISequence> &slot = FSequences[AnsiUpperCase(sequenceName)];
    if (!slot) {
        slot = std::make_unique<TOCISequence>();
        slot->DatabaseName = FDatabaseName;
        slot->SequenceName = sequenceName;
    }
    return slot.get();
}

void TOCIDatabase::freeHandles()
{
    // Every manager that attached to this connection lets go of its transaction handle.
    TOCITransactionManager::DetachAll(this);
    // Each handle was created from one that is freed after it, so the order is the reverse of
    // doConnect's and the environment goes last.
    FSession.reset();
    FServer.reset();
    FService.reset();
    FEnvironment.reset();
}

// ---- data sets ------------------------------------------------------------------------------

void TOCIDatabase::AttachDataSet(TOCIAttachedDataSet *dataSet)
{
    std::lock_guard lock(FCriticalSection);
    // A limit of -1 means none. Otherwise the new data set is counted in: with MaxCursors at 50,
    // the fiftieth attaches freely and the fifty-first first has others released.
    if (MaxCursors != -1 && MaxCursors < int(FDataSets.size()) + 1)
        ReleaseCursors(dataSet);
    FDataSets.push_back(dataSet);
    // Connect counts one itself, so the data set that opens the connection takes the count from 0
    // to 1 and the next to 2. If the connection was opened by hand, the first data set already
    // makes it 2.
    if (FConnectionCount == 0)
        Connect();
    else
        ++FConnectionCount;
}

void TOCIDatabase::DetachDataSet(TOCIAttachedDataSet *dataSet)
{
    std::lock_guard lock(FCriticalSection);
    FDataSets.erase(std::remove(FDataSets.begin(), FDataSets.end(), dataSet), FDataSets.end());
    // With two data sets, the first detach takes the count from 2 to 1, and the second finds 1 and
    // disconnects, which brings it to 0. A connection opened by hand has one more in the count and
    // so stays open, as it does with FKeepConnection.
    if (FConnectionCount > 1)
        --FConnectionCount;
    else if (FConnectionCount == 1 && !FKeepConnection)
        DisConnect();
}

void TOCIDatabase::ReleaseCursors(TOCIAttachedDataSet *requester)
{
    ConnectionTrace(tfStmt, "ReleaseCursors start, CRS = " + IntToStr(int(FDataSets.size())));
    // Data sets that can be disconnected come first, the most used in front; those that cannot
    // stand at the end. Going backwards, the loop below thus meets the least used candidates
    // first.
    std::stable_sort(FDataSets.begin(), FDataSets.end(), [](TOCIAttachedDataSet *a, TOCIAttachedDataSet *b) {
        if (a->Disconnectable() != b->Disconnectable())
            return a->Disconnectable();
        return a->UsageCount() > b->UsageCount();
    });
    // Going down to 80 percent leaves some room, so that not every further attach has to release
    // again. With MaxCursors at 50 the limit is 40: of 50 data sets, places 49 to 41 are looked
    // at, and if the last five cannot be disconnected, four are closed.
    const int limit = int(std::lround(MaxCursors * 80.0 / 100.0));
    // Disconnecting takes data sets out of FDataSets, so the loop walks a copy whose places do not
    // shift.
    const std::vector<TOCIAttachedDataSet *> sorted = FDataSets;
    for (int i = int(sorted.size()) - 1; i > limit; --i)
        if (sorted[size_t(i)]->Disconnectable() && sorted[size_t(i)] != requester)
            sorted[size_t(i)]->Disconnect();
    ConnectionTrace(tfStmt, "ReleaseCursors end, CRS = " + IntToStr(int(FDataSets.size())));
}

// ---- services -------------------------------------------------------------------------------

void TOCIDatabase::Break()
{
    if (GetConnected())
        FService->Break(false);
}

void TOCIDatabase::ChangePassword(const String &newPassword)
{
    // The session object is enough here, because loginLoop lets the user change an expired
    // password before the login is complete.
    if (!FSession)
        CheckActive();
    FSession->ChangePassword(FUserName, FPassword, newPassword);
    // Set directly, since SetPassword would refuse the change while connected; the next connect
    // needs the new password.
    FPassword = newPassword;
}

void TOCIDatabase::ExecImmediate(const String &sql)
{
    CheckActive();
    TOCIStatement statement(FEnvironment.get());
    statement.Prepare(sql);
    statement.Execute(FService.get(), 1, false, GetAutoCommit());
}

String TOCIDatabase::ServerVersionText()
{
    CheckActive();
    return FServer->ServerVersionText();
}

int TOCIDatabase::ServerVersionNumber()
{
    CheckActive();
    // The banner is put in upper case so that "Release" is found in any spelling. Strings count
    // from 1 and Pos gives 0 for not found, hence the fixed number for a banner without the word.
    const String banner = UpperCase(FServer->ServerVersionText());
    const int release = Pos("RELEASE", banner);
    if (release == 0)
        return 800000000;
    // Skips the seven letters of "RELEASE" and the blanks after them, then takes digits and dots:
    // "RELEASE 11.2.0.4.0 - PRODUCTION" yields "11.2.0.4.0".
    int i = release + 7;
    while (i <= banner.Length() && banner[i] == u' ')
        ++i;
    int end = i;
    while (end <= banner.Length() && ((banner[end] >= u'0' && banner[end] <= u'9') || banner[end] == u'.'))
        ++end;
    return VersionToNumber(Copy(banner, i, end - i));
}

TOCIDatabase *TOCIDatabase::FindDatabase(const String &name)
{
    const String wanted = name.IsEmpty() ? String(defaultName) : name;
    const int index = databaseNames().IndexOf(wanted);
    // An unknown name raises an error, so callers do not get a null pointer. The cast below relies
    // on SetDatabaseName storing only TOCIDatabase objects in the list.
    if (index < 0)
        RaiseDBErrorFmt(SNOE103, {wanted});
    return static_cast<TOCIDatabase *>(databaseNames().Objects(index));
}

void TOCIDatabase::GetNamesList(int kind, const String &databaseName, TStrings *list, bool withSystem,
                                const String &name)
{
    // The list is emptied first, so an unknown kind, or a catalog kind without its hook, gives an
    // empty list and no error.
    list->Clear();
    switch (kind) {
    case 0: ListTNSAliases(list); break;
    case 1:
        for (int i = 0; i < databaseNames().Count(); ++i)
            list->Add(databaseNames()[i]);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        if (OCIDatabaseHooks().CatalogList)
            OCIDatabaseHooks().CatalogList(kind, databaseName, list, withSystem, name);
        break;
    default: break;
    }
}

void TOCIDatabase::ListTNSAliases(TStrings *list)
{
    LoadOCILibrary();
    list->Clear();
    if (OCIClient().LocalServerListed)
        list->Add(OCILocalServer);
    std::ifstream file(OCIClient().TNSNamesFile.toUtf8(), std::ios::binary);
    // A missing or unreadable names file is not an error: the list then holds at most the local
    // server.
    if (!file)
        return;
    std::ostringstream text;
    text << file.rdbuf();
    ParseTNSAliases(String(text.str()), list);
}

bool TOCIDatabase::InTransaction() { return CurrentTransactionManager()->InTransaction(); }
void TOCIDatabase::StartTransaction() { CurrentTransactionManager()->StartTransaction(); }
void TOCIDatabase::Commit() { CurrentTransactionManager()->Commit(); }
void TOCIDatabase::Rollback() { CurrentTransactionManager()->Rollback(); }

void TOCIDatabase::ConnectionTrace(int category, const String &text)
{
    if (FSQLMonitor && FSQLMonitor->GetActive())
        FSQLMonitor->Trace(category, text);
}

// ---- waiting --------------------------------------------------------------------------------

void TOCIDatabase::beginOutermostWait()
{
    // The wait that began on a thread ends on it: the thread is asked once.
    FWaitShown = IsMainThread();
    // Only a wait on the main thread touches the screen cursor and takes a start time; a wait on
    // another thread shows nothing.
    if (FWaitShown) {
        FWaitStart = waitTicks();
        fire(OCIDatabaseHooks().SetScreenCursor, WaitCursor);
    }
}

void TOCIDatabase::endOutermostWait()
{
    FWaitShown = false;
    const TOCIDatabaseHooks &hooks = OCIDatabaseHooks();
    // The cursor goes back to the default, not to whatever it was before the wait.
    fire(hooks.SetScreenCursor, crDefault);
    fire(hooks.HideCancelDialog);
}

// Called by the service through the YieldHandler set in doConnect. OnYield is fired even in
// SilentMode, which leaves out only the message processing and the dialog.
void TOCIDatabase::DoYield()
{
    fire(OnYield, this);
    if (SilentMode)
        return;
    const TOCIDatabaseHooks &hooks = OCIDatabaseHooks();
    fire(hooks.ProcessMessages);
    const std::uint32_t waited = waitTicks() - FWaitStart;  // wraps like the tick count
    // The dialog appears only during a counted wait of more than 50 ms, so short calls do not make
    // it flash up, and it is not opened again while it is visible.
    if (FWaitCount > 0 && waited > 50 && !(hooks.CancelDialogVisible && hooks.CancelDialogVisible()))
        fire(hooks.ShowCancelDialog, this);
}
