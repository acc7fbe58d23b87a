// The statement data module over the fixture's statements of March 2004 (fixture.sql): the
// browses of statement items by kind of client and of contribution payments, the names and
// accounts of clients, and the sums of a statement.

#include "prozor.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "payers/DMZiroRacun.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"

#include <map>
#include <set>
#include <string>

using platioci::jedno;

namespace {

class IzvodiModul : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platioci::pripremi(); }

    // The fixture's items of the browse: kind, client and the client's name, one per item; the
    // filter a browse window left on the query is dropped.
    static std::multiset<std::string> stavke(TOCIQuery *pregled)
    {
        std::multiset<std::string> nadjene;
        pregled->Close();
        pregled->SetFiltered(false);
        pregled->Open();
        for (; !pregled->Eof(); pregled->Next())
            if (pregled->FieldByName("izv_id")->AsInteger() / 100 == 9908)
                nadjene.insert((pregled->FieldByName("Vrsta_dokumenta")->AsString() + " " +
                                pregled->FieldByName("Komitent")->AsString() + " " +
                                pregled->FieldByName("Zdr_ustanova")->AsString())
                                   .toUtf8());
        pregled->Close();
        return nadjene;
    }
};

// Each kind of client lists exactly the items typed in ("E…") and made from RAS files ("A…")
// of its kind, named from its own table; a person no one knows is listed with no name. The
// payments are the "AA" items only, with the municipality and the revenue kind after Dugovno.
TEST_F(IzvodiModul, EachBrowseListsTheItemsOfItsKind)
{
    const std::string zdru = jedno("select zdru_naziv from zdrustanove where zdru_id = '0650101'");
    const std::string ured = jedno("select orgjed_naziv from orgjedinice where orgjed_id = '10900'");
    const struct {
        TOCIQuery *pregled;
        std::multiset<std::string> stavke;
    } slucajevi[] = {
        {DMZrRacun->QueryPZRObveznici,
         {"AA 4299800000001 O'Neil Trade d.o.o.", "AA 4299800000001 O'Neil Trade d.o.o.", "AA 4299800000002 Obrt Oaza",
          "AA 4299800000002 Obrt Oaza", "EA 4299800000002 Obrt Oaza"}},
        {DMZrRacun->QueryPZRZdrustanova, {"AB 0650101 " + zdru, "EB 0650101 " + zdru}},
        {DMZrRacun->QueryPZROrgJedinice, {"AC 10900 " + ured, "EC 10900 " + ured}},
        {DMZrRacun->QueryPZROsiguranici,
         {"AD 9902000000001 Hodžić Amir", "ED 9902000000002 Hodžić Lejla", "ED 9999999999999 "}},
        {DMZrRacun->QueryPZRKomitent, {"AE K00001 Ortopedija Sarajevo d.o.o.", "EE K00002 Medicom d.o.o."}},
        {DMZrRacun->QueryPregUplDopr,
         {"AA 4299800000001 O'Neil Trade d.o.o.", "AA 4299800000001 O'Neil Trade d.o.o.", "AA 4299800000002 Obrt Oaza",
          "AA 4299800000002 Obrt Oaza"}},
    };
    std::multiset<std::string> sve;
    for (const auto &s : slucajevi) {
        EXPECT_EQ(stavke(s.pregled), s.stavke) << s.pregled->Name().toUtf8();
        if (s.pregled != DMZrRacun->QueryPregUplDopr)
            sve.insert(s.stavke.begin(), s.stavke.end());
    }
    EXPECT_EQ(stavke(DMFinance->QueryPregledZR), sve) << "every kind together";

    TOCIQuery *uplate = DMZrRacun->QueryPregUplDopr;
    uplate->Open();
    const int dugovno = uplate->FieldByName("Dugovno")->Index();
    EXPECT_EQ(uplate->FieldByName("OPCINE_OPC_ID")->Index(), dugovno + 1);
    EXPECT_EQ(uplate->FieldByName("VRSTEPRIHODA_PRV_ID")->Index(), dugovno + 2);
    uplate->Close();
}

// The look-ups of the statement windows, each by its parameter: a client's name by its kind, an
// inactive payer's too, the client's accounts and the fund's accounts of a unit.
TEST_F(IzvodiModul, LookUpsFindTheirRowByTheirParameter)
{
    const struct {
        TOCIQuery *upit;
        const char *parametar, *vrijednost, *polje;
        std::string ocekivano;
    } slucajevi[] = {
        {DMZrRacun->QueryObvIzvod, "parobvid", "4299800000002", "obv_naziv", "Obrt Oaza"},
        {DMZrRacun->QueryUstanove, "parUstanova", "0650101", "zdru_naziv",
         jedno("select zdru_naziv from zdrustanove where zdru_id = '0650101'")},
        {DMZrRacun->QueryOrgJedinice, "parOrgJed", "10900", "orgjed_naziv",
         jedno("select orgjed_naziv from orgjedinice where orgjed_id = '10900'")},
        {DMZrRacun->QueryOsiguranici, "parOsiguranik", "9902000000001", "osiguranik", "Hodžić Amir"},
        {DMZrRacun->QueryKomitenti, "parkomid", "K00002", "kom_opis", "Medicom d.o.o."},
        {DMZrRacun->QueryOpcinaIzvod, "parOPCINA", "077", "opc_naziv",
         jedno("select opc_naziv from opcine where opc_id = '077'")},
        {DMZrRacun->QueryBankaS, "banStav", "102", "ban_naziv", "Union banka d.d. Sarajevo"},
        {DMZrRacun->QueryTrRacObv, "obveznik", "4299000000003", "obvtr_racun", "1610000012345678"},
        {DMZrRacun->QueryTrobv, "obveznik", "4299000000004", "banke_ban_id", "102"},
        {DMZrRacun->QueryTrRacUstanove, "ustanova", "0650101", "zdrutr_racun",
         jedno("select min(zdrutr_racun) from zdrutransracuni where zdrustanove_zdru_id = '0650101'")},
        {DMZrRacun->QueryTrRacOrgjed, "OrgJedinica", "10900", "zavtr_racun", "1020500000098851"},
        {DMZrRacun->QueryTrRacKomit, "komitent", "K00001", "komtr_racun",
         jedno("select min(komtr_racun) from komtransracuni where komitenti_kom_id = 'K00001'")},
        {DMZrRacun->QueryUplatRacun, "orgjedinica", "10900", "zavtr_racun", "1020500000098851"},
        {DMZrRacun->QueryUplatRacun1, "orgjedinica", "10900", "zavtr_id", "8"},
    };
    for (const auto &s : slucajevi) {
        TOCIQuery *upit = s.upit;
        upit->Close();
        upit->ParamByName(s.parametar)->SetAsString(s.vrijednost);
        upit->Open();
        std::set<std::string> nadjeno;
        for (; !upit->Eof(); upit->Next())
            nadjeno.insert(upit->FieldByName(s.polje)->AsString().toUtf8());
        upit->Close();
        EXPECT_TRUE(nadjeno.count(s.ocekivano)) << upit->Name().toUtf8() << " " << s.ocekivano;
    }
}

// The kinds of typed-in items, named in the operator's language: 1 Croatian, any other Bosnian.
TEST_F(IzvodiModul, KindsOfTypedItemsInTheOperatorsLanguage)
{
    TOCIQuery *vrste = DMZrRacun->QueryVrstaProm;
    for (const auto &[jezik, kolona] : {std::pair{1, "dokv_naziv_h"}, std::pair{2, "dokv_naziv_b"}}) {
        vrste->Close();
        vrste->ParamByName("parJezik")->SetAsInteger(jezik);
        vrste->Open();
        std::map<std::string, std::string> nazivi;
        for (; !vrste->Eof(); vrste->Next())
            nazivi[vrste->FieldByName("dokv_id")->AsString().toUtf8()] =
                vrste->FieldByName("jezik")->AsString().toUtf8();
        vrste->Close();
        EXPECT_EQ(nazivi.size(), std::stoul(jedno("select count(*) from vrstedok where dokv_id like 'E%'")));
        EXPECT_EQ(nazivi["EC"], jedno(std::string("select ") + kolona + " from vrstedok where dokv_id = 'EC'"));
    }
}

// A statement's sums, as amounts in KM; a statement without items gives one row of empty sums,
// which read as 0.
TEST_F(IzvodiModul, SumsOfAStatementsItems)
{
    const auto zbir = [](TOCIQuery *upit, double izvod) {
        upit->Close();
        if (upit == DMZrRacun->QueryUkupno)
            upit->ParamByName("brIzvoda")->SetAsInteger(int(izvod));
        else
            upit->ParamByName("brIzvoda")->SetAsFloat(izvod);
        upit->Open();
        EXPECT_EQ(upit->RecordCount(), 1);
        TField *dugovno = upit->FieldByName("dugovno"), *potrazno = upit->FieldByName("potrazno");
        EXPECT_TRUE(static_cast<TFloatField *>(dugovno)->Currency());
        EXPECT_TRUE(static_cast<TFloatField *>(potrazno)->Currency());
        const std::string s = std::to_string(potrazno->AsFloat()) + " / " + std::to_string(dugovno->AsFloat()) +
                              (potrazno->IsNull() && dugovno->IsNull() ? " empty" : "");
        upit->Close();
        return s;
    };
    for (TOCIQuery *upit : {DMZrRacun->QueryUkupno, DMZrRacun->QueryUkupno1}) {
        EXPECT_EQ(zbir(upit, 990801), "100.000000 / 10.000000");
        EXPECT_EQ(zbir(upit, 990805), "0.000000 / 0.000000 empty");
    }

    TOCIQuery *saldo = DMZrRacun->QuerySaldoZR;
    saldo->Open();
    EXPECT_EQ(saldo->FieldByName("potrazno")->AsFloat(), std::stod(jedno("select sum(izv_iznospot) from izvod_head")));
    saldo->Close();
}

}  // namespace
