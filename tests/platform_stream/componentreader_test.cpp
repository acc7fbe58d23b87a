// Reading components back from the binary form: every kind of value, sub-properties, defined and
// binary properties, children and references round-trip through the writer; properties that
// cannot be set go to the error hook; a damaged stream stops reading and leaves nothing behind.
#include "platform/core/alignment.h"
#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/lists.h"
#include "platform/core/object.h"
#include "platform/core/stream.h"
#include "platform/gfx/font.h"
#include "platform/stream/componentreader.h"
#include "platform/stream/componentwriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// A component with a published property of each kind under test, a binary property and child
// items. The writer reaches the children through GetChildren, and the reader attaches them through
// SetParentComponent, which fills the holder's Items. The helpers below turn such a tree into
// bytes and back, and the tests compare the copy with the original or feed in bytes made by hand
// or damaged.
class TItem : public TComponent {
public:
    using TComponent::TComponent;
    ~TItem() override
    {
        // Items holds plain pointers, so an item destroyed before its holder must take itself out
        // of the list.
        if (holder)
            std::erase(holder->Items, this);
    }
    int Count = 0;
    String Title;
    // Has to agree with the byDefault value in the registration below, as does Alignment.
    bool Visible = true;
    double Ratio = 0;
    TAlignment Alignment = taLeftJustify;
    TFont Font;
    TStringList Lines;
    std::string Blob;  // the binary property Data
    // A reference, not a child: it is streamed as a name and looked up again on reading.
    TItem *Partner = nullptr;
    std::vector<TItem *> Items;
    TItem *holder = nullptr;
    int loadedCalls = 0;

    bool HasParent() const override { return true; }
    TComponent *GetParentComponent() const override { return holder; }
    void SetParentComponent(TComponent *Value) override
    {
        // Null, or a parent of another class, gives a null holder, and the item is then in no
        // list.
        holder = dynamic_cast<TItem *>(Value);
        if (holder)
            holder->Items.push_back(this);
    }
    void GetChildren(const TGetChildProc &Proc, TComponent *) override
    {
        // The order of Items is the order in the stream, so it decides the bytes and the order of
        // the children read back.
        for (TItem *item : Items)
            Proc(item);
    }

protected:
    void DefineProperties(TFiler *Filer) override
    {
        const auto write = [this](TStream &Stream) { Stream.WriteBuffer(Blob.data(), Int64(Blob.size())); };
        const auto read = [this](TStream &Stream) {
            // The string must have its full size before ReadBuffer fills it in place.
            Blob.assign(size_t(Stream.Size()), '\0');
            Stream.ReadBuffer(Blob.data(), Stream.Size());
        };
        // The last argument says whether there is data to write, so an empty Blob is left out.
        Filer->DefineBinaryProperty("Data", read, write, !Blob.empty());
    }
    void Loaded() override
    {
        TComponent::Loaded();
        ++loadedCalls;
    }
};

// The variable exists only so that the lambda runs during static initialisation, before any test
// needs the class by name.
const bool itemPublished = [] {
    PublishProperties<TItem>()
        .integer("Count", &TItem::Count, &TItem::Count)
        .string("Title", &TItem::Title, &TItem::Title)
        .boolean("Visible", &TItem::Visible, &TItem::Visible)
        .byDefault(true)
        .floating("Ratio", &TItem::Ratio, &TItem::Ratio)
        .enumeration("Alignment", &TItem::Alignment, &TItem::Alignment, {"taLeftJustify", "taRightJustify", "taCenter"})
        .byDefault(taLeftJustify)
        .object("Font", [](TItem *s) -> TPersistent * { return &s->Font; })
        .object("Lines", [](TItem *s) -> TPersistent * { return &s->Lines; })
        .component<TItem>(
            "Partner", [](TItem *s) { return s->Partner; }, [](TItem *s, TItem *v) { s->Partner = v; });
    RegisterClass<TItem>();
    return true;
}();

// The component as one of its owner's, signed, then the end of the list.
std::string streamed(TComponent *component)
{
    TMemoryStream stream;
    stream.WriteBuffer(FilerSignature, 4);
    TComponentWriter(&stream).WriteComponent(component, component->Owner());
    // A zero byte ends the list of top-level components; without it ReadComponents refuses the
    // stream.
    const char end = 0;
    stream.WriteBuffer(&end, 1);
    return std::string(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
}

using Hooks = std::function<void(TComponentReader &)>;

// Reads the bytes into Owner; the top-level components read.
std::vector<TItem *> readInto(TComponent *owner, const std::string &bytes, const Hooks &hooks = nullptr)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), Int64(bytes.size()));
    // Writing left the position at the end, so it goes back to the start for the reader.
    stream.SetPosition(0);
    TComponentReader reader(&stream);
    // Hooks have to be in place before ReadComponents starts, as they act during reading.
    if (hooks)
        hooks(reader);
    std::vector<TItem *> read;
    // The callback gets top-level components only; children are reached through their holder's
    // Items.
    reader.ReadComponents(owner, nullptr, [&](TComponent *c) { read.push_back(dynamic_cast<TItem *>(c)); });
    return read;
}

// A holder with two items, one referring to the other, and a value of every kind.
struct Sample {
    // Must stay the first member: members are initialised in declaration order, and the items
    // below take the form as their owner, which also frees them.
    TComponent form{nullptr};
    TItem *holder = new TItem(&form);
    TItem *first = new TItem(&form);
    TItem *second = new TItem(&form);

    Sample()
    {
        holder->SetName("Holder");
        first->SetName("First");
        second->SetName("Second");
        for (TItem *item : {first, second})
            item->SetParentComponent(holder);
        // Too large for 16 bits, while the 300 below is too large for a signed byte, so integers
        // of different widths are covered.
        holder->Count = -70000;
        holder->Title = "Šef's \"list\"\r\n";
        holder->Visible = false;
        // 0.1 has no exact binary form, so the exact comparison after reading shows that no
        // precision was lost.
        holder->Ratio = 0.1;
        holder->Alignment = taCenter;
        holder->Font.SetName("Courier New");
        holder->Font.SetStyle({fsBold, fsStrikeOut});
        holder->Lines.Add("a");
        holder->Lines.Add("");
        // The length is given because the first byte is zero and would otherwise end the string at
        // once.
        holder->Blob = std::string("\x00\xFF\x01", 3);
        first->Count = 300;
        // Refers forward: the second item comes later in the stream, so the name can't be resolved
        // while the first is being read.
        first->Partner = second;
    }
};

TEST(ComponentReader, ReadsBackWhatTheWriterWrote)
{
    Sample sample;
    TComponent form(nullptr);
    const std::vector<TItem *> read = readInto(&form, streamed(sample.holder));
    ASSERT_EQ(read.size(), 1u);
    const TItem *holder = read[0];
    EXPECT_EQ(holder->Owner(), &form);
    EXPECT_EQ(holder->Name(), "Holder");
    EXPECT_EQ(holder->Count, -70000);
    EXPECT_EQ(holder->Title, sample.holder->Title);
    EXPECT_FALSE(holder->Visible);
    EXPECT_EQ(holder->Ratio, 0.1);
    EXPECT_EQ(holder->Alignment, taCenter);
    EXPECT_EQ(holder->Font.Name(), "Courier New");
    EXPECT_TRUE(holder->Font.Style().Contains(fsBold) && holder->Font.Style().Contains(fsStrikeOut));
    EXPECT_FALSE(holder->Font.Style().Contains(fsItalic));
    EXPECT_EQ(holder->Lines.Text(), sample.holder->Lines.Text());
    EXPECT_EQ(holder->Blob, sample.holder->Blob);
    // The children, with their parent, the form as owner, and the reference found by name.
    ASSERT_EQ(holder->Items.size(), 2u);
    EXPECT_EQ(holder->Items[0], form.FindComponent("First"));
    EXPECT_EQ(holder->Items[0]->Count, 300);
    EXPECT_EQ(holder->Items[0]->Partner, form.FindComponent("Second"));
    for (const TItem *item :
         {holder, static_cast<const TItem *>(holder->Items[0]), static_cast<const TItem *>(holder->Items[1])}) {
        // Loaded must run exactly once for each component, children included.
        EXPECT_EQ(item->loadedCalls, 1) << item->Name();
        EXPECT_FALSE(item->ComponentState() & (csLoading | csReading)) << item->Name();
    }
    // Written again, the copy gives the same bytes.
    EXPECT_EQ(streamed(read[0]), streamed(sample.holder));
}

TEST(ComponentReader, TheNameHookMayRenameWhatIsRead)
{
    Sample sample;
    // Reading into the form that holds the originals: the names must change.
    const auto rename = [](TComponentReader &reader) {
        reader.OnSetName = [](TComponentReader &, TComponent *, String &name) { name = name + "_2"; };
    };
    const std::vector<TItem *> read = readInto(&sample.form, streamed(sample.holder), rename);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->Name(), "Holder_2");
    EXPECT_EQ(read[0]->Items.at(0)->Name(), "First_2");
    // The reference keeps the name it was written with.
    EXPECT_EQ(read[0]->Items.at(0)->Partner, sample.second);
}

TEST(ComponentReader, PropertiesThatCannotBeSetGoToTheErrorHook)
{
    // Each stream has one bad property between two good ones.
    const auto item = [](const std::string &bad) {
        // Names are prefixed with their length, and the empty component name is a single zero.
        // "Count" stands in a literal of its own because C is a hex digit and would be taken into
        // the escape before it. The three zeros at the end close the properties, the children and
        // the component list. The s suffix keeps the zeros inside the text.
        return "TPF0\x05TItem\x00\x05"
               "Count\x02\x07"s +
               bad + "\x05Title\x14\x02\x00\x00\x00ok\x00\x00\x00"s;
    };
    const struct {
        const char *what;
        // Built from a plain literal, so a case must not contain a zero byte, which would cut it
        // short.
        std::string bad;
    } cases[] = {
        {"unknown property", "\x04Size\x02\x01"},
        {"unknown sub-property", "\x0B"
                                 "Font.Weight\x02\x01"},
        {"value of another kind", "\x07Visible\x02\x01"},
        {"unknown enumeration value", "\x09"
                                      "Alignment\x07\x04taUp"},
        {"reference to nothing", "\x07Partner\x07\x07Nowhere"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TComponent form(nullptr);
        std::vector<String> messages;
        const auto ignore = [&](TComponentReader &reader) {
            reader.OnError = [&](TComponentReader &, const String &message, bool &handled) {
                messages.push_back(message);
                // Marking the error as handled lets reading go on with the next property.
                handled = true;
            };
        };
        const std::vector<TItem *> read = readInto(&form, item(c.bad), ignore);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(read[0]->Count, 7);
        // Title comes after the bad property, so reading it correctly proves that the whole bad
        // value was skipped.
        EXPECT_EQ(read[0]->Title, "ok");

        // Not handled, reading stops and nothing read stays.
        TComponent other(nullptr);
        EXPECT_THROW(readInto(&other, item(c.bad)), EReadError);
        EXPECT_EQ(other.ComponentCount(), 0);
    }
}

TEST(ComponentReader, ADamagedStreamStopsReadingAndLeavesNothingBehind)
{
    Sample sample;
    const std::string bytes = streamed(sample.holder);
    // Cut anywhere, or with a byte changed, the stream is read or refused, never half-read.
    for (size_t length = 0; length < bytes.size(); ++length) {
        TComponent form(nullptr);
        EXPECT_THROW(readInto(&form, bytes.substr(0, length)), Exception) << length;
        EXPECT_EQ(form.ComponentCount(), 0) << length;
    }
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // XOR with a nonzero value changes the byte whatever it was.
        damaged[at] = char(damaged[at] ^ 0x5A);
        TComponent form(nullptr);
        // Some changes still give a valid stream, such as another letter in a title, so success is
        // accepted and the form is checked only after a refusal.
        try {
            readInto(&form, damaged);
        } catch (const Exception &) {
            EXPECT_EQ(form.ComponentCount(), 0) << at;
        }
    }
}

TEST(ComponentReader, RefusesAClassThatIsNotRegistered)
{
    TComponent form(nullptr);
    // The bytes are well formed, with no name, properties or children, so the unknown class is the
    // only reason to refuse them.
    EXPECT_THROW(readInto(&form, "TPF0\x06TThing\x00\x00\x00\x00"s), EClassNotFound);
    EXPECT_EQ(form.ComponentCount(), 0);
}

}  // namespace
