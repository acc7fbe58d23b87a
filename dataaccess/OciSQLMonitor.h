#pragma once
// Client of the external SQL monitor: trace lines of the data-access layer, sent under eleven
// categories that the monitor switches on and off.
//
// The monitor program talks to its clients through a registered in-process server object.
// This platform has no such program, so no server is installed and every client stays
// inactive; SetSQLMonitorServer() is the seam through which one can be provided.

#include "platform/core/object.h"
#include "platform/core/events.h"

#include <cstdint>
#include <functional>

enum TOCITraceFlag {
    tfPrepare,
    tfExecute,
    tfError,
    tfStmt,
    tfConnect,
    tfTransact,
    tfBlob,
    tfMisc,
    tfVendor,
    tfDataIn,
    tfDataOut
};

// The 16-bit set of categories the monitor asked for, one bit per TOCITraceFlag.
using TOCITraceFlags = std::uint16_t;

// Called by the monitor with the registration context and the new category set.
using TOCIMonitorFlagCallback = void (*)(void *context, TOCITraceFlags flags);

// What a monitor offers its clients.
class TOciSQLMonitorServer {
public:
    virtual ~TOciSQLMonitorServer() = default;
    // Returns 0 when the registration is refused.
    virtual std::uint16_t RegisterClient(int clientId, const char *name, void *context,
                                         TOCIMonitorFlagCallback callback) = 0;
    virtual void AddStatement(const char *line, int length) = 0;
    // The client lets go of the server.
    virtual void Release() = 0;
};

// The process-wide monitor, or nullptr when none runs (the normal case). The factory is
// asked for a server object each time a client starts.
using TOciSQLMonitorFactory = std::function<TOciSQLMonitorServer *()>;
void SetSQLMonitorServer(TOciSQLMonitorFactory factory);
bool SQLMonitorRunning();

using TOciAddStatementEvent = std::function<void(TObject *sender, String &text, bool &allow)>;

class TOciSQLMonitorClient : public TComponent {
public:
    explicit TOciSQLMonitorClient(TComponent *owner);
    ~TOciSQLMonitorClient() override;

    bool GetActive() const;
    void SetActive(bool value);

    String GetClientTitle() const;
    void SetClientTitle(const String &value);
    String GetClientObjName() const { return FClientObjName; }
    void SetClientObjName(const String &value);
    String TraceFormat = defaultTraceFormat();

    TNotifyEvent OnTraceFlagChange;
    TOciAddStatementEvent OnAddStatement;
    TNotifyEvent BeforeStart, AfterStart, BeforeStop, AfterStop;

    // Sends a line of the category when the monitor asked for it; a password the line sets
    // ("IDENTIFIED BY ...") is masked.
    void Trace(int category, const String &text);
    TOCITraceFlags TraceFlags() const { return FTraceFlags; }

    // Which published values a form would store.
    bool StoresClientTitle() const;
    bool StoresClientObjName() const;
    bool StoresTraceFormat() const;

    static String categoryName(int category);
    static String defaultTraceFormat();

private:
    void Start(bool force);
    void Stop();
    void Restart();
    void SetTraceFlags(TOCITraceFlags flags);
    static void FlagCallback(void *context, TOCITraceFlags flags);

    TOciSQLMonitorServer *FServer = nullptr;
    bool FStartFailed = false;
    TOCITraceFlags FTraceFlags = 0;
    String FClientTitle;
    String FClientObjName;
};
