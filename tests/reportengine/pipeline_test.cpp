// Data pipelines over data sets in memory: ranges and traversal states, field access that
// never fails on a missing field, positions kept per page, and a data set that goes away.
#include "records.h"

#include "platform/core/lists.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/core/variant.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "reportengine/repCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// How many records a forward traversal of the range visits, as the engine walks it.
int walk(TRepDataPipeline &pipeline)
{
    pipeline.Open();
    pipeline.First();
    int visited = 0;
    // The state is read before a record is counted, so an empty range gives 0, and the last record
    // is counted before Next reports the end. The limit of 100 keeps a range that does not end
    // from hanging the test; no case expects more than 5.
    while (!(pipeline.TraversalState() & (tsEndOfRange | tsNoRecords)) && visited < 100) {
        ++visited;
        pipeline.Next();
    }
    return visited;
}

// One row of the range table. The rows member refers to the strings in the table without owning
// them, so a case must not outlive the array it is written in. The endCount matters where the
// range ends with reCount.
struct RangeCase {
    const char *name;
    std::initializer_list<const char *> rows;
    TRepRangeBeginType begin;
    TRepRangeEndType end;
    int endCount;
    int startRecord;  // where the data set stands before the walk
    int visited;
};

}  // namespace

TEST(Pipeline, ARangeVisitsTheRecordsBetweenItsBeginningAndItsEnd)
{
    // A count is an upper limit: 10 over three records visits 3, and 0 visits none. Starting on
    // the third of five records and going to the last visits c, d and e. From the last back to the
    // first, the same Next walks backwards over all five.
    const RangeCase cases[] = {
        {"no records", {}, rbFirstRecord, reLastRecord, 0, 1, 0},
        {"one record", {"a"}, rbFirstRecord, reLastRecord, 0, 1, 1},
        {"all records", {"a", "b", "c", "d", "e"}, rbFirstRecord, reLastRecord, 0, 1, 5},
        {"a count of 0 is empty", {"a", "b", "c"}, rbFirstRecord, reCount, 0, 1, 0},
        {"a count of 2", {"a", "b", "c", "d", "e"}, rbFirstRecord, reCount, 2, 1, 2},
        {"a count beyond the data", {"a", "b", "c"}, rbFirstRecord, reCount, 10, 1, 3},
        {"from the first to the first record", {"a", "b", "c"}, rbFirstRecord, reFirstRecord, 0, 1, 1},
        {"from the last back to the first", {"a", "b", "c", "d", "e"}, rbLastRecord, reFirstRecord, 0, 1, 5},
        {"the current record alone", {"a", "b", "c", "d", "e"}, rbCurrentRecord, reCurrentRecord, 0, 3, 1},
        {"from the current record on", {"a", "b", "c", "d", "e"}, rbCurrentRecord, reLastRecord, 0, 3, 3},
    };
    for (const RangeCase &c : cases) {
        Records records(c.rows);
        // startRecord counts from 1, so 1 leaves the data set where it stands. The ranges that
        // begin at the current record depend on this position surviving Open and First.
        records.data.MoveBy(c.startRecord - 1);
        records.pipeline.SetRangeBegin(c.begin);
        records.pipeline.SetRangeEnd(c.end);
        records.pipeline.SetRangeEndCount(c.endCount);
        EXPECT_EQ(walk(records.pipeline), c.visited) << c.name;
    }
}

TEST(Pipeline, TheTraversalStateSaysWhereInTheRangeThePipelineStands)
{
    Records empty({});
    empty.pipeline.Open();
    empty.pipeline.First();
    // An empty range is marked by tsNoRecords and not by tsEndOfRange, although IsRangeEOF is
    // true. A loop over the flags has to test both, as walk does.
    EXPECT_EQ(empty.pipeline.TraversalState(), tsBeginOfRange | tsNoRecords);
    EXPECT_TRUE(empty.pipeline.IsRangeEOF());

    Records one({"a"});
    one.pipeline.Open();
    one.pipeline.First();
    // Standing on the sole record does not yet count as the end; the end is reported once Next has
    // tried to go beyond it.
    EXPECT_EQ(one.pipeline.TraversalState(), tsBeginOfRange);
    one.pipeline.Next();
    EXPECT_EQ(one.pipeline.TraversalState(), tsEndOfRange);
    EXPECT_EQ(one.pipeline.TraversalCount(), 1);
    // Moves count even where the data cannot move; SkipNext does not count.
    one.pipeline.Next();
    EXPECT_EQ(one.pipeline.TraversalCount(), 2);
    one.pipeline.SkipNext();
    EXPECT_EQ(one.pipeline.TraversalCount(), 2);

    Records counted({"a", "b"});
    counted.pipeline.SetRangeEnd(reCount);
    counted.pipeline.SetRangeEndCount(0);
    counted.pipeline.Open();
    counted.pipeline.First();
    // The data set has two records, but a count of 0 makes the range empty all the same.
    EXPECT_TRUE(counted.pipeline.TraversalState() & tsNoRecords);
    // Last on a count larger than the data still ends.
    counted.pipeline.SetRangeEndCount(50);
    counted.pipeline.Last();
    // The traversal count is that of the range, 50, and not the two records that are really there.
    EXPECT_EQ(counted.pipeline.TraversalCount(), 50);
    EXPECT_TRUE(counted.pipeline.TraversalState() & tsEndOfRange);
}

TEST(Pipeline, TheStepFollowsTheDirectionOfTheRange)
{
    const TRepRangeEndType ends[] = {reFirstRecord, reLastRecord, reCurrentRecord, reCount};
    // Rows are the begin types by their numeric value, columns follow the array above. Row 1 gives
    // -1 towards reFirstRecord and 1 towards reLastRecord: a step back or forward through the
    // data.
    const int expected[3][4] = {{1, 1, 1, 1}, {-1, 1, -1, -1}, {-1, 1, 1, 1}};
    TRepDSPipeline pipeline(nullptr);
    for (int b = 0; b < 3; ++b)
        for (int e = 0; e < 4; ++e) {
            pipeline.SetRangeEnd(ends[e]);
            pipeline.SetRangeBegin(TRepRangeBeginType(b));
            // The step is not set here; it is worked out from the beginning and the end of the
            // range.
            EXPECT_EQ(pipeline.MoveBy(), expected[b][e]) << b << "," << e;
        }

    // A step read from a stream stays as stored.
    TComponent form(nullptr);
    auto *stored = new TRepDSPipeline(&form);
    // While the form is loading, setting the beginning of the range must not work out a new step.
    // The derived steps above are either 1 or -1, so a 2 that survives shows that the stored value
    // was kept.
    form.BeginLoad();
    stored->SetMoveBy(2);
    stored->SetRangeBegin(rbLastRecord);
    form.EndLoad();
    EXPECT_EQ(stored->MoveBy(), 2);
}

TEST(Pipeline, WithoutDataSourceEveryOperationAnswersItsNeutralValue)
{
    TRepDSPipeline pipeline(nullptr);
    // Both ends are reported at once, so a loop in either direction stops before its first record.
    EXPECT_TRUE(pipeline.IsBOF());
    EXPECT_TRUE(pipeline.IsEOF());
    pipeline.Open();
    // First may be called without data; it sets tsNoRecords, and that is what stops the engine's
    // walk.
    pipeline.First();
    EXPECT_FALSE(pipeline.IsActive());
    EXPECT_TRUE(pipeline.TraversalState() & tsNoRecords);
    EXPECT_EQ(pipeline.GetFieldAsString("NAZIV"), "");
    EXPECT_EQ(pipeline.GetBookmark(), 0);
    EXPECT_EQ(pipeline.GetDataSetName(), "");
    TStringList names;
    EXPECT_FALSE(pipeline.GetFieldNames(&names));
    EXPECT_FALSE(pipeline.Locate("NAZIV", Variant("a"), {}));
}

TEST(Pipeline, FieldsAreFoundWithoutRegardToCaseAndAMissingFieldIsNoError)
{
    Records records({"abc", "Sarajevo-C"});
    TRepDSPipeline &p = records.pipeline;
    p.Open();
    p.First();
    EXPECT_EQ(p.IndexOfField("naziv"), 0);
    EXPECT_EQ(p.GetFieldAsString("naziv"), "abc");
    EXPECT_EQ(p.GetFieldSize("Naziv"), 10);
    EXPECT_EQ(p.GetDataSetName(), "qryOsig");

    // A name that is not found gives an empty or zero value of the type asked for, so a report
    // keeps printing when a field has left the query. Callers that need to know ask IndexOfField,
    // which gives -1.
    EXPECT_EQ(p.IndexOfField("GRAD"), -1);
    EXPECT_EQ(p.GetFieldAsString("GRAD"), "");
    EXPECT_EQ(p.GetFieldAsDouble("GRAD"), 0);
    EXPECT_EQ(p.GetFieldDataType("GRAD"), dtNotKnown);
    EXPECT_EQ(p.GetFieldAlignment("GRAD"), taLeftJustify);
    EXPECT_EQ(p.GetFieldDisplayWidth("GRAD"), 0);
    EXPECT_EQ(p.GetBlobField("GRAD"), nullptr);
    Variant value;
    p.GetFieldValue("GRAD", value);
    EXPECT_EQ(value.AsString(), "");

    // A text field goes to a stream as its text and a zero byte.
    TMemoryStream stream;
    p.SaveFieldToStream("naziv", &stream);
    EXPECT_EQ(stream.Size(), 4);
    // Compared with an explicit length, because a plain C string would end before the zero byte.
    // The three letters and the zero make the 4 bytes.
    EXPECT_EQ(std::string(static_cast<const char *>(stream.Memory()), 4), std::string("abc\0", 4));

    // A key longer than the field is cut to the field's size.
    EXPECT_TRUE(p.Locate("NAZIV", Variant("Sarajevo-Centar"), {}));
    // The field holds 10 characters, so the 15 of "Sarajevo-Centar" are cut to "Sarajevo-C".
    // Uncut, the key could equal no stored value.
    EXPECT_EQ(records.data.FieldByName("NAZIV")->AsString(), "Sarajevo-C");
}

TEST(Pipeline, FieldTypesBecomeTheEnginesDataTypes)
{
    // Some pairs are not obvious: ftWord and ftAutoInc become dtLongint while ftInteger stays
    // dtInteger, ftCurrency and ftBCD become dtDouble, and raw bytes have no type of their own.
    const std::pair<TFieldType, TRepDataType> types[] = {
        {ftString, dtString},   {ftSmallint, dtInteger},  {ftInteger, dtInteger}, {ftWord, dtLongint},
        {ftAutoInc, dtLongint}, {ftBoolean, dtBoolean},   {ftFloat, dtDouble},    {ftCurrency, dtDouble},
        {ftBCD, dtDouble},      {ftDate, dtDate},         {ftTime, dtTime},       {ftDateTime, dtDateTime},
        {ftBytes, dtNotKnown},  {ftVarBytes, dtNotKnown}, {ftBlob, dtBLOB},       {ftMemo, dtMemo},
        {ftGraphic, dtGraphic},
    };
    TMemDataSet data;
    for (const auto &[type, expected] : types) {
        const bool sized = type == ftString || type == ftBytes || type == ftVarBytes;
        // The field is named after the number of its type, which keeps names unique and lets the
        // loop below find each field again. Just the string and byte types get a size.
        data.FieldDefs().Add("F" + IntToStr(int(type)), type, sized ? 4 : 0);
    }
    data.Open();
    TDataSource source;
    source.SetDataSet(&data);
    TRepDSPipeline pipeline(nullptr);
    pipeline.SetDataSource(&source);
    for (const auto &[type, expected] : types)
        EXPECT_EQ(pipeline.GetFieldDataType("F" + IntToStr(int(type))), expected) << FieldTypeName(type);
    // The pointers are compared: the pipeline hands out the data set's own field and not a copy,
    // so it lasts no longer than the data set does.
    EXPECT_EQ(pipeline.GetBlobField("F" + IntToStr(int(ftMemo))), data.FieldByName("F" + IntToStr(int(ftMemo))));
}

TEST(Pipeline, APageRecordBringsThePipelineBackWhereThePageEnded)
{
    Records records({"a", "b", "c", "d"});
    TRepDSPipeline &p = records.pipeline;
    TRepCacheManager cache(nullptr);
    // The cache saves and restores whatever was added to it, so the pipeline has to be added
    // before the first page is saved.
    cache.AddCacheable(&p);
    cache.Prepare();
    int lasts = 0, bookmarkMoves = 0;
    // The two counters tell by which way a page was restored: by a bookmark within the range, or
    // by finding its end again.
    p.OnLast = [&](TObject *) { ++lasts; };
    p.OnGotoBookmark = [&](TObject *) { ++bookmarkMoves; };

    p.Open();
    p.First();
    p.Next();
    p.Next();
    // Two moves from "a" lead to "c", so the page is saved with a traversal count of 2.
    cache.SavePage(1);  // on "c", inside the range
    p.Next();
    p.Next();
    cache.SavePage(2);  // past the end
    ASSERT_EQ(p.TraversalState(), tsEndOfRange);

    // Moves away first, so that the restored record cannot simply be the one the pipeline was
    // already on.
    p.First();
    cache.RestorePage(1);
    EXPECT_EQ(p.GetFieldAsString("NAZIV"), "c");
    EXPECT_EQ(p.TraversalCount(), 2);
    EXPECT_EQ(bookmarkMoves, 1);

    cache.RestorePage(2);
    EXPECT_EQ(lasts, 1);  // the end of the range is found again, not a bookmark
    EXPECT_EQ(bookmarkMoves, 1);
    EXPECT_EQ(p.TraversalState(), tsEndOfRange);
    // Two more moves followed page 1, one to "d" and one past it, so the count comes back as 4
    // along with the end state.
    EXPECT_EQ(p.TraversalCount(), 4);

    // A page never saved changes nothing.
    cache.RestorePage(7);
    EXPECT_EQ(p.TraversalCount(), 4);
}

TEST(Pipeline, ADataSetThatGoesAwayClosesThePipeline)
{
    for (bool freeTheSource : {false, true}) {
        // Data set and source are held by pointers of their own so that either can be freed while
        // the pipeline is still open.
        auto data = std::make_unique<TMemDataSet>();
        data->FieldDefs().Add("NAZIV", ftString, 10);
        data->Open();
        data->AppendRecord({"a"});
        auto source = std::make_unique<TDataSource>();
        source->SetDataSet(data.get());
        int closes = 0;
        TRepDSPipeline pipeline(nullptr);
        pipeline.SetDataSource(source.get());
        pipeline.OnClose = [&](TObject *) { ++closes; };
        pipeline.Open();
        pipeline.First();
        ASSERT_TRUE(pipeline.IsActive());

        if (freeTheSource)
            source.reset();
        else
            data.reset();
        // Exactly one close is reported, whether the data set goes or the source that leads to it.
        EXPECT_EQ(closes, 1) << freeTheSource;
        EXPECT_FALSE(pipeline.IsActive());
        EXPECT_TRUE(pipeline.TraversalState() & tsNoRecords);
        // The pipeline now answers as if it had no data source; reading a field must not reach for
        // the object that was freed.
        EXPECT_EQ(pipeline.GetFieldAsString("NAZIV"), "");
    }
}

TEST(Pipeline, AClosedDataSetIsOpenedOnlyWhenThePipelineMayOpenIt)
{
    Records records({"a"});
    records.data.Close();
    records.pipeline.OpenDataSource = false;
    records.pipeline.Open();
    // Without permission to open the data set, Open leaves the pipeline inactive and raises no
    // error, so a caller has to ask IsActive.
    EXPECT_FALSE(records.pipeline.IsActive());
    records.pipeline.OpenDataSource = true;
    records.pipeline.Open();
    EXPECT_TRUE(records.pipeline.IsActive());
    // Closing leaves the data set open unless asked.
    records.pipeline.Close();
    EXPECT_TRUE(records.data.Active());
    records.pipeline.CloseDataSource = true;
    // The pipeline was closed just above, yet this second Close still closes the data set: the
    // flag is read at the call, not when the pipeline was opened.
    records.pipeline.Close();
    EXPECT_FALSE(records.data.Active());
}

TEST(Pipeline, ItsLinkTellsOfRecordsAndLayoutAndAChangedFilterChangesThePipeline)
{
    Records records({"NAZIV", "MJESTO"}, {{"a", "Mostar"}, {"b", "Tuzla"}});
    int dataSet = 0, layout = 0, master = 0;
    TRepDSDataLink link;
    link.OnDataSetChanged = [&](TRepDSDataLink *) { ++dataSet; };
    link.OnLayoutChanged = [&](TRepDSDataLink *) { ++layout; };
    link.OnMasterChanged = [&](TRepDSDataLink *) { ++master; };
    // The link hangs on the same source as the pipeline, so what it hears can be compared with
    // what the pipeline reports further down.
    link.SetDataSource(&records.source);
    records.data.Last();
    // How many notices one move gives is left open; at least one must arrive.
    EXPECT_GT(dataSet, 0);
    records.data.Fields(1)->SetIndex(0);
    EXPECT_EQ(layout, 1);
    // Only a filter that differs from the one seen at the last check tells.
    records.data.CheckBrowseMode();
    EXPECT_EQ(master, 0);
    records.data.SetFilter("NAZIV = 'b'");
    records.data.CheckBrowseMode();
    records.data.CheckBrowseMode();
    // Two checks after one change give one notice, because the first check remembers the new
    // filter.
    EXPECT_EQ(master, 1);

    // The pipeline hears it as a change, and tells its clients.
    struct Client : TObject, TRepPipelineClient {
        int changes = 0;
        // Other operations are ignored, so opening or moving the pipeline would not add to the
        // count.
        void DataPipelineNotify(TRepDataPipeline *, int Operation) override { changes += Operation == pnChanged; }
    } client;
    records.pipeline.AddClient(&client);
    // Going back to no filter also differs from the filter seen last, so the next check reports a
    // change.
    records.data.SetFilter(String());
    records.data.CheckBrowseMode();
    EXPECT_EQ(client.changes, 1);
    // The client is a local declared after the records and is destroyed before them. It has to be
    // taken off the list, or the pipeline would keep a pointer to an object that is gone.
    records.pipeline.RemoveClient(&client);
}

TEST(CustomPipeline, FieldsKeepTheirPlaceInTheFieldOrder)
{
    TComponent form(nullptr);
    auto *pipeline = new TRepCustomDataPipeline(&form);
    TRepField *fields[3];
    for (int i = 0; i < 3; ++i) {
        fields[i] = new TRepField(&form);
        fields[i]->SetFieldName(String("F") + IntToStr(i));
        // A field joins the pipeline through its parent and takes the next free place, so F0, F1
        // and F2 start at 0, 1 and 2.
        fields[i]->SetParentComponent(pipeline);
    }
    // A position outside the list is moved to the nearest end: with three fields 99 becomes 2 and
    // -5 becomes 0. The other fields close up around it.
    fields[0]->SetPosition(99);
    EXPECT_EQ(fields[0]->Position(), 2);
    fields[0]->SetPosition(-5);
    EXPECT_EQ(fields[0]->Position(), 0);

    // The stream gets them last first, each with its position; read back they take it again.
    std::vector<TComponent *> written;
    pipeline->GetChildren([&](TComponent *child) { written.push_back(child); }, &form);
    EXPECT_EQ(written, (std::vector<TComponent *>{fields[2], fields[1], fields[0]}));
    // Imitates reading from a stream: the positions are set between BeginLoad and EndLoad, in the
    // order in which the fields were written. The result is the reverse of the original order.
    form.BeginLoad();
    fields[2]->SetPosition(0);
    fields[1]->SetPosition(1);
    fields[0]->SetPosition(2);
    form.EndLoad();
    EXPECT_EQ(pipeline->Fields(0), fields[2]);
    EXPECT_EQ(pipeline->Fields(2), fields[0]);

    TStringList names;
    EXPECT_TRUE(pipeline->GetFieldNames(&names));
    EXPECT_EQ(names.Text(), "F2\r\nF1\r\nF0\r\n");
    // No size was set here, so 10 is what a new field starts with.
    EXPECT_EQ(pipeline->GetFieldSize("F1"), 10);
    EXPECT_EQ(pipeline->GetFieldDataType("f1"), dtNotKnown);  // exact names only
    delete fields[1];
    // A deleted field leaves the pipeline by itself, so the list holds no pointer to it
    // afterwards.
    EXPECT_EQ(pipeline->FieldCount(), 2);
}
