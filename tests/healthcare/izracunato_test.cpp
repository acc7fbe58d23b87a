// A value a window computes on leaving a box is in the row however the clerk saves it: at the
// keyboard on the demo's data, a box changed and the row saved with the focus still in it, what
// the table keeps read back.
#include "tests/kontrole/program.h"
#include "tests/kontrole/tipke.h"

#include "dataaccess/OciQuery.h"
#include "healthcare/DMBolovanje.h"
#include "healthcare/Refundacija.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "shell/FSDBNav.h"

#include <gtest/gtest.h>

namespace {

std::string procitaj(const std::string &upit) { return testkit::scalarSql(kontrole::Baza(), upit); }

// The refund's compensation is hours × base × percentage, to the cent, from the values it stores.
TEST(Izracunato, ARefundSavedFromInsideABoxStoresTheCompensationOfItsValues)
{
    auto *f = dynamic_cast<TRefundacijaForm *>(kontrole::OtvoriIzMenija({"Prihodi-rashodi", "&Refundacije bolovanja"}));
    ASSERT_NE(f, nullptr);
    TDataSet *r = DMBolovanja->QueryRefundacija;
    ASSERT_FALSE(r->IsEmpty());
    const std::string refundacija = "from developer.refundacijebol where osiguranici_osig_id = '" +
                                    r->FieldByName("OSIGURANICI_OSIG_ID")->AsString().toUtf8() +
                                    "' and bolst_brojdoznake = '" +
                                    r->FieldByName("BOLST_BROJDOZNAKE")->AsString().toUtf8() + "'";
    const struct {
        TDBEdit *polje;
        const char *tekst;
        const char *snima;  // the keys, or the navigator's button pressed
        TNavigateBtn dugme;
    } slucajevi[] = {
        {f->DBEdit8, "25", "F8", nbPost},      {f->DBEdit16, "2000", "F8", nbPost},  // the pay gives a new base
        {f->DBEdit7, "120", "F8", nbPost},     {f->DBEdit9, "90", "F8", nbPost},
        {f->DBEdit8, "12,5", nullptr, nbNext},  // "Naredni" saves first
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.polje->Name().toUtf8() + " " + s.tekst);
        testkit::DialogScript poruke;
        kontrole::Pritisni("F5");
        ASSERT_EQ(r->State(), dsEdit);
        s.polje->SetFocus();  // the clerk clicks into the box
        kontrole::Pritisni("Home Shift+End");
        testkit::typeText(s.tekst);
        if (s.snima)
            kontrole::Pritisni(s.snima);
        else
            testkit::click(f->FSDBNavigator1->Buttons(s.dugme));
        EXPECT_EQ(r->State(), dsBrowse) << "saved";
        EXPECT_EQ(f->ActiveControl(), s.polje) << "the focus stayed in the box";
        EXPECT_EQ(procitaj("select (ref_brojsati * ref_osnovica * ref_postotaknaknade / 100)::numeric(14, 2) = "
                           "ref_iznosnaknade " +
                           refundacija),
                  "t");
        EXPECT_EQ(poruke.unexpected(), 0);
    }
    EXPECT_EQ(procitaj("select ref_brojsati || ' ' || ref_osnovica || ' ' || ref_postotaknaknade || ' ' || "
                       "ref_iznosnaknade " +
                       refundacija),
              "120.00 12.500000 90.00 1350.00");
    f->Close();
    testkit::pump(0);
}

}  // namespace
