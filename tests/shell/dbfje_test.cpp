/*
 * Checks the helpers that forms use around their datasets: two that turn a dataset's state into a
 * number, a pair that switches the controls of one data source between browse-only and editable, a
 * search for a speed button by tag, and one that closes a form's datasets. The tests build an
 * EditingForm, call a helper on the form or its table, and read the result from the controls or
 * the dataset.
 */
#include "shell/DBFje.h"

#include "platform/db/datasource.h"
#include "platform/db/memdataset.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "platform/testkit/uiapp.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A form with a table, two sources, a bound edit with its pick button, a navigator, and an
// edit of the other source inside a panel.
struct EditingForm {
    // Members are initialized in the order they are declared, so the form has to stay first: it is
    // the owner handed to all the others.
    TForm *form = Construct<TForm>(testkit::uiApplication());
    TMemDataSet *table = new TMemDataSet(form);
    TDataSource *source = new TDataSource(form);
    TDataSource *other = new TDataSource(form);
    TPanel *panel = new TPanel(form);
    TDBEdit *edit = new TDBEdit(form);
    TSpeedButton *pick = new TSpeedButton(form);
    TDBNavigator *navigator = new TDBNavigator(form);
    TDBEdit *otherEdit = new TDBEdit(form);

    // Both sources show the same table, so a helper that went by dataset instead of source would
    // also catch otherEdit. The tag 5 is shared by the edit and its button, which has no data
    // source of its own.
    EditingForm()
    {
        table->FieldDefs().Add("NAZIV", ftString, 20);
        source->SetDataSet(table);
        other->SetDataSet(table);
        panel->SetParent(form);
        edit->SetParent(panel);
        edit->SetDataSource(source);
        edit->Tag = 5;
        pick->SetParent(panel);
        pick->Tag = 5;
        navigator->SetParent(form);
        navigator->SetDataSource(source);
        otherEdit->SetParent(form);
        otherEdit->SetDataSource(other);
    }
    // Deleting the owner frees the components created with it, so the other pointers need no
    // delete.
    ~EditingForm() { delete form; }
};

}  // namespace

// The picture is 0 browsing, 1 editing, 2 inserting and 3 closed. The mode is 0 editing or
// inserting, 1 browsing and 2 closed. A null dataset gives 0 in both, which means browsing in one
// and editing in the other.
TEST(DBFje, StatePictureAndWorkingMode)
{
    EXPECT_EQ(IndeksSlikeStanja(nullptr), 0);
    EXPECT_EQ(ModRada(nullptr), 0);
    EditingForm f;
    f.table->Close();
    EXPECT_EQ(IndeksSlikeStanja(f.table), 3);
    EXPECT_EQ(ModRada(f.table), 2);
    f.table->Open();
    EXPECT_EQ(IndeksSlikeStanja(f.table), 0);
    EXPECT_EQ(ModRada(f.table), 1);
    f.table->Insert();
    EXPECT_EQ(IndeksSlikeStanja(f.table), 2);
    EXPECT_EQ(ModRada(f.table), 0);
    f.table->FieldByName("NAZIV")->SetAsString("x");
    // Leaves one stored record, so that Edit() below has something to work on.
    f.table->Post();
    f.table->Edit();
    EXPECT_EQ(IndeksSlikeStanja(f.table), 1);
    EXPECT_EQ(ModRada(f.table), 0);
}

TEST(DBFje, ReadOnlySwitchFollowsTheSourceOnly)
{
    EditingForm f;
    OnemoguciUredjivanje(f.form, f.source);
    EXPECT_TRUE(f.edit->ReadOnly());
    EXPECT_FALSE(f.pick->Enabled());
    EXPECT_FALSE(f.navigator->Enabled());
    // This edit shows the same table through the other source and has to stay editable.
    EXPECT_FALSE(f.otherEdit->ReadOnly());
    OmoguciUredjivanje(f.form, f.source);
    EXPECT_FALSE(f.edit->ReadOnly());
    EXPECT_TRUE(f.pick->Enabled());
    EXPECT_TRUE(f.navigator->Enabled());
}

// Every data-aware kind of control, nested in a panel, follows the switch: a window switched to
// browse-only takes no typing anywhere, dates included.
TEST(DBFje, ReadOnlySwitchCoversEveryDataAwareKind)
{
    EditingForm f;
    // ReadOnly() is called on the concrete type of each control, so every entry carries its own
    // function for asking whether it can be edited, and the loop needs no casts.
    struct Kind {
        const char *name;
        TControl *control;
        std::function<bool()> editable;
    };
    auto bound = [&](auto *control) {
        control->SetParent(f.panel);
        control->SetDataSource(f.source);
        return control;
    };
    auto readOnlyKind = [&](const char *name, auto *control) {
        bound(control);
        return Kind{name, control, [control] { return !control->ReadOnly(); }};
    };
    // The navigators are judged by Enabled(), as the switch disables them instead of making them
    // read-only.
    auto enabledKind = [&](const char *name, auto *control) {
        bound(control);
        return Kind{name, control, [control] { return control->Enabled(); }};
    };
    const Kind kinds[] = {
        readOnlyKind("TDBEdit", new TDBEdit(f.form)),
        readOnlyKind("TDBListBox", new TDBListBox(f.form)),
        readOnlyKind("TDBLookupListBox", new TDBLookupListBox(f.form)),
        readOnlyKind("TDBDateEdit", new TDBDateEdit(f.form)),
        readOnlyKind("TDBMemo", new TDBMemo(f.form)),
        readOnlyKind("TDBRadioGroup", new TDBRadioGroup(f.form)),
        readOnlyKind("TDBCheckBox", new TDBCheckBox(f.form)),
        readOnlyKind("TDBComboBox", new TDBComboBox(f.form)),
        readOnlyKind("TDBLookupComboBox", new TDBLookupComboBox(f.form)),
        enabledKind("TDBNavigator", new TDBNavigator(f.form)),
        enabledKind("TFSDBNavigator", new TFSDBNavigator(f.form)),
    };
    // The second false checks that a control which has been opened again can still be closed.
    for (const bool editable : {false, true, false}) {
        if (editable)
            OmoguciUredjivanje(f.form, f.source);
        else
            OnemoguciUredjivanje(f.form, f.source);
        for (const Kind &k : kinds)
            EXPECT_EQ(k.editable(), editable) << k.name;
    }
}

TEST(DBFje, SpeedButtonByTagStopsAtOtherControlsWithTheTag)
{
    EditingForm f;
    // The edit has tag 5 too and was put into the panel before the button, yet it does not end the
    // search.
    EXPECT_EQ(NadjiDugmePoTagu(f.form, 5), f.pick);
    f.panel->Tag = 5;  // the panel carries the tag: its branch ends there
    EXPECT_EQ(NadjiDugmePoTagu(f.form, 5), nullptr);
}

TEST(DBFje, ClosesTheFormsDataSets)
{
    EditingForm f;
    f.table->Open();
    // EditingForm leaves the table closed, so without this check a failed Open() would let the
    // test pass for nothing.
    ASSERT_TRUE(f.table->Active());
    ZatvoriDataSetove(f.form);
    EXPECT_FALSE(f.table->Active());
}
