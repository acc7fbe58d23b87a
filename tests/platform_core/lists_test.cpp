/*
 * Exercises the string list, the pointer list and the collection of the platform core, checking
 * counts, order and the exact text of errors. The string list tests move from sorting and
 * duplicates through change events and text forms to a round trip through a file. That last one
 * redirects the data folder before it uses a path and puts the old folder back at the end. The
 * collection test works with a small item class defined here, whose Assign carries the caption
 * over, so a copied collection can be compared item by item.
 */
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/lists.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(StringList, SortedWithDuplicatesAndObjects)
{
    TStringList list;
    list.SetSorted(true);
    TObject marker;
    // Width 8 pads with spaces on the left, so numbers sort by value as text: 7 gets seven spaces
    // and comes before 120, which gets five.
    list.AddObject(Format("%8d", {120}), &marker);
    list.Add(Format("%8d", {7}));
    list.Add("čaša");
    list.Add("Cvijet");
    list.Add("dan");
    EXPECT_EQ(list.Text(), String("       7\r\n     120\r\nCvijet\r\nčaša\r\ndan\r\n"));
    EXPECT_EQ(list.IndexOf("ČAŠA"), 3);
    EXPECT_EQ(list.Objects(list.IndexOf("     120")), &marker);
    int index = -1;
    // Find returns false for a missing text but still sets index to the place where it belongs:
    // "d" falls after "čaša" at 3 and before "dan", hence 4.
    EXPECT_FALSE(list.Find("d", index));
    EXPECT_EQ(index, 4);

    EXPECT_EQ(list.Add("DAN"), 4);  // dupIgnore keeps the old line
    EXPECT_EQ(list.Count(), 5);
    list.Duplicates = dupError;
    try {
        list.Add("Dan");
        FAIL();
    } catch (const EStringListError &e) {
        EXPECT_EQ(e.Message, String("String list does not allow duplicates"));
    }
    list.Duplicates = dupAccept;
    list.Add("Dan");
    EXPECT_EQ(list.Count(), 6);
    // A sorted list picks the place itself, so Insert is refused although index 0 is in range.
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    EXPECT_THROW(list.Get(6), EStringListError);
}

TEST(StringList, ChangeEventsRespectUpdates)
{
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject *sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    };
    list.Add("a");
    EXPECT_EQ(changes, 1);
    // Nested updates are counted. The first EndUpdate lowers the count from 2 to 1 and stays
    // silent; the second reaches 0 and reports the add and the delete as one change.
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("b");
    list.Delete(0);
    EXPECT_EQ(list.UpdateCount(), 2);
    list.EndUpdate();
    EXPECT_EQ(changes, 1);
    list.EndUpdate();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.UpdateCount(), 0);
}

TEST(StringList, TextValuesAndCommaText)
{
    TStringList list;
    // LF, CR LF and a lone CR each end a line, which gives four lines: a=1, b=2, c and d.
    list.SetText("a=1\nb=2\r\nc\rd");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Values("B"), String("2"));
    // Setting an empty value removes the whole line, so three lines remain.
    list.SetValues("a", "");
    EXPECT_EQ(list.Count(), 3);
    list.SetCommaText("x, \"y z\",\"q\"\"\"");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], String("y z"));
    EXPECT_EQ(list[2], String("q\""));
    EXPECT_EQ(list.CommaText(), String("x,\"y z\",\"q\"\"\""));

    TStringList copy;
    copy.Assign(&list);
    EXPECT_TRUE(copy.Equals(&list));
}

TEST(StringList, FilesHoldTheCodePageAndMappedFolders)
{
    QTemporaryDir dir;
    const String previous = SetDataFolder(dir.path().toStdString());
    TStringList list;
    list.Add("Šifra đak");
    list.Add("");
    EXPECT_THROW(list.SaveToFile("c:\\log\\lista.txt"), EFCreateError);  // the folder must exist
    ASSERT_TRUE(ForceDirectories("c:\\log\\"));
    list.SaveToFile("c:\\log\\lista.txt");

    QFile file(dir.path() + "/log/lista.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Š is the byte 8A and đ is F0 in code page 1250, and the empty second line leaves a CR LF of
    // its own. The literal is split after \xf0 because the escape would otherwise take in the "a"
    // as another hex digit.
    EXPECT_EQ(file.readAll(), QByteArray("\x8a"
                                         "ifra \xf0"
                                         "ak\r\n\r\n"));

    TStringList back;
    back.LoadFromFile("C:\\LOG\\lista.txt");
    EXPECT_TRUE(back.Equals(&list));
    try {
        back.LoadFromFile("c:\\log\\nema.txt");
        ADD_FAILURE();
    } catch (const EFOpenError &e) {
        EXPECT_EQ(e.Message, String("Cannot open file c:\\log\\nema.txt"));
    }
    SetDataFolder(previous);
}

TEST(List, PointersAndBounds)
{
    TList list;
    int a = 1, b = 2;
    list.Add(&a);
    list.Add(&b);
    list.Add(nullptr);
    list.Pack();
    EXPECT_EQ(list.Count(), 2);
    list.Exchange(0, 1);
    EXPECT_EQ(list[0], &b);
    // Remove returns the index the pointer had, which is 1 after the exchange.
    EXPECT_EQ(list.Remove(&a), 1);
    try {
        list.Items(5);
        FAIL();
    } catch (const EListError &e) {
        EXPECT_EQ(e.Message, String("List index out of bounds (5)"));
    }
}

class TColumnItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    String Caption;
    void Assign(TPersistent *Source) override
    {
        // A null source fails the cast as well, so it goes to the base class like a source of
        // another type.
        if (auto *c = dynamic_cast<TColumnItem *>(Source)) {
            Caption = c->Caption;
            return;
        }
        TCollectionItem::Assign(Source);
    }
};

TEST(Collection, ItemsAddAssignAndFree)
{
    TCollection columns(TCollection::itemClass<TColumnItem>());
    int updates = 0;
    columns.OnUpdate = [&](TCollectionItem *) { ++updates; };
    static_cast<TColumnItem *>(columns.Add())->Caption = "Šifra";
    static_cast<TColumnItem *>(columns.Add())->Caption = "Naziv";
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(columns.Items(1)->Index(), 1);
    // Moving an item changes its index but not its id: "Naziv" is now first and is still found
    // under id 1 at the end of the test.
    columns.Items(1)->SetIndex(0);
    EXPECT_EQ(static_cast<TColumnItem *>(columns[0])->Caption, String("Naziv"));

    TCollection copy(TCollection::itemClass<TColumnItem>());
    copy.Assign(&columns);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(static_cast<TColumnItem *>(copy[1])->Caption, String("Šifra"));
    // Deleting an item also takes it out of its collection, and the items of columns are not
    // touched because Assign made new ones.
    delete copy.Items(0);
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(columns.FindItemID(1), columns[0]);
}

}  // namespace
