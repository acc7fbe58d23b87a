// The binary form of component streams, byte for byte: published properties in order with the
// defaults and empty strings left out, sub-properties, defined and binary properties, children,
// and what is left out when writing against an ancestor.
#include "platform/core/alignment.h"
#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/lists.h"
#include "platform/core/stream.h"
#include "platform/gfx/font.h"
#include "platform/stream/componentwriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class TSample : public TComponent {
public:
    using TComponent::TComponent;
    int Count = 0;
    String Title;
    bool Visible = true;
    double Ratio = 0;
    TAlignment Alignment = taLeftJustify;
    int Secret = 0;
    TFont Font;
    TStringList Lines;
    std::string Blob;  // kept as the binary property Data
    std::vector<TComponent *> Parts;

    // Passes the pointers in Parts to Proc in list order and ignores the second argument. Parts
    // only points at the children, so they must outlive the write.
    void GetChildren(const TGetChildProc &Proc, TComponent *) override
    {
        for (TComponent *part : Parts)
            Proc(part);
    }

protected:
    // The reader argument is null because these tests only write. The last argument tells the
    // filer whether there is anything to store, so an empty Blob leaves out the whole Data entry,
    // its name included.
    void DefineProperties(TFiler *Filer) override
    {
        const auto write = [this](TStream &Stream) { Stream.WriteBuffer(Blob.data(), Int64(Blob.size())); };
        Filer->DefineBinaryProperty("Data", nullptr, write, !Blob.empty());
    }
};

// Registration sits in the initializer of a constant so that it has run before a test of this file
// writes a TSample.
const bool published = [] {
    // The order of these calls is the order of the expected bytes. byDefault and notStored apply
    // to the property named just before them. Title has no byDefault and is still left out while
    // empty, whereas Count and Ratio are written even as 0 unless an ancestor holds the same
    // value.
    PublishProperties<TSample>()
        .integer("Count", &TSample::Count, &TSample::Count)
        .string("Title", &TSample::Title, &TSample::Title)
        .boolean("Visible", &TSample::Visible, &TSample::Visible)
        .byDefault(true)
        .floating("Ratio", &TSample::Ratio, &TSample::Ratio)
        .enumeration("Alignment", &TSample::Alignment, &TSample::Alignment,
                     {"taLeftJustify", "taRightJustify", "taCenter"})
        .byDefault(taLeftJustify)
        .integer("Secret", &TSample::Secret, &TSample::Secret)
        .notStored()
        .object("Font", [](TSample *s) -> TPersistent * { return &s->Font; })
        .object("Lines", [](TSample *s) -> TPersistent * { return &s->Lines; });
    return true;
}();

// The expected bytes, written out by the documented encoding.
struct Bytes {
    std::string data;
    // Each helper returns the object itself, so that an expected stream reads as one chain in
    // stream order.
    Bytes &raw(const std::string &s)
    {
        data += s;
        return *this;
    }
    Bytes &byte(int b)
    {
        data += char(b);
        return *this;
    }
    // A name is one length byte and then its characters: "Count" gives 05 and five letters, and ""
    // gives a single zero byte. The length must fit in that byte.
    Bytes &name(const std::string &s) { return byte(int(s.size())).raw(s); }
    Bytes &int8(int v) { return byte(vaInt8).byte(v); }
    // The low byte comes first: 300 is 0x012C and gives 2C 01 after the tag.
    Bytes &int16(int v) { return byte(vaInt16).byte(v & 0xFF).byte((v >> 8) & 0xFF); }
    // Copies the four bytes as the host holds them, without a tag. On a little-endian machine 3
    // gives 03 00 00 00.
    Bytes &int32raw(std::int32_t v) { return raw(std::string(reinterpret_cast<const char *>(&v), 4)); }
    Bytes &int32(std::int32_t v) { return byte(vaInt32).int32raw(v); }
    // The length counts UTF-8 bytes, not characters: "Šef" has three characters but is stored with
    // length 4.
    Bytes &string(const std::string &utf8) { return byte(vaUTF8String).int32raw(std::int32_t(utf8.size())).raw(utf8); }
    Bytes &ident(const std::string &s) { return byte(vaIdent).name(s); }
    // The same zero byte closes a value list, a component's properties and its children, which is
    // why a component without children ends with two of them.
    Bytes &end() { return byte(vaNull); }
    // Font's stored values of a new font: Color, Height, Name, Style (the others hold their defaults).
    Bytes &newFont()
    {
        // An empty set is its tag followed at once by the empty name that ends the member list.
        return name("Font.Color")
            .int32(clWindowText)
            .name("Font.Height")
            .int8(-11)
            .name("Font.Name")
            .string("Arial")
            .name("Font.Style")
            .byte(vaSet)
            .byte(0);
    }
};

// Writes into memory and returns a copy of the bytes. The size is passed explicitly because the
// stream contains zero bytes. Without an ancestor the registered defaults are the measure of what
// is left out.
std::string written(TComponent *component, TComponent *ancestor = nullptr)
{
    TMemoryStream stream;
    TComponentWriter(&stream).WriteDescendent(component, ancestor);
    return std::string(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
}

TEST(ComponentWriter, WritesWhatDiffersFromTheDefaultsInPublishedOrder)
{
    TSample sample(nullptr);
    sample.SetName("Sample1");
    sample.Secret = 7;  // not stored
    // Count and Ratio have no default: they are always written.
    EXPECT_EQ(written(&sample), Bytes()
                                    .raw("TPF0")
                                    .name("TSample")
                                    .name("Sample1")
                                    .name("Count")
                                    .int8(0)
                                    .name("Ratio")
                                    .byte(vaDouble)
                                    .raw(std::string(8, '\0'))
                                    .newFont()
                                    .end()
                                    .end()
                                    .data);

    // 300 does not fit in a signed byte, so the writer has to move up to the 16-bit form; the 0
    // above fitted in 8 bits.
    sample.Count = 300;
    sample.Title = "Šef";
    sample.Visible = false;
    sample.Alignment = taCenter;
    sample.Font.SetStyle({fsBold, fsUnderline});
    sample.Lines.Add("a");
    // An empty string inside a list must be written, unlike an empty string property, or the list
    // would come back one line shorter.
    sample.Lines.Add("");
    // The length is given because the second byte is zero, where a plain C string would end.
    sample.Blob = std::string("\x01\x00\x02", 3);
    const double ratio = 0.5;
    sample.Ratio = ratio;
    // The defined property Data follows all published ones. The Title literal is split after \xA0
    // because "e" and "f" are hexadecimal digits and would otherwise be taken into the escape.
    EXPECT_EQ(written(&sample), Bytes()
                                    .raw("TPF0")
                                    .name("TSample")
                                    .name("Sample1")
                                    .name("Count")
                                    .int16(300)
                                    .name("Title")
                                    .string("\xC5\xA0"
                                            "ef")
                                    .name("Visible")
                                    .byte(vaFalse)
                                    .name("Ratio")
                                    .byte(vaDouble)
                                    .raw(std::string(reinterpret_cast<const char *>(&ratio), 8))
                                    .name("Alignment")
                                    .ident("taCenter")
                                    .name("Font.Color")
                                    .int32(clWindowText)
                                    .name("Font.Height")
                                    .int8(-11)
                                    .name("Font.Name")
                                    .string("Arial")
                                    .name("Font.Style")
                                    .byte(vaSet)
                                    .name("fsBold")
                                    .name("fsUnderline")
                                    .byte(0)
                                    .name("Lines.Strings")
                                    .byte(vaList)
                                    .string("a")
                                    .string("")
                                    .end()
                                    .name("Data")
                                    .byte(vaBinary)
                                    .int32raw(3)
                                    .raw(std::string("\x01\x00\x02", 3))
                                    .end()
                                    .end()
                                    .data);
}

TEST(ComponentWriter, WritesChildrenAfterTheProperties)
{
    TSample parent(nullptr), child(nullptr);
    // 70000 is above 32767, so this count needs the 32-bit form.
    child.Count = 70000;
    parent.Parts = {&child};
    const std::string bytes = written(&parent);
    const std::string expectedChild = Bytes()
                                          .name("TSample")
                                          .name("")
                                          .name("Count")
                                          .int32(70000)
                                          .name("Ratio")
                                          .byte(vaDouble)
                                          .raw(std::string(8, '\0'))
                                          .newFont()
                                          .end()
                                          .end()
                                          .data;
    // The subtraction below is unsigned and would wrap round for a stream that is too short, so
    // the test stops here in that case.
    ASSERT_GE(bytes.size(), expectedChild.size() + 1);
    // Only the tail is compared: the child, which carries no TPF0 signature of its own, and then
    // the zero byte that closes the parent's list of children.
    EXPECT_EQ(bytes.substr(bytes.size() - expectedChild.size() - 1), expectedChild + std::string(1, '\0'));
}

TEST(ComponentWriter, AgainstAnAncestorWritesOnlyWhatDiffers)
{
    TSample ancestor(nullptr), sample(nullptr);
    // These values differ from the registered defaults but are equal in both objects. That none of
    // them appears below shows that the ancestor, not the default, is what the writer compares
    // with.
    for (TSample *s : {&ancestor, &sample}) {
        s->Count = 5;
        s->Lines.Add("same");
        s->Alignment = taRightJustify;
    }
    // Sub-objects are compared property by property: only Font.Name appears, while colour, height
    // and style match the ancestor's font and stay out.
    sample.Font.SetName("Courier New");
    sample.Visible = false;
    EXPECT_EQ(written(&sample, &ancestor), Bytes()
                                               .raw("TPF0")
                                               .name("TSample")
                                               .name("")
                                               .name("Visible")
                                               .byte(vaFalse)
                                               .name("Font.Name")
                                               .string("Courier New")
                                               .end()
                                               .end()
                                               .data);
}

TEST(ComponentWriter, RefusesAnEnumerationValueWithoutAName)
{
    TSample sample(nullptr);
    // Only three names are registered for Alignment, so 9 has no identifier to write and the
    // writer must raise an error.
    sample.Alignment = TAlignment(9);
    EXPECT_THROW(written(&sample), EWriteError);
}

}  // namespace
