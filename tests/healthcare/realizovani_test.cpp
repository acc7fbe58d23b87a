// The browses of realised prescriptions, referrals and aids as a clerk opens them from the menu:
// what they list (cancelled invoices too, unknown names empty, aids in force only), the names
// in the operator's language, how a date field is filtered, and what closing keeps.
#include "prozor.h"

#include "dataaccess/OciQuery.h"
#include "healthcare/EntryPoints.h"
#include "healthcare/RealizovaniPregledi.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/EntryPoints.h"
#include "shell/ZajednickeFje.h"

#include "../programdb/programdb.h"

#include <set>
#include <string>

namespace {

// The rows in the key range are deleted first, so the script can be run again before each test;
// the aid 99501 is simply kept if it is already there. The second prescription has no codes at all
// and belongs to a cancelled invoice (rec_storno 'Y'), and the second issued aid has status '0',
// which is what the tests look for or expect to be left out.
const char *const Podaci = R"(
    delete from developer.recepti where rec_id between 99501 and 99509;
    delete from developer.izdatapomagala where ipom_id between 99501 and 99509;
    delete from developer.dokumenti where dok_id between 99501 and 99509;
    insert into developer.ortpomagala (pom_id, pom_naziv_b, pom_naziv_h, pom_status)
    values (99501, 'Štap (B)', 'Štap (H)', '1') on conflict do nothing;
    insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id) values (99501, 'RP-1', 'BA'),
           (99502, 'RP-STORNO', 'BA'), (99503, 'PO-1', 'BC');
    insert into developer.recepti (rec_id, dokumenti_dok_id, zdrustanove_zdru_id, rec_izdavlijekdatum,
                                   lijecnici_lijec_id, rec_broj, osiguranici_osig_id, bolesti_bol_id, lijekovi_atcid,
                                   lijekovi_lij_id, rec_kol, rec_cijenalij, rec_status, rec_storno)
    values (99501, 99501, '0690501', '2004-05-03 10:30:00', '069051001', 'R-1', '0101990170000', 'Q99', 'T01AA01',
            '001', 2, 12.5, '1', 'N'),
           (99502, 99502, null, '2004-05-04', null, 'R-BEZ', null, null, null, null, 1, 3, '1', 'Y');
    insert into developer.izdatapomagala (ipom_id, dokumenti_dok_id, ipom_izdavpomagdat, ipom_potbroj,
                                          osiguranici_osig_id, bolesti_bol_id, ortpomagala_pom_id, ipom_kol,
                                          ipom_cijena, ipom_status)
    values (99501, 99503, '2004-05-05', 'P-U-SNAZI', '0101990170000', 'Q99', 99501, 1, 40, '1'),
           (99502, 99503, '2004-05-06', 'P-OBRISANA', '0101990170000', 'Q99', 99501, 1, 40, '0');)";

class Realizovani : public MaticniProzor {
protected:
    // A static of the same name hides the base's, so the base has to be called here by name, and
    // first, because it creates the main window and connects to the database.
    static void SetUpTestSuite()
    {
        MaticniProzor::SetUpTestSuite();
        RegisterHealthcareEntryPoints();
    }
    void SetUp() override
    {
        MaticniProzor::SetUp();
        zdrdb::baza().rows(Podaci);
    }
    void TearDown() override
    {
        // One test switches the language, so it is set back here even when that test stops early
        // at an ASSERT.
        programdb::postaviJezik(-1);
        // The prescription browse survives its closing, so whatever is still found is deleted here
        // and the next test opens a new window. Deleting a window that was not found is harmless,
        // as the pointer is then null.
        for (TForm *f : {static_cast<TForm *>(NadjiFormu<TReceptiPregledForm>()),
                         static_cast<TForm *>(NadjiFormu<TUputnicePregledForm>()),
                         static_cast<TForm *>(NadjiFormu<TPregPomForm>())})
            delete f;
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    // Gives null when the entry point returns nothing or a window of another class, so callers
    // check the result before using it. The pump lets messages queued by the opening run before
    // the test looks at the window.
    template <typename Forma>
    Forma *otvori(const char *klasa)
    {
        auto *f = dynamic_cast<Forma *>(EntryPoints::ShowForm(klasa, true));
        testkit::pump();
        return f;
    }

    // The values of a column over the rows shown, for the rows whose key starts as given.
    static std::set<std::string> kolona(TPregledSFilteromForm *f, const char *polje)
    {
        // A set drops duplicates and the order of rows. The walk leaves the data set past its last
        // row, so a test that wants one row's values has to Locate it afterwards.
        std::set<std::string> vrijednosti;
        TDataSet *d = f->Upit;
        for (d->First(); !d->Eof(); d->Next())
            vrijednosti.insert(d->FieldByName(polje)->AsString().toUtf8());
        return vrijednosti;
    }

    static void izaberiPolje(TPregledSFilteromForm *f, const char *naslov)
    {
        // The index is set from code and the handler is then called directly, so the filter bar
        // reacts as it does to a choice by the operator.
        f->Filter().cmboPolje->SetItemIndex(f->Filter().cmboPolje->Items()->IndexOf(naslov));
        f->Filter().cmboPolje->OnChange(f->Filter().cmboPolje);
    }

    static void filtriraj(TPregledSFilteromForm *f, const char *vrijednost)
    {
        // The toggle is put down before its handler runs, so the handler finds it in its new
        // state; the value is entered only once the filter is on.
        f->Filter().spbtnFilter->SetDown(true);
        f->Filter().spbtnFilter->OnClick(f->Filter().spbtnFilter);
        f->Filter().editVrijednost->SetText(vrijednost);
    }

    // As a member it exists before SetUp and until after TearDown, so boxes shown while windows
    // open or are deleted are counted too.
    testkit::DialogScript dialogs_;
};

TEST_F(Realizovani, PrescriptionsOfEveryInvoiceShowWithEmptyNamesWhereACodeIsUnknown)
{
    auto *f = otvori<TReceptiPregledForm>("TReceptiPregledForm");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Pregled realizovanih recepata");
    const std::set<std::string> brojevi = kolona(f, "rec_broj");
    EXPECT_TRUE(brojevi.count("R-1") && brojevi.count("R-BEZ")) << "cancelled invoices too";
    // The row must be found before its fields are read, otherwise the checks below would look at
    // some other row.
    ASSERT_TRUE(f->Upit->Locate("rec_broj", Variant("R-BEZ"), {}));
    // A name made only of spaces passes as empty: find_first_not_of gives npos both for "" and for
    // " ", as can be left when a first and a last name are joined with nothing on either side.
    for (const char *naziv : {"zdru_naziv", "lijec_imeprezime", "ime", "nazivbol", "nazlijeka"})
        EXPECT_EQ(f->Upit->FieldByName(naziv)->AsString().toUtf8().find_first_not_of(" "), std::string::npos) << naziv;
    ASSERT_TRUE(f->Upit->Locate("rec_broj", Variant("R-1"), {}));
    EXPECT_EQ(f->Upit->FieldByName("zdru_naziv")->AsString(), "Apoteka Novi Grad");
    EXPECT_EQ(f->Upit->FieldByName("ime")->AsString(), "Ana  Babić");
    // The display text is checked, not the value: the stored 12.5 is shown with a decimal comma,
    // two places and the currency.
    EXPECT_EQ(f->Upit->FieldByName("rec_cijenalij")->DisplayText(), "12,50 KM");
}

// The prescriptions' and referrals' value box has a hint of its own and their toggle none; the
// aids' keep the filter bar's.
TEST_F(Realizovani, TheFilterBarsHints)
{
    // The three windows are opened while the table is being filled, in the order written, and stay
    // open together; each pointer is checked for null only in the loop.
    const struct {
        TPregledSFilteromForm *pregled;
        const char *vrijednost, *filter;
    } pregledi[] = {
        {otvori<TReceptiPregledForm>("TReceptiPregledForm"), "Vrijednost odabranog polja", ""},
        {otvori<TUputnicePregledForm>("TUputnicePregledForm"), "Vrijednost odabranog polja", ""},
        {otvori<TPregPomForm>("TPregPomForm"), "Vrijednost koju tražite", "Pregled po određenom polju"},
    };
    for (const auto &p : pregledi) {
        ASSERT_NE(p.pregled, nullptr);
        SCOPED_TRACE(p.pregled->Caption().toUtf8());
        EXPECT_EQ(p.pregled->Filter().editVrijednost->Hint(), String(p.vrijednost));
        EXPECT_EQ(p.pregled->Filter().spbtnFilter->Hint(), String(p.filter));
        // The hint is expected to be switched on exactly where there is a text: for "" the first
        // character is the terminating zero, so false is expected.
        EXPECT_EQ(p.pregled->Filter().spbtnFilter->ShowHint(), *p.filter != 0);
    }
}

TEST_F(Realizovani, ADateFieldIsChosenFromTheCalendarInPrescriptionsAndTypedInReferrals)
{
    auto *recepti = otvori<TReceptiPregledForm>("TReceptiPregledForm");
    izaberiPolje(recepti, "Datum realizacije");
    // A read-only box means the date can come only from the calendar button; in the referrals
    // below the button is there as well, but the box still takes typing.
    EXPECT_TRUE(recepti->Filter().editVrijednost->ReadOnly());
    EXPECT_TRUE(recepti->Filter().spbtnDatum->Visible());

    auto *uputnice = otvori<TUputnicePregledForm>("TUputnicePregledForm");
    ASSERT_NE(uputnice, nullptr);
    izaberiPolje(uputnice, "Datum realizacije");
    EXPECT_FALSE(uputnice->Filter().editVrijednost->ReadOnly());
    EXPECT_TRUE(uputnice->Filter().spbtnDatum->Visible());
}

TEST_F(Realizovani, ClosingThePrescriptionBrowseHidesItAndTheMenuShowsItWithItsFilter)
{
    auto *f = otvori<TReceptiPregledForm>("TReceptiPregledForm");
    izaberiPolje(f, "Broj recepta");
    filtriraj(f, "R-B");
    // "R-B" is the beginning of "R-BEZ" but not of "R-1", so one of the two inserted prescriptions
    // is left.
    EXPECT_EQ(kolona(f, "rec_broj"), (std::set<std::string>{"R-BEZ"}));
    f->Button1->Click();  // "Izlaz"
    testkit::pump();
    EXPECT_FALSE(f->Visible());
    // The same pointer shows that the window was only hidden; a newly made one would also have
    // lost the filter checked next.
    EXPECT_EQ(otvori<TReceptiPregledForm>("TReceptiPregledForm"), f);
    EXPECT_EQ(kolona(f, "rec_broj"), (std::set<std::string>{"R-BEZ"}));
    EXPECT_EQ(f->Filter().editVrijednost->Text(), "R-B");
}

TEST_F(Realizovani, TheAidsBrowseListsAidsInForceNamedInTheOperatorsLanguageAndIsFreedWhenClosed)
{
    // The language is set before the window is opened, and each turn gets a new window because the
    // previous one was freed on closing. Language 1 takes the "(H)" names and 0 the "(B)" ones.
    for (const auto &[jezik, bolest, pomagalo] :
         {std::tuple{1, "Bolest (H)", "Štap (H)"}, std::tuple{0, "Bolest (B)", "Štap (B)"}}) {
        SCOPED_TRACE(jezik);
        programdb::postaviJezik(jezik);
        auto *f = otvori<TPregPomForm>("TPregPomForm");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FormStyle(), fsMDIChild);
        const std::set<std::string> potvrde = kolona(f, "IPOM_POTBROJ");
        EXPECT_TRUE(potvrde.count("P-U-SNAZI"));
        EXPECT_FALSE(potvrde.count("P-OBRISANA"));
        ASSERT_TRUE(f->Upit->Locate("IPOM_POTBROJ", Variant("P-U-SNAZI"), {}));
        EXPECT_EQ(f->Upit->FieldByName("BOLEST")->AsString(), bolest);
        EXPECT_EQ(f->Upit->FieldByName("NAZIV")->AsString(), pomagalo);
        EXPECT_EQ(f->Upit->FieldByName("OSIGURANIK")->AsString(), "Babić Ana");
        if (jezik == 1)
            testkit::screenshot(f, "pregled-pomagala");
        f->Button1->Click();
        testkit::pump();
        // From here f points to a deleted window, so the check searches for the form again and
        // does not touch f.
        EXPECT_EQ(NadjiFormu<TPregPomForm>(), nullptr);
    }
}

}  // namespace
