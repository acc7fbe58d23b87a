// Stored procedures with BOOLEAN arguments called through the generated block, the block for
// the argument types the client never describes (records and PL/SQL tables), and parameters
// given to a procedure before it is prepared.
#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciStoredProc.h"
#include "dataaccess/OciStoredProcBlock.h"
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include <vector>

using dataaccessdb::errorOf;

namespace {

// Every line, the last one too, ends in CRLF, because the results are compared with the Text of a
// string list, which ends its lines that way.
String lines(std::initializer_list<String> text)
{
    String joined;
    for (const String &line : text)
        joined += line + "\r\n";
    return joined;
}

// The server routines are made once for the suite, while each test gets its own unprepared
// TOCIStoredProc. DA2_BOTH is the default target; a test that wants another routine renames it
// before Prepare.
class StoredProcs : public ::testing::Test {
protected:
    // The first exec also creates the database and the role, so the grants find their user. The
    // procedure's "and" follows SQL's three-valued logic: false and null is false, but true and
    // null is null. The expected values of B rest on that.
    static void SetUpTestSuite()
    {
        // the note tells what the server took for A
        dataaccessdb::exec("create or replace procedure developer.da2_both(a boolean, inout b boolean, "
                           "inout note varchar) language plpgsql as $$ begin b := a and b; "
                           "note := 'a=' || coalesce(a::text, 'null'); end $$");
        dataaccessdb::exec("create or replace function developer.da2_positive(n numeric) returns boolean "
                           "language sql as $$ select n > 0 $$");
        dataaccessdb::exec("grant execute on procedure developer.da2_both to " + dataaccessdb::grantee());
        dataaccessdb::exec("grant execute on function developer.da2_positive to " + dataaccessdb::grantee());
    }
    void SetUp() override
    {
        proc.SetDatabaseName("TESTDB");
        proc.SetStoredProcName("DEVELOPER.DA2_BOTH");
    }

    // A BOOLEAN element of a parameter: 1 true, 0 false, -1 null.
    static void setFlag(TOCIStoredProc &procedure, const char *name, int flag)
    {
        // Null goes through Clear because a bool has no third value. Of the flags from 0 up, 1
        // alone means true.
        if (flag < 0)
            procedure.ParamByName(name)->Clear();
        else
            procedure.ParamByName(name)->SetAsBoolean(0, flag == 1);
    }

    TOCIStoredProc proc;
};

TEST_F(StoredProcs, BooleanArgumentsGoThroughVariablesOfTheBlock)
{
    proc.Prepare();
    // A is input only, so nothing is copied back after the call; B is converted on both sides, and
    // NOTE, being text, is bound directly. On the way out the null check has to come first: a null
    // v1 would otherwise fall through to the else and come back as 0.
    EXPECT_EQ(
        proc.SQL().Text(),
        lines({"declare", "v0 boolean;", "v1 boolean;", "begin",
               "if :A is null then v0 := null; else v0 := (:A = 1); end if;",
               "if :B is null then v1 := null; else v1 := (:B = 1); end if;", "DEVELOPER.DA2_BOTH(v0, v1, :NOTE);",
               "if v1 is null then :B := null; elsif v1 then :B := 1; else :B := 0; end if;", "end;"}));
    EXPECT_EQ(proc.ParamByName("A")->ODataType(), otSmallInt);
    EXPECT_EQ(proc.ParamByName("A")->OParamType(), odIn);
    EXPECT_EQ(proc.ParamByName("B")->OParamType(), odInOut);

    // An empty result stands for a null B, since GetAsString is compared as text.
    struct Case {
        Variant whenTrue, whenFalse;
        int a, b;             // 1 true, 0 false, -1 null
        const char *result;   // of B
        const char *serverA;  // what the server took for A
    };
    // For example, a false with b null gives false, hence "0", while a true with b null gives
    // null, hence "". With the pair "D" and "N" the same logic has to return the letters instead
    // of 1 and 0.
    const Case cases[] = {
        {1, 0, 1, 1, "1", "a=true"},     {1, 0, 1, 0, "0", "a=true"},     {1, 0, 0, -1, "0", "a=false"},
        {1, 0, -1, 1, "", "a=null"},     {"D", "N", 1, 1, "D", "a=true"}, {"D", "N", 0, 1, "N", "a=false"},
        {"D", "N", 1, -1, "", "a=true"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(VarToStr(c.whenTrue).toUtf8() + " a " + std::to_string(c.a) + " b " + std::to_string(c.b));
        // A new procedure for each case, as the values for true and false are written into the
        // block's text; the format is therefore set before Prepare.
        TOCIStoredProc both;
        both.SetDatabaseName("TESTDB");
        both.SetStoredProcName("DEVELOPER.DA2_BOTH");
        // The type of the true value picks the whole format: "D" is a string, so type, size and
        // both values are set for text, and 1 leads to the small integer.
        const bool text = c.whenTrue.VarType() == varString;
        both.DataFormat().SetOBoolType(text ? otString : otSmallInt);
        both.DataFormat().SetOBoolSize(text ? 8 : 4);
        both.DataFormat().SetOBoolTrue(c.whenTrue);
        both.DataFormat().SetOBoolFalse(c.whenFalse);
        both.Prepare();
        setFlag(both, "A", c.a);
        setFlag(both, "B", c.b);
        both.ExecProc();
        EXPECT_EQ(both.ParamByName("B")->GetAsString(), String(c.result));
        // B alone cannot show which argument arrived as null: a null with b true and a true with b
        // null both leave it empty. NOTE separates them as a=null and a=true.
        EXPECT_EQ(both.ParamByName("NOTE")->GetAsString(), String(c.serverA));
    }
}

TEST_F(StoredProcs, ABooleanResultIsToldAsOneOfTwoValues)
{
    proc.SetStoredProcName("DEVELOPER.DA2_POSITIVE");
    proc.Prepare();
    // Strings counts from 0: declare, the variable, begin, then the call. N is numeric and needs
    // no conversion line before it.
    EXPECT_EQ(proc.SQL().Strings(3), "v0 := DEVELOPER.DA2_POSITIVE(:N);");
    // One prepared procedure runs three times with new values. The null comes last, after a run
    // that gave 0, so a result left over from the run before would show up as a failure.
    for (const auto &[n, result] : std::vector<std::pair<Variant, const char *>>{{5, "1"}, {-1, "0"}, {Null, ""}}) {
        proc.ParamByName("N")->SetValue(n);
        proc.ExecProc();
        EXPECT_EQ(proc.ParamByName("RESULT")->GetAsString(), String(result)) << VarToStr(n).toUtf8();
    }
}

TEST_F(StoredProcs, ABlockWithARecordVariableIsRefused)
{
    // what a procedure with a RECORD argument needs, written by hand
    TOCIQuery q;
    // A plain query is used because the block is already complete; the parameter OSOBA$ID comes
    // from the text itself, with the $ as part of its name.
    q.SetDatabaseName("TESTDB");
    q.SQL().Add("declare\nv0 DEVELOPER.T_OSOBA;\nbegin\nv0.ID := :OSOBA$ID;\nDEVELOPER.P(v0);\nend;");
    q.ParamByName("OSOBA$ID")->SetAsInteger(1);
    const String error = errorOf([&] { q.ExecSQL(); });
    // Pos counts from 1 and gives 0 when the text is absent, so the code may stand anywhere in the
    // message.
    EXPECT_GT(Pos("ORA-00900", error), 0) << error.toUtf8();
}

// Records and PL/SQL tables have no PostgreSQL twin, so the client never describes them: the
// block is checked as text.
TEST(StoredProcBlock, RecordsAndTablesOfTheirArguments)
{
    // Fields and elements leave the mode at odUnknown, and only a number gets a data type; what
    // the block makes of the others is checked below.
    auto argument = [](const char *name, ub2 type, TOCIVarType mode = odUnknown) {
        TOCIProcArgument a;
        a.Name = name;
        a.OCIType = type;
        a.Mode = mode;
        a.DataType = type == SQLT_NUM ? otFloat : otUnknown;
        return a;
    };
    TOCIProcArgument person = argument("OSOBA", SQLT_REC, odInOut);
    person.TypeName = "PAKET.T_OSOBA";
    person.Items = {argument("ID", SQLT_NUM), argument("AKTIVAN", SQLT_BOL)};
    // A table describes its element type by a single item without a name.
    TOCIProcArgument ids = argument("IDS", SQLT_TAB, odIn);
    ids.Items = {argument("", SQLT_NUM)};

    TOCIDataFormat format;
    TOciParams params;
    TOCIProcBlock block(params, format, nullptr);
    TStringList sql;
    // Argument returns what stands in the call, here v0 and :IDS, and collects declarations,
    // conversions and parameters on the way. Both calls come before Write, and as separate
    // declarations they run in a fixed order, which decides the order of the parameters.
    const String first = block.Argument(person), second = block.Argument(ids);
    block.Write(sql, "PAKET.P(" + first + ", " + second + ")");
    EXPECT_EQ(sql.Text(), lines({"declare", "v0 PAKET.T_OSOBA;", "begin", "v0.ID := :OSOBA$ID;",
                                 format.BoolInCode("v0.AKTIVAN", ":OSOBA$AKTIVAN"), "PAKET.P(v0, :IDS);",
                                 ":OSOBA$ID := v0.ID;", format.BoolOutCode(":OSOBA$AKTIVAN", "v0.AKTIVAN"), "end;"}));
    // Stops the test here on a wrong count, because the checks below index the list.
    ASSERT_EQ(params.Count(), 3);
    EXPECT_EQ(params[0]->OName(), ":OSOBA$ID");
    EXPECT_EQ(params[0]->OParamType(), odInOut) << "a field takes its record's mode";
    EXPECT_EQ(params[1]->ODataType(), format.OBoolType());
    EXPECT_TRUE(params[2]->IsPLSQLTable());
    EXPECT_EQ(params[2]->ODataType(), otFloat);

    // a table's elements cannot be converted one by one
    for (ub2 element : {SQLT_BOL, SQLT_REC}) {
        TOCIProcArgument table = argument("T", SQLT_TAB, odIn);
        table.Items = {argument("", element)};
        // The refusal comes from Argument itself, before any block is written.
        EXPECT_EQ(errorOf([&] { block.Argument(table); }),
                  "NOE135/SP - Parameter with type TABLE OF BOOLEAN/RECORD not supported (use TOCIQuery)");
    }
}

// SetParams on an unprepared procedure without parameters prepares it, takes the given list and
// unprepares it again. The two events record that order.
TEST_F(StoredProcs, ParamsGivenBeforePreparingAreTakenWhilePrepared)
{
    std::vector<std::string> steps;
    proc.AfterPrepare = [&](TDataSet *) { steps.push_back("prepared"); };
    proc.AfterUnprepare = [&](TDataSet *) { steps.push_back("unprepared"); };
    TOciParams given;
    given.CreateParam(otString, 20, odInOut, ":NOTE")->SetAsString("x");
    proc.SetParams(&given);
    EXPECT_EQ(steps, (std::vector<std::string>{"prepared", "unprepared"}));
    EXPECT_FALSE(proc.Prepared());
    // The given list replaces the described one: DA2_BOTH has three arguments, yet only NOTE
    // remains, with its value.
    ASSERT_EQ(proc.Params().Count(), 1);
    EXPECT_EQ(proc.ParamByName("NOTE")->GetAsString(), "x");

    // a procedure with parameters takes them as they come
    steps.clear();
    // The list now holds NOTE, so no prepare is needed and neither event fires.
    proc.SetParams(&given);
    EXPECT_TRUE(steps.empty());

    // one that cannot be called says so at once and stays unprepared
    TOCIStoredProc missing;
    missing.SetDatabaseName("TESTDB");
    missing.SetStoredProcName("DEVELOPER.NO_SUCH_PROC");
    // The message splits the name at the dot and reports the schema as a package. After the
    // failure neither the given parameters nor any block text may stay behind.
    EXPECT_EQ(errorOf([&] { missing.SetParams(&given); }),
              "NOE134/SP - [NO_SUCH_PROC] is not a proc of package [DEVELOPER]");
    EXPECT_FALSE(missing.Prepared());
    EXPECT_EQ(missing.Params().Count(), 0);
    EXPECT_TRUE(missing.SQL().Text().IsEmpty());
}

}  // namespace
