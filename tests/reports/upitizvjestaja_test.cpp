// A stored report's query as the runner sends it: each parameter's value bound by its type under
// a whole placeholder name, its default marker a bound condition, values that do not convert
// refused, and the period of changes put before the existing conditions; then the same against the
// server, where the rows found are the proof.
#include "stampdb.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "reports/UpitIzvjestaja.h"
#include "shell/NoviUpit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An omitted default is the empty string, so a parameter whose value is empty too stands at its
// default.
TParametar parametar(const char *naziv, int tip, const char *vrijednost, const char *podrazumijevana = "")
{
    TParametar p;
    p.Naziv = naziv;
    p.Tip = tip;
    p.Default = podrazumijevana;
    p.Vrijednost = vrijednost;
    return p;
}

Variant vezana(const TUpitIzvjestaja &u, const char *ime)
{
    for (const TVezanaVrijednost &v : u.Vrijednosti)
        if (v.Ime == ime)
            return v.Vrijednost;
    ADD_FAILURE() << "no value " << ime;
    return Unassigned;
}

TEST(UpitIzvjestaja, PlaceholdersBecomeBindVariablesByWholeName)
{
    // DAT begins DATUM, so a replacement by bare text would turn :DATUM into :IZV_P1UM. The name
    // ime is in lower case here while the query has :IME, which shows that case does not count.
    const std::vector<TParametar> p = {parametar("DAT", tpDatum, "01.03.2026"), parametar("DATUM", tpDatum, "", ""),
                                       parametar("ime", tpTekst, "O'NEIL", "*"),
                                       parametar("IZNOS", tpBrojSaZarezom, "30,4999999999999999999", "0"),
                                       parametar("GOD", tpCijeliBroj, "2026", "0")};
    // The quoted ':DAT' is a text literal and NEPOZNAT is not in the list, so both must come out
    // as they went in.
    const TUpitIzvjestaja u = VeziParametre({"WHERE", "      ((:defDAT) OR (T.datum >= :DAT))",
                                             "AND   ((:DEFDATUM) OR (T.datum < :datum)) AND T.ime = :IME",
                                             "AND   T.x = ':DAT' AND T.y = :NEPOZNAT", "AND   :defime",
                                             "AND   T.iznos < :iznos AND T.god = :GOD - 1"},
                                            p);
    // The number in IZV_P and IZV_D is here the parameter's place in the list: IZNOS, the fourth,
    // becomes IZV_P4. It stands inside TO_NUMBER because its value is bound as text, while the
    // whole number GOD is bound as a number and needs none.
    EXPECT_EQ(u.Linije, (std::vector<String>{"WHERE", "      (((:IZV_D1 = 1)) OR (T.datum >= :IZV_P1))",
                                             "AND   (((:IZV_D2 = 1)) OR (T.datum < :IZV_P2)) AND T.ime = :IZV_P3",
                                             "AND   T.x = ':DAT' AND T.y = :NEPOZNAT", "AND   (:IZV_D3 = 1)",
                                             "AND   T.iznos < TO_NUMBER(:IZV_P4) AND T.god = :IZV_P5 - 1"}));
    EXPECT_EQ(vezana(u, "IZV_P1"), Variant(EncodeDate(2026, 3, 1)));
    EXPECT_EQ(vezana(u, "IZV_D1"), Variant(0)) << "a value other than the default";
    EXPECT_TRUE(vezana(u, "IZV_P2").IsNull()) << "empty";
    // Value and default are both empty, so the marker is 1 and the condition holds for every row.
    // Without it the comparison with a null date would find none.
    EXPECT_EQ(vezana(u, "IZV_D2"), Variant(1)) << "at the default";
    EXPECT_EQ(vezana(u, "IZV_P3"), Variant("O'NEIL")) << "text as typed, quotes and all";
    // A double would round this to 30.5.
    EXPECT_EQ(vezana(u, "IZV_P4"), Variant("30,4999999999999999999")) << "a number as its digits";
    EXPECT_EQ(vezana(u, "IZV_P5"), Variant(2026)) << "a whole number an integer holds as that integer";
    EXPECT_EQ(VeziParametre({"SELECT 1", "FROM dual"}, {}).Linije, (std::vector<String>{"SELECT 1", "FROM dual"}));
}

TEST(UpitIzvjestaja, EachTypeTakesItsValuesAndRefusesOthers)
{
    // Null and Unassigned differ here: an empty date is accepted and gives Null. The number 42
    // fits 32 bits and comes back as an integer; -4200000000, below the lowest 32-bit value of
    // -2147483648, comes back as its text.
    const struct {
        int Tip;
        const char *Tekst;
        Variant Ocekivano;  // Unassigned: refused
    } slucajevi[] = {
        {tpCijeliBroj, " 42 ", Variant(42)},
        {tpCijeliBroj, "-4200000000", Variant("-4200000000")},
        {tpCijeliBroj, "123456789012345678901234567890", Variant("123456789012345678901234567890")},
        {tpCijeliBroj, "4,5", Unassigned},
        {tpCijeliBroj, "-", Unassigned},
        {tpBrojSaZarezom, "4,5", Variant("4,5")},
        {tpBrojSaZarezom, "4.5", Variant("4.5")},
        {tpBrojSaZarezom, "30,4999999999999999999", Variant("30,4999999999999999999")},
        {tpBrojSaZarezom, "1 OR 1=1", Unassigned},
        {tpDatum, "31.03.2026", Variant(EncodeDate(2026, 3, 31))},
        {tpDatum, "31.02.2026", Unassigned},
        {tpDatumIVrijeme, "31.03.2026 17:45", Variant(EncodeDate(2026, 3, 31) + EncodeTime(17, 45, 0, 0))},
        {tpDatumIVrijeme, "sutra", Unassigned},
        {tpDatum, "", Null},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.Tekst);
        // None of the texts above is "0", so no case is let through as the default before it is
        // converted.
        const TParametar p = parametar("BROJ", s.Tip, s.Tekst, "0");
        if (s.Ocekivano.IsEmpty()) {
            try {
                VrijednostParametra(p);
                ADD_FAILURE() << "accepted";
            } catch (const EParametarIzvjestaja &e) {
                // Pos counts from 1, so the quoted text has to begin at position 12, right after
                // the 11 characters of "Vrijednost ". A message without it gives 0 and fails.
                EXPECT_EQ(Pos(String("\"") + s.Tekst + "\" parametra BROJ nije", e.Message), 1 + Length("Vrijednost "));
            }
        } else {
            EXPECT_EQ(VrijednostParametra(p), s.Ocekivano);
        }
    }
    // A default only its marker reads is no value to refuse.
    EXPECT_TRUE(VrijednostParametra(parametar("SVI", tpCijeliBroj, "svi", "svi")).IsNull());
}

TEST(UpitIzvjestaja, ThePeriodGoesBeforeTheExistingConditions)
{
    // The existing conditions are joined by OR, which binds weaker than AND. Put before them
    // without brackets, the period would limit only T.a = 1, and rows with T.b = 2 would come from
    // any time.
    const std::vector<String> upit = {"SELECT",
                                      "      T.ime AS \"Ime\"",
                                      "FROM",
                                      "      izvtest T,",
                                      "      opcine O",
                                      "WHERE",
                                      "      (T.a = 1) OR",
                                      "      (T.b = 2)",
                                      "ORDER BY",
                                      "      \"Ime\" ASC"};
    // The half added to do_ makes it noon of 31 March. The bound expected below is midnight of 1
    // April, compared with <, so the time of day given for the last day does not matter.
    const TDateTime od = EncodeDate(2026, 3, 1), do_ = EncodeDate(2026, 3, 31) + 0.5;
    TUpitIzvjestaja u{upit, {}};
    ASSERT_TRUE(DodajPeriod(u, od, do_));
    // The period names T, the first table after FROM, and the closing bracket has to come before
    // ORDER BY.
    EXPECT_EQ(u.Linije, (std::vector<String>{
                            "SELECT", "      T.ime AS \"Ime\"", "FROM", "      izvtest T,", "      opcine O",
                            "WHERE (((T.SYSDATUM >= :IZV_OD) AND (T.SYSDATUM < :IZV_DO))) AND (", "      (T.a = 1) OR",
                            "      (T.b = 2)", "      )", "ORDER BY", "      \"Ime\" ASC"}));
    EXPECT_EQ(vezana(u, "IZV_OD"), Variant(od));
    EXPECT_EQ(vezana(u, "IZV_DO"), Variant(EncodeDate(2026, 4, 1))) << "the day after do";

    // With no WHERE of its own the query gets one before GROUP BY or ORDER BY, or at its end. A
    // table without an alias goes by its own name, and with neither end given nothing changes.
    const struct {
        std::vector<String> Upit;
        bool Od, Do;
        std::vector<String> Ocekivano;
    } slucajevi[] = {
        {{"SELECT x", "FROM", "      izvtest T", "GROUP BY", "      x", "ORDER BY", "      x"},
         true,
         false,
         {"SELECT x", "FROM", "      izvtest T", "WHERE (T.SYSDATUM >= :IZV_OD)", "GROUP BY", "      x", "ORDER BY",
          "      x"}},
        {{"SELECT x", "FROM", "      izvtest T", "ORDER BY x"},
         false,
         true,
         {"SELECT x", "FROM", "      izvtest T", "WHERE (T.SYSDATUM < :IZV_DO)", "ORDER BY x"}},
        {{"SELECT x", "FROM", "      izvtest"},
         true,
         false,
         {"SELECT x", "FROM", "      izvtest", "WHERE (izvtest.SYSDATUM >= :IZV_OD)"}},
        {{"SELECT x", "FROM", "      izvtest T", "WHERE T.a = 1"},
         false,
         false,
         {"SELECT x", "FROM", "      izvtest T", "WHERE T.a = 1"}},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.Upit.back().toUtf8());
        TUpitIzvjestaja v{s.Upit, {}};
        ASSERT_TRUE(DodajPeriod(v, s.Od ? std::optional(od) : std::nullopt, s.Do ? std::optional(do_) : std::nullopt));
        EXPECT_EQ(v.Linije, s.Ocekivano);
        EXPECT_EQ(v.Vrijednosti.size(), size_t(s.Od) + size_t(s.Do));
    }
    // Without FROM there is no table to take SYSDATUM from: the result is false and the query
    // stays as it was.
    TUpitIzvjestaja bezFrom{{"SELECT 1"}, {}};
    EXPECT_FALSE(DodajPeriod(bezFrom, od, std::nullopt));
    EXPECT_EQ(bezFrom.Linije, std::vector<String>{"SELECT 1"});
}

// On the server: the rows each value and period find.
class UpitNaServeru : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stampdb::spoji(); }

    // Its conditions name both IME and OD, so the caller passes both parameters; one left at its
    // default takes its condition out of play.
    std::vector<String> imena(const std::vector<TParametar> &parametri, std::optional<TDateTime> od = {},
                              std::optional<TDateTime> do_ = {})
    {
        return imena({"      ((:defIME) OR (T.ime = :IME))", "AND   ((:defOD) OR (T.datum >= :OD))"}, parametri, od,
                     do_);
    }
    // The names of the rows the conditions find.
    std::vector<String> imena(const std::vector<String> &uslovi, const std::vector<TParametar> &parametri,
                              std::optional<TDateTime> od = {}, std::optional<TDateTime> do_ = {})
    {
        std::vector<String> sql = {"SELECT", "      T.ime AS \"IME\"", "FROM", "      izvtest T", "WHERE"};
        sql.insert(sql.end(), uslovi.begin(), uslovi.end());
        sql.insert(sql.end(), {"ORDER BY", "      T.ime"});
        // The parameters are bound first and the period is added to the result, so u holds the
        // values of both when it goes to the query.
        TUpitIzvjestaja u = VeziParametre(sql, parametri);
        if (od || do_)
            DodajPeriod(u, od, do_);
        PostaviUpit(upit.get(), u);
        upit->Open();
        std::vector<String> rezultat;
        for (; !upit->Eof(); upit->Next())
            rezultat.push_back(upit->FieldByName("IME")->AsString());
        upit->Close();
        return rezultat;
    }

    std::unique_ptr<TOCIQuery> upit{NoviUpit(nullptr, "DataQuery")};
};

TEST_F(UpitNaServeru, ValuesAndPeriodFindTheirRows)
{
    const auto ime = [](const char *v) { return parametar("IME", tpTekst, v, "*"); };
    const auto od = [](const char *v) { return parametar("OD", tpDatum, v, "01.01.2000"); };
    EXPECT_EQ(imena({ime("*"), od("01.01.2000")}), (std::vector<String>{"ANA", "EDO", "O'NEIL", "ZANA"}));
    EXPECT_EQ(imena({ime("O'NEIL"), od("01.01.2000")}), std::vector<String>{"O'NEIL"});
    // The whole text is bound as one value, so its quotes and OR are part of the name looked for,
    // and no row has that name.
    EXPECT_EQ(imena({ime("X' OR 'a' = 'a"), od("01.01.2000")}), std::vector<String>{});
    EXPECT_EQ(imena({ime("*"), od("02.03.2026")}), (std::vector<String>{"ANA", "EDO", "ZANA"}));
    // Changed in March: ANA late on the last day counts, ZANA in February and EDO in April do not.
    EXPECT_EQ(imena({ime("*"), od("01.01.2000")}, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31)),
              (std::vector<String>{"ANA", "O'NEIL"}));
    // With no end given the period stays open: EDO, changed in April, now counts.
    EXPECT_EQ(imena({ime("*"), od("01.01.2000")}, EncodeDate(2026, 3, 11)), (std::vector<String>{"ANA", "EDO"}));
}

// A number parameter keeps every digit typed, past what a double holds (29,9999999999999999999
// would be 30) or a 64-bit integer, as the heading prints it; in arithmetic too. A whole number
// goes on to a function of whole numbers.
TEST_F(UpitNaServeru, ANumberKeepsEveryTypedDigit)
{
    const auto iznos = [](const char *v) { return parametar("IZNOS", tpBrojSaZarezom, v, "0"); };
    // Rounded to 30, the value would lose a row whose amount is exactly 30.
    EXPECT_EQ(imena({"      T.iznos > :IZNOS"}, {iznos("29,9999999999999999999")}),
              (std::vector<String>{"EDO", "ZANA"}));
    // Twice the value is 20.0000000000000000002, so an amount of exactly 20 is still below it; a
    // rounded 10 would give 20 and leave that row out.
    EXPECT_EQ(imena({"      T.iznos < :IZNOS * 2"}, {iznos("10.0000000000000000001")}),
              (std::vector<String>{"ANA", "O'NEIL"}));
    // An amount of 20 gives 2e21, one less than the limit, which lies past the 64-bit range.
    EXPECT_EQ(
        imena({"      T.iznos * 1e20 < :GRANICA"}, {parametar("GRANICA", tpCijeliBroj, "2000000000000000000001", "0")}),
        (std::vector<String>{"ANA", "O'NEIL"}));
    // The minus stays outside the placeholder. With 1 bound, a date of 5 March 2026 goes back to 5
    // February and is found.
    EXPECT_EQ(imena({"      add_months(T.datum, -:MJESECI) < TO_DATE('10.02.2026', 'dd.mm.yyyy')"},
                    {parametar("MJESECI", tpCijeliBroj, "1", "0")}),
              (std::vector<String>{"ANA", "O'NEIL"}));
}

}  // namespace
