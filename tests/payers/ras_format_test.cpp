// The RAS file's fields: amounts exact in hundredths, counts, dates and their messages; the
// file's key and date.

#include "payers/RasFormat.h"

#include <gtest/gtest.h>

namespace {

// The field holds hundredths without a separator, so 123450 means 1234.50 and a comma makes it
// wrong. A refused text yields no amount, and the message quotes it exactly as it came, even when
// it is empty.
TEST(RasFormat, AmountsAreExactHundredthsAndWrongOnesAreTold)
{
    const struct {
        const char *tekst;
        const char *zaBazu;  // nullptr: refused
    } slucajevi[] = {
        {"00000000000000123450", "1234.50"},
        {"99999999999999999999", "999999999999999999.99"},  // twenty digits: beyond 64 bits
        {"00000000000000000005", "0.05"},
        {"   -0000000000000250", "-2.50"},
        {"0000000000000012,34", nullptr},  // a decimal comma is no amount in hundredths
        {"000000000000001234x5", nullptr},
        {"                    ", nullptr},
        {"", nullptr},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        String poruka;
        const auto iznos = IznosRas(s.tekst, poruka);
        if (s.zaBazu) {
            ASSERT_TRUE(iznos);
            EXPECT_EQ(IznosZaBazu(*iznos), String(s.zaBazu));
        } else {
            EXPECT_FALSE(iznos);
            EXPECT_EQ(poruka, String(s.tekst) + " je pogresna vrijednost za broj");
        }
    }
    String poruka;
    // The two values differ in their last digit only; as doubles both would become the same
    // number.
    EXPECT_TRUE(IznosRas("99999999999999999999", poruka) != IznosRas("99999999999999999998", poruka))
        << "twenty-digit sums compare exactly";
}

// A refused date is told as day.month.year cut from the text by position. The text "2004" fills
// only the year, so day and month stay empty and the message starts with "..2004".
TEST(RasFormat, CountsAndDates)
{
    String poruka;
    EXPECT_EQ(BrojRas("00012", poruka), 12);
    EXPECT_FALSE(BrojRas("0001x", poruka));
    EXPECT_EQ(poruka, String("0001x je pogresna cjelobrojna vrijednost"));

    EXPECT_EQ(DatumRas("20040229", poruka), EncodeDate(2004, 2, 29));
    EXPECT_FALSE(DatumRas("20040230", poruka));
    EXPECT_EQ(poruka, String("30.02.2004je pogresna vrijednost za datum"));
    EXPECT_EQ(DatumRas("19991231", poruka), EncodeDate(1999, 12, 31));
    EXPECT_FALSE(DatumRas("00000101", poruka));
    EXPECT_EQ(poruka, String("01.01.0000je pogresna vrijednost za datum"));
    EXPECT_FALSE(DatumRas("2004", poruka));
    EXPECT_EQ(poruka, String("..2004je pogresna vrijednost za datum"));
    EXPECT_EQ(PogresanDatumRas(), EncodeDate(1111, 1, 1));
}

// Fields are cut by position, and one that lies past the line's end comes back empty instead of
// failing. The amount is still raw digits here; IznosRas is what turns 12345 into 123.45.
TEST(RasFormat, ShortLinesGiveWhatExistsOfAField)
{
    const TRasP p = RastaviP("P000000000001");
    EXPECT_EQ(p.Posiljaoc, String("000000000001"));
    EXPECT_EQ(p.UputniBroj, String(""));
    const TRasT t = RastaviT("T161 0900000000000000012345");
    EXPECT_EQ(t.Banka, String("161"));
    EXPECT_EQ(t.Kanton, String("09"));
    EXPECT_EQ(t.Iznos, String("00000000000000012345"));
    EXPECT_EQ(t.BrojS, String(""));
}

// The three digits after BAN are the day of the year and the next two the year: 03504 is day 35 of
// 2004, so 31 days of January and 4 of February. Day 367 of 2005, a year of 365 days, runs on to 2
// January 2006. The current date is passed in, so the result does not hang on the day of the run.
TEST(RasFormat, KeyAndDateOfAFile)
{
    EXPECT_EQ(KljucDatoteke("/srv/net/Importi/ras/BAN03504.ras"), String("BAN03504.ras"));
    EXPECT_EQ(KljucDatoteke("B.ras"), String("B.ras"));
    const TDateTime danas = EncodeDate(2026, 12, 12);
    EXPECT_EQ(DatumDatoteke("BAN03504.ras", danas), EncodeDate(2004, 2, 4));
    EXPECT_EQ(DatumDatoteke("BAN00104.ras", danas), EncodeDate(2004, 1, 1));
    EXPECT_EQ(DatumDatoteke("BAN36604.ras", danas), EncodeDate(2004, 12, 31));
    EXPECT_EQ(DatumDatoteke("BAN36705.ras", danas), EncodeDate(2006, 1, 2)) << "past the year's end: the next year";
    EXPECT_FALSE(DatumDatoteke("BANXX504.ras", danas));
}

}  // namespace
