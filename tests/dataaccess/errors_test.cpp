// The status check, Oracle errors with several records, and the layer's own messages.
#include "dataaccess/OciWrapper.h"

#include "expect.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Three records as the client library reports a failed statement with nested causes.
sword threeRecords(dvoid *, ub4 record, OraText *, sb4 *code, OraText *buffer, ub4 size, ub4)
{
    static const char *const texts[] = {"ORA-00001: unique constraint violated", "ORA-06512: at line 1",
                                        "ORA-06512: at line 7"};
    // Records are numbered from 1, and OCI_NO_DATA for the fourth ends the caller's loop. It also
    // keeps texts[record - 1] within its three entries.
    if (record > 3)
        return OCI_NO_DATA;
    *code = record == 1 ? 1 : 6512;
    std::strncpy(reinterpret_cast<char *>(buffer), texts[record - 1], size);
    return OCI_SUCCESS;
}

// Replaces one entry point for the life of the object.
class EntryOverride {
public:
    // The whole slot is copied in the initializer list, before the body overwrites it, so the
    // destructor can put the real function back even when a test leaves through an exception or a
    // failed assertion.
    explicit EntryOverride(void *proc) : saved_(OCIClient().Entries.OCIErrorGet)
    {
        OCIClient().Entries.OCIErrorGet.Set("OCIErrorGet", proc);
    }
    ~EntryOverride() { OCIClient().Entries.OCIErrorGet = saved_; }

private:
    TOCIEntryPoint<decltype(::OCIErrorGet)> saved_;
};

}  // namespace

TEST(CheckStatus, TurnsStatusesIntoExceptions)
{
    struct Case {
        sword status;
        const char *message;
    } cases[] = {
        {OCI_SUCCESS_WITH_INFO, "OCI_SUCCESS_WITH_INFO"},
        {OCI_NEED_DATA, "OCI_NEED_DATA"},
        {OCI_NO_DATA, "OCI_NO_DATA"},
        {OCI_INVALID_HANDLE, "OCI_INVALID_HANDLE"},
        {OCI_STILL_EXECUTING, "OCI_STILL_EXECUTING"},
        {OCI_CONTINUE, "OCI_CONTINUE"},
    };
    // For these statuses the exception's message is just the name of the status constant, and the
    // number itself stays available in Status.
    for (const Case &c : cases) {
        try {
            CheckStatus(nullptr, c.status);
            // ADD_FAILURE lets the loop go on to the remaining statuses, where FAIL would return
            // from the test.
            ADD_FAILURE() << c.message << " passed";
        } catch (const EOCISystemError &e) {
            EXPECT_EQ(e.Message.toUtf8(), c.message);
            EXPECT_EQ(e.Status, c.status);
        }
    }
    EXPECT_NO_THROW(CheckStatus(nullptr, OCI_SUCCESS));
    // A positive number that is none of the known statuses passes like success.
    EXPECT_NO_THROW(CheckStatus(nullptr, 5));
}

TEST(CheckStatus, OracleErrorKeepsEveryRecord)
{
    EntryOverride fake(reinterpret_cast<void *>(&threeRecords));
    try {
        // The null handle does no harm here because threeRecords ignores its first argument.
        CheckStatus(nullptr, OCI_ERROR);
        FAIL() << "OCI_ERROR passed";
    } catch (const EOCINativeError &e) {
        ASSERT_EQ(e.ErrorCount(), 3);
        // Errors() counts from 0, while Index keeps the client's record number, which starts at 1.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(e.Errors(i).Index, i + 1);
        EXPECT_EQ(e.Errors(0).ErrorCode, 1);
        EXPECT_EQ(e.Errors(2).MessageText.toUtf8(), "ORA-06512: at line 7");
        // Message joins the status name and the first record only; the nested causes have to be
        // read through Errors().
        EXPECT_EQ(e.Message.toUtf8(), "OCI_ERROR\r\nORA-00001: unique constraint violated");
        EXPECT_EQ(e.ErrorOffset, 0);
    }
}

TEST(EntryPoints, AMissingEntryPointIsNeverCalled)
{
    TOCIEntryPoint<decltype(::OCIReset)> missing;
    missing.Set("OCIReset", nullptr);
    // The slot raises its own error, naming the entry point given to Set, before any call through
    // the null pointer can happen.
    expectError<EOCIDBError>([&] { missing(nullptr, nullptr); },
                             "NOE15/INIT - Entry point [OCIReset] not found in OCI DLL ");
}

TEST(RaiseDBError, PrefixesTheComponentName)
{
    TComponent named(nullptr);
    named.SetName("DBZozizoviv");
    TComponent unnamed(nullptr);
    // The prefix is the component's name and a colon. An unnamed component adds neither, so "text"
    // stays "text".
    expectError<EOCIDBError>([&] { RaiseDBError("NOE100/DB - Baza podataka mora biti aktivna", &named); },
                             "DBZozizoviv: NOE100/DB - Baza podataka mora biti aktivna");
    expectError<EOCIDBError>([&] { RaiseDBError("text", &unnamed); }, "text");
    // EXPECT_THROW also accepts derived classes, so this checks that a handler for the general
    // database error catches the layer's error too.
    EXPECT_THROW(RaiseDBError("text"), EDatabaseError);
}

TEST(HandleTypeNames, NamesHandlesAndDescriptors)
{
    EXPECT_EQ(OCIHandleTypeName(OCI_HTYPE_ENV).toUtf8(), "OCI_HTYPE_ENV");
    EXPECT_EQ(OCIHandleTypeName(OCI_HTYPE_PROC).toUtf8(), "OCI_HTYPE_PROC");
    EXPECT_EQ(OCIHandleTypeName(OCI_DTYPE_LOB).toUtf8(), "OCI_DTYPE_LOB");
    EXPECT_EQ(OCIHandleTypeName(OCI_DTYPE_AQNFY_DESCRIPTOR).toUtf8(), "OCI_DTYPE_AQNFY_DESCRIPTOR");
    // A number that belongs to no handle or descriptor type gives an empty name and raises
    // nothing.
    EXPECT_TRUE(OCIHandleTypeName(30).IsEmpty());
}
