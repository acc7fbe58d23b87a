// Parameters, macros and the SQL scanner; fetch parameters and data formats.
#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciParams.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/core/stream.h"

#include <gtest/gtest.h>

namespace {

// One row of the scanner table. The names in params are written without the colon, as Name()
// returns them; the test puts the colon in front itself to check OName().
struct ScanCase {
    const char *sql;
    bool byName;
    std::vector<const char *> params;  // in order
};

TEST(ScanSQL, FindsPlaceholdersOutsideQuotesAndComments)
{
    // The first two rows share one text and differ in byName: with true, :x and :X fold into a
    // single X, with false they count as two parameters of that name. Unquoted names come back in
    // upper case, č included, while a quoted one keeps its case, and := opens no placeholder.
    const ScanCase cases[] = {
        {"select * from t where a = :x or b = :X", true, {"X"}},
        {"select * from t where a = :x or b = :X", false, {"X", "X"}},
        {"select ':a' from t where c = :b", true, {"B"}},
        {"select 1 -- :a\nfrom t where c = :b", true, {"B"}},
        {"select /* :a */ 1 from t where c = :b", true, {"B"}},
        {"begin :res := f(:arg); x := 1; end;", true, {"RES", "ARG"}},
        {"select :\"MixedCase\" from dual", true, {"MixedCase"}},
        {"select \":q\" from t where d = :čas_1#$", true, {"ČAS_1#$"}},
    };
    for (const ScanCase &c : cases) {
        TOciParams params;
        OCIScanSQL(&params, nullptr, c.byName, false, true, c.sql, nullptr);
        // An assertion, since the loop below indexes c.params by the scanner's count and would
        // read past the vector if more parameters came back.
        ASSERT_EQ(params.Count(), int(c.params.size())) << c.sql;
        for (int i = 0; i < params.Count(); ++i) {
            EXPECT_EQ(params[i]->Name(), String(c.params[size_t(i)])) << c.sql;
            EXPECT_EQ(params[i]->OName(), ":" + String(c.params[size_t(i)]));
        }
    }
}

TEST(ScanSQL, ReplacesMacrosAndCarriageReturns)
{
    TOCIMacros macros;
    TOCIMacro *cond = macros.Add();
    cond->Name = "COND";
    cond->SetValue("a > 1");
    // The name is matched without regard to case, so &cond finds COND. An unknown macro is no
    // error: nothing of &missing is left in the result, and the line ends in a bare line feed.
    EXPECT_EQ(OCIScanSQL(nullptr, &macros, true, false, false, "select * from t where &cond &missing\r\n", &macros),
              "select * from t where a > 1  \n");
    // a macro in quotes stays
    EXPECT_EQ(OCIScanSQL(nullptr, &macros, true, false, false, "select '&cond' from t", &macros),
              "select '&cond' from t");
    // creating macros from a text
    TOCIMacros found;
    // With the fourth argument true the scanner fills the empty list itself, in the order of the
    // text. The quoted name stays "system", the bare x becomes X.
    OCIScanSQL(nullptr, &found, true, true, false, "select * from &\"system\" where &x", &found);
    ASSERT_EQ(found.Count(), 2);
    EXPECT_EQ(found.GetItem(0)->Name, "system");
    EXPECT_EQ(found.GetItem(1)->Name, "X");
}

TEST(Macros, SqlLiteralsFollowTheDataFormat)
{
    TOCIDataFormat format;
    TOCIMacros macros;
    // The macros reach the format through this callback, which captures it by reference, so format
    // is declared first and outlives them.
    macros.DataFormat = [&] { return &format; };
    TOCIMacro *m = macros.Add();
    m->Name = "V";
    m->MacroType = mtSQL;

    m->SetValue(EncodeDate(2000, 2, 1));
    // Narrowing the type to mdDate comes after the value, because a date value brings mdDateTime
    // with it. The literal then carries no time part.
    m->SetDataType(mdDate);
    EXPECT_EQ(m->GetSubstitution(), "to_date('01.02.2000', 'dd.mm.yyyy')");
    m->SetValue(Null);
    m->SetValue(EncodeDate(2000, 2, 1));
    EXPECT_EQ(m->DataType(), mdDateTime) << "a date value says date and time by itself";

    m->SetValue(2.5);
    EXPECT_EQ(m->GetSubstitution(), "2.5");
    m->SetValue(42);
    EXPECT_EQ(m->GetSubstitution(), "42");
    m->SetValue(true);
    EXPECT_EQ(m->GetSubstitution(), "1");
    m->SetValue(Null);
    EXPECT_EQ(m->GetSubstitution(), "NULL");
    // a quote in a text can neither end the literal nor add SQL
    m->SetValue("x' or '1'='1");
    EXPECT_EQ(m->GetSubstitution(), "'x'' or ''1''=''1'");

    EXPECT_THROW(macros.MacroByName("NONE"), EOCIDBError);
}

TEST(Params, TypedValuesAndTypes)
{
    TOciParams params;
    TOciParam *p = params.Add();
    p->SetOName(":PAR");
    EXPECT_TRUE(p->IsNull());
    p->SetODataType(otInteger);
    EXPECT_TRUE(p->IsNull()) << "typed, before any value";
    // The type goes back to unknown so that the otString expected below can come only from
    // SetAsString.
    p->SetODataType(otUnknown);
    p->SetAsString("");
    EXPECT_TRUE(p->Assigned());
    EXPECT_EQ(p->ODataType(), otString);
    EXPECT_EQ(p->GetAsString(), "");
    p->SetAsInteger(7);
    EXPECT_EQ(p->Value().AsInteger(), 7);
    p->SetAsDateTime(EncodeDate(2001, 3, 4));
    EXPECT_EQ(p->Value().AsDateTime().Value, EncodeDate(2001, 3, 4).Value);
    p->SetAsFloat(1.25);
    EXPECT_EQ(p->Value().AsFloat(), 1.25);
    // The typed setters have moved the type from otString to otFloat by now. SetValue converts
    // instead, so the text "3" is stored as the number 3.0.
    p->SetValue("3");
    EXPECT_EQ(p->ODataType(), otFloat) << "a value takes the parameter's type";
    EXPECT_EQ(p->Value().AsFloat(), 3.0);
    EXPECT_THROW(p->SetValue(true), EOCIDBError) << "a Boolean needs an owner's data format";
    EXPECT_THROW(params.ParamByName("nope"), EDatabaseError);
    EXPECT_EQ(params.ParamByName("par"), p);

    // RESULT in either case, alone or followed by $, marks an out parameter as the function
    // result. RESULTS merely begins with the word and stays a plain output.
    for (const char *name : {":RESULT", ":result", ":RESULT$X"}) {
        TOciParam *out = params.CreateParam(otInteger, 0, odOut, name);
        EXPECT_EQ(out->ParamType(), ptResult) << name;
    }
    EXPECT_EQ(params.CreateParam(otInteger, 0, odOut, ":RESULTS")->ParamType(), ptOutput);
}

TEST(Params, TextLines)
{
    TOciParams params;
    TOciParam *text = params.Add();
    TStringList lines;
    lines.Add("one");
    lines.Add("two");
    text->Assign(&lines);
    EXPECT_EQ(text->ODataType(), otLong);
    EXPECT_EQ(text->GetAsString(), "one\r\ntwo\r\n");

    TOciParam *table = params.Add();
    // Marked as a table, the parameter takes one element from a line instead of joining the lines
    // into one text. The third, empty line becomes the null element at index 2.
    table->SetIsPLSQLTable(true);
    table->SetODataType(otString);
    lines.Add("");
    table->Assign(&lines);
    EXPECT_EQ(table->ArrayLen(), 3);
    EXPECT_TRUE(table->IsElementNull(2));
    TStringList back;
    table->AssignTo(&back);
    EXPECT_EQ(back.Count(), 2) << "trailing nulls are dropped";
    EXPECT_EQ(back[1], "two");
}

TEST(Params, LegacyData)
{
    // version 1: a text parameter with a value and a null integer one
    const unsigned char data[] = {1, 0,   2,   0,                                 // version, count
                                  3, 'A', 'B', 'C', 1, 1, 2, 0, 'h', 'i', 0, 1,   // ABC: in, string "hi"
                                  1, 'N', 1,   3,   4, 0, 7, 0, 0,   0,   1, 0};  // N: in, integer, null
    TMemoryStream stream;
    stream.Write(data, sizeof data);
    // Writing leaves the position at the end of the stream, and loading reads from the current
    // position.
    stream.Seek(0, soFromBeginning);
    TOciParams params;
    params.LoadLegacyData(&stream);
    ASSERT_EQ(params.Count(), 2);
    EXPECT_EQ(params[0]->OName(), ":ABC");
    EXPECT_EQ(params[0]->ParamType(), ptInput);
    EXPECT_EQ(params[0]->GetAsString(), "hi");
    EXPECT_TRUE(params[0]->Assigned());
    EXPECT_EQ(params[1]->ODataType(), otInteger);
    EXPECT_TRUE(params[1]->IsNull());
    EXPECT_FALSE(params[1]->Assigned());

    const unsigned char newer[] = {3, 0, 0, 0};
    TMemoryStream future;
    future.Write(newer, sizeof newer);
    future.Seek(0, soFromBeginning);
    EXPECT_THROW(params.LoadLegacyData(&future), EDatabaseError);
}

TEST(FetchParams, BoundsAndInheritance)
{
    TOCIFetchParams parent, own;
    own.Inherited = [&] { return &parent; };
    parent.SetRowsetSize(50);
    EXPECT_EQ(own.RowsetSize(), 50) << "follows its parent until set";
    // A value of its own cuts the link for this property, so the parent's later 60 no longer shows
    // through.
    own.SetRowsetSize(7);
    parent.SetRowsetSize(60);
    EXPECT_EQ(own.RowsetSize(), 7);
    EXPECT_EQ(own.InrecDataSize(), 4000);
    // The unary plus turns the lambdas into plain function pointers; without it they would have
    // three different types and the braced list could not be deduced.
    for (auto set : {+[](TOCIFetchParams &f) { f.SetRowsetSize(0); }, +[](TOCIFetchParams &f) { f.SetFetchExact(-2); },
                     +[](TOCIFetchParams &f) { f.SetPieceBuffSize(0); }}) {
        EXPECT_THROW(set(own), EOCIDBError);
    }
    // Fetching all is stored as a FetchExact of -1, which is why -2 is the first value refused
    // below zero.
    own.SetFetchAll(true);
    EXPECT_EQ(own.FetchExact(), -1);

    TOCIFetchParams copy;
    copy.Assign(&own);
    EXPECT_EQ(copy.RowsetSize(), 7);
}

TEST(FetchParams, AQueryFollowsItsConnectionOnceAttached)
{
    TOCIDatabase &db = dataaccessdb::database();
    db.DefaultFetchParams().SetRowsetSize(33);
    TOCIQuery query;
    query.SetDatabaseName("TESTDB");
    query.SQL().Add("select 1 from dual");
    // Setting the database name does not attach the query yet, so it still shows 10. Prepare
    // attaches it, and the connection's 33 comes through.
    EXPECT_EQ(query.FetchParams().RowsetSize(), 10);
    query.Prepare();
    EXPECT_EQ(query.FetchParams().RowsetSize(), 33);
    query.FetchParams().SetRowsetSize(5);
    EXPECT_EQ(query.FetchParams().RowsetSize(), 5);
    // The connection object is shared, so its default goes back to 10 for whatever uses it next.
    db.DefaultFetchParams().SetRowsetSize(10);
}

TEST(DataFormat, BooleanCode)
{
    TOCIDataFormat format;
    EXPECT_EQ(format.BoolOutCode(":B", "v0"),
              "if v0 is null then :B := null; elsif v0 then :B := 1; else :B := 0; end if;");
    EXPECT_EQ(format.BoolInCode("v0", ":B"), "if :B is null then v0 := null; else v0 := (:B = 1); end if;");
    // With null as the code for false, a null bind can no longer mean an unknown Boolean, so the
    // generated block turns it into False.
    format.SetOBoolFalse(Null);
    EXPECT_EQ(format.BoolInCode("v0", ":B"), "if :B is null then v0 := False; else v0 := (:B = 1); end if;");
}

}  // namespace
