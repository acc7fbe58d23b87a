// Every member of the plain family opens for maintenance over its own table: caption, input
// controls and grid columns bound to real columns, the counter of its active rows.

#include "okvir.h"
#include "sifdb.h"

#include "codelists/BudzOrg.h"
#include "codelists/Esencijalnost.h"
#include "codelists/NacinPrimjene.h"
#include "codelists/Odjeljenja.h"
#include "codelists/SrodOsig.h"
#include "codelists/StatOsig.h"
#include "codelists/Strucne_Spreme.h"
#include "codelists/VrstDok.h"
#include "codelists/VrstUstanove.h"
#include "codelists/VrstaObv.h"
#include "codelists/VrstePot.h"
#include "codelists/VrstePrihoda.h"
#include "codelists/banke.h"
#include "codelists/bodovi.h"
#include "codelists/osnov_osig.h"
#include "codelists/vrSTETroSkOVa.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/core/text.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

namespace {

// Opens each code list for maintenance, finds its window among the screen's forms and compares it
// with the list's own descriptor and with counts read straight from the database. A Clan row pairs
// the opening function with the descriptor and caption expected of it. The windows are not modal,
// so each one is closed and the messages pumped before the next opens; otherwise the search could
// pick up an earlier window. A second test checks the order of fields in one list.
struct Clan {
    bool (*azuriranje)();
    const TOpisSifarnika &(*opis)();
    const char *naslov;
};

class ClanoviTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The main window and the database session must both be there before a list is opened.
        glavniProzor();
        sifdb::spoji();
        KorisnickoIme = "OPERATER";
    }
};

TEST_F(ClanoviTest, EveryMemberOpensOverItsOwnTable)
{
    const Clan clanovi[] = {
        {StatusOsiguranikaAzuriranje, TStatusosigForm::OpisListe, "Status osiguranika"},
        {SrodstvoAzuriranje, TSrodstvoForm::OpisListe, "Srodstvo sa nosiocem osiguranja"},
        {OsnovOsiguranjaAzuriranje, TFRMOsnovOsig::OpisListe, "Osnov osiguranja"},
        {VrstaObveznikaAzuriranje, TVrstaObvForm::OpisListe, "Vrsta obveznika"},
        {VrstaUstanoveAzuriranje, TVrstUstanForm::OpisListe, "Vrsta zdravstvene ustanove"},
        {VrstaDokumentaAzuriranje, TVrstadokForm::OpisListe, "Vrsta dokumenta"},
        {BodoviAzuriranje, TBodoviForm::OpisListe, "Bodovi"},
        {BankeAzuriranje, TBankeForm::OpisListe, "Šifarnik banaka"},
        {EsencijalnostAzuriranje, TEsencijalnostForm::OpisListe, "Esencijalnost davanja lijeka"},
        {NaciniPrimjeneAzuriranje, TNacinPrimjeneForm::OpisListe, "Načini primjene lijekova"},
        {VrstePrihodaAzuriranje, TVrstePrihodaForm::OpisListe, "Vrste Prihoda"},
        {VrstePotvrdaAzuriranje, TVrstePotForm::OpisListe, "Vrste Potvrda i Odobrenja"},
        {BudzetskeOrganizacijeAzuriranje, TBudzOrgForm::OpisListe, "Budžetske organizacije"},
        {VrsteTroskovaAzuriranje, TVrsteTroskovaForm::OpisListe, "Vrste Troskova"},
        {OdjeljenjaAzuriranje, TOdjeljenjaForm::OpisListe, "Odjeljenja"},
        {StrucneSpremeAzuriranje, TStrucne_SpremeForm::OpisListe, "Šifarnik stručnih sprema"},
    };
    for (const Clan &c : clanovi) {
        SCOPED_TRACE(c.naslov);
        ASSERT_TRUE(c.azuriranje());
        // The opening function returns only a flag, so the window is looked for by type, and the
        // search stops at the first match.
        TSifarnikForm *f = nullptr;
        for (int i = 0; i < Screen->FormCount() && !f; ++i)
            f = dynamic_cast<TSifarnikForm *>(Screen->Forms(i));
        ASSERT_NE(f, nullptr);
        // The addresses are compared: the form must use the very descriptor object that its class
        // returns, not an equal copy.
        ASSERT_EQ(&f->Opis(), &c.opis());
        EXPECT_EQ(f->Caption(), c.naslov);
        EXPECT_FALSE(f->Upit()->IsEmpty()) << "seeded rows";
        // A column without a Field is bound to nothing in the dataset, and the message then names
        // the column.
        for (int i = 0; i < f->DBGrid1->Columns()->Count(); ++i)
            EXPECT_NE(f->DBGrid1->Columns()->Items(i)->Field(), nullptr)
                << f->DBGrid1->Columns()->Items(i)->FieldName().toUtf8();
        EXPECT_NE(f->SifraEdBox->Field(), nullptr);
        EXPECT_NE(f->NazivBosanskiEdBox->Field(), nullptr);
        // An empty StatusPolje means the list has no status to filter on. With one, the counter is
        // expected to cover active rows unless BrojacAktivni holds a query without " where ":
        // "select count(*) from t" makes Pos return 0, so all rows are counted.
        const String status = f->Opis().StatusPolje;
        const std::string table = f->Opis().Tabela.toUtf8();
        // banks count every row even in the view of the active ones
        const bool aktivni =
            !status.IsEmpty() && (f->Opis().BrojacAktivni.IsEmpty() || Pos(" where ", f->Opis().BrojacAktivni) > 0);
        // The expected number comes from a separate query in schema developer, so an error in the
        // form's own counting cannot hide itself.
        EXPECT_EQ(f->BrojSlogovaLbl->Caption(),
                  String(sifdb::scalar("select count(*) from developer." + table +
                                       (aktivni ? " where " + status.toUtf8() + " = '1'" : ""))));
        // The choice of active rows is offered only where there is a status to choose by.
        EXPECT_EQ(f->RadioButton1->Visible(), !status.IsEmpty());
        // The form is freed only once messages are processed after Close, so the pump must come
        // before the check that no list window remains.
        f->Close();
        testkit::pump();
        for (int i = 0; i < Screen->FormCount(); ++i)
            EXPECT_EQ(dynamic_cast<TSifarnikForm *>(Screen->Forms(i)), nullptr) << "freed on closing";
    }
}

// The qualification list shows its code, its own short code and its name in that order, in the
// input panel as in the grid.
TEST_F(ClanoviTest, QualificationsShowTheShortCodeBeforeTheName)
{
    ASSERT_TRUE(StrucneSpremeAzuriranje());
    TStrucne_SpremeForm *f = Strucne_SpremeForm;
    ASSERT_NE(f, nullptr);
    // The cast gives null both when no component has this name and when it is not a TDBEdit, and
    // the assertion below stops the test in either case.
    auto *kratka = dynamic_cast<TDBEdit *>(f->FindComponent("SifraSSEdBox"));
    ASSERT_NE(kratka, nullptr);
    // Top grows downwards, so a smaller value means higher in the panel.
    EXPECT_LT(f->SifraEdBox->Top(), kratka->Top());
    EXPECT_LT(kratka->Top(), f->NazivBosanskiEdBox->Top());
    // In this list id is the code and sifra the short code.
    const char *kolone[] = {"id", "sifra", "naziv", "korisnik", "sysdatum"};
    // The count is asserted first, so that the loop cannot index past the last column.
    ASSERT_EQ(f->DBGrid1->Columns()->Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f->DBGrid1->Columns()->Items(i)->FieldName(), kolone[i]) << i;
    // The window is closed and freed here so that it does not stay open for a later test.
    f->Close();
    testkit::pump();
}

}  // namespace
