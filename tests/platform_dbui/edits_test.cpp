// The data-aware edit and its relatives: auto edit on typing, typed text kept until exit or
// UpdateRecord, Esc, read-only fields, run-time DataField and OnChange on every data change.
#include "fixture.h"

#include <QLineEdit>

namespace {

class EditTest : public DbFormTest {
public:
    // Binding the edit, showing the form and taking the focus can all fire OnChange, so the
    // counter is reset last and each test starts from 0.
    void SetUp() override
    {
        DbFormTest::SetUp();
        edit = make<TDBEdit>(10, 10, 120, 21);
        other = make<TEdit>(10, 40, 120, 21);
        edit->SetDataSource(&source);
        edit->SetDataField("IME");
        edit->OnChange = [this](TObject *) { ++changes; };
        show();
        focus(edit);
        changes = 0;
    }
    TDBEdit *edit = nullptr;
    TEdit *other = nullptr;
    int changes = 0;
};

TEST_F(EditTest, TypingEditsTheDataSetAndLeavingWritesTheField)
{
    EXPECT_EQ(edit->Text(), "Amra");
    EXPECT_EQ(osobe.State(), dsBrowse);
    // The text is selected when the edit gets the focus, and typing would replace it. End drops
    // the selection so the letter is appended.
    testkit::pressKey(VK_END);
    testkit::typeText("x");
    EXPECT_EQ(osobe.State(), dsEdit);
    EXPECT_EQ(edit->Text(), "Amrax");
    EXPECT_EQ(field("IME"), "Amra") << "the typed text waits for exit or UpdateRecord";
    EXPECT_GT(changes, 0);
    focus(other);
    EXPECT_EQ(field("IME"), "Amrax");
    osobe.Post();
    EXPECT_EQ(field("IME"), "Amrax");
}

TEST_F(EditTest, EscapeShowsTheFieldAgain)
{
    testkit::typeText("Zlata");
    EXPECT_EQ(edit->Text(), "Zlata");
    // Esc drops the typed text, so leaving the edit afterwards has nothing to write.
    testkit::pressKey(VK_ESCAPE);
    EXPECT_EQ(edit->Text(), "Amra");
    focus(other);
    EXPECT_EQ(field("IME"), "Amra");
}

TEST_F(EditTest, PostTakesThePendingTextWithoutLeavingTheEdit)
{
    testkit::typeText("Zlata");
    // The typed text is still in the control alone at this point. Post has to collect it from the
    // edit before it writes the record.
    osobe.Post();
    EXPECT_EQ(field("IME"), "Zlata");
    EXPECT_TRUE(edit->Focused());
}

TEST_F(EditTest, ReadOnlyFieldOrControlOrSourceRefusesTyping)
{
    // Each case is one way to forbid editing, switched on before the typing and off again after
    // it, so that a refusal can come from that one cause. Auto edit works in reverse: the case is
    // on when the property is false.
    struct Case {
        const char *what;
        std::function<void(EditTest &, bool)> set;
    };
    const Case cases[] = {
        {"read-only field", [](EditTest &t, bool on) { t.osobe.FieldByName("IME")->SetReadOnly(on); }},
        {"read-only control", [](EditTest &t, bool on) { t.edit->SetReadOnly(on); }},
        {"read-only data set", [](EditTest &t, bool on) { t.osobe.SetReadOnly(on); }},
        {"no auto edit", [](EditTest &t, bool on) { t.source.SetAutoEdit(!on); }},
    };
    for (const Case &c : cases) {
        c.set(*this, true);
        testkit::typeText("x");
        EXPECT_EQ(osobe.State(), dsBrowse) << c.what;
        EXPECT_EQ(edit->Text(), "Amra") << c.what;
        c.set(*this, false);
    }
}

TEST_F(EditTest, ChangeFiresOnEveryRecordAndFieldSwitchesAtRunTime)
{
    osobe.Next();  // Boris
    EXPECT_EQ(changes, 1);
    osobe.Next();  // Boris again: same text, still a change
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(edit->Text(), "Boris");
    // The third person is current, so the edit shows that record's "M" without any move of the
    // data set.
    edit->SetDataField("SPOL");
    EXPECT_EQ(edit->Text(), "M");
    EXPECT_EQ(edit->Field(), osobe.FieldByName("SPOL"));
    // A closed data set has no fields to show: the text goes empty and the edit lets go of its
    // field.
    osobe.Close();
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(edit->Field(), nullptr);
}

TEST_F(EditTest, ARefusedValueKeepsTheFocus)
{
    edit->SetDataField("GRAD_ID");
    // Leaving and entering again lets the edit start afresh with its new field, so the typing
    // below replaces the old text.
    focus(other);
    focus(edit);
    testkit::typeText("x");
    EXPECT_EQ(osobe.State(), dsBrowse) << "a letter is no valid character of a number";
    // Both characters may occur in a number, so each is accepted when typed. It is the whole text
    // "1-" that cannot be converted, which shows when the edit is left.
    testkit::typeText("1-");
    EXPECT_EQ(osobe.State(), dsEdit);
    testkit::DialogScript script;
    // The answer must be prepared before the focus moves, because the error dialog opens during
    // that move.
    script.answer(mrOk);
    other->SetFocus();
    testkit::pump();
    EXPECT_EQ(script.requests().size(), 1u) << "the conversion error is shown";
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->Text(), "1-");
    // The refused text never reached the field, which keeps Amra's city 2.
    EXPECT_EQ(osobe.FieldByName("GRAD_ID")->AsInteger(), 2);
}

TEST_F(DbFormTest, DBTextAndMemoShowTheField)
{
    auto *text = make<TDBText>(10, 10, 100, 17);
    auto *memo = make<TDBMemo>(10, 40, 200, 80);
    auto *other = make<TEdit>(10, 130, 100, 21);
    text->SetDataSource(&source);
    text->SetDataField("IME");
    memo->SetDataSource(&source);
    memo->SetDataField("IME");
    show();
    EXPECT_EQ(text->Caption(), "Amra");
    osobe.Next();
    EXPECT_EQ(text->Caption(), "Boris");
    EXPECT_EQ(memo->Text(), "Boris");
    focus(memo);
    // The letter goes in front of the text and does not replace it: entering a memo leaves its
    // text unselected, unlike an edit.
    testkit::typeText("a");
    EXPECT_EQ(osobe.State(), dsEdit);
    focus(other);
    EXPECT_EQ(field("IME"), "aBoris");
    EXPECT_EQ(text->Caption(), "aBoris");
}

}  // namespace

namespace {

TEST_F(DbFormTest, EditTakesTheFieldsMask)
{
    TMemDataSet dates;
    dates.FieldDefs().Add("DATUM", ftDate);
    dates.Open();
    dates.AppendRecord({Variant(EncodeDate(2026, 3, 1))});
    dates.FieldByName("DATUM")->SetEditMask("!99/99/9999;1; ");
    source.SetDataSet(&dates);
    auto *edit = make<TDBEdit>(10, 10, 120, 21);
    auto *other = make<TEdit>(10, 40, 120, 21);
    edit->SetDataSource(&source);
    edit->SetDataField("DATUM");
    show();
    focus(other);
    focus(edit);
    EXPECT_EQ(edit->EditMask(), "!99/99/9999;1; ");
    EXPECT_EQ(edit->EditText(), "01.03.2026");
    testkit::pressKey(VK_HOME);
    // Typing in a masked edit overwrites in place: after Home the two digits take the place of
    // "01" and the rest of the date stays.
    testkit::typeText("15");
    EXPECT_EQ(dates.State(), dsEdit);
    EXPECT_EQ(edit->EditText(), "15.03.2026");
    focus(other);
    // The masked text is turned back into a date when the edit is left.
    EXPECT_EQ(dates.FieldByName("DATUM")->AsDateTime(), EncodeDate(2026, 3, 15));
}

}  // namespace
