// Language blocks: message numbers, placeholders, and the texts of calculated fields.
#include "platform/core/text.h"
#include "platform/testkit/fixedclock.h"
#include "platform/ui/desklanguage.h"
#include "reportengine/repLang.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Languages 12, 127, 131 and -1 come out at 43000, the same base as English, so a number outside
// the list still leads to readable texts. 128 gets the base of lgCustom, 43500.
TEST(Language, BlockBases)
{
    struct Case {
        int language;
        int base;
    };
    for (const Case &c : {Case{lgEnglish, 43000}, Case{lgCustom, 43500}, Case{lgDanish, 48000},
                          Case{lgNorwegian, 48500}, Case{lgPortugueseBrazil, 44500}, Case{12, 43000}, Case{127, 43000},
                          Case{131, 43000}, Case{128, 43500}, Case{-1, 43000}})
        EXPECT_EQ(LanguageBlockBase(c.language), c.base) << c.language;
}

TEST(Language, EveryBlockHoldsEveryMessage)
{
    // The loop counts through the integer values from lgCustom to lgNorwegian, so a language whose
    // value lies outside that span is not counted here.
    for (int language = lgCustom; language <= lgNorwegian; ++language) {
        const int base = LanguageBlockBase(language);
        int count = 0;
        // Neighbouring blocks can start 500 numbers apart, as 43000 and 43500 do, so 499 is the
        // last offset that still belongs to a block.
        for (int offset = 1; offset <= 499; ++offset)
            count += LanguageText(base + offset).IsEmpty() ? 0 : 1;
        // Danish holds one text less than the other languages counted here; its number 48000 + 261
        // is among the empty ones checked below.
        EXPECT_EQ(count, language == lgDanish ? 417 : 418) << language;
    }
    EXPECT_EQ(LanguageText(43000 + 284), String("Not enough disk space to print report."));
    EXPECT_EQ(LanguageText(45000 + 1), String("100 %"));
    // A number without a text gives an empty string and no error. That holds for the base itself,
    // for gaps inside a block and for numbers just outside the blocks, 42999 and 49000.
    for (int missing : {43000, 43000 + 39, 43000 + 223, 43000 + 494, 48000 + 261, 42999, 49000})
        EXPECT_EQ(LanguageText(missing), String()) << missing;
}

TEST(Language, PlaceholdersBecomeFormatMarkers)
{
    const String message = MessageToFormat(LanguageText(43000 + 28));
    EXPECT_EQ(message, String("Printing page %s of %s for report %s on the %s"));
    // The markers carry no names, so Format fills them by position: "3" goes to the page because
    // the page comes first in the sentence.
    EXPECT_EQ(Format(message, {"3", "10", "Invoices", "P1"}),
              String("Printing page 3 of 10 for report Invoices on the P1"));
    // A placeholder that appears twice gives two markers, so the caller has to pass its value
    // twice.
    EXPECT_EQ(MessageToFormat("<page> and <page> of <pagecount>"), String("%s and %s of %s"));
    EXPECT_EQ(MessageToFormat(LanguageText(43000 + 453)), String("Only Code B can contain the character %s"));
    // <reportname> is left as it stands, so angle brackets alone do not make a marker and there is
    // nothing here for Format to fill.
    EXPECT_EQ(MessageToFormat(LanguageText(43000 + 274)), String("Save changes to <reportname>."));
}

// On a desk in the fund's languages the print flow speaks them, with the same values in the same
// order; the rest of the block stays English, and an English desk has English texts throughout.
TEST(Language, ThePrintFlowSpeaksTheDesksLanguage)
{
    // Collects the placeholders of a text, brackets included, in the order they appear.
    const auto placeholders = [](const String &text) {
        std::vector<std::string> found;
        const std::string s = text.toUtf8();
        for (size_t at = s.find('<'); at != std::string::npos; at = s.find('<', at + 1))
            found.push_back(s.substr(at, s.find('>', at) - at + 1));
        return found;
    };
    // The desk language outlives the call that sets it. The destructor puts English back however
    // the test ends, so later tests still find English texts.
    struct Restore {
        ~Restore() { SetDeskLanguage(dlEnglish); }
    } restore;
    for (int offset = 1; offset <= 38; ++offset) {
        SetDeskLanguage(dlEnglish);
        const String english = LanguageText(45000 + offset);
        SetDeskLanguage(dlLatin);
        const String latin = LanguageText(45000 + offset);
        EXPECT_FALSE(latin.IsEmpty()) << offset;
        // The order matters because MessageToFormat turns placeholders into markers without names.
        // A translation that put <pagecount> before <page> would print the two numbers swapped.
        EXPECT_EQ(placeholders(latin), placeholders(english)) << offset;
        if (offset != 1) {  // "100 %"
            EXPECT_NE(latin, english) << offset;
        }
    }
    struct Case {
        TDeskLanguage desk;
        int message;
        const char *text;
    };
    // The desk decides the text whichever block the number comes from: 48500 + 21 is a Norwegian
    // number and still speaks Latin. Message 284 stays English on a Latin desk.
    for (const Case &c :
         {Case{dlLatin, 43000 + 6, "Zatvori"}, Case{dlLatin, 48500 + 21, "Pregled: strana <page> od <pagecount>"},
          Case{dlCyrillic, 43000 + 6, "Затвори"},
          Case{dlLatin, 43000 + 459, "Štampanje nije moguće zbog problema u podešavanju štampača."},
          Case{dlLatin, 43000 + 284, "Not enough disk space to print report."}, Case{dlEnglish, 43000 + 6, "Close"}}) {
        SetDeskLanguage(c.desk);
        EXPECT_EQ(LanguageText(c.message), String(c.text)) << c.desk << " " << c.message;
    }
    SetDeskLanguage(dlLatin);
    String text;
    // The English base is passed on purpose: the desk's language takes precedence in calculated
    // texts too.
    CalcTypeText(ctPageSetDesc, 2, 7, TDateTime(), EnglishLanguageBase, true, text);
    EXPECT_EQ(text, String("Strana 2 od 7"));
}

TEST(Language, CalculatedTexts)
{
    // The clock and the print time differ in both day and hour, so each expected text shows which
    // of the two it was made from.
    testkit::FixedClock clock(EncodeDate(2024, 3, 4) + EncodeTime(9, 5, 7, 0));
    const TDateTime printed = EncodeDate(2024, 2, 29) + EncodeTime(17, 30, 0, 0);
    struct Case {
        TRepCalcType type;
        bool known;
        const char *text;
    };
    // With known false the values 2 and 7 are ignored and 1 takes their place, and ctPrintDateTime
    // falls back from the print time to the clock.
    for (const Case &c :
         {Case{ctPageSetDesc, true, "Page 2 of 7"}, Case{ctPageSetDesc, false, "Page 1 of 1"},
          Case{ctPageSet, true, "2 of 7"}, Case{ctPageNoDesc, true, "Page 2"}, Case{ctPageNo, false, "1"},
          Case{ctPageCount, true, "7"}, Case{ctPageCount, false, "1"}, Case{ctDate, true, "04.03.2024"},
          Case{ctDateTime, true, "04.03.2024 09:05:07"}, Case{ctPrintDateTime, true, "29.02.2024 17:30:00"},
          Case{ctPrintDateTime, false, "04.03.2024 09:05:07"}, Case{ctTime, true, "09:05:07"},
          Case{ctCustom, true, "as it was"}}) {
        // The text starts out filled so that ctCustom can be seen to leave it alone, while the
        // other types replace it.
        String text = "as it was";
        CalcTypeText(c.type, 2, 7, printed, EnglishLanguageBase, c.known, text);
        EXPECT_EQ(text, String(c.text)) << c.type << " " << c.known;
    }
}

}  // namespace
