// Calculated and lookup fields, filtering, and fields made by code before opening.
#include "fixture.h"

namespace {
// Stavke (items) with a calculated double amount and a lookup of the unit's name.
struct Items {
    // The fields are put together before items opens. units is opened and filled first so the
    // lookup has rows to search.
    Items()
    {
        units.FieldDefs().Add("JED_ID", ftInteger);
        units.FieldDefs().Add("NAZIV", ftString, 10);
        units.Open();
        units.AppendRecord({1, "komad"});
        units.AppendRecord({2, "kutija"});
        units.First();

        for (auto [name, type] : {std::pair{"ID", ftInteger}, {"JED", ftInteger}, {"IZNOS", ftFloat}})
            items.FieldDefs().Add(name, type);
        // By the VCL rule a data set that already has fields gets no default ones on opening.
        // Since the calculated and lookup fields are made by hand below, the three stored columns
        // need their fields made here as well.
        for (int i = 0; i < items.FieldDefs().Count(); ++i)
            items.FieldDefs()[i].CreateField(&items)->SetDataSet(&items);
        dvostruko = new TFloatField(&items);
        dvostruko->SetFieldName("DVOSTRUKO");
        dvostruko->SetFieldKind(fkCalculated);
        dvostruko->SetDataSet(&items);
        jedinica = new TStringField(&items);
        jedinica->SetFieldName("JEDINICA");
        jedinica->SetSize(10);
        jedinica->SetFieldKind(fkLookup);
        jedinica->SetLookupDataSet(&units);
        jedinica->SetKeyFields("JED");
        jedinica->SetLookupKeyFields("JED_ID");
        jedinica->SetLookupResultField("NAZIV");
        jedinica->SetDataSet(&items);
        // The data set is in dsCalcFields while this runs, which is what lets the handler write a
        // calculated field.
        items.OnCalcFields = [this](TDataSet *ds) {
            ++calcs;
            EXPECT_EQ(ds->State(), dsCalcFields);
            dvostruko->SetAsFloat(ds->FieldByName("IZNOS")->AsFloat() * 2);
        };
        items.Open();
        // The values go to the stored columns ID, JED and IZNOS; the calculated and lookup fields
        // take none. The third row names unit 9, which units lacks, so its lookup has nothing to
        // find.
        items.AppendRecord({1, 1, 2.5});
        items.AppendRecord({2, 2, 7.0});
        items.AppendRecord({3, 9, 4.0});
        items.First();
    }

    TMemDataSet units, items;
    TFloatField *dvostruko;
    TStringField *jedinica;
    int calcs = 0;
};
}  // namespace

TEST(MemDataSet, CalculatedFieldsAreComputedForEveryRecordAndOnChange)
{
    Items t;
    EXPECT_DOUBLE_EQ(t.dvostruko->AsFloat(), 5.0);
    t.items.Next();
    EXPECT_DOUBLE_EQ(t.dvostruko->AsFloat(), 14.0);
    t.items.Edit();
    // The new amount is not posted, yet the calculated field follows at once: 1 * 2 = 2. Cancel
    // brings back 7.0 and with it 14.
    t.items.FieldByName("IZNOS")->SetAsFloat(1);
    EXPECT_DOUBLE_EQ(t.dvostruko->AsFloat(), 2.0);
    t.items.Cancel();
    EXPECT_DOUBLE_EQ(t.dvostruko->AsFloat(), 14.0);
    EXPECT_THROW(t.dvostruko->SetAsFloat(3), EDatabaseError);  // browsing
}

TEST(MemDataSet, LookupFieldsShowTheLookedUpValueWithoutMovingTheLookupDataSet)
{
    Items t;
    int unitScrolls = 0;
    t.units.AfterScroll = [&](TDataSet *) { ++unitScrolls; };
    // units is left on kutija while the current item uses komad, so a lookup that merely read the
    // current unit would give the wrong name. Last itself scrolls, hence the counter is reset
    // after it.
    t.units.Last();
    unitScrolls = 0;
    EXPECT_EQ(S(t.jedinica->AsString()), "komad");
    t.items.Next();
    EXPECT_EQ(S(t.jedinica->DisplayText()), "kutija");
    t.items.Next();
    EXPECT_TRUE(t.jedinica->IsNull());  // no unit 9
    EXPECT_EQ(unitScrolls, 0);
    EXPECT_EQ(t.units.FieldByName("JED_ID")->AsInteger(), 2);
    // Locate also searches the looked-up values: kutija belongs to the item with ID 2.
    EXPECT_TRUE(t.items.Locate("JEDINICA", "kutija", {}));
    EXPECT_EQ(t.items.FieldByName("ID")->AsInteger(), 2);
}

TEST(MemDataSet, AFilterSeesCalculatedFields)
{
    Items t;
    // The doubled amounts are 5, 14 and 8, so the limit of 6 keeps items 2 and 3. Reading the
    // calculated field here must leave the state at dsFilter, although OnCalcFields runs in a
    // state of its own.
    t.items.SetOnFilterRecord([&](TDataSet *ds, bool &accept) {
        EXPECT_EQ(ds->State(), dsFilter);
        accept = t.dvostruko->AsFloat() > 6;
    });
    t.items.SetFiltered(true);
    std::vector<int> ids;
    for (t.items.First(); !t.items.Eof(); t.items.Next())
        ids.push_back(t.items.FieldByName("ID")->AsInteger());
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
    EXPECT_EQ(t.items.RecordCount(), 2);
    t.items.Last();
    // Record numbers count the accepted rows, so the third stored row is number 2.
    EXPECT_EQ(t.items.RecNo(), 2);
    t.items.SetFiltered(false);
    EXPECT_EQ(t.items.RecordCount(), 3);
}

TEST(MemDataSet, RowsStayWhileClosedAndEmptyDataSetDropsThem)
{
    Table t(3);
    t.ds.Close();
    EXPECT_TRUE(t.ds.IsEmpty());
    EXPECT_EQ(t.ds.FieldCount(), 0);  // default fields go with the cursor
    t.ds.Open();
    EXPECT_EQ(t.ds.RecordCount(), 3);
    EXPECT_EQ(t.F("ID")->AsInteger(), 1);
    // Closing alone kept the rows; this call on the open data set is what drops them.
    t.ds.EmptyDataSet();
    EXPECT_TRUE(t.ds.IsEmpty());
    EXPECT_TRUE(t.ds.Eof() && t.ds.Bof());
}

TEST(MemDataSet, FieldsOfAnotherTypeThanTheirDefinitionAreRefused)
{
    TMemDataSet ds;
    ds.FieldDefs().Add("ID", ftInteger);
    auto *field = new TStringField(&ds);
    field->SetFieldName("ID");
    field->SetDataSet(&ds);
    // The column is an integer but the field made for it is a string field, so opening raises and
    // the data set stays closed.
    EXPECT_THROW(ds.Open(), EDatabaseError);
    EXPECT_FALSE(ds.Active());
}

TEST(MemDataSet, OpeningWhileTheOwnerLoadsWaitsUntilLoadingEnds)
{
    TComponent form(nullptr);
    auto *ds = new TMemDataSet(&form);
    ds->FieldDefs().Add("ID", ftInteger);
    form.BeginLoad();
    // The request is kept while the owner loads and carried out by EndLoad.
    ds->SetActive(true);
    EXPECT_FALSE(ds->Active());
    form.EndLoad();
    EXPECT_TRUE(ds->Active());
}

TEST(MemDataSet, ChangedColumnsDropTheKeptRows)
{
    Table t(2);
    t.ds.Close();
    t.ds.Open();
    EXPECT_EQ(t.ds.RecordCount(), 2);
    t.ds.Close();
    // The kept rows have the old column layout. Adding a definition changes it, so the next
    // opening starts empty, with the four earlier columns and the new one.
    t.ds.FieldDefs().Add("NOVO", ftString, 3);
    t.ds.Open();
    EXPECT_TRUE(t.ds.IsEmpty());
    EXPECT_EQ(t.ds.FieldCount(), 5);
}
