// The choice controls: check box values, radio group values, lookup combo and list box, each
// putting the data set into edit for the user's choice and refusing it when the field is
// read-only.
#include "platform/ui/std_controls_p.h"
#include "platform/ui/control_p.h"
#include "fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

namespace {

TEST_F(DbFormTest, CheckBoxMapsItsValuesAndWritesTheUsersToggle)
{
    auto *check = make<TDBCheckBox>(10, 10, 120, 17);
    auto *other = make<TEdit>(10, 40, 120, 21);
    check->SetValueChecked("1");
    check->SetValueUnchecked("0");
    check->SetDataSource(&source);
    check->SetDataField("AKTIVAN");
    int clicks = 0;
    check->OnClick = [&](TObject *) { ++clicks; };
    show();
    EXPECT_TRUE(check->Checked());
    osobe.Next();
    EXPECT_FALSE(check->Checked());
    osobe.Prior();

    focus(check);
    // Moving between records may have counted clicks, so the counter starts again before the
    // user's toggle.
    clicks = 0;
    // The Qt check box itself is clicked, so the toggle takes the path of a user's click and not
    // that of a property set by code.
    checkBoxOf(check)->click();
    testkit::pump();
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(osobe.State(), dsEdit);
    EXPECT_EQ(field("AKTIVAN"), "1") << "written on exit";
    focus(other);
    EXPECT_EQ(field("AKTIVAN"), "0");
    osobe.Cancel();

    // With the field read-only the data set cannot go into edit. The control then has to show the
    // field's value again, and OnClick must not fire for a toggle that did not last.
    osobe.FieldByName("AKTIVAN")->SetReadOnly(true);
    clicks = 0;
    checkBoxOf(check)->click();
    testkit::pump();
    EXPECT_TRUE(check->Checked()) << "a read-only field takes the toggle back";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(osobe.State(), dsBrowse);
}

TEST_F(DbFormTest, RadioGroupStandsForItsValues)
{
    auto *group = make<TDBRadioGroup>(10, 10, 150, 60);
    group->Items()->Add("Muški");
    group->Items()->Add("Ženski");
    group->Values()->Add("M");
    group->Values()->Add("Z");
    group->SetDataSource(&source);
    group->SetDataField("SPOL");
    show();
    // Items and Values are paired by index: the first person's "Z" is the second value, so the
    // second button is chosen.
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(group->Value(), "Z");
    osobe.Next();
    EXPECT_EQ(group->ItemIndex(), 0);

    // The Qt buttons are taken in the order of the items, so buttons[1] stands for "Z" and
    // buttons[0] for "M".
    const auto buttons = widgetOf(group)->findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[1]->click();
    testkit::pump();
    EXPECT_EQ(osobe.State(), dsEdit);
    osobe.Post();
    EXPECT_EQ(field("SPOL"), "Z");

    // Here the whole data set refuses the edit. The clicked button must not stay chosen, so the
    // group goes back to the field's "Z".
    osobe.SetReadOnly(true);
    buttons[0]->click();
    testkit::pump();
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(osobe.State(), dsBrowse);
}

TEST_F(DbFormTest, ComboAndListBoxWriteTheChosenItem)
{
    auto *combo = make<TDBComboBox>(10, 10, 120, 21);
    auto *list = make<TDBListBox>(10, 40, 120, 60);
    for (const char *s : {"M", "Z"}) {
        combo->Items()->Add(s);
        list->Items()->Add(s);
    }
    combo->SetDataSource(&source);
    combo->SetDataField("SPOL");
    list->SetDataSource(&source);
    list->SetDataField("SPOL");
    show();
    EXPECT_EQ(combo->Text(), "Z");
    EXPECT_EQ(list->ItemIndex(), 1);

    // Qt emits activated for a user's choice and not for setCurrentIndex, so the test emits it
    // after setting the index to act as the user.
    comboBoxOf(combo)->setCurrentIndex(0);
    emit comboBoxOf(combo)->activated(0);
    EXPECT_EQ(osobe.State(), dsEdit);
    osobe.Post();
    EXPECT_EQ(field("SPOL"), "M");
    // The list box is bound to the same field and follows the combo's choice.
    EXPECT_EQ(list->ItemIndex(), 0);

    // For the list widget a change of the current row is enough to count as a choice, with no
    // further signal.
    listWidgetOf(list)->setCurrentRow(1);
    EXPECT_EQ(osobe.State(), dsEdit);
    osobe.Post();
    EXPECT_EQ(field("SPOL"), "Z");
    EXPECT_EQ(combo->Text(), "Z");
}

// Adds a second data set, the cities, to which GRAD_ID of the persons refers. The base class
// deletes the form in TearDown, before these members are destroyed, so the lookup controls go
// before their list source.
class LookupTest : public DbFormTest {
protected:
    void SetUp() override
    {
        DbFormTest::SetUp();
        gradovi.FieldDefs().Add("GRAD_ID", ftInteger);
        gradovi.FieldDefs().Add("NAZIV", ftString, 20);
        gradovi.Open();
        gradovi.AppendRecord({1, "Sarajevo"});
        gradovi.AppendRecord({2, "Mostar"});
        gradovi.AppendRecord({3, "Tuzla"});
        gradovi.First();
        listSource.SetDataSet(&gradovi);
    }
    // Makes a lookup control of either kind over the cities and shows the form. With bound false
    // it gets no data source, so its key value lives in the control alone.
    template <typename T>
    T *lookup(bool bound)
    {
        auto *c = make<T>(10, 10, 150, 60);
        c->SetListSource(&listSource);
        c->SetKeyField("GRAD_ID");
        c->SetListField("NAZIV");
        if (bound) {
            c->SetDataSource(&source);
            c->SetDataField("GRAD_ID");
        }
        show();
        return c;
    }
    TMemDataSet gradovi;
    TDataSource listSource;
};

TEST_F(LookupTest, ComboShowsTheListFieldAndWritesTheKey)
{
    auto *combo = lookup<TDBLookupComboBox>(true);
    int clicks = 0;
    combo->OnClick = [&](TObject *) { ++clicks; };
    EXPECT_EQ(combo->Text(), "Mostar");
    EXPECT_EQ(combo->KeyValue(), Variant(2));
    EXPECT_EQ(gradovi.FieldByName("NAZIV")->AsString(), "Mostar") << "the list follows the key";
    osobe.Next();
    EXPECT_EQ(combo->Text(), "Sarajevo");

    // The third row is Tuzla with key 3. The person gets the key, while the control shows the
    // name.
    comboBoxOf(combo)->setCurrentIndex(2);
    emit comboBoxOf(combo)->activated(2);
    EXPECT_EQ(osobe.State(), dsEdit);
    EXPECT_EQ(osobe.FieldByName("GRAD_ID")->AsInteger(), 3);
    EXPECT_EQ(combo->Text(), "Tuzla");
    EXPECT_EQ(clicks, 1);
    osobe.Cancel();
    EXPECT_EQ(combo->Text(), "Sarajevo");

    osobe.SetReadOnly(true);
    // The data set refuses the edit, so the combo must drop the picked Tuzla and return to the
    // person's own city.
    comboBoxOf(combo)->setCurrentIndex(2);
    emit comboBoxOf(combo)->activated(2);
    EXPECT_EQ(osobe.State(), dsBrowse);
    EXPECT_EQ(combo->Text(), "Sarajevo");

    // gradovi stands on Sarajevo here because its cursor follows the key of the current person, so
    // this edit renames the city the combo shows.
    gradovi.Edit();
    gradovi.FieldByName("NAZIV")->SetAsString("Sarajevo grad");
    gradovi.Post();
    EXPECT_EQ(combo->Text(), "Sarajevo grad") << "the list is read again when its data change";
}

TEST_F(LookupTest, ListBoxWithoutDataFieldSetsItsKeyValue)
{
    auto *list = lookup<TDBLookupListBox>(false);
    EXPECT_EQ(list->Items()->Count(), 3);
    EXPECT_TRUE(VarIsNull(list->KeyValue())) << "getting the focus chooses nothing";
    // Choosing the second row sets the key to 2 and moves the list data set to that city. The
    // persons are not put into edit, as the control is not bound to them.
    listWidgetOf(list)->setCurrentRow(1);
    EXPECT_EQ(list->KeyValue(), Variant(2));
    EXPECT_EQ(gradovi.FieldByName("GRAD_ID")->AsInteger(), 2);
    EXPECT_EQ(osobe.State(), dsBrowse);
    // A key set by code works the other way round: key 3 selects the row at index 2.
    list->SetKeyValue(3);
    EXPECT_EQ(list->ItemIndex(), 2);
}

}  // namespace
