// The component classes a designer offers, registered when the engine starts, and the layout
// helpers: components made with unique names and the references a component may take.
#include "layout.h"

#include "platform/core/errors.h"
#include "reportengine/repClasUt.h"
#include "reportengine/repCmpReg.h"
#include "reportengine/repCtrls.h"

#include <gtest/gtest.h>

namespace {

// Answers null when the class has no entry. The record belongs to the list and registering the
// class again replaces it, so look it up anew after each registration instead of keeping the
// pointer.
TRepRegComponent *registered(const String &className)
{
    TRepRegComponentClassList *list = GetRegisteredComponents();
    const int index = list->IndexOf(className);
    return index < 0 ? nullptr : static_cast<TRepRegComponent *>(list->Objects(index));
}

TEST(ComponentRegistry, TheTextsAreRegisteredAtStartAndCanBeMadeByName)
{
    struct Case {
        const char *className;
        const char *toolbar;
        int hint;
    };
    for (const Case &c : {Case{"TRepLabel", "Standard Components", 172}, Case{"TRepDBText", "Data Components", 167}}) {
        TRepRegComponent *record = registered(c.className);
        ASSERT_NE(record, nullptr) << c.className;
        EXPECT_EQ(record->ToolbarName, c.toolbar);
        EXPECT_EQ(record->ToolbarPosition, 0);
        EXPECT_EQ(record->HintIndex, c.hint);
        // Made without an owner, so the unique_ptr is what frees it.
        std::unique_ptr<TPersistent> made(FindClass(c.className).Create(nullptr));
        EXPECT_EQ(made->ClassName(), c.className);
    }
}

TEST(ComponentRegistry, RegisteringAgainReplacesTheRecordAndListenersHear)
{
    TRepRegComponentClassList *list = GetRegisteredComponents();
    const int count = list->Count();
    int changes = 0;
    // The address of the counter serves as the key under which the listener is removed again. The
    // lambda holds a reference to this local, so it must be gone from the list before the test
    // returns.
    list->AddListener(&changes, [&] { ++changes; });
    RegisterComponentClass(ComponentClassOf<TRepLabel>(), "Moji", 3, 0, "Tekst", 0);
    EXPECT_EQ(list->Count(), count);
    EXPECT_EQ(registered("TRepLabel")->ToolbarName, "Moji");
    // The old entry deleted, the new one added.
    EXPECT_EQ(changes, 2);
    list->RemoveListener(&changes);
    // The list outlives this test, so the standard toolbar, position and hint are put back for the
    // tests that read them. With the listener removed first, this registration no longer counts
    // and changes stays at 2.
    RegisterRepComponent(ComponentClassOf<TRepLabel>(), "Standard Components", 0, 172);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(registered("TRepLabel")->HintIndex, 172);
}

TEST(ComponentRegistry, WithoutTheHooksRegistrationIsRefused)
{
    const auto hook = RegisterComponentClassHook;
    RegisterComponentClassHook = nullptr;
    try {
        RegisterRepComponent(ComponentClassOf<TRepDBText>(), "Data Components", 0, 167);
        FAIL() << "registered";
    } catch (const EComponentError &e) {
        EXPECT_STREQ(e.what(), "Unable to register component classes.");
    }
    // The hook must be back before the registration at the end, which would be refused without it.
    RegisterComponentClassHook = hook;
    // Unregistering takes the class out of both the designer's list and the lookup by name; the
    // last line brings it back for other tests.
    UnregisterRepComponent(ComponentClassOf<TRepDBText>());
    EXPECT_EQ(registered("TRepDBText"), nullptr);
    EXPECT_EQ(GetClass("TRepDBText"), nullptr);
    RegisterRepComponent(ComponentClassOf<TRepDBText>(), "Data Components", 0, 167);
}

TEST(LayoutHelpers, AComponentMadeForTheReportIsNamedAfterItAndOwnedByItsForm)
{
    Layout layout;
    TComponent *label = CreateReportComponent(layout.report, ComponentClassOf<TRepLabel>());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Owner(), &layout.form);
    // The report's name, then the class name without its TRep prefix, then a number.
    EXPECT_EQ(label->Name(), "repReport1Label1");
    // A form is no report, so nothing is made and null comes back.
    EXPECT_EQ(CreateReportComponent(&layout.form, ComponentClassOf<TRepLabel>()), nullptr);
}

// A stretchable component that shifts relative to another.
class Shifting : public TRepComponent {
public:
    using TRepComponent::TRepComponent;
    bool IsStretchable() override { return true; }
    TRepComponent *ShiftRelativeTo() const override { return relativeTo; }
    TRepComponent *relativeTo = nullptr;
};

TEST(LayoutHelpers, AShiftReferenceMayNotCloseALoop)
{
    Layout layout;
    auto *band = layout.band<TRepDetailBand>();
    auto *a = layout.component<Shifting>(band, "A");
    auto *b = layout.component<Shifting>(band, "B");
    auto *c = layout.component<Shifting>(band, "C");
    layout.component<TRepLabel>(band, "L");
    // The chain runs c to b to a. Letting a follow b would close a loop at once; letting a follow
    // c closes it only through b, so the check has to walk the whole chain. c may follow a,
    // because a itself follows nothing.
    b->relativeTo = a;
    c->relativeTo = b;
    EXPECT_FALSE(IsValidShiftReference(a, b));
    EXPECT_FALSE(IsValidShiftReference(a, c));
    EXPECT_TRUE(IsValidShiftReference(c, a));
    EXPECT_TRUE(IsValidShiftReference(a, nullptr));

    TStringList shift, reference;
    ListShiftCandidates(a, &shift, false);
    // b and c both lead back to a, so neither can be offered. The label is not offered either,
    // though it appears below among the references.
    EXPECT_EQ(shift.Count(), 0);
    ListShiftCandidates(c, &shift, false);
    EXPECT_EQ(shift.Text(), "A\r\nB\r\n");
    ListReferenceCandidates(a, &reference, false);
    EXPECT_EQ(reference.Text(), "B\r\nC\r\nL\r\n");
}

}  // namespace
