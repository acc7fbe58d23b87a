// A report parameter's value picked from its list: the row's key as the report's query compares
// it (a postal code's own key, a medicine's ATC code and key), nothing opened for no list, and a
// cancelled pick leaving the value as it was.
#include "stampdb.h"

#include "../codelists/modal.h"
#include "codelists/Lijekovi.h"
#include "codelists/zipkod.h"
#include "platform/db/dataset.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "reports/SifarnikIzbor.h"

#include <gtest/gtest.h>

namespace {

class Sifarnici : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stampdb::spoji(); }
};

TEST_F(Sifarnici, APickGivesTheKeyTheQueryCompares)
{
    String vrijednost = "staro";
    {
        WhenModal<TZipForm> izbor([](TZipForm *f) {
            ASSERT_TRUE(f->Upit()->Locate("zip_id", 30, {}));
            f->btnOK->Click();
        });
        SifarnikIzbor(10, vrijednost);
    }
    EXPECT_EQ(vrijednost, "30") << "the key of 88000 Mostar";
    {
        WhenModal<TLijekoviForm> izbor([](TLijekoviForm *f) {
            f->RadioButton2->SetChecked(true);
            ASSERT_TRUE(f->Upit()->Locate("id", Variant(String("A02BC01  001")), {}));
            f->DBGrid1DblClick(nullptr);
        });
        SifarnikIzbor(14, vrijednost);
    }
    EXPECT_EQ(vrijednost, "A02BC01;001");
    {
        WhenModal<TZipForm> izbor([](TZipForm *f) { f->btnCancel->Click(); });
        SifarnikIzbor(10, vrijednost);
    }
    EXPECT_EQ(vrijednost, "A02BC01;001") << "cancelled";
    // No list: emptied, and no dialog (one would wait here for an answer).
    for (int bez : {0, 39, -1}) {
        vrijednost = "staro";
        SifarnikIzbor(bez, vrijednost);
        EXPECT_EQ(vrijednost, "") << bez;
    }
}

}  // namespace
