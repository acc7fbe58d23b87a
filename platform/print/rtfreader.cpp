/*
 * Scans the bytes once from left to right and writes their text into a QTextDocument through a
 * cursor, after the document has been emptied and set up for twips. A stack of groups holds the
 * formatting in force: an opening brace copies the top group, a closing brace drops it, and
 * control words alter it. Characters gather in a pending run that must be flushed before the
 * formatting of the top group changes. A paragraph mark formats the block it ends, not the one it
 * starts. Bytes above 127 go through code page tables cached for the whole process. Plain text
 * bypasses the reader and is inserted in one piece.
 */
#include "platform/print/rtfreader_p.h"

#include "platform/core/codepage.h"
#include "platform/core/qtstring_p.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cctype>
#include <iconv.h>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

// --- code pages -------------------------------------------------------------------------------

using CodePageTable = std::array<char16_t, 256>;

// The characters of a single-byte code page, decoded once through iconv; a byte that has none
// reads as "?". An unknown code page reads as 1252.
const CodePageTable &codePageTable(int codePage)
{
    // The lock covers the lookup and the insertion. The reference returned is read after the lock
    // is released, which works because map entries stay in place when others are added and a
    // stored table is not changed again.
    static std::mutex mutex;
    static std::map<int, CodePageTable> tables;
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = tables.find(codePage);
    if (found != tables.end())
        return found->second;
    const std::string name = "CP" + std::to_string(codePage);
    iconv_t cd = iconv_open("UTF-16LE", name.c_str());
    if (cd == iconv_t(-1))
        cd = iconv_open("UTF-16LE", "CP1252");
    CodePageTable table{};
    for (int byte = 0; byte < 128; ++byte)
        table[size_t(byte)] = char16_t(byte);
    for (int byte = 128; byte < 256 && cd != iconv_t(-1); ++byte) {
        char in = char(byte);
        unsigned char out[4] = {};
        char *inp = &in, *outp = reinterpret_cast<char *>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        // Resets the converter, so that a byte it could not convert does not affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Only a result of exactly one UTF-16 unit counts: two of the four bytes of room must be
        // left. In code page 1250 the byte 0xB9 gives the bytes 05 01, put together low byte first
        // as U+0105.
        const bool ok = iconv(cd, &inp, &inLeft, &outp, &outLeft) != size_t(-1) && outLeft == 2;
        table[size_t(byte)] = ok ? char16_t(out[0] | (out[1] << 8)) : u'?';
    }
    if (cd != iconv_t(-1))
        iconv_close(cd);
    return tables[codePage] = table;
}

// The code page of a font's character set; 0 for the document's own.
int charsetCodePage(int charset)
{
    switch (charset) {
    case 238: return 1250;
    case 204: return 1251;
    case 162: return 1254;
    default: return 0;
    }
}

// Text of a font and size (half points), in twips, not hinted to any device's pixels.
QTextCharFormat textFormat(const QString &family, int halfPoints)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    // A half point is 10 twips, so 24 half points give 240, which is 12 points of 20 twips each.
    format.setProperty(QTextFormat::FontPixelSize, halfPoints * 10);
    format.setFontHintingPreference(QFont::PreferNoHinting);
    format.setForeground(QColor(Qt::black));
    return format;
}

const QString DefaultFamily = QStringLiteral("Arial");
constexpr int DefaultHalfPoints = 24;

// --- reader state -----------------------------------------------------------------------------

struct CharState {
    int font = -1;  // the default font
    int halfPoints = DefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;     // 0: automatic
    int vertical = 0;  // 1 superscript, -1 subscript
};

// Lengths are twips as read. The first line's indent counts from the left one, so a negative value
// lets that line hang out to the left. The tab type waits here for the next \tx.
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTab = QTextOption::LeftTab;
};

// Text reaches the document, Fonts and Colors fill their tables, and Skip drops what it meets
// until its group closes.
enum class Destination { Text, Skip, Fonts, Colors };

// All that a closing brace has to restore. Opening a group copies the whole struct, so a nested
// group starts with its parent's look, destination and fallback count, and what it changes goes
// away with it.
struct Group {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

struct Font {
    QString name;
    int codePage = 0;
};

// Destinations that print nothing.
bool skippedDestination(const std::string &word)
{
    static const std::set<std::string> words = {"annotation",
                                                "atnauthor",
                                                "atnid",
                                                "bkmkend",
                                                "bkmkstart",
                                                "colorschememapping",
                                                "datastore",
                                                "docvar",
                                                "filetbl",
                                                "fldinst",
                                                "footer",
                                                "footerf",
                                                "footerl",
                                                "footerr",
                                                "footnote",
                                                "generator",
                                                "header",
                                                "headerf",
                                                "headerl",
                                                "headerr",
                                                "info",
                                                "latentstyles",
                                                "listoverridetable",
                                                "listtable",
                                                "mmathPr",
                                                "object",
                                                "pgdsctbl",
                                                "pict",
                                                "pn",
                                                "revtbl",
                                                "rsidtbl",
                                                "stylesheet",
                                                "themedata",
                                                "userprops",
                                                "xmlnstbl"};
    return words.count(word) > 0;
}

// Answers 0 for a word that is no symbol, which the caller tests as false. A \line becomes U+2028,
// a break within the paragraph, so both sides of it share one block and its format.
char16_t symbolOf(const std::string &word)
{
    static const std::map<std::string, char16_t> symbols = {
        {"bullet", u'\u2022'},    {"emdash", u'\u2014'}, {"endash", u'\u2013'}, {"emspace", u'\u2003'},
        {"enspace", u'\u2002'},   {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'}, {"line", u'\u2028'},   {"tab", u'\t'},        {"cell", u'\t'}};
    const auto found = symbols.find(word);
    return found == symbols.end() ? 0 : found->second;
}

// Good for one pass over one text. It keeps a view of the bytes and a reference to the document,
// so both must outlive it.
class Reader {
public:
    Reader(std::string_view bytes, QTextDocument &document) : bytes_(bytes), document_(document), cursor_(&document) {}

    void read()
    {
        // A bottom group lies under the document's own, so the brace that closes the document does
        // not empty the stack. A surplus closing brace does, and reading stops there.
        groups_.push_back(Group{});
        size_t i = 0;
        const size_t n = bytes_.size();
        while (i < n && !groups_.empty()) {
            const char c = bytes_[i];
            if (c == '{') {
                flush();
                // The bottom group counts as well: at a limit of 512 the stack takes 511 nested
                // braces, and the next one throws.
                if (int(groups_.size()) >= MaxRichTextDepth)
                    throw ERichTextError("Rich text nests its groups too deeply.");
                groups_.push_back(groups_.back());
                unicodeSkip_ = 0;
                ++i;
            } else if (c == '}') {
                flush();
                closeGroup();
                unicodeSkip_ = 0;
                ++i;
            } else if (c == '\\') {
                i = controlAt(i + 1);
            } else {
                // Raw line ends merely fold the source: they are not text and do not count as
                // fallback characters.
                if (c != '\r' && c != '\n')
                    byte(static_cast<unsigned char>(c));
                ++i;
            }
        }
        flush();
        cursor_.setBlockFormat(blockFormat());
        QTextOption option = document_.defaultTextOption();
        // \deftab sets one distance for the whole document, so it is applied once, after the pass,
        // in place of the one set beforehand.
        option.setTabStopDistance(defaultTab_);
        document_.setDefaultTextOption(option);
    }

private:
    Group &top() { return groups_.back(); }

    void closeGroup()
    {
        // Read before the pop, which destroys the group. A font entry may end with its brace
        // rather than with a semicolon. Asking for Fonts on both sides keeps a skipped group
        // inside an entry, such as one opened with \*, from ending the font's name early.
        const Destination destination = top().destination;
        groups_.pop_back();
        if (destination == Destination::Fonts && !groups_.empty() && top().destination == Destination::Fonts)
            commitFont();
    }

    // A control word or symbol after its backslash; answers where reading goes on.
    size_t controlAt(size_t i)
    {
        const size_t n = bytes_.size();
        if (i >= n)
            return i;
        const char c = bytes_[i];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            size_t end = i;
            while (end < n && end - i < 32 && std::isalpha(static_cast<unsigned char>(bytes_[end])))
                ++end;
            const std::string word(bytes_.substr(i, end - i));
            bool hasParam = false;
            bool negative = false;
            long long param = 0;
            // The minus belongs to the word only when a digit follows; otherwise it stays in the
            // text, as the hyphen after \b0 does in "\b0-".
            if (end < n && bytes_[end] == '-' && end + 1 < n &&
                std::isdigit(static_cast<unsigned char>(bytes_[end + 1]))) {
                negative = true;
                ++end;
            }
            while (end < n && std::isdigit(static_cast<unsigned char>(bytes_[end]))) {
                hasParam = true;
                // Digits past the ninth are read but dropped: the value stays at or below
                // 999999999 and fits an int.
                if (param < 100000000)
                    param = param * 10 + (bytes_[end] - '0');
                ++end;
            }
            // A single space after a control word is its delimiter and prints nothing; a second
            // one is text.
            if (end < n && bytes_[end] == ' ')
                ++end;
            // The local string hides the method of the same name, hence the explicit this.
            return this->word(word, hasParam, int(negative ? -param : param), end);
        }
        if (c == '\'') {
            int value = 0;
            size_t end = i + 1;
            for (int k = 0; k < 2 && end < n && std::isxdigit(static_cast<unsigned char>(bytes_[end])); ++k, ++end)
                value = value * 16 + (std::isdigit(static_cast<unsigned char>(bytes_[end]))
                                          ? bytes_[end] - '0'
                                          : std::tolower(static_cast<unsigned char>(bytes_[end])) - 'a' + 10);
            byte(static_cast<unsigned char>(value));
            return end;
        }
        unicodeSkip_ = 0;
        switch (c) {
        case '{':
        case '}':
        case '\\': byte(static_cast<unsigned char>(c)); break;
        case '~': character(u'\u00A0'); break;
        case '_': character(u'\u2011'); break;
        case '*': top().destination = Destination::Skip; break;
        // A backslash before a line end means \par. Of a CR LF pair only the CR is taken here; the
        // main loop passes over the LF, so the pair makes one paragraph.
        case '\r':
        case '\n': paragraph(false); break;
        default: break;  // optional hyphens and index marks print nothing
        }
        return i + 1;
    }

    size_t word(const std::string &w, bool hasParam, int param, size_t next)
    {
        // Without this, characters after a change such as \b would join the run begun before it
        // and take its look.
        flush();
        Group &g = top();
        if (w == "bin") {
            // Binary data of the given length follows; it is never text.
            const size_t count = hasParam && param > 0 ? size_t(param) : 0;
            // A length beyond the end stops at the end of the bytes. Stepping over the data also
            // keeps braces within it from opening or closing groups.
            return std::min(bytes_.size(), next + count);
        }
        if (w == "u") {
            if (g.destination == Destination::Text)
                character(char16_t(param < 0 ? param + 65536 : param));
            unicodeSkip_ = g.unicodeSkip;
            return next;
        }
        unicodeSkip_ = 0;
        if (g.destination == Destination::Skip)
            return next;
        if (skippedDestination(w)) {
            // Set on the innermost group only, so the text prints again once that group closes.
            g.destination = Destination::Skip;
            return next;
        }
        // A toggle without a number switches on: \b and \b1 set bold, \b0 clears it.
        const bool on = !hasParam || param != 0;
        CharState &ch = g.chars;
        ParaState &pa = g.para;
        if (w == "fonttbl")
            g.destination = Destination::Fonts;
        else if (w == "colortbl")
            g.destination = Destination::Colors;
        else if (w == "ansicpg" && hasParam)
            ansiCodePage_ = param;
        else if (w == "deff" && hasParam)
            defaultFont_ = param;
        else if (w == "deftab" && param > 0)
            defaultTab_ = param;
        else if (w == "uc" && hasParam)
            g.unicodeSkip = std::max(param, 0);
        else if (w == "f") {
            // In the font table \f opens an entry whose name follows as plain bytes; elsewhere it
            // selects a font by number. The number need not be in the table, as it is looked up
            // only when used.
            if (g.destination == Destination::Fonts) {
                fontIndex_ = param;
                fontName_.clear();
                fontCodePage_ = 0;
            } else {
                ch.font = param;
            }
        } else if (w == "fcharset" && g.destination == Destination::Fonts)
            fontCodePage_ = charsetCodePage(param);
        else if (w == "red")
            red_ = param;
        else if (w == "green")
            green_ = param;
        else if (w == "blue")
            blue_ = param;
        else if (w == "fs" && param > 0)
            ch.halfPoints = std::min(param, 3276);
        else if (w == "b")
            ch.bold = on;
        else if (w == "i")
            ch.italic = on;
        else if (w == "ul")
            ch.underline = on;
        else if (w == "ulnone")
            ch.underline = false;
        else if (w == "strike")
            ch.strike = on;
        else if (w == "super")
            ch.vertical = 1;
        else if (w == "sub")
            ch.vertical = -1;
        else if (w == "nosupersub")
            ch.vertical = 0;
        else if (w == "cf")
            ch.color = param;
        else if (w == "plain")
            ch = CharState{};
        else if (w == "pard")
            pa = ParaState{};
        else if (w == "ql")
            pa.alignment = Qt::AlignLeft;
        else if (w == "qr")
            pa.alignment = Qt::AlignRight;
        else if (w == "qc")
            pa.alignment = Qt::AlignHCenter;
        else if (w == "qj")
            pa.alignment = Qt::AlignJustify;
        else if (w == "li")
            pa.left = param;
        else if (w == "ri")
            pa.right = param;
        else if (w == "fi")
            pa.first = param;
        else if (w == "sb")
            pa.before = param;
        else if (w == "sa")
            pa.after = param;
        else if (w == "tqr")
            pa.nextTab = QTextOption::RightTab;
        else if (w == "tqc")
            pa.nextTab = QTextOption::CenterTab;
        else if (w == "tqdec")
            pa.nextTab = QTextOption::DelimiterTab;
        else if (w == "tx") {
            // A decimal tab lines its text up on the point. Positions are kept as read and shifted
            // by the left indent only when the block format is built, because \li may still change
            // after \tx.
            pa.tabs.append(
                QTextOption::Tab(param, pa.nextTab, pa.nextTab == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
            // A tab type holds for one stop; the next \tx makes a left tab unless a type comes
            // before it again.
            pa.nextTab = QTextOption::LeftTab;
        } else if (w == "par" || w == "sect" || w == "row")
            paragraph(false);
        else if (w == "page")
            paragraph(true);
        else if (const char16_t symbol = symbolOf(w))
            character(symbol);
        return next;
    }

    // A byte of text in the code page of the font in use.
    void byte(unsigned char b)
    {
        if (unicodeSkip_ > 0) {
            --unicodeSkip_;
            return;
        }
        Group &g = top();
        switch (g.destination) {
        case Destination::Text: character(b < 0x80 ? char16_t(b) : codePageTable(codePageOf(g.chars.font))[b]); break;
        case Destination::Fonts:
            if (b == ';')
                commitFont();
            else
                fontName_ +=
                    QChar(b < 0x80 ? char16_t(b) : codePageTable(fontCodePage_ ? fontCodePage_ : ansiCodePage_)[b]);
            break;
        case Destination::Colors:
            if (b == ';') {
                // An entry with no component before its semicolon, usually the first, is stored as
                // an invalid colour. It still takes its place, so that the \cf numbers match the
                // indexes.
                colors_.push_back(red_ < 0 ? QColor() : QColor(red_ & 255, green_ & 255, blue_ & 255));
                red_ = green_ = blue_ = -1;
            }
            break;
        case Destination::Skip: break;
        }
    }

    void character(char16_t c)
    {
        if (top().destination != Destination::Text)
            return;
        // The look is taken at the first character of a run and holds for all of it, since control
        // words and braces flush the run before they change the look.
        if (pending_.isEmpty())
            pendingState_ = top().chars;
        pending_ += QChar(c);
    }

    void commitFont()
    {
        // After a semicolon has stored the entry, the closing brace calls this again; the index of
        // -1 then makes it do nothing.
        if (fontIndex_ < 0)
            return;
        fonts_[fontIndex_] = Font{fontName_.trimmed(), fontCodePage_};
        fontIndex_ = -1;
        fontName_.clear();
    }

    const Font *fontOf(int index) const
    {
        // A negative index means the default font, and an unknown one falls back to it. The result
        // is null when the default font is not in the table either.
        auto found = fonts_.find(index < 0 ? defaultFont_ : index);
        if (found == fonts_.end())
            found = fonts_.find(defaultFont_);
        return found == fonts_.end() ? nullptr : &found->second;
    }

    int codePageOf(int font) const
    {
        const Font *f = fontOf(font);
        // A font without a code page of its own takes the document's.
        return f && f->codePage ? f->codePage : ansiCodePage_;
    }

    QTextCharFormat charFormat(const CharState &s) const
    {
        const Font *font = fontOf(s.font);
        QTextCharFormat format = textFormat(font && !font->name.isEmpty() ? font->name : DefaultFamily, s.halfPoints);
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        format.setFontStrikeOut(s.strike);
        // Index 0, a number outside the table and an automatic entry all leave the text black, as
        // textFormat set it.
        const bool colored = s.color > 0 && size_t(s.color) < colors_.size() && colors_[size_t(s.color)].isValid();
        if (colored)
            format.setForeground(colors_[size_t(s.color)]);
        if (s.vertical)
            format.setVerticalAlignment(s.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                       : QTextCharFormat::AlignSubScript);
        return format;
    }

    QTextBlockFormat blockFormat() const
    {
        const ParaState &p = groups_.empty() ? lastPara_ : groups_.back().para;
        QTextBlockFormat format;
        format.setAlignment(p.alignment);
        format.setLeftMargin(p.left);
        format.setRightMargin(p.right);
        format.setTextIndent(p.first);
        format.setTopMargin(p.before);
        format.setBottomMargin(p.after);
        // The document's tab stops are measured from the left margin, the layout's from the
        // paragraph's indent.
        QList<QTextOption::Tab> tabs;
        for (QTextOption::Tab tab : p.tabs) {
            // With an indent of 720, a stop at 1440 becomes 720, while one at 720 becomes 0 and is
            // dropped.
            tab.position -= p.left;
            if (tab.position > 0)
                tabs.append(tab);
        }
        format.setTabPositions(tabs);
        if (blockStartsPage_)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return format;
    }

    void flush()
    {
        if (!groups_.empty())
            lastPara_ = groups_.back().para;
        if (pending_.isEmpty())
            return;
        cursor_.insertText(pending_, charFormat(pendingState_));
        pending_.clear();
    }

    void paragraph(bool pageBreak)
    {
        // A paragraph mark within a table or a skipped group must not break the document's text.
        if (top().destination != Destination::Text)
            return;
        flush();
        // Formats the block being ended, so properties set anywhere before its mark apply to all
        // of it. This must precede the change of blockStartsPage_ below, which already concerns
        // the next block.
        cursor_.setBlockFormat(blockFormat());
        // The paragraph mark takes the look of the text before it: an empty paragraph is as
        // high as its mark's font.
        const QTextCharFormat mark = charFormat(top().chars);
        cursor_.setBlockCharFormat(mark);
        // The new block starts with a default format so that it does not inherit this one's; its
        // own comes with the mark that ends it.
        cursor_.insertBlock(QTextBlockFormat(), mark);
        blockStartsPage_ = pageBreak;
    }

    std::string_view bytes_;
    QTextDocument &document_;
    QTextCursor cursor_;
    std::vector<Group> groups_;
    ParaState lastPara_;
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    int defaultTab_ = 720;
    int unicodeSkip_ = 0;
    std::map<int, Font> fonts_;
    int fontIndex_ = -1;
    QString fontName_;
    int fontCodePage_ = 0;
    std::vector<QColor> colors_;
    // -1 means that no component has been read since the last semicolon.
    int red_ = -1, green_ = -1, blue_ = -1;
    QString pending_;
    CharState pendingState_;
    bool blockStartsPage_ = false;
};

// Gives both kinds of text the same starting point: an empty document without margins whose pixels
// stand for twips. It must run before anything is inserted, because it clears the document.
void prepare(QTextDocument &document)
{
    document.clear();
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    QTextOption option = document.defaultTextOption();
    // A word wider than the line is broken inside rather than running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(720);
    document.setDefaultTextOption(option);
    QFont font(DefaultFamily);
    // Keeps the default font at the size of unformatted text: 24 half points make 240 twips.
    font.setPixelSize(DefaultHalfPoints * 10);
    font.setHintingPreference(QFont::PreferNoHinting);
    document.setDefaultFont(font);
}

}  // namespace

bool IsRichText(std::string_view Bytes)
{
    size_t i = 0;
    while (i < Bytes.size() && std::isspace(static_cast<unsigned char>(Bytes[i])))
        ++i;
    // When the bytes are empty or all blank, this takes an empty piece at the very end, which is
    // allowed and does not match.
    return Bytes.substr(i, 5) == "{\\rtf";
}

void ReadRichText(std::string_view Bytes, QTextDocument &Document)
{
    prepare(Document);
    try {
        Reader(Bytes, Document).read();
    } catch (...) {
        // The reader writes as it goes, so a failure midway leaves part of the text behind; it is
        // removed before the error goes on to the caller.
        Document.clear();
        throw;
    }
}

void ReadPlainText(std::string_view Bytes, QTextDocument &Document)
{
    prepare(Document);
    QString text = toQString(FromCp1250(Bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Each line feed in the inserted text starts a new paragraph, so the pairs are first reduced
    // to single line feeds.
    QTextCursor(&Document).insertText(text, textFormat(DefaultFamily, DefaultHalfPoints));
}
