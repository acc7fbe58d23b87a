// A grouped report over a query of the database, as the print forms make theirs: its pages,
// its groups, a query that fails to open, and the query left on the record it stood on.
#include "tests/dataaccessdb/dataaccessdb.h"
#include "tests/reportengine/generating.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Prints a grouped report from a live query and checks the text lines of its pages. Rows travel
// from the query through source and pipeline to the texts, and layout.log, joined to the report's
// publisher, gathers the printed pages. SetUp leaves the query closed, so a test may open and
// place it first or leave the opening to the print.
class QueryReport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dataaccessdb::createTable("osiguranici_po_kantonu", "id numeric(10) primary key, kanton varchar(20), "
                                                            "prezime varchar(20)");
        dataaccessdb::exec("insert into developer.osiguranici_po_kantonu values (1, 'Sarajevo', 'Hodžić'), "
                           "(2, 'Sarajevo', 'Begić'), (3, 'Tuzla', 'Marić'), (4, 'Zenica', 'Delić'), "
                           "(5, 'Zenica', 'Šabić')");
    }
    void SetUp() override
    {
        dataaccessdb::database();
        query->SetName("qryOsig");
        query->SetDatabaseName("TESTDB");
        // The group breaks when KANTON changes, so equal cantons must follow each other. By id
        // they do: 1 and 2 Sarajevo, 3 Tuzla, 4 and 5 Zenica, giving three headers.
        query->SQL().Add("select id, kanton, prezime from osiguranici_po_kantonu order by id");
        source.SetDataSet(query.get());
        pipeline.SetDataSource(&source);
        layout.log.SetPublisher(layout.report->Publisher());
        TRepGroup *group = layout.group("KANTON");
        layout.report->SetDataPipeline(&pipeline);
        group->HeaderBand()->SetmmHeight(5000);
        field(group->HeaderBand(), "KANTON");
        field(layout.band<TRepDetailBand>(), "PREZIME");
    }

    void field(TRepBand *band, const String &name)
    {
        band->SetmmHeight(5000);
        auto *text = layout.component<TDemoText>(band);
        text->SetBounds(0, 0, 50000, 5000);
        text->SetDataPipeline(&pipeline);
        text->SetDataField(name);
    }

    // Declared first and so destroyed last, after the layout, pipeline and source that point to
    // it.
    std::unique_ptr<TOCIQuery> query = std::make_unique<TOCIQuery>();
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};
    Generating layout;
};

}  // namespace

TEST_F(QueryReport, TheQueryIsOpenedWalkedInGroupsAndLeftWhereItStood)
{
    query->Open();
    // From id 1, three steps forward reach id 4. The print must still start at the first row and
    // then return here.
    query->MoveBy(3);
    layout.print();
    ASSERT_EQ(layout.log.pages.size(), 1u);
    EXPECT_EQ(layout.log.pages[0].lines(),
              (std::vector<String>{"Sarajevo", "Hodžić", "Begić", "Tuzla", "Marić", "Zenica", "Delić", "Šabić"}));
    EXPECT_EQ(query->FieldByName("ID")->AsInteger(), 4);
}

TEST_F(QueryReport, AQueryThatCannotOpenStopsTheReport)
{
    query->SQL().Clear();
    query->SQL().Add("select kanton, prezime from nema_te_tablice");
    try {
        layout.print();
        // Reached when print throws nothing; FAIL also ends the test.
        FAIL() << "no error";
    } catch (const EPrintError &e) {
        EXPECT_STREQ(e.what(), "Could not open DataSet.");
    }
    EXPECT_TRUE(layout.log.pages.empty());
}
