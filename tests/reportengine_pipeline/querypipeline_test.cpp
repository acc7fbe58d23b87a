// The pipeline over a query of the database, as the print forms use it: a data source whose
// data set is a TOCIQuery that the pipeline opens, walks, finds records in and comes back to.
#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/variant.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "reportengine/repCache.h"
#include "reportengine/repDBDS.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class QueryPipeline : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dataaccessdb::createTable("kantoni", "id numeric(10) primary key, naziv varchar(10)");
        dataaccessdb::exec("insert into developer.kantoni values (1, 'Sarajevo'), (2, 'Tuzla'), (3, 'Zenica'), "
                           "(4, 'Sarajevo-C'), (5, 'Mostar')");
    }
    void SetUp() override
    {
        dataaccessdb::database();
        query = std::make_unique<TOCIQuery>();
        query->SetName("qryOsig");
        query->SetDatabaseName("TESTDB");
        query->SQL().Add("select id, naziv as \"Naziv\" from kantoni order by id");
        source.SetDataSet(query.get());
        pipeline.SetDataSource(&source);
    }

    // The names of the records of the range, as a forward traversal visits them.
    std::vector<String> walk()
    {
        std::vector<String> names;
        pipeline.Open();
        for (pipeline.First(); !(pipeline.TraversalState() & (tsEndOfRange | tsNoRecords)); pipeline.Next())
            names.push_back(pipeline.GetFieldAsString("NAZIV"));
        return names;
    }

    std::unique_ptr<TOCIQuery> query;
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};
};

}  // namespace

TEST_F(QueryPipeline, OpeningThePipelineOpensTheQueryAndWalksItsRecords)
{
    EXPECT_EQ(walk(), (std::vector<String>{"Sarajevo", "Tuzla", "Zenica", "Sarajevo-C", "Mostar"}));
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(pipeline.TraversalCount(), 5);
    // The field is found whatever the case of its alias.
    EXPECT_EQ(pipeline.IndexOfField("naziv"), 1);
    EXPECT_EQ(pipeline.GetFieldDataType("Naziv"), dtString);
    EXPECT_EQ(pipeline.GetDataSetName(), "qryOsig");

    pipeline.SetRangeEnd(reCount);
    pipeline.SetRangeEndCount(2);
    EXPECT_EQ(walk(), (std::vector<String>{"Sarajevo", "Tuzla"}));
    // The pipeline leaves the query open when it closes.
    pipeline.Close();
    EXPECT_TRUE(query->Active());

    // Opened with other columns, the query's fields are found anew.
    query->Close();
    query->SQL().Clear();
    query->SQL().Add("select naziv as \"Grad\", id as \"Naziv\" from kantoni order by id");
    pipeline.SetRangeEnd(reLastRecord);
    pipeline.Open();
    pipeline.First();
    EXPECT_EQ(pipeline.GetFieldAsString("NAZIV"), "1");
    EXPECT_EQ(pipeline.GetFieldAsString("grad"), "Sarajevo");
}

TEST_F(QueryPipeline, LocateFindsARecordByOneField)
{
    EXPECT_TRUE(pipeline.Locate("naziv", Variant("Sarajevo-C"), {}));  // opens the query
    EXPECT_EQ(query->FieldByName("ID")->AsInteger(), 4);
    EXPECT_TRUE(pipeline.Locate("NAZIV", Variant("MOS"), {loCaseInsensitive, loPartialKey}));
    EXPECT_EQ(query->FieldByName("ID")->AsInteger(), 5);
    EXPECT_FALSE(pipeline.Locate("NAZIV", Variant("Bihac"), {}));
    EXPECT_FALSE(pipeline.Locate("GRAD", Variant("Bihac"), {}));
}

TEST_F(QueryPipeline, ThePageCacheBringsTheQueryBackToTheRecordAPageEndedOn)
{
    TRepCacheManager cache(nullptr);
    cache.AddCacheable(&pipeline);
    cache.Prepare();
    pipeline.Open();
    pipeline.First();
    pipeline.Next();
    pipeline.Next();
    cache.SavePage(1);
    while (!(pipeline.TraversalState() & tsEndOfRange))
        pipeline.Next();
    cache.RestorePage(1);
    EXPECT_EQ(pipeline.GetFieldAsString("NAZIV"), "Zenica");
    EXPECT_EQ(pipeline.TraversalCount(), 2);
    pipeline.Next();
    EXPECT_EQ(pipeline.GetFieldAsString("NAZIV"), "Sarajevo-C");
}

TEST_F(QueryPipeline, FreeingTheQueryClosesThePipeline)
{
    int closes = 0;
    pipeline.OnClose = [&](TObject *) { ++closes; };
    ASSERT_EQ(walk().size(), 5u);
    query.reset();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(pipeline.IsActive());
    EXPECT_TRUE(pipeline.TraversalState() & tsNoRecords);
    EXPECT_EQ(pipeline.GetFieldAsString("NAZIV"), "");
    pipeline.OnClose = nullptr;
}
