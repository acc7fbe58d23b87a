// The finance data module against the real schema: every data set opens, new rows take their
// defaults, the item data sets that commit after saving do and the others do not, fields accept
// what they should, the statement-items browse names each kind of party, and quick successive
// entry leaves no transaction open.
#include "findb.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "finance/PoslovniDokumenti.h"
#include "platform/core/datetime.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/testkit/fixedclock.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using findb::Trenutak;

class Modul : public ::testing::Test {
protected:
    // The rows stamped with the operator's name expect OPERATER, whichever test ran before.
    void SetUp() override
    {
        findb::spoji();
        KorisnickoIme = "OPERATER";
    }
    void TearDown() override
    {
        for (int i = 0; i < DMFinance->ComponentCount(); ++i)
            if (auto *upit = dynamic_cast<TOCIQuery *>(DMFinance->Components(i))) {
                upit->Cancel();
                upit->Close();
            }
        if (DataModule1->TMZozizoviv->InTransaction())
            DataModule1->TMZozizoviv->RollbackAll();
        DMFinance->StranaUpisa = -1;
    }

    static void otvori(TOCIQuery *upit, const char *parametar = nullptr, double vrijednost = 0)
    {
        upit->Close();
        if (parametar)
            upit->ParamByName(parametar)->SetAsFloat(vrijednost);
        upit->Open();
    }
};

TEST_F(Modul, EveryDataSetOpensOnTheSchema)
{
    int upita = 0;
    for (int i = 0; i < DMFinance->ComponentCount(); ++i) {
        auto *upit = dynamic_cast<TOCIQuery *>(DMFinance->Components(i));
        if (!upit)
            continue;
        SCOPED_TRACE(upit->Name().toUtf8());
        for (int p = 0; p < upit->Params().Count(); ++p)
            upit->Params()[p]->SetAsInteger(1);
        EXPECT_NO_THROW(upit->Open());
        upit->Close();
        ++upita;
    }
    EXPECT_EQ(upita, 43);
    // and every key sequence draws
    for (int i = 0; i < DMFinance->ComponentCount(); ++i)
        if (auto *sekvenca = dynamic_cast<TOCISequence *>(DMFinance->Components(i))) {
            SCOPED_TRACE(sekvenca->SequenceName.toUtf8());
            EXPECT_GT(sekvenca->GetNextValue(), 0);
        }
    // the browses are read-only and outside the shared transaction
    for (TOCIQuery *pregled : {DMFinance->QueryPregledZR, DMFinance->QueryPregledOpsPot})
        EXPECT_TRUE(pregled->ReadOnly());
    EXPECT_EQ(DMFinance->QueryNovcanePomoci->TransactionManager(), nullptr);
    EXPECT_EQ(DMFinance->QueryRecepti->TransactionManager(), DataModule1->TMZozizoviv);
}

TEST_F(Modul, NewRowsTakeTheirDefaults)
{
    testkit::FixedClock clock(Trenutak);
    findb::baza().rows("insert into developer.dokumenti (dok_id, vrstedok_dokv_id) values (8001, 'BA')");
    findb::baza().rows("insert into developer.ras_sporno_head (izv_broj, izv_id) values ('RAS0001', 8101)");
    otvori(DMFinance->QueryFaktApoteka);
    ASSERT_TRUE(DMFinance->QueryFaktApoteka->Locate("dok_id", 8001, {}));
    otvori(DMFinance->QueryIzvodHead);
    ASSERT_TRUE(DMFinance->QueryIzvodHead->Locate("izv_broj", "RAS0001", {}));
    // a statement made from a RAS file and one typed in, each selected for its items
    findb::baza().rows("insert into developer.izvod_head (izv_id, izv_broj, ras_izvod) values"
                       " (8102, 'BAN00101.ras', '1'), (8103, 'IZV-8103', '0')");
    otvori(DMFinance->QueryRasIzvod);
    ASSERT_TRUE(DMFinance->QueryRasIzvod->Locate("izv_id", 8102, {}));
    otvori(DMFinance->QueryPZrHead);
    ASSERT_TRUE(DMFinance->QueryPZrHead->Locate("izv_id", 8103, {}));

    const String sada = DateTimeToStr(Trenutak), danas = DateToStr(Trenutak);
    const struct {
        TOCIQuery *upit;
        std::map<std::string, String> polja;
    } cases[] = {
        // a prescription belongs to the pharmacy invoice selected and starts with quantity 1
        {DMFinance->QueryRecepti,
         {{"dokumenti_dok_id", "8001"}, {"rec_kol", "1"}, {"rec_status", "1"}, {"sysdatum", sada}}},
        {DMFinance->QueryPomagala, {{"ipom_status", "1"}, {"sysdatum", sada}}},
        {DMFinance->QueryRefUsluge, {{"upu_status", "1"}, {"korisnik", "OPERATER"}}},
        // a disputed payment starts in the country "070" at rate 1, under the header selected
        {DMFinance->QueryUplataDoprinosa,
         {{"drzave_drz_id", "070"}, {"stav_kurs", "1"}, {"izvod_head_izv_id", "8101"}, {"stav_iznosdug", "0"}}},
        // statement items belong to the statement selected and start at zero, not closed
        {DMFinance->QueryRasStavke,
         {{"izvod_head_izv_id", "8102"},
          {"stav_iznosdug", "0"},
          {"stav_iznospot", "0"},
          {"stav_zakljucen", "0"},
          {"korisnik", "OPERATER"},
          {"sysdatum", sada}}},
        {DMFinance->QueryPZrItem,
         {{"izvod_head_izv_id", "8103"},
          {"stav_iznosdug", "0"},
          {"stav_iznospot", "0"},
          {"stav_zakljucen", "0"},
          {"sysdatum", sada}}},
        {DMFinance->QueryPZrHead,
         {{"korisnici_kor_username", "OPERATER"},
          {"valute_val_id", "4"},
          {"orgjedinice_orgjed_id", "10902"},
          {"izv_zakljucen", "0"},
          {"izv_status", "1"}}},
        {DMFinance->QueryRasIzvod,
         {{"korisnici_kor_username", "OPERATER"},
          {"valute_val_id", "4"},
          {"kurs_kurs_id", "1"},
          {"orgjedinice_orgjed_id", "10902"},
          {"izv_likvidiran", "0"},
          {"izv_zakljucen", "0"},
          {"izv_status", "1"},
          {"sysdatum", sada}}},
        {DMFinance->QueryPotvrde, {{"pot_status", "1"}, {"atribut3", "NE"}}},
        // a certificate starts as a payer's until its window sets its own
        {DMFinance->QueryOpstePot, {{"opp_vrstakom", "0"}, {"opp_status", "1"}}},
        {DMFinance->QueryTrKomitenta, {{"komtr_vrsta", "0"}}},
        // clients and the chart of accounts are stamped with the day, the posting scheme with the time
        {DMFinance->QueryKomitent, {{"kom_status", "1"}, {"sysdatum", danas}}},
        {DMFinance->QueryKontSint, {{"kont_status", "1"}, {"sysdatum", danas}}},
        {DMFinance->QuerySpajKonta, {{"upa_upis", ""}, {"sysdatum", danas}}},
        {DMFinance->QueryAutoKnj, {{"sysdatum", sada}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.upit->Name().toUtf8());
        for (int p = 0; p < c.upit->Params().Count(); ++p)
            c.upit->Params()[p]->SetAsInteger(0);
        c.upit->Open();
        c.upit->Insert();
        for (const auto &[polje, vrijednost] : c.polja)
            EXPECT_EQ(c.upit->FieldByName(polje.c_str())->AsString(), vrijednost) << polje;
        c.upit->Cancel();
    }
    // the pairing window's chosen side
    for (int strana : {1, 0}) {
        DMFinance->StranaUpisa = strana;
        DMFinance->QuerySpajKonta->Insert();
        EXPECT_EQ(DMFinance->QuerySpajKonta->FieldByName("upa_upis")->AsInteger(), strana);
        DMFinance->QuerySpajKonta->Cancel();
    }
}

// Referral items of an institution in the canton commit as they are saved; those of another
// canton stay in the caller's transaction.
TEST_F(Modul, ReferralItemsOfTheCantonCommitAfterSaving)
{
    findb::baza().rows("insert into developer.dokumenti (dok_id, vrstedok_dokv_id) values (8201, 'BB')");
    const struct {
        TOCIQuery *upit;
        int kljuc;
        bool potvrdjeno;
    } cases[] = {{DMFinance->QueryUputnice, 82011, true}, {DMFinance->QueryUput1, 82012, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.upit->Name().toUtf8());
        otvori(c.upit, "dok", 8201);
        DataModule1->TMZozizoviv->StartTransaction();
        c.upit->Insert();
        c.upit->FieldByName("upu_id")->SetAsInteger(c.kljuc);
        c.upit->FieldByName("dokumenti_dok_id")->SetAsInteger(8201);
        c.upit->Post();
        EXPECT_EQ(DataModule1->TMZozizoviv->InTransaction(), !c.potvrdjeno);
        EXPECT_EQ(
            findb::vrijednost("select count(*) from developer.uputnice where upu_id = " + std::to_string(c.kljuc)),
            c.potvrdjeno ? "1" : "0");
    }
}

TEST_F(Modul, FieldsAcceptWhatTheyShouldAndShowAmountsInKM)
{
    DMFinance->DMFinanceCreate(DMFinance);
    FormatSettings().CurrencyString = "$";
    otvori(DMFinance->QueryInoUputnice, "dok", 0);
    otvori(DMFinance->QueryTrKomitenta);
    otvori(DMFinance->QueryRecepti, "dokument", 0);
    const struct {
        TField *polje;
        const char *prima, *odbija;
    } cases[] = {
        {DMFinance->QueryInoUputnice->FieldByName("upu_iznosdev"), ",0123456789", ".-aE "},
        {DMFinance->QueryInoUputnice->FieldByName("upu_kol"), ",5", ".x"},
        {DMFinance->QueryTrKomitenta->FieldByName("KOMTR_RACUN"), "0123456789", ",.-a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.polje->FieldName().toUtf8());
        for (const char *znak = c.prima; *znak; ++znak)
            EXPECT_TRUE(c.polje->IsValidChar(char16_t(*znak))) << *znak;
        for (const char *znak = c.odbija; *znak; ++znak)
            EXPECT_FALSE(c.polje->IsValidChar(char16_t(*znak))) << *znak;
    }
    EXPECT_EQ(FormatSettings().CurrencyString, String("KM"));
    EXPECT_TRUE(static_cast<TFloatField *>(DMFinance->QueryRecepti->FieldByName("rec_cijena"))->Currency());
    EXPECT_FALSE(static_cast<TFloatField *>(DMFinance->QueryInoUputnice->FieldByName("upu_iznosdev"))->Currency());
}

// Items saved by quick successive entry are committed at once, and so is the next one: no
// transaction stays open on the shared connection.
TEST_F(Modul, QuickEntryLeavesNoTransactionOpen)
{
    findb::baza().rows("insert into developer.dokumenti (dok_id, vrstedok_dokv_id) values (8301, 'BD')");
    TOCIQuery *stavke = DMFinance->QueryUput1;
    otvori(stavke, "dok", 8301);
    DataModule1->TMZozizoviv->StartTransaction();
    for (int i = 0; i < 2; ++i) {
        stavke->Insert();
        stavke->FieldByName("upu_placazavod")->SetAsFloat(10.5);
        SnimiNovuStavku(stavke, "upu_id", DMFinance->Sequputnice, 8301);
        EXPECT_FALSE(DataModule1->TMZozizoviv->InTransaction());
        EXPECT_EQ(findb::vrijednost("select count(*) || ' ' || sum(upu_placazavod) from developer.uputnice "
                                    "where dokumenti_dok_id = 8301"),
                  i == 0 ? "1 10.50" : "2 21.00");
    }
    EXPECT_NE(DMFinance->Sequputnice->GetNextValue(), stavke->FieldByName("upu_id")->AsFloat());
}

// Each kind of statement item names its party from its own table; an unknown party leaves the
// name empty and the item listed.
TEST_F(Modul, TheStatementBrowseNamesEveryKindOfParty)
{
    findb::baza().rows(R"(
        insert into developer.izvod_head (izv_id, izv_broj, izv_izvoddatum, ras_izvod) values (8401, '17', '2024-05-02', '0');
        insert into developer.izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_iznospot)
        values (84011, 8401, 'EB', '0691201', 10), (84012, 8401, 'AC', '10902', 20),
               (84013, 8401, 'ED', '1505980170011', 30), (84014, 8401, 'EE', 'K0001', 40),
               (84015, 8401, 'EE', 'NEMA', 50);)");
    TOCIQuery *pregled = DMFinance->QueryPregledZR;
    pregled->Open();
    std::map<double, std::string> nazivi;
    for (; !pregled->Eof(); pregled->Next())
        if (pregled->FieldByName("izv_id")->AsInteger() == 8401)
            nazivi[pregled->FieldByName("Potrazno")->AsFloat()] =
                (pregled->FieldByName("Vrsta_dokumenta")->AsString() + " " +
                 pregled->FieldByName("Zdr_ustanova")->AsString())
                    .toUtf8();
    EXPECT_EQ(nazivi, (std::map<double, std::string>{{10, "EB Poliklinika Novi Grad"},
                                                     {20, "AC Područni ured Novi Grad"},
                                                     {30, "ED Hadžić Emir"},
                                                     {40, "EE Ortoped d.o.o."},
                                                     {50, "EE "}}));
    EXPECT_TRUE(static_cast<TFloatField *>(pregled->FieldByName("Dugovno"))->Currency());
}

TEST(NazivFokusiranogPolja, TheLastLabelOfTheFocusedControl)
{
    testkit::uiApplication();
    auto *forma = Construct<TForm>(Application);
    auto polje = [forma] {
        auto *edit = new TEdit(forma);
        edit->SetParent(forma);
        return edit;
    };
    auto labela = [forma](const char *natpis, TEdit *polje) {
        auto *l = new TLabel(forma);
        l->SetParent(forma);
        l->SetCaption(natpis);
        l->SetFocusControl(polje);
    };
    TEdit *kolicina = polje(), *iznos = polje();
    labela("Količina", kolicina);
    labela("Iznos (dev)", iznos);
    labela("Iznos", iznos);
    String naziv = "staro";
    NazivFokusiranogPolja(forma, naziv);
    EXPECT_EQ(naziv, String());  // nothing has the focus yet

    forma->Show();
    for (auto [fokus, ocekivano] : {std::pair{kolicina, "KOLIČINA"}, std::pair{iznos, "IZNOS"}}) {
        fokus->SetFocus();
        testkit::pump();
        NazivFokusiranogPolja(forma, naziv);
        EXPECT_EQ(naziv, String(ocekivano));
    }
    delete forma;
}

}  // namespace
