/*
 * Finds an Oracle client library on the machine, checks its version, loads it and fills the table
 * of entry points that the data access layer calls through. LoadOCILibrary runs the steps in a
 * fixed order, and each reads what the earlier ones left in the single TOCIClient: the home gives
 * the library name, the version decides the tnsnames.ora folder and the set of symbols, and the
 * open module supplies their addresses. A missing library or too old a client raises and ends the
 * sequence, while a missing symbol is handed to ShowOCIException. FreeOCILibrary undoes the load,
 * after which it can be run again.
 */
#include "dataaccess/Oci.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciMessages.h"
#include "dataaccess/OciShowException.h"
#include "dataaccess/OciUtils.h"
#include "platform/core/files.h"
#include "platform/core/registry.h"
#include "platform/core/system.h"
#include "platform/core/text.h"

#include <climits>
#include <dlfcn.h>

namespace {

const char *const oracleKey = "\\Software\\Oracle";
const char *const allHomesKey = "\\Software\\Oracle\\All_Homes";
const char *const homeKeyPrefix = "\\Software\\Oracle\\Home";
const char *const defaultNlsLang = "CROATIAN_CROATIA.EE8MSWIN1250";
const char *const tnsNamesName = "tnsnames.ora";

String stripTrailingSlash(const String &path)
{
    // Strings count from 1, so path[Length()] is the last character and the empty test has to come
    // first. One slash is removed at most: "/opt/ora/" becomes "/opt/ora", and "/" becomes empty.
    if (!path.IsEmpty() && path[path.Length()] == u'/')
        return Copy(path, 1, path.Length() - 1);
    return path;
}

// The file the loader opens for a library name: a bare name is looked for in the program's
// folder first, as the platform's loader does, then wherever dlopen searches.
std::string libraryPath(const String &name)
{
    if (Pos("/", name) == 0 && FileExists(ProgramFolder() + name))
        return (ProgramFolder() + name).toUtf8();
    return name.toUtf8();
}

String lastLoaderError()
{
    // dlerror returns null when no error is pending, and reading it clears it, so this must be
    // called once, straight after the dlopen that failed.
    const char *error = ::dlerror();
    return error ? String(error) : String();
}

// Chooses, among the homes named in the registry, the one whose bin folder stands earliest on
// PATH. The two vectors run in parallel; examine is called once per key and writes a better match
// straight into OCIClient().
struct HomeSearch {
    std::vector<String> pathEntries;  // with the offset just after each entry
    std::vector<int> entryEnds;
    int bestPosition = INT_MAX;

    HomeSearch()
    {
        const String text = GetEnvironmentVariable("PATH");
        int start = 1;
        // The loop goes one past the end so that the last entry, which has no colon after it, is
        // closed too. "/a:/bc" gives "/a" with end 3 and "/bc" with end 7; an empty PATH gives one
        // empty entry.
        for (int i = 1; i <= text.Length() + 1; ++i) {
            if (i > text.Length() || text[i] == u':') {
                pathEntries.push_back(stripTrailingSlash(Copy(text, start, i - start)));
                entryEnds.push_back(i);
                start = i + 1;
            }
        }
    }

    void examine(const String &key)
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.OpenKeyReadOnly(key))
            return;
        const String home = stripTrailingSlash(registry.ReadString("ORACLE_HOME"));
        // A key without a home (the one written for the program folder) names no bin folder:
        // its "/bin" would match the system's own on PATH.
        if (home.IsEmpty())
            return;
        const String bin = home + "/bin";
        for (size_t i = 0; i < pathEntries.size(); ++i) {
            if (!SameText(pathEntries[i], bin))
                continue;
            // The comparison is strict, so when two keys name the same home, the key examined
            // first keeps it.
            if (entryEnds[i] < bestPosition) {
                bestPosition = entryEnds[i];
                TOCIClient &client = OCIClient();
                client.OracleHomeKey = key;
                client.OracleHome = home;
                client.OCIDllName = registry.ReadString("ORAOCI");
                client.LocalServerListed = SameText(registry.ReadString("PO8"), "YES");
            }
            // Ends grow along the list, so the first match is this home's best position and later
            // repeats could not improve it.
            break;
        }
    }
};

// The fallback when no registered home has its bin folder on PATH: the library must then lie
// beside the program, or SNOE1 is raised. OracleHomeKey stays empty, and FindTNSNamesFile takes
// that as having no registry values to read.
void useProgramFolder()
{
    TOCIClient &client = OCIClient();
    const String folder = ProgramFolder();
    const bool hasOci = FileExists(folder + ZEPIK_OCI_LIBRARY);
    const bool hasOra803 = FileExists(folder + ZEPIK_OCI_LIBRARY_ALIAS);
    if (!hasOci && !hasOra803)
        RaiseDBError(SNOE1);
    client.OracleHome = folder;
    client.OCIDllName = hasOci ? ZEPIK_OCI_LIBRARY : ZEPIK_OCI_LIBRARY_ALIAS;
    try {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.OpenKey(oracleKey, false)) {
            registry.OpenKey(oracleKey, true);
            // the platform's registry needed a moment before a new key could be used
            Sleep(2000);
        }
        // Values already in the registry are kept; only empty ones are filled in.
        if (registry.ReadString("ORA_NLS33").IsEmpty())
            registry.WriteString("ORA_NLS33", folder);
        if (registry.ReadString("NLS_LANG").IsEmpty())
            registry.WriteString("NLS_LANG", defaultNlsLang);
    } catch (const Exception &) {
        // the variables below are what the client reads; the registry copy is a courtesy
    }
    // Both variables are set before the library is opened, so they are in place when the client
    // initialises.
    SetEnvironmentVariable("NLS_LANG", defaultNlsLang);
    SetEnvironmentVariable("ORA_NLS33", folder);
}

}  // namespace

TOCIClient &OCIClient()
{
    static TOCIClient client;
    return client;
}

void RaiseEntryPointMissing(const char *name) { RaiseDBErrorFmt(SNOE15, {name}); }

void FindOracleHome()
{
    // Old results must go first: the fallback below runs only while OracleHomeKey is empty, and
    // the file name is worked out only while OCIDllName is empty.
    TOCIClient &client = OCIClient();
    client.OracleHome = String();
    client.OracleHomeKey = String();
    client.OCIDllName = String();
    client.LocalServerListed = false;

    HomeSearch search;
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        const bool oracleKeyOpens = registry.OpenKeyReadOnly(oracleKey);
        search.examine(oracleKey);
        if (oracleKeyOpens && registry.OpenKeyReadOnly(allHomesKey)) {
            const String counter = registry.ReadString("HOME_COUNTER");
            // Without a counter one home is assumed, so only Home0 is examined; a counter of 3
            // examines Home0, Home1 and Home2.
            const int homes = counter.IsEmpty() ? 1 : StrToInt(counter);
            for (int i = 0; i < homes; ++i)
                search.examine(homeKeyPrefix + IntToStr(i));
        }
    }
    if (client.OracleHomeKey.IsEmpty())
        useProgramFolder();
    // A registered home may carry no ORAOCI value. The first library name is used if that file
    // exists; the second is taken without a test, so its absence shows up as SNOE3 when
    // CheckClientVersion opens it.
    if (client.OCIDllName.IsEmpty()) {
        const String bin = client.OracleHome + "/bin/";
        client.OCIDllName =
            FileExists(bin + ZEPIK_OCI_LIBRARY) ? bin + ZEPIK_OCI_LIBRARY : bin + ZEPIK_OCI_LIBRARY_ALIAS;
    }
}

void CheckClientVersion()
{
    TOCIClient &client = OCIClient();
    client.ClientVersion = 0;
    // This handle serves only to ask for the version. It is closed before the version is judged,
    // so raising SNOE2 leaves nothing open, and OpenOCILibrary opens the library again for use.
    void *module = ::dlopen(libraryPath(client.OCIDllName).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module)
        RaiseDBErrorFmt(SNOE3, {lastLoaderError()});
    String versionText;
    using VersionFunction = const char *(*)();
    // A library without this symbol leaves ClientVersion at 0, which is below OCIVersion803, so it
    // is refused with "<UNDEFINED>" as its version.
    if (auto version = reinterpret_cast<VersionFunction>(::dlsym(module, ZEPIK_OCI_VERSION_SYMBOL))) {
        versionText = version();
        client.ClientVersion = VersionToNumber(versionText);
    }
    ::dlclose(module);
    if (client.ClientVersion < OCIVersion803)
        RaiseDBErrorFmt(SNOE2, {versionText.IsEmpty() ? String("<UNDEFINED>") : versionText});
}

void FindTNSNamesFile()
{
    TOCIClient &client = OCIClient();
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    const bool opened = !client.OracleHomeKey.IsEmpty() && registry.OpenKeyReadOnly(client.OracleHomeKey);
    // Without an open home key every value reads as empty, and the path falls through to the
    // default folder under OracleHome.
    auto value = [&](const char *name) { return opened ? registry.ReadString(name) : String(); };

    // The first non-empty source wins: TNS_NAMES is a whole file path, TNS_ADMIN the folder
    // holding the file, and the network folder needs "/admin/" added.
    const String tnsNames = value("TNS_NAMES");
    if (!tnsNames.IsEmpty()) {
        client.TNSNamesFile = tnsNames;
        return;
    }
    const String tnsAdmin = stripTrailingSlash(value("TNS_ADMIN"));
    if (!tnsAdmin.IsEmpty()) {
        client.TNSNamesFile = tnsAdmin + "/" + tnsNamesName;
        return;
    }
    // This needs the version that CheckClientVersion found. With home "/app" and no registry
    // values, a client from 8.1 on gives "/app/network/admin/tnsnames.ora" and an older one
    // "/app/net80/admin/tnsnames.ora".
    const bool client81 = client.ClientVersion >= OCIVersion810;
    String network = stripTrailingSlash(value(client81 ? "NETWORK" : "NET80"));
    if (network.IsEmpty())
        network = stripTrailingSlash(client.OracleHome) + (client81 ? "/network" : "/net80");
    client.TNSNamesFile = network + "/admin/" + tnsNamesName;
}

void OpenOCILibrary()
{
    TOCIClient &client = OCIClient();
    // RTLD_NOW binds the library's functions at once, so an unresolved dependency fails here with
    // a message and not in the middle of a later call.
    client.Module = ::dlopen(libraryPath(client.OCIDllName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!client.Module)
        RaiseDBErrorFmt(SNOE3, {lastLoaderError()});
}

void ResolveOCIEntryPoints()
{
    TOCIClient &client = OCIClient();
    TOCIEntryPoints &e = client.Entries;
    // Emptying the table first makes sure that slots not resolved for this client version hold no
    // address, and raise if they are called.
    e = TOCIEntryPoints();
    auto resolve = [&](auto &slot, const char *exportName) {
        void *proc = ::dlsym(client.Module, exportName);
        // The slot is set even when the address is null, so that a later call can name the missing
        // function.
        slot.Set(exportName, proc);
        if (!proc) {
            // Raised and caught on the spot: the error gets the same text as a call to the empty
            // slot, yet goes to ShowOCIException and does not leave through this function.
            try {
                RaiseEntryPointMissing(exportName);
            } catch (const Exception &error) {
                ShowOCIException(error);
            }
        }
    };
// One word gives both the slot and the exported name, so the two cannot drift apart.
#define RESOLVE(fn) resolve(e.fn, #fn)
    RESOLVE(OCIHandleAlloc);
    RESOLVE(OCIHandleFree);
    RESOLVE(OCIAttrSet);
    RESOLVE(OCIAttrGet);
    RESOLVE(OCIDescriptorAlloc);
    RESOLVE(OCIDescriptorFree);
    RESOLVE(OCIErrorGet);
    RESOLVE(OCIServerAttach);
    RESOLVE(OCIServerDetach);
    RESOLVE(OCIServerVersion);
    RESOLVE(OCIBreak);
    RESOLVE(OCISessionBegin);
    RESOLVE(OCISessionEnd);
    RESOLVE(OCIPasswordChange);
    RESOLVE(OCITransStart);
    RESOLVE(OCITransCommit);
    RESOLVE(OCITransRollback);
    RESOLVE(OCITransDetach);
    RESOLVE(OCITransPrepare);
    RESOLVE(OCITransForget);
    RESOLVE(OCIStmtPrepare);
    RESOLVE(OCIStmtExecute);
    RESOLVE(OCIStmtFetch);
    RESOLVE(OCIStmtGetPieceInfo);
    RESOLVE(OCIStmtSetPieceInfo);
    RESOLVE(OCIParamGet);
    RESOLVE(OCIDefineByPos);
    RESOLVE(OCIDefineArrayOfStruct);
    RESOLVE(OCIBindByPos);
    RESOLVE(OCIBindByName);
    RESOLVE(OCIBindDynamic);
    RESOLVE(OCILobAppend);
    RESOLVE(OCILobAssign);
    RESOLVE(OCILobCopy);
    RESOLVE(OCILobEnableBuffering);
    RESOLVE(OCILobDisableBuffering);
    RESOLVE(OCILobErase);
    RESOLVE(OCILobFileExists);
    RESOLVE(OCILobFileGetName);
    RESOLVE(OCILobFileSetName);
    RESOLVE(OCILobFlushBuffer);
    RESOLVE(OCILobGetLength);
    RESOLVE(OCILobLoadFromFile);
    RESOLVE(OCILobLocatorIsInit);
    RESOLVE(OCILobRead);
    RESOLVE(OCILobTrim);
    RESOLVE(OCILobWrite);
    RESOLVE(OCIDescribeAny);
    if (client.ClientVersion < OCIVersion810) {
        RESOLVE(OCIInitialize);
        RESOLVE(OCIEnvInit);
        // Here slot and export differ in name, so the macro cannot be used. Callers use
        // OCILobClose for either client, while an error names the function really looked up.
        resolve(e.OCILobClose, "OCILobFileClose");
        resolve(e.OCILobIsOpen, "OCILobFileIsOpen");
        resolve(e.OCILobOpen, "OCILobFileOpen");
    } else {
        RESOLVE(OCIEnvCreate);
        RESOLVE(OCIReset);
        RESOLVE(OCILobClose);
        RESOLVE(OCILobIsOpen);
        RESOLVE(OCILobOpen);
    }
#undef RESOLVE
}

void LoadOCILibrary()
{
    TOCIClient &client = OCIClient();
    if (client.OCILoaded)
        return;
    FindOracleHome();
    CheckClientVersion();
    FindTNSNamesFile();
    OpenOCILibrary();
    ResolveOCIEntryPoints();
    // Set last, so a step that raises leaves it false and the next call starts again from
    // FindOracleHome.
    client.OCILoaded = true;
}

void FreeOCILibrary()
{
    TOCIClient &client = OCIClient();
    if (!client.OCILoaded)
        return;
    ::dlclose(client.Module);
    client.Module = nullptr;
    // The addresses point into the library just closed. With the table emptied, a late call raises
    // instead of jumping to code that may be unmapped.
    client.Entries = TOCIEntryPoints();
    client.OCILoaded = false;
}
