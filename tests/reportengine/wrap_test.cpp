// Text in lines that fit a width, page after page. The printer measures every character ten
// pixels wide and a line twenty pixels high at 100 pixels per inch, so 25400 thousandths
// hold ten characters and 15240 three lines.
#include "fixedwidth.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/testkit/uiapp.h"
#include "reportengine/repFont.h"
#include "reportengine/repWrap.h"

#include <gtest/gtest.h>

namespace {

constexpr int TenCharacters = 25400;
constexpr int ThreeLines = 15240;

struct Wrapped {
    std::vector<String> lines;
    int position;
};

class Wrapping : public ::testing::Test {
protected:
    Wrapped wrap(const String &text, int position = 0, int height = 0, bool charWrap = false)
    {
        TStringList lines;
        WrapTextLines(text, Rect(0, 0, TenCharacters, height), &font, 0, height > 0, &lines, tabStops, &printer,
                      position, charWrap);
        Wrapped result{{}, position};
        for (int i = 0; i < lines.Count(); ++i)
            result.lines.push_back(lines[i]);
        return result;
    }

    FixedWidthPrinter printer;
    TRepFont font;
    TStrings *tabStops = nullptr;
};

using Lines = std::vector<String>;

TEST_F(Wrapping, LinesBreakAtWordsAndParagraphs)
{
    struct Case {
        const char *text;
        Lines lines;
    };
    for (const Case &c :
         {Case{"short text", {"short text"}}, Case{"aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},  // ten characters fit
          Case{"ab\n\ncd", {"ab", "", "cd"}}, Case{"ab\r\ncd", {"ab", "cd"}},
          Case{"aaaa bbbb   cc", {"aaaa bbbb", "cc"}},  // blanks at a break go
          Case{"  xx", {"  xx"}}}) {                    // a paragraph keeps its own
        const Wrapped w = wrap(c.text);
        EXPECT_EQ(w.lines, c.lines) << c.text;
        EXPECT_EQ(w.position, -1) << c.text;
    }
    // Text that ends with its delimiter ends at its length.
    EXPECT_EQ(wrap("ab\n").position, 3);
}

TEST_F(Wrapping, ALongTextGoesOnWhereTheLastPageStopped)
{
    const String text = "one\ntwo\nthree\nfour\nfive";
    const Wrapped first = wrap(text, 0, ThreeLines);
    EXPECT_EQ(first.lines, (Lines{"one", "two", "three"}));
    EXPECT_EQ(first.position, Pos("four", text) - 1);
    const Wrapped second = wrap(text, first.position, ThreeLines);
    EXPECT_EQ(second.lines, (Lines{"four", "five"}));
    EXPECT_EQ(second.position, -1);
    EXPECT_TRUE(wrap(text, -1, ThreeLines).lines.empty());

    // A page that ends inside a paragraph goes on with the word that did not fit.
    const Wrapped words = wrap("aaa bbb ccc ddd eee fff ggg hhh", 0, ThreeLines);
    EXPECT_EQ(words.lines, (Lines{"aaa bbb", "ccc ddd", "eee fff"}));
    EXPECT_EQ(words.position, 24);
}

TEST_F(Wrapping, ARectangleLowerThanOneLineTakesNothing)
{
    const Wrapped w = wrap("some text", 5, 2540);
    EXPECT_TRUE(w.lines.empty());
    EXPECT_EQ(w.position, 5);
}

TEST_F(Wrapping, AnOverWideWordSplitsOnlyWithCharWrap)
{
    const String text = "abcdefghijklmnopqrstuvwxy z";
    EXPECT_EQ(wrap(text).lines, (Lines{"abcdefghijklmnopqrstuvwxy", "z"}));
    EXPECT_EQ(wrap(text, 0, 0, true).lines, (Lines{"abcdefghij", "klmnopqrst", "uvwxy", "z"}));
    // Also after other words on its line.
    EXPECT_EQ(wrap("x abcdefghijklmnopqrstuvwxy").lines, (Lines{"x", "abcdefghijklmnopqrstuvwxy"}));
    EXPECT_EQ(wrap("x abcdefghijklmnopqrstuvwxy", 0, 0, true).lines, (Lines{"x", "abcdefghij", "klmnopqrst", "uvwxy"}));

    // A page that ends inside the word goes on with its rest.
    const Wrapped first = wrap("abcdefghijklmnopqrstuvwxy", 0, 10160, true);
    EXPECT_EQ(first.lines, (Lines{"abcdefghij", "klmnopqrst"}));
    EXPECT_EQ(first.position, 20);
    const Wrapped rest = wrap("abcdefghijklmnopqrstuvwxy", first.position, 10160, true);
    EXPECT_EQ(rest.lines, Lines{"uvwxy"});
    EXPECT_EQ(rest.position, -1);
}

TEST_F(Wrapping, TabStopsCountInTheWidth)
{
    EXPECT_EQ(wrap("a\tbcd").lines, (Lines{"a\t", "bcd"}));  // a tab every eight characters
    TStringList stops;
    stops.Add("12700");  // 50 pixels
    tabStops = &stops;
    EXPECT_EQ(wrap("a\tbcd").lines, Lines{"a\tbcd"});
}

TEST_F(Wrapping, LinesFittingAHeight)
{
    int lineHeight = 0;
    // 100 pixels of lines 20 high, 10 apart.
    EXPECT_EQ(LinesFittingHeight(&font, 2540, 25400, lineHeight, &printer), 3);
    EXPECT_EQ(lineHeight, 7620);
    EXPECT_EQ(LinesFittingHeight(&font, 0, -25400, lineHeight, &printer), 0);
    EXPECT_EQ(LinesFittingHeight(&font, -25400, 25400, lineHeight, &printer), 100);  // at least a pixel apart
}

TEST(ScreenMeasuring, WithoutAPrinterTextIsMeasuredAtTheScreensResolution)
{
    testkit::uiApplication();
    TRepFont font;
    font.SetSize(10);
    TRepCanvasMeasurer measurer;
    measurer.SetFont(&font);
    EXPECT_GT(measurer.CellHeight(), 10);
    EXPECT_LT(measurer.TabbedTextWidth("ab", {}), measurer.TabbedTextWidth("abab", {}));

    const String text = "Zahtjev za refundaciju troškova liječenja u inostranstvu";
    TStringList wide, narrow;
    int position = 0;
    WrapTextLines(text, Rect(0, 0, 200000, 0), &font, 0, false, &wide, nullptr, nullptr, position, false);
    EXPECT_EQ(wide.Count(), 1);
    position = 0;
    WrapTextLines(text, Rect(0, 0, 20000, 0), &font, 0, false, &narrow, nullptr, nullptr, position, false);
    EXPECT_GT(narrow.Count(), 2);
    EXPECT_EQ(position, -1);
}

}  // namespace
