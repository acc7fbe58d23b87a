// Data sources and data links: state and data notifications, field links, master chains.
#include "fixture.h"

namespace {
// Notes every notification of a data source: states by number, data changes by field name.
struct SourceLog {
    explicit SourceLog(TDataSource &source)
    {
        source.OnStateChange = [this, &source](TObject *) { states.push_back(source.State()); };
        source.OnDataChange = [this](TObject *, TField *field) {
            changes.push_back(field ? S(field->FieldName()) : "*");
        };
        source.OnUpdateData = [this](TObject *) { ++updates; };
    }
    std::vector<TDataSetState> states;
    std::vector<std::string> changes;
    int updates = 0;
};

// A data set fed by a master source, as a detail query is.
class DetailTable : public TMemDataSet {
public:
    TDataSource *master = nullptr;
    TDataSource *GetDataSource() const override { return master; }
};
}  // namespace

TEST(DataSource, StateChangeFiresOnEveryChangeAndDataChangeOnEveryScrollAndField)
{
    Table t(3);
    t.ds.Close();
    TDataSource source;
    SourceLog log(source);
    source.SetDataSet(&t.ds);
    t.ds.Open();
    t.ds.Edit();
    t.F("NAZIV")->SetAsString("a");
    t.ds.Post();
    t.ds.Insert();
    t.ds.Cancel();
    t.ds.Close();
    EXPECT_EQ(log.states, (std::vector<TDataSetState>{dsBrowse, dsEdit, dsBrowse, dsInsert, dsBrowse, dsInactive}));

    t.ds.Open();
    log.changes.clear();
    log.updates = 0;
    t.ds.Next();
    t.ds.Next();
    t.ds.Next();  // runs into the end: still told, so that controls show Eof
    t.ds.Next();  // already at the end: nothing happens
    t.ds.Edit();
    t.F("IZNOS")->SetAsFloat(1);
    EXPECT_EQ(log.changes, (std::vector<std::string>{"*", "*", "*", "*", "IZNOS"}));
    t.ds.Post();
    EXPECT_EQ(log.updates, 1);
}

TEST(DataSource, TheDataSetCanBeSwitchedWhileRunning)
{
    Table a(2), b(5);
    TDataSource source;
    SourceLog log(source);
    source.SetDataSet(&a.ds);
    b.ds.Edit();
    source.SetDataSet(&b.ds);
    EXPECT_EQ(log.states, (std::vector<TDataSetState>{dsBrowse, dsInactive, dsEdit}));
    EXPECT_EQ(source.State(), dsEdit);
    source.SetEnabled(false);
    EXPECT_EQ(source.State(), dsInactive);
    source.SetEnabled(true);
    // The source forgets a data set that goes away.
    {
        Table c(1);
        source.SetDataSet(&c.ds);
    }
    EXPECT_EQ(source.DataSet(), nullptr);
    EXPECT_EQ(source.State(), dsInactive);
}

// A source its form or data module is still loading tells its handlers nothing, however its data
// set moves; its links follow the data set at once. Once loaded, a source over an open data set
// tells of its state and its row once, as one attached afterwards would; one over a closed data
// set tells nothing.
TEST(DataSource, ASourceBeingLoadedTellsItsStateAndRowOnceLoaded)
{
    Table open(3), closed(2);
    closed.ds.Close();
    TComponent form(nullptr);
    form.BeginLoad();
    auto *source = new TDataSource(&form);
    auto *idle = new TDataSource(&form);
    ASSERT_TRUE(source->IsLoading());
    source->SetDataSet(&open.ds);
    idle->SetDataSet(&closed.ds);
    TFieldDataLink link;
    link.SetFieldName("NAZIV");
    link.SetDataSource(source);
    std::vector<std::string> shown;
    link.OnDataChange = [&](TObject *) { shown.push_back(S(link.Field()->AsString())); };
    SourceLog log(*source), idleLog(*idle);
    open.ds.Next();
    EXPECT_EQ(shown, std::vector<std::string>{"Red 2"});
    EXPECT_TRUE(log.states.empty());
    EXPECT_TRUE(log.changes.empty());

    form.EndLoad();
    EXPECT_EQ(log.states, std::vector<TDataSetState>{dsBrowse});
    EXPECT_EQ(log.changes, std::vector<std::string>{"*"});
    EXPECT_TRUE(idleLog.states.empty() && idleLog.changes.empty());
    open.ds.Next();
    closed.ds.Open();
    EXPECT_EQ(log.changes, (std::vector<std::string>{"*", "*"})) << "loaded, every scroll is told";
    EXPECT_EQ(idleLog.states, std::vector<TDataSetState>{dsBrowse});
    EXPECT_EQ(idleLog.changes, std::vector<std::string>{"*"});
}

TEST(DataSource, EverySourceHearsAScrollUnlessOneBeforeItLetItGo)
{
    // a few sources, and more than a data set usually has
    for (int count : {3, 12}) {
        Table t(3);
        std::vector<std::unique_ptr<TDataSource>> sources;
        std::vector<int> heard(size_t(count), 0);
        for (int i = 0; i < count; ++i) {
            sources.push_back(std::make_unique<TDataSource>());
            sources.back()->OnDataChange = [&heard, i](TObject *, TField *) { ++heard[size_t(i)]; };
            sources.back()->SetDataSet(&t.ds);
        }
        // the first lets the last go as it hears the scroll: the last hears nothing of it
        sources.front()->OnDataChange = [&](TObject *, TField *) {
            ++heard[0];
            sources.back()->SetDataSet(nullptr);
        };
        std::fill(heard.begin(), heard.end(), 0);  // joining an open data set told them too
        t.ds.Next();
        std::vector<int> expected(size_t(count), 1);
        expected.back() = 0;
        EXPECT_EQ(heard, expected) << count << " sources";
    }
}

TEST(DataSource, CircularLinksAreRefused)
{
    DetailTable a, b;
    a.FieldDefs().Add("ID", ftInteger);
    TDataSource sourceA, sourceB;
    sourceA.SetDataSet(&a);
    b.master = &sourceA;  // b is a detail of a
    sourceB.SetDataSet(&b);
    a.master = &sourceB;  // a wants to follow b: a loop through sourceA
    try {
        sourceA.SetDataSet(nullptr);
        sourceA.SetDataSet(&a);
        FAIL();
    } catch (EDatabaseError &e) {
        EXPECT_EQ(S(e.Message), "Circular datalinks are not allowed");
    }
    EXPECT_TRUE(b.IsLinkedTo(&sourceA));
}

TEST(FieldDataLink, FollowsItsFieldAndWritesPendingValuesOnUpdate)
{
    Table t(2);
    TDataSource source;
    source.SetDataSet(&t.ds);
    TFieldDataLink link;
    String pending;  // what a control would hold
    int shown = 0, editing = 0;
    link.OnDataChange = [&](TObject *) {
        ++shown;
        pending = link.Field() ? link.Field()->Text() : String();
    };
    link.OnEditingChange = [&](TObject *) { ++editing; };
    link.OnUpdateData = [&](TObject *) { link.Field()->SetText(pending); };
    link.SetDataSource(&source);
    link.SetFieldName("naziv");
    ASSERT_EQ(link.Field(), t.F("NAZIV"));
    EXPECT_EQ(S(pending), "Red 1");

    // A keystroke: the control asks for edit (AutoEdit), keeps its text, marks the link.
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(t.ds.State(), dsEdit);
    EXPECT_TRUE(link.Editing());
    pending = "kucano";
    link.Modified();
    t.ds.Post();  // moves the pending text into the field first
    EXPECT_EQ(S(t.F("NAZIV")->AsString()), "kucano");
    EXPECT_FALSE(link.Editing());
    EXPECT_EQ(editing, 2);

    t.ds.Next();
    EXPECT_EQ(S(pending), "Red 2");
    // A read-only field keeps the link out of editing.
    t.F("NAZIV")->SetReadOnly(true);
    EXPECT_FALSE(link.Edit());
    source.SetAutoEdit(false);
    t.F("NAZIV")->SetReadOnly(false);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(t.ds.State(), dsBrowse);
    t.ds.Close();
    EXPECT_EQ(link.Field(), nullptr);
}

TEST(DataSource, DisabledControlsHearOneChangeAtTheEnd)
{
    Table t(5);
    TDataSource source;
    source.SetDataSet(&t.ds);
    SourceLog log(source);
    t.ds.DisableControls();
    t.ds.DisableControls();
    t.ds.Next();
    t.ds.Edit();
    t.ds.EnableControls();
    t.ds.Next();  // posts (nothing changed: cancels) and moves
    EXPECT_TRUE(log.changes.empty());
    EXPECT_TRUE(log.states.empty());
    t.ds.EnableControls();
    EXPECT_FALSE(t.ds.ControlsDisabled());
    EXPECT_EQ(log.changes, (std::vector<std::string>{"*"}));
    EXPECT_TRUE(log.states.empty());
}

TEST(FieldDataLink, AReopenWhileControlsAreDisabledShowsTheNewFieldsRecord)
{
    Table t(2);
    TDataSource source;
    source.SetDataSet(&t.ds);
    TFieldDataLink link;
    int shown = 0;
    link.OnDataChange = [&](TObject *) { ++shown; };
    link.SetDataSource(&source);
    link.SetFieldName("NAZIV");
    shown = 0;
    t.ds.DisableControls();
    t.ds.Close();
    t.ds.Open();
    t.ds.EnableControls();
    // the new field may live where the old one did: the link reads its record all the same
    EXPECT_EQ(link.Field(), t.F("NAZIV"));
    EXPECT_EQ(shown, 1);
}

// A window reopens its items and appends one with its controls off (a correction): the links
// take up the rebuilt fields before they hear of the new state, never asking a freed field.
TEST(FieldDataLink, AReopenAndAppendWhileControlsAreDisabledEditTheNewField)
{
    Table t(2);
    TDataSource source;
    source.SetDataSet(&t.ds);
    TFieldDataLink link;
    std::vector<std::string> heard;
    link.OnDataChange = [&](TObject *) { heard.push_back("field"); };
    link.OnEditingChange = [&](TObject *) { heard.push_back("editing"); };
    link.SetDataSource(&source);
    link.SetFieldName("NAZIV");
    heard.clear();
    t.ds.DisableControls();
    t.ds.Close();
    t.ds.Open();
    t.ds.Append();
    t.ds.EnableControls();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "field");
    EXPECT_EQ(heard.back(), "editing");
    EXPECT_EQ(link.Field(), t.F("NAZIV"));
    EXPECT_TRUE(link.Editing());
}
