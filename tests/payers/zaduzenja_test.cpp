// A payer's assessments against its payments, as the clerk searches them: the dates from the
// month and the year, the two bases, the payer's number as a prefix or exactly, the totals and
// the coloured balance, and the window that the cards open for one payer.
//
// Fixture payers: Ciglana Blok (…001) pays 500 for January 2031, 750 for February and 99 for a
// period from December 2030; Ciglana Blok 2 (…002) pays 200 for March; a foreign institution
// (…009) and a number no payer has (4299699999999) pay for March too. Their assessments are
// written here, as the assessment run computes all of them afresh.

#include "prozor.h"

#include "dataaccess/OciQuery.h"
#include "payers/EntryPoints.h"
#include "payers/PregZaduzUplata.h"
#include "platform/core/datetime.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/EntryPoints.h"
#include "shell/ZajednickeFje.h"

#include <vector>

using platioci::baza;
using platioci::kolona;

namespace {

std::vector<TPregZaduz_UplataForm *> prozori()
{
    std::vector<TPregZaduz_UplataForm *> otvoreni;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto *f = dynamic_cast<TPregZaduz_UplataForm *>(Screen->Forms(i)))
            otvoreni.push_back(f);
    return otvoreni;
}

class Zaduzenja : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platioci::pripremi(); }

    void SetUp() override
    {
        KorisnickoIme = "OPERATER";
        baza().rows("delete from dug where dug_obveznik like '42996%';"
                    "insert into dug (dug_obveznik, dug_godina, dug_mjesec, dug_osnov, dug_iznos) values"
                    " ('4299600000001', '2031', '01', 'A', 600), ('4299600000001', '2031', '02', 'A', 400),"
                    " ('4299600000002', '2031', '03', 'A', 450),"
                    " ('4299600000002', '2032', '01', 'ZN', 10), ('4299600000002', '2032', '01', 'ZNO', 20),"
                    " ('4299600000002', '2032', '01', 'O', 40), ('4299600000002', '2032', '01', 'B', 80),"
                    " ('4299600000002', '2032', '01', 'A', 160)");
        f = PrikaziFormu<TPregZaduz_UplataForm>("", false);
        testkit::pump();
        ASSERT_TRUE(f);
    }

    void TearDown() override
    {
        for (TPregZaduz_UplataForm *p : prozori())
            p->Close();
        for (int i = 0; i < 50 && !prozori().empty(); ++i)
            testkit::pump();
    }

    static void izaberi(TComboBox *lista, const char *tekst)
    {
        lista->SetItemIndex(lista->Items()->IndexOf(tekst));
        lista->OnChange(lista);
    }

    void trazi(const char *obveznik, const char *mjesec, const char *godina, const char *osnov1 = "",
               const char *osnov2 = "")
    {
        f->Edit1->SetText(obveznik);
        izaberi(f->ComboBox1, mjesec);
        izaberi(f->ComboBox2, godina);
        f->Edit6->SetText(osnov1);
        f->Edit7->SetText(osnov2);
        f->Button1->Click();
        testkit::pump();
    }

    TPregZaduz_UplataForm *f = nullptr;
};

TEST_F(Zaduzenja, DatesFollowTheMonthAndTheYear)
{
    struct Slucaj {
        const char *mjesec, *godina, *od, *do_;
    };
    for (const Slucaj s :
         {Slucaj{"02", "2004", "01.02.2004", "29.02.2004"}, Slucaj{"12", "2005", "01.12.2005", "31.12.2005"},
          Slucaj{"", "2005", "01.01.2005", "31.12.2005"}, Slucaj{"02", "2005", "01.02.2005", "28.02.2005"}}) {
        izaberi(f->ComboBox1, s.mjesec);
        izaberi(f->ComboBox2, s.godina);
        EXPECT_EQ(f->Edit4->Text(), String(s.mjesec));
        EXPECT_EQ(f->Edit5->Text(), String(s.godina));
        EXPECT_EQ(f->Edit2->Text() + " " + f->Edit3->Text(), String(s.od) + " " + s.do_);
    }
    // a month without a year leaves typed dates alone; a year cut short empties them
    f->Edit2->SetText("15.03.2005");
    izaberi(f->ComboBox1, "06");
    EXPECT_EQ(f->Edit2->Text(), String("01.06.2005"));
    f->Edit5->SetText("200");
    EXPECT_TRUE(f->Edit2->Text().IsEmpty() && f->Edit3->Text().IsEmpty());
    f->Edit2->SetText("15.03.2005");
    izaberi(f->ComboBox1, "07");
    EXPECT_EQ(f->Edit2->Text(), String("15.03.2005"));
}

TEST_F(Zaduzenja, BalanceIsPaidMinusAssessedGreenOrRed)
{
    trazi("4299600000001", "", "2031");
    EXPECT_EQ(f->dbeNazivObveznika->Text(), String("Ciglana Blok d.o.o."));
    EXPECT_EQ(kolona(f->OCIQuery1, "DUG_MJESEC"), "01 02");
    EXPECT_EQ(kolona(f->OCIQuery3, "STAV_IZNOSPOT"), "500 750") << "the payment from December 2030 is outside";
    EXPECT_EQ(f->dbeUkupnaObaveza->Text() + " / " + f->dbeUkupnoUplaceno->Text(), String("1000 / 1250"));
    EXPECT_EQ(f->Edit9->Text(), String("250"));
    EXPECT_EQ(f->Edit9->Color(), clGreen);
    testkit::screenshot(f, "zaduzenja-i-uplate");

    trazi("4299600000002", "03", "2031");
    EXPECT_EQ(f->Edit9->Text(), String("-250"));
    EXPECT_EQ(f->Edit9->Color(), clRed);
    EXPECT_EQ(f->Edit9->Font()->Color(), clWhite);

    // nothing assessed and nothing paid: no debt
    trazi("4299600000001", "", "2035");
    EXPECT_TRUE(f->dbeUkupnaObaveza->Text().IsEmpty());
    EXPECT_EQ(f->Edit9->Text(), String("0"));
    EXPECT_EQ(f->Edit9->Color(), clGreen);
}

TEST_F(Zaduzenja, AssessmentsMatchThePayerPrefixPaymentsTheNumberOnly)
{
    trazi("429960000000", "", "2031");
    EXPECT_EQ(kolona(f->OCIQuery1, "DUG_OBVEZNIK"), "4299600000001 4299600000001 4299600000002");
    EXPECT_EQ(kolona(f->OCIQuery3, "KOMITENTI_KOM_ID"), "");
    EXPECT_EQ(f->Edit9->Text(), String("-1450"));
}

TEST_F(Zaduzenja, BasesMatchWithTheirMemberBasis)
{
    struct Slucaj {
        const char *osnov1, *osnov2, *osnove;
    };
    for (const Slucaj s : {Slucaj{"", "", "A B O ZN ZNO"}, Slucaj{"zn", "", "O ZN ZNO"}, Slucaj{"", "zn", "O ZN ZNO"},
                           Slucaj{"zn", "b", "B ZN ZNO"}, Slucaj{"a", "x", "A"}}) {
        trazi("4299600000002", "01", "2032", s.osnov1, s.osnov2);
        EXPECT_EQ(kolona(f->OCIQuery1, "DUG_OSNOV"), s.osnove) << s.osnov1 << "/" << s.osnov2;
    }
}

// The total paid is the sum of the list: a foreign institution's payments and those of a number
// no payer has are in neither.
TEST_F(Zaduzenja, TotalPaidIsThePaymentsTheListShows)
{
    trazi("", "03", "2031");
    EXPECT_EQ(kolona(f->OCIQuery3, "KOMITENTI_KOM_ID"), "4299600000002");
    EXPECT_EQ(f->dbeUkupnoUplaceno->Text(), String("200"));
    trazi("4299699999999", "03", "2031");
    EXPECT_TRUE(f->dbeUkupnoUplaceno->Text().IsEmpty());
    f->Edit8->SetText("712111");
    EXPECT_EQ(f->dbeNazivPrihoda->Text(), String("Doprinos za zdravstveno osiguranje iz plaće"));
    trazi("4299600000001", "", "2031");
    EXPECT_EQ(kolona(f->OCIQuery3, "STAV_IZNOSPOT"), "500") << "of that revenue kind only";
}

// Dates are bound as dates: typed ones bound the payments, a text that is no date is refused.
TEST_F(Zaduzenja, TypedDatesBoundThePayments)
{
    f->Edit1->SetText("4299600000001");
    f->Edit2->SetText("01.12.2030");
    f->Edit3->SetText("");
    f->Button1->Click();
    EXPECT_EQ(kolona(f->OCIQuery3, "STAV_IZNOSPOT"), "99 500 750");
    f->Edit3->SetText("31.01.2031");
    f->Button1->Click();
    EXPECT_EQ(kolona(f->OCIQuery3, "STAV_IZNOSPOT"), "99 500");
    f->Edit3->SetText("31.02.2031");
    EXPECT_THROW(f->Button1Click(f->Button1), Exception);
    EXPECT_EQ(f->Edit9->Text(), String("-401")) << "the balance keeps its value";
    EXPECT_EQ(kolona(f->OCIQuery3, "STAV_IZNOSPOT"), "99 500") << "and so does the list";
}

TEST_F(Zaduzenja, ClearEmptiesTheEightFieldsAndKeepsTheLists)
{
    trazi("4299600000001", "02", "2031", "a", "b");
    f->Edit8->SetText("712111");
    f->Button3->Click();
    for (TEdit *e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6, f->Edit7, f->Edit8})
        EXPECT_TRUE(e->Text().IsEmpty()) << e->Name().toUtf8();
    EXPECT_EQ(f->ComboBox1->Text(), String("02"));
    EXPECT_EQ(f->ComboBox2->Text(), String("2031"));
}

TEST_F(Zaduzenja, TheCardsOpenANewWindowForThePayerAndThisYear)
{
    RegisterPayerEntryPoints();
    const String godina = FormatDateTime("yyyy", Now());
    EntryPoints::PrikaziZaduzenjaIUplate("4299600000001");
    EntryPoints::PrikaziZaduzenjaIUplate("4299600000001");
    testkit::pump();
    const std::vector<TPregZaduz_UplataForm *> otvoreni = prozori();
    ASSERT_EQ(otvoreni.size(), 3u) << "the menu's window and two new ones";
    for (TPregZaduz_UplataForm *p : otvoreni) {
        if (p == f)
            continue;
        EXPECT_EQ(p->Edit1->Text(), String("4299600000001"));
        EXPECT_EQ(p->Edit5->Text(), godina);
        EXPECT_EQ(p->Edit2->Text(), "01.01." + godina);
        EXPECT_EQ(p->Edit3->Text(), "31.12." + godina);
        EXPECT_TRUE(p->OCIQuery1->Active() && p->OCIQuery4->Active()) << "searched at once";
        EXPECT_FALSE(p->Edit9->Text().IsEmpty());
    }
}

}  // namespace
