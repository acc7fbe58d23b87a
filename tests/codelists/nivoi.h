#pragma once
// The level boxes and the navigator as an operator works them.

#include "codelists/Sifarnik.h"
#include "platform/ui/std_controls_p.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/testkit/uiapp.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>

// The operator chooses the entry with this text in the box.
inline void izaberi(TDBLookupComboBox *box, const String &tekst)
{
    const int i = box->Items()->IndexOf(tekst);
    ASSERT_GE(i, 0) << tekst.toUtf8();
    comboBoxOf(box)->setCurrentIndex(i);
    emit comboBoxOf(box)->activated(i);
}

// The values of a column over a list's rows, blank-separated.
inline std::string sifre(TDataSet *lista, const char *polje)
{
    std::string s;
    for (lista->First(); !lista->Eof(); lista->Next())
        s += (s.empty() ? "" : " ") + lista->FieldByName(polje)->AsString().toUtf8();
    return s;
}

// The operator clicks the window's navigator button.
inline void navigator(TSifarnikForm *f, TNavigateBtn button)
{
    Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(button); });
}

// A check of the kind "the post's check says this of that text": the control, what is typed into
// it, and the warning ("" when the check passes, "!" for the conversion's own error).
struct TSlucajProvjere {
    const char *kontrola;
    const char *tekst;
    const char *poruka;
};

// Types the case's text into its control and runs the window's check.
inline void provjeri(TSifarnikForm *f, const TSlucajProvjere &s)
{
    SCOPED_TRACE(std::string(s.kontrola) + " '" + s.tekst + "'");
    auto *edit = dynamic_cast<TDBEdit *>(f->FindComponent(s.kontrola));
    ASSERT_NE(edit, nullptr);
    edit->SetText(s.tekst);
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    if (std::string(s.poruka) == "!") {
        EXPECT_THROW(f->provjera(), Exception);
        return;
    }
    EXPECT_EQ(f->provjera(), String(s.poruka).IsEmpty());
    EXPECT_EQ(dialogs.requests().empty() ? String() : dialogs.requests()[0].text, s.poruka);
}
