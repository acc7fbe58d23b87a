/*
 * Declares the classes of one connection, which work around a shared TOCIService: server, session
 * and transaction keep a plain pointer to it and do not own it. The service has to outlive a
 * session that has begun, because ending that session, even from its destructor, goes through the
 * service handle. TOCIXid stands apart: it holds no handle, only a record and a name that it
 * writes to a transaction on request.
 */
#pragma once
// The handles of one Oracle connection: service context, server, user session, the global
// transaction identifier and the transaction handle.

#include "dataaccess/OciWrapper.h"

#include <cstdint>
#include <functional>

enum TOCIAuthentMode { amDefault, amSysDba, amSysOper };
enum TOCITransactionMode { tmDefault, tmReadWrite, tmSerializable, tmReadOnly, tmDiscrete };
enum TOCICoupleMode { omDefault, omTightly, omLoosely };

class TOCIService;
using TOCIYieldHandler = std::function<void(TOCIService *service)>;

class TOCIService : public TOCIHandle {
public:
    explicit TOCIService(TOCIEnvironment *environment);

    // Runs inside the wait loop of a statement; with no handler set, that loop repeats its call at
    // once.
    TOCIYieldHandler YieldHandler;
    bool NonBlocking() const { return FNonBlocking; }

    void Break(bool raiseErrors);
    void Reset();
    void SetNonBlocking(bool value);
    void ToggleNonBlocking();
    void RefreshNonBlocking();
    // Called by the statement loops each time a call is still executing.
    void Yield();

private:
    // The mode last asked of SetNonBlocking. ToggleNonBlocking does not update it, so a lone call
    // to that puts the two out of step.
    bool FNonBlocking = true;
};

class TOCIServer : public TOCIHandle {
public:
    explicit TOCIServer(TOCIService *service);
    ~TOCIServer() override;

    // True from a successful Attach until Detach starts; Detach does nothing while it is false.
    bool Attached = false;

    void Attach(const String &name);
    void Detach();
    String ServerVersionText();

private:
    TOCIService *FService;
};

class TOCISession : public TOCIHandle {
public:
    explicit TOCISession(TOCIService *service);
    ~TOCISession() override;

    bool Began = false;

    void BeginSession(const String &userName, const String &password, TOCIAuthentMode mode);
    void SetIntoService();
    void ChangePassword(const String &userName, const String &oldPassword, const String &newPassword);
    void EndSession();

private:
    TOCIService *FService;
};

// The X/Open identifier record as OCI_ATTR_XID takes it (140 bytes).
struct TOCIXidRecord {
    // -1 marks a null identifier and is all that IsNull tests; the lengths and Data are not looked
    // at.
    std::int32_t FormatID = -1;
    std::int32_t GTRIDLength = 0;
    std::int32_t BQUALLength = 0;
    char Data[128] = {};
};
static_assert(sizeof(TOCIXidRecord) == 140);

class TOCITransaction;

class TOCIXid : public TPersistent {
public:
    TOCIXid();

    // OnChanging fires before the fields are altered and OnChange after; a value rejected as too
    // long fires neither.
    std::function<void(TOCIXid *)> OnChanging, OnChange;

    bool IsNull() const { return FRecord.FormatID == -1; }
    void Clear();
    String GetGTRID() const;
    void SetGTRID(const String &value);
    String GetBQUAL() const;
    void SetBQUAL(const String &value);
    String GetName() const { return FName; }
    void SetName(const String &value);
    void SetParts(const String &gtrid, const String &bqual);
    const TOCIXidRecord &Record() const { return FRecord; }

    void Assign(TPersistent *source) override;
    void ApplyTo(TOCITransaction *transaction) const;

private:
    void changing() { fire(OnChanging, this); }
    void changed() { fire(OnChange, this); }

    String FName;
    TOCIXidRecord FRecord;
};

class TOCITransaction : public TOCIHandle {
public:
    // Binds the new handle to the service at once, replacing the transaction stored there before.
    explicit TOCITransaction(TOCIService *service);

    void BindToService();
    void StartLocal(TOCITransactionMode isolation);
    void StartGlobal(TOCITransactionMode isolation, int timeout, bool newBranch, TOCICoupleMode coupleMode);
    void Detach();
    void Commit();
    void CommitTwoPhase();
    void Rollback();
    void Prepare();
    void Forget();
    void SetXid(const TOCIXidRecord &record);

private:
    OCISvcCtx *service() const;
    TOCIService *FService;
};

ub4 IsolationFlags(TOCITransactionMode mode);
