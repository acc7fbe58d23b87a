// The code lists' data module against the seeded database.

#include "platform/testkit/testdb.h"
#include "sifdb.h"

#include "codelists/DMNomenklature.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/files.h"
#include "platform/db/fields.h"
#include "platform/testkit/fixedclock.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Checks the shared DMNomenkl data module against the seeded database: the texts and parameters of
// its queries, the link between two list levels, the stamp set on editing and the log line written
// around a post. SetUp connects before each test, and the tests then use the module directly. A
// test that opens a query closes it again, because the first test demands closed queries.
class DMNomenklTest : public ::testing::Test {
protected:
    void SetUp() override { sifdb::spoji(); }
};

String tekst(TOCIQuery *q) { return q->SQL().Text(); }

TEST_F(DMNomenklTest, EveryQueryIsClosedAtStartAndRunsOnTheSeededSchema)
{
    int upita = 0;
    for (int i = 0; i < DMNomenkl->ComponentCount(); ++i) {
        auto *q = dynamic_cast<TOCIQuery *>(DMNomenkl->Components(i));
        if (!q)
            continue;
        ++upita;
        SCOPED_TRACE(q->Name().toUtf8());
        EXPECT_FALSE(q->Active());
        EXPECT_EQ(q->DatabaseName(), "Zozizoviv");
        // A query with parameters needs values before it opens; only a run without an exception
        // matters here, not the rows.
        for (int p = 0; p < q->Params().Count(); ++p)
            q->Params().GetItem(p)->SetAsString("1");
        EXPECT_NO_THROW(q->Open());
        q->Close();
    }
    // The total, 64 + 27 = 91, is pinned, so a query added to or dropped from the module fails
    // here.
    EXPECT_EQ(upita, 32 * 2 + 27);
}

TEST_F(DMNomenklTest, TableAndCounterTextsFollowTheTable)
{
    EXPECT_EQ(tekst(DMNomenkl->QueryStatOsig), "select statusosig.* ,statusosig.rowid from statusosig\r\n");
    EXPECT_EQ(tekst(DMNomenkl->QueryDrzaveBrojac), "select count (*) as brojac from drzave\r\n");
    EXPECT_EQ(tekst(DMNomenkl->QueryLijekovi),
              "select lij_atcid || '  ' ||  lij_id as id, lijekovi.*, lijekovi.rowid from lijekovi \r\n");
    EXPECT_EQ(tekst(DMNomenkl->QueryZanimanjaNivo3), "select zanimanja.* , zanimanja.rowid  \r\n"
                                                     "from zanimanja  where length(zan_id) = 3 and \r\n"
                                                     "substr(zan_id, 1, 2) =:ParNivo2\r\n"
                                                     "order by zan_id\r\n");
    TOciParam *p = DMNomenkl->QueryZanimanjaNivo3->ParamByName("ParNivo2");
    EXPECT_EQ(p->DataType(), ftString);
    EXPECT_EQ(p->ParamType(), ptInput);
}

TEST_F(DMNomenklTest, LevelQueryFindsTheChildrenOfItsParent)
{
    // The parent is the smallest one-character code, so the counts agree only if the level-one
    // query starts with that code.
    const std::string expected =
        sifdb::scalar("select count(*) from developer.zanimanja where length(zan_id) = 2 and substr(zan_id, 1, 1) = "
                      "(select min(zan_id) from developer.zanimanja where length(zan_id) = 1)");
    TOCIQuery *nivo1 = DMNomenkl->QueryZanimanjaNivo1;
    nivo1->Open();
    ASSERT_FALSE(nivo1->IsEmpty());
    TOCIQuery *nivo2 = DMNomenkl->QueryZanimanjaNivo2;
    nivo2->ParamByName("ParNivo1")->SetAsString(nivo1->FieldByName("zan_id")->AsString());
    nivo2->Open();
    // Moving to the last row first makes RecordCount cover the whole result, even where rows are
    // fetched as they are reached.
    nivo2->Last();
    EXPECT_EQ(std::to_string(nivo2->RecordCount()), expected);
    nivo2->Close();
    nivo1->Close();
}

TEST_F(DMNomenklTest, EditStampsTheClockAtOnceAndCancelRestoresTheOldStamp)
{
    testkit::FixedClock clock(EncodeDate(2007, 5, 6) + EncodeTime(7, 8, 9, 0));
    TOCIQuery *q = DMNomenkl->QueryStatOsig;
    q->Open();
    const TDateTime old = q->FieldByName("sysdatum")->AsDateTime();
    q->Edit();
    // The stamp is checked before any Post: it must equal the fixed 07:08:09 as soon as Edit
    // returns.
    EXPECT_EQ(q->FieldByName("sysdatum")->AsDateTime(), clock.Moment());
    q->Cancel();
    EXPECT_EQ(q->FieldByName("sysdatum")->AsDateTime(), old);
    q->Close();
}

TEST_F(DMNomenklTest, QualificationRowEditedInPlaceKeepsItsStamp)
{
    testkit::FixedClock clock(EncodeDate(2007, 5, 6));
    TOCIQuery *q = DMNomenkl->QueryStrucne_Spreme;
    q->Open();
    ASSERT_FALSE(q->IsEmpty());
    const TDateTime old = q->FieldByName("sysdatum")->AsDateTime();
    q->Edit();
    EXPECT_EQ(q->FieldByName("sysdatum")->AsDateTime(), old);
    q->Cancel();
    q->Close();
}

TEST_F(DMNomenklTest, RecordLineIsWrittenBeforeAPostAtLevelThreeOnly)
{
    const std::string log = testkit::scratchFolder("codelists-log") + "/post.log";
    PostaviDatotekuLoga(String(log));
    // Counts line ends in the log; a file not yet written reads as empty text and gives 0.
    auto linije = [&] {
        std::ifstream in(log);
        std::stringstream all;
        all << in.rdbuf();
        const std::string s = all.str();
        return std::count(s.begin(), s.end(), '\n');
    };
    TOCIQuery *q = DMNomenkl->QueryVrsteTroskova;
    q->Open();
    for (int nivo : {1, 2, 3}) {
        PostaviNivoLoga(nivo);
        // The log grows across the three rounds, so each post is judged by the lines it adds: 0,
        // 0, then 1.
        const auto prije = linije();
        q->Edit();
        q->FieldByName("korisnik")->SetAsString("OPERATER");
        q->Post();
        EXPECT_EQ(linije() - prije, nivo == 3 ? 1 : 0) << "level " << nivo;
    }
    PostaviNivoLoga(4);
    q->Close();
}

}  // namespace
