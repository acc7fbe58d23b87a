/*
 * Moves the active control among three edits and checks that the new one is coloured and the one
 * left gets its colour back. Colours are compared after pump(), once the change of control has
 * been handled. Ukloni() clears the screen-wide handler before the form that owns the highlighter
 * is deleted.
 */
#include "platform/testkit/uiapp.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

TEST(IsticanjeFokusa, HighlightsTheFocusedEditAndGivesItsColoursBack)
{
    TForm *form = Construct<TForm>(testkit::uiApplication());
    auto edit = [form](int top, intptr_t tag, bool readOnly) {
        auto *e = new TEdit(form);
        e->SetParent(form);
        e->SetBounds(10, top, 120, 24);
        e->Tag = tag;
        e->SetReadOnly(readOnly);
        return e;
    };
    // grey is read-only as well as tagged 99, so its unchanged colour shows the tag winning over
    // the read-only highlight.
    TEdit *plain = edit(10, 0, false), *readOnly = edit(40, 0, true), *grey = edit(70, 99, true);
    const TColor own = plain->Color();
    auto *highlight = new TIsticanjeFokusa(form);
    form->Show();
    highlight->Instaliraj();

    form->SetActiveControl(plain);
    testkit::pump();
    EXPECT_EQ(plain->Color(), BojaAktivnogPolja);
    EXPECT_EQ(plain->Font()->Color(), BojaSlovaAktivnogPolja);
    form->SetActiveControl(readOnly);
    testkit::pump();
    EXPECT_EQ(plain->Color(), own);
    EXPECT_EQ(readOnly->Color(), BojaPoljaSamoZaCitanje);
    form->SetActiveControl(grey);  // Tag 99: never highlighted
    testkit::pump();
    EXPECT_EQ(grey->Color(), own);
    form->SetActiveControl(plain);
    testkit::pump();
    delete plain;  // a freed control is forgotten, not restored
    highlight->Ukloni();
    EXPECT_FALSE(bool(Screen->OnActiveControlChange));
    delete form;
}
