// Sequence values in default expressions: one sequence per connection, shared by its data sets.
#include "datasettest.h"

#include "dataaccess/OciSequence.h"
#include "platform/db/fields.h"

namespace {

std::unique_ptr<TOCIQuery> brojevi(const char *databaseName, const char *idDefault, const char *opisDefault)
{
    auto q = datasettest::query({"select T.*, T.rowid from brojevi T"});
    q->SetDatabaseName(databaseName);
    q->Open();
    q->FieldByName("ID")->SetDefaultExpression(idDefault);
    if (opisDefault)
        q->FieldByName("OPIS")->SetDefaultExpression(opisDefault);
    q->CompileExpressions();
    return q;
}

TEST(Sequences, DataSetsOfOneConnectionShareTheSequence)
{
    dataaccessdb::createTable("brojevi", "id numeric(10) primary key, opis varchar(30)");
    dataaccessdb::exec("drop sequence if exists developer.s_da3_brojevi");
    dataaccessdb::exec("create sequence developer.s_da3_brojevi start with 10");
    dataaccessdb::exec("grant usage, select on sequence developer.s_da3_brojevi to " + dataaccessdb::grantee());

    auto first = brojevi("TESTDB", "NEXTVAL('S_DA3_BROJEVI')", nullptr);
    auto second = brojevi("TESTDB", "CURRVAL('s_da3_brojevi')", "TO_CHAR(NEXTVAL('S_DA3_BROJEVI'))");
    first->Append();
    EXPECT_EQ(first->FieldByName("ID")->AsInteger(), 10);
    second->Append();
    EXPECT_EQ(second->FieldByName("ID")->AsInteger(), 10) << "the other data set sees the same current value";
    EXPECT_EQ(second->FieldByName("OPIS")->AsString(), "10") << "and draws nothing new before a post";
    second->Cancel();

    // a post of the data set that asked for the value makes every data set draw anew
    first->Post();
    second->Append();
    EXPECT_EQ(second->FieldByName("OPIS")->AsString(), "11");
    second->Cancel();
    first->Append();
    EXPECT_EQ(first->FieldByName("ID")->AsInteger(), 11) << "nobody posted 11 yet";
    first->Cancel();

    // another connection keeps sequences of its own
    TOCIDatabase other(nullptr);
    other.SetDatabaseName("DA3_DRUGA");
    other.LoginPrompt = false;
    other.SetConnectString(dataaccessdb::database().GetConnectString());
    other.Connect();
    {
        auto elsewhere = brojevi("DA3_DRUGA", "NEXTVAL('S_DA3_BROJEVI')", nullptr);
        elsewhere->Append();
        EXPECT_EQ(elsewhere->FieldByName("ID")->AsInteger(), 12);
        elsewhere->Cancel();
    }
    EXPECT_EQ(dataaccessdb::database().GetSequence("s_da3_brojevi")->GetCurrentValue(), 11);
    EXPECT_EQ(dataaccessdb::database().GetSequence("S_DA3_BROJEVI"),
              dataaccessdb::database().GetSequence("s_da3_brojevi"));

    // closing the connection frees its sequences: a new session starts with a new value
    other.DisConnect();
    other.Connect();
    auto again = brojevi("DA3_DRUGA", "NEXTVAL('S_DA3_BROJEVI')", nullptr);
    again->Append();
    EXPECT_EQ(again->FieldByName("ID")->AsInteger(), 13);
    again->Cancel();
}

}  // namespace
