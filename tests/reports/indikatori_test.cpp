// "Indikatori" as an operator works it: the latest value of each kind or all values, the chosen
// indicator in any letter case, and the generation: the chosen kinds computed (inactive ones
// too) and stored per unit and day once "&Prihvati" is pressed, at most once a day; a run that
// is stopped, refused, left with the window or ended by a failing query stores nothing, also
// when the manager commits later; a value another desk stored meanwhile is named and the
// others are stored.
#include "inddb.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_lookup.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/progressbar.h"
#include "platform/ui/std_controls.h"
#include "reports/DMIndik.h"
#include "reports/Indikatori.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using inddb::poruke;

const String Potvrda = "Generisanje indikatora može potrajati. Jeste li sigurni da želite nastaviti?";
const String JednomDnevno = "Indikator(e) možete generisati najviše jednom dnevno !";

TOCIQuery *lista() { return DMIndikatori->IndikQuery; }

class Indikatori : public ::testing::Test {
protected:
    static void SetUpTestSuite() { inddb::spoji(); }
    void SetUp() override { KorisnickoIme = "OPERATER"; }
    void TearDown() override
    {
        if (TIndikatoriForm *f = NadjiFormu<TIndikatoriForm>()) {
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TIndikatoriForm>(), nullptr);
        EXPECT_FALSE(lista()->Active());
    }

    static TIndikatoriForm *otvori()
    {
        auto *f = PrikaziFormu<TIndikatoriForm>("", false);
        testkit::pump();
        return f;
    }
    // The indicator chosen and "&Izaberi indikator" ticked.
    static void izaberi(TIndikatoriForm *f, const char *naziv)
    {
        ASSERT_TRUE(f->VInd->Locate("INDV_NAZIV", naziv, {}));
        f->dbcboVInd->SetKeyValue(f->VInd->FieldByName("INDV_ID")->AsVariant());
        f->CheckBox1->SetChecked(true);
    }
    // "&Nove vrijednosti" and "&Generiši" answered Yes; the messages of both.
    static std::vector<String> generisi(TIndikatoriForm *f)
    {
        return poruke(
            [&] {
                f->btnGenerisi->Click();
                if (f->GenPanel->Visible())
                    f->Button2->Click();
            },
            {mrYes});
    }
    // The kinds' values as the run left them in the window, as stanjeVrsta() writes them.
    static std::string uProzoru(TIndikatoriForm *f)
    {
        std::string v;
        for (f->IndGen->First(); !f->IndGen->Eof(); f->IndGen->Next())
            v += (v.empty() ? "" : " ") + f->IndGen->FieldByName("INDV_ID")->AsString().toUtf8() + "=" +
                 f->IndGen->FieldByName("INDV_TVRIJ")->AsString().toUtf8();
        return v;
    }
    // The list's rows of the kinds: kind, unit, value, date.
    static std::set<std::string> redovi(const std::set<int> &vrste)
    {
        std::set<std::string> r;
        for (lista()->First(); !lista()->Eof(); lista()->Next())
            if (vrste.count(lista()->FieldByName("VRSTEINDIKATORA_INDV_ID")->AsInteger()))
                r.insert((lista()->FieldByName("VRSTEINDIKATORA_INDV_ID")->AsString() + " " +
                          lista()->FieldByName("ORGJEDINICE_ORG_ID")->AsString() + " " +
                          lista()->FieldByName("IND_VRIJEDNOST")->AsString() + " " +
                          lista()->FieldByName("IND_DATUM")->AsString())
                             .toUtf8());
        return r;
    }
    static std::string stanjeVrsta(const char *naziv = "Generisanje")
    {
        return inddb::vrijednost("select string_agg(indv_id || '=' || indv_tvrij, ' ' order by indv_id) "
                                 "from developer.vrsteindikatora where indv_naziv = '" +
                                 std::string(naziv) + "'");
    }
    static std::string vrijednostiJedinice(const char *jedinica)
    {
        return inddb::vrijednost("select coalesce(string_agg(vrsteindikatora_indv_id || '=' || ind_vrijednost || "
                                 "(case when ind_datum = current_date then ' danas' else '' end), ' ' "
                                 "order by vrsteindikatora_indv_id), '') from developer.indikatori "
                                 "where orgjedinice_org_id = '" +
                                 std::string(jedinica) + "'");
    }
};

TEST_F(Indikatori, LatestValueOfEachKindOrAllAndTheChosenIndicatorInAnyCase)
{
    TIndikatoriForm *f = otvori();
    testkit::screenshot(f, "indikatori");
    EXPECT_EQ(f->Caption(), "Indikatori");
    EXPECT_TRUE(f->CheckBox2->Checked());
    EXPECT_TRUE(f->btnGenerisi->Enabled());
    EXPECT_TRUE(f->btnVrsteind->Enabled());
    // the tie of two units on one day: the value stored last
    EXPECT_EQ(redovi({101, 102, 103}),
              (std::set<std::string>{"101 10100 7 31.10.2026", "102 10300 4 31.10.2026", "103 10300 310 30.09.2026"}));

    f->CheckBox2->SetChecked(false);
    EXPECT_EQ(redovi({101, 102}), (std::set<std::string>{"101 10100 7 31.10.2026", "101 10100 5 30.09.2026",
                                                         "102 10100 3 31.10.2026", "102 10300 4 31.10.2026"}));
    ASSERT_TRUE(lista()->Locate("VRSTEINDIKATORA_INDV_ID", 101, {}));
    EXPECT_EQ(lista()->FieldByName("IND_VRIJEDNOST")->AsString(), "7");  // the later first

    izaberi(f, "Obveznici");
    std::set<String> nazivi;
    for (lista()->First(); !lista()->Eof(); lista()->Next())
        nazivi.insert(lista()->FieldByName("INDV_NAZIV")->AsString());
    EXPECT_EQ(nazivi, (std::set<String>{"OBVEZNICI", "Obveznici"}));
    f->CheckBox1->SetChecked(false);
    EXPECT_GT(redovi({103}).size(), 0u);
    f->Close();
    testkit::pump();

    KorisnickoIme = "IND_IZMJENA";  // no right to add values
    f = otvori();
    EXPECT_FALSE(f->btnGenerisi->Enabled());
    EXPECT_FALSE(f->btnVrsteind->Enabled());
}

TEST_F(Indikatori, ChosenKindsAreGeneratedAndStoredOnceADay)
{
    SifraOrgJedinice = "10400";
    const std::string prije = stanjeVrsta();
    TIndikatoriForm *f = otvori();
    izaberi(f, "Generisanje");
    EXPECT_EQ(generisi(f), std::vector<String>{Potvrda});
    testkit::screenshot(f, "indikatori-generisanje");
    EXPECT_TRUE(f->btnPrihvat->Visible());
    EXPECT_EQ(f->ActiveControl(), f->btnPrihvat);  // the keyboard is on the next step
    EXPECT_FALSE(f->GenerisanjeUToku);
    EXPECT_EQ(f->ProgressBar1->Position(), 0);
    // the inactive third item too; nothing is written before "&Prihvati"
    EXPECT_EQ(uProzoru(f), "201=4 202=dva 203=3 204=204");
    EXPECT_EQ(stanjeVrsta(), prije);

    EXPECT_TRUE(poruke([&] { f->btnPrihvat->Click(); }).empty());
    EXPECT_TRUE(f->ListaPanel->Visible());
    EXPECT_EQ(vrijednostiJedinice("10400"), "201=4 danas 202=dva danas 203=3 danas 204=204 danas");
    EXPECT_EQ(stanjeVrsta(), "201=4 202=dva 203=3 204=204");
    EXPECT_EQ(inddb::vrijednost("select string_agg(distinct korisnik, ',') from developer.vrsteindikatora "
                                "where indv_naziv = 'Generisanje'"),
              "OPERATER");

    // Refused again today, wherever the list stands; another indicator of the unit is not.
    EXPECT_EQ(poruke([&] { f->btnGenerisi->Click(); }), std::vector<String>{JednomDnevno});
    EXPECT_FALSE(f->GenPanel->Visible());
    f->CheckBox1->SetChecked(false);
    f->CheckBox2->SetChecked(false);
    ASSERT_TRUE(lista()->Locate("VRSTEINDIKATORA_INDV_ID", 101, {}));  // dated 31.10.2026
    EXPECT_EQ(poruke([&] { f->btnGenerisi->Click(); }), std::vector<String>{JednomDnevno});
    izaberi(f, "Greška");
    EXPECT_TRUE(poruke([&] { f->btnGenerisi->Click(); }).empty());
    EXPECT_TRUE(f->GenPanel->Visible());
    f->Button1->Click();
    EXPECT_TRUE(f->ListaPanel->Visible());
}

// Each way of leaving a run before "&Prihvati": the kinds keep their values and nothing is
// stored, also after a later commit of the indicators' manager.
TEST_F(Indikatori, AnAbandonedRunLeavesNothing)
{
    const struct {
        const char *kako;
        int poKoraku;  // the kind after which the step comes; 0: after the run
        std::function<void(TIndikatoriForm *)> korak;
    } nacini[] = {
        {"Prek&ini after the third kind", 3, [](TIndikatoriForm *f) { f->btnPrekini->Click(); }},
        {"closing the window during the run", 1, [](TIndikatoriForm *f) { f->Close(); }},  // refused
        {"P&oništi after the run", 0, [](TIndikatoriForm *f) { f->Button1->Click(); }},
    };
    SifraOrgJedinice = "10600";
    for (const auto &n : nacini) {
        const std::string prije = stanjeVrsta();
        TIndikatoriForm *f = otvori();
        izaberi(f, "Generisanje");
        int posto = 0;
        f->IndGen->AfterPost = [&](TDataSet *) {
            if (++posto == n.poKoraku)
                n.korak(f);
        };
        EXPECT_EQ(generisi(f), std::vector<String>{Potvrda}) << n.kako;
        f->IndGen->AfterPost = nullptr;
        if (n.poKoraku == 0) {
            n.korak(f);
        } else {
            EXPECT_EQ(posto, n.poKoraku) << n.kako << ": the run stops before its next kind";
        }
        ASSERT_EQ(NadjiFormu<TIndikatoriForm>(), f) << n.kako;
        EXPECT_FALSE(f->btnPrihvat->Showing()) << n.kako;
        EXPECT_FALSE(f->GenerisanjeUToku) << n.kako;
        if (f->IndGen->Active()) {
            EXPECT_EQ(uProzoru(f), prije) << n.kako;
        }
        DMIndikatori->TMIndikatori->Commit();
        EXPECT_EQ(stanjeVrsta(), prije) << n.kako;
        EXPECT_EQ(vrijednostiJedinice("10600"), "") << n.kako;
        f->Close();
        testkit::pump();
    }
}

TEST_F(Indikatori, AFailingQueryEndsTheRunWithTheErrorShown)
{
    SifraOrgJedinice = "10700";
    TIndikatoriForm *f = otvori();
    izaberi(f, "Greška");
    const std::vector<String> rekle = generisi(f);
    ASSERT_EQ(rekle.size(), 2u);
    EXPECT_EQ(rekle[0], Potvrda);
    EXPECT_NE(Pos("ORA-00904", rekle[1]), 0) << rekle[1].toUtf8();
    EXPECT_FALSE(f->GenerisanjeUToku);
    EXPECT_FALSE(f->btnPrihvat->Showing());
    EXPECT_TRUE(f->Button1->Showing());
    EXPECT_EQ(uProzoru(f), stanjeVrsta("Greška"));
    EXPECT_EQ(vrijednostiJedinice("10700"), "");
    const std::string log = inddb::tekstLoga();
    EXPECT_NE(log.find("Procedura: Button2Click"), std::string::npos);
    EXPECT_NE(log.find("PODACI: TempGen"), std::string::npos);
}

// Another desk stored a value of one kind for the unit today while the run waited: that kind is
// named, the others are stored.
TEST_F(Indikatori, AValueOfTheDayStoredMeanwhileIsNamedAndTheOthersStored)
{
    SifraOrgJedinice = "10900";
    TIndikatoriForm *f = otvori();
    izaberi(f, "Generisanje");
    generisi(f);
    inddb::izvrsi("insert into developer.indikatori (ind_id, orgjedinice_org_id, vrsteindikatora_indv_id, "
                  "ind_vrijednost, ind_datum) values (900, '10900', 202, 'druga desk', current_date)");
    EXPECT_EQ(poruke([&] { f->btnPrihvat->Click(); }),
              std::vector<String>{"Indikator Generisanje-Druga je već generisan !! "});
    EXPECT_EQ(vrijednostiJedinice("10900"), "201=4 danas 202=druga desk danas 203=3 danas 204=204 danas");
    const std::string log = inddb::tekstLoga();
    EXPECT_NE(log.find("Procedura: IndikQueryPostError"), std::string::npos);
    EXPECT_NE(log.find("PODACI: DataSet = IndikatoriQuery"), std::string::npos);
}

}  // namespace
