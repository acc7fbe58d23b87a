// The field filter's condition on a real list: text anywhere in the field, the rows after a
// day, a number's text from its start, each with a quote in the value; and the calendar that
// writes the day into the value box.
#include "izbor.h"

#include "codelists/DMZdrUstanove.h"
#include "codelists/PregledZdrUstanova.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/UvjetFiltera.h"
#include "shell/kalendar.h"

namespace {

using Strings = std::vector<std::string>;

// Checks each condition twice: its exact text, and the rows it leaves when the list is really
// filtered by it.
TEST_F(Izbor, FilterConditionsOnEveryKindOfField)
{
    TOCIQuery *list = DMZdrUstanove->ZaPregledQuery;
    list->Close();
    list->ParamByName("svipodaci")->SetAsInteger(1);
    list->ParamByName("svezdru")->SetAsInteger(1);
    list->Open();
    // Text is matched anywhere and in either case, a number from the start of its digits, so 1
    // also takes 12. A quote in the value is doubled, so d'o becomes '%d''o%' and stays inside the
    // literal.
    const struct {
        const char *field;
        TFieldType type;
        const char *value, *condition;
        Strings codes;
    } cases[] = {
        {"ZDRU_NAZIV", ftString, "dom", "UPPER(ZDRU_NAZIV) LIKE UPPER('%dom%')", {"0230101", "0650101", "0670101"}},
        {"ZDRU_NAZIV", ftString, "d'o", "UPPER(ZDRU_NAZIV) LIKE UPPER('%d''o%')", {"0690502"}},
        {"SYSDATUM",
         ftDateTime,
         "01.02.2024",
         "SYSDATUM > TO_DATE('01.02.2024', 'dd.mm.yyyy')",
         {"0690502", "0691201"}},
        // the day itself is not after it, whatever the time of day
        {"SYSDATUM",
         ftDateTime,
         "20.02.2024",
         "SYSDATUM > TO_DATE('20.02.2024', 'dd.mm.yyyy')",
         {"0690502", "0691201"}},
        {"SYSDATUM", ftDateTime, "21.02.2024", "SYSDATUM > TO_DATE('21.02.2024', 'dd.mm.yyyy')", {"0691201"}},
        {"VRSTAUST_VUST_ID",
         ftFloat,
         "1",
         "TO_CHAR(VRSTAUST_VUST_ID) LIKE '1%'",
         {"0230101", "0650101", "0670101", "0691201"}},
        {"VRSTAUST_VUST_ID", ftFloat, "1'", "TO_CHAR(VRSTAUST_VUST_ID) LIKE '1''%'", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.condition);
        const String condition = UvjetFilteraPolja(c.field, c.type, c.value);
        EXPECT_EQ(condition, String(c.condition));
        // Filtering is off while the condition is replaced, so the next case never runs on the
        // previous case's rows.
        list->SetFiltered(false);
        list->SetFilter(condition);
        list->SetFiltered(true);
        Strings shown;
        for (list->First(); !list->Eof(); list->Next())
            shown.push_back(list->FieldByName("ZDRU_ID")->AsString().toUtf8());
        // Order counts here too. The last case expects no rows: no number's text starts with 1 and
        // a quote.
        EXPECT_EQ(shown, c.codes);
    }
    // The list belongs to the shared module, so the filter must not stay on for later tests.
    list->SetFiltered(false);
    list->Close();
}

TEST_F(Izbor, CalendarWritesTheChosenDayIntoTheValueBox)
{
    // Both handlers are set up before the call that opens their dialog, because a modal dialog
    // holds its caller until it closes.
    WhenModal<TPregZdrUstForm> when([](TPregZdrUstForm *dialog) {
        // Starts as true, so the test also fails if the calendar never opens.
        bool hookWhileOpen = true;
        WhenModal<TKalendarForm> calendar([&](TKalendarForm *form) {
            hookWhileOpen = static_cast<bool>(Screen->OnActiveControlChange);
            form->Cal1->SetDate(EncodeDate(2024, 2, 15));
            form->btnOK->Click();
        });
        // Returns after the calendar has closed, so the value box and the restored hook can be
        // checked next.
        dialog->spbtnDatum->Click();
        EXPECT_FALSE(hookWhileOpen);
        EXPECT_EQ(dialog->editVrijednost->Text(), String("15.02.2024"));
        EXPECT_TRUE(static_cast<bool>(Screen->OnActiveControlChange));
        // Ends the picker, which lets ZdravstveneUstanoveIzbor below return.
        dialog->btnCancel->Click();
    });
    String sifra, naziv, org, vrsta;
    ZdravstveneUstanoveIzbor(sifra, naziv, org, vrsta);
}

}  // namespace
