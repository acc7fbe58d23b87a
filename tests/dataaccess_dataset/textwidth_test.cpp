// A text column holds as many characters as it is wide, whatever the letters: its field is that
// wide (a memo past 255), parameters carry letters of every script, and one character more is
// refused by the server, never cut.
#include "datasettest.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciMessages.h"
#include "dataaccess/OciShowException.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/db/fields.h"

namespace {

// n characters: the pattern's, over and over.
String times(int n, const char *pattern)
{
    const String letters(pattern);
    String s;
    for (int i = 0; i < n; ++i)
        s += letters[i % letters.Length() + 1];
    return s;
}

// The Oracle error body raises; 0 when it raises none.
template <typename Body>
int oracleError(Body body)
{
    try {
        body();
    } catch (const EOCINativeError &e) {
        return e.Errors(0).ErrorCode;
    }
    return 0;
}

struct Column {
    const char *name;
    int width;
    TFieldType type;
} const columns[] = {{"S1", 1, ftString},     {"S20", 20, ftString}, {"S200", 200, ftString},
                     {"S255", 255, ftString}, {"S256", 256, ftMemo}, {"S4000", 4000, ftMemo}};

class TextWidth : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dataaccessdb::createTable("sirine", "id numeric(10) primary key, s1 varchar(1), s20 varchar(20), "
                                            "s200 varchar(200), s255 varchar(255), s256 varchar(256), "
                                            "s4000 varchar(4000)");
    }
    void SetUp() override { dataaccessdb::exec("delete from developer.sirine"); }
};

// The letters a field holds are those of the code page: ASCII and letters with diacritics, a
// column full of either; signs of three bytes of UTF-8 (– „ “) as far as letters leave them room.
TEST_F(TextWidth, FieldsHoldTheirColumnsWidthInCharacters)
{
    const char *const letters[] = {"a", "č", "Ž", "a–"};
    TOCIUpdateSQL upd;
    upd.SetTableName("sirine");
    auto q = datasettest::query({"select S.*, S.rowid", "from sirine S", "order by id"});
    q->SetUpdateObject(&upd);
    q->Open();
    for (const Column &c : columns) {
        EXPECT_EQ(q->FieldByName(c.name)->DataType(), c.type) << c.name;
        EXPECT_EQ(q->FieldByName(c.name)->Size(), c.width) << c.name;
    }
    int id = 0;
    for (const char *letter : letters) {
        q->Insert();
        q->FieldByName("ID")->SetAsInteger(++id);
        for (const Column &c : columns)
            q->FieldByName(c.name)->SetAsString(times(c.width, letter));
        q->Post();
    }
    q->Close();
    q->Open();
    for (const char *letter : letters) {
        for (const Column &c : columns)
            EXPECT_EQ(q->FieldByName(c.name)->AsString(), times(c.width, letter)) << c.name << " × " << letter;
        q->Next();
    }

    // One letter more is refused, never cut: a string's as it is given, a memo's as its stream
    // writes it back, which tells the application rather than raise.
    q->First();
    q->Edit();
    String shown;
    const TOCIExceptionHandler old = SetOCIExceptionHandler([&](const Exception &e) { shown = e.Message; });
    for (const Column &c : columns) {
        SCOPED_TRACE(c.name);
        TField *field = q->FieldByName(c.name);
        shown = String();
        if (c.type == ftString)
            EXPECT_EQ(datasettest::errorOf([&] { field->SetAsString(times(c.width + 1, "č")); }), String(SNOE10));
        else
            field->SetAsString(times(c.width + 1, "č"));
        EXPECT_EQ(shown, c.type == ftString ? String() : String(SNOE10));
        EXPECT_EQ(field->AsString(), times(c.width, "a")) << "as it was";
    }
    SetOCIExceptionHandler(old);
    q->Cancel();
}

TEST_F(TextWidth, ParametersCarryEveryScriptAndOneMoreIsRefused)
{
    dataaccessdb::exec("insert into developer.sirine (id) values (1)");
    const char *const letters[] = {"a", "č", "Ž", "ж", "Љ", "–"};
    for (const Column &c : columns) {
        const String column = String(c.name);
        auto write = datasettest::query({""});
        write->SQL().SetText("update sirine set " + column + " = :v where id = 1");
        auto check = datasettest::query({""});
        check->SQL().SetText("select count(*) from sirine where " + column + " = :v and length(" + column +
                             ") = " + IntToStr(c.width));
        for (const char *letter : letters) {
            SCOPED_TRACE(std::string(c.name) + " × " + letter);
            const String whole = times(c.width, letter);
            write->ParamByName("V")->SetAsString(whole);
            write->ExecSQL();
            check->Close();
            check->ParamByName("V")->SetAsString(whole);
            check->Open();
            EXPECT_EQ(check->Fields(0)->AsInteger(), 1);

            write->ParamByName("V")->SetAsString(whole + letter);
            EXPECT_EQ(oracleError([&] { write->ExecSQL(); }), 1401);
            check->Close();
            check->ParamByName("V")->SetAsString(whole);
            check->Open();
            EXPECT_EQ(check->Fields(0)->AsInteger(), 1) << "left as it was";
        }
    }
}

}  // namespace
