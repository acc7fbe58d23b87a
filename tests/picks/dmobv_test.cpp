// The payer data module against the schema and the demo data: the lists, counts and sums the
// payer windows read, the statements that end and start the registrations of a payer's insured
// (run inside the module's transaction and rolled back), a new payer's defaults, and the
// messages of a refused delete.
#include "picksdb.h"

#include "codelists/DMObv.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using picksdb::Kafana;
using picksdb::Pekara;

using Strings = std::vector<std::string>;

const char *const Platisa = "4200100791937";  // pays 165,00 a month

class DMObvTest : public ::testing::Test {
protected:
    void SetUp() override { picksdb::spoji(); }
    void TearDown() override
    {
        for (TOCIQuery *q : {DMObv->ObvezniciQuery, DMObv->TransRacunQuery}) {
            q->Cancel();
            q->Close();
        }
        if (DMObv->TMObveznici->InTransaction())
            DMObv->TMObveznici->Rollback();
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }

    testkit::DialogScript dialogs_;
};

using Vezanje = std::function<void(TOCIQuery *)>;

Vezanje tekst(std::map<std::string, std::string> values)
{
    return [values](TOCIQuery *q) {
        for (const auto &[name, value] : values)
            q->ParamByName(name.c_str())->SetAsString(String(value.c_str()));
    };
}

void otvori(TOCIQuery *q, const Vezanje &vezi)
{
    q->Close();
    vezi(q);
    q->Open();
}

Strings stupac(TOCIQuery *q, const char *field)
{
    Strings values;
    for (q->First(); !q->Eof(); q->Next())
        values.push_back(q->FieldByName(field)->AsString().toUtf8());
    return values;
}

String prvi(TOCIQuery *q, const char *field, const Vezanje &vezi)
{
    otvori(q, vezi);
    const String value = q->FieldByName(field)->AsString();
    q->Close();
    return value;
}

int broj(const std::string &sql) { return std::stoi(picksdb::baza().value(sql)); }

TEST_F(DMObvTest, ListsAndCountsOfThePayers)
{
    const int svi = broj("select count(*) from developer.obveznici");
    const int ios = broj("select count(*) from developer.obveznici where vrsteobv_vob_id = 'IOS'");
    const int aktivni = broj("select count(*) from developer.obveznici where obv_status = '1'");
    const auto redova = [](TOCIQuery *q, const Vezanje &vezi) {
        otvori(q, vezi);
        int n = 0;
        for (q->First(); !q->Eof(); q->Next())
            ++n;
        q->Close();
        return n;
    };
    const Vezanje bez = [](TOCIQuery *) {};
    EXPECT_EQ(redova(DMObv->ObvezniciQuery, bez), svi - ios);
    EXPECT_EQ(redova(DMObv->ZaPregledObvQuery, bez), svi - ios);
    EXPECT_EQ(redova(DMObv->MBQuery, bez), svi - ios);
    EXPECT_EQ(prvi(DMObv->BrojSlogovaZaPregledObveznika, "brojslogova", bez), IntToStr(svi));  // IOS too
    EXPECT_EQ(redova(DMObv->ZaPregledKrankKasa, tekst({{"parVOBID", "IOS"}})), ios);
    EXPECT_EQ(prvi(DMObv->BrojSlogovaZaPregledKrankKasa, "brojslogova", tekst({{"parVOBID", "IOS"}})), IntToStr(ios));
    EXPECT_EQ(prvi(DMObv->ObvPoMBQuery, "OBV_SKRN", tekst({{"parOBVID", "DE0000000001"}})), String("AOK BAYERN"));

    otvori(DMObv->NadjiPrvogObveznika, tekst({{"parPOCETAK", "42990"}}));
    EXPECT_EQ(stupac(DMObv->NadjiPrvogObveznika, "OBV_ID"), Strings{Kafana});
    otvori(DMObv->NadjiPrvogObveznika, tekst({{"parPOCETAK", "DE"}}));
    EXPECT_TRUE(DMObv->NadjiPrvogObveznika->IsEmpty());  // no foreign institution
    DMObv->NadjiPrvogObveznika->Close();

    // The module's search compares as typed; a null parameter switches its condition off.
    const struct {
        std::map<std::string, std::string> values;
        int rows;
    } searches[] = {
        {{}, aktivni},
        {{{"obvnaziv", "Kafana"}}, 1},
        {{{"obvnaziv", "kafana"}}, 0},
        {{{"obvid", "4299"}, {"obvzip", "71000"}, {"obvopcid", "065"}, {"obvdrzava", "070"}}, 1},
        {{{"obvulicaibr", "Baščaršija"}, {"obvdjelatnost", "10710"}, {"obvvobid", "PR"}, {"obvorgjed", "109"}}, 1},
        {{{"obvrb", "9901RB"}, {"obvdrzava", "191"}}, 0},
    };
    for (const auto &s : searches) {
        std::map<std::string, std::string> all = {
            {"obvid", ""},       {"obvrb", ""},  {"obvnaziv", ""}, {"obvorgjed", ""}, {"obvvobid", ""},
            {"obvulicaibr", ""}, {"obvzip", ""}, {"obvopcid", ""}, {"obvdrzava", ""}, {"obvdjelatnost", ""}};
        for (const auto &[k, v] : s.values)
            all[k] = v;
        EXPECT_EQ(redova(DMObv->SearchQuery, tekst(all)), s.rows) << s.values.size();
        EXPECT_EQ(prvi(DMObv->BrojSlogovaZaSearchQuery, "brojslogova", tekst(all)), IntToStr(s.rows));
    }
}

TEST_F(DMObvTest, PeriodsAccountsAndJournal)
{
    otvori(DMObv->AktivnoTrajObvQuery, tekst({{"parOBVID", Pekara}}));
    EXPECT_EQ(stupac(DMObv->AktivnoTrajObvQuery, "TRA_OBV_KRAJDATUM"), Strings{""});
    DMObv->AktivnoTrajObvQuery->Close();
    const std::string zatvoren = picksdb::baza().value(
        "select min(obveznici_obv_id) from developer.trajanja_obveznika where tra_obv_krajdatum is not null");
    otvori(DMObv->AktivnoTrajObvQuery, tekst({{"parOBVID", zatvoren}}));
    EXPECT_TRUE(DMObv->AktivnoTrajObvQuery->IsEmpty());
    DMObv->AktivnoTrajObvQuery->Close();
    EXPECT_EQ(prvi(DMObv->ZadnjaPrijavaObveznika, "TRA_OBV_KRAJDATUM", tekst({{"parOBVID", zatvoren}})),
              DateToStr(EncodeDate(2023, 6, 30)));
    EXPECT_EQ(prvi(DMObv->SvaTrajObveznikaQuery, "OBVEZNICI_OBV_ID", tekst({{"parOBVID", Pekara}})), String(Pekara));
    EXPECT_EQ(prvi(DMObv->SvePrijaveObveznika, "OBVEZNICI_OBV_ID", tekst({{"parOBVID", "420000000099"}})),
              String(Pekara));
    EXPECT_EQ(prvi(DMObv->ZadnjaPromjena, "sljedeci", [](TOCIQuery *) {}),
              String(picksdb::baza().value("select max(tra_obv_id) + 1 from developer.trajanja_obveznika").c_str()));

    const auto racun =
        picksdb::baza().rows("select r.obvtr_racun || '  (' || b.ban_naziv || ')' from developer.obvtransracuni r "
                             "join developer.banke b on b.ban_id = r.banke_ban_id "
                             "where r.obveznici_obv_id = '4200100791937'");
    EXPECT_EQ(prvi(DMObv->TrRacunObvQuery, "NAZIV", tekst({{"parOBVID", Platisa}})), String(racun.at(0).at(0).c_str()));
    EXPECT_EQ(prvi(DMObv->BrojSlogovaTrRacun, "brojslogova", [](TOCIQuery *) {}),
              String(picksdb::baza().value("select count(*) from developer.obvtransracuni").c_str()));

    TOCIQuery *accounts = DMObv->TransRacunQuery;
    accounts->Open();
    EXPECT_FALSE(accounts->FieldByName("OBVTR_RACUN")->IsValidChar(u'A'));
    EXPECT_TRUE(accounts->FieldByName("OBVTR_RACUN")->IsValidChar(u'7'));
    accounts->Insert();
    EXPECT_EQ(accounts->FieldByName("OBVTR_VRSTA")->AsString(), String("0"));
    accounts->Cancel();

    EXPECT_EQ(prvi(DMObv->PromjenePodatakaObveznika, "obv_opispromjene", tekst({{"parOBVID", Pekara}})),
              String("PRIJAVA OBVEZNIKA :"));  // trailing blanks trimmed
    otvori(DMObv->StariMBObveznikaQuery, tekst({{"parOBVID", Pekara}}));
    EXPECT_TRUE(DMObv->StariMBObveznikaQuery->IsEmpty());
    DMObv->StariMBObveznikaQuery->Close();
    DMObv->ObvezniciPromjene->Open();
    EXPECT_FALSE(DMObv->ObvezniciPromjene->IsEmpty());
    DMObv->ObvezniciPromjene->Close();
}

TEST_F(DMObvTest, InsuredOfAPayer)
{
    const auto lista = [](TOCIQuery *q, const char *obveznik) {
        otvori(q, [obveznik](TOCIQuery *p) {
            p->ParamByName("parJEZIK")->SetAsInteger(1);
            p->ParamByName("parOBVID")->SetAsString(obveznik);
        });
        Strings ids = stupac(q, "OSIG_ID");
        return ids;
    };
    EXPECT_EQ(lista(DMObv->OsiguranaLicaObveznikaAktivna, Pekara),
              (Strings{"0101985170009", "0404988175008", "9901000000001"}));
    TOCIQuery *aktivna = DMObv->OsiguranaLicaObveznikaAktivna;
    aktivna->First();
    EXPECT_EQ(aktivna->FieldByName("punoime")->AsString(), String("Lipović Kemal"));
    EXPECT_EQ(aktivna->FieldByName("ukupan_broj")->AsInteger(), 7);  // every row of the payer
    EXPECT_EQ(aktivna->FieldByName("korisnik_prijava")->AsString(), String("OPERATER"));
    aktivna->Close();
    EXPECT_EQ(lista(DMObv->OsiguranaLicaObveznikaNeaktivna, Pekara), (Strings{"0303979170009", "9901000000003"}));
    DMObv->OsiguranaLicaObveznikaNeaktivna->Close();
    EXPECT_EQ(lista(DMObv->OsigLicaObveznikaUnaprPrijav, Pekara), Strings{});
    EXPECT_EQ(lista(DMObv->OsigLicaObveznikaUnaprPrijav, Kafana), Strings{"9901000000007"});
    DMObv->OsigLicaObveznikaUnaprPrijav->Close();

    EXPECT_EQ(prvi(DMObv->BrojPrijavljenihOsiguranikaQuery, "brojosiguranika", tekst({{"parOBVID", Pekara}})),
              String("3"));
    EXPECT_EQ(prvi(DMObv->BrojPrijavljenihOsiguranikaQuery, "brojosiguranika", tekst({{"parOBVID", Kafana}})),
              String("0"));
    otvori(DMObv->BrojOsiguranika, tekst({{"parOBVID", Pekara}}));
    EXPECT_EQ(DMObv->BrojOsiguranika->FieldByName("brojosiguranika")->AsInteger(), 3);
    EXPECT_EQ(DMObv->BrojOsiguranika->FieldByName("brojosiguranika")->Alignment(), taCenter);
    DMObv->BrojOsiguranika->Close();
    EXPECT_EQ(prvi(DMObv->Ukupan_broj_osig, "ukupanbroj", tekst({{"parOBVID", "420000000099"}})), String("3"));
    EXPECT_EQ(prvi(DMObv->Ukupan_broj_zaposlenih, "ukupanbrojzap", tekst({{"parOBVID", Pekara}})), String("3"));
    // January 2026: the holder who left on 10 January counts, the one who came in February not.
    EXPECT_EQ(prvi(DMObv->BrojPrijavljenihOsiguranikaUPeriodu, "brojosiguranika",
                   [](TOCIQuery *q) {
                       q->ParamByName("parOBVID")->SetAsString(Pekara);
                       q->ParamByName("datumod")->SetAsDateTime(EncodeDate(2026, 1, 1));
                       q->ParamByName("datumdo")->SetAsDateTime(EncodeDate(2026, 1, 31));
                   }),
              String("3"));
}

TEST_F(DMObvTest, PaymentsOfAPayer)
{
    otvori(DMObv->UplateDoprinosaObveznika, tekst({{"OBVID", Platisa}}));
    TOCIQuery *uplate = DMObv->UplateDoprinosaObveznika;
    EXPECT_EQ(FormatSettings().CurrencyString, String("KM"));
    auto *iznos = dynamic_cast<TFloatField *>(uplate->FieldByName("iznos"));
    ASSERT_NE(iznos, nullptr);
    EXPECT_TRUE(iznos->Currency());
    const Strings periods = stupac(uplate, "stav_periodod");
    EXPECT_EQ(periods.front(), DateToStr(EncodeDate(2026, 9, 1)).toUtf8());  // the newest period first
    EXPECT_EQ(periods.back(), DateToStr(EncodeDate(2025, 12, 1)).toUtf8());
    uplate->Close();
    otvori(DMObv->UplateDoprinosaObveznika1, tekst({{"OBVID", Pekara}}));
    DMObv->UplateDoprinosaObveznika1->Close();

    const String zadnji =
        prvi(DMObv->DatumZadnjeUplateDoprinosaQuery, "zadnjidatumuplate", tekst({{"OBVID", Platisa}}));
    EXPECT_EQ(zadnji, DateToStr(EncodeDate(2026, 10, 15)));
    const Vezanje naDan = [](TOCIQuery *q) {
        q->ParamByName("OBVID")->SetAsString(Platisa);
        q->ParamByName("PARDATUM")->SetAsDateTime(EncodeDate(2026, 10, 15));
    };
    EXPECT_EQ(prvi(DMObv->IznosZadnjeUplateQuery, "iznoszadnjeuplate", naDan), String("165,00"));
    EXPECT_EQ(prvi(DMObv->PeriodZadnjeUplateQuery, "periodod", naDan), DateToStr(EncodeDate(2026, 9, 1)));
    EXPECT_EQ(prvi(DMObv->UplateUPeriodu, "iznosuplate",
                   [](TOCIQuery *q) {
                       q->ParamByName("parOBVID")->SetAsString(Platisa);
                       q->ParamByName("datumod")->SetAsDateTime(EncodeDate(2026, 1, 1));
                       q->ParamByName("datumdo")->SetAsDateTime(EncodeDate(2026, 12, 31));
                   }),
              String("1320"));
}

int izvrsi(TOCIQuery *statement, const Vezanje &vezi)
{
    vezi(statement);
    statement->ExecSQL();
    return statement->RowsProcessed();
}

TEST_F(DMObvTest, StatementsOnAPayersInsuredJoinTheModulesTransaction)
{
    const TDateTime danas = Date();
    DMObv->TMObveznici->StartTransaction();
    // Deregistration ends every row in force: three holders and two members.
    EXPECT_EQ(izvrsi(DMObv->OdjaviOsiguranikeZaObveznika,
                     [danas](TOCIQuery *q) {
                         q->ParamByName("kraj")->SetAsDateTime(danas);
                         q->ParamByName("odjavadatum")->SetAsDateTime(danas);
                         q->ParamByName("korisnik")->SetAsString("OPERATER");
                         q->ParamByName("datumpromjene")->SetAsDateTime(Now());
                         q->ParamByName("parobvid")->SetAsString(Pekara);
                     }),
              5);
    EXPECT_EQ(prvi(DMObv->BrojPrijavljenihOsiguranikaQuery, "brojosiguranika", tekst({{"parOBVID", Pekara}})),
              String("0"));
    otvori(DMObv->OdjavljeniOsiguraniciObveznika, [danas](TOCIQuery *q) {
        q->ParamByName("kraj")->SetAsDateTime(danas);
        q->ParamByName("odjavadatum")->SetAsDateTime(danas);
        q->ParamByName("obveznik")->SetAsString(Pekara);
    });
    EXPECT_EQ(stupac(DMObv->OdjavljeniOsiguraniciObveznika, "OSIG_ID"),
              (Strings{"0101985170009", "0404988175008", "9901000000001"}));
    DMObv->OdjavljeniOsiguraniciObveznika->Close();
    otvori(DMObv->ClanoviPorodice, [danas](TOCIQuery *q) {
        q->ParamByName("parnosiocosig")->SetAsString("9901000000001");
        q->ParamByName("parobvid")->SetAsString(Pekara);
        q->ParamByName("krajosig")->SetAsDateTime(danas);
        q->ParamByName("odjavadatum")->SetAsDateTime(danas);
    });
    EXPECT_EQ(stupac(DMObv->ClanoviPorodice, "OSIGURANICI_OSIG_LICE"), Strings{"9901000000002"});
    DMObv->ClanoviPorodice->Close();

    // Registering one anew with the next payer.
    EXPECT_EQ(izvrsi(DMObv->PrijaviOsiguranika,
                     [danas](TOCIQuery *q) {
                         q->ParamByName("parobvid")->SetAsString(Kafana);
                         q->ParamByName("parosigid")->SetAsString("9901000000001");
                         q->ParamByName("prijavadatum")->SetAsDateTime(danas);
                         q->ParamByName("pocosigdatum")->SetAsDateTime(danas - 1);
                         q->ParamByName("org_jed")->SetAsString("10900");
                         q->ParamByName("brojprijave")->SetAsString("P-1");
                         q->ParamByName("parnosiocosig")->SetAsString("9901000000001");
                         q->ParamByName("parsroid")->Clear();
                         q->ParamByName("parstaosigid")->SetAsInteger(1);
                         q->ParamByName("brojradsati")->SetAsInteger(40);
                         q->ParamByName("parosnid")->SetAsString("A");
                         q->ParamByName("korisnik_prijavio")->SetAsString("OPERATER");
                         q->ParamByName("trebapotvrdu")->SetAsString("NE");
                         q->ParamByName("datum")->SetAsDateTime(Now());
                     }),
              1);
    EXPECT_EQ(prvi(DMObv->BrojPrijavljenihOsiguranikaQuery, "brojosiguranika", tekst({{"parOBVID", Kafana}})),
              String("1"));
    EXPECT_EQ(izvrsi(DMObv->PromjeniBrojRadnihSati,
                     [](TOCIQuery *q) {
                         q->ParamByName("brsati")->SetAsFloat(37.5);
                         q->ParamByName("obveznik")->SetAsString(Kafana);
                     }),
              1);
    EXPECT_EQ(izvrsi(DMObv->PostaviStatusObveznika, tekst({{"status", "0"}, {"obveznik", Kafana}})), 1);
    EXPECT_EQ(izvrsi(DMObv->PostaviImaPromjeneStatus, tekst({{"imapromjene", "1"}, {"obveznik", Kafana}})), 1);
    EXPECT_EQ(izvrsi(DMObv->UpdateMZZOStatus, tekst({{"mzzo", "1"}, {"obvid", Kafana}})), 1);
    EXPECT_EQ(prvi(DMObv->ObvPoMBQuery, "OBV_STATUS", tekst({{"parOBVID", Kafana}})), String("0"));
    DMObv->TMObveznici->Rollback();

    EXPECT_EQ(picksdb::baza().value("select obv_status || obv_imapromjene || obv_mzzo from developer.obveznici "
                                    "where obv_id = '4299010000001'"),
              "100");
    EXPECT_EQ(broj("select count(*) from developer.trajanje_osiguranja where obveznici_obv_id = '4200000000999' "
                   "and tra_osig_krajosigdatum is null"),
              5);
}

TEST_F(DMObvTest, NewPayerDefaultsPostLogAndRefusedDeletes)
{
    TOCIQuery *payers = DMObv->ObvezniciQuery;
    payers->Open();
    EXPECT_EQ(payers->FieldByName("ZIP_ZIP_ID")->Alignment(), taLeftJustify);
    payers->Insert();
    const std::map<std::string, String> defaults = {{"ORGJEDINICE_ORGJED_ID", "10900"},
                                                    {"DRZAVE_DRZ_ID", "070"},
                                                    {"OBV_IMAPROMJENE", "0"},
                                                    {"OBV_STATUS", "1"},
                                                    {"OBV_MZZO", "0"}};
    for (const auto &[field, value] : defaults)
        EXPECT_EQ(payers->FieldByName(field.c_str())->AsString(), value) << field;

    // A duplicate number: logged, and the error goes on to the window.
    payers->FieldByName("OBV_ID")->SetAsString(Kafana);
    EXPECT_THROW(payers->Post(), EOCINativeError);
    payers->Cancel();
    std::string log = picksdb::tekstLoga();
    EXPECT_NE(log.find("Unit: DMObveznici, Procedura: ObvezniciQueryPostError"), std::string::npos);
    EXPECT_NE(log.find("PODACI: DataSet = ObvezniciQuery"), std::string::npos);

    // A posted change is logged, not committed: the window commits.
    DMObv->TMObveznici->StartTransaction();
    ASSERT_TRUE(payers->Locate("OBV_ID", Kafana, {}));
    payers->Edit();
    payers->FieldByName("OBV_SKRN")->SetAsString("KAFANA");
    payers->Post();
    EXPECT_NE(picksdb::tekstLoga().find("OBV_SKRN=KAFANA"), std::string::npos);
    DMObv->TMObveznici->Rollback();
    EXPECT_EQ(picksdb::baza().value("select obv_skrn from developer.obveznici where obv_id = '4299010000001'"),
              "D'ORO");

    // A delete that the database refuses says why, and the payer stays. The operators have no
    // right to delete payers; with it, the payer's registrations still hold it.
    const struct {
        const char *grant;
        const char *message;
    } cases[] = {
        {nullptr, "Brisanje podatka nije moguće izvršiti, jer nemate dovoljno prava za to."},
        {"grant delete on developer.obveznici to \"OPERATER\"",
         "Brisanje podatka nije moguće izvršiti, jer u drugim tabelama\npostoje slogovi  sa referencom na ovaj podatak."},
    };
    for (const auto &c : cases) {
        if (c.grant)
            picksdb::baza().rows(c.grant);
        dialogs_.answer(mrOk);
        const size_t before = dialogs_.requests().size();
        ASSERT_TRUE(payers->Locate("OBV_ID", Pekara, {}));
        EXPECT_THROW(payers->Delete(), EAbort);
        ASSERT_EQ(dialogs_.requests().size(), before + 1);
        EXPECT_EQ(dialogs_.requests().back().text, String(c.message));
        EXPECT_EQ(dialogs_.requests().back().type, mtError);
        EXPECT_EQ(payers->FieldByName("OBV_ID")->AsString(), String(Pekara));
        EXPECT_EQ(broj("select count(*) from developer.obveznici where obv_id = '4200000000999'"), 1);
    }
    picksdb::baza().rows("revoke delete on developer.obveznici from \"OPERATER\"");
    EXPECT_NE(picksdb::tekstLoga().find("Procedura: ObvezniciQueryDeleteError"), std::string::npos);
}

}  // namespace
