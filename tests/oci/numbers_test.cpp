// Numbers reaching a caller's buffers: as Oracle writes them in a character buffer, and whole
// numbers that must fit the integer buffer they are read into.
#include "tests/oci/fixture.h"

#include <cstdint>
#include <cstring>
#include <string>

using namespace ocitest;

namespace {

// What an integer buffer of `bytes` bytes holds, as decimal text.
std::string integerIn(const unsigned char *b, int bytes, bool isUnsigned)
{
    // The argument only chooses the type to read. Copying the bytes avoids any demand on the
    // buffer's alignment, and to_string widens one-byte types to int, so a byte of 0xFF gives
    // "255" unsigned and "-1" signed rather than a character.
    auto read = [b]<typename T>(T x) {
        std::memcpy(&x, b, sizeof x);
        return std::to_string(x);
    };
    switch (bytes) {
    case 1: return isUnsigned ? read(std::uint8_t{}) : read(std::int8_t{});
    case 2: return isUnsigned ? read(std::uint16_t{}) : read(std::int16_t{});
    case 4: return isUnsigned ? read(std::uint32_t{}) : read(std::int32_t{});
    default: return isUnsigned ? read(std::uint64_t{}) : read(std::int64_t{});
    }
}

// Numbers as Oracle writes them: fixed up to 64 characters, sign included, else scientific; at
// most 40 significant digits.
const struct {
    const char *value;
    // The pairs sit on both sides of each limit. 1e63 is a 1 and 63 zeros, exactly 64 characters,
    // and stays fixed; -1e63 would need 65 with its sign and turns scientific. 1e-63 is a point,
    // 62 zeros and a 1, again 64, while 1e-64 is one too long. The 45-digit value keeps 40 digits
    // and fills up with zeros.
    std::string text;
} oracleTexts[] = {
    {"1e125::numeric", "1E+125"},
    {"-1e-130::numeric", "-1E-130"},
    {"9.99e125::numeric", "9.99E+125"},
    {"0.5::numeric", ".5"},
    {"-0.05::numeric", "-.05"},
    {"-12.2500::numeric(12,4)", "-12.25"},
    {"100::numeric", "100"},
    {"0.000::numeric", "0"},
    {"1e63::numeric", "1" + std::string(63, '0')},
    {"-1e63::numeric", "-1E+63"},
    {"1e-63::numeric", "." + std::string(62, '0') + "1"},
    {"1e-64::numeric", "1E-64"},
    {"-1.5e-100::numeric", "-1.5E-100"},
    {"123456789012345678901234567890123456789012345::numeric", "123456789012345678901234567890123456789000000"},
    {"0.99999999999999999999999999999999999999999::numeric", "1"},
    {"1.2345678901234567890123456789012345678905e80::numeric", "1.234567890123456789012345678901234567891E+80"},
    {"repeat('9', 131072)::numeric", "1E+131072"},  // the largest numeric, rounded past numeric's largest
    {"1.5e300::float8", "1.5E+300"},
    {"0.1::float8", ".1"},
    {"-0::float8", "0"},
    {"3000000000::bigint", "3000000000"},
    {"-0.0001::numeric", "-.0001"},
    {"10000.5::numeric", "10000.5"},
    {"1 = 1", "1"},
};

}  // namespace

TEST_F(OciTest, NumbersReadAsTextTakeOraclesForm)
{
    // Row 1 and row 101 should give the same text although the value may reach the client in a
    // different form.
    for (const int rows : kBatchRows) {
        for (const auto &c : oracleTexts) {
            const std::string label = c.value + (" in row " + std::to_string(rows));
            // The longest fixed form is 64 characters, plus the terminating zero.
            char text[65] = {};
            sb2 indicator = 0;
            ub2 code = 0;
            ASSERT_EQ(fetchLast(c.value, rows, text, sizeof text, SQLT_STR, &indicator, &code), OCI_SUCCESS)
                << label << ": " << db->error();
            EXPECT_EQ(text, c.text) << label;
            // This is the column's own return code, which would be set if the text had been cut to
            // fit.
            EXPECT_EQ(code, 0) << label;
        }
    }
}

// The server writes a number joined to a text, and TO_CHAR of it, as the client reads it.
TEST_F(OciTest, NumbersJoinedToTextTakeOraclesForm)
{
    for (const auto &c : oracleTexts) {
        const std::string typed = c.value;
        const size_t cast = typed.find("::");
        if (cast == std::string::npos)
            continue;  // a truth value, which Oracle's SQL has not
        // Turns 0.5::numeric into cast(0.5 as numeric). The sign moves inside the cast as well:
        // PostgreSQL binds :: tighter than a leading minus, so -0.05::numeric negates the result
        // of the cast, and the rewritten form casts the negative number.
        const std::string value = "cast(" + typed.substr(0, cast) + " as " + typed.substr(cast + 2) + ")";
        EXPECT_EQ(db->rows("select '[' || " + value + " || ']', concat(" + value + ", '') from dual"),
                  (Rows{{"[" + c.text + "]", c.text}}))
            << value;
        // TO_CHAR is checked for the numeric values alone; the float8 and bigint ones are compared
        // only when joined to text.
        if (value.find("numeric") != std::string::npos) {
            EXPECT_EQ(db->rows("select to_char(" + value + ") from dual"), Rows{{c.text}}) << value;
        }
    }
}

// Rounding comes before the range check. 2147483647.4 rounds down and just fits four signed bytes,
// while 2147483647.5 becomes 2147483648 and fails; -0.4 rounds to 0 and is accepted unsigned,
// where -1 is refused. Halves round away from zero, so -2.5 is stored as -3.
TEST_F(OciTest, AWholeNumberThatDoesNotFitItsIntegerBufferFailsTheFetch)
{
    const struct {
        // The smallest smallint and bigint are quoted because a bare -32768::smallint would cast
        // 32768 first, which is out of range, and only then negate it.
        const char *value;
        int bytes;
        ub2 type;
        const char *stored;  // null: ORA-01455
    } cases[] = {
        {"3000000000::numeric", 4, SQLT_INT, nullptr},
        {"3000000000::numeric", 4, SQLT_UIN, "3000000000"},
        {"1e20::numeric", 8, SQLT_INT, nullptr},
        {"1e20::numeric", 8, SQLT_UIN, nullptr},
        {"-1e20::float8", 8, SQLT_INT, nullptr},
        {"'4000000000'::text", 4, SQLT_INT, nullptr},
        {"-1", 4, SQLT_UIN, nullptr},
        {"127", 1, SQLT_INT, "127"},
        {"128", 1, SQLT_INT, nullptr},
        {"-128", 1, SQLT_INT, "-128"},
        {"65535", 2, SQLT_UIN, "65535"},
        {"65536", 2, SQLT_UIN, nullptr},
        {"-2.5::numeric", 4, SQLT_INT, "-3"},
        {"2147483647.4::numeric", 4, SQLT_INT, "2147483647"},
        {"2147483647.5::numeric", 4, SQLT_INT, nullptr},
        {"-0.4::numeric", 4, SQLT_UIN, "0"},
        {"-9223372036854775808::numeric", 8, SQLT_INT, "-9223372036854775808"},
        {"9223372036854775808::numeric", 8, SQLT_INT, nullptr},
        {"9007199254740993::numeric", 8, SQLT_INT, "9007199254740993"},  // no double between
        {"18446744073709551615::numeric", 8, SQLT_UIN, "18446744073709551615"},
        {"18446744073709551616::numeric", 8, SQLT_UIN, nullptr},
        {"1e19::float8", 8, SQLT_UIN, "10000000000000000000"},
        {"'-32768'::smallint", 2, SQLT_INT, "-32768"},
        {"'-9223372036854775808'::bigint", 8, SQLT_INT, "-9223372036854775808"},
    };
    for (const int rows : kBatchRows) {
        for (const auto &c : cases) {
            const std::string label = std::string(c.value) + " into " + std::to_string(c.bytes) +
                                      (c.type == SQLT_UIN ? " unsigned" : " signed") + " in row " +
                                      std::to_string(rows);
            // Eight bytes hold the widest case; narrower ones use the front, and c.bytes tells the
            // library how much it may fill.
            unsigned char buffer[8] = {};
            sb2 indicator = 0;
            const sword status = fetchLast(c.value, rows, buffer, c.bytes, c.type, &indicator);
            // An expected failure leaves no value to compare. The next case runs on the same
            // session and statement, so a failed fetch must not spoil either.
            if (!c.stored) {
                EXPECT_EQ(status, OCI_ERROR) << label;
                EXPECT_EQ(db->errorCode(), 1455) << label;
                continue;
            }
            ASSERT_EQ(status, OCI_SUCCESS) << label << ": " << db->error();
            EXPECT_EQ(integerIn(buffer, c.bytes, c.type == SQLT_UIN), c.stored) << label;
        }
    }

    // a value coming back into an integer bind is held to the same
    for (const auto &[bytes, status] : {std::pair{4, OCI_ERROR}, {8, OCI_SUCCESS}}) {
        Bind result;
        result.name = ":N";
        result.type = SQLT_INT;
        // The buffer's size is what is passed as the bind's size, so it alone decides between a
        // 4-byte and an 8-byte integer.
        result.buffer.assign(size_t(bytes), 0);
        // The input goes in as text and abs() makes it 3000000000, above the four-byte maximum of
        // 2147483647 but well within eight bytes. The vector holds a copy of result, so the value
        // that comes back is read from binds[0].
        std::vector<Bind> binds{result, Bind::text(":V", "-3000000000")};
        EXPECT_EQ(db->run("begin :n := abs(:v); end;", &binds), status) << bytes << " bytes";
        if (status == OCI_ERROR)
            EXPECT_EQ(db->errorCode(), 1455);
        else
            EXPECT_EQ(integerIn(reinterpret_cast<const unsigned char *>(binds[0].buffer.data()), bytes, false),
                      "3000000000");
    }
}

TEST_F(OciTest, ThePrefetchRowsSetReadBack)
{
    // Starts at 0 so that the 1 expected below can only have come from the call.
    ub4 rows = 0;
    ASSERT_EQ(lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &rows, nullptr, OCI_ATTR_PREFETCH_ROWS, db->err), OCI_SUCCESS);
    EXPECT_EQ(rows, 1u) << "Oracle's default";
    rows = 10;
    ASSERT_EQ(lib().OCIAttrSet(db->stmt, OCI_HTYPE_STMT, &rows, sizeof rows, OCI_ATTR_PREFETCH_ROWS, db->err),
              OCI_SUCCESS);
    // it stays through a statement prepared and run on the handle
    EXPECT_EQ(db->rows("select 1 from dual"), (Rows{{"1"}}));
    // Cleared so that the 10 is read back from the handle, not left over from the assignment
    // above.
    rows = 0;
    ub4 size = 0;
    ASSERT_EQ(lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &rows, &size, OCI_ATTR_PREFETCH_ROWS, db->err), OCI_SUCCESS);
    EXPECT_EQ(rows, 10u);
    EXPECT_EQ(size, sizeof rows);
}
