#pragma once
// The base wrapper of an OCI handle, and the environment and error handles every owner chain
// ends in. Every OCI call goes through Check: it is traced to the SQL monitor (when one is
// active) and its status becomes an exception by CheckStatus.

#include "dataaccess/Oci.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciSQLMonitor.h"
#include "platform/core/object.h"
#include "platform/db/dataset.h"

#include <memory>
#include <type_traits>

class TOCIError;
class TOCIEnvironment;

// The trace name of a handle (1-17) or descriptor (50-64) type; empty for the others.
String OCIHandleTypeName(ub4 type);

// Where the handles of a connection find its SQL monitor. The connection and every handle under
// its environment share it, and the connection empties it when its monitor goes: a handle freed
// after its environment, or after the monitor, never reaches a freed object.
using TOCIMonitorSlot = std::shared_ptr<TOciSQLMonitorClient *>;

class TOCIHandle : public TObject {
public:
    TOCIHandle() = default;
    explicit TOCIHandle(TOCIHandle *owner) { SetOwner(owner); }
    ~TOCIHandle() override;
    TOCIHandle(const TOCIHandle &) = delete;
    TOCIHandle &operator=(const TOCIHandle &) = delete;

    void *Handle() const { return FHandle; }
    ub4 HandleType() const { return FHandleType; }
    TOCIHandle *Owner() const { return FOwner; }

    void AllocHandle(TOCIEnvironment *environment, ub4 handleType);

    void SetStrAttr(ub4 attribute, const String &text);
    String GetStrAttr(ub4 attribute);
    void SetHandleAttr(ub4 attribute, void *value);
    void *GetHandleAttr(ub4 attribute);
    ub1 GetUB1Attr(ub4 attribute);
    ub2 GetUB2Attr(ub4 attribute);
    ub4 GetUB4Attr(ub4 attribute);

    TOCIError *ErrorHandle();
    OCIError *ErrorHandlePtr();
    TOCIEnvironment *Environment();
    TOciSQLMonitorClient *Monitor();
    bool Tracing() { return Monitor() != nullptr; }

    // Traces `name` (a text, or a callable that builds it only while tracing) under Vendor,
    // then turns a status other than OCI_SUCCESS into an exception.
    template <typename Name>
    void Check(const Name &name, sword status)
    {
        if (Tracing())
            Trace(tfVendor, traceText(name));
        if (status != OCI_SUCCESS)
            checkStatus(status);
    }

    void Trace(int category, const String &text);

protected:
    template <typename Name>
    static String traceText(const Name &name)
    {
        if constexpr (std::is_invocable_v<Name>)
            return name();
        else
            return String(name);
    }

    void checkStatus(sword status);
    // A handle that moves to another owner (a variable bound to a new statement) takes that
    // owner's monitor and finds the error handle of its environment afresh: the old ones may be
    // gone with a closed session.
    void SetOwner(TOCIHandle *owner);
    template <typename T>
    T getAttr(ub4 attribute, const char *traceName);

    void *FHandle = nullptr;
    ub4 FHandleType = 0;
    TOCIHandle *FOwner = nullptr;
    TOCIMonitorSlot FMonitorSlot;

private:
    TOCIError *FErrorHandle = nullptr;
};

enum TOCIInitMode { dmThreaded, dmObject, dmEvents, dmShared, dmDistributed };
using TOCIInitModes = unsigned;  // one bit per TOCIInitMode
constexpr TOCIInitModes InitModeBit(TOCIInitMode mode) { return 1u << mode; }

class TOCIError : public TOCIHandle {
public:
    explicit TOCIError(TOCIEnvironment *environment);
};

class TOCIEnvironment : public TOCIHandle {
public:
    TOCIEnvironment(TOCIInitModes initModes, TOCIMonitorSlot monitor);
    ~TOCIEnvironment() override;

    TOCIError *Error() const { return FError.get(); }
    TOciSQLMonitorClient *MonitorClient() const { return *FMonitorSlot; }

private:
    std::unique_ptr<TOCIError> FError;
};

// Roots of the layer's own component and data-set classes.
class TOCICustomComponent : public TComponent {
public:
    using TComponent::TComponent;
};

class TOCICustomWrappedComponent : public TOCICustomComponent {
public:
    using TOCICustomComponent::TOCICustomComponent;
};

class TOCICustomDataSet : public TDataSet {
public:
    using TDataSet::TDataSet;
};

class TOCICustomWrappedDataSet : public TOCICustomDataSet {
public:
    using TOCICustomDataSet::TOCICustomDataSet;
};
