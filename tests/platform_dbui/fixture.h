/*
 * Gives each test an empty form and a data source over three persons held in memory. SetUp starts
 * the UI application, makes the form and fills the data set, leaving it on the first person. A
 * test then makes its controls on the form, binds them to the source and calls show before it
 * sends any input. TearDown deletes the forms, and the controls with them, while the data set and
 * the source still exist.
 */
#pragma once
// A shown form with a data source over a small in-memory list of persons, for the data-aware
// controls' tests.
#include "platform/dbui/db_controls.h"
#include "platform/dbui/db_grid.h"

#include "platform/db/memdataset.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

class DbFormTest : public ::testing::Test {
public:
    void SetUp() override
    {
        testkit::uiApplication();
        form = Construct<TForm>(Application);
        form->SetBounds(0, 0, 508, 327);
        osobe.FieldDefs().Add("ID", ftInteger);
        osobe.FieldDefs().Add("IME", ftString, 20);
        osobe.FieldDefs().Add("SPOL", ftString, 1);
        osobe.FieldDefs().Add("AKTIVAN", ftString, 1);
        osobe.FieldDefs().Add("GRAD_ID", ftInteger);
        osobe.Open();
        osobe.AppendRecord({1, "Amra", "Z", "1", 2});
        osobe.AppendRecord({2, "Boris", "M", "0", 1});
        osobe.AppendRecord({3, "Boris", "M", "1", 3});
        osobe.First();
        source.SetDataSet(&osobe);
    }
    void TearDown() override
    {
        // Deleting a form takes it out of the screen's list, so the first one is deleted until
        // none is left. This covers forms a test opened itself.
        while (Screen->FormCount() > 0)
            delete Screen->Forms(0);
        testkit::pump();
    }
    template <typename T>
    T *make(int left, int top, int width, int height)
    {
        // The form owns the control and frees it, so a test need not delete it.
        auto *c = new T(form);
        c->SetParent(form);
        c->SetBounds(left, top, width, height);
        return c;
    }
    void show()
    {
        form->Show();
        testkit::pump();
    }
    void focus(TWinControl *control)
    {
        control->SetFocus();
        testkit::pump();
    }
    String field(const char *name) { return osobe.FieldByName(name)->AsString(); }

    TMemDataSet osobe;
    TDataSource source;
    TForm *form = nullptr;
};
