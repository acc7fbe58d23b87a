// "Novčane pomoći" as a clerk works it: a new decision's defaults and checks, its number taken
// by a certificate, the payments entered in their window with the total below the decision,
// and the pick of a decision that shows nothing before "Traži".
#include "prozor.h"
#include "zdrdb.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "healthcare/IsplateNovcanihPomoci.h"
#include "healthcare/NovcanePomoci.h"
#include "healthcare/PregledPomoci.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/FilterPoPolju.h"
#include "shell/ZajednickeFje.h"

namespace {

using prozor::klik;
using prozor::poruke;

const char *const Odluke = R"(
    delete from developer.novcanepomoci where opstepotvrde_opp_potbroj like 'R-%';
    delete from developer.opstepotvrde where opp_potbroj like 'R-%';
    insert into developer.opstepotvrde (opp_potbroj, opp_izdavdatum, vrstepot_potv_id, opp_komitent, opp_vrstakom,
                                        opp_opis, opp_status, atribut1, atribut2, atribut3)
    values ('R-1', '2024-03-01', 'NA', '1505980170011', '1', 'NOVČANA POMOĆ', 1, '1', 'čl. 12', '300,50'),
           ('R-2', '2024-03-02', 'NB', '1505980170011', '1', 'Putni troškovi', 1, '0', 'čl. 14', ''),
           ('R-C', '2024-03-03', 'CC', '1505980170011', '1', 'Markica', 1, null, null, null);
    insert into developer.novcanepomoci (opstepotvrde_opp_potbroj, datum, iznos, napomena, korisnik, atribut1)
    values ('R-1', '2024-03-10', 100.50, 'prva', 'OPERATER', '10.03.2024'),
           ('R-1', '2024-03-20', 200, 'druga', 'OPERATER', '20.03.2024'),
           ('R-1', '2024-03-25', null, 'bez iznosa', 'OPERATER', '25.03.2024');)";

class NovcanePomoci : public MaticniProzor {
protected:
    void SetUp() override
    {
        MaticniProzor::SetUp();
        zdrdb::baza().rows(Odluke);
    }

    void TearDown() override
    {
        if (TNovcanePomociForm *f = NadjiFormu<TNovcanePomociForm>()) {
            if (odluke()->State() != dsBrowse)
                odluke()->Cancel();
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TNovcanePomociForm>(), nullptr) << "closing frees the window";
    }

    static TDataSet *odluke() { return DMFinance->QueryNovcanePomoci; }

    static TNovcanePomociForm *otvori()
    {
        auto *f = PrikaziFormu<TNovcanePomociForm>("", true);
        testkit::pump();
        return f;
    }

    // On the decision, with its payments and total, as a navigator button leaves it.
    static void naOdluku(TNovcanePomociForm *f, const char *broj)
    {
        ASSERT_TRUE(odluke()->Locate("OPP_POTBROJ", broj, {}));
        klik(f->DBNavigator1, nbRefresh);
        ASSERT_EQ(odluke()->FieldByName("OPP_POTBROJ")->AsString(), broj);
    }

    static std::string kolona(const char *broj, const char *kolona)
    {
        return zdrdb::vrijednost(std::string("select ") + kolona +
                                 " from developer.opstepotvrde where opp_potbroj = '" + broj + "'");
    }
};

TEST(UkupnoIsplata, TwoDecimalsAfterAPointPaddedToSixCharacters)
{
    const struct {
        Currency ukupno;
        const char *tekst;
    } slucajevi[] = {
        {Currency(300.5), "300.50"},
        {Currency(0), "  0.00"},
        {Currency(7.005), "  7.01"},
        {Currency(1234567.89), "1234567.89"},
    };
    for (const auto &s : slucajevi)
        EXPECT_EQ(TekstUkupno(s.ukupno), String(s.tekst));
}

// A new decision is an approved "NA" benefit without a date, so posting it at once names the
// missing date; dated, it is saved; a number that a certificate carries is refused.
TEST_F(NovcanePomoci, ANewDecisionStartsApprovedAndNeedsItsDate)
{
    TNovcanePomociForm *f = otvori();
    EXPECT_EQ(f->Caption(), "Novčane pomoći");
    EXPECT_FALSE(odluke()->Locate("OPP_POTBROJ", "R-C", {})) << "certificates are not decisions";
    EXPECT_TRUE(odluke()->Locate("OPP_POTBROJ", "R-1", {}));
    EXPECT_EQ(f->EUkupno->Text(), "300.50") << "the total of the decision that became current";

    klik(f->DBNavigator1, nbInsert);
    TDataSet *p = odluke();
    ASSERT_EQ(p->State(), dsInsert);
    EXPECT_EQ(f->QueryNovcanePomoci->RecordCount(), 0) << "no payments of another decision beside a new one";
    EXPECT_EQ(f->EUkupno->Text(), "  0.00");
    EXPECT_EQ(p->FieldByName("vrstepot_potv_id")->AsString(), "NA");
    EXPECT_EQ(p->FieldByName("OPP_OPIS")->AsString(), "NOVČANA POMOĆ");
    EXPECT_EQ(p->FieldByName("opp_vrstakom")->AsString(), "1");
    EXPECT_EQ(p->FieldByName("atribut1")->AsString(), "1");
    EXPECT_EQ(f->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(p->FieldByName("sysdatum")->AsDateTime(), Date());
    EXPECT_TRUE(p->FieldByName("OPP_IZDAVDATUM")->IsNull());
    EXPECT_TRUE(p->FieldByName("OPP_POCDATUM")->IsNull());

    p->FieldByName("OPP_POTBROJ")->SetAsString("R-3");
    p->FieldByName("OPP_KOMITENT")->SetAsString("1505980170011");
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }),
              std::vector<String>{" Polje DATUM IZDAVANJA RJEŠENJA mora imati vrijednost!"});
    EXPECT_EQ(p->State(), dsInsert);

    p->FieldByName("OPP_IZDAVDATUM")->SetAsDateTime(EncodeDate(2024, 4, 1));
    f->RadioGroup1->SetItemIndex(0);
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }), std::vector<String>{});
    EXPECT_EQ(kolona("R-3", "opp_status || '/' || atribut1 || '/' || vrstepot_potv_id || '/' || korisnik"),
              "1/0/NA/OPERATER");

    klik(f->DBNavigator1, nbInsert);
    p->FieldByName("OPP_POTBROJ")->SetAsString("R-C");
    p->FieldByName("OPP_KOMITENT")->SetAsString("1505980170011");
    p->FieldByName("OPP_IZDAVDATUM")->SetAsDateTime(EncodeDate(2024, 4, 1));
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator1, nbPost); }),
              std::vector<String>{"Dupli ključ kod unosa novčane pomoći/opšte potvrde !! "});
    EXPECT_EQ(p->State(), dsInsert);
}

// The total counts the payments with an amount; a decision without payments shows 0.00.
TEST_F(NovcanePomoci, TheTotalCountsThePaymentsWithAnAmount)
{
    TNovcanePomociForm *f = otvori();
    naOdluku(f, "R-1");
    EXPECT_EQ(f->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(f->DBLCBClanak->Text(), "čl. 12");
    EXPECT_EQ(f->QueryNovcanePomoci->RecordCount(), 3);
    EXPECT_EQ(f->EUkupno->Text(), "300.50");
    testkit::screenshot(f, "novcane-pomoci");
    naOdluku(f, "R-2");
    EXPECT_EQ(f->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(f->QueryNovcanePomoci->RecordCount(), 0);
    EXPECT_EQ(f->EUkupno->Text(), "  0.00");
}

// A payment entered in its window is the decision's, dated today, stamped with the operator
// and the day of entry, and committed, with or without an amount; a changed payment is written
// to its own row; the total counts the amounts. While the decision is edited no payment is entered.
TEST_F(NovcanePomoci, PaymentsAreEnteredInTheirWindowAndTheTotalFollows)
{
    TNovcanePomociForm *f = otvori();
    naOdluku(f, "R-2");
    klik(f->DBNavigator1, nbEdit);
    ASSERT_EQ(odluke()->State(), dsEdit);
    {
        // disarmed before the next step: a step left waiting would take the payments window
        // the next click opens
        WhenModal<TNovcane_pomoci_FRM> nista([](TNovcane_pomoci_FRM *d) { d->Close(); });
        f->Button2->Click();
        EXPECT_EQ(NadjiFormu<TNovcane_pomoci_FRM>(), nullptr) << "no payments while the decision is edited";
    }
    odluke()->Cancel();

    bool prikazano = false;
    WhenModal<TNovcane_pomoci_FRM> unos([&](TNovcane_pomoci_FRM *d) {
        prikazano = true;
        EXPECT_EQ(d->Caption(), "Isplate novčanih pomoći");
        TDataSet *isplate = d->QueryNovcanePomoci;
        for (const char *iznos : {"150,25", "49,75", ""}) {
            klik(d->DBNavigator1, nbInsert);
            EXPECT_EQ(isplate->FieldByName("OPSTEPOTVRDE_OPP_POTBROJ")->AsString(), "R-2");
            EXPECT_EQ(isplate->FieldByName("datum")->AsDateTime(), Date());
            if (*iznos)
                isplate->FieldByName("iznos")->SetAsString(iznos);
            klik(d->DBNavigator1, nbPost);
            EXPECT_EQ(isplate->State(), dsBrowse);
        }
        ASSERT_TRUE(isplate->Locate("iznos", 49.75, {}));
        klik(d->DBNavigator1, nbEdit);
        isplate->FieldByName("iznos")->SetAsString("50");
        klik(d->DBNavigator1, nbPost);
        testkit::screenshot(d, "isplate-novcanih-pomoci");
        d->Button1->Click();
    });
    f->Button2->Click();
    EXPECT_TRUE(prikazano);
    EXPECT_EQ(NadjiFormu<TNovcane_pomoci_FRM>(), nullptr) << "the payments window is freed";
    const std::string danas = DateToStr(Date()).toUtf8();
    EXPECT_EQ(zdrdb::vrijednost("select string_agg(coalesce(iznos::text, '-') || '/' || korisnik || '/' || atribut1,"
                                " ' ' order by iznos nulls last) from developer.novcanepomoci"
                                " where opstepotvrde_opp_potbroj = 'R-2'"),
              "50.00/OPERATER/" + danas + " 150.25/OPERATER/" + danas + " -/OPERATER/" + danas)
        << "a payment without an amount is kept too";
    EXPECT_EQ(f->QueryNovcanePomoci->RecordCount(), 3);
    EXPECT_EQ(f->EUkupno->Text(), "200.25");
}

// The pick lists nothing until "Traži" runs the field filter; then it gives the decision's
// number and person, and the decisions window moves to it.
TEST_F(NovcanePomoci, ThePickShowsNothingBeforeASearch)
{
    TNovcanePomociForm *f = otvori();
    ASSERT_TRUE(odluke()->Locate("OPP_POTBROJ", "R-1", {}));
    WhenModal<TPregledPomociForm> korak([](TPregledPomociForm *d) {
        EXPECT_EQ(d->Caption(), String("Pregled odobrenja za novčane pomoći"));
        EXPECT_FALSE(d->Izvor->Enabled());
        EXPECT_FALSE(d->DBGrid1->Enabled());
        TFilterPoPolju &filter = d->Filter();
        filter.cmboPolje->SetItemIndex(filter.cmboPolje->Items()->IndexOf("Broj potvrde"));
        filter.cmboPolje->OnChange(filter.cmboPolje);
        filter.editVrijednost->SetText("r-2");
        d->Button2->Click();
        EXPECT_FALSE(d->Izvor->Enabled()) << "the filter is off";
        filter.spbtnFilter->SetDown(true);
        d->Button2->Click();
        EXPECT_TRUE(d->Izvor->Enabled());
        EXPECT_EQ(d->Upit->RecordCount(), 1);
        EXPECT_EQ(d->Upit->FieldByName("osig_prezime")->AsString(), "Hadžić");
        testkit::screenshot(d, "pregled-novcanih-pomoci");
        d->btnOK->Click();
    });
    f->SpdBtnBrowse->Click();
    EXPECT_EQ(odluke()->FieldByName("OPP_POTBROJ")->AsString(), "R-2");
}

}  // namespace
