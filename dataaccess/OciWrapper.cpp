/*
 * Allocates OCI handles, reads and sets their attributes, and frees them when their wrappers are
 * destroyed. Handles form a chain through FOwner that ends in an environment, and a handle finds
 * its error handle by climbing that chain. OCI statuses go through Check, which traces to the
 * monitor in the shared slot and passes failures on with the error handle. The environment
 * therefore has to be built first: it loads the client library, creates the OCI environment and
 * then the error handle that its descendants use.
 */
#include "dataaccess/OciWrapper.h"

#include "dataaccess/OciText.h"

namespace {

// Indexed by type minus OCI_HTYPE_ENV, so the entries must keep the numeric order of the OCI
// constants without gaps. Type 3 reads entry 2, OCI_HTYPE_SVCCTX.
const char *const handleTypeNames[] = {"OCI_HTYPE_ENV",
                                       "OCI_HTYPE_ERROR",
                                       "OCI_HTYPE_SVCCTX",
                                       "OCI_HTYPE_STMT",
                                       "OCI_HTYPE_BIND",
                                       "OCI_HTYPE_DEFINE",
                                       "OCI_HTYPE_DESCRIBE",
                                       "OCI_HTYPE_SERVER",
                                       "OCI_HTYPE_SESSION",
                                       "OCI_HTYPE_TRANS",
                                       "OCI_HTYPE_COMPLEXOBJECT",
                                       "OCI_HTYPE_SECURITY",
                                       "OCI_HTYPE_SUBSCRIPTION",
                                       "OCI_HTYPE_DIRPATH_CTX",
                                       "OCI_HTYPE_DIRPATH_COLUMN_ARRAY",
                                       "OCI_HTYPE_DIRPATH_STREAM",
                                       "OCI_HTYPE_PROC"};

// The same rule holds here, counted from OCI_DTYPE_LOB: type 53 reads entry 3, OCI_DTYPE_PARAM.
const char *const descriptorTypeNames[] = {"OCI_DTYPE_LOB",
                                           "OCI_DTYPE_SNAP",
                                           "OCI_DTYPE_RSET",
                                           "OCI_DTYPE_PARAM",
                                           "OCI_DTYPE_ROWID",
                                           "OCI_DTYPE_COMPLEXOBJECTCOMP",
                                           "OCI_DTYPE_FILE",
                                           "OCI_DTYPE_AQENQ_OPTIONS",
                                           "OCI_DTYPE_AQDEQ_OPTIONS",
                                           "OCI_DTYPE_AQMSG_PROPERTIES",
                                           "OCI_DTYPE_AQAGENT",
                                           "OCI_DTYPE_LOCATOR",
                                           "OCI_DTYPE_DATETIME",
                                           "OCI_DTYPE_INTERVAL",
                                           "OCI_DTYPE_AQNFY_DESCRIPTOR"};

}  // namespace

String OCIHandleTypeName(ub4 type)
{
    if (type >= OCI_HTYPE_ENV && type <= OCI_HTYPE_PROC)
        return String(handleTypeNames[type - OCI_HTYPE_ENV]);
    if (type >= OCI_DTYPE_LOB && type <= OCI_DTYPE_AQNFY_DESCRIPTOR)
        return String(descriptorTypeNames[type - OCI_DTYPE_LOB]);
    return String();
}

TOCIHandle::~TOCIHandle()
{
    // Descriptors do not get in here: ~TOCIDescriptor runs first and clears FHandle, because they
    // need a different free call.
    if (FHandle && FHandleType != 0) {
        const sword status = OCI().OCIHandleFree(FHandle, FHandleType);
        FHandle = nullptr;
        // A destructor must not throw: a failed free is only traced.
        if (Tracing())
            Trace(tfVendor, "OCIHandleFree(" + OCIHandleTypeName(FHandleType) + ")");
        (void)status;
    }
}

void TOCIHandle::AllocHandle(TOCIEnvironment *environment, ub4 handleType)
{
    FHandleType = handleType;
    // The OCI call is an argument, so it has already run when Check writes the trace line and
    // tests the status.
    Check([&] { return "OCIHandleAlloc(" + OCIHandleTypeName(handleType) + ")"; },
          OCI().OCIHandleAlloc(environment->Handle(), &FHandle, handleType, 0, nullptr));
}

void TOCIHandle::SetStrAttr(ub4 attribute, const String &text)
{
    // The local keeps the converted bytes alive during the call. The length passed is in bytes,
    // which can differ from the character count of the text.
    std::string bytes = ToOCIText(text);
    Check("OCIAttrSet Str",
          OCI().OCIAttrSet(FHandle, FHandleType, bytes.data(), ub4(bytes.size()), attribute, ErrorHandlePtr()));
}

String TOCIHandle::GetStrAttr(ub4 attribute)
{
    char *text = nullptr;
    ub4 length = 0;
    Check("OCIAttrGet Str", OCI().OCIAttrGet(FHandle, FHandleType, &text, &length, attribute, ErrorHandlePtr()));
    // OCI returns a pointer and a length, and the text need not be zero-terminated, so the length
    // must go along. A null pointer becomes an empty string.
    return text ? FromOCIText(text, length) : String();
}

void TOCIHandle::SetHandleAttr(ub4 attribute, void *value)
{
    Check("OCIAttrSet Hndl", OCI().OCIAttrSet(FHandle, FHandleType, value, 0, attribute, ErrorHandlePtr()));
}

// T must have the width OCI writes for the attribute: too small a type would let OCI write past
// the variable. The body is in this source, so code elsewhere goes through the typed getters
// below.
template <typename T>
T TOCIHandle::getAttr(ub4 attribute, const char *traceName)
{
    T value{};
    Check(traceName, OCI().OCIAttrGet(FHandle, FHandleType, &value, nullptr, attribute, ErrorHandlePtr()));
    return value;
}

void *TOCIHandle::GetHandleAttr(ub4 attribute) { return getAttr<void *>(attribute, "OCIAttrGet Hndl"); }
ub1 TOCIHandle::GetUB1Attr(ub4 attribute) { return getAttr<ub1>(attribute, "OCIAttrGet ub1"); }
ub2 TOCIHandle::GetUB2Attr(ub4 attribute) { return getAttr<ub2>(attribute, "OCIAttrGet ub2"); }
ub4 TOCIHandle::GetUB4Attr(ub4 attribute) { return getAttr<ub4>(attribute, "OCIAttrGet ub4"); }

// Climbs to the handle without an owner, which may be this one. The result is null when that root
// is not an environment.
TOCIEnvironment *TOCIHandle::Environment()
{
    TOCIHandle *h = this;
    while (h->FOwner)
        h = h->FOwner;
    return dynamic_cast<TOCIEnvironment *>(h);
}

// Looked up on first use and then cached until SetOwner clears it. A null result is not cached, so
// a handle asked before its environment has an error handle will look again. That happens while
// the environment's own TOCIError is being allocated.
TOCIError *TOCIHandle::ErrorHandle()
{
    if (!FErrorHandle) {
        if (TOCIEnvironment *env = Environment())
            FErrorHandle = env->Error();
    }
    return FErrorHandle;
}

OCIError *TOCIHandle::ErrorHandlePtr()
{
    TOCIError *error = ErrorHandle();
    return error ? static_cast<OCIError *>(error->Handle()) : nullptr;
}

TOciSQLMonitorClient *TOCIHandle::Monitor()
{
    // The slot may be absent, emptied by the connection, or hold an inactive client. All three
    // count as not tracing.
    TOciSQLMonitorClient *client = FMonitorSlot ? *FMonitorSlot : nullptr;
    return client && client->GetActive() ? client : nullptr;
}

void TOCIHandle::SetOwner(TOCIHandle *owner)
{
    // Only this handle is updated. Handles that already have it as their owner keep the slot and
    // error handle they took earlier.
    FOwner = owner;
    FMonitorSlot = owner ? owner->FMonitorSlot : nullptr;
    FErrorHandle = nullptr;
}

void TOCIHandle::checkStatus(sword status) { CheckStatus(ErrorHandle(), status); }

void TOCIHandle::Trace(int category, const String &text)
{
    if (TOciSQLMonitorClient *monitor = Monitor())
        monitor->Trace(category, "OCI8 - " + text);
}

TOCIError::TOCIError(TOCIEnvironment *environment) : TOCIHandle(environment)
{
    // Allocated from the environment's raw handle, which must therefore be set before this
    // constructor runs.
    AllocHandle(environment, OCI_HTYPE_ERROR);
}

TOCIEnvironment::TOCIEnvironment(TOCIInitModes initModes, TOCIMonitorSlot monitor)
{
    FHandleType = OCI_HTYPE_ENV;
    // Has to precede the version test and the OCI calls below, which depend on the loaded client.
    LoadOCILibrary();
    const bool client81 = OCIClient().ClientVersion >= OCIVersion810;
    // Each flag is added at most once, so the sum equals a bitwise or. Events and shared mode are
    // dropped without an error on clients before 8.1.
    ub4 mode = 0;
    if (initModes & InitModeBit(dmThreaded))
        mode += OCI_THREADED;
    if (initModes & InitModeBit(dmObject))
        mode += OCI_OBJECT;
    if (client81 && (initModes & InitModeBit(dmEvents)))
        mode += OCI_EVENTS;
    if (client81 && (initModes & InitModeBit(dmShared)))
        mode += OCI_SHARED;

    OCIEnv *env = nullptr;
    // The statuses are kept and checked at the end, because Check uses the monitor slot and error
    // handle that are set up in between.
    sword initStatus = OCI_SUCCESS, envStatus = OCI_SUCCESS;
    if (client81) {
        envStatus = OCI().OCIEnvCreate(&env, mode, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    } else {
        initStatus = OCI().OCIInitialize(mode, nullptr, nullptr, nullptr, nullptr);
        envStatus = OCI().OCIEnvInit(&env, 0, 0, nullptr);
    }
    FHandle = env;
    // A missing slot is replaced by one holding null, since MonitorClient dereferences it without
    // a test. It must be set before FError is created, because the error handle copies it from its
    // owner.
    FMonitorSlot = monitor ? std::move(monitor) : std::make_shared<TOciSQLMonitorClient *>(nullptr);
    FError = std::make_unique<TOCIError>(this);
    // If a check throws, the error handle and then the environment handle are still freed, as C++
    // destroys the finished member and base class.
    if (client81) {
        Check("OCIEnvCreate", envStatus);
    } else {
        Check("OCIInitialize", initStatus);
        Check("OCIEnvInit", envStatus);
    }
}

TOCIEnvironment::~TOCIEnvironment()
{
    FError.reset();  // the error handle goes before the environment it lives in
}
