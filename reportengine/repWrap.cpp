/*
 * Takes words one at a time and adds them to a candidate line until its measured width is too
 * great; then the line without that word goes out and the word starts the next. WrapTextLines
 * turns the width, the tab stops and the line limit into pixel measures and counts, and hands them
 * to a LineBreaker that lives for one call. Between calls only Position carries the progress, so
 * the caller must pass it back unchanged to go on with the text.
 */
#include "reportengine/repWrap.h"

#include "platform/core/lists.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "reportengine/repMeasure.h"
#include "reportengine/repUnits.h"

#include <algorithm>

namespace {

// These are the same characters that run() strips from a word; offsetInWord() is right only while
// the two agree.
bool removedFromWords(char16_t c) { return c == u'\0' || c == u'\r' || c == u'\n'; }

// Measures on the printer while its device is available, else at the screen's resolution.
class Measuring {
public:
    // Without a printer, or when it gives no measurer, measurer_ points at this object's own
    // screen_. The object must therefore not be copied, and must outlive the use of what get()
    // returns.
    Measuring(TRepMeasuringDevice *printer, TFont *font) : measurer_(printer ? printer->GetTextMeasurer() : nullptr)
    {
        if (!measurer_)
            measurer_ = &screen_;
        measurer_->SetFont(font);
    }
    TRepTextMeasurer *operator->() { return measurer_; }
    TRepTextMeasurer *get() { return measurer_; }

private:
    TRepCanvasMeasurer screen_;
    TRepTextMeasurer *measurer_;
};

// One call of WrapTextLines: the current line, the candidate (the line with the word being
// tried), and where the candidate starts in the text, for the next page to go on from there.
class LineBreaker {
public:
    LineBreaker(const String &text, TStrings *lines, TRepTextMeasurer *measurer, int width, std::vector<int> stops,
                int maxLines, bool charWrap)
        : source_(text), text_(text.utf16()), lines_(lines), measurer_(measurer), width_(width),
          stops_(std::move(stops)), maxLines_(maxLines), charWrap_(charWrap)
    {
    }

    void run(int &position)
    {
        position_ = &position;
        while (position < int(text_.size()) && !full_) {
            wordStart_ = position;
            String raw;
            NextWrapWord(source_, position, raw);
            const bool ended = position == -1;
            if (ended || raw.utf16().find(u'\n') != std::u16string::npos)
                hardBreak_ = true;
            word_ = raw;
            for (const char16_t c : {u'\0', u'\r', u'\n'})
                word_ = RemoveCharacter(word_, c);
            if (candidate_.IsEmpty())
                candidateStart_ = wordStart_;
            candidate_ += word_;
            // With "one two" and room for "one ", the candidate "one two" is too wide: "one " goes
            // out, and "two" becomes the new candidate, starting at offset 4.
            if (exceeds(candidate_)) {
                candidate_ = word_;
                candidateStart_ = wordStart_;
                emit();
                // A word too wide for a line of its own is split (or set alone) here, where
                // it starts its line, also when words stood before it.
                if (!full_ && !word_.IsEmpty() && exceeds(word_))
                    emit();
                softBreak_ = true;
            }
            if (hardBreak_ && !full_) {
                line_ = candidate_;
                // Emptied before emit(), else addLine() on a full page would set the position back
                // to the start of the line just placed.
                candidate_ = String();
                emit();
                softBreak_ = false;
                hardBreak_ = false;
            }
            line_ = candidate_;
            // The position is -1 now, which still passes the loop's test, so full_ has to end the
            // loop.
            if (ended)
                full_ = true;
        }
    }

private:
    bool exceeds(const String &text) { return TextExceedsWidth(text, width_, measurer_, stops_); }

    // Puts out the collected line, or an empty one for a blank paragraph. With no line collected
    // and a word at hand, that word is itself too wide and is set alone or split.
    void emit()
    {
        if (!line_.IsEmpty() || word_.IsEmpty()) {
            addLine();
        } else if (!charWrap_) {
            // The word alone, clipped when drawn.
            line_ = word_;
            // With no candidate left, a full page goes on after this word. Clearing hardBreak_
            // keeps run() from adding an empty line when the word also ends its paragraph.
            word_ = candidate_ = String();
            hardBreak_ = false;
            addLine();
        } else {
            int used = 0;
            do {
                int n = word_.Length();
                // At least one character is taken, so the splitting ends even where a single one
                // is too wide. With room for three, "abcdefgh" gives "abc", "def" and "gh".
                while (n > 1 && exceeds(Copy(word_, 1, n)))
                    --n;
                line_ = Copy(word_, 1, n);
                word_ = Copy(word_, n + 1, word_.Length());
                candidate_ = word_;
                used += n;
                candidateStart_ = offsetInWord(used);
                hardBreak_ = false;
                addLine();
            } while (!word_.IsEmpty() && !full_);
        }
    }

    void addLine()
    {
        // A line that follows a break by width drops its leading blanks; the first line of a
        // paragraph keeps its indent.
        const String line = softBreak_ ? TrimLeadingBlanks(line_) : line_;
        lines_->Add(TrimTrailingBlanks(line));
        line_ = String();
        ++count_;
        if (maxLines_ > 0 && count_ >= maxLines_) {
            full_ = true;
            // A candidate not yet placed is read again by the next call.
            if (!candidate_.IsEmpty())
                *position_ = candidateStart_;
        }
    }

    // The text offset of the word's character after `kept` of its characters that stay.
    int offsetInWord(int kept) const
    {
        // For a word of "a", a carriage return and "bc" with kept at 1, "a" is counted, the
        // carriage return is skipped, and the offset of "b", 2 past the word's start, comes back.
        int at = wordStart_;
        for (; at < int(text_.size()) && (kept > 0 || removedFromWords(text_[size_t(at)])); ++at)
            if (!removedFromWords(text_[size_t(at)]))
                --kept;
        return at;
    }

    const String &source_;
    const std::u16string &text_;
    TStrings *lines_;
    TRepTextMeasurer *measurer_;
    const int width_;
    const std::vector<int> stops_;
    const int maxLines_;  // 0: no limit
    const bool charWrap_;

    int *position_ = nullptr;
    String line_;
    String candidate_;
    String word_;
    int wordStart_ = 0;
    int candidateStart_ = 0;
    int count_ = 0;
    bool full_ = false;
    bool softBreak_ = false;
    bool hardBreak_ = false;
};

}  // namespace

void WrapTextLines(const String &Text, const TRect &Rect, TFont *Font, int Leading, bool LimitToHeight, TStrings *Lines,
                   TStrings *TabStops, TRepMeasuringDevice *Printer, int &Position, bool CharWrap)
{
    Lines->Clear();
    if (Text.IsEmpty() || Position < 0)
        return;
    Measuring measurer(Printer, Font);
    std::vector<int> stops;
    if (TabStops)
        TabStopsToPixels(utPrinterPixels, TabStops, stops, Printer);
    int maxLines = 0;
    if (LimitToHeight) {
        int lineHeight = 0;
        maxLines = LinesFittingHeight(Font, Leading, Rect.Bottom - Rect.Top, lineHeight, Printer);
        // LineBreaker takes 0 as no limit, so a height below one line must end here.
        if (maxLines == 0)
            return;
    }
    const int width = int(Trunc(MMThousandthsToUnits(Rect.Right - Rect.Left, utPrinterPixels, false, Printer)));
    LineBreaker(Text, Lines, measurer.get(), width, std::move(stops), maxLines, CharWrap).run(Position);
}

void NextWrapWord(const String &Text, int &Position, String &Word)
{
    const std::u16string &text = Text.utf16();
    // The delimiter stays with its word: "to be" gives "to " and Position 3, then "be" and -1.
    // Position must not lie beyond the text's length, or substr throws.
    const size_t delimiter = text.find_first_of(u" \t\n", size_t(Position));
    if (delimiter == std::u16string::npos) {
        Word = String(text.substr(size_t(Position)));
        Position = -1;
    } else {
        Word = String(text.substr(size_t(Position), delimiter - size_t(Position) + 1));
        Position = int(delimiter) + 1;
    }
}

bool TextExceedsWidth(const String &Text, int Width, TRepTextMeasurer *Measurer, const std::vector<int> &TabStops)
{
    return Width < Measurer->TabbedTextWidth(Text, TabStops);
}

int LinesFittingHeight(TFont *Font, int Leading, int Height, int &LineHeight, TRepMeasuringDevice *Printer)
{
    Measuring measurer(Printer, Font);
    const int leading = int(Trunc(MMThousandthsToUnits(Leading, utPrinterPixels, true, Printer)));
    const int height = int(Trunc(MMThousandthsToUnits(Height, utPrinterPixels, true, Printer)));
    // A pitch below one pixel (a negative leading) would fit endless lines.
    const int pitch = std::max(1, leading + measurer->CellHeight());
    LineHeight = UnitsToMMThousandths(utPrinterPixels, true, Printer, float(pitch));
    // Only whole lines count: 100 pixels at a pitch of 30 give 3, and a negative height gives 0.
    return std::max(0, height / pitch);
}

String TrimLeadingBlanks(const String &Text)
{
    const std::u16string &text = Text.utf16();
    // Only blanks are cut, tabs stay; a text of nothing but blanks becomes empty.
    const size_t first = text.find_first_not_of(u' ');
    return first == std::u16string::npos ? String() : String(text.substr(first));
}

String TrimTrailingBlanks(const String &Text)
{
    const std::u16string &text = Text.utf16();
    const size_t last = text.find_last_not_of(u' ');
    return last == std::u16string::npos ? String() : String(text.substr(0, last + 1));
}

String RemoveCharacter(const String &Text, char16_t Character)
{
    std::u16string text = Text.utf16();
    text.erase(std::remove(text.begin(), text.end(), Character), text.end());
    return String(std::move(text));
}
