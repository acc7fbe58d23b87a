/*
 * Tests the record model by itself, with null in place of live forms and components. Texts are
 * held once in the model's string list, and records refer to them by slot, so the cases watch both
 * the text a record returns and the number of strings left. A string disappears when its last user
 * lets go of it.
 */
#include "shell/LocaliseModel.h"

#include <gtest/gtest.h>

namespace {

// Positions count from 1, and 0 means no accelerator. A doubled ampersand is skipped as a literal
// sign: in "a&&&b" the first two form a pair, so the third, at position 4, is taken out and "a&&b"
// remains. A trailing ampersand has no letter to mark and stays.
TEST(LocaliseModel, ExtractsTheFirstSingleAmpersand)
{
    struct Case {
        const char *text, *rest;
        int position;
    } cases[] = {
        {"&Izlaz", "Izlaz", 1}, {"Iz&laz", "Izlaz", 3}, {"A&&B", "A&&B", 0}, {"Kraj&", "Kraj&", 0},
        {"a&&&b", "a&&b", 4},   {"&", "&", 0},          {"", "", 0},
    };
    for (const Case &c : cases) {
        String text = c.text;
        EXPECT_EQ(ExtractAccelerator(text), c.position) << c.text;
        EXPECT_EQ(text, String(c.rest)) << c.text;
    }
}

// The members initialise in the order of declaration, so model has to come before form, and form
// before a and b.
class ModelTest : public ::testing::Test {
protected:
    TFormList model;
    TFormInfo *form = model.AddForm(nullptr);
    TCompInfo *a = form->AddComponent(nullptr);
    TCompInfo *b = form->AddComponent(nullptr);
};

TEST_F(ModelTest, EqualTextsShareOneString)
{
    a->SetText(slotCaption, "&Izlaz", true);
    b->SetText(slotCaption, "Izlaz", true);
    ASSERT_EQ(model.Strings().size(), 1u);
    EXPECT_EQ(a->Item(slotCaption), b->Item(slotCaption));
    EXPECT_EQ(a->GetText(slotCaption), String("&Izlaz"));
    EXPECT_EQ(a->GetAccelerator(slotCaption), 1);
    EXPECT_EQ(b->GetText(slotCaption), String("Izlaz"));

    b->SetText(slotCaption, "Kraj", true);
    EXPECT_EQ(model.Strings().size(), 2u);
    EXPECT_EQ(a->GetText(slotCaption), String("&Izlaz"));

    a->SetText(slotCaption, "", true);
    ASSERT_EQ(model.Strings().size(), 1u);  // "Izlaz" lost its last user
    EXPECT_EQ(model.Strings()[0]->Text, String("Kraj"));
}

// An entry is accepted at the next free index and no further: slot 2 of an empty record is
// ignored. Reading outside the range gives an empty text or false.
TEST_F(ModelTest, ItemsGrowOneAtATimeAndStartNew)
{
    a->SetText(2, "x", false);
    EXPECT_EQ(a->ItemCount(), 0);
    a->SetText(0, "jedan", false);
    a->SetText(1, "&dva", true);
    EXPECT_EQ(a->ItemCount(), 2);
    EXPECT_TRUE(a->IsNew(1));
    EXPECT_EQ(a->GetText(1), String("&dva"));
    a->LoadText(1, "tri", false, false);
    EXPECT_FALSE(a->IsNew(1));
    EXPECT_EQ(a->GetText(5), String());
    EXPECT_FALSE(a->IsNew(-4));
}

// The 300 characters are cut to 255, and SetDefaultText does not replace a text that is already
// there.
TEST_F(ModelTest, HintsKeepTheirAmpersandAndLongTextsAreCut)
{
    a->SetText(slotShortHint, "&Pomoc", true);
    EXPECT_EQ(a->GetText(slotShortHint), String("&Pomoc"));
    EXPECT_EQ(a->GetAccelerator(slotShortHint), 0);
    a->SetText(slotLongHint, String(300, u'x'), false);
    EXPECT_EQ(a->GetText(slotLongHint).Length(), 255);
    a->SetDefaultText(slotLongHint, "drugo", false);
    EXPECT_EQ(a->GetText(slotLongHint).Length(), 255);
}

// The one string is shared by a caption and a list entry, so removing the first record leaves a
// single user.
TEST_F(ModelTest, FreeingRecordsReleasesTheirStrings)
{
    a->SetText(slotCaption, "Izlaz", false);
    b->SetText(0, "Izlaz", false);
    form->RemoveComponent(a);
    ASSERT_EQ(model.Strings().size(), 1u);
    EXPECT_EQ(model.Strings()[0]->Users.size(), 1u);
    model.RemoveForm(form);
    EXPECT_TRUE(model.Strings().empty());
}

// The record a has no name, so it finds no counterpart in the other model.
TEST_F(ModelTest, CounterpartsAreFoundByFormAndComponentName)
{
    form->Name = "Form1";
    form->ClassName = "TForm1";
    b->Name = "Button1";
    TFormList other;
    TFormInfo *f = other.AddForm(nullptr);
    f->Name = "Form1";
    f->ClassName = "TForm1";
    TCompInfo *c = f->AddComponent(nullptr);
    c->Name = "Button1";
    EXPECT_EQ(other.FindCounterpart(form), f);
    EXPECT_EQ(other.FindCounterpart(b), c);
    EXPECT_EQ(other.FindCounterpart(a), nullptr);
    EXPECT_TRUE(other.Contains(c));
    EXPECT_FALSE(other.Contains(b));
}

// With true the unbound form record goes too, and its components with it.
TEST_F(ModelTest, PurgeRemovesOnlyUnboundRecords)
{
    EXPECT_FALSE(model.PurgeUnbound(false));  // the form itself is not bound
    EXPECT_TRUE(model.PurgeUnbound(true));
    EXPECT_EQ(model.Count(), 0);
}

}  // namespace
