#pragma once
// The Oracle client library: finding the Oracle home, checking the client's version, loading
// the library and resolving every entry point by name into one process-wide table.
// The layer never links the client; it reaches Oracle only through this table.

#include "oci/oci.h"
#include "platform/core/ansistring.h"

// One slot of the entry-point table. Calling a slot whose name the library did not export
// raises NOE15 instead of jumping through an empty pointer.
template <typename Signature>
class TOCIEntryPoint;

[[noreturn]] void RaiseEntryPointMissing(const char *name);

template <typename R, typename... Args>
class TOCIEntryPoint<R(Args...)> {
public:
    constexpr explicit TOCIEntryPoint(const char *name = "") : FName(name) {}
    R operator()(Args... args) const
    {
        if (!FProc)
            RaiseEntryPointMissing(FName);
        return FProc(args...);
    }
    bool Assigned() const { return FProc != nullptr; }
    const char *Name() const { return FName; }
    void Set(const char *name, void *proc)
    {
        FName = name;
        FProc = reinterpret_cast<R (*)(Args...)>(proc);
    }

private:
    const char *FName = "";
    R (*FProc)(Args...) = nullptr;
};

#define OCI_ENTRY(fn)                                                                                                  \
    TOCIEntryPoint<decltype(::fn)> fn { #fn }

// One slot per OCI function the layer calls. OCILobOpen, OCILobClose and OCILobIsOpen hold
// OCILobFileOpen, OCILobFileClose and OCILobFileIsOpen with a client older than 8.1.
struct TOCIEntryPoints {
    OCI_ENTRY(OCIHandleAlloc);
    OCI_ENTRY(OCIHandleFree);
    OCI_ENTRY(OCIAttrSet);
    OCI_ENTRY(OCIAttrGet);
    OCI_ENTRY(OCIDescriptorAlloc);
    OCI_ENTRY(OCIDescriptorFree);
    OCI_ENTRY(OCIErrorGet);
    OCI_ENTRY(OCIServerAttach);
    OCI_ENTRY(OCIServerDetach);
    OCI_ENTRY(OCIServerVersion);
    OCI_ENTRY(OCIBreak);
    OCI_ENTRY(OCISessionBegin);
    OCI_ENTRY(OCISessionEnd);
    OCI_ENTRY(OCIPasswordChange);
    OCI_ENTRY(OCITransStart);
    OCI_ENTRY(OCITransCommit);
    OCI_ENTRY(OCITransRollback);
    OCI_ENTRY(OCITransDetach);
    OCI_ENTRY(OCITransPrepare);
    OCI_ENTRY(OCITransForget);
    OCI_ENTRY(OCIStmtPrepare);
    OCI_ENTRY(OCIStmtExecute);
    OCI_ENTRY(OCIStmtFetch);
    OCI_ENTRY(OCIStmtGetPieceInfo);
    OCI_ENTRY(OCIStmtSetPieceInfo);
    OCI_ENTRY(OCIParamGet);
    OCI_ENTRY(OCIDefineByPos);
    OCI_ENTRY(OCIDefineArrayOfStruct);
    OCI_ENTRY(OCIBindByPos);
    OCI_ENTRY(OCIBindByName);
    OCI_ENTRY(OCIBindDynamic);
    OCI_ENTRY(OCILobAppend);
    OCI_ENTRY(OCILobAssign);
    OCI_ENTRY(OCILobCopy);
    OCI_ENTRY(OCILobEnableBuffering);
    OCI_ENTRY(OCILobDisableBuffering);
    OCI_ENTRY(OCILobErase);
    OCI_ENTRY(OCILobFileExists);
    OCI_ENTRY(OCILobFileGetName);
    OCI_ENTRY(OCILobFileSetName);
    OCI_ENTRY(OCILobFlushBuffer);
    OCI_ENTRY(OCILobGetLength);
    OCI_ENTRY(OCILobLoadFromFile);
    OCI_ENTRY(OCILobLocatorIsInit);
    OCI_ENTRY(OCILobRead);
    OCI_ENTRY(OCILobTrim);
    OCI_ENTRY(OCILobWrite);
    OCI_ENTRY(OCIDescribeAny);
    // by client version
    OCI_ENTRY(OCIInitialize);
    OCI_ENTRY(OCIEnvInit);
    OCI_ENTRY(OCIEnvCreate);
    OCI_ENTRY(OCIReset);
    OCI_ENTRY(OCILobOpen);
    OCI_ENTRY(OCILobClose);
    OCI_ENTRY(OCILobIsOpen);
};

#undef OCI_ENTRY

// Client versions the layer depends on.
inline constexpr int OCIVersion803 = 800030000;  // lowest accepted client
inline constexpr int OCIVersion805 = 800050000;  // non-blocking switch
inline constexpr int OCIVersion810 = 801000000;  // OCIEnvCreate, OCIReset, OCILobOpen ...

// Process-wide client state, filled by LoadOCILibrary.
struct TOCIClient {
    String OracleHomeKey;
    String OracleHome;
    String OCIDllName;
    bool LocalServerListed = false;
    String TNSNamesFile;
    int ClientVersion = 0;
    void *Module = nullptr;
    bool OCILoaded = false;
    TOCIEntryPoints Entries;
};

TOCIClient &OCIClient();
inline const TOCIEntryPoints &OCI() { return OCIClient().Entries; }

void LoadOCILibrary();
void FreeOCILibrary();

// The loading steps, in the order LoadOCILibrary runs them.
void FindOracleHome();
void CheckClientVersion();
void FindTNSNamesFile();
void OpenOCILibrary();
void ResolveOCIEntryPoints();
