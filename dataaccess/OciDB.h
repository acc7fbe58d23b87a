#pragma once
// TOCIDatabase: a named connection. Data sets, transaction managers and sequences find it by
// its DatabaseName in a process-wide, case-insensitive registry.

#include "dataaccess/OciDBConnectString.h"
#include "dataaccess/OciDBHooks.h"
#include "dataaccess/OciDataFormat.h"
#include "dataaccess/OciWrapperStatement.h"
#include "platform/core/cursors.h"
#include "platform/core/lists.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class TOCISequence;
class TOCITransactionManager;

// What a connection needs of a data set that uses it (the data set classes implement it).
class TOCIAttachedDataSet {
public:
    virtual ~TOCIAttachedDataSet() = default;
    virtual bool Disconnectable() const = 0;  // may be closed to free its cursor
    virtual int UsageCount() const = 0;       // how often it opened or executed
    virtual void Disconnect() = 0;            // closes, unprepares and detaches itself
    virtual void DataFormatChanged() {}       // a type switch it may inherit changed
};

enum TOCIConnectStringUsage { suDesignOnly, suStorePassword };
using TOCIConnectStringUsages = unsigned;  // one bit per TOCIConnectStringUsage
enum TOCILoginField { lfService, lfMode, lfProfile };
using TOCILoginFields = unsigned;  // one bit per TOCILoginField

using TOCILoginEvent = std::function<void(TObject *sender, String &userName, String &password)>;

inline constexpr const char *OCILocalServer = "<LOCAL>";

class TOCIDatabase : public TOCICustomWrappedComponent {
public:
    explicit TOCIDatabase(TComponent *owner);
    ~TOCIDatabase() override;

    // --- published ---
    String GetDatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const String &value);
    bool GetNonBlockingMode() const { return FNonBlockingMode; }
    void SetNonBlockingMode(bool value);
    TOCIInitModes GetInitModes() const { return FInitModes; }
    void SetInitModes(TOCIInitModes value);
    TOCIAuthentMode GetAuthentMode() const { return FAuthentMode; }
    void SetAuthentMode(TOCIAuthentMode value);
    String GetUserName() const { return FUserName; }
    void SetUserName(const String &value);
    String GetPassword() const { return FPassword; }
    void SetPassword(const String &value);
    String GetServerName() const { return FServerName; }
    void SetServerName(const String &value);
    String GetConnectString() const;
    void SetConnectString(const String &value);
    TOCIConnectStringUsages ConnectStringUsages = 1u << suStorePassword;
    bool GetConnected() const { return FConnectionCount > 0; }
    // What every attached data set follows for the settings it does not make itself.
    TOCIFetchParams &DefaultFetchParams() { return FDefaultFetchParams; }
    void SetDefaultFetchParams(TOCIFetchParams *value) { FDefaultFetchParams.Assign(value); }
    TOCIDataFormat &DefaultDataFormat() { return FDefaultDataFormat; }
    void SetDefaultDataFormat(TOCIDataFormat *value) { FDefaultDataFormat.Assign(value); }
    void SetConnected(bool value);
    bool LoginPrompt = true;
    int LoginRetries = 3;
    TOCILoginFields LoginFields = (1u << lfService) | (1u << lfMode) | (1u << lfProfile);
    bool GetKeepConnection() const { return FKeepConnection; }
    void SetKeepConnection(bool value);
    bool GetAutoCommit() const;
    void SetAutoCommit(bool value);
    TOCITransactionMode GetTransIsolation() const;
    void SetTransIsolation(TOCITransactionMode value);
    TOCITransactionManager *GetTransactionManager() const { return FTransactionManager; }
    void SetTransactionManager(TOCITransactionManager *value);
    bool TransactionManagersSerialize = false;
    bool SilentMode = false;
    int WaitCursor = crSQLWait;
    TOciSQLMonitorClient *GetSQLMonitor() const { return FSQLMonitor; }
    void SetSQLMonitor(TOciSQLMonitorClient *value);
    int MaxCursors = -1;

    TOCILoginEvent OnLogin;
    TNotifyEvent BeforeConnect, AfterConnect, BeforeDisConnect, AfterDisConnect;
    TNotifyEvent OnChangePassword;
    TNotifyEvent OnYield;
    TNotifyEvent BeforeTMConnect, AfterTMConnect;
    // The six transaction events read and write through to the current manager.
    TNotifyEvent &BeforeStartTransaction();
    TNotifyEvent &AfterStartTransaction();
    TNotifyEvent &BeforeCommit();
    TNotifyEvent &AfterCommit();
    TNotifyEvent &BeforeRollback();
    TNotifyEvent &AfterRollback();

    // --- operations ---
    void Connect();
    void DisConnect();
    void CheckActive();
    void CheckInactive();
    void AttachDataSet(TOCIAttachedDataSet *dataSet);
    void DetachDataSet(TOCIAttachedDataSet *dataSet);
    void ReleaseCursors(TOCIAttachedDataSet *requester);
    void Break();
    void ChangePassword(const String &newPassword);
    void ExecImmediate(const String &sql);
    String ServerVersionText();
    int ServerVersionNumber();
    // The connection's one sequence of that name (names compare without regard to case),
    // created at first use: every data set on the connection draws from it, so they all see
    // the same current value. Freed when the connection closes.
    TOCISequence *GetSequence(const String &sequenceName);

    static TOCIDatabase *FindDatabase(const String &name);
    // Kinds 0 (server aliases) and 1 (connection names); 2 to 6 from the catalog module (OciDBHooks.h).
    static void GetNamesList(int kind, const String &databaseName, TStrings *list, bool withSystemObjects,
                             const String &name);
    static void ListTNSAliases(TStrings *list);

    bool InTransaction();
    void StartTransaction();
    void Commit();
    void Rollback();

    void ConnectionTrace(int category, const String &text);

    TOCITransactionManager *CurrentTransactionManager() const;
    TOCITransactionManager *BuiltInTransactionManager() const { return FBuiltInTM.get(); }
    int ConnectionCount() const { return FConnectionCount; }
    const std::vector<TOCIAttachedDataSet *> &DataSets() const { return FDataSets; }
    std::recursive_mutex &CriticalSection() { return FCriticalSection; }

    TOCIEnvironment *Environment() const { return FEnvironment.get(); }
    TOCIService *Service() const { return FService.get(); }
    TOCIServer *Server() const { return FServer.get(); }
    TOCISession *Session() const { return FSession.get(); }

    // Which published values a form would store.
    bool StoresDatabaseName() const { return FDatabaseName != String("Default"); }
    bool StoresTransactionSettings() const { return !FTransactionManager; }

protected:
    void Loaded() override;
    void Notification(TComponent *component, TOperation operation) override;

private:
    template <typename Body>
    void waiting(Body body);
    void doConnect();
    void loginLoop();
    void freeHandles();
    void releaseDataSets();
    void freeSequenceCache();
    friend class TOCIWaitCursor;
    // A data set waits around every row it reads: only the outermost wait of a nest reaches
    // the clock, the thread check and the hooks.
    void StartWait()
    {
        if (SilentMode || WaitCursor == crDefault)
            return;
        if (FWaitCount++ == 0)
            beginOutermostWait();
    }
    void EndWait()
    {
        if (SilentMode || FWaitCount == 0)
            return;
        if (--FWaitCount == 0 && FWaitShown)
            endOutermostWait();
    }
    void beginOutermostWait();
    void endOutermostWait();
    void DoYield();
    void ApplyConnectString(const String &text);

    String FDatabaseName;
    bool FNonBlockingMode = false;
    TOCIInitModes FInitModes = 0;
    TOCIAuthentMode FAuthentMode = amDefault;
    String FUserName, FPassword, FServerName;
    bool FKeepConnection = true;
    TOCITransactionManager *FTransactionManager = nullptr;
    TOciSQLMonitorClient *FSQLMonitor = nullptr;
    // What its handles trace to: the monitor at connecting, empty once that one is gone.
    TOCIMonitorSlot FMonitorSlot = std::make_shared<TOciSQLMonitorClient *>(nullptr);
    bool FStreamedConnected = false;

    std::vector<TOCIAttachedDataSet *> FDataSets;
    TOCIFetchParams FDefaultFetchParams;
    TOCIDataFormat FDefaultDataFormat;
    int FConnectionCount = 0;
    std::unique_ptr<TOCIEnvironment> FEnvironment;
    std::unique_ptr<TOCIService> FService;
    std::unique_ptr<TOCIServer> FServer;
    std::unique_ptr<TOCISession> FSession;
    std::unique_ptr<TOCITransactionManager> FBuiltInTM;
    std::recursive_mutex FCriticalSection;
    int FWaitCount = 0;
    std::uint32_t FWaitStart = 0;  // tick count at the outermost StartWait
    bool FWaitShown = false;       // the outermost wait began on the main thread and shows
    std::map<String, std::unique_ptr<TOCISequence>> FSequences;  // by upper-case name
};

// Shows the connection's wait cursor for as long as it lives: the data sets hold one around
// every row-buffer operation that may reach the server. Waits nest; none without a connection.
class TOCIWaitCursor {
public:
    explicit TOCIWaitCursor(TOCIDatabase *database) : FDatabase(database)
    {
        if (FDatabase)
            FDatabase->StartWait();
    }
    ~TOCIWaitCursor()
    {
        if (FDatabase)
            FDatabase->EndWait();
    }
    TOCIWaitCursor(const TOCIWaitCursor &) = delete;
    TOCIWaitCursor &operator=(const TOCIWaitCursor &) = delete;

private:
    TOCIDatabase *FDatabase;
};
