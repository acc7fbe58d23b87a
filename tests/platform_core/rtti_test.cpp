/*
 * Looks up properties, classes and methods by name at run time, on small component classes defined
 * here. The properties and the class TMyLabel are registered by publishOnce, which both tests that
 * need them call first, so these can run alone or in either order. The method test publishes its
 * own entry for TTool and then looks it up on a tool, on a descendant and on an unrelated
 * component.
 */
#include "platform/core/errors.h"
#include "platform/core/lists.h"
#include "platform/core/rtti.h"

#include <gtest/gtest.h>

namespace {

class TWidgetBase : public TComponent {
public:
    using TComponent::TComponent;
    String Hint;
};

class TLabelLike : public TWidgetBase {
public:
    using TWidgetBase::TWidgetBase;
    String Caption() const { return caption_; }
    void SetCaption(const String &c) { caption_ = c; }
    int Width = 0;
    TStringList Items;

private:
    String caption_;
};

class TMyLabel : public TLabelLike {  // publishes nothing of its own
public:
    using TLabelLike::TLabelLike;
};

void publishOnce()
{
    // Initialising a static local runs the lambda on the first call only, so nothing is published
    // twice when both tests run in one process.
    static const bool done = [] {
        // A plain field is passed twice, once for reading and once for writing.
        PublishProperties<TWidgetBase>().string("Hint", &TWidgetBase::Hint, &TWidgetBase::Hint);
        // The second template argument names the ancestor whose properties are inherited. Name
        // gets a reader but no writer, which is why setting it later raises EPropertyError.
        PublishProperties<TLabelLike, TWidgetBase>()
            .string("Caption", &TLabelLike::Caption, &TLabelLike::SetCaption)
            .integer("Width", &TLabelLike::Width, &TLabelLike::Width)
            .object("Items", [](TLabelLike *l) -> TPersistent * { return &l->Items; })
            .string("Name", [](TLabelLike *l) { return l->Name(); });
        RegisterClass<TMyLabel>();
        return true;
    }();
    (void)done;
}

TEST(PublishedProperties, ByNameInDeclarationOrder)
{
    publishOnce();
    TMyLabel label(nullptr);
    label.SetName("Label1");
    std::vector<String> names;
    for (const TPropInfo *info : GetPropList(&label))
        names.push_back(info->Name);
    // TMyLabel publishes nothing, so its list comes from its ancestors: Hint of the base class
    // first, then the other four in the order they were published.
    EXPECT_EQ(names, (std::vector<String>{"Hint", "Caption", "Width", "Items", "Name"}));

    SetStrProp(&label, "caption", "Šifra");
    SetStrProp(&label, "HINT", "kratko|dugo");
    SetOrdProp(&label, "width", 120);
    EXPECT_EQ(label.Caption(), String("Šifra"));
    EXPECT_EQ(GetStrProp(&label, "Hint"), String("kratko|dugo"));
    EXPECT_EQ(GetOrdProp(&label, "Width"), 120);
    // An object property yields the address of the member itself, so changes made through it reach
    // the label.
    EXPECT_EQ(GetObjectProp(&label, "items"), &label.Items);
    EXPECT_EQ(GetStrProp(&label, "Name"), String("Label1"));
    EXPECT_FALSE(IsPublishedProp(&label, "Color"));
    EXPECT_THROW(SetStrProp(&label, "Name", "x"), EPropertyError);
    EXPECT_THROW(GetStrProp(&label, "Color"), EPropertyError);

    TWidgetBase plain(nullptr);
    // Inheritance runs one way: the base class shows Hint alone and none of its descendant's
    // properties.
    EXPECT_EQ(GetPropList(&plain).size(), 1u);
}

TEST(ClassRegistry, CreatesByName)
{
    publishOnce();
    TComponent owner(nullptr);
    // The lookup ignores case. The new object belongs to owner, which frees it, so the test does
    // not delete it.
    TPersistent *created = FindClass("tmylabel").Create(&owner);
    ASSERT_NE(dynamic_cast<TMyLabel *>(created), nullptr);
    EXPECT_EQ(owner.ComponentCount(), 1);
    // For an unknown name GetClass returns null, whereas FindClass raises an exception.
    EXPECT_EQ(GetClass("TNothing"), nullptr);
    try {
        FindClass("TNothing");
        FAIL();
    } catch (const EClassNotFound &e) {
        EXPECT_EQ(e.Message, String("Class TNothing not found"));
    }
    // A factory can be registered under a name that is no class name, and unregistering ignores
    // case too.
    RegisterClass("TAlias", [](TComponent *o) -> TPersistent * { return new TMyLabel(o); });
    UnRegisterClass("TALIAS");
    EXPECT_EQ(GetClass("TAlias"), nullptr);
}

// Methods by name: an ancestor's virtual method runs the override; a wrong signature or name
// finds nothing.
class TTool : public TComponent {
public:
    using TComponent::TComponent;
    virtual bool Press(TComponent *, int x, int) { return x > 0; }
};

class TRecordingTool : public TTool {
public:
    using TTool::TTool;
    bool Press(TComponent *target, int x, int y) override
    {
        pressed = target;
        return x == y;
    }
    TComponent *pressed = nullptr;
};

TEST(PublishedMethods, FoundByNameAndSignature)
{
    PublishMethod<TTool>("Press", &TTool::Press);
    TTool tool(nullptr);
    TRecordingTool recording(nullptr);
    TComponent plain(nullptr);

    auto press = MethodAddress<bool(TComponent *, int, int)>(&tool, "press");
    ASSERT_TRUE(press);
    EXPECT_TRUE(press(nullptr, 1, 0));
    EXPECT_FALSE(press(nullptr, 0, 0));
    auto recorded = MethodAddress<bool(TComponent *, int, int)>(&recording, "PRESS");
    ASSERT_TRUE(recorded);
    EXPECT_TRUE(recorded(&plain, 3, 3));
    // Both versions of Press return true for 3 and 3, so the recorded target is what proves that
    // the override ran, although the method was published for TTool.
    EXPECT_EQ(recording.pressed, &plain);

    // The name is published, but plain is not a TTool, so nothing is found for it.
    EXPECT_FALSE(MethodAddress<bool(TComponent *, int, int)>(&plain, "Press"));
    // The name and the object fit here, but the signature lacks the component parameter.
    EXPECT_FALSE((MethodAddress<bool(int, int)>(&tool, "Press")));
    EXPECT_FALSE(MethodAddress<bool(TComponent *, int, int)>(&tool, "Release"));
}

}  // namespace
