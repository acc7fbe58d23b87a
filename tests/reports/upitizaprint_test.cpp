// The agreement forms' print queries over upitizaprint.sql, opened through the client library as
// the print windows open them: every query's columns and rows, the holder alone and the holder
// with members, the order of entry, the bases that cross countries, and the values the forms
// print that are computed in the query.
#include "../programdb/programdb.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"
#include "reports/UpitiZaPrint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The payer bound in every query that `otvori` runs, whatever the country.
const char *const Obveznik = "4209300000001";
const char *const Zoran = "9311200000000";  // German basis, his wife Dina on "ZC"
const char *const Nedim = "9312100000000";  // Croatian, no postal place, no carrier on his deregistration

// The fixture's persons: country kk (1 Croatia ... 10 Turkey), 1 the lone holder, 2 the family
// holder, 3 to 5 his members Ana, Berin and Cvijeta.
std::string osoba(int kk, int n)
{
    // Thirteen digits: 93, the country in two digits, the person in one and eight zeros, so
    // osoba(1, 2) is 9301200000000 and osoba(10, 1) is 9310100000000. Zoran and Nedim have 11 and
    // 12 in the country's place, beyond the ten countries, so their keys never meet one made here.
    return "93" + std::string(kk < 10 ? "0" : "") + std::to_string(kk) + std::to_string(n) + "00000000";
}

void spoji()
{
    // The rows are loaded once per process. `otvori` calls this each time, so any test can run
    // alone or first.
    static const bool spojeno = [] {
        testkit::execSql(programdb::spoji("reports"), programdb::izvornaDatoteka("tests/reports/upitizaprint.sql"));
        return true;
    }();
    (void)spojeno;
}

std::string velika(std::string s)
{
    // The unsigned parameter matters: toupper is undefined for the negative values that bytes
    // above 127 would have as a signed char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// A query's whole result copied out as text, so it stays usable after the query object is gone.
// Two columns of one name would share an entry in a row's map, while `kolone` would list both.
struct TRezultat {
    Strings kolone;                                          // in upper case, in select order
    std::vector<std::map<std::string, std::string>> redovi;  // column -> value as text

    // "holder/member's given name" of each row, in the query's order.
    Strings osobe() const
    {
        Strings s;
        // A lone holder has no member's name, so his row ends at the slash: "9301100000000/".
        for (const auto &r : redovi)
            s.push_back(r.at("NOSIOC") + "/" + r.at("CLAN_IME"));
        return s;
    }
};

// Queries 3 and 4 are the deregistrations and 1, 3 and 6 take a single holder. It follows that 5
// is a registration for all holders and 6 one for a single holder. These two decide which
// parameters are bound and which columns are expected.
bool jePrijava(int broj) { return broj != 3 && broj != 4; }
bool jePojedinacna(int broj) { return broj == 1 || broj == 3 || broj == 6; }

// Query `broj` of the country bound as the window binds it: the payer, the fixture's date and,
// for one holder's form, the holder.
TRezultat otvori(TClanica clanica, int broj, const std::string &nosilac = "")
{
    spoji();
    std::unique_ptr<TOCIQuery> q(NoviUpitZaPrint(nullptr, clanica, broj));
    q->ParamByName("paramOBVEZNIK")->SetAsString(Obveznik);
    if (jePrijava(broj))
        q->ParamByName("paramPRIJAVA")->SetAsDateTime(EncodeDate(2026, 3, 2));
    else
        q->ParamByName("paramODJAVA")->SetAsDateTime(EncodeDate(2026, 9, 30));
    // For the queries of all holders `nosilac` is ignored, so a caller may pass one to any query.
    if (jePojedinacna(broj))
        q->ParamByName("paramNOSIOC")->SetAsString(String(nosilac));
    q->Open();
    TRezultat r;
    for (int i = 0; i < q->FieldCount(); ++i)
        r.kolone.push_back(velika(q->Fields(i)->FieldName().toUtf8()));
    for (q->First(); !q->Eof(); q->Next()) {
        std::map<std::string, std::string> red;
        for (int i = 0; i < q->FieldCount(); ++i)
            red[r.kolone[size_t(i)]] = q->Fields(i)->AsString().toUtf8();
        r.redovi.push_back(red);
    }
    return r;
}

Strings rijeci(const std::string &s)
{
    // Runs of blanks count as one separator, so lists may be joined with blanks at either end.
    std::istringstream in(s);
    Strings w;
    for (std::string x; in >> x;)
        w.push_back(x);
    return w;
}

// The Croatian columns of a role, in select order.
Strings arhetip(int broj)
{
    // With the leading NOSIOC, this block of twelve, three dates and the two carrier columns,
    // query 1 has 18 columns. Query 3 has 21, as its carrier columns are five and stand before the
    // block. The queries for all holders add UNESENO, which makes 19 and 22.
    const std::string nosilac = "NOSIOC_PREZIME NOSIOC_IME NOSIOC_RODJENJE NOSIOC_ULICA MJESTO_NOSIOCA OBVEZNICI_ULICA "
                                "OBV_NAZIV MJESTO_OBVEZNIKA CLAN CLAN_PREZIME CLAN_IME CLAN_RODJENJE ";
    const std::string unos = jePojedinacna(broj) ? "" : " UNESENO";
    if (jePrijava(broj))
        return rijeci("NOSIOC " + nosilac + "PRIJAVA POCETAK KRAJ" + unos + " HRV_POSLODAVAC HRV_ADRESA");
    return rijeci("NOSIOC HRV_POSLODAVAC HRV_ADRESA HRV_OBVEZNIK HRV_ULICA HRV_GRAD " + nosilac +
                  "ODJAVA POCETAK KRAJ" + unos);
}

// The columns of a country's query: the archetype's with "+NAME" added and "-NAME" left out.
std::set<std::string> kolone(int broj, const std::string &izmjene)
{
    const Strings a = arhetip(broj);
    std::set<std::string> k(a.begin(), a.end());
    // A change must have an effect: adding a column already there, or leaving out one that is not,
    // fails the test. A stale entry in the table below therefore shows up by itself.
    for (const std::string &w : rijeci(izmjene)) {
        if (w[0] == '+')
            EXPECT_TRUE(k.insert(w.substr(1)).second) << w;
        else
            EXPECT_EQ(k.erase(w.substr(1)), 1u) << w;
    }
    return k;
}

// These shared pieces end in a blank so that they can be joined without two names running
// together. They stand before the table because objects in one file are initialised in the order
// they are defined.
const std::string bezHrvPoslodavca = "-HRV_POSLODAVAC -HRV_ADRESA ";
const std::string bezPrevoznika = "-HRV_OBVEZNIK -HRV_ULICA -HRV_GRAD ";
const std::string kaoBelgijaPrijava = "+POSTA +JIB +TELEFON_OBVEZNIKA +POSTA_OBVEZNIKA ";
const std::string kaoBelgijaOdjava = bezPrevoznika + "+POSTA +JIB +TELEFON_OBVEZNIKA +PRIJAVA ";
const std::string slovenija = bezHrvPoslodavca + "+SLO_POSLODAVAC +SLO_ADRESA ";

// Each digit of `upiti` is a query's number, so "1256" gives queries 1, 2, 5 and 6 the same
// `izmjene`.
struct TKolone {
    TClanica clanica;
    const char *upiti;
    std::string izmjene;
};

// Every query needs its digit in exactly one row of its country: a missing one makes the lookup in
// the test throw, and a repeated one would replace the earlier. For example, Italy's query 1 loses
// CLAN and gains RAZLIKA, so it still has 18 columns.
const std::vector<TKolone> razlikeKolona = {
    {TClanica::Hrvatska, "1234", ""},
    {TClanica::Njemacka, "1234", ""},
    {TClanica::Italija, "134", "-CLAN +RAZLIKA"},
    {TClanica::Italija, "2", "+RAZLIKA"},
    {TClanica::Belgija, "1", "+POSLODAVAC_BELGIJA +ADRESA_BELGIJA " + kaoBelgijaPrijava},
    {TClanica::Belgija, "2", bezHrvPoslodavca + "+POSLODAVAC_BELGIJA +ADRESA_BELGIJA " + kaoBelgijaPrijava},
    {TClanica::Belgija, "34", bezHrvPoslodavca + "+POSLODAVAC_BELGIJA +ADRESA_BELGIJA " + kaoBelgijaOdjava},
    {TClanica::Slovenija, "12", slovenija + "+CLAN_ADRESA"},
    {TClanica::Slovenija, "3", slovenija + bezPrevoznika + "+SLO_OBVEZNIK +SLO_ULICA +SLO_GRAD"},
    {TClanica::Slovenija, "4", slovenija + "-HRV_ULICA -HRV_GRAD +SLO_ULICA +SLO_GRAD +CLAN_ADRESA"},
    {TClanica::Austrija, "12", bezHrvPoslodavca + "+AUST_POSLODAVAC +AUST_ADRESA"},
    {TClanica::Austrija, "34",
     bezHrvPoslodavca + bezPrevoznika + "+AU_POSLODAVAC +AU_ADRESA +AU_OBVEZNIK +AU_ULICA +AU_GRAD"},
    {TClanica::CrnaGora, "1256", bezHrvPoslodavca + "+POSLODAVAC_CG +ADRESA_CG " + kaoBelgijaPrijava},
    {TClanica::CrnaGora, "34", bezHrvPoslodavca + "+POSLODAVAC_CG +ADRESA_CG " + kaoBelgijaOdjava},
    {TClanica::Srbija, "12", bezHrvPoslodavca + "+POSLODAVAC_SRBIJA +ADRESA_SRBIJA " + kaoBelgijaPrijava},
    {TClanica::Srbija, "34", bezHrvPoslodavca + "+POSLODAVAC_SRBIJA +ADRESA_SRBIJA " + kaoBelgijaOdjava},
    {TClanica::Holandija, "12", slovenija + "+CLAN_ADRESA +ATRIBUT6 +ATRIBUT7 +CLAN_DAN +CLAN_MJESEC +CLAN_GODINA"},
    {TClanica::Holandija, "3", slovenija + bezPrevoznika + "+SLO_OBVEZNIK +SLO_ULICA +SLO_GRAD"},
    {TClanica::Holandija, "4", slovenija + "-HRV_ULICA -HRV_GRAD +SLO_ULICA +SLO_GRAD +CLAN_ADRESA"},
    {TClanica::Turska, "12", bezHrvPoslodavca + "+POSLODAVAC_TURSKA +ADRESA_TURSKA +SRODSTVO " + kaoBelgijaPrijava},
    {TClanica::Turska, "34", bezHrvPoslodavca + "+POSLODAVAC_TURSKA +ADRESA_TURSKA +SRODSTVO " + kaoBelgijaOdjava},
};

// Rows besides the country's own holders in its queries for all holders.
const std::map<std::pair<TClanica, int>, Strings> dodatniRedovi = {
    {{TClanica::Hrvatska, 2}, {std::string(Zoran) + "/Dina", std::string(Nedim) + "/"}},
    {{TClanica::Hrvatska, 4}, {std::string(Zoran) + "/Dina"}},
    {{TClanica::Njemacka, 2}, {std::string(Zoran) + "/Dina"}},
    {{TClanica::Njemacka, 4}, {std::string(Zoran) + "/Dina"}},
};

// Sorting a copy keeps repeated entries, so a row returned twice still shows as a difference.
Strings sortirano(Strings s)
{
    std::sort(s.begin(), s.end());
    return s;
}

TEST(UpitiZaPrint, EveryQueryHasItsRolesColumnsAndItsHoldersRows)
{
    // The table is spread out to one set of columns per country and query before any query runs.
    std::map<std::pair<TClanica, int>, std::set<std::string>> ocekivaneKolone;
    for (const TKolone &t : razlikeKolona)
        for (const char *b = t.upiti; *b; ++b)
            ocekivaneKolone[{t.clanica, *b - '0'}] = kolone(*b - '0', t.izmjene);

    int upita = 0;
    for (int kk = 1; kk <= 10; ++kk) {
        // The countries count from 1 in the fixture's keys and from 0 in the enumeration: Croatia
        // is 1 and 0, Turkey 10 and 9.
        const auto clanica = TClanica(kk - 1);
        for (int broj = 1; broj <= BrojUpitaZaPrint(clanica); ++broj, ++upita) {
            SCOPED_TRACE("country " + std::to_string(kk) + ", OCIQuery" + std::to_string(broj));
            const TRezultat r = otvori(clanica, broj, osoba(kk, 2));

            // Compared as sets, since the table tells which columns there are and not their order.
            // A set hides a repeated column, so the number of columns is compared as well.
            EXPECT_EQ(std::set<std::string>(r.kolone.begin(), r.kolone.end()), ocekivaneKolone.at({clanica, broj}));
            EXPECT_EQ(r.kolone.size(), ocekivaneKolone.at({clanica, broj}).size()) << "a column twice";

            // The family holder has one row per member and none for himself. He is also the holder
            // bound in the single-holder queries, so these three rows are expected everywhere.
            Strings redovi = {osoba(kk, 2) + "/Ana", osoba(kk, 2) + "/Berin", osoba(kk, 2) + "/Cvijeta"};
            // Montenegro's diplomats' form: only the self-employed family, not the lone worker
            if (!jePojedinacna(broj) && broj != 5)
                redovi.push_back(osoba(kk, 1) + "/");
            if (auto d = dodatniRedovi.find({clanica, broj}); d != dodatniRedovi.end())
                redovi.insert(redovi.end(), d->second.begin(), d->second.end());
            EXPECT_EQ(sortirano(r.osobe()), sortirano(redovi));
        }
    }
    // Nine countries with four queries and Montenegro with six: 9 * 4 + 6 = 42. Without this, a
    // count that came back too small would pass by skipping queries.
    EXPECT_EQ(upita, 42);
}

TEST(UpitiZaPrint, CroatianColumnsInTheFormsOrder)
{
    // Here the columns are compared as lists, so their order counts too.
    for (int broj : {1, 2, 3, 4})
        EXPECT_EQ(otvori(TClanica::Hrvatska, broj, osoba(1, 2)).kolone, arhetip(broj)) << "OCIQuery" << broj;
}

TEST(UpitiZaPrint, LoneHolderGivesOneRowWithoutMemberData)
{
    // The lone holder is still returned by the query, with his member columns reading as empty
    // text.
    const TRezultat r = otvori(TClanica::Hrvatska, 1, osoba(1, 1));
    ASSERT_EQ(r.redovi.size(), 1u);
    const auto &red = r.redovi[0];
    for (const char *clan : {"CLAN", "CLAN_PREZIME", "CLAN_IME", "CLAN_RODJENJE"})
        EXPECT_EQ(red.at(clan), "") << clan;
    EXPECT_EQ(red.at("NOSIOC"), osoba(1, 1));
    EXPECT_EQ(red.at("NOSIOC_PREZIME"), "SamH");
    EXPECT_EQ(red.at("MJESTO_NOSIOCA"), "Sarajevo - Novo Sarajevo");
    EXPECT_EQ(red.at("OBV_NAZIV"), "Detašman d.o.o.");
    EXPECT_EQ(red.at("MJESTO_OBVEZNIKA"), "Sarajevo");
    EXPECT_EQ(red.at("PRIJAVA"), "02.03.2026");
    EXPECT_EQ(red.at("HRV_POSLODAVAC"), "Brodogradilište d.d.");
}

TEST(UpitiZaPrint, AllRegistrationsComeInTheOrderTheHoldersWereEntered)
{
    Strings nosioci;
    for (const auto &red : otvori(TClanica::Hrvatska, 2).redovi)
        nosioci.push_back(red.at("NOSIOC"));
    const std::string porodica = osoba(1, 2);
    // An order by key would fail here: Zoran's 9311200000000 comes before the lone holder's
    // 9301100000000. The family's three rows stay together.
    EXPECT_EQ(nosioci, (Strings{porodica, porodica, porodica, Zoran, osoba(1, 1), Nedim}));
}

// A member on "ZC" is printed on the Croatian forms whatever his holder's basis, and on the
// Belgian one holder's deregistration form only; a deregistration without a carrier is not printed.
TEST(UpitiZaPrint, CrossingBasesAndMissingCarrier)
{
    // An empty `redovi` means the query must return nothing for that holder.
    struct Slucaj {
        TClanica clanica;
        int broj;
        const char *nosilac;
        Strings redovi;
    };
    const std::string dina = std::string(Zoran) + "/Dina";
    const std::vector<Slucaj> slucajevi = {
        {TClanica::Hrvatska, 1, Zoran, {dina}},
        {TClanica::Hrvatska, 3, Zoran, {dina}},
        {TClanica::Belgija, 1, Zoran, {}},
        {TClanica::Belgija, 3, Zoran, {dina}},
        {TClanica::Hrvatska, 1, Nedim, {std::string(Nedim) + "/"}},
        {TClanica::Hrvatska, 3, Nedim, {}},
    };
    // The country in the message is the enumeration's number, counted from 0, so Belgium shows as
    // 3 although its persons' keys carry 04.
    for (const Slucaj &s : slucajevi)
        EXPECT_EQ(otvori(s.clanica, s.broj, s.nosilac).osobe(), s.redovi)
            << "country " << int(s.clanica) << ", OCIQuery" << s.broj << ", holder " << s.nosilac;
}

// Values computed by the queries, read from the rows for all holders.
TEST(UpitiZaPrint, ComputedValues)
{
    struct Slucaj {
        TClanica clanica;
        int broj;
        std::string osoba;  // "holder/member's given name" of the row
        const char *kolona;
        const char *vrijednost;
    };
    // Ana's CLAN is her own key, osoba(1, 3). Values taken from a member are empty for a lone
    // holder. Cvijeta's birth date comes in three parts with the zeros kept, 05, 03 and 2012, and
    // Berin's address has two blanks between street and place.
    const std::vector<Slucaj> slucajevi = {
        {TClanica::Hrvatska, 2, osoba(1, 2) + "/Ana", "CLAN", "9301300000000"},
        {TClanica::Hrvatska, 2, osoba(1, 2) + "/Ana", "CLAN_RODJENJE", "14.07.1990"},
        {TClanica::Hrvatska, 4, osoba(1, 2) + "/Ana", "HRV_OBVEZNIK", "Zavod za osiguranje u inostranstvu"},
        {TClanica::Hrvatska, 4, osoba(1, 1) + "/", "HRV_GRAD", "Split"},
        {TClanica::Hrvatska, 4, osoba(1, 1) + "/", "ODJAVA", "30.09.2026"},
        {TClanica::Italija, 2, osoba(3, 1) + "/", "RAZLIKA", "ŠEST"},
        {TClanica::Italija, 2, osoba(3, 2) + "/Ana", "RAZLIKA", "#"},
        {TClanica::Italija, 4, osoba(3, 1) + "/", "RAZLIKA", "ŠEST"},
        {TClanica::Belgija, 2, osoba(4, 1) + "/", "POSTA", "71000"},
        {TClanica::Belgija, 2, osoba(4, 1) + "/", "TELEFON_OBVEZNIKA", "033 200 300"},
        {TClanica::Belgija, 4, osoba(4, 1) + "/", "PRIJAVA", "02.03.2026"},
        {TClanica::Slovenija, 2, osoba(5, 2) + "/Berin", "CLAN_ADRESA", "Zmaja od Bosne 4  Sarajevo - Novo Sarajevo"},
        {TClanica::Slovenija, 2, osoba(5, 1) + "/", "CLAN_ADRESA", ""},
        {TClanica::Holandija, 2, osoba(9, 2) + "/Cvijeta", "CLAN_DAN", "05"},
        {TClanica::Holandija, 2, osoba(9, 2) + "/Cvijeta", "CLAN_MJESEC", "03"},
        {TClanica::Holandija, 2, osoba(9, 2) + "/Cvijeta", "CLAN_GODINA", "2012"},
        {TClanica::Holandija, 2, osoba(9, 1) + "/", "CLAN_DAN", ""},
        {TClanica::Holandija, 2, osoba(9, 1) + "/", "ATRIBUT7", "Split"},
        {TClanica::Turska, 2, osoba(10, 2) + "/Ana", "SRODSTVO", "Bračni drug"},
        {TClanica::Turska, 4, osoba(10, 2) + "/Berin", "SRODSTVO", "Dijete rođeno u braku ili van braka"},
        {TClanica::Turska, 2, osoba(10, 1) + "/", "SRODSTVO", ""},
    };
    for (const Slucaj &s : slucajevi) {
        // Each case runs its query afresh. All of them use query 2 or 4, which take no holder.
        const TRezultat r = otvori(s.clanica, s.broj);
        const Strings osobe = r.osobe();
        const auto red = std::find(osobe.begin(), osobe.end(), s.osoba);
        // Stops the test when the row is missing, because the next line would otherwise index past
        // the end of the rows.
        ASSERT_NE(red, osobe.end()) << s.osoba;
        // `osobe` keeps the query's order, so a position in it is also the row's position in
        // `redovi`.
        EXPECT_EQ(r.redovi[size_t(red - osobe.begin())].at(s.kolona), s.vrijednost)
            << "country " << int(s.clanica) << ", OCIQuery" << s.broj << ", " << s.osoba << ", " << s.kolona;
    }
}

}  // namespace
