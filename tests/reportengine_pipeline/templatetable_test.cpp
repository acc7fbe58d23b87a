// A report's layout kept in a blob column of a table of the database: saved through a live
// query, found again by its name, and loaded into another report.
#include "tests/dataaccessdb/dataaccessdb.h"
#include "tests/reportengine/layout.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/stream.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repTmplat.h"
#include "reportengine/repTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// A table of templates and a live query over it, as a template's settings name them.
class TemplateTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataaccessdb::createTable("predlosci", "naziv varchar(30) primary key, predlozak blob, opis varchar(60)");
    }
    void TearDown() override { dataaccessdb::database().Rollback(); }

    // A fresh query over the table, as another session of the program would open it.
    std::unique_ptr<TOCIQuery> table()
    {
        auto query = std::make_unique<TOCIQuery>();
        query->SetDatabaseName("TESTDB");
        query->SQL().Add("select t.*, t.rowid from predlosci t order by naziv");
        return query;
    }
    void settle(TRepReportTemplate *templ, TRepDataPipeline *pipeline, const String &field = "PREDLOZAK")
    {
        templ->SaveTo = stDatabase;
        templ->DatabaseSettings()->SetDataPipeline(pipeline);
        templ->DatabaseSettings()->NameField = "NAZIV";
        templ->DatabaseSettings()->TemplateField = field;
        templ->DatabaseSettings()->SetName("Spisak osiguranika");
    }
    // The rows of the table as "name:first bytes of the template;" after the last commit.
    std::string committedRows(size_t headSize)
    {
        auto query = table();
        query->Open();
        std::string rows;
        for (; !query->Eof(); query->Next()) {
            auto blob = query->CreateBlobStream(query->FieldByName("PREDLOZAK"), bmRead);
            std::string head(size_t(std::min<Int64>(blob->Size(), Int64(headSize))), '\0');
            blob->ReadBuffer(head.data(), Int64(head.size()));
            rows += query->FieldByName("NAZIV")->AsString().toUtf8() + ":" + head + ";";
        }
        return rows;
    }

    Layout saved;
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};
};

TEST_F(TemplateTable, ALayoutSavedToATableLoadsBackIntoAnotherReport)
{
    auto *title = saved.band<TRepTitleBand>();
    title->SetmmHeight(20000);
    saved.component<TRepLabel>(title, "Naslov")->SetCaption("Spisak osiguranika po kantonima");
    auto *detail = saved.band<TRepDetailBand>();
    detail->SetmmHeight(6000);
    saved.component<TRepShape>(detail, "Okvir")->SetBounds(0, 0, 190000, 6000);

    const std::unique_ptr<TOCIQuery> query = table();
    source.SetDataSet(query.get());
    pipeline.SetDataSource(&source);
    TRepReportTemplate *templ = saved.report->Template();
    settle(templ, &pipeline);
    templ->SaveToSaveTo();  // opens the query, inserts the record
    dataaccessdb::database().Commit();
    EXPECT_EQ(committedRows(4), "Spisak osiguranika:TPF0;");

    templ->Format = ftASCII;
    templ->SaveToDatabase();  // finds the record and edits it
    dataaccessdb::database().Commit();
    EXPECT_EQ(committedRows(6), "Spisak osiguranika:object;");

    // Another report finds it by its name, whatever the case, through a query of its own.
    const std::unique_ptr<TOCIQuery> otherQuery = table();
    TDataSource otherSource;
    otherSource.SetDataSet(otherQuery.get());
    TRepDSPipeline otherPipeline{nullptr};
    otherPipeline.SetDataSource(&otherSource);
    Layout loaded;
    loaded.band<TRepSummaryBand>();
    settle(loaded.report->Template(), &otherPipeline);
    loaded.report->Template()->DatabaseSettings()->SetName("SPISAK OSIGURANIKA");
    loaded.report->Template()->LoadFromSaveTo();
    EXPECT_EQ(loaded.report->Template()->Format, ftASCII);
    ASSERT_EQ(loaded.report->BandCount(), 2);
    EXPECT_EQ(loaded.report->GetBandByIndex(0)->ClassName(), "TRepTitleBand");
    auto *label = dynamic_cast<TRepLabel *>(loaded.form.FindComponent("Naslov"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "Spisak osiguranika po kantonima");
    EXPECT_NE(loaded.form.FindComponent("Okvir"), nullptr);

    // A name the table does not hold is refused, and the report keeps what it has.
    loaded.report->Template()->DatabaseSettings()->SetName("Nema ga");
    try {
        loaded.report->Template()->LoadFromDatabase();
        ADD_FAILURE() << "loaded";
    } catch (const ETemplateLoadError &error) {
        EXPECT_EQ(error.Message, "Record not found: Nema ga");
    }
    EXPECT_EQ(loaded.report->BandCount(), 2);
}

TEST_F(TemplateTable, AColumnThatHoldsNoBlobIsRefusedBothWays)
{
    dataaccessdb::exec("insert into developer.predlosci (naziv, opis) values ('Spisak osiguranika', 'opis')");
    const std::unique_ptr<TOCIQuery> query = table();
    source.SetDataSet(query.get());
    pipeline.SetDataSource(&source);
    saved.band<TRepDetailBand>();
    settle(saved.report->Template(), &pipeline, "OPIS");
    try {
        saved.report->Template()->SaveToDatabase();
        ADD_FAILURE() << "saved";
    } catch (const ETemplateSaveError &error) {
        EXPECT_EQ(error.Message, "Cannot store a template to a field this type.");
    }
    try {
        saved.report->Template()->LoadFromDatabase();
        ADD_FAILURE() << "loaded";
    } catch (const ETemplateLoadError &error) {
        EXPECT_EQ(error.Message, "Field is not a blob field: OPIS");
    }
    EXPECT_EQ(saved.report->BandCount(), 1);
    EXPECT_EQ(query->FieldByName("OPIS")->AsString(), "opis");
}

}  // namespace
