// A new medical approval marked approved, all at the keyboard on the demo's data, as the clerk
// enters one: what the check box "Odobren" shows is what the table keeps.
#include "tests/kontrole/program.h"
#include "tests/kontrole/tipke.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace {

std::string sql(const std::string &upit) { return testkit::scalarSql(kontrole::Baza(), upit); }

TEST(Odobren, ANewApprovalTickedAtTheKeyboardIsSavedAsDA)
{
    TCustomForm *f = kontrole::OtvoriIzMenija({"Med. e&videncije", "&Medicinska odobrenja"});
    ASSERT_NE(f, nullptr);
    testkit::DialogScript poruke;
    const std::string jmbg = sql("select min(osig_id) from developer.osiguranici where osig_status = '1'");
    TField *vrsta = DMFinance->QueryPotvrde->FieldByName("vrstepot_potv_id");

    kontrole::Pritisni("F6");  // the focus goes to the new approval's number
    testkit::typeText("T-ODOBREN-1");
    kontrole::Pritisni("Tab Tab Down");  // past the date, to the first kind of the list
    while (vrsta->AsString() == String("AC"))
        kontrole::Pritisni("Down");  // a kind that asks for no aid
    kontrole::Pritisni("Tab Space Tab");
    testkit::typeText(jmbg);
    kontrole::Pritisni("F8");

    EXPECT_EQ(DMFinance->QueryPotvrde->State(), dsBrowse) << "saved";
    EXPECT_EQ(sql("select atribut3 || ' ' || osiguranici_osig_id from developer.potvrde "
                  "where pot_broj = 'T-ODOBREN-1'"),
              "DA " + jmbg);
    EXPECT_EQ(poruke.unexpected(), 0);
    f->Close();
    testkit::pump(0);
}

}  // namespace
