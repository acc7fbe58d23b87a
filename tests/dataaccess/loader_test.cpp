// Finding the Oracle home, checking the client's version and loading it.
#include "ocitest.h"

#include "dataaccess/Oci.h"
#include "dataaccess/OciErrors.h"
#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/core/system.h"

#include "expect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace {

// Runs a test on a registry and PATH of its own, then gives the loaded client its own
// home back.
class OtherRegistry : public ::testing::Test {
protected:
    // The shared client has to be registered and loaded from the common set-up first. After that
    // the test moves to a config folder named after itself, emptied of what an earlier run may
    // have left.
    void SetUp() override
    {
        ocitest::setup();
        LoadOCILibrary();
        folder_ = ocitest::setup().folder + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        // The call hands back the folder in use until now, which TearDown needs to return to the
        // shared registry.
        savedConfig_ = regstore::SetConfigFolder(String(folder_ + "/config"));
        savedPath_ = std::getenv("PATH");
    }
    void TearDown() override
    {
        // The registry and PATH must be back before FindOracleHome, which reads both. The two
        // calls after it then renew the version and the TNSNames path, since OCIClient() is one
        // object that later tests go on using.
        regstore::SetConfigFolder(savedConfig_);
        ::setenv("PATH", savedPath_.c_str(), 1);
        FindOracleHome();
        CheckClientVersion();
        FindTNSNamesFile();
    }
    void setKey(const char *key, std::initializer_list<std::pair<const char *, std::string>> values)
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        registry.OpenKey(key, true);
        for (const auto &[name, value] : values)
            registry.WriteString(name, String(value));
    }
    // The bin folder is created along with the home, because a home is recognised in PATH by its
    // bin folder.
    std::string home(const char *name)
    {
        const std::string path = folder_ + "/" + name;
        std::filesystem::create_directories(path + "/bin");
        return path;
    }

    std::string folder_;
    String savedConfig_;
    std::string savedPath_;
};

}  // namespace

TEST(OCILibrary, LoadsTheRegisteredClient)
{
    const ocitest::Setup &setup = ocitest::setup();
    LoadOCILibrary();
    const TOCIClient &client = OCIClient();
    EXPECT_TRUE(client.OCILoaded);
    EXPECT_EQ(client.ClientVersion, 801070000);
    EXPECT_EQ(text(client.OracleHomeKey), "\\Software\\Oracle");
    EXPECT_EQ(text(client.OracleHome), setup.home);
    EXPECT_EQ(text(client.OCIDllName), ZEPIK_TEST_OCI_LIBRARY);
    EXPECT_EQ(text(client.TNSNamesFile), setup.home + "/network/admin/tnsnames.ora");  // TNS_ADMIN
    // This client gets its environment through OCIEnvCreate, so the slot of OCIInitialize is left
    // empty.
    EXPECT_TRUE(client.Entries.OCIEnvCreate.Assigned());
    EXPECT_TRUE(client.Entries.OCILobOpen.Assigned());
    EXPECT_FALSE(client.Entries.OCIInitialize.Assigned());
}

TEST(OCILibrary, MissingEntryPointsAreShownNotRaised)
{
    ocitest::setup();
    LoadOCILibrary();
    TOCIClient &client = OCIClient();
    // The real module is set aside while entry points are resolved against a library that exports
    // none of them.
    void *loaded = client.Module;
    client.Module = ::dlopen(ZEPIK_TEST_FAKE_CLIENT_DIR "/libclient-none.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(client.Module, nullptr);
    std::vector<std::string> shown;
    {
        // The block ends the recording before the real module is resolved again, so messages from
        // that second pass would not be counted.
        ShownErrors errors;
        ResolveOCIEntryPoints();
        shown = errors.messages;
    }
    ::dlclose(client.Module);
    client.Module = loaded;
    // The result is kept in a variable and checked further down, after the real entry points are
    // back. An assertion failing before that would return with a client whose slots are empty.
    const bool slotEmpty = !client.Entries.OCIHandleAlloc.Assigned();
    ResolveOCIEntryPoints();

    EXPECT_TRUE(slotEmpty);
    ASSERT_EQ(shown.size(), 53u);  // 48 always and 5 by version
    EXPECT_EQ(shown[0], "NOE15/INIT - Entry point [OCIHandleAlloc] not found in OCI DLL ");
    EXPECT_EQ(shown[52], "NOE15/INIT - Entry point [OCILobOpen] not found in OCI DLL ");
}

// Three homes are registered: a in the main key, b in Home0 and c in Home1. Their order in PATH
// decides, not their order in the registry.
TEST_F(OtherRegistry, TheHomeEarliestInPathWins)
{
    const std::string a = home("a"), b = home("b"), c = home("c");
    setKey("\\Software\\Oracle", {{"ORACLE_HOME", a}});
    setKey("\\Software\\Oracle\\All_Homes", {{"HOME_COUNTER", "2"}});
    // The trailing slash is there on purpose: the home is expected below without it.
    setKey("\\Software\\Oracle\\Home0", {{"ORACLE_HOME", b + "/"}});
    // ORAOCI names the client library in place of the default under the home's bin folder, and PO8
    // is what makes LocalServerListed true.
    setKey("\\Software\\Oracle\\Home1", {{"ORACLE_HOME", c}, {"ORAOCI", "libclient.so"}, {"PO8", "yes"}});
    // c's folder first, in other letters and with a trailing slash; a's third
    std::string upperC = c + "/BIN/";
    ::setenv("PATH", (upperC + ":/nowhere:" + a + "/bin").c_str(), 1);
    FindOracleHome();
    const TOCIClient &client = OCIClient();
    EXPECT_EQ(text(client.OracleHomeKey), "\\Software\\Oracle\\Home1");
    // The home is reported as the registry spells it, not in the capitals used in PATH.
    EXPECT_EQ(text(client.OracleHome), c);
    EXPECT_EQ(text(client.OCIDllName), "libclient.so");
    EXPECT_TRUE(client.LocalServerListed);

    ::setenv("PATH", (b + "/bin/:" + a + "/bin").c_str(), 1);
    // A second search must replace every result of the first. Home0 has neither ORAOCI nor PO8, so
    // the library name falls back to the default in b's bin folder and LocalServerListed returns
    // to false.
    FindOracleHome();
    EXPECT_EQ(text(client.OracleHomeKey), "\\Software\\Oracle\\Home0");
    EXPECT_EQ(text(client.OracleHome), b);
    EXPECT_EQ(text(client.OCIDllName), b + "/bin/libora803.so");
    EXPECT_FALSE(client.LocalServerListed);
}

TEST_F(OtherRegistry, WithoutAHomeTheProgramFolderServes)
{
    // The key exists but names no home, which is a different case from a missing key.
    setKey("\\Software\\Oracle", {{"NLS_LANG", "AMERICAN_AMERICA.WE8ISO8859P1"}});
    ::setenv("PATH", "/nowhere", 1);
    ::setenv("NLS_LANG", "AMERICAN_AMERICA.WE8ISO8859P1", 1);
    FindOracleHome();
    const TOCIClient &client = OCIClient();
    EXPECT_TRUE(client.OracleHomeKey.IsEmpty());
    EXPECT_EQ(client.OracleHome, ProgramFolder());
    EXPECT_EQ(text(client.OCIDllName), "liboci.so");
    // The process environment is overwritten even though NLS_LANG was set. In the registry the
    // existing NLS_LANG is kept and the absent ORA_NLS33 is added.
    EXPECT_EQ(text(GetEnvironmentVariable("NLS_LANG")), "CROATIAN_CROATIA.EE8MSWIN1250");
    EXPECT_EQ(GetEnvironmentVariable("ORA_NLS33"), ProgramFolder());
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKeyReadOnly("\\Software\\Oracle"));
    EXPECT_EQ(text(registry.ReadString("NLS_LANG")), "AMERICAN_AMERICA.WE8ISO8859P1");
    EXPECT_EQ(registry.ReadString("ORA_NLS33"), ProgramFolder());

    // The next start finds the key written above, with no home in it, and "/bin" on PATH.
    ::setenv("PATH", "/bin:/usr/bin", 1);
    // An empty home followed by "/bin" would equal the first PATH entry, so a key without a home
    // must be passed over before the comparison.
    FindOracleHome();
    EXPECT_TRUE(client.OracleHomeKey.IsEmpty());
    EXPECT_EQ(client.OracleHome, ProgramFolder());
    EXPECT_EQ(text(client.OCIDllName), "liboci.so");

    CheckClientVersion();
    EXPECT_EQ(OCIClient().ClientVersion, 801070000);
}

TEST_F(OtherRegistry, OldOrUnversionedClientsAreRefused)
{
    struct Case {
        const char *file;
        const char *message;  // empty: accepted
    } cases[] = {
        {"libclient-7.3.4.0.0.so", "NOE2/INIT - OCI verzija [7.3.4.0.0]. ROVOR8 zahtjeva verziju 8.0.3 ili noviju"},
        {"libclient-8.0.2.0.0.so", "NOE2/INIT - OCI verzija [8.0.2.0.0]. ROVOR8 zahtjeva verziju 8.0.3 ili noviju"},
        {"libclient-none.so", "NOE2/INIT - OCI verzija [<UNDEFINED>]. ROVOR8 zahtjeva verziju 8.0.3 ili noviju"},
        {"libclient-8.0.3.0.0.so", ""},
    };
    for (const Case &c : cases) {
        // The library name is set directly, bypassing the search, so each case tests the version
        // check alone.
        OCIClient().OCIDllName = String(std::string(ZEPIK_TEST_FAKE_CLIENT_DIR) + "/" + c.file);
        try {
            CheckClientVersion();
            // Reaching this line means the version was accepted, which is right only for the case
            // with an empty message.
            EXPECT_STREQ(c.message, "") << c.file;
        } catch (const EOCIDBError &e) {
            EXPECT_EQ(text(e.Message), c.message) << c.file;
        }
    }
    OCIClient().OCIDllName = String(folder_ + "/missing.so");
    try {
        CheckClientVersion();
        FAIL() << "a missing file passed";
    } catch (const EOCIDBError &e) {
        // rfind with position 0 compares the beginning only; what follows the fixed text is left
        // open.
        EXPECT_EQ(text(e.Message).rfind("NOE3/INIT - Greška kod učitavanja OCI dll. ", 0), 0u);
    }
}
