// A post runs first what leaving the control the focus is in runs, the focus staying there: a
// value computed on leaving a box is in the row however the row is saved.
#include "fixture.h"

#include <functional>

namespace {

class ExitOnPostTest : public DbFormTest {
public:
    void SetUp() override
    {
        DbFormTest::SetUp();
        other = make<TEdit>(10, 250, 120, 21);
    }

    // GRAD_ID follows the name's length on leaving the name.
    void computeOnExit()
    {
        ++exits;
        if (osobe.State() == dsEdit || osobe.State() == dsInsert)
            osobe.FieldByName("GRAD_ID")->SetAsInteger(field("IME").Length());
    }
    // A box of the name that computes on leaving.
    template <class T>
    TWinControl *nameBox(int top, int height)
    {
        auto *box = make<T>(10, top, 120, height);
        box->SetDataSource(&source);
        box->SetDataField("IME");
        box->OnExit = [this](TObject *) { computeOnExit(); };
        return box;
    }
    TWinControl *nameEdit() { return nameBox<TDBEdit>(10, 21); }
    TWinControl *nameMemo() { return nameBox<TDBMemo>(40, 42); }
    TWinControl *nameCell()
    {
        auto *g = make<TDBGrid>(10, 90, 400, 150);
        g->SetDataSource(&source);
        g->SetSelectedIndex(1);
        g->OnColExit = [this](TObject *) { computeOnExit(); };
        return g;
    }

    TEdit *other = nullptr;
    int exits = 0;
};

TEST_F(ExitOnPostTest, APostRunsTheExitOfTheFocusedControlWhichKeepsTheFocus)
{
    const struct {
        const char *what;
        TWinControl *(ExitOnPostTest::*make)();
    } cases[] = {
        {"edit", &ExitOnPostTest::nameEdit},
        {"memo", &ExitOnPostTest::nameMemo},
        {"grid cell", &ExitOnPostTest::nameCell},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TWinControl *control = (this->*c.make)();
        show();
        focus(control);
        exits = 0;
        testkit::typeText("Zlata");
        ASSERT_EQ(osobe.State(), dsEdit);
        osobe.Post();
        EXPECT_EQ(exits, 1);
        EXPECT_NE(field("IME"), "Amra");
        EXPECT_EQ(osobe.FieldByName("GRAD_ID")->AsInteger(), field("IME").Length()) << "computed before the write";
        EXPECT_TRUE(control->Focused());
        EXPECT_EQ(form->ActiveControl(), control);

        focus(other);
        exits = 0;
        osobe.Edit();
        osobe.FieldByName("IME")->SetAsString("Amra");
        osobe.FieldByName("GRAD_ID")->SetAsInteger(2);
        osobe.Post();
        EXPECT_EQ(exits, 0) << "no exit for a control the focus is not in";
        delete control;
    }
}

TEST_F(ExitOnPostTest, AnExitThatRefusesStopsThePostAndCancelRunsNoExit)
{
    TWinControl *edit = nameEdit();
    edit->OnExit = [this](TObject *) {
        ++exits;
        if (field("IME").IsEmpty())
            Abort();
    };
    show();
    focus(edit);
    testkit::pressKey(VK_DELETE);
    ASSERT_EQ(osobe.State(), dsEdit);
    EXPECT_THROW(osobe.Post(), EAbort);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(osobe.State(), dsEdit) << "nothing written";
    osobe.Cancel();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(field("IME"), "Amra");
}

// An exit that saves a new row and starts the next one (and puts the focus on its first box)
// has done what the post was for.
TEST_F(ExitOnPostTest, AnExitThatSavesTheRowItselfEndsThePost)
{
    TWinControl *edit = nameEdit();
    edit->OnExit = [&](TObject *) {
        ++exits;
        if (osobe.State() != dsInsert)
            return;
        osobe.Post();
        osobe.Append();
        other->SetFocus();
    };
    show();
    focus(edit);
    osobe.Append();
    osobe.FieldByName("ID")->SetAsInteger(4);
    testkit::typeText("Zlata");
    osobe.Post();
    EXPECT_EQ(exits, 1) << "the post inside the exit runs no exit again";
    EXPECT_EQ(osobe.State(), dsInsert);
    EXPECT_TRUE(osobe.FieldByName("IME")->IsNull()) << "the next row, untouched";
    osobe.Cancel();
    EXPECT_EQ(osobe.RecordCount(), 4);
    EXPECT_TRUE(osobe.Locate("IME", "Zlata", {}));
    EXPECT_EQ(form->ActiveControl(), other);
}

}  // namespace
