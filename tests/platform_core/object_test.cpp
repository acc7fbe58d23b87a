/*
 * Checks ownership, naming, removal notices, loading and assignment of the component base classes,
 * along with two exceptions. A probe component writes its destruction and its loading into a
 * journal at namespace scope, where the entries outlive the probes. Two tests compare the journal
 * with the expected order of events. Since the journal is shared, every test that creates probes
 * clears it first.
 */
#include "platform/core/errors.h"
#include "platform/core/object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

// A component that writes its life into the journal and forgets a component it refers to
// when that one goes away.
class TProbe : public TComponent {
public:
    TProbe(TComponent *owner, const char *name) : TComponent(owner) { SetName(name); }
    // The body runs before the base destructor, so an owner's entry comes ahead of those of the
    // components it frees.
    ~TProbe() override { journal.push_back("free " + Name().toUtf8()); }

    void Notification(TComponent *AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        // Only the removal of the very component referred to clears the pointer; other notices
        // leave no entry.
        if (Operation == opRemove && AComponent == Reference) {
            journal.push_back(Name().toUtf8() + " forgets " + AComponent->Name().toUtf8());
            Reference = nullptr;
        }
    }

    void Loaded() override
    {
        TComponent::Loaded();
        // IsLoading is read after the base call, so a probe whose loading had not ended by then
        // would add the suffix and break the comparison in LoadProtocol.
        journal.push_back("loaded " + Name().toUtf8() + (IsLoading() ? " still loading" : ""));
    }

    TComponent *Reference = nullptr;
};

class TPoint2 : public TPersistent {
public:
    int X = 0;
    // Copies X from another TPoint2; any other source, null included, goes to the base class,
    // which raises the conversion error.
    void Assign(TPersistent *Source) override
    {
        if (auto *p = dynamic_cast<TPoint2 *>(Source)) {
            X = p->X;
            return;
        }
        TPersistent::Assign(Source);
    }
};

class TOther : public TPersistent {};

TEST(Component, OwnerFreesItsComponentsAndNotifiesReferences)
{
    journal.clear();
    auto *form = new TProbe(nullptr, "Form1");
    auto *a = new TProbe(form, "Edit1");
    new TProbe(form, "Button1");
    auto *outsider = new TProbe(nullptr, "Outsider");
    outsider->Reference = a;
    // The outsider does not share the form as owner, so it has to ask to be told when Edit1 goes.
    // Siblings hear of it without such a call, as the next test shows.
    a->FreeNotification(outsider);
    EXPECT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(form->Components(1)->Name(), String("Button1"));
    EXPECT_EQ(form->FindComponent("EDIT1"), a);
    EXPECT_EQ(a->ComponentIndex(), 0);

    delete form;
    // Owned components go last first; the outsider hears of Edit1 while it is being freed
    // (its own destructor has run, the component part is still there).
    EXPECT_EQ(journal,
              (std::vector<std::string>{"free Form1", "free Button1", "free Edit1", "Outsider forgets Edit1"}));
    // Without the notice this pointer would still lead to the freed Edit1. The outsider has no
    // owner, so the test deletes it itself.
    EXPECT_EQ(outsider->Reference, nullptr);
    delete outsider;
}

TEST(Component, SiblingsHearOfEachOthersRemoval)
{
    journal.clear();
    TProbe form(nullptr, "Form1");
    auto *source = new TProbe(&form, "DataSource1");
    auto *grid = new TProbe(&form, "Grid1");
    grid->Reference = source;
    // Deleting an owned component by hand also takes it out of the owner's list; the form, which
    // lives on the stack, then has only the grid left to free.
    delete source;
    EXPECT_EQ(grid->Reference, nullptr);
    EXPECT_EQ(form.ComponentCount(), 1);
}

TEST(Component, NameRules)
{
    TComponent owner(nullptr);
    auto *a = new TComponent(&owner);
    a->SetName("Edit1");
    auto *b = new TComponent(&owner);
    try {
        // Names are compared without regard to case, and the message repeats the spelling asked
        // for, not that of the existing component.
        b->SetName("edit1");
        FAIL();
    } catch (const EComponentError &e) {
        EXPECT_EQ(e.Message, String("A component named edit1 already exists"));
    }
    try {
        b->SetName("1Edit");
        FAIL();
    } catch (const EComponentError &e) {
        EXPECT_EQ(e.Message, String("'1Edit' is not a valid component name"));
    }
    a->SetName("EDIT1");  // a new spelling of its own name is fine
    b->SetName("");       // unnamed components may repeat
    EXPECT_EQ(a->Name(), String("EDIT1"));
    // Tag holds an address on 64-bit systems too.
    b->Tag = reinterpret_cast<intptr_t>(a);
    EXPECT_EQ(reinterpret_cast<TComponent *>(b->Tag), a);
}

TEST(Component, LoadProtocol)
{
    journal.clear();
    TProbe form(nullptr, "Form1");
    new TProbe(&form, "Edit1");
    // BeginLoad on the form puts its components into the reading state too. EndLoad calls Loaded
    // on the child before the form, so the form can count on its components being ready.
    form.BeginLoad();
    EXPECT_TRUE(form.Components(0)->ComponentState() & csReading);
    form.EndLoad();
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded Edit1", "loaded Form1"}));
    EXPECT_FALSE(form.IsLoading());
}

TEST(Persistent, AssignAndItsError)
{
    TPoint2 a, b;
    a.X = 5;
    b.Assign(&a);
    EXPECT_EQ(b.X, 5);
    TOther other;
    try {
        b.Assign(&other);
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message, String("Cannot assign a TOther to a TPoint2"));
    }
    try {
        b.Assign(nullptr);
        FAIL();
    } catch (const EConvertError &e) {
        // A null source has no class name to report, so the message says nil.
        EXPECT_EQ(e.Message, String("Cannot assign a nil to a TPoint2"));
    }
}

TEST(Exception, AbortIsSilentAndMessagesAreUtf8)
{
    try {
        Abort();
    } catch (const Exception &e) {
        // The handler catches the base type, so the cast is what shows that an EAbort was thrown.
        EXPECT_NE(dynamic_cast<const EAbort *>(&e), nullptr);
    }
    const EDatabaseError error("Polje šifra");
    EXPECT_STREQ(error.what(), "Polje šifra");
}

}  // namespace
